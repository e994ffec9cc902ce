/*
 * Holds the settings of a list-choice dialog until Show places it under a parent. The setters only
 * store values, so nothing appears before Show, and changing the builder's texts afterwards
 * doesn't alter a dialog already shown.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Define.h"

namespace engine {
class GameObject;
}
class TableViewDialogController;
class TableViewDialogEventListener;

// Shows "Prefabs/TableViewDialog": a title, a list of texts whose taps go to the listener, and a
// negative button.
class TableViewDialogBuilder {
public:
    using Action = std::function<void()>;

    void SetTitle(std::string title) { mTitle = std::move(title); }
    void SetItems(std::vector<std::string> itemTexts) { mItemTexts = std::move(itemTexts); }
    // Kept as a bare pointer and passed on to the dialog, so it must outlive both; with null, taps
    // go unreported.
    void SetListener(TableViewDialogEventListener* listener) { mListener = listener; }
    void SetNegativeButton(std::optional<std::string> text, Action clickEvent);
    void SetNegativeButton(std::optional<std::string> text, std::string soundName, Action clickEvent);

    TableViewDialogController& Show(engine::GameObject& parent) const;

private:
    std::string mTitle;
    std::optional<std::string> mNegativeButtonText;
    // Stays in force when the overload without a sound name is used.
    std::string mNegativeButtonSound = Define::SOUND_CANCEL;
    Action mNegativeButtonClickEvent = [] {};
    std::vector<std::string> mItemTexts;
    TableViewDialogEventListener* mListener = nullptr;
};
