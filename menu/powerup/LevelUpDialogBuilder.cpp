/*
 * Places the level-up template, naming the guided controller to PlaceKeeping, then hands the
 * stored title, kind and adapter to the dialog. Configure does the second half alone, for a dialog
 * that is already placed.
 */
#include "menu/powerup/LevelUpDialogBuilder.h"

#include "menu/powerup/LevelUpDialogController.h"
#include "model/items/BaseDataAdapter.h"
#include "ui/UiTemplate.h"

LevelUpDialogController& LevelUpDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller =
        UiTemplate::PlaceKeeping<LevelUpDialogController>(TEMPLATE, parent, {GUIDED_CONTROLLER});
    Configure(controller);
    return controller;
}

void LevelUpDialogBuilder::Configure(LevelUpDialogController& controller) const {
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.SetKind({mTableViewKind});
    controller.SetDataAdapter({mDataAdapter});
}
