#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "menu/layouts/AbstractTabButtonLayout.h"
#include "model/items/IDataUpdate.h"
#include "ui/MultiItemTableData.h"
#include "ui/TableViewController.h"

class BaseData;
class BaseDataAdapter;
class IViewLayoutController;
class TabTableAndViewLayoutEventListener;

// The layout every item dialog lists its items in: tabs of one item kind, a recycled table of the
// current tab's items from a data adapter and a detail view of the selected item. It tells its
// listener when an item is shown and when the view was reset, and hands every write on to the
// adapter that listed the items. After a change only the affected row is refreshed in place;
// icon and owned count keep what was listed (a deletion needs InitAllLayout(true), since the rows
// keep the list index they were made with).
// Template references: those of AbstractTabButtonLayout, tableView (the object with a table of
// item rows), layoutPanel (the object with the IViewLayoutController detail view).
class TabTableAndViewLayout : public AbstractTabButtonLayout, public IDataUpdate {
public:
    using TableView = TableViewController<MultiItemTableData>;

    static constexpr int NO_SELECT = -1;

    void Bind(engine::Binder& binder) override;
    void Start() override;

    void SetEventListener(TabTableAndViewLayoutEventListener* listener) { mListener = listener; }
    // Kept for as long as the layout lives, since its items point at it.
    void SetDataAdapter(std::shared_ptr<BaseDataAdapter> adapter) { mDataAdapter = std::move(adapter); }
    void SetKind(MenuDialogKind kind) override;
    MenuDialogKind GetTableViewKind() const { return mTableViewKind; }

    // Valid only while IsSelected().
    BaseData& GetSelectedItemData();
    const std::vector<std::unique_ptr<BaseData>>& GetItemDataList() const { return mBaseDataList; }
    std::vector<MultiItemTableData>& GetTableItemDataList();
    MultiItemTableData& GetSelectedTableItemData();
    bool IsSelected() const { return mSelectedIndex != NO_SELECT; }
    int GetSelectedIndex() const { return mSelectedIndex; }
    void SetSelectedIndex(int index) { mSelectedIndex = index; }
    void InitSelectedIndex() { mSelectedIndex = NO_SELECT; }
    int GetSelectedTableTabIndex() const { return mTabIndex; }
    TableView& GetTableView();

    void AddTableItemData(MultiItemKind kind, int itemId, int iconId, int64_t haveNum, int rareRank,
                          int itemClass, std::string itemName, std::string info1, std::string info2,
                          std::string info3, std::string info4, bool isLock,
                          std::function<void()> clickEvent);
    void ClearTableItemData(bool isScrollPosReset);
    void UpdateTableContents();
    // Removes the row record `row` (one of GetTableItemDataList()'s).
    void RemoveItemData(const MultiItemTableData& row);
    void ShowOnePoint(float x, float y);
    void DismissOnePoint();
    // Appends the rows of tab `tabIndex`; callers clear first.
    void SetTableViewContents(int tabIndex);
    void UpdateTableViewContents(int tabIndex);

    void OnClickTableViewItem(int index);
    void OnClickTabButton(int index) override;
    void InitAllLayout(bool isListDataReset);
    // The selected row follows `item` (except its icon, owned count, class and kind); the detail
    // view and the listener see it again.
    void UpdateLayout(BaseData& item);
    // The first row listing `item`'s id follows it; nothing when no row does.
    void FindAndUpdateListItem(BaseData& item);

    void UpdateItemRank(BaseData& item, int rank) override;
    void UpdateItemLevel(BaseData& item, int level, int limit) override;
    void UpdateItemGrade(BaseData& item, int grade, int gradeValue) override;
    void UpdateItemOption(BaseData& item, int index, int optionId, int optionValue) override;
    void UpdateItemCustomize(BaseData& item, int index, int customizeId) override;
    void UpdateItemLock(BaseData& item, int lockFlg) override;
    void UpdateItemSlotId(BaseData& item, int slotId) override;
    bool AddItem(BaseData& item) override;
    int DeleteItem(BaseData& item, int orgId) override;
    void ResetTransaction(BaseData& item) override;
    void Save(BaseData& item) override;

private:
    static void FollowItem(MultiItemTableData& row, const BaseData& item);
    BaseDataAdapter& Adapter();
    IViewLayoutController& ViewLayout();

    engine::GameObject* mTableView = nullptr;
    TableView* mTvc = nullptr;
    engine::GameObject* mLayoutPanel = nullptr;
    IViewLayoutController* mViewLayout = nullptr;
    // Declared before the list: the items point at it and go first.
    std::shared_ptr<BaseDataAdapter> mDataAdapter;
    MenuDialogKind mTableViewKind = MenuDialogKind::EQUIP;
    int mSelectedIndex = NO_SELECT;
    std::vector<std::unique_ptr<BaseData>> mBaseDataList;
    TabTableAndViewLayoutEventListener* mListener = nullptr;
    int mTabIndex = NO_SELECT;
};
