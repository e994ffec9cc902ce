#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Opacity and input switches for a whole subtree.
// Template properties: alpha (0..1, multiplies everything drawn below), interactable (false makes
// every selectable below non-interactable), blocksRaycasts (false lets the pointer through).
class CanvasGroup : public Component {
public:
    void Bind(Binder& binder) override;

    float GetAlpha() const { return mAlpha; }
    void SetAlpha(float alpha);
    bool IsInteractable() const { return mInteractable; }
    void SetInteractable(bool on) { mInteractable = on; }
    bool IsBlocksRaycasts() const { return mBlocksRaycasts; }
    void SetBlocksRaycasts(bool on) { mBlocksRaycasts = on; }

    // Product of the enabled groups' alpha from the object up to its root.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);

private:
    float mAlpha = 1.0f;
    bool mInteractable = true;
    bool mBlocksRaycasts = true;
};

} // namespace engine
