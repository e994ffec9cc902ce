/*
 * Drives level-ups and limit-overs of the selected item, leaving the step, the commit and the
 * multi-step run to PowerUpDialogParts. OnInitAllView resets the buttons, and OnSetView then picks
 * the panel by the item's level and enables the buttons by its materials. Single taps step and
 * save at once, while the ten and hundred buttons start a task that calls EndRun through a
 * callback. mIsProcessing is shared by these paths and turns away taps during a run;
 * mIsLevelUpPanel decides which material's stock is reported.
 */
#include "menu/powerup/LevelUpDialogController.h"

#include <memory>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "foundation/AudioManager.h"
#include "menu/layouts/SubLayoutNeedMaterials.h"
#include "menu/powerup/PowerUpDialogParts.h"
#include "model/items/BaseData.h"
#include "model/items/NextLevelSpecInfo.h"
#include "ui/ToastManager.h"

ENGINE_REGISTER_COMPONENT(LevelUpDialogController);

namespace {
// Upper bounds of a run; it can end earlier when LevelUp reports a stop.
constexpr int TEN_STEPS = 10;
constexpr int HUNDRED_STEPS = 100;
} // namespace

void LevelUpDialogController::Bind(engine::Binder& binder) {
    AbstractPowerUpMenuDialogController::Bind(binder);
    binder.Ref("noTouchPanel", mNoTouchPanel);
    binder.Ref("buttonPanel1", mButtonPanel1);
    binder.Ref("buttonPanel2", mButtonPanel2);
    binder.Ref("positiveButton1", mPositiveButton1);
    binder.Ref("positiveButton2", mPositiveButton2);
    binder.Ref("tenButton", mTenButton);
    binder.Ref("hundredButton", mHundredButton);
    binder.Ref("negativeButton2", mNegativeButton2);
    binder.Ref("optionButton", mOptionButton);
    binder.Ref("positiveButtonMiniText", mPositiveButtonMiniText);
    binder.Ref("layoutNeedMaterials", mLayoutNeedMaterials);
}

void LevelUpDialogController::Start() {
    AbstractPowerUpMenuDialogController::Start();
    mIsLevelUpPanel = true;
    // The option button's action depends on the kind, so the kind has to be set before Start;
    // without one the button gets no action here.
    if (!GetKind().empty())
        PowerUpDialogParts::BindOptionButton(
            mOptionButton, GetKind().front(), [this] { OnClickOptionButtonForEquip(); },
            [this] { OnClickOptionButtonForSkill(); });
    UiUtil::SetButton(*mPositiveButton1, TextManager::Get(TextManager::KEY::LABEL_POWER_UP),
                      [this] { OnClickPowerUpButton(); });
    UiUtil::SetButton(*mPositiveButton2, TextManager::Get(TextManager::KEY::LABEL_LIMIT_OVER),
                      [this] { OnClickLimitOverButton(); });
    UiUtil::SetButton(*mTenButton, TextManager::Get(TextManager::KEY::LABEL_LOOP_TEN),
                      [this] { OnClickTenButton(); });
    UiUtil::SetButton(*mHundredButton, TextManager::Get(TextManager::KEY::LABEL_LOOP_HUNDRED),
                      [this] { OnClickHundredButton(); });
    if (mNegativeButton2 != nullptr)
        UiUtil::SetButton(*mNegativeButton2, TextManager::Get(TextManager::KEY::LABEL_CLOSE),
                          [this] { OnClickCloseButton(); });
    SetNeedItemIconAndNum(Define::DB_EX_ITEM_ID_LEVELUP);
}

void LevelUpDialogController::OnClickHelpButton() {
    PowerUpDialogParts::ShowHelp(TextManager::KEY::LABEL_HELP_LEVELUP, TextManager::KEY::DESC_HELP_LEVELUP,
                                 GetGameObject());
}

void LevelUpDialogController::OnInitAllView() {
    AbstractPowerUpMenuDialogController::OnInitAllView();
    // A percent of 0 shows as "---", since no item gives a rate yet.
    SetPositiveButtonMiniText(0.0f);
    ShowButtonPanel(true);
    // All four start disabled and stay so until OnSetView finds enough materials for an item.
    for (engine::Button* button : {mPositiveButton1, mTenButton, mHundredButton, mPositiveButton2})
        button->SetInteractable(false);
    if (mOptionButton != nullptr) mOptionButton->GetGameObject().SetActive(false);
}

void LevelUpDialogController::OnSetView(BaseData& data) {
    AbstractPowerUpMenuDialogController::OnSetView(data);
    // GetNeedItemNum chooses its item by this flag, so the flag is set before the icons and counts
    // below. An item at MAX_LEVEL goes to the limit-over panel, one level less to the level-up
    // panel.
    mIsLevelUpPanel = data.Level() < Define::MAX_LEVEL;
    ShowButtonPanel(mIsLevelUpPanel);
    if (mIsLevelUpPanel) {
        const std::shared_ptr<NextLevelSpecInfo> next = data.NextInfo();
        // An item without next-level information gets 0 and so shows "---" instead of a rate.
        SetPositiveButtonMiniText(next != nullptr ? next->GetSuccessPercent() : 0.0f);
        SetNeedItemIconAndNum(Define::DB_EX_ITEM_ID_LEVELUP);
    } else {
        SetNeedItemIconAndNum(Define::DB_EX_ITEM_ID_LIMITBREAK);
    }
    std::vector<bool> flags;
    // One call gives both answers: the overall result switches the four buttons, and the flags go
    // to the materials layout.
    const bool enough = data.IsPowerUpEnough(&flags);
    mPositiveButton1->SetInteractable(enough);
    mTenButton->SetInteractable(enough);
    mHundredButton->SetInteractable(enough);
    mPositiveButton2->SetInteractable(enough);
    if (mLayoutNeedMaterials != nullptr) mLayoutNeedMaterials->SetEnough(flags);
    // OnInitAllView hides this button, so it is shown again here, and just for kinds that have an
    // option action.
    if (mOptionButton != nullptr && !GetKind().empty() &&
        PowerUpDialogParts::HasOptionButton(GetKind().front()))
        mOptionButton->GetGameObject().SetActive(true);
}

int64_t LevelUpDialogController::GetNeedItemNum() {
    return BaseData::GetStockNum(mIsLevelUpPanel ? Define::DB_EX_ITEM_ID_LEVELUP
                                                 : Define::DB_EX_ITEM_ID_LIMITBREAK);
}

void LevelUpDialogController::SetPositiveButtonMiniText(float percent) {
    if (mPositiveButtonMiniText != nullptr)
        mPositiveButtonMiniText->SetText(PowerUpDialogParts::SuccessRateText(percent));
}

void LevelUpDialogController::ShowButtonPanel(bool isPanel1) {
    // The state of panel 1 stands for both, as the two are switched together. When it already
    // matches, panel 2 is not touched either.
    if (mButtonPanel1->IsActiveSelf() == isPanel1) return;
    mButtonPanel1->SetActive(isPanel1);
    mButtonPanel2->SetActive(!isPanel1);
}

// Passes this dialog to the shared step, so single taps and runs raise an item by the same rules.
bool LevelUpDialogController::LevelUp(bool& isUp) { return PowerUpDialogParts::LevelUpStep(*this, isUp); }

void LevelUpDialogController::OnClickPowerUpButton() {
    if (mIsProcessing || !IsSelected()) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    bool isUp = false;
    // The returned stop flag matters to runs alone; a single tap needs just isUp, passed on below
    // as a count of 1 or 0.
    LevelUp(isUp);
    PowerUpDialogParts::FinishLevelUp(*this, isUp ? 1 : 0);
}

void LevelUpDialogController::OnClickLimitOverButton() {
    if (mIsProcessing || !IsSelected()) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    BaseData& item = GetSelectedItemData();
    bool isUp = false;
    LevelUp(isUp);
    // The commit comes before the toast and is made for a failed try as well; isUp decides only
    // which toast appears.
    PowerUpDialogParts::CommitAndSave(*this, item);
    if (isUp)
        ToastManager::ShowSuccess(*this);
    else
        ToastManager::ShowFailed(*this);
    UpdateLayout();
}

void LevelUpDialogController::OnClickTenButton() { StartRun(TEN_STEPS); }

void LevelUpDialogController::OnClickHundredButton() { StartRun(HUNDRED_STEPS); }

void LevelUpDialogController::StartRun(int stepNum) {
    if (mIsProcessing || !IsSelected()) return;
    // Set before the task starts, so a second tap cannot begin another run. The no-touch panel is
    // optional, and without it this flag alone holds taps back.
    mIsProcessing = true;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    if (mNoTouchPanel != nullptr) mNoTouchPanel->SetActive(true);
    // The run goes on after this method returns, so the blocks are lifted by the EndRun callback
    // and not here.
    StartTask(PowerUpDialogParts::RunLevelUpSteps(*this, stepNum, [this] { EndRun(); }));
}

// Undoes both blocks of StartRun; until it is called, the power-up, limit-over, ten and hundred
// taps are ignored.
void LevelUpDialogController::EndRun() {
    mIsProcessing = false;
    if (mNoTouchPanel != nullptr) mNoTouchPanel->SetActive(false);
}

void LevelUpDialogController::OnClickOptionButtonForEquip() {
    if (IsSelected()) PowerUpDialogParts::ShowEquipDetail(GetSelectedItemData(), GetGameObject());
}

void LevelUpDialogController::OnClickOptionButtonForSkill() {
    if (IsSelected()) PowerUpDialogParts::ShowMemberSkill(GetSelectedItemData(), GetGameObject());
}
