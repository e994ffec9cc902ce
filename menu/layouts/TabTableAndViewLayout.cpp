/*
 * Lists one tab of items in a table and shows the clicked one in a detail view. The adapter
 * supplies the items, each of which becomes a row at the same index, and the selected index
 * addresses both lists. Clicks, tab changes and resets bring the table and detail view up to date
 * first and notify the listener last. Item writes go straight to the adapter and do not touch the
 * rows, so a refresh has to follow. The kind and the adapter must be set before Start, which lists
 * tab 0.
 */
#include "menu/layouts/TabTableAndViewLayout.h"

#include <utility>

#include "data/tables/player/LockFlgManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/TextManager.h"
#include "menu/layouts/IViewLayoutController.h"
#include "menu/layouts/TabTableAndViewLayoutEventListener.h"
#include "model/items/BaseData.h"
#include "model/items/BaseDataAdapter.h"

ENGINE_REGISTER_COMPONENT(TabTableAndViewLayout);

namespace {

// A master entry not owned yet (a chip to create) has no row of its own but is still a thing with a
// picture; only an entry without either id is an empty place.
int RowIdOf(const BaseData& item) { return item.ItemId() != 0 ? item.ItemId() : item.MasterId(); }

// Such an entry has no limit breaks, grade or customization yet, so its row says instead what
// making it takes, when that is more than the materials the detail view lists.
void ShowAsOffer(MultiItemTableData& row, const BaseData& item) {
    // Item id 0 with master id 30 is an offer; with both ids 0 the row is an empty place and keeps
    // its ordinary texts.
    row.mIsOffer = item.ItemId() == 0 && item.MasterId() != 0;
    if (!row.mIsOffer) return;
    const int level = item.NeedCharacterLevel();
    // A required level of 20 is put into the localized text; a level of 0 means no requirement and
    // leaves the line empty.
    row.mInfo1 =
        level > 0 ? StringFormat(TextManager::Get(TextManager::KEY::LAVEL_CREATEABLE_CHARACTER_LEVEL), level)
                  : std::string();
    row.mInfo2.clear();
    row.mInfo3.clear();
    row.mInfo4.clear();
}

} // namespace

void TabTableAndViewLayout::Bind(engine::Binder& binder) {
    AbstractTabButtonLayout::Bind(binder);
    binder.Ref("tableView", mTableView);
    binder.Ref("layoutPanel", mLayoutPanel);
}

void TabTableAndViewLayout::Start() {
    AbstractTabButtonLayout::Start();
    // The cached detail view is dropped and looked up again at once, so a layout without one fails
    // here before any rows are added.
    mViewLayout = nullptr;
    ViewLayout();
    SetTableViewContents(0);
    UpdateTableContents();
    ViewLayout().InitLayout();
    if (mListener != nullptr) mListener->OnInitAllView();
}

// NOTHING is passed to the base class but leaves the kind written into the rows as it was.
void TabTableAndViewLayout::SetKind(MenuDialogKind kind) {
    AbstractTabButtonLayout::SetKind(kind);
    if (kind != MenuDialogKind::NOTHING) mTableViewKind = kind;
}

BaseData& TabTableAndViewLayout::GetSelectedItemData() {
    return *mBaseDataList.at(static_cast<std::size_t>(mSelectedIndex));
}

std::vector<MultiItemTableData>& TabTableAndViewLayout::GetTableItemDataList() {
    return GetTableView().GetItemDataList();
}

MultiItemTableData& TabTableAndViewLayout::GetSelectedTableItemData() {
    return GetTableItemDataList().at(static_cast<std::size_t>(mSelectedIndex));
}

// The table component is looked up on first use and cached; a layout without one throws, naming
// its object path.
TabTableAndViewLayout::TableView& TabTableAndViewLayout::GetTableView() {
    if (mTvc == nullptr) {
        mTvc = mTableView != nullptr ? mTableView->GetComponentOf<TableView>() : nullptr;
        if (mTvc == nullptr)
            throw engine::GameError(GetGameObject().GetPath() + ": the layout has no item table");
    }
    return *mTvc;
}

IViewLayoutController& TabTableAndViewLayout::ViewLayout() {
    if (mViewLayout == nullptr) {
        mViewLayout =
            mLayoutPanel != nullptr ? mLayoutPanel->GetComponentOf<IViewLayoutController>() : nullptr;
        if (mViewLayout == nullptr)
            throw engine::GameError(GetGameObject().GetPath() + ": the layout has no detail view");
    }
    return *mViewLayout;
}

// Every listing and item write comes through here, so using the layout before SetDataAdapter gives
// a GameError instead of a null access.
BaseDataAdapter& TabTableAndViewLayout::Adapter() {
    if (mDataAdapter == nullptr) throw engine::GameError(GetGameObject().GetPath() + ": no data adapter set");
    return *mDataAdapter;
}

void TabTableAndViewLayout::AddTableItemData(MultiItemKind kind, int itemId, int iconId, int64_t haveNum,
                                             int rareRank, int itemClass, std::string itemName,
                                             std::string info1, std::string info2, std::string info3,
                                             std::string info4, bool isLock,
                                             std::function<void()> clickEvent) {
    MultiItemTableData row;
    row.mKind = kind;
    row.mHighlight = false;
    row.mItemId = itemId;
    row.mIconId = iconId;
    row.mHaveNum = haveNum;
    row.mRareRank = rareRank;
    row.mClsNum = itemClass;
    row.mItemName = std::move(itemName);
    row.mInfo1 = std::move(info1);
    row.mInfo2 = std::move(info2);
    row.mInfo3 = std::move(info3);
    row.mInfo4 = std::move(info4);
    row.mIsLock = isLock;
    row.mClickEvent = std::move(clickEvent);
    GetTableView().AddItemData(std::move(row));
}

void TabTableAndViewLayout::ClearTableItemData(bool isScrollPosReset) {
    GetTableView().ClearItemData(isScrollPosReset);
}

void TabTableAndViewLayout::UpdateTableContents() { GetTableView().UpdateContents(); }

// The row is recognised by its address, so the argument must be a reference into this table's own
// list; a copy matches nothing. The erase invalidates both the iterator and that reference, hence
// the immediate return. The item list is not shortened with it.
void TabTableAndViewLayout::RemoveItemData(const MultiItemTableData& row) {
    std::vector<MultiItemTableData>& rows = GetTableItemDataList();
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        if (&*it == &row) {
            rows.erase(it);
            return;
        }
    }
}

void TabTableAndViewLayout::ShowOnePoint(float x, float y) { GetTableView().ShowOnePoint(x, y); }

void TabTableAndViewLayout::DismissOnePoint() { GetTableView().DismissOnePoint(); }

// Rows are appended to those already in the table, so a table in use has to be cleared first, as
// UpdateTableViewContents does. Nothing is redrawn here.
void TabTableAndViewLayout::SetTableViewContents(int tabIndex) {
    mTabIndex = tabIndex;
    mBaseDataList = Adapter().GetItemDataList(tabIndex);
    std::vector<MultiItemTableData>& rows = GetTableItemDataList();
    // Makes room for the whole tab at once, so the rows are not moved repeatedly as they are
    // added.
    rows.reserve(rows.size() + mBaseDataList.size());
    for (std::size_t i = 0; i < mBaseDataList.size(); ++i) {
        const BaseData& item = *mBaseDataList[i];
        const int index = static_cast<int>(i);
        AddTableItemData(mTableViewKind, RowIdOf(item), item.IconId(), item.HaveNum(), item.RareRank(),
                         item.ItemClass(), item.ItemNameForList(), item.Info1(), item.Info2(), item.Info3(),
                         item.Info4(), LockFlgManager::IsLockItem(item.LockFlg()),
                         [this, index] { OnClickTableViewItem(index); });
        // Runs after the row is added because it replaces the info texts that were just filled in
        // from the item.
        ShowAsOffer(rows.back(), item);
    }
}

// The old rows must go before the new tab is appended, and the redraw comes last so the table is
// drawn once with the final rows.
void TabTableAndViewLayout::UpdateTableViewContents(int tabIndex) {
    ClearTableItemData(true);
    SetTableViewContents(tabIndex);
    UpdateTableContents();
}

// Every row's highlight is rewritten, which also clears the previous selection. The listener is
// called last, when the selected index, the table and the detail view already agree on the item.
void TabTableAndViewLayout::OnClickTableViewItem(int index) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    mSelectedIndex = index;
    std::vector<MultiItemTableData>& rows = GetTableItemDataList();
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].mHighlight = static_cast<int>(i) == index;
    UpdateTableContents();
    BaseData& item = *mBaseDataList.at(static_cast<std::size_t>(index));
    ViewLayout().SetView(item);
    if (mListener != nullptr) mListener->OnSetView(item);
}

void TabTableAndViewLayout::OnClickTabButton(int index) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    // The selection is cleared before the new tab is listed, because the old index would otherwise
    // point at an unrelated item there.
    InitSelectedIndex();
    UpdateTableViewContents(index);
    ViewLayout().InitLayout();
    if (mListener != nullptr) mListener->OnInitAllView();
}

void TabTableAndViewLayout::InitAllLayout(bool isListDataReset) {
    if (IsSelected()) {
        std::vector<MultiItemTableData>& rows = GetTableItemDataList();
        // The selected index can lie past the end once a row has been removed: with three rows and
        // index 2 selected, removal leaves two rows and no row 2 to unmark.
        if (mSelectedIndex < static_cast<int>(rows.size()))
            rows[static_cast<std::size_t>(mSelectedIndex)].mHighlight = false;
        // Has to follow the highlight reset above, which still needs the old index.
        InitSelectedIndex();
    }
    if (isListDataReset) {
        UpdateTableViewContents(mTabIndex);
    } else {
        UpdateTableContents();
    }
    ViewLayout().InitLayout();
    if (mListener != nullptr) mListener->OnInitAllView();
}

// Copies only what can change on a listed item; kind, icon, owned count and class stay as listed,
// and the row id is left to the caller. ShowAsOffer comes last since it overwrites the info texts
// for an entry not owned yet.
void TabTableAndViewLayout::FollowItem(MultiItemTableData& row, const BaseData& item) {
    row.mRareRank = item.RareRank();
    row.mItemName = item.ItemNameForList();
    row.mInfo1 = item.Info1();
    row.mInfo2 = item.Info2();
    row.mInfo3 = item.Info3();
    row.mInfo4 = item.Info4();
    row.mIsLock = LockFlgManager::IsLockItem(item.LockFlg());
    ShowAsOffer(row, item);
}

void TabTableAndViewLayout::UpdateLayout(BaseData& item) {
    MultiItemTableData& row = GetSelectedTableItemData();
    // The id can change while the row stays: an offer listed under master id 30 that becomes owned
    // item 501 must have its row id follow, or FindAndUpdateListItem would no longer find it.
    row.mItemId = RowIdOf(item);
    FollowItem(row, item);
    UpdateTableContents();
    ViewLayout().SetView(item);
    if (mListener != nullptr) mListener->OnSetView(item);
}

// Refreshes the first row with the item's id, selected or not, and leaves the detail view and the
// listener alone. When no row matches, nothing is redrawn.
void TabTableAndViewLayout::FindAndUpdateListItem(BaseData& item) {
    const int id = RowIdOf(item);
    for (MultiItemTableData& row : GetTableItemDataList()) {
        if (row.mItemId != id) continue;
        FollowItem(row, item);
        UpdateTableContents();
        return;
    }
}

void TabTableAndViewLayout::UpdateItemRank(BaseData& item, int rank) { Adapter().UpdateItemRank(item, rank); }
void TabTableAndViewLayout::UpdateItemLevel(BaseData& item, int level, int limit) {
    Adapter().UpdateItemLevel(item, level, limit);
}
void TabTableAndViewLayout::UpdateItemGrade(BaseData& item, int grade, int gradeValue) {
    Adapter().UpdateItemGrade(item, grade, gradeValue);
}
void TabTableAndViewLayout::UpdateItemOption(BaseData& item, int index, int optionId, int optionValue) {
    Adapter().UpdateItemOption(item, index, optionId, optionValue);
}
void TabTableAndViewLayout::UpdateItemCustomize(BaseData& item, int index, int customizeId) {
    Adapter().UpdateItemCustomize(item, index, customizeId);
}
void TabTableAndViewLayout::UpdateItemLock(BaseData& item, int lockFlg) {
    Adapter().UpdateItemLock(item, lockFlg);
}
void TabTableAndViewLayout::UpdateItemSlotId(BaseData& item, int slotId) {
    Adapter().UpdateItemSlotId(item, slotId);
}
// Adding and deleting change neither the rows nor the item list held here. The caller removes the
// row or lists the tab again.
bool TabTableAndViewLayout::AddItem(BaseData& item) { return Adapter().AddItem(item); }
int TabTableAndViewLayout::DeleteItem(BaseData& item, int orgId) { return Adapter().DeleteItem(item, orgId); }
void TabTableAndViewLayout::ResetTransaction(BaseData& item) { Adapter().ResetTransaction(item); }
void TabTableAndViewLayout::Save(BaseData& item) { Adapter().Save(item); }
