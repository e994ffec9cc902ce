#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;

// Base of the widgets the player operates. Interactable only when its own flag is on and no
// enclosing group forbids interaction. It tints its target graphic for the pressed and the
// disabled look.
// Template properties: interactable, targetGraphic (reference to a graphic), normalColor,
// pressedColor, disabledColor.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    void Bind(Binder& binder) override;
    void Update() override;

    bool IsInteractable() const;
    void SetInteractable(bool on);
    bool IsInteractableSelf() const { return mInteractable; }
    Graphic* GetTargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    bool IsPressed() const { return mPressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void RefreshTint();

private:
    bool mInteractable = true;
    Ref<Graphic> mTargetGraphic;
    Color mNormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color mPressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    Color mDisabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 0.5f};
    bool mPressed = false;
};

} // namespace engine
