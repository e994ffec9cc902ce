/*
 * Adapts the general slot-setting dialog to party members. The base class drives the view through
 * the overrides here, which supply slot images, clear a slot, and switch the skill button as the
 * selection comes and goes. Slot contents are read from the member table on request and not kept
 * in this class. Clearing a slot updates the table and then notifies the status sink, so the two
 * stay in step.
 */
#include "menu/member/MemberFormationDialogController.h"

#include <optional>

#include "data/MyDatabase.h"
#include "data/tables/player/MemberTransactionTable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "foundation/Define.h"
#include "foundation/ResourceManager.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/powerup/PowerUpDialogParts.h"
#include "model/items/BaseData.h"
#include "model/items/ItemStatusNotice.h"

ENGINE_REGISTER_COMPONENT(MemberFormationDialogController);

void MemberFormationDialogController::Bind(engine::Binder& binder) {
    AbstractSlotSetDialogController::Bind(binder);
    binder.Ref("skillButton", mSkillButton);
}

void MemberFormationDialogController::Start() {
    AbstractSlotSetDialogController::Start();
    UiUtil::SetButton(*mSkillButton, TextManager::Get(TextManager::KEY::LABEL_SKILL),
                      [this] { OnClickSkillButton(); });
}

// The skill button is switched off with the rest of the reset view and comes back in OnSetView(),
// when there is an item to show.
void MemberFormationDialogController::OnInitAllView() {
    AbstractSlotSetDialogController::OnInitAllView();
    mSkillButton->SetInteractable(false);
}

void MemberFormationDialogController::OnSetView(BaseData& data) {
    AbstractSlotSetDialogController::OnSetView(data);
    mSkillButton->SetInteractable(true);
}

void MemberFormationDialogController::OnClickHelpButton() {
    PowerUpDialogParts::ShowHelp(TextManager::KEY::LABEL_HELP_MEMBER_FORMATION,
                                 TextManager::KEY::DESC_HELP_MEMBER_FORMATION, GetGameObject());
}

// Returns one member id per slot, with 0 for an empty one. With three slots, member 12 in slot 1
// and member 7 in slot 3, the result is {12, 0, 7}.
std::vector<int> MemberFormationDialogController::GetSlotImageIds() {
    const int slots = GetSlotCnt();
    std::vector<int> ids(static_cast<std::size_t>(slots), 0);
    for (const MemberTransactionData& member :
         MyDatabase::Require<MemberTransactionTable>().SelectEquipItems()) {
        // Slots count from 1 while the vector counts from 0. The range test keeps a row with a
        // slot number outside the dialog's range from writing past the vector.
        if (member.slotId >= 1 && member.slotId <= slots)
            ids[static_cast<std::size_t>(member.slotId - 1)] = member.memberId;
    }
    return ids;
}

std::shared_ptr<const engine::Sprite> MemberFormationDialogController::GetSlotImage(int id) {
    return ResourceManager::GetMemberIcon(id);
}

void MemberFormationDialogController::UnsetSlotData(int slotId) {
    MemberTransactionTable& table = MyDatabase::Require<MemberTransactionTable>();
    std::optional<MemberTransactionData> member = table.SelectFromSlotId(slotId);
    // An empty slot ends here, so neither the table nor the status sink is touched.
    if (!member || member->id <= 0) return;
    // The optional holds its own copy of the row, so the change reaches the table through
    // Update().
    member->slotId = Define::NO_SLOT;
    table.Update(*member);
    // The character's status still counts the member otherwise; a listed member's adapter says the same.
    ItemStatusNotice::Sink().TakeOffPartyMember(slotId);
}

void MemberFormationDialogController::OnClickSkillButton() {
    // Guards the read of the selected item below, which needs a selection.
    if (!IsSelected()) return;
    PowerUpDialogParts::ShowMemberSkill(GetSelectedItemData(), GetGameObject());
}
