/*
 * Gives an item dialog one set of calls that act on whichever of its tabbed layouts is selected.
 * The layouts are looked up from the bound objects on first use and cached, because SetKind and
 * SetDataAdapter need them before Start runs. SelectLayout moves the selected index and then hands
 * the event listener over, so the index and the listening layout stay in step. Reads, redraws and
 * item writes all resolve the selected layout at the moment of the call, and item writes go on
 * from there to that layout's data adapter.
 */
#include "menu/layouts/AbstractTabTableAndViewDialogController.h"

#include <utility>

#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "foundation/Log.h"
#include "menu/layouts/TabTableAndViewLayout.h"
#include "model/combat/CharaStatusHolder.h"
#include "model/items/BaseData.h"

namespace {

constexpr const char* LOG_HEAD = "AbstractTabTableAndViewDialogController#";

// The level check is made in here, so callers build their message text even when debug logging is
// off.
void LogCall(const std::string& what) {
    if (Log::isDebug()) Log::I(LOG_HEAD + what);
}

std::string ItemIdText(const BaseData& item) { return "itemId=" + std::to_string(item.ItemId()); }

} // namespace

void AbstractTabTableAndViewDialogController::Bind(engine::Binder& binder) {
    AbstractBaseManuDialogController::Bind(binder);
    binder.RefList("tabTableAndViewLayoutObjList", mTabTableAndViewLayoutObjList);
}

void AbstractTabTableAndViewDialogController::Start() {
    AbstractBaseManuDialogController::Start();
    SetEventListener();
}

// Builds the list once. The flag is set only after every object has yielded its layout, so a throw
// part-way leaves it false and the next call clears the partial list and begins again.
std::vector<TabTableAndViewLayout*>& AbstractTabTableAndViewDialogController::LayoutList() {
    if (!mIsLayoutListBuilt) {
        mLayoutList.clear();
        for (engine::GameObject* object : mTabTableAndViewLayoutObjList) {
            TabTableAndViewLayout* layout = object->GetComponentOf<TabTableAndViewLayout>();
            // A missing layout stops the build instead of being skipped. Skipping would shift
            // later layouts down by one, and kinds, adapters and SelectLayout indexes are matched
            // by position.
            if (layout == nullptr)
                throw engine::GameError(object->GetPath() + ": the object carries no tabbed item layout");
            mLayoutList.push_back(layout);
        }
        mSelectedIndex = 0;
        mIsLayoutListBuilt = true;
    }
    return mLayoutList;
}

// The checked access throws std::out_of_range for an index past the end. A negative index becomes
// a very large one in the cast and throws as well, as does any index when no objects are bound.
TabTableAndViewLayout& AbstractTabTableAndViewDialogController::GetLayout(int index) {
    return *LayoutList().at(static_cast<std::size_t>(index));
}

TabTableAndViewLayout& AbstractTabTableAndViewDialogController::GetSelectedLayout() {
    return GetLayout(mSelectedIndex);
}

// The whole array is kept for GetKind, but only matching positions are handed out. With three
// kinds and two layouts, kinds 0 and 1 are applied and kind 2 is only stored; with fewer kinds
// than layouts, the remaining layouts keep the kind they had.
void AbstractTabTableAndViewDialogController::SetKind(std::vector<MenuDialogKind> kinds) {
    LogCall("SetKind kindLen=" + std::to_string(kinds.size()));
    mKindArray = std::move(kinds);
    std::vector<TabTableAndViewLayout*>& layouts = LayoutList();
    for (std::size_t i = 0; i < layouts.size() && i < mKindArray.size(); ++i)
        layouts[i]->SetKind(mKindArray[i]);
}

// Each adapter pointer is moved into the layout at the same position. Surplus adapters are dropped
// with the argument, and layouts without a counterpart keep the adapter they had.
void AbstractTabTableAndViewDialogController::SetDataAdapter(
    std::vector<std::shared_ptr<BaseDataAdapter>> adapters) {
    LogCall("SetDataAdapter adapterLen=" + std::to_string(adapters.size()));
    std::vector<TabTableAndViewLayout*>& layouts = LayoutList();
    for (std::size_t i = 0; i < layouts.size() && i < adapters.size(); ++i)
        layouts[i]->SetDataAdapter(std::move(adapters[i]));
}

void AbstractTabTableAndViewDialogController::SelectLayout(int index) {
    LogCall("SelectLayout index=" + std::to_string(index));
    // Called for its bounds check: a bad index throws here, before the selection changes. It also
    // forces the list to be built first, since building it resets the selected index to 0 and
    // would undo the assignment below.
    LayoutList().at(static_cast<std::size_t>(index));
    mSelectedIndex = index;
    SetEventListener();
}

// The selected layout gets this dialog as its listener and the others get null, which the layouts
// test for before they report. Run it again after any change of the selected index, or the
// previous layout would go on reporting.
void AbstractTabTableAndViewDialogController::SetEventListener() {
    std::vector<TabTableAndViewLayout*>& layouts = LayoutList();
    for (std::size_t i = 0; i < layouts.size(); ++i)
        layouts[i]->SetEventListener(static_cast<int>(i) == mSelectedIndex ? this : nullptr);
}

bool AbstractTabTableAndViewDialogController::IsSelected() {
    LogCall("IsSelected");
    return GetSelectedLayout().IsSelected();
}

// The layout uses its selected row index with a checked access, so ask IsSelected first.
BaseData& AbstractTabTableAndViewDialogController::GetSelectedItemData() {
    LogCall("GetSelectedItemData");
    return GetSelectedLayout().GetSelectedItemData();
}

const std::vector<std::unique_ptr<BaseData>>& AbstractTabTableAndViewDialogController::GetItemDataList() {
    LogCall("GetItemDataList");
    return GetSelectedLayout().GetItemDataList();
}

// These are the table's own rows, not copies. The layouts follow every edit of a row with
// UpdateTableContents, and a caller that edits rows here should do the same.
std::vector<MultiItemTableData>& AbstractTabTableAndViewDialogController::GetTableItemDataList() {
    LogCall("GetTableItemDataList");
    return GetSelectedLayout().GetTableItemDataList();
}

MultiItemTableData& AbstractTabTableAndViewDialogController::GetSelectedTableItemData() {
    LogCall("GetSelectedTableItemData");
    return GetSelectedLayout().GetSelectedTableItemData();
}

int AbstractTabTableAndViewDialogController::GetSelectedTabIndex() {
    return GetSelectedLayout().GetSelectedTableTabIndex();
}

void AbstractTabTableAndViewDialogController::UpdateTableContents() {
    LogCall("UpdateTableContents");
    GetSelectedLayout().UpdateTableContents();
}

void AbstractTabTableAndViewDialogController::ClearTableItemData(bool isScrollPosReset) {
    LogCall(std::string("ClearTableItemData isScrollPosReset=") + (isScrollPosReset ? "True" : "False"));
    GetSelectedLayout().ClearTableItemData(isScrollPosReset);
}

void AbstractTabTableAndViewDialogController::ShowOnePointInTableView(float x, float y) {
    GetSelectedLayout().ShowOnePoint(x, y);
}

void AbstractTabTableAndViewDialogController::DismissOnePointInTableView() {
    GetSelectedLayout().DismissOnePoint();
}

// With false the existing rows are kept and only the selection and detail view are cleared; with
// true the current tab is listed again from the adapter.
void AbstractTabTableAndViewDialogController::InitAllLayout(bool isListDataReset) {
    LogCall("InitAllLayout");
    GetSelectedLayout().InitAllLayout(isListDataReset);
}

void AbstractTabTableAndViewDialogController::FindAndUpdateListItem(BaseData& data) {
    LogCall("FindAndUpdateLayout");
    GetSelectedLayout().FindAndUpdateListItem(data);
}

// Needs a selected item. The layout refreshes its row and detail view and calls OnSetView first;
// the status holder is reset only after that.
void AbstractTabTableAndViewDialogController::UpdateLayout() {
    LogCall("UpdateLayout");
    TabTableAndViewLayout& layout = GetSelectedLayout();
    layout.UpdateLayout(layout.GetSelectedItemData());
    CharaStatusHolder::Reset();
}

// Like the other item writes below, this changes the item through the adapter and leaves the table
// row alone. Call UpdateLayout or FindAndUpdateListItem afterwards to show the new values.
void AbstractTabTableAndViewDialogController::UpdateItemRank(BaseData& item, int rank) {
    LogCall("UpdateItemRank " + ItemIdText(item) + ", rank=" + std::to_string(rank));
    GetSelectedLayout().UpdateItemRank(item, rank);
}

void AbstractTabTableAndViewDialogController::UpdateItemLevel(BaseData& item, int level, int limit) {
    LogCall("UpdateItemLevel " + ItemIdText(item) + ", level=" + std::to_string(level) +
            ", limit=" + std::to_string(limit));
    GetSelectedLayout().UpdateItemLevel(item, level, limit);
}

void AbstractTabTableAndViewDialogController::UpdateItemGrade(BaseData& item, int grade, int gradeValue) {
    LogCall("UpdateItemGrade " + ItemIdText(item) + ", grade=" + std::to_string(grade) +
            ", gradeValue=" + std::to_string(gradeValue));
    GetSelectedLayout().UpdateItemGrade(item, grade, gradeValue);
}

void AbstractTabTableAndViewDialogController::UpdateItemOption(BaseData& item, int index, int optionId,
                                                               int optionValue) {
    LogCall("UpdateItemOption " + ItemIdText(item) + ", index=" + std::to_string(index) +
            ", optionId=" + std::to_string(optionId) + ", optionValue=" + std::to_string(optionValue));
    GetSelectedLayout().UpdateItemOption(item, index, optionId, optionValue);
}

void AbstractTabTableAndViewDialogController::UpdateItemCustomize(BaseData& item, int index,
                                                                  int customizeId) {
    LogCall("UpdateItemCustomize " + ItemIdText(item) + ", index=" + std::to_string(index) +
            ", customizeId=" + std::to_string(customizeId));
    GetSelectedLayout().UpdateItemCustomize(item, index, customizeId);
}

void AbstractTabTableAndViewDialogController::UpdateItemLock(BaseData& item, int lockFlg) {
    LogCall("UpdateItemLock " + ItemIdText(item) + ", lockFlg=" + std::to_string(lockFlg));
    GetSelectedLayout().UpdateItemLock(item, lockFlg);
}

void AbstractTabTableAndViewDialogController::UpdateItemSlotId(BaseData& item, int slotId) {
    LogCall("UpdateItemSlotId " + ItemIdText(item) + ", slotId=" + std::to_string(slotId));
    GetSelectedLayout().UpdateItemSlotId(item, slotId);
}

// The new item gets no row here; InitAllLayout(true) lists the tab again from the adapter.
bool AbstractTabTableAndViewDialogController::AddItem(BaseData& item) {
    LogCall("AddItem " + ItemIdText(item));
    return GetSelectedLayout().AddItem(item);
}

// The adapter deletes first and its result is what the caller receives. The row removed is the one
// at the selected index, so the item passed in should be the selected one; with nothing selected,
// only the adapter's delete takes place.
int AbstractTabTableAndViewDialogController::DeleteItem(BaseData& item, int orgId) {
    LogCall("DeleteItem " + ItemIdText(item));
    TabTableAndViewLayout& layout = GetSelectedLayout();
    const int newId = layout.DeleteItem(item, orgId);
    if (layout.IsSelected()) {
        // The row has to be fetched before the selection is cleared, since it is found through the
        // selected index.
        layout.RemoveItemData(layout.GetSelectedTableItemData());
        layout.InitSelectedIndex();
    }
    return newId;
}

void AbstractTabTableAndViewDialogController::ResetTransaction(BaseData& item) {
    LogCall("ResetTransaction " + ItemIdText(item));
    GetSelectedLayout().ResetTransaction(item);
}

void AbstractTabTableAndViewDialogController::Save(BaseData& item) {
    LogCall("Save " + ItemIdText(item));
    GetSelectedLayout().Save(item);
}
