/*
 * Plays stage and quest battles in the real battle scene and checks what kills, falls, interrupts
 * and clears grant, save and show. A test hands over a stage or quest, enters the battle, waits
 * out the gap before the first fight, then reports a kill or fall directly or lets the fight run
 * by itself. Results are read from the battle controller, from the tables in memory and from the
 * database, which differ until a save. The scene the battle wants to go to next is read from the
 * loading scene's static fields.
 */
#include <gtest/gtest.h>

#include "battle/BattleCtr.h"
#include "battle/modes/QuestBattleState.h"
#include "battle/views/EnemyActorController.h"
#include "battle/views/PartyActorController.h"
#include "data/sqlite/DbColumn.h"
#include "data/tables/master/DungeonSubMasterData.h"
#include "data/tables/master/QuestMasterTable.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/GameTransactionTable.h"
#include "data/tables/player/TotalOptionTransactionData.h"
#include "data/tables/player/TotalOptionTransactionTable.h"
#include "engine/ui/Text.h"
#include "model/combat/EnemyStatus.h"
#include "model/combat/StatusManager.h"
#include "tests/battle/BattleSceneFixture.h"

namespace battlescenetest {
namespace {

using engine::UiHarness;

// Asks the database directly, past the table object, so it sees saved amounts and not those still
// held in memory. A missing row gives -1, which keeps it apart from a stored zero.
int64_t StoredNum(int itemId) {
    DataTable table = MyDatabase::Instance().GetDb()->ExecuteQuery(
        "SELECT num FROM ExpandableItemTransaction WHERE itemId = ?;", {itemId});
    return table.RowCount() == 0 ? -1 : DbColumn::GetLongValue(table[0], "num");
}
// Reads the table object's own record, which runs ahead of the database between saves. The record
// is used unchecked, so the item must have one.
int64_t HeldNum(int itemId) {
    return MyDatabase::Require<ExpandableItemTransactionTable>().GetRecord(itemId)->GetNum();
}
// Sums the saved amounts over the id range from fire to plant, both ends included. Compared with
// HeldElements, it shows whether a save has happened.
int64_t StoredElements() {
    int64_t sum = 0;
    for (int id = Define::DB_EX_ITEM_ID_FIRE; id <= Define::DB_EX_ITEM_ID_PLANT; ++id)
        sum += StoredNum(id);
    return sum;
}
int64_t HeldElements() {
    int64_t sum = 0;
    for (int id = Define::DB_EX_ITEM_ID_FIRE; id <= Define::DB_EX_ITEM_ID_PLANT; ++id)
        sum += HeldNum(id);
    return sum;
}
// Returns a reference to the live row, so a test must copy exp or level before a kill if it wants
// to compare them afterwards.
GameTransactionData& Game() { return MyDatabase::Require<GameTransactionTable>().GetData(); }
// Read from the database, so a charge counts here once it has been written.
int Stamina() {
    DataTable table =
        MyDatabase::Instance().GetDb()->ExecuteQuery("SELECT stamina FROM GameTransaction WHERE id = 1;");
    return DbColumn::GetIntValue(table[0], "stamina");
}

// A quest as the quest selection hands it over: level, boss floor, boss and reward of the row,
// joined with its master and sub rows.
QuestTransactionData Quest(int questId, int level, int floor) {
    QuestTransactionData quest;
    quest.questId = questId;
    quest.level = level;
    quest.floor = floor;
    quest.bossId = 7101;
    quest.dungeonSubId = 1;
    quest.rewardKind = 4;
    quest.rewardId = 2;
    quest.rewardItemNum = 3;
    // Both lookups are used unchecked: the quest id must exist in the master table, and sub row 1
    // must too.
    quest.masterData = *MyDatabase::Require<QuestMasterTable>().SelectFromPrimaryKey(questId);
    quest.subSpecData = *MyDatabase::Require<DungeonSubMasterTable>().SelectFromPrimaryKey(1);
    return quest;
}

// Adds shortcuts that report a kill or a fall without fighting for it, so a test can reach a
// chosen floor and outcome in a few frames. What follows the report is the battle's own code.
class BattleModesTest : public BattleSceneTest {
protected:
    // Moves the fight to `floor` without fighting the floors between.
    static void GoToFloor(BattleCtr& ctr, int floor) {
        // Counts up and stops on equality, so the target must be the current floor or one ahead of
        // it.
        while (ctr.GetNowFloor() != floor)
            ctr.IncrementFloorNum(false);
    }
    // The felled enemy's report, as the referee gives it from inside the felling action.
    static void Kill(BattleCtr& ctr) { ctr.OnEnemyGameover(); }
    // The party falls for real (as opposed to an interrupt, which leaves it alive).
    static void Fall(BattleCtr& ctr) {
        // The order matters: the HP go to zero and the death is reported before the game over is
        // forced. ForceGameover with a living party is taken as an interrupt and leads straight to
        // the menu.
        StatusManager* party = ctr.GetPartyActorController().GetStatusManager();
        const int last = party->GetNowHp();
        party->DamageHp(last);
        ctr.GetPartyActorController().OnDead(last, false, DamageReason::ATTACK);
        Referee::Instance().ForceGameover();
    }
    // Counts the visible confirm titles, one per dialog, so that a second dialog lying over the
    // first is noticed as 2.
    int Dialogs() const {
        int n = 0;
        for (const std::string& text : UiHarness::VisibleTexts())
            n += text == TextManager::Get(TextManager::KEY::LABEL_CONFIRM) ? 1 : 0;
        return n;
    }
};

TEST_F(BattleModesTest, KillSoundsAtOnceAndGrantsTheNextFrameInOrder) {
    BattleCtr::SetStage(Stage(2));
    BattleCtr& ctr = EnterBattle();
    // The fight starts after a short gap, and 0.7 s is enough to get past it. The tests wait the
    // same time after a kill for the next fight.
    RunSeconds(0.7f);
    ASSERT_TRUE(ctr.IsTicking());
    StatusManager* party = ctr.GetPartyActorController().GetStatusManager();
    // At full HP a heal could not be seen, so half of it is taken away first.
    party->DamageHp(party->GetNowHp() / 2);
    const int hurt = party->GetNowHp();
    const int64_t exp = Game().exp;
    const int level = Game().level;
    ClearSounds();
    Kill(ctr);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{Define::SOUND_DISAPPERANCE}));
    EXPECT_TRUE(ctr.IsTicking()) << "the rest waits for the next frame";
    EXPECT_EQ(Game().exp, exp);
    Step();
    EXPECT_FALSE(ctr.IsTicking());
    EXPECT_GT(party->GetNowHp(), hurt) << "victory heal";
    // Either rise will do, since a gained level need not leave exp above its earlier value.
    EXPECT_TRUE(Game().level > level || Game().exp > exp) << "experience granted";
    EXPECT_GT(HeldElements(), 0) << "elements always drop on a shipped stage";
    EXPECT_EQ(ctr.GetNowFloor(), 2) << "the mode's kill comes last";
    RunSeconds(0.7f);
    EXPECT_TRUE(ctr.IsTicking());
}

TEST_F(BattleModesTest, KillAfterTheFallGrantsNothing) {
    BattleCtr::SetStage(Stage(2));
    BattleCtr& ctr = EnterBattle();
    RunSeconds(0.7f);
    const int64_t exp = Game().exp;
    const int64_t elements = HeldElements();
    // Both reports arrive within one frame. The kill's rewards wait for the next frame, and by
    // then the party has fallen, so they are dropped and the floor stays at 1.
    Kill(ctr);
    Fall(ctr);
    Step();
    EXPECT_EQ(Game().exp, exp);
    EXPECT_EQ(HeldElements(), elements);
    EXPECT_EQ(ctr.GetNowFloor(), 1);
}

TEST_F(BattleModesTest, ElementsAreSavedAfterKillsOnEveryFifthFloorOnly) {
    BattleCtr::SetStage(Stage(2));
    BattleCtr& ctr = EnterBattle();
    RunSeconds(0.7f);
    // Floor 10 is a multiple of five, so this kill writes the elements to the database. The kill
    // on floor 11 raises the held amount alone, and BackMenu then writes the rest.
    GoToFloor(ctr, 10);
    Kill(ctr);
    Step();
    EXPECT_GT(StoredElements(), 0);
    EXPECT_EQ(StoredElements(), HeldElements());
    RunSeconds(0.7f);
    ASSERT_EQ(ctr.GetNowFloor(), 11);
    const int64_t stored = StoredElements();
    Kill(ctr);
    Step();
    EXPECT_EQ(StoredElements(), stored);
    EXPECT_GT(HeldElements(), stored);
    ctr.BackMenu();
    EXPECT_EQ(StoredElements(), HeldElements());
}

TEST_F(BattleModesTest, FirstClearOfTheBossReleasesTheNextStageAndMovesOnToItsFirstFloor) {
    DungeonClearTransactionData stage = Stage(1);
    // startFloorNum is the number of floors already passed, so the battle opens one floor above
    // it. One less than the boss floor makes the very first fight the boss.
    stage.startFloorNum = stage.masterData->floor - 1;
    BattleCtr::SetStage(stage);
    BattleCtr& ctr = EnterBattle();
    RunSeconds(0.7f);
    ASSERT_TRUE(ctr.IsBossFloor());
    const int64_t coins = StoredNum(Define::DB_EX_ITEM_ID_GOLD_COIN);
    Kill(ctr);
    Step();
    // A first clear pays five coins, and they are in the database at once, without waiting for a
    // fifth floor or for leaving.
    EXPECT_EQ(StoredNum(Define::DB_EX_ITEM_ID_GOLD_COIN), coins + 5);
    EXPECT_TRUE(Stage(1).clearFlg);
    EXPECT_EQ(Stage(1).startFloorNum, 0);
    EXPECT_EQ(Stage(1).totalNum, 1);
    EXPECT_TRUE(Stage(2).releaseFlg);
    EXPECT_TRUE(Shows("クリア報酬をゲット！"));
    EXPECT_EQ(ctr.GetNowFloor(), 1);
    EXPECT_EQ(ctr.GetNowRound(), 1);
    // The battle has moved on to stage 2 without reloading the scene, so the boss floor now has to
    // come from that stage's row.
    EXPECT_EQ(ctr.GetBossFloor(), Stage(2).masterData->floor);
    RunSeconds(0.7f);
    EXPECT_TRUE(ctr.IsTicking());
    EXPECT_EQ(ctr.GetStageLabel()->GetText(),
              BattleCtr::StageLabel(ctr.GetState()->GetStageName(), 1, 1, Stage(2).masterData->floor));
    Shoot("battle_stage_released");
}

TEST_F(BattleModesTest, ClearedBossWithTheNextStageReleasedGoesOnToTheNextLap) {
    DungeonClearTransactionData stage = Stage(1);
    stage.clearFlg = true;
    // Saved before startFloorNum is changed, so the table holds the cleared flag while the start
    // floor travels in the handed-over copy alone.
    MyDatabase::Require<DungeonClearTransactionTable>().Update(stage);
    DungeonClearTransactionData next = Stage(2);
    next.releaseFlg = true;
    MyDatabase::Require<DungeonClearTransactionTable>().Update(next);
    stage.startFloorNum = stage.masterData->floor - 1;
    BattleCtr::SetStage(stage);
    BattleCtr& ctr = EnterBattle();
    RunSeconds(0.7f);
    const int64_t coins = StoredNum(Define::DB_EX_ITEM_ID_GOLD_COIN);
    Kill(ctr);
    Step();
    RunSeconds(0.7f);
    // With the stage cleared before and the next one released, nothing is left to grant: no coins,
    // the same stage again from floor 1, and the round goes from 1 to 2.
    EXPECT_EQ(StoredNum(Define::DB_EX_ITEM_ID_GOLD_COIN), coins);
    EXPECT_EQ(ctr.GetNowFloor(), 1);
    EXPECT_EQ(ctr.GetNowRound(), 2);
    EXPECT_NE(ctr.GetStageLabel()->GetText().find("2周目"), std::string::npos);
}

TEST_F(BattleModesTest, StageFallSavesTheRestartFloorAndRestartsByItselfAfterTenSeconds) {
    BattleCtr::SetStage(Stage(10));
    BattleCtr& ctr = EnterBattle();
    RunSeconds(0.7f);
    GoToFloor(ctr, 15);
    ctr.UpdateStageLabel();
    Fall(ctr);
    // A fall on floor 15 saves 15 - 11 = 4 floors as passed, so the next visit begins on floor 5,
    // ten lower. The waiting hand-off must carry the same number, because the restart reads it
    // from there.
    EXPECT_EQ(Stage(10).startFloorNum, 4);
    ASSERT_TRUE(BattleHandOff::Dungeon().has_value());
    EXPECT_EQ(BattleHandOff::Dungeon()->startFloorNum, 4);
    RunSeconds(0.6f);
    EXPECT_EQ(Dialogs(), 1);
    EXPECT_TRUE(Shows(TextManager::Get(TextManager::KEY::LABEL_NOW_RESTART)));
    EXPECT_TRUE(Shows(TextManager::Get(TextManager::KEY::LABEL_RETURN)));
    Shoot("battle_stage_gameover");
    // A second report of the fall shows no second dialog and arms no second restart.
    Referee::Instance().ForceGameover();
    RunSeconds(0.6f);
    EXPECT_EQ(Dialogs(), 1);
    // Armed when the dialog showed, 0.5 s after the fall.
    RunSeconds(9.0f);
    // 0.6 + 0.6 + 9.0 = 10.2 s have passed since the fall, and the restart is due at 0.5 + 10 =
    // 10.5 s. The next half second takes the clock past it.
    EXPECT_TRUE(LoadingCtr::sNextSceneName.empty());
    RunSeconds(0.5f);
    EXPECT_EQ(LoadingCtr::sNextSceneName, Define::SCENE_BATTLE);
}

TEST_F(BattleModesTest, ReturnFromTheStageGameoverStopsTheAutomaticRestart) {
    BattleCtr::SetStage(Stage(10));
    BattleCtr& ctr = EnterBattle();
    RunSeconds(0.7f);
    GoToFloor(ctr, 7);
    Fall(ctr);
    // Floor 7 is fewer than eleven floors up, so the saved start stops at 0 instead of going
    // negative.
    EXPECT_EQ(Stage(10).startFloorNum, 0);
    RunSeconds(0.6f);
    UiHarness::TapText(TextManager::Get(TextManager::KEY::LABEL_RETURN));
    EXPECT_EQ(LoadingCtr::sNextSceneName, Define::SCENE_MAIN_MENU);
    // Emptied so that a restart firing later would show up as a fresh value. The wait that follows
    // is longer than the ten seconds of the timer.
    LoadingCtr::sNextSceneName.clear();
    RunSeconds(10.5f, 0.05f);
    EXPECT_NE(LoadingCtr::sNextSceneName, Define::SCENE_BATTLE);
}

TEST_F(BattleModesTest, InterruptOnFloorThirtyGoesStraightBackAndTheNextVisitBeginsTenFloorsLower) {
    BattleCtr::SetStage(Stage(10));
    BattleCtr& ctr = EnterBattle();
    RunSeconds(0.7f);
    GoToFloor(ctr, 30);
    // Forced without a fall, so the party is alive and this counts as an interrupt: no dialog, and
    // the menu is requested in the same call. The start floor is still saved, as 30 - 11 = 19.
    Referee::Instance().ForceGameover();
    EXPECT_EQ(LoadingCtr::sNextSceneName, Define::SCENE_MAIN_MENU);
    EXPECT_EQ(Stage(10).startFloorNum, 19);
    EXPECT_EQ(Dialogs(), 0);
}

TEST_F(BattleModesTest, InterruptInTheGapBeforeTheNextFightChargesNoStamina) {
    BattleCtr::SetStage(Stage(2));
    BattleCtr& ctr = EnterBattle();
    RunSeconds(0.7f);
    const int stamina = Stamina();
    Kill(ctr);
    Step();
    // Lands inside the gap after the kill, before the next fight is running and before its stamina
    // is charged.
    RunSeconds(0.3f);
    ctr.OnClickStageButton();
    Step();
    UiHarness::TapText(TextManager::Get(TextManager::KEY::LABEL_INTERRUPT));
    EXPECT_EQ(LoadingCtr::sNextSceneName, Define::SCENE_MAIN_MENU);
    // Waits past the moment when the next fight would have begun, to show that the interrupt
    // cancelled that start as well as the charge.
    RunSeconds(1.0f);
    EXPECT_EQ(Stamina(), stamina);
    EXPECT_FALSE(ctr.IsTicking());
}

TEST_F(BattleModesTest, InterruptMessagesNameWhatLeavingCosts) {
    BattleCtr::SetStage(Stage(1));
    BattleCtr& stage = EnterBattle();
    EXPECT_EQ(stage.GetState()->GetInterruptMessage(),
              "\n" + TextManager::Get(TextManager::KEY::LABEL_INTERRUPT_GAME_STAGE));
    BattleCtr::SetStage(Quest(1001, 6, 3));
    BattleCtr& quest = EnterBattle();
    EXPECT_EQ(quest.GetState()->GetInterruptMessage(),
              TextManager::Get(TextManager::KEY::LABEL_INTERRUPT_GAME_QUEST));
    // A quest brings no game over text of its own, and an empty string stands for that.
    EXPECT_EQ(quest.GetState()->GetGameoverMessage(), "");
}

TEST_F(BattleModesTest, QuestBossPaysTheRewardAndCoinsAndAsksToLeaveAfterASecondAndAHalf) {
    // The boss floor is 1, so the first fight is already the boss and no floors need to be
    // skipped.
    BattleCtr::SetStage(Quest(1001, 6, 1));
    BattleCtr& ctr = EnterBattle();
    RunSeconds(0.7f);
    ASSERT_TRUE(ctr.IsBossFloor());
    const int64_t coins = StoredNum(Define::DB_EX_ITEM_ID_GOLD_COIN);
    const int64_t stones = HeldNum(2);
    Kill(ctr);
    Step();
    EXPECT_EQ(StoredNum(Define::DB_EX_ITEM_ID_GOLD_COIN),
              coins + MyDatabase::Require<QuestMasterTable>().SelectFromPrimaryKey(1001)->rewardCoinNum);
    // A lower bound, which leaves room for the kill's ordinary drops to add to the same item on
    // top of the three from the reward.
    EXPECT_GE(HeldNum(2), stones + 3);
    EXPECT_TRUE(ctr.GetBattleFinishPanel()->IsActiveSelf());
    // An interrupt while the clear waits is ignored.
    ctr.OnClickStageButton();
    Referee::Instance().ForceGameover();
    // The clear dialog is still pending after this second, and neither the interrupt nor the
    // forced game over may have asked for a scene. It appears within the next 0.3 s.
    RunSeconds(1.0f);
    EXPECT_TRUE(LoadingCtr::sNextSceneName.empty());
    EXPECT_FALSE(Shows(TextManager::Get(TextManager::KEY::LABEL_QUEST_CLEAR)));
    RunSeconds(0.3f);
    EXPECT_TRUE(Shows(TextManager::Get(TextManager::KEY::LABEL_QUEST_CLEAR)));
    Shoot("battle_quest_clear");
    UiHarness::TapText(TextManager::Get(TextManager::KEY::LABEL_OK));
    EXPECT_EQ(LoadingCtr::sNextSceneName, Define::SCENE_MAIN_MENU);
}

TEST_F(BattleModesTest, MaterialsDungeonBossPaysNoCoinsButFivePowerUpItems) {
    BattleCtr::SetStage(Quest(Define::DB_DUNGEON_ID_SOZAI, 10, 1));
    BattleCtr& ctr = EnterBattle();
    RunSeconds(0.7f);
    const int64_t coins = StoredNum(Define::DB_EX_ITEM_ID_GOLD_COIN);
    int64_t powerUps = 0;
    // The five items may be spread over ids 1 to 11 in any way, so the sum is compared and not a
    // single amount.
    for (int id = 1; id <= 11; ++id)
        powerUps += StoredNum(id);
    Kill(ctr);
    Step();
    int64_t after = 0;
    for (int id = 1; id <= 11; ++id)
        after += StoredNum(id);
    EXPECT_EQ(after, powerUps + 5);
    EXPECT_EQ(StoredNum(Define::DB_EX_ITEM_ID_GOLD_COIN), coins);
    EXPECT_FALSE(Shows("クリア報酬をゲット！"));
    RunSeconds(1.3f);
    EXPECT_TRUE(Shows(TextManager::Get(TextManager::KEY::LABEL_QUEST_CLEAR)));
}

TEST_F(BattleModesTest, QuestFallShowsOneButtonBackToTheMenu) {
    BattleCtr::SetStage(Quest(1001, 6, 3));
    BattleCtr& ctr = EnterBattle();
    RunSeconds(0.7f);
    Fall(ctr);
    RunSeconds(0.6f);
    EXPECT_EQ(Dialogs(), 1);
    EXPECT_FALSE(Shows(TextManager::Get(TextManager::KEY::LABEL_NOW_RESTART)));
    Shoot("battle_quest_gameover");
    UiHarness::TapText(TextManager::Get(TextManager::KEY::LABEL_OK));
    EXPECT_EQ(LoadingCtr::sNextSceneName, Define::SCENE_MAIN_MENU);
    // Runs beyond the ten seconds after which a lost stage restarts. A quest arms no such timer,
    // so the menu stays the requested scene.
    RunSeconds(10.5f, 0.05f);
    EXPECT_EQ(LoadingCtr::sNextSceneName, Define::SCENE_MAIN_MENU);
}

TEST_F(BattleModesTest, DoubleGetSecondsReachTheTableAtAFallAndAtAQuestClearOnly) {
    struct Case {
        bool quest;
    };
    for (const Case& c : std::vector<Case>{{false}, {true}}) {
        TotalOptionTransactionData row;
        // The row has to be written before the battle is entered, since the battle takes its
        // remaining seconds from it at the start.
        row.id = TotalOptionTransactionTable::DOUBLE_GET_ROW_ID;
        row.num = 100;
        MyDatabase::Require<TotalOptionTransactionTable>().Update(row);
        if (c.quest) {
            BattleCtr::SetStage(Quest(1001, 6, 1));
        } else {
            BattleCtr::SetStage(Stage(2));
        }
        BattleCtr& ctr = EnterBattle();
        EXPECT_TRUE(ctr.IsDoubleGet());
        EXPECT_TRUE(Shows("ダブルゲット 100秒"));
        // Two whole seconds have been used up after 2.5 s, so the label shows 100 - 2 = 98 while
        // the table still says 100.
        RunSeconds(2.5f);
        EXPECT_TRUE(Shows("ダブルゲット 98秒"));
        auto stored = [] {
            // Looks the row up again on each call, so the checks before and after the end of the
            // battle do not share one old copy.
            return MyDatabase::Require<TotalOptionTransactionTable>().GetDoubleGetSecondData().num;
        };
        EXPECT_EQ(stored(), 100) << "counted in memory only";
        if (c.quest) {
            Kill(ctr);
        } else {
            Fall(ctr);
        }
        Step();
        EXPECT_EQ(stored(), 98) << c.quest;
        // Two more seconds would bring the count to 96 if the counter went on after the fall or
        // the clear.
        RunSeconds(2.0f);
        EXPECT_EQ(stored(), 98) << "stopped";
    }
}

TEST_F(BattleModesTest, RestartOfALostStageSavesTheElementsHeldInMemory) {
    BattleCtr::SetStage(Stage(2));
    BattleCtr& ctr = EnterBattle();
    RunSeconds(0.7f);
    Kill(ctr);
    Step();
    // The kill was on floor 1, which is not a fifth floor, so its elements are in memory only.
    // Without the save in ContinueBattle the restart could lose them.
    ASSERT_GT(HeldElements(), StoredElements());
    ctr.ContinueBattle();
    EXPECT_EQ(StoredElements(), HeldElements());
}

// Leaves the kills to the fight itself, so these tests cover the way from attack to reward that
// the shortcuts of the base class skip.
class HeadlessRunTest : public BattleModesTest {
protected:
    // A seasoned player, so that the shipped first stage is won by fighting.
    static void Strengthen(int level) {
        // The level goes into the row and is saved first, then the character status is changed to
        // it and reset. Call this before EnterBattle, so the party goes in with the new strength.
        GameTransactionData& game = Game();
        game.level = level;
        game.maxLevel = level;
        MyDatabase::Require<GameTransactionTable>().Update();
        CharaStatusHolder::ChangeLevel(level);
        CharaStatusHolder::Reset();
    }
    // Runs the battle in 0.1 s steps until `done` or `limit` seconds of game time.
    template <class Done>
    bool RunUntil(Done done, float limit) {
        // The condition is tested before each step and once more after the last, so one that comes
        // true on the final step still counts. A condition that already holds costs no step.
        for (float t = 0.0f; t < limit; t += 0.1f) {
            if (done()) return true;
            Step(0.1f);
        }
        return done();
    }
};

TEST_F(HeadlessRunTest, StageFoughtFromFloorOneThroughItsBossReleasesTheNextStage) {
    Strengthen(40);
    BattleCtr::SetStage(Stage(1));
    BattleCtr& ctr = EnterBattle();
    const int boss = Stage(1).masterData->floor;
    ASSERT_TRUE(RunUntil([&] { return ctr.GetNowFloor() == 3; }, 300.0f));
    Shoot("run_stage_floor3");
    // The boss floor number is reached during the gap before the fight, so ticking is asked for
    // too; otherwise the screenshot could miss the fight.
    ASSERT_TRUE(RunUntil([&] { return ctr.IsBossFloor() && ctr.IsTicking(); }, 300.0f));
    Shoot("run_stage_boss");
    ASSERT_TRUE(RunUntil([&] { return Stage(2).releaseFlg; }, 300.0f));
    EXPECT_TRUE(Stage(1).clearFlg);
    // One kill per floor from 1 up to the boss makes the total equal to the boss floor number.
    EXPECT_EQ(Stage(1).totalNum, boss);
    ASSERT_TRUE(RunUntil([&] { return ctr.IsTicking(); }, 5.0f));
    EXPECT_EQ(ctr.GetNowFloor(), 1);
    EXPECT_EQ(ctr.GetBossFloor(), Stage(2).masterData->floor);
    RunSeconds(0.5f);
    Shoot("run_stage_next_released");
    EXPECT_FALSE(ctr.IsPartyGameOver());
}

TEST_F(HeadlessRunTest, QuestFoughtToItsBossEndsWithTheClearDialog) {
    Strengthen(40);
    BattleCtr::SetStage(Quest(1001, 4, 3));
    BattleCtr& ctr = EnterBattle();
    ASSERT_TRUE(RunUntil([&] { return ctr.IsBossFloor() && ctr.IsTicking(); }, 300.0f));
    Shoot("run_quest_boss");
    // The quest's end is recognised by the dialog itself, so this wait covers both the boss fight
    // and the delay before the dialog opens.
    ASSERT_TRUE(
        RunUntil([&] { return Shows(TextManager::Get(TextManager::KEY::LABEL_QUEST_CLEAR)); }, 300.0f));
    EXPECT_FALSE(ctr.IsPartyGameOver());
    Shoot("run_quest_clear");
    UiHarness::TapText(TextManager::Get(TextManager::KEY::LABEL_OK));
    EXPECT_EQ(LoadingCtr::sNextSceneName, Define::SCENE_MAIN_MENU);
}

} // namespace
} // namespace battlescenetest
