/*
 * Turns the selected master entry into an owned chip. OnSetView enables the button from the
 * entry's IsPowerUpEnough; a click then fetches the next-level info, draws the step with
 * TryPowerUp and commits the spent materials together with the new chip. The chip that is added is
 * the object held by the next-level info, not the selected entry.
 */
#include "menu/powerup/CreateSkillChipDialogController.h"

#include <memory>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/layouts/SubLayoutNeedMaterials.h"
#include "menu/powerup/PowerUpDialogParts.h"
#include "model/items/BaseData.h"
#include "model/items/NextLevelSpecInfo.h"
#include "ui/ToastManager.h"

ENGINE_REGISTER_COMPONENT(CreateSkillChipDialogController);

void CreateSkillChipDialogController::Bind(engine::Binder& binder) {
    AbstractPowerUpMenuDialogController::Bind(binder);
    binder.Ref("positiveButton", mPositiveButton);
    binder.Ref("layoutNeedMaterials", mLayoutNeedMaterials);
}

void CreateSkillChipDialogController::Start() {
    AbstractPowerUpMenuDialogController::Start();
    UiUtil::SetButton(*mPositiveButton, TextManager::Get(TextManager::KEY::LABEL_CREATE),
                      [this] { OnClickPowerUpButton(); });
    SetNeedItemIconAndNum(Define::DB_EX_ITEM_ID_CREATE_SKILL);
}

void CreateSkillChipDialogController::OnClickHelpButton() {
    PowerUpDialogParts::ShowHelp(TextManager::KEY::LABEL_HELP_CREATE_SKILL_CHIP,
                                 TextManager::KEY::DESC_HELP_CREATE_SKILL_CHIP, GetGameObject());
}

void CreateSkillChipDialogController::OnInitAllView() {
    AbstractPowerUpMenuDialogController::OnInitAllView();
    mPositiveButton->SetInteractable(false);
}

void CreateSkillChipDialogController::OnSetView(BaseData& data) {
    AbstractPowerUpMenuDialogController::OnSetView(data);
    // IsPowerUpEnough fills the flags while it answers, so it has to run before they are passed to
    // the material layout.
    std::vector<bool> flags;
    // Also false while the player is below the chip's needed character level.
    mPositiveButton->SetInteractable(data.IsPowerUpEnough(&flags));
    if (mLayoutNeedMaterials != nullptr) mLayoutNeedMaterials->SetEnough(flags);
}

int64_t CreateSkillChipDialogController::GetNeedItemNum() {
    return BaseData::GetStockNum(Define::DB_EX_ITEM_ID_CREATE_SKILL);
}

void CreateSkillChipDialogController::OnClickPowerUpButton() {
    if (!IsSelected()) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    BaseData& entry = GetSelectedItemData();
    // Held until the function ends, so the chip in mData still exists when the commit callback
    // adds it. The condition below tests both pointers before TryPowerUp, so no step is drawn when
    // there is no chip to add.
    const std::shared_ptr<NextLevelSpecInfo> next = entry.NextInfo();
    bool isSuccess = false;
    std::vector<IdAndNumPair> used;
    // The step is certain (chance 10000), so a drawn step always makes the chip.
    if (next == nullptr || next->mData == nullptr || !entry.TryPowerUp(isSuccess, used)) return;
    // Both writes sit in one callback, so a failure to add the chip also keeps the spent materials
    // from being stored.
    PowerUpDialogParts::CommitTogether(
        [&] {
            entry.CommitPowerUp();
            AddItem(*next->mData);
        },
        [this] { InitAllLayout(true); });
    UpdateNeedItemNum();
    UpdateLayout();
    ToastManager::ShowSuccess(*this);
}
