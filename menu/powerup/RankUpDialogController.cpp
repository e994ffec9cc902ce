/*
 * Runs the rank-up dialog on top of the shared list dialog. OnInitAllView puts the controls in
 * their state for no selection, and OnSetView opens them according to the item shown. A tap rolls
 * once in memory, writes the drawn stock and the new rank in one transaction, and only then shows
 * the toast and refreshes the view. The selected item and its next-step info carry the data
 * through all of this.
 */
#include "menu/powerup/RankUpDialogController.h"

#include <memory>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/layouts/SubLayoutNeedMaterials.h"
#include "menu/powerup/PowerUpDialogParts.h"
#include "model/items/BaseData.h"
#include "model/items/NextLevelSpecInfo.h"
#include "ui/ToastManager.h"

ENGINE_REGISTER_COMPONENT(RankUpDialogController);

void RankUpDialogController::Bind(engine::Binder& binder) {
    AbstractPowerUpMenuDialogController::Bind(binder);
    binder.Ref("positiveButton", mPositiveButton);
    binder.Ref("optionButton", mOptionButton);
    binder.Ref("positiveButtonMiniText", mPositiveButtonMiniText);
    binder.Ref("layoutNeedMaterials", mLayoutNeedMaterials);
}

void RankUpDialogController::Start() {
    AbstractPowerUpMenuDialogController::Start();
    // The callbacks look up the selected item at the tap, not here, so they follow later changes
    // of the selection.
    if (!GetKind().empty())
        PowerUpDialogParts::BindOptionButton(
            mOptionButton, GetKind().front(),
            [this] {
                if (IsSelected()) PowerUpDialogParts::ShowEquipDetail(GetSelectedItemData(), GetGameObject());
            },
            [this] {
                if (IsSelected()) PowerUpDialogParts::ShowMemberSkill(GetSelectedItemData(), GetGameObject());
            });
    UiUtil::SetButton(*mPositiveButton, TextManager::Get(TextManager::KEY::LABEL_POWER_UP),
                      [this] { OnClickPowerUpButton(); });
    SetNeedItemIconAndNum(Define::DB_EX_ITEM_ID_RANKUP);
}

void RankUpDialogController::OnClickHelpButton() {
    PowerUpDialogParts::ShowHelp(TextManager::KEY::LABEL_HELP_RANKUP, TextManager::KEY::DESC_HELP_RANKUP,
                                 GetGameObject());
}

void RankUpDialogController::OnInitAllView() {
    AbstractPowerUpMenuDialogController::OnInitAllView();
    // A percent of 0 gives the placeholder caption, as no item is selected yet.
    SetPositiveButtonMiniText(0.0f);
    mPositiveButton->SetInteractable(false);
    if (mOptionButton != nullptr) mOptionButton->GetGameObject().SetActive(false);
}

void RankUpDialogController::OnSetView(BaseData& data) {
    AbstractPowerUpMenuDialogController::OnSetView(data);
    const std::shared_ptr<NextLevelSpecInfo> next = data.NextInfo();
    // An item at the maximum rank shows the placeholder even if it has next-step info, and so does
    // an item without that info.
    SetPositiveButtonMiniText(
        data.RareRank() < Define::MAX_RANK && next != nullptr ? next->GetSuccessPercent() : 0.0f);
    std::vector<bool> flags;
    // This call also fills `flags`, so it has to run before they are passed to the materials part.
    mPositiveButton->SetInteractable(data.IsPowerUpEnough(&flags));
    if (mLayoutNeedMaterials != nullptr) mLayoutNeedMaterials->SetEnough(flags);
    // Undoes the hiding in OnInitAllView, but only for kinds whose button Start has bound.
    if (mOptionButton != nullptr && !GetKind().empty() &&
        PowerUpDialogParts::HasOptionButton(GetKind().front()))
        mOptionButton->GetGameObject().SetActive(true);
}

int64_t RankUpDialogController::GetNeedItemNum() {
    return BaseData::GetStockNum(Define::DB_EX_ITEM_ID_RANKUP);
}

void RankUpDialogController::SetPositiveButtonMiniText(float percent) {
    if (mPositiveButtonMiniText != nullptr)
        mPositiveButtonMiniText->SetText(PowerUpDialogParts::SuccessRateText(percent));
}

void RankUpDialogController::OnClickPowerUpButton() {
    if (!IsSelected()) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    BaseData& item = GetSelectedItemData();
    // Held from before the roll, because the target rank is still needed inside the write below.
    const std::shared_ptr<NextLevelSpecInfo> next = item.NextInfo();
    bool isSuccess = false;
    std::vector<IdAndNumPair> used;
    // With no next step or nothing paid, the tap ends here: no write, no toast and no refresh.
    if (next == nullptr || !item.TryPowerUp(isSuccess, used)) return;
    PowerUpDialogParts::CommitTogether(
        [&] {
            item.CommitPowerUp();
            // Success takes the rank of the next step and failure writes 0: from rank 2 with a
            // next rank of 3, the row gets 3 or 0. The stock is committed in both cases, since a
            // lost roll costs materials too.
            UpdateItemRank(item, isSuccess ? next->mData->RareRank() : 0);
        },
        [this] { InitAllLayout(true); });
    // Reached only after the commit; a failed write throws out of CommitTogether, so no result is
    // announced.
    if (isSuccess)
        ToastManager::ShowSuccess(*this);
    else
        ToastManager::ShowFailed(*this);
    UpdateNeedItemNum();
    UpdateLayout();
}
