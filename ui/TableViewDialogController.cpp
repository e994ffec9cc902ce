/*
 * Turns the stored texts into table rows and sizes the dialog to fit them. Start fills the table,
 * and a row's tap comes back through OnClickTableViewItem, which passes the row's id to the
 * listener.
 */
#include "ui/TableViewDialogController.h"

#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "ui/SimpleItemTableViewController.h"
#include "ui/TableViewDialogEventListener.h"

ENGINE_REGISTER_COMPONENT(TableViewDialogController);

void TableViewDialogController::Bind(engine::Binder& binder) {
    AlertDialogController::Bind(binder);
    binder.Ref("tableView", mTableView);
    binder.Ref("negativeButton", mNegativeButton);
}

void TableViewDialogController::Start() {
    const int n = static_cast<int>(mItemTexts.size());
    // AddItemData goes through this pointer, so it can't be called before this lookup.
    mTvc = mTableView->GetComponent<SimpleItemTableViewController>();
    for (int id = 0; id < n; ++id)
        AddItemData(id, mItemTexts[static_cast<std::size_t>(id)]);
    mTvc->UpdateContents();
    // The minimum already includes one row: three texts give 376 + 120 * 2 = 616, unless
    // GetMaxHeight() is lower.
    int h = MIN_HEIGHT + static_cast<int>(ROW_HEIGHT * static_cast<float>(n - 1));
    if (h >= GetMaxHeight()) h = GetMaxHeight();
    SetHeight(h);
}

void TableViewDialogController::OnClickTableViewItem(int index) {
    if (mListener != nullptr) mListener->OnClickTableViewItem(index);
}

void TableViewDialogController::SetNegativeButton(const std::optional<std::string>& text,
                                                  std::string soundName, Action clickEvent) {
    SetButtonRule(*mNegativeButton, text, std::move(soundName), std::move(clickEvent));
}

void TableViewDialogController::SetNegativeButtonInteractable(bool enable) {
    mNegativeButton->SetInteractable(enable);
}

void TableViewDialogController::AddItemData(int id, const std::string& text) {
    // The action captures this, so it may run only while the dialog lives. A row added after Start
    // appears at the table's next UpdateContents(), and the dialog keeps its height.
    mTvc->AddItemData(SimpleItemTableData{id, text, [this, id] { OnClickTableViewItem(id); }});
}
