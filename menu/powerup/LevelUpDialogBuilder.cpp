#include "menu/powerup/LevelUpDialogBuilder.h"

#include "menu/powerup/LevelUpDialogController.h"
#include "model/items/BaseDataAdapter.h"
#include "ui/UiTemplate.h"

LevelUpDialogController& LevelUpDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller = UiTemplate::PlaceWith<LevelUpDialogController>("Prefabs/LevelUpDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.SetKind({mTableViewKind});
    controller.SetDataAdapter({mDataAdapter});
    return controller;
}
