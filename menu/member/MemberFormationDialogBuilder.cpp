/*
 * Places the formation template and prepares its controller with the base object, the title, the
 * member kind and a data adapter. A new MemberDataAdapter is made on each Show(), so two dialogs
 * do not share one.
 */
#include "menu/member/MemberFormationDialogBuilder.h"

#include <memory>

#include "menu/member/MemberFormationDialogController.h"
#include "model/items/MemberDataAdapter.h"
#include "ui/UiTemplate.h"

MemberFormationDialogController& MemberFormationDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller =
        UiTemplate::PlaceKeeping<MemberFormationDialogController>(TEMPLATE, parent, {GUIDED_CONTROLLER});
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.SetKind({MenuDialogKind::MEMBER});
    controller.SetDataAdapter({std::make_shared<MemberDataAdapter>()});
    return controller;
}
