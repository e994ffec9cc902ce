#pragma once

#include <cstdint>
#include <vector>

#include "menu/layouts/AbstractPowerUpMenuDialogController.h"
#include "menu/ownership/OnAllSellDoingListener.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class TabButtonPanel;

// The player's belongings in four pages (equipment, skill chips, members, other items), each a
// tabbed list with its own selection. Pieces of equipment are put on and taken off here, items
// are locked and sold one at a time for element materials, and the sell-all opens from here.
// Template references: those of AbstractPowerUpMenuDialogController (no counter: the dialog spends
// nothing), kindTabButtonPanel, kindTabButtonList (four buttons), sellMaterialIconList,
// sellMaterialNumList, sellLabel, optionButton, optionButton2, sellButton, allSellButton,
// maxItemNum, haveItemNum.
class InventoryDialogController : public AbstractPowerUpMenuDialogController, public OnAllSellDoingListener {
public:
    static constexpr int INDEX_EQUIP = 0;
    static constexpr int INDEX_SKILL = 1;
    static constexpr int INDEX_MEMBER = 2;
    static constexpr int INDEX_OTHER = 3;

    void Bind(engine::Binder& binder) override;
    void Start() override;

    void OnClickHelpButton() override {}
    void OnSetView(BaseData& data) override;
    void OnInitAllView() override;
    int64_t GetNeedItemNum() override { return 0; }
    void OnAllSellDoing() override;

    void OnClickKindTabButton(int index);
    void SwitchShowLayout(int index);
    void OnClickOptionButton();
    void OnClickOptionButtonForEquip();
    void OnClickOptionButtonForSkill();
    void OnClickSellButton();
    void OnClickAllSellButton();

    int GetSelectedTab() const { return mSelectedTab; }

private:
    void ShowSellPrice(const BaseData* item);
    void ShowHaveItemNum();
    void PutOnSelectedEquip();
    void SellSelected();
    engine::GameObject& PageObject(int index);

    std::vector<engine::GameObject*> mPageObjList;
    TabButtonPanel* mKindTabButtonPanel = nullptr;
    std::vector<engine::Button*> mKindTabButtonList;
    std::vector<engine::Image*> mSellMaterialIconList;
    std::vector<engine::Text*> mSellMaterialNumList;
    engine::Text* mSellLabel = nullptr;
    engine::Button* mOptionButton = nullptr;
    engine::Button* mOptionButton2 = nullptr;
    engine::Button* mSellButton = nullptr;
    engine::Button* mAllSellButton = nullptr;
    engine::Text* mMaxItemNum = nullptr;
    engine::Text* mHaveItemNum = nullptr;
    int mSelectedTab = -1;
};
