/*
 * SetState stores the flag and switches both image objects from it, so the three agree after each
 * call; before the first call the template's own active states stand.
 */
#include "ui/ToggleButtonController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER_COMPONENT(ToggleButtonController);

void ToggleButtonController::Bind(engine::Binder& binder) {
    Component::Bind(binder);
    binder.Ref("on", mOn);
    binder.Ref("off", mOff);
}

void ToggleButtonController::SetState(bool isOn) {
    mIsOn = isOn;
    mOn->GetGameObject().SetActive(isOn);
    mOff->GetGameObject().SetActive(!isOn);
}
