#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "menu/layouts/MenuDialogKind.h"
#include "menu/powerup/OnSelectedItemListener.h"
#include "ui/AbstractBaseManuDialogController.h"
#include "ui/RadioGroupController.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine
class BaseData;
class BaseDataAdapter;
class GradeUpItemLayout;
class GradeUpPercentInfoLayout;

// Fuses two owned things of one master entry: the base item's grade rises by one (at most 10)
// and its grade value by 1 to 5, drawn from the row of the chosen special item (none, super or
// hyper grade); the other item is consumed. A grade-up cannot fail. The spent special item, the
// new grade and the deletion (with the ids closed up) are written in one database transaction.
// Template references: those of AbstractBaseManuDialogController, itemPanel1Obj, itemPanel2Obj,
// perventPanelObj (objects carrying a GradeUpItemLayout, a GradeUpItemLayout and a
// GradeUpPercentInfoLayout), toastBase (optional text), positiveButton.
class GradeUpDialogController : public AbstractBaseManuDialogController,
                                public OnSelectedItemListener,
                                public OnChangedRadioGroupListener {
public:
    // Row = the special-item choice; entry j = the chance in percent of a grade-value gain of j + 1.
    static constexpr std::array<std::array<int, 5>, 3> SUCCESS_PERCENT{
        {{20, 20, 20, 20, 20}, {5, 10, 15, 20, 50}, {0, 0, 0, 0, 100}}};
    static constexpr int NEED_MATERIAL_NUM = 1;
    static constexpr int MAX_GRADE = 10;

    // The grade-value gain for a roll r of 0 to 99 on the row; 0 when r is not below the row's sum.
    static int GradeValueGain(int row, int r);
    // Every owned item of masterId, placed ones included, whatever the tab.
    static std::shared_ptr<BaseDataAdapter> GetFixedDataAdapter(MenuDialogKind kind, int masterId);

    void Bind(engine::Binder& binder) override;
    void Start() override;

    // EQUIP, SKILL_CHIP or MEMBER by the adapter's class; other adapters leave the kind unset.
    void SetDataAdapter(std::shared_ptr<BaseDataAdapter> adapter);
    MenuDialogKind GetKind() const { return mKind; }

    void OnClickHelpButton() override;
    void OnSelectedItem(BaseData& data) override;
    void OnCanceled() override;
    void OnChangedRadioGroup(int index) override;

    void OnClickChangeButton1();
    void OnClickChangeButton2();
    void OnClickAutoButton();
    void OnClickPowerUpButton();
    // The rising result text: a copy of the template text climbs 20 x arrow units in half a second.
    void ShowToast(const std::string& text, engine::Color color, int arrow);

    BaseData* GetSelectedItem1() const { return mSelectedItem1.get(); }
    BaseData* GetSelectedItem2() const { return mSelectedItem2.get(); }
    int64_t GetSpecialItemNum(int index) const { return mSpecialItemNums[static_cast<std::size_t>(index)]; }
    int GetUseSpecialItem() const { return mUseSpecialItem; }

private:
    // A chosen item: a fresh read of the picked one through a same-master listing, so it outlives
    // the picker and carries what is stored now.
    struct Chosen {
        std::shared_ptr<BaseDataAdapter> listing;
        std::unique_ptr<BaseData> item;
    };
    Chosen ReadAgain(int masterId, int itemId) const;
    // The base item's partners: the other owned items of its master entry.
    std::shared_ptr<BaseDataAdapter> PartnerListing();
    void SetItem1(Chosen chosen);
    void SetItem2(Chosen chosen);
    void ClearItem2();
    void UpdatePositiveButton();
    void ShowSpecialItemNums();
    engine::Task RiseToast(engine::GameObject& toast, int arrow);

    engine::GameObject* mItemPanel1Obj = nullptr;
    engine::GameObject* mItemPanel2Obj = nullptr;
    engine::GameObject* mPerventPanelObj = nullptr;
    engine::Text* mToastBase = nullptr;
    engine::Button* mPositiveButton = nullptr;
    GradeUpItemLayout* mItemPanel1 = nullptr;
    GradeUpItemLayout* mItemPanel2 = nullptr;
    GradeUpPercentInfoLayout* mPercentPanel = nullptr;
    MenuDialogKind mKind = MenuDialogKind::NOTHING;
    int mNowSelect = -1;
    int mUseSpecialItem = 0;
    std::shared_ptr<BaseDataAdapter> mSelectedListing1;
    std::unique_ptr<BaseData> mSelectedItem1;
    std::shared_ptr<BaseDataAdapter> mSelectedListing2;
    std::unique_ptr<BaseData> mSelectedItem2;
    std::array<int64_t, 2> mSpecialItemNums{};
    std::shared_ptr<BaseDataAdapter> mAdapter;
    // The base item's id, kept out of the same-master listings.
    std::vector<int> mExclusionIds;
};
