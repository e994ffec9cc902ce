/*
 * Keeps a boolean and mirrors it in a graphic's alpha, from Awake on and after each change made
 * through the setters.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Graphic.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Toggle);

void Toggle::Bind(Binder& binder) {
    Selectable::Bind(binder);
    binder.Field("isOn", mIsOn);
    binder.Ref("graphic", mGraphic);
}

void Toggle::Awake() { ShowGraphic(); }

void Toggle::SetIsOn(bool on) {
    if (on == mIsOn) {
        return;
    }
    // The state and the graphic change before listeners run, so a listener that reads IsOn sees
    // the new value.
    SetIsOnWithoutNotify(on);
    mOnValueChanged.Invoke(mIsOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    mIsOn = on;
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!mIsOn);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = mGraphic.Get()) {
        graphic->CrossFadeAlpha(mIsOn ? 1.0f : 0.0f, 0.0f, true);
    }
}

} // namespace engine
