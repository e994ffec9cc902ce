/*
 * Creates the sell-all dialog from its template under the parent and passes on title and listener,
 * leaving the builder unchanged for another Show.
 */
#include "menu/ownership/AllSellDialogBuilder.h"

#include "menu/ownership/AllSellDialogController.h"
#include "ui/UiTemplate.h"

AllSellDialogController& AllSellDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller = UiTemplate::PlaceWith<AllSellDialogController>("Prefabs/AllSellDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    controller.SetListener(mListener);
    return controller;
}
