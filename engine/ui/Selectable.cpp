/*
 * Keeps a widget's target graphic tinted to match its state. The pointer handlers and setters
 * change the stored state and then call RefreshTint, which picks one of three colours. Update
 * calls it as well, because an enclosing group can change the answer of IsInteractable without any
 * call reaching this object.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Bind(Binder& binder) {
    Component::Bind(binder);
    binder.Field("interactable", mInteractable);
    binder.Ref("targetGraphic", mTargetGraphic);
    binder.Field("normalColor", mNormalColor);
    binder.Field("pressedColor", mPressedColor);
    binder.Field("disabledColor", mDisabledColor);
}

Graphic* Selectable::GetTargetGraphic() const { return mTargetGraphic.Get(); }

void Selectable::SetTargetGraphic(Graphic* graphic) {
    mTargetGraphic = Ref<Graphic>(graphic);
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return mInteractable && CanvasGroup::AllowsInteraction(GetGameObject());
}

void Selectable::SetInteractable(bool on) {
    mInteractable = on;
    if (!on) {
        // Without this, a widget disabled during a press would show the pressed colour if it were
        // enabled again before the pointer is released.
        mPressed = false;
    }
    RefreshTint();
}

void Selectable::Update() { RefreshTint(); }

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) {
        mPressed = true;
    }
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    mPressed = false;
    RefreshTint();
}

void Selectable::RefreshTint() {
    Graphic* graphic = mTargetGraphic.Get();
    if (graphic == nullptr) {
        return;
    }
    // Disabled is tested before pressed, so a group that forbids interaction in mid-press shows at
    // once.
    if (!IsInteractable()) {
        graphic->SetTransitionTint(mDisabledColor);
    } else if (mPressed) {
        graphic->SetTransitionTint(mPressedColor);
    } else {
        graphic->SetTransitionTint(mNormalColor);
    }
}

} // namespace engine
