#pragma once

#include <memory>
#include <string>
#include <vector>

#include "menu/layouts/MenuDialogKind.h"
#include "menu/layouts/TabTableAndViewLayoutEventListener.h"
#include "model/items/IDataUpdate.h"
#include "ui/AbstractBaseManuDialogController.h"
#include "ui/MultiItemTableData.h"

class BaseDataAdapter;
class TabTableAndViewLayout;

// Base of the item dialogs: one or more tabbed item layouts, one of them selected. Only the
// selected layout reports to the dialog, and every read, redraw and write at dialog level goes to
// it (a write through it reaches the adapter that listed the item). The builder calls SetKind and
// SetDataAdapter before the dialog starts; the dialog's Start runs before its layouts' (they are
// its children), so a layout's first OnInitAllView reaches the dialog.
// Template references: those of AbstractBaseManuDialogController, tabTableAndViewLayoutObjList
// (the objects carrying the layouts, in order).
class AbstractTabTableAndViewDialogController : public AbstractBaseManuDialogController,
                                                public TabTableAndViewLayoutEventListener,
                                                public IDataUpdate {
public:
    void Bind(engine::Binder& binder) override;
    void Start() override;

    // One kind per layout, given to the layouts in order.
    void SetKind(std::vector<MenuDialogKind> kinds);
    void SetDataAdapter(std::vector<std::shared_ptr<BaseDataAdapter>> adapters);
    const std::vector<MenuDialogKind>& GetKind() const { return mKindArray; }
    void SelectLayout(int index);
    int GetSelectedLayoutIndex() const { return mSelectedIndex; }
    TabTableAndViewLayout& GetLayout(int index);
    TabTableAndViewLayout& GetSelectedLayout();

    bool IsSelected();
    BaseData& GetSelectedItemData();
    const std::vector<std::unique_ptr<BaseData>>& GetItemDataList();
    std::vector<MultiItemTableData>& GetTableItemDataList();
    MultiItemTableData& GetSelectedTableItemData();
    int GetSelectedTabIndex();

    void UpdateTableContents();
    void ClearTableItemData(bool isScrollPosReset);
    void ShowOnePointInTableView(float x, float y);
    void DismissOnePointInTableView();
    void InitAllLayout(bool isListDataReset);
    void FindAndUpdateListItem(BaseData& data);
    // The selected row and detail view follow the selected item (OnSetView runs again), then the
    // player's status is recomputed once when an owned thing changed.
    void UpdateLayout();

    void UpdateItemRank(BaseData& item, int rank) override;
    void UpdateItemLevel(BaseData& item, int level, int limit) override;
    void UpdateItemGrade(BaseData& item, int grade, int gradeValue) override;
    void UpdateItemOption(BaseData& item, int index, int optionId, int optionValue) override;
    void UpdateItemCustomize(BaseData& item, int index, int customizeId) override;
    void UpdateItemLock(BaseData& item, int lockFlg) override;
    void UpdateItemSlotId(BaseData& item, int slotId) override;
    bool AddItem(BaseData& item) override;
    // Also removes the selected row and clears the selection; the caller lists the tab again with
    // InitAllLayout(true), since the remaining rows keep their old list indexes.
    int DeleteItem(BaseData& item, int orgId) override;
    void ResetTransaction(BaseData& item) override;
    void Save(BaseData& item) override;

protected:
    void SetEventListener();

private:
    std::vector<TabTableAndViewLayout*>& LayoutList();

    std::vector<engine::GameObject*> mTabTableAndViewLayoutObjList;
    std::vector<TabTableAndViewLayout*> mLayoutList;
    bool mIsLayoutListBuilt = false;
    int mSelectedIndex = 0;
    std::vector<MenuDialogKind> mKindArray;
};
