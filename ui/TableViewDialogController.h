#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/AlertDialogController.h"

class SimpleItemTableViewController;
class TableViewDialogEventListener;

// A titled list of texts: a tap on a row reports its index to the listener and leaves the dialog
// open, silently; the negative button closes it by the button rule. The dialog grows with its
// rows up to the largest height (376 for one row, 120 more per row). Template references: those
// of AlertDialogController, tableView (the object with the SimpleItemTableViewController),
// negativeButton. The template's own panel is at the largest height, so the rows laid out
// before the dialog sizes itself cover whatever height it takes.
class TableViewDialogController : public AlertDialogController {
public:
    static constexpr int MIN_HEIGHT = 376;
    static constexpr float ROW_HEIGHT = 120.0f;

    void Bind(engine::Binder& binder) override;
    void Start() override;

    int GetMinHeight() const override { return MIN_HEIGHT; }
    virtual void OnClickTableViewItem(int index);

    void SetItems(std::vector<std::string> itemTexts) { mItemTexts = std::move(itemTexts); }
    // Not owned; the screen that offers the choice outlives its dialog.
    void SetListener(TableViewDialogEventListener* listener) { mListener = listener; }
    void SetNegativeButton(const std::optional<std::string>& text, std::string soundName, Action clickEvent);
    void SetNegativeButtonInteractable(bool enable);
    void AddItemData(int id, const std::string& text);

    SimpleItemTableViewController* GetTableView() const { return mTvc; }

private:
    engine::GameObject* mTableView = nullptr;
    engine::Button* mNegativeButton = nullptr;
    std::vector<std::string> mItemTexts;
    SimpleItemTableViewController* mTvc = nullptr;
    TableViewDialogEventListener* mListener = nullptr;
};
