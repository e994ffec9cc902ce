/*
 * Drives the quest selection dialog, from a tap on an entry to leaving for a battle or another
 * scene. Start deals the chunks given to SetQuestInfoList out to the panels, so the lists have to
 * be set before it runs. A tap on a stored quest or a special entry fills the text panel and
 * leaves the choice in mSelectedStage, mIsBattle and mSelectedQuestData, and the start button then
 * acts on that shared state. Battles leave through HandOverToBattle, either directly or after a
 * rewarded ad. Reincarnation is confirmed here, but its reset runs as work of the loading scene.
 */
#include "menu/quest/QuestSelectDialogController.h"

#include <utility>

#include "app/ads/MyVideoAd.h"
#include "data/MyDatabase.h"
#include "data/tables/master/DungeonSubMasterData.h"
#include "data/tables/master/QuestFixedMasterData.h"
#include "data/tables/master/QuestMasterTable.h"
#include "data/tables/player/DungeonClearTransactionTable.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/GameTransactionTable.h"
#include "data/tables/player/QuestTransactionTable.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/ui/Button.h"
#include "foundation/AudioManager.h"
#include "foundation/DateTime.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/StringUtil.h"
#include "foundation/UiUtil.h"
#include "menu/base/BattleHandOff.h"
#include "menu/detail/NpcDetailDialogBuilder.h"
#include "menu/detail/PictureGirlDialogBuilder.h"
#include "menu/layouts/SubLayoutLabelAndSpec.h"
#include "menu/powerup/PowerUpDialogParts.h"
#include "menu/reincarnation/Reincarnation.h"
#include "menu/stage/LoadingHandOver.h"
#include "menu/stage/SubLayoutStagePanel.h"
#include "model/clock/DungeonRewardManager.h"
#include "model/clock/TimeManager.h"
#include "model/items/BaseData.h"
#include "ui/NoButtonDialogBuilder.h"
#include "ui/NoButtonDialogController.h"
#include "ui/SerifDataLoader.h"
#include "ui/SimpleDialogBuilder.h"
#include "ui/TutorialPanelBuilder.h"

ENGINE_REGISTER_COMPONENT(QuestSelectDialogController);

namespace {

using Info = SubLayoutLabelAndSpec::Info;
constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};

// A reference to the table's own record, not a copy: a change made through it is seen at once by
// later readers, but has to be followed by the table's Update to be stored.
GameTransactionData& Game() { return MyDatabase::Require<GameTransactionTable>().GetData(); }

// First number of a master table's number list. An empty list gives 0, so callers need no check of
// their own.
int FirstNum(const std::string& list) {
    const std::vector<int> nums = StringUtil::ParseNumsArrayStringToIntList(list);
    return nums.empty() ? 0 : nums.front();
}

// Without a TimeManager the time is DateTime::MinValue, which lies before any real finish date, so
// the expiry check in OnClickStartButton then lets the quest through.
DateTime Now() {
    TimeManager* clock = TimeManager::Instance();
    return clock != nullptr ? clock->GetNowTime() : DateTime::MinValue;
}

} // namespace

void QuestSelectDialogController::Bind(engine::Binder& binder) {
    AbstractBaseManuDialogController::Bind(binder);
    binder.Ref("optionButton", mOptionButton);
    binder.Ref("positiveButton", mPositiveButton);
    binder.Ref("textPanel", mTextPanel);
    binder.Ref("noItem", mNoItem);
    binder.Ref("tips", mTips);
    binder.RefList("normalQuestPanelList", mNormalQuestPanelList);
    binder.RefList("specialQuestPanelList", mSpecialQuestPanelList);
}

// Takes both lists over by move. Each inner list belongs to the panel at the same position.
void QuestSelectDialogController::SetQuestInfoList(Chunks normal, Chunks special) {
    mNowmalQuestChunkList = std::move(normal);
    mSpecialQuestChunkList = std::move(special);
}

void QuestSelectDialogController::Start() {
    AbstractBaseManuDialogController::Start();
    UiUtil::SetButton(*mOptionButton, TextManager::Get(TextManager::KEY::LABEL_CLIENT),
                      [this] { OnClickOptionButton(); });
    UiUtil::SetButton(*mPositiveButton, TextManager::Get(TextManager::KEY::LABEL_START),
                      [this] { OnClickStartButton(); });
    mOptionButton->GetGameObject().SetActive(false);
    mPositiveButton->SetInteractable(false);
    // The two kinds of panel need different listeners because their ids mean different things: a
    // normal panel's mId is a key of the quest table, while a special panel's is one of the
    // SPECIAL_ constants. With a shared listener, special entry 2 would be looked up as stored
    // quest 2.
    for (SubLayoutStagePanel* panel : mNormalQuestPanelList)
        panel->SetListener(this);
    for (SubLayoutStagePanel* panel : mSpecialQuestPanelList)
        panel->SetListener(&mQuestHandler);
    mTextPanel->InitLayout();
    // Every panel gets a list, an empty one when the chunks run out: with 3 panels and 2 chunks
    // the third is given no stages. Chunks beyond the last panel are not shown.
    for (std::size_t i = 0; i < mNormalQuestPanelList.size(); ++i)
        mNormalQuestPanelList[i]->SetList(i < mNowmalQuestChunkList.size() ? mNowmalQuestChunkList[i]
                                                                           : std::vector<StageInfo>{});
    const bool noQuest = mNowmalQuestChunkList.empty();
    mNoItem->SetActive(noQuest);
    // The hint is for a player at the very beginning: no quests listed, no dungeon total counted
    // and no reincarnation yet. The last condition matters because a reincarnation sets the
    // dungeon totals back to 0 too.
    mTips->SetActive(noQuest && MyDatabase::Require<DungeonClearTransactionTable>().SumTotalNum() == 0 &&
                     Game().reincarnationNum == 0);
    for (std::size_t i = 0; i < mSpecialQuestPanelList.size(); ++i)
        mSpecialQuestPanelList[i]->SetList(i < mSpecialQuestChunkList.size() ? mSpecialQuestChunkList[i]
                                                                             : std::vector<StageInfo>{});
}

void QuestSelectDialogController::OnClickHelpButton() {
    PowerUpDialogParts::ShowHelp(TextManager::KEY::LABEL_HELP_SELECT_QUEST,
                                 TextManager::KEY::DESC_HELP_SELECT_QUEST, *GetBase());
}

void QuestSelectDialogController::OnClickStageButton(const StageInfo& info) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    mSelectedStage = info;
    mIsBattle = true;
    mSelectedQuestData = MyDatabase::Require<QuestTransactionTable>().SelectFromPrimaryKey(info.mId);
    // The label has to be set again here, since the materials dungeon may have left "one more" on
    // the same button.
    UiUtil::SetButton(*mPositiveButton, TextManager::Get(TextManager::KEY::LABEL_START));
    mOptionButton->GetGameObject().SetActive(info.HasOverImage());
    if (!mSelectedQuestData) {
        // Gone since the list was made (its master rows are missing): nothing to start.
        mPositiveButton->SetInteractable(false);
        mTextPanel->InitLayout();
        return;
    }
    const QuestTransactionData& quest = *mSelectedQuestData;
    // The stored value decides, also while stamina is unlimited.
    mPositiveButton->SetInteractable(Game().stamina >= quest.floor);
    mTextPanel->SetLabel(BaseData::GetText(quest.masterData->nameId));
    // A finish date that does not parse is shown as the stored text instead of being dropped.
    const std::optional<DateTime> finish = DateTime::TryParse(quest.finishDate);
    mTextPanel->SetView(std::vector<Info>{
        {StringFormat(Define::STAGE_LEVEL_WITH_BOSS_FLOOR, quest.level, quest.floor), WHITE},
        {BaseData::GetText(quest.masterData->descriptionId), DESC_COLOR},
        {DungeonRewardManager::GetText(quest.rewardKind, quest.rewardId, quest.rewardItemNum, quest.level),
         WHITE},
        {StringFormat(Define::GET_REWARD_COIN, quest.masterData->rewardCoinNum), WHITE},
        {StringFormat(Define::EXPIRATION_DATE, finish ? finish->ToString(EXPIRY_FORMAT) : quest.finishDate),
         WHITE},
    });
}

void QuestSelectDialogController::SpecialQuestHandler::OnClickStageButton(const StageInfo& info) {
    mParent.OnClickSpecialStageButton(info);
}

// Sorts the special entries by id. The materials dungeon sets up the whole selection itself in
// ShowSozaiDungeon and returns early; the others are no battles, so they clear mIsBattle and the
// selected quest, which keeps an earlier tap on a stored quest from being started by mistake.
void QuestSelectDialogController::OnClickSpecialStageButton(const StageInfo& info) {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    mSelectedStage = info;
    mOptionButton->GetGameObject().SetActive(false);
    const GameTransactionData& game = Game();
    if (info.mId == SPECIAL_SOZAI_DUNGEON) {
        ShowSozaiDungeon();
        return;
    }
    UiUtil::SetButton(*mPositiveButton, TextManager::Get(TextManager::KEY::LABEL_START));
    mIsBattle = false;
    mSelectedQuestData.reset();
    if (info.mId == SPECIAL_REINCARNATION) {
        mTextPanel->SetLabel(TextManager::Get(TextManager::KEY::LABEL_GET_SPECIAL_QUEST_1));
        mTextPanel->SetView(
            std::vector<Info>{{TextManager::Get(TextManager::KEY::DESC_GET_SPECIAL_QUEST_1), DESC_COLOR}});
        // Both conditions are needed: the level must be reached and the counter must still be
        // below the limit. With MAX_REINCARNATIONS at 3, a counter of 2 leaves the button enabled
        // and 3 disables it.
        mPositiveButton->SetInteractable(game.level >= Define::REINCARNATION_ABLE_LEVEL &&
                                         game.GetQuestLimitedFlg(INDEX_LIMITED_QUEST_TENSEI) <
                                             MAX_REINCARNATIONS);
    } else {
        mTextPanel->SetLabel(TextManager::Get(TextManager::KEY::LABEL_GET_SPECIAL_QUEST_2));
        mTextPanel->SetView(
            std::vector<Info>{{TextManager::Get(TextManager::KEY::DESC_GET_SPECIAL_QUEST_2), DESC_COLOR}});
        mPositiveButton->SetInteractable(true);
    }
}

// Builds the materials dungeon as a quest in memory from two master rows that share one id; it is
// not read from the player's quest table. The first entry of each list in the master row is used.
// finishDate is not filled in, and OnClickStartButton recognises the quest by its id before it
// would look at a date. Gives nullopt when either row is missing.
std::optional<QuestTransactionData> QuestSelectDialogController::SozaiDungeonQuest() {
    std::optional<QuestMasterData> master =
        MyDatabase::Require<QuestMasterTable>().SelectFromPrimaryKey(Define::DB_DUNGEON_ID_SOZAI);
    std::optional<QuestFixedMasterData> fixed =
        MyDatabase::Require<QuestFixedMasterTable>().SelectFromPrimaryKey(Define::DB_DUNGEON_ID_SOZAI);
    if (!master || !fixed) return std::nullopt;
    QuestTransactionData quest;
    quest.questId = master->id;
    quest.level = fixed->level;
    quest.floor = fixed->floor;
    quest.bossId = fixed->bossId;
    quest.dungeonSubId = FirstNum(master->dungeonSubIds);
    quest.rewardKind = FirstNum(master->rewardKinds);
    quest.rewardId = FirstNum(master->rewardIds);
    quest.rewardItemNum = FirstNum(master->rewardItemNums);
    quest.masterData = *master;
    quest.subSpecData = MyDatabase::Require<DungeonSubMasterTable>().SelectFromPrimaryKey(quest.dungeonSubId);
    return quest;
}

void QuestSelectDialogController::ShowSozaiDungeon() {
    const int runs = Game().GetQuestLimitedFlg(INDEX_LIMITED_QUEST_SOZAI);
    const bool allowed = runs < MAX_SOZAI_RUNS;
    // The label follows the runs already counted: 0 gives "start", 1 to 3 give "one more", and at
    // 4 it is "start" again, on a button that the last line of this method disables.
    UiUtil::SetButton(*mPositiveButton,
                      TextManager::Get(allowed && runs >= 1 ? TextManager::KEY::LABEL_ONE_MORE
                                                            : TextManager::KEY::LABEL_START));
    mIsBattle = true;
    mSelectedQuestData = SozaiDungeonQuest();
    if (!mSelectedQuestData) {
        mPositiveButton->SetInteractable(false);
        mTextPanel->InitLayout();
        return;
    }
    const QuestTransactionData& quest = *mSelectedQuestData;
    mTextPanel->SetLabel(BaseData::GetText(quest.masterData->nameId));
    mTextPanel->SetView(std::vector<Info>{
        {StringFormat(Define::STAGE_LEVEL_WITH_BOSS_FLOOR, quest.level, quest.floor), WHITE},
        {BaseData::GetText(quest.masterData->descriptionId), DESC_COLOR},
        {DungeonRewardManager::GetText(quest.rewardKind, quest.rewardId, quest.rewardItemNum, quest.level),
         WHITE},
    });
    // Unlike a stored quest, this one needs a run left as well as the stamina.
    mPositiveButton->SetInteractable(allowed && Game().stamina >= quest.floor);
}

// Takes one of three ways out. Without a battle it opens the dialog of the special entry. The
// materials dungeon starts at once or asks for an ad first. A stored quest is checked against its
// finish date, removed from the table and started.
void QuestSelectDialogController::OnClickStartButton() {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    if (!mIsBattle) {
        if (mSelectedStage.mId == SPECIAL_REINCARNATION) {
            ShowReincarnationConfirm();
        } else if (mSelectedStage.mId == SPECIAL_PICTURE_GALLERY) {
            PictureGirlDialogBuilder().Show(*GetBase());
        }
        return;
    }
    if (!mSelectedQuestData) return;
    const QuestTransactionData copy = mSelectedQuestData->Copy();
    if (copy.questId == Define::DB_DUNGEON_ID_SOZAI) {
        const int runs = Game().GetQuestLimitedFlg(INDEX_LIMITED_QUEST_SOZAI);
        std::shared_ptr<ExpandableItemTransactionData> unlimited =
            MyDatabase::Require<ExpandableItemTransactionTable>().FindRecord(
                Define::DB_EX_ITEM_ID_INFINITY_STAMINA);
        // The first run of the count needs neither ad nor item. From the second on, owning at
        // least one unlimited-stamina item skips the ad; otherwise the run waits for OnAdRewarded.
        // So runs = 0 goes straight on, while runs = 1 with no item record opens this dialog.
        if (runs >= 1 && (unlimited == nullptr || unlimited->num < 1)) {
            SimpleDialogBuilder builder;
            builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_ONE_MORE_SOZAI_DUNGEON));
            builder.SetMessage(TextManager::Get(TextManager::KEY::DESC_ONE_MORE_SOZAI_DUNGEON));
            builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_SHOW_AD), [this] {
                ShowNoButtonDialog();
                // Set before the load is requested, so that an event reported during that very
                // call is not ignored.
                mIsWaitingAd = true;
                MyVideoAd::Instance().LoadRewardSozaiDungeon(*this);
            });
            builder.SetNegativeButton(TextManager::Get(TextManager::KEY::LABEL_CANCEL), nullptr);
            builder.Show(*GetBase());
            return;
        }
        CountSozaiRun();
        HandOverToBattle(copy);
        return;
    }
    const std::optional<DateTime> finish = DateTime::TryParse(copy.finishDate);
    // The date is checked again at the start because the dialog may have stayed open past it. The
    // finish moment itself counts as expired, and a date that does not parse sets no limit.
    if (finish && Now() >= *finish) {
        ShowMessage(TextManager::KEY::LABEL_OUTER_LIMIT_DATE_QUEST,
                    TextManager::Get(TextManager::KEY::DESC_OUTER_LIMIT_DATE_QUEST));
        return;
    }
    // Deleted after the expiry check, so a refused quest keeps its row. The battle is given the
    // copy and does not depend on the row.
    MyDatabase::Require<QuestTransactionTable>().DeleteFromPrimaryKey(copy.questId);
    HandOverToBattle(copy);
}

// Shared by the direct start and the rewarded one. Both call it before the hand-off, so the run is
// counted by the time the scene change is requested.
void QuestSelectDialogController::CountSozaiRun() {
    GameTransactionTable& table = MyDatabase::Require<GameTransactionTable>();
    GameTransactionData& game = table.GetData();
    game.SetQuestLimitedFlg(INDEX_LIMITED_QUEST_SOZAI,
                            game.GetQuestLimitedFlg(INDEX_LIMITED_QUEST_SOZAI) + 1);
    table.Update();
}

// The stage is set before the scene change is requested, so it is in place when the battle scene
// comes up. The loading scene gets empty work, as nothing is left to do in between.
void QuestSelectDialogController::HandOverToBattle(const QuestTransactionData& copy) {
    BattleHandOff::SetStage(copy);
    LoadViaLoadingScene(Define::SCENE_BATTLE, [] {});
    Dismiss();
}

void QuestSelectDialogController::OnClickOptionButton() {
    AudioManager::PlaySound(Define::SOUND_BUTTON);
    NpcDetailDialogBuilder builder;
    builder.SetData(mSelectedStage.mOverImageId);
    builder.Show(*GetBase());
}

void QuestSelectDialogController::ShowMessage(TextManager::KEY title, const std::string& message) {
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(title));
    builder.SetMessage(message);
    builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_OK), nullptr);
    builder.SetSingleButton(true);
    builder.Show(*GetBase());
}

void QuestSelectDialogController::ShowNoButtonDialog() {
    NoButtonDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_CONNECTING));
    builder.SetMessage(TextManager::Get(TextManager::KEY::DESC_PLEASE_WAIT));
    mNoButtonDialog = builder.Show(*GetBase());
}

// Can be called with no dialog open: a reference that no longer resolves is skipped, and the reset
// makes a second call do nothing.
void QuestSelectDialogController::DismissNoButtonDialog() {
    if (NoButtonDialogController* dialog = mNoButtonDialog.Get()) dialog->Dismiss();
    mNoButtonDialog.Reset();
}

void QuestSelectDialogController::OnFailedToLoad(std::string reason) {
    // Reads the flag and clears it in one step, as the other two ad events do. Whichever event
    // comes first ends the wait; a close reported after a reward finds the flag false and leaves
    // the started battle alone.
    if (!std::exchange(mIsWaitingAd, false)) return;
    DismissNoButtonDialog();
    ShowMessage(TextManager::KEY::LABEL_ERROR,
                TextManager::Get(TextManager::KEY::DESC_SHOW_AD_ERROR) + reason);
}

// Kind and amount are not used: a reward is worth exactly one run, of the quest selected when the
// ad was requested.
void QuestSelectDialogController::OnAdRewarded(int, double) {
    if (!std::exchange(mIsWaitingAd, false) || !mSelectedQuestData) return;
    DismissNoButtonDialog();
    const QuestTransactionData copy = mSelectedQuestData->Copy();
    CountSozaiRun();
    HandOverToBattle(copy);
}

// Reached while still waiting, a close means no reward was given: no run is counted and the dialog
// stays open for another try.
void QuestSelectDialogController::OnAdClosed() {
    if (!std::exchange(mIsWaitingAd, false)) return;
    DismissNoButtonDialog();
}

// The grant is computed once and passed by value through each callback, so the player receives the
// numbers shown in the message. Confirming plays the talk, and the end of the talk starts the
// scene change.
void QuestSelectDialogController::ShowReincarnationConfirm() {
    const Reincarnation::Grant grant = Reincarnation::ComputeGrant();
    SimpleDialogBuilder builder;
    builder.SetTitle(TextManager::Get(TextManager::KEY::LABEL_CONFIRM));
    builder.SetMessage(StringFormat(TextManager::Get(TextManager::KEY::DESC_REINCARNATION), grant.addCoinNum,
                                    grant.addElementNum));
    builder.SetPositiveButton(TextManager::Get(TextManager::KEY::LABEL_REINCARNATION), [this, grant] {
        TutorialPanelBuilder().Show(
            *GetBase(), SerifDataLoader::Load(TALK_REINCARNATION), TALK_DELAY_SECONDS, [this, grant] {
                // The work captures the grant but not this dialog, because the dialog is dismissed
                // right after the request and the work must not depend on it.
                LoadViaLoadingScene(Define::SCENE_MAIN_MENU,
                                    [grant] { Reincarnation::RunAsPendingAction(grant); });
                Dismiss();
            });
    });
    builder.SetNegativeButton(TextManager::Get(TextManager::KEY::LABEL_RETURN), nullptr);
    builder.Show(*GetBase());
}

// Runs the reset directly, without the catch of RunAsPendingAction, so a failure reaches the
// caller as an exception.
void QuestSelectDialogController::DoReincarnation(int addCoinNum, int addElementNum) {
    Reincarnation::DoReincarnation({addCoinNum, addElementNum});
}
