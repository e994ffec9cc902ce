/*
 * Places the coin shop dialog from its template under the given parent, then sets its base, title,
 * kind, a newly made data adapter and the menu controller before returning it.
 */
#include "menu/shop/ShopCoinDialogBuilder.h"

#include <memory>

#include "menu/shop/ShopCoinDialogController.h"
#include "model/items/ShopCoinDataAdapter.h"
#include "ui/UiTemplate.h"

ShopCoinDialogController& ShopCoinDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller =
        UiTemplate::PlaceKeeping<ShopCoinDialogController>(TEMPLATE, parent, {GUIDED_CONTROLLER});
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.SetKind({MenuDialogKind::COIN_SHOP});
    controller.SetDataAdapter({std::make_shared<ShopCoinDataAdapter>()});
    controller.SetMenuController(mCtr);
    return controller;
}
