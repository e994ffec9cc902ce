/*
 * Pages through chunks of stage entries, shows the details of a pressed stage and starts a battle
 * in it. SetStageInfoList has to run before Start, because Start takes the next button's state
 * from mMaxPage and fills the panels from mChunkList. A press inside a panel comes back through
 * the listener to OnClickStageButton, which stores the row in mSelectedDungeonData for
 * OnClickStartButton to use. SetViewPage changes the page and its panels but not the page buttons,
 * whose states OnClickPageButton keeps in step.
 */
#include "menu/stage/StageSelectDialogController.h"

#include <cmath>
#include <string>
#include <utility>

#include "data/MyDatabase.h"
#include "data/tables/player/DungeonClearTransactionTable.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "foundation/AudioManager.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/TextManager.h"
#include "foundation/UiUtil.h"
#include "menu/base/BattleHandOff.h"
#include "menu/layouts/SubLayoutLabelAndSpec.h"
#include "menu/powerup/PowerUpDialogParts.h"
#include "menu/stage/LoadingHandOver.h"
#include "menu/stage/SubLayoutStagePanel.h"
#include "model/clock/DungeonRewardManager.h"
#include "model/items/BaseData.h"

ENGINE_REGISTER_COMPONENT(StageSelectDialogController);

void StageSelectDialogController::Bind(engine::Binder& binder) {
    AbstractBaseManuDialogController::Bind(binder);
    binder.Ref("prevButton", mPrevButton);
    binder.Ref("nextButton", mNextButton);
    binder.Ref("positiveButton", mPositiveButton);
    binder.Ref("textPanel", mTextPanel);
    binder.RefList("panelList", mPanelList);
}

// 13 chunks give floor(12 / 6) = 2, so pages 0 to 2; 6 chunks give floor(5 / 6) = 0, a single
// page. Panels and buttons are not refreshed here.
void StageSelectDialogController::SetStageInfoList(Chunks list) {
    mChunkList = std::move(list);
    // Floor of a real quotient: no chunk at all is page -1, not page 0.
    mMaxPage = static_cast<int>(
        std::floor((static_cast<double>(mChunkList.size()) - 1.0) / static_cast<double>(PANELS_PER_PAGE)));
}

void StageSelectDialogController::Start() {
    AbstractBaseManuDialogController::Start();
    UiUtil::SetButton(*mPrevButton, TextManager::Get(TextManager::KEY::LABEL_PREV),
                      [this] { OnClickPageButton(-1); });
    UiUtil::SetButton(*mNextButton, TextManager::Get(TextManager::KEY::LABEL_NEXT),
                      [this] { OnClickPageButton(+1); });
    UiUtil::SetButton(*mPositiveButton, TextManager::Get(TextManager::KEY::LABEL_START),
                      [this] { OnClickStartButton(); });
    // Page 0 has nothing before it, and a second page exists only from mMaxPage 1 upward.
    mPrevButton->SetInteractable(false);
    mNextButton->SetInteractable(mMaxPage > 0);
    mPositiveButton->SetInteractable(false);
    for (SubLayoutStagePanel* panel : mPanelList)
        panel->SetListener(this);
    mTextPanel->InitLayout();
    // Runs even when mMaxPage is -1: every panel then gets an empty list and hides its buttons.
    SetViewPage(0);
}

void StageSelectDialogController::SetViewPage(int page) {
    mNowPage = page;
    for (std::size_t i = 0; i < mPanelList.size(); ++i) {
        // Panel i of a page shows chunk page * 6 + i. With 8 chunks, page 1 puts chunks 6 and 7 in
        // its first two panels, and the rest get an empty list so that nothing of the former page
        // stays visible.
        const std::size_t chunk = static_cast<std::size_t>(page) * PANELS_PER_PAGE + i;
        mPanelList[i]->SetList(chunk < mChunkList.size() ? mChunkList[chunk] : std::vector<StageInfo>{});
    }
}

void StageSelectDialogController::OnClickPageButton(int i) {
    const int page = mNowPage + i;
    // Checked before anything changes, so a step off either end makes no sound and leaves the
    // buttons as they are.
    if (page < 0 || page > mMaxPage) return;
    // Leaving a page in one direction makes the other direction possible, so the opposite button
    // is enabled first. Then the pressed direction is disabled if its end is reached: with
    // mMaxPage 1, a step on from page 0 enables prev and disables next.
    engine::Button& opposite = i < 0 ? *mNextButton : *mPrevButton;
    if (!opposite.IsInteractableSelf()) opposite.SetInteractable(true);
    if (page == 0 || page == mMaxPage) (i < 0 ? *mPrevButton : *mNextButton).SetInteractable(false);
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    SetViewPage(page);
}

void StageSelectDialogController::OnClickHelpButton() {
    PowerUpDialogParts::ShowHelp(TextManager::KEY::LABEL_HELP_SELECT_STAGE,
                                 TextManager::KEY::DESC_HELP_SELECT_STAGE, *GetBase());
}

void StageSelectDialogController::OnClickStageButton(const StageInfo& info) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    // Stamina is read only while the start is disabled; once enabled, later choices leave it so.
    if (!mPositiveButton->IsInteractableSelf()) {
        mPositiveButton->SetInteractable(MyDatabase::Require<GameTransactionTable>().GetData().stamina > 0);
    }
    mSelectedDungeonData = MyDatabase::Require<DungeonClearTransactionTable>().SelectFromPrimaryKey(info.mId);
    if (!mSelectedDungeonData || !mSelectedDungeonData->masterData) {
        // A stage whose master rows are gone cannot be fought; nothing to describe either.
        mSelectedDungeonData.reset();
        mTextPanel->InitLayout();
        return;
    }
    const DungeonClearTransactionData& row = *mSelectedDungeonData;
    const DungeonMasterData& master = *row.masterData;
    mTextPanel->SetLabel(BaseData::GetText(master.nameId));
    std::vector<std::string> lines = {
        StringFormat(Define::STAGE_LEVEL_WITH_BOSS_FLOOR, master.level, master.floor),
        BaseData::GetText(master.descriptionId), StringFormat(Define::STAGE_BATTLE_NUM, row.totalNum)};
    // The reward lines appear only for a dungeon not yet cleared, so the panel gets five lines
    // before the first clear and three afterwards.
    if (!row.clearFlg) {
        lines.push_back(DungeonRewardManager::GetText(master.rewardKind, master.rewardId,
                                                      master.rewardItemNum, master.level));
        lines.push_back(StringFormat(Define::GET_REWARD_COIN, Define::REWARD_COIN_OF_NORMAL_DUNGEON));
    }
    mTextPanel->SetView(lines);
}

void StageSelectDialogController::OnClickStartButton() {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    // A press can arrive with no selection, since OnClickStageButton drops it when the master data
    // is missing.
    if (!mSelectedDungeonData) return;
    // The stage is handed over before the scene load is requested, as a copy, because the
    // selection held here belongs to a dialog that is about to be dismissed.
    BattleHandOff::SetStage(mSelectedDungeonData->Copy());
    LoadViaLoadingScene(Define::SCENE_BATTLE, [] {});
    Dismiss();
}
