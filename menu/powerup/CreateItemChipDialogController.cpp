/*
 * Drives a dialog with two faces: OnSetView checks whether the selected chip is released and lets
 * SwitchLayout show either the level-up panel or the create panel. Creation is handled here from
 * the click to the commit, while single steps and runs of ten or a hundred go through
 * PowerUpDialogParts, which is given this controller to work on. The mIsProcessing flag is shared
 * by the click handlers: StartRun sets it, EndRun clears it, and in between the create,
 * single-step and run handlers return at once.
 */
#include "menu/powerup/CreateItemChipDialogController.h"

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
#include "menu/layouts/MainLayoutCreateItemChip.h"
#include "menu/layouts/SubLayoutNeedMaterials.h"
#include "menu/powerup/PowerUpDialogParts.h"
#include "model/items/BaseData.h"
#include "model/items/NextLevelSpecInfo.h"
#include "ui/ToastManager.h"

ENGINE_REGISTER_COMPONENT(CreateItemChipDialogController);

namespace {
constexpr int TEN_STEPS = 10;
constexpr int HUNDRED_STEPS = 100;
} // namespace

void CreateItemChipDialogController::Bind(engine::Binder& binder) {
    AbstractPowerUpMenuDialogController::Bind(binder);
    binder.Ref("noTouchPanel", mNoTouchPanel);
    binder.Ref("buttonPanel1", mButtonPanel1);
    binder.Ref("buttonPanel2", mButtonPanel2);
    binder.Ref("positiveButton1", mPositiveButton1);
    binder.Ref("positiveButton2", mPositiveButton2);
    binder.Ref("tenButton", mTenButton);
    binder.Ref("hundredButton", mHundredButton);
    binder.Ref("negativeButton2", mNegativeButton2);
    binder.Ref("positiveButtonMiniText", mPositiveButtonMiniText);
    binder.Ref("levelUpLayout", mLevelUpLayout);
    binder.Ref("createLayout", mCreateLayout);
    binder.Ref("layoutNeedMaterials1", mLayoutNeedMaterials1);
    binder.Ref("layoutNeedMaterials2", mLayoutNeedMaterials2);
}

void CreateItemChipDialogController::Start() {
    AbstractPowerUpMenuDialogController::Start();
    UiUtil::SetButton(*mPositiveButton1, TextManager::Get(TextManager::KEY::LABEL_POWER_UP),
                      [this] { OnClickPowerUpButton(); });
    UiUtil::SetButton(*mPositiveButton2, TextManager::Get(TextManager::KEY::LABEL_CREATE),
                      [this] { OnClickCreateButton(); });
    UiUtil::SetButton(*mTenButton, TextManager::Get(TextManager::KEY::LABEL_LOOP_TEN),
                      [this] { OnClickTenButton(); });
    UiUtil::SetButton(*mHundredButton, TextManager::Get(TextManager::KEY::LABEL_LOOP_HUNDRED),
                      [this] { OnClickHundredButton(); });
    // This button is optional. The four above must be bound, because they are dereferenced without
    // a check.
    if (mNegativeButton2 != nullptr)
        UiUtil::SetButton(*mNegativeButton2, TextManager::Get(TextManager::KEY::LABEL_CLOSE),
                          [this] { OnClickCloseButton(); });
    // The create view is this dialog's own; the tabbed layout starts only the level-up view.
    if (mCreateLayout != nullptr) mCreateLayout->InitLayout();
    SetNeedItemIconAndNum(Define::DB_EX_ITEM_ID_CREATE_ITEM);
}

void CreateItemChipDialogController::OnClickHelpButton() {
    PowerUpDialogParts::ShowHelp(TextManager::KEY::LABEL_HELP_CREATE_ITEM_CHIP,
                                 TextManager::KEY::DESC_HELP_CREATE_ITEM_CHIP, GetGameObject());
}

bool CreateItemChipDialogController::IsLevelUpMode() const { return mButtonPanel1->IsActiveSelf(); }

void CreateItemChipDialogController::SwitchLayout(bool isLevelUp) {
    // Panel 2 shows the opposite of the level-up mode, so a mismatch here is taken to mean that
    // the wanted face is already up. With panel 2 hidden, SwitchLayout(true) compares false with
    // true and returns, while SwitchLayout(false) goes on and shows the create face.
    if (mButtonPanel2->IsActiveSelf() != isLevelUp) return;
    mButtonPanel1->SetActive(isLevelUp);
    if (mLevelUpLayout != nullptr) mLevelUpLayout->GetGameObject().SetActive(isLevelUp);
    mButtonPanel2->SetActive(!isLevelUp);
    if (mCreateLayout != nullptr) mCreateLayout->GetGameObject().SetActive(!isLevelUp);
}

void CreateItemChipDialogController::OnInitAllView() {
    AbstractPowerUpMenuDialogController::OnInitAllView();
    SetPositiveButtonMiniText(0.0f);
    SwitchLayout(true);
    // The create button is left as it is, since OnSetView sets it whenever an unreleased chip is
    // shown.
    for (engine::Button* button : {mPositiveButton1, mTenButton, mHundredButton})
        button->SetInteractable(false);
}

void CreateItemChipDialogController::OnSetView(BaseData& data) {
    AbstractPowerUpMenuDialogController::OnSetView(data);
    const bool isReleased = data.IsReleased();
    SwitchLayout(isReleased);
    std::vector<bool> flags;
    // For an uncreated chip also false while a premise chip is below its needed level.
    const bool enough = data.IsPowerUpEnough(&flags);
    // The create branch returns early, so the level-up buttons and the rate text keep their last
    // values until a released chip is selected or the view is reset.
    if (!isReleased) {
        if (mCreateLayout != nullptr) mCreateLayout->SetView(data);
        mPositiveButton2->SetInteractable(enough);
        if (mLayoutNeedMaterials2 != nullptr) mLayoutNeedMaterials2->SetEnough(flags);
        return;
    }
    const std::shared_ptr<NextLevelSpecInfo> next = data.NextInfo();
    SetPositiveButtonMiniText(next != nullptr ? next->GetSuccessPercent() : 0.0f);
    // Materials alone do not suffice: at Define::MAX_LEVEL the three buttons stay off even when
    // IsPowerUpEnough returns true.
    const bool canLevelUp = enough && data.Level() < Define::MAX_LEVEL;
    for (engine::Button* button : {mPositiveButton1, mTenButton, mHundredButton})
        button->SetInteractable(canLevelUp);
    if (mLayoutNeedMaterials1 != nullptr) mLayoutNeedMaterials1->SetEnough(flags);
}

int64_t CreateItemChipDialogController::GetNeedItemNum() {
    return BaseData::GetStockNum(Define::DB_EX_ITEM_ID_CREATE_ITEM);
}

void CreateItemChipDialogController::SetPositiveButtonMiniText(float percent) {
    if (mPositiveButtonMiniText != nullptr)
        mPositiveButtonMiniText->SetText(PowerUpDialogParts::SuccessRateText(percent));
}

void CreateItemChipDialogController::OnClickCreateButton() {
    if (mIsProcessing || !IsSelected()) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    BaseData& chip = GetSelectedItemData();
    bool isSuccess = false;
    std::vector<IdAndNumPair> used;
    // Creation is certain (chance 10000): a paid step always releases the chip.
    if (!chip.TryPowerUp(isSuccess, used)) return;
    // Spending the materials and adding the chip share one callback so that neither is stored
    // without the other. A write moved below this call would fall outside the transaction.
    PowerUpDialogParts::CommitTogether(
        [&] {
            chip.CommitPowerUp();
            AddItem(chip);
        },
        [this] { InitAllLayout(true); });
    // The creation item has just been spent, so its displayed stock is refreshed after the commit.
    UpdateNeedItemNum();
    UpdateLayout();
    ToastManager::ShowSuccess(*this);
}

void CreateItemChipDialogController::OnClickPowerUpButton() {
    if (mIsProcessing || !IsSelected()) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    bool isUp = false;
    // A single step runs and finishes within this click, so mIsProcessing is not set. Its outcome
    // is passed on as a count, 1 or 0.
    PowerUpDialogParts::LevelUpStep(*this, isUp);
    PowerUpDialogParts::FinishLevelUp(*this, isUp ? 1 : 0);
}

void CreateItemChipDialogController::OnClickTenButton() { StartRun(TEN_STEPS); }

void CreateItemChipDialogController::OnClickHundredButton() { StartRun(HUNDRED_STEPS); }

void CreateItemChipDialogController::StartRun(int stepNum) {
    if (mIsProcessing || !IsSelected()) return;
    // The flag is set before the task starts, so a click that arrives between two steps returns at
    // the check above. The panel is optional, and the flag blocks the handlers even without it.
    mIsProcessing = true;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    if (mNoTouchPanel != nullptr) mNoTouchPanel->SetActive(true);
    // EndRun is passed as a callback because the steps are spread over frames and this function
    // returns before the run is over.
    StartTask(PowerUpDialogParts::RunLevelUpSteps(*this, stepNum, [this] { EndRun(); }));
}

// Has to follow each StartRun: while the flag stays set, the create and level-up handlers ignore
// clicks.
void CreateItemChipDialogController::EndRun() {
    mIsProcessing = false;
    if (mNoTouchPanel != nullptr) mNoTouchPanel->SetActive(false);
}
