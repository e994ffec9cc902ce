/*
 * Places the shop entry under the parent and gives its controller its own object as base and the
 * scene controller to pass on.
 */
#include "menu/shop/ShopSelectDialogBuilder.h"

#include "menu/shop/ShopSelectDialogController.h"
#include "ui/UiTemplate.h"

ShopSelectDialogController& ShopSelectDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller =
        UiTemplate::PlaceKeeping<ShopSelectDialogController>(TEMPLATE, parent, {GUIDED_CONTROLLER});
    controller.SetBase(controller.GetGameObject());
    controller.SetMenuController(mCtr);
    return controller;
}
