#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// On/off switch: a click flips it; the check graphic is visible exactly while it is on.
// Template properties: those of Selectable, isOn, graphic (reference to the check graphic).
class Toggle : public Selectable, public IPointerClickHandler {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

    bool IsOn() const { return mIsOn; }
    // Fires the change event when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    UiEvent<bool>& OnValueChanged() { return mOnValueChanged; }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    void ShowGraphic();

    bool mIsOn = true;
    Ref<Graphic> mGraphic;
    UiEvent<bool> mOnValueChanged;
};

} // namespace engine
