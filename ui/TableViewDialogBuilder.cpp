/*
 * Stores the dialog's settings, then places the prefab and hands them over. Show is const and
 * leaves the stored values in place, so one builder can show more than one dialog.
 */
#include "ui/TableViewDialogBuilder.h"

#include <utility>

#include "ui/TableViewDialogController.h"
#include "ui/UiTemplate.h"

void TableViewDialogBuilder::SetNegativeButton(std::optional<std::string> text, Action clickEvent) {
    mNegativeButtonText = std::move(text);
    // An empty action keeps the one already stored, at first the do-nothing default, whereas the
    // text is replaced even by nullopt.
    if (clickEvent) mNegativeButtonClickEvent = std::move(clickEvent);
}

void TableViewDialogBuilder::SetNegativeButton(std::optional<std::string> text, std::string soundName,
                                               Action clickEvent) {
    mNegativeButtonSound = std::move(soundName);
    SetNegativeButton(std::move(text), std::move(clickEvent));
}

TableViewDialogController& TableViewDialogBuilder::Show(engine::GameObject& parent) const {
    auto& controller = UiTemplate::PlaceWith<TableViewDialogController>("Prefabs/TableViewDialog", parent);
    controller.SetBase(controller.GetGameObject());
    controller.SetTitle(mTitle);
    // The dialog's Start builds its rows from these texts, so they must be set before it runs.
    controller.SetItems(mItemTexts);
    controller.SetListener(mListener);
    controller.SetNegativeButton(mNegativeButtonText, mNegativeButtonSound, mNegativeButtonClickEvent);
    return controller;
}
