/*
 * Places the dialog prefab and sets its root object, title and adapter; no kind is passed, because
 * the controller derives it from the adapter's type.
 */
#include "menu/powerup/GradeUpDialogBuilder.h"

#include "menu/powerup/GradeUpDialogController.h"
#include "model/items/BaseDataAdapter.h"
#include "ui/UiTemplate.h"

GradeUpDialogController& GradeUpDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller = UiTemplate::PlaceWith<GradeUpDialogController>("Prefabs/GradeUpDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.SetDataAdapter(mDataAdapter);
    return controller;
}
