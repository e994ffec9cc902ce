/*
 * Places the dialog template under the parent and fills in the controller before returning it.
 * Show() leaves the builder unchanged, so the title and menu controller remain set for another
 * call.
 */
#include "menu/member/MemberEmploymentDialogBuilder.h"

#include "menu/member/MemberEmploymentDialogController.h"
#include "ui/UiTemplate.h"

MemberEmploymentDialogController& MemberEmploymentDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller =
        UiTemplate::PlaceKeeping<MemberEmploymentDialogController>(TEMPLATE, parent, {GUIDED_CONTROLLER});
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.SetMenuController(mCtr);
    return controller;
}
