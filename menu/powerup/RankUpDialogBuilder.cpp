/*
 * Places the rank-up template under the parent and hands its controller the title, one kind and
 * one adapter. The controller's Start reads the kind to bind the option button, so the kind has to
 * be set by then.
 */
#include "menu/powerup/RankUpDialogBuilder.h"

#include "menu/powerup/RankUpDialogController.h"
#include "model/items/BaseDataAdapter.h"
#include "ui/UiTemplate.h"

RankUpDialogController& RankUpDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller = UiTemplate::PlaceWith<RankUpDialogController>("Prefabs/RankUpDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.SetKind({mTableViewKind});
    controller.SetDataAdapter({mDataAdapter});
    return controller;
}
