#pragma once

#include <vector>

#include "foundation/WeakListener.h"
#include "menu/base/SlotSetDialogEventListener.h"
#include "menu/slotset/AbstractSlotSetDialogController.h"

class TabButtonPanel;

// The skill-chip and item-chip slots of every play scene, one kind per tab: three skill-chip slots
// on tab 0 and six item-chip slots on tab 1, each kind's slot row inside its own layout, so the
// hidden kind's row goes with its list. The scene that opened it decides whether a slot may change
// now (the battle refuses while the slot's button cools down) and hears every completed change.
// Template references: those of AbstractSlotSetDialogController, skillChipLayout, itemChipLayout
// (the objects of the two layouts, also in tabTableAndViewLayoutObjList in that order),
// kindTabButtonPanel, kindTabButtonList (two tab buttons). Slot buttons: the three skill-chip
// slots first, then the six item-chip slots.
class SlotSetDialogController : public AbstractSlotSetDialogController {
public:
    static constexpr int TAB_SKILL_CHIP = 0;
    static constexpr int TAB_ITEM_CHIP = 1;
    static constexpr int SKILL_SLOT_NUM = 3;
    static constexpr int ITEM_SLOT_NUM = 6;

    void Bind(engine::Binder& binder) override;
    void Start() override;

    // Not owned; a listener that is an engine object and goes away is no longer asked.
    void SetListener(SlotSetDialogEventListener* listener) { mListener = listener; }
    int GetSelectedTab() const { return mSelectedTab; }

    void OnClickKindTabButton(int index);
    void OnClickHelpButton() override;

    std::vector<int> GetSlotImageIds() override;
    std::shared_ptr<const engine::Sprite> GetSlotImage(int id) override;
    int GetSlotButtonStartIndex() override { return mSelectedTab == TAB_ITEM_CHIP ? SKILL_SLOT_NUM : 0; }
    int GetSlotButtonNum() override { return mSelectedTab == TAB_ITEM_CHIP ? ITEM_SLOT_NUM : SKILL_SLOT_NUM; }
    void Unset(BaseData& data) override;
    void UnsetSlotData(int slotId) override;
    void OnClickSlotButton(int index) override;

private:
    void SwitchShowLayout(int index);
    bool IsChangeableSlot(int index);
    // `data` is the new holder, nullptr when the slot was emptied.
    void TellChanged(int index, BaseData* data);

    engine::GameObject* mSkillChipLayout = nullptr;
    engine::GameObject* mItemChipLayout = nullptr;
    TabButtonPanel* mKindTabButtonPanel = nullptr;
    std::vector<engine::Button*> mKindTabButtonList;
    WeakListener<SlotSetDialogEventListener> mListener;
    int mSelectedTab = -1;
};
