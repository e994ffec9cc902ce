/*
 * Fills the slot dialog with skill chips and item chips on two tabs. mSelectedTab picks the table,
 * the icons and the range of slot buttons in use, so it has to be right before the base class
 * works on a layout. A slot change first asks the listener, then runs the base class's move, and
 * last reports the outcome: the new holder's row, or an empty one for a cleared slot. Without a
 * listener changes are allowed and go unreported.
 */
#include "menu/slotset/SlotSetDialogController.h"

#include <optional>

#include "data/MyDatabase.h"
#include "data/tables/player/ItemChipTransactionTable.h"
#include "data/tables/player/SkillChipTransactionTable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/ResourceManager.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/layouts/TabButtonPanel.h"
#include "menu/powerup/PowerUpDialogParts.h"
#include "model/items/ItemChipData.h"
#include "model/items/ItemStatusNotice.h"
#include "model/items/SkillChipData.h"
#include "ui/ToastManager.h"

ENGINE_REGISTER_COMPONENT(SlotSetDialogController);

namespace {

// Icon ids by slot: cell slotId - 1 holds the master id of the row in that slot.
template <class Row, class MasterId>
std::vector<int> IdsBySlot(const std::vector<Row>& rows, int slotNum, MasterId masterId) {
    // Cells start at 0, which stands for an empty slot, and rows with a slot id outside 1 to
    // slotNum are passed over. With three slots and a single row of chip 7 in slot 2, the result
    // is 0, 7, 0. If two rows named the same slot, the later one would win.
    std::vector<int> ids(static_cast<std::size_t>(slotNum), 0);
    for (const Row& row : rows) {
        if (row.slotId >= 1 && row.slotId <= slotNum)
            ids[static_cast<std::size_t>(row.slotId - 1)] = masterId(row);
    }
    return ids;
}

} // namespace

void SlotSetDialogController::Bind(engine::Binder& binder) {
    AbstractSlotSetDialogController::Bind(binder);
    binder.Ref("skillChipLayout", mSkillChipLayout);
    binder.Ref("itemChipLayout", mItemChipLayout);
    binder.Ref("kindTabButtonPanel", mKindTabButtonPanel);
    binder.RefList("kindTabButtonList", mKindTabButtonList);
}

void SlotSetDialogController::Start() {
    // Comes before the base Start so that mSelectedTab has left its initial -1 by the time the
    // base class sets itself up. It is called directly because OnClickKindTabButton would play the
    // button sound on opening.
    SwitchShowLayout(TAB_SKILL_CHIP);
    AbstractSlotSetDialogController::Start();
    mKindTabButtonPanel->SetHighlight(TAB_SKILL_CHIP);
    const TextManager::KEY captions[] = {TextManager::KEY::LABEL_MENU_SKILL_CHIP,
                                         TextManager::KEY::LABEL_MENU_ITEM_CHIP};
    // Stops at the shorter of the two lists, so a template with fewer tab buttons, or with more,
    // never reads past either end.
    for (std::size_t i = 0; i < mKindTabButtonList.size() && i < std::size(captions); ++i) {
        const int index = static_cast<int>(i);
        UiUtil::SetButton(*mKindTabButtonList[i], TextManager::Get(captions[i]), [this, index] {
            mKindTabButtonPanel->SetHighlight(index);
            OnClickKindTabButton(index);
        });
    }
}

void SlotSetDialogController::OnClickKindTabButton(int index) {
    // Pressing the tab already shown makes no sound and does not select the layout anew.
    if (index == mSelectedTab) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    SwitchShowLayout(index);
}

void SlotSetDialogController::SwitchShowLayout(int index) {
    // Set before SelectLayout, since GetSlotImageIds, GetSlotButtonStartIndex and GetSlotButtonNum
    // answer for the kind it names; the other order would let them answer for the tab being left.
    mSelectedTab = index;
    mSkillChipLayout->SetActive(index == TAB_SKILL_CHIP);
    mItemChipLayout->SetActive(index == TAB_ITEM_CHIP);
    SelectLayout(index);
}

void SlotSetDialogController::OnClickHelpButton() {
    PowerUpDialogParts::ShowHelp(TextManager::KEY::LABEL_HELP_SLOT_SET, TextManager::KEY::DESC_HELP_SLOT_SET,
                                 GetGameObject());
}

// Reads the equipped rows from the tables and not from the list, so a chip the list leaves out
// still shows its icon in its slot.
std::vector<int> SlotSetDialogController::GetSlotImageIds() {
    if (mSelectedTab == TAB_ITEM_CHIP) {
        return IdsBySlot(MyDatabase::Require<ItemChipTransactionTable>().SelectEquipItems(), ITEM_SLOT_NUM,
                         [](const ItemChipTransactionData& row) { return row.chipId; });
    }
    return IdsBySlot(MyDatabase::Require<SkillChipTransactionTable>().SelectEquipItems(), SKILL_SLOT_NUM,
                     [](const SkillChipTransactionData& row) { return row.chipId; });
}

std::shared_ptr<const engine::Sprite> SlotSetDialogController::GetSlotImage(int id) {
    return mSelectedTab == TAB_ITEM_CHIP ? ResourceManager::GetItemChipIcon(id)
                                         : ResourceManager::GetSkillChipIcon(id);
}

// Index is 0-based within the shown tab. A refusal shows its toast here, so callers simply return
// without changing anything.
bool SlotSetDialogController::IsChangeableSlot(int index) {
    SlotSetDialogEventListener* listener = mListener.Get();
    if (listener == nullptr || listener->IsChangeableSlot(mSelectedTab, index)) return true;
    ToastManager::CooltimeNow(*this);
    return false;
}

// The listener is fetched anew instead of being carried over from IsChangeableSlot, as it may have
// gone in between. A null `data` makes the cast give null, so the optional stays empty and tells
// the listener that the slot was cleared.
void SlotSetDialogController::TellChanged(int index, BaseData* data) {
    SlotSetDialogEventListener* listener = mListener.Get();
    if (listener == nullptr) return;
    if (mSelectedTab == TAB_ITEM_CHIP) {
        std::optional<ItemChipTransactionData> row;
        if (auto* chip = dynamic_cast<ItemChipData*>(data)) row = chip->GetTransactionData();
        listener->OnItemChanged(index, row);
    } else {
        std::optional<SkillChipTransactionData> row;
        if (auto* chip = dynamic_cast<SkillChipData*>(data)) row = chip->GetTransactionData();
        listener->OnSkillChanged(index, row);
    }
}

void SlotSetDialogController::Unset(BaseData& data) {
    // Kept from before the base call, which sets the slot id to NO_SLOT; read afterwards it would
    // no longer name the slot. Slot 3 is reported as index 2.
    const int index = data.SlotId() - 1;
    if (!IsChangeableSlot(index)) return;
    AbstractSlotSetDialogController::Unset(data);
    TellChanged(index, nullptr);
}

void SlotSetDialogController::OnClickSlotButton(int index) {
    // The selection is tested first, although the base class tests it too: otherwise a press with
    // nothing selected could bring up the cooldown toast, and the report below would ask for a
    // selection that does not exist.
    if (!IsSelected() || !IsChangeableSlot(index)) return;
    AbstractSlotSetDialogController::OnClickSlotButton(index);
    // Sent after the base call, so the listener hears of the change once the move has been stored.
    TellChanged(index, &GetSelectedItemData());
}

// Called when no listed entry holds the slot, which includes slots that are simply empty; a
// missing row is therefore normal and ends the call without a write.
void SlotSetDialogController::UnsetSlotData(int slotId) {
    if (mSelectedTab == TAB_ITEM_CHIP) {
        ItemChipTransactionTable& table = MyDatabase::Require<ItemChipTransactionTable>();
        std::optional<ItemChipTransactionData> row = table.SelectFromSlotId(slotId);
        // An item row counts as a holder by its chipId, whereas the skill branch below goes by the
        // row's own id.
        if (!row || row->chipId <= 0) return;
        row->slotId = Define::NO_SLOT;
        table.Update(*row);
        return;
    }
    SkillChipTransactionTable& table = MyDatabase::Require<SkillChipTransactionTable>();
    std::optional<SkillChipTransactionData> row = table.SelectFromSlotId(slotId);
    if (!row || row->id <= 0) return;
    row->slotId = Define::NO_SLOT;
    table.Update(*row);
    // The character's status still counts the chip otherwise; a listed chip's adapter says the same.
    ItemStatusNotice::Sink().TakeOffSkillChip(slotId);
}
