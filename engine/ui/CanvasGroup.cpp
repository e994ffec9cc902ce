/*
 * Combines the groups on an object with those of its ancestors: opacities multiply, while a single
 * refusal is enough to block interaction or raycasts. The queries walk from the object up to its
 * root and skip disabled groups. Nothing is cached, so a change shows at the next call.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Bind(Binder& binder) {
    Component::Bind(binder);
    binder.Field("alpha", mAlpha);
    binder.Field("interactable", mInteractable);
    binder.Field("blocksRaycasts", mBlocksRaycasts);
    // Binding writes the field directly, past SetAlpha, so the range is enforced again here.
    mAlpha = std::clamp(mAlpha, 0.0f, 1.0f);
}

void CanvasGroup::SetAlpha(float alpha) { mAlpha = std::clamp(alpha, 0.0f, 1.0f); }

// A group at 0.5 under a parent at 0.5 gives 0.25; without groups the result is 1.
float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    for (const GameObject* o = &object; o != nullptr; o = o->GetParent()) {
        if (const CanvasGroup* g = o->GetComponent<CanvasGroup>(); g != nullptr && g->IsEnabled()) {
            alpha *= g->mAlpha;
        }
    }
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->GetParent()) {
        if (const CanvasGroup* g = o->GetComponent<CanvasGroup>();
            g != nullptr && g->IsEnabled() && !g->mInteractable) {
            return false;
        }
    }
    return true;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    for (const GameObject* o = &object; o != nullptr; o = o->GetParent()) {
        if (const CanvasGroup* g = o->GetComponent<CanvasGroup>();
            g != nullptr && g->IsEnabled() && !g->mBlocksRaycasts) {
            return false;
        }
    }
    return true;
}

} // namespace engine
