/*
 * Raises the selected talent for one point per level, taken from the cached game record. LevelUp
 * changes the point count and the item in memory, and CommitAndSave then writes both, or puts the
 * points back if that fails. A single tap commits after its one step; the ten button's task
 * spreads its steps over frames and commits once at the end. mIsProcessing keeps both buttons from
 * acting during such a run.
 */
#include "menu/powerup/LevelUpTalentDialogController.h"

#include <memory>

#include "data/MyDatabase.h"
#include "data/tables/player/GameTransactionData.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/powerup/PowerUpDialogParts.h"
#include "model/items/BaseData.h"
#include "model/items/NextLevelSpecInfo.h"
#include "ui/ToastManager.h"

ENGINE_REGISTER_COMPONENT(LevelUpTalentDialogController);

namespace {
// Returns the cached record by reference, so a change to it stays in memory until the table's
// Update.
GameTransactionData& Game() { return MyDatabase::Require<GameTransactionTable>().GetData(); }
} // namespace

void LevelUpTalentDialogController::Bind(engine::Binder& binder) {
    AbstractPowerUpMenuDialogController::Bind(binder);
    binder.Ref("noTouchPanel", mNoTouchPanel);
    binder.Ref("positiveButton", mPositiveButton);
    binder.Ref("tenButton", mTenButton);
}

void LevelUpTalentDialogController::Start() {
    AbstractPowerUpMenuDialogController::Start();
    UiUtil::SetButton(*mPositiveButton, TextManager::Get(TextManager::KEY::LABEL_POWER_UP),
                      [this] { OnClickPowerUpButton(); });
    UiUtil::SetButton(*mTenButton, TextManager::Get(TextManager::KEY::LABEL_LOOP_TEN),
                      [this] { OnClickTenButton(); });
    SetNeedItemIconAndNum(Define::DB_EX_ITEM_ID_EXP_LEVEL_POINT);
}

void LevelUpTalentDialogController::OnClickHelpButton() {
    PowerUpDialogParts::ShowHelp(TextManager::KEY::LABEL_HELP_TALENT, TextManager::KEY::DESC_HELP_TALENT,
                                 GetGameObject());
}

void LevelUpTalentDialogController::OnInitAllView() {
    AbstractPowerUpMenuDialogController::OnInitAllView();
    mPositiveButton->SetInteractable(false);
    mTenButton->SetInteractable(false);
}

void LevelUpTalentDialogController::OnSetView(BaseData& data) {
    AbstractPowerUpMenuDialogController::OnSetView(data);
    UpdateNeedItemNum();
    const bool enough = data.IsPowerUpEnough(nullptr);
    mPositiveButton->SetInteractable(enough);
    mTenButton->SetInteractable(enough);
}

int64_t LevelUpTalentDialogController::GetNeedItemNum() { return Game().levelUpPoint; }

// Returns true when a run must stop. Too few points stop it with isUp false; reaching the limit
// stops it with isUp true, as when a step brings a talent with limit 20 from 19 to 20. A limit of
// -1 means the level never stops it.
bool LevelUpTalentDialogController::LevelUp(bool& isUp) {
    isUp = false;
    BaseData& item = GetSelectedItemData();
    if (!item.IsPowerUpEnough(nullptr)) return true;
    const std::shared_ptr<NextLevelSpecInfo> next = item.NextInfo();
    isUp = true;
    --Game().levelUpPoint;
    // next->mData describes the item after the step, so these are the new level and its limit.
    const int level = next->mData->Level();
    const int limit = next->mData->LevelLimit();
    UpdateItemLevel(item, level, limit);
    return limit != -1 && level >= limit;
}

void LevelUpTalentDialogController::CommitAndSave(BaseData& item, int spentPoints) {
    // The first callable writes points and item together, so that one is not stored without the
    // other. The second undoes the points in memory: with 7 left after spending 3, it brings the
    // count back to 10.
    PowerUpDialogParts::CommitTogether(
        [&] {
            MyDatabase::Require<GameTransactionTable>().Update();
            Save(item);
        },
        [&] {
            // The cached game record still holds the spent points.
            Game().levelUpPoint += spentPoints;
            InitAllLayout(true);
        });
}

void LevelUpTalentDialogController::OnClickPowerUpButton() {
    if (mIsProcessing || !IsSelected()) return;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    BaseData& item = GetSelectedItemData();
    bool isUp = false;
    LevelUp(isUp);
    // A tap that found nothing to raise changed nothing.
    if (!isUp) return;
    // The 1 matches the single point LevelUp took, which is the amount to be restored on failure.
    CommitAndSave(item, 1);
    ToastManager::ShowItemLevelUp(*this, 1);
    UpdateLayout();
}

void LevelUpTalentDialogController::OnClickTenButton() {
    if (mIsProcessing || !IsSelected()) return;
    mIsProcessing = true;
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    if (mNoTouchPanel != nullptr) mNoTouchPanel->SetActive(true);
    StartTask(RunSteps());
}

engine::Task LevelUpTalentDialogController::RunSteps() {
    int count = 0;
    // If the fourth step finds too few points, the loop ends with count at 3. A stop breaks out
    // before the wait, so the commit follows in the same frame.
    for (int i = 0; i < TEN_STEPS; ++i) {
        bool isUp = false;
        const bool stop = LevelUp(isUp);
        if (isUp) ++count;
        if (stop) break;
        co_await engine::NextFrame();
    }
    try {
        // LevelUp takes a point exactly when it sets isUp, so count is also the number of points
        // spent. A run that raised nothing writes nothing.
        if (count > 0) CommitAndSave(GetSelectedItemData(), count);
    } catch (...) {
        // The run is closed before the error goes on; otherwise mIsProcessing would stay set and
        // later taps on both buttons would be ignored.
        EndRun();
        throw;
    }
    if (count > 0) {
        ToastManager::ShowItemLevelUp(*this, count);
        UpdateLayout();
    }
    EndRun();
}

void LevelUpTalentDialogController::EndRun() {
    mIsProcessing = false;
    if (mNoTouchPanel != nullptr) mNoTouchPanel->SetActive(false);
}
