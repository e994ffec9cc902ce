/*
 * Places the prefab and fills its controller with copies of the builder's texts and links, then
 * applies the inherited button settings. The links must be in place before the controller's Start
 * reads them.
 */
#include "app/onboarding/UserTermsDialogBuilder.h"

#include "app/onboarding/UserTermsDialogController.h"
#include "ui/UiTemplate.h"

UserTermsDialogController& UserTermsDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller = UiTemplate::PlaceWith<UserTermsDialogController>("Prefabs/UserTermsDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.SetMessage(mMessage);
    controller.SetUrls(mUrls);
    ApplyTo(controller);
    return controller;
}
