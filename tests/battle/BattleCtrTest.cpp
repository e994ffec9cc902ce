/*
 * Checks battles from single formulas up to the running scene. The BattleRules tests feed tables
 * of inputs to static BattleCtr functions. Most BattleSceneTest tests hand a stage over with
 * SetStage, enter the scene through EnterBattle, step simulated time and then read the controller,
 * the texts on screen and the stored rows. Items, members and the stage must be in place before
 * EnterBattle, since the start of the battle reads them. The random source, time scale, tutorial
 * flag and next scene name are static state that outlives a single call. Two tests walk the
 * shipped data and assets instead of playing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleCtr.h"
#include "battle/buttons/ItemButtonController.h"
#include "battle/buttons/SkillButtonController.h"
#include "battle/views/EnemyActorController.h"
#include "battle/views/MemberActorController.h"
#include "battle/views/PartyActorController.h"
#include "data/tables/master/DungeonSubMasterData.h"
#include "data/tables/master/MonsterMasterTable.h"
#include "data/tables/master/QuestFixedMasterData.h"
#include "data/tables/master/QuestMasterTable.h"
#include "data/tables/player/GameTransactionTable.h"
#include "data/tables/player/TotalOptionTransactionData.h"
#include "data/tables/player/TotalOptionTransactionTable.h"
#include "data/sqlite/DbColumn.h"
#include "menu/base/FooterPanel.h"
#include "menu/base/HeaderPanel.h"
#include "app/startup/StartupComponents.h"
#include "engine/ui/Animator.h"
#include "engine/ui/AssetCheck.h"
#include "engine/core/ComponentRegistry.h"
#include "foundation/StringUtil.h"
#include "engine/platform/Random.h"
#include "engine/ui/Text.h"
#include "model/combat/EnemyStatus.h"
#include "tests/battle/BattleSceneFixture.h"

namespace battlescenetest {
namespace {

using engine::UiHarness;

// The expected counts fit the square root of the level rounded up to an even number: level 17
// gives 4.12 and so 6, level 1 gives 1 and so 2. Levels 16 and 17 lie on either side of such a
// step. With the sozai flag, level 1 yields 75 instead of 2.
TEST(BattleRules, ElementMaterialDropCountGrowsWithTheSquareRootOfTheLevel) {
    struct Case {
        int level;
        bool sozai;
        int num;
    };
    for (const Case& c : std::vector<Case>{
             {1, false, 2}, {4, false, 2}, {16, false, 4}, {17, false, 6}, {100, false, 10}, {1, true, 75}}) {
        EXPECT_EQ(BattleCtr::ElementMaterialDropNum(c.level, c.sozai), c.num) << c.level;
    }
}

// The fifth is rounded up: level 1 gives 0.2 and so 1, level 146 gives 29.2 and so 30. Level 145
// lands exactly on 29, so a product a hair too large would show as 30. Level 1000 would give 200
// without the cap.
TEST(BattleRules, EnemyLevelSpreadIsAFifthInSinglePrecisionCappedAtThirty) {
    // 0.2f × 5 rounds to exactly 1 in single precision; in double it would be just above.
    for (const auto& [level, spread] :
         std::vector<std::pair<int, int>>{{1, 1}, {5, 1}, {10, 2}, {145, 29}, {146, 30}, {1000, 30}}) {
        EXPECT_EQ(BattleCtr::EnemyLevelSpread(level), spread) << level;
    }
}

// The coefficient grows by 0.03 a stone, so 60 stones give 1.8 and 100 reach the limit of 3. The
// last count does not fit in 32 bits, which guards against narrowing it before the limit is
// applied.
TEST(BattleRules, ReincarnationStonesRaiseTheExperienceCoefficientToThree) {
    EXPECT_FLOAT_EQ(BattleCtr::ExpAddCoef(0), 0.0f);
    EXPECT_FLOAT_EQ(BattleCtr::ExpAddCoef(60), 1.8f);
    EXPECT_FLOAT_EQ(BattleCtr::ExpAddCoef(100), 3.0f);
    EXPECT_FLOAT_EQ(BattleCtr::ExpAddCoef(1'000'000'000'000LL), 3.0f);
}

// After the name come the lap, the floor and the boss floor. Lap 1 is left out of the text, so the
// two cases differ in more than their numbers.
TEST(BattleRules, StageLabelNamesTheLapFromTheSecondOn) {
    EXPECT_EQ(BattleCtr::StageLabel("草原", 1, 3, 10), "草原 階層3/10");
    EXPECT_EQ(BattleCtr::StageLabel("草原", 2, 1, 10), "草原 2周目 階層1/10");
}

// The expected rate heals fit a flat part plus a share of the status: 100 + 0.3 of 200 HP is 160,
// and 50 + 0.1 of 90 MP is 59. Plain amounts drop their fraction, so 45.9 heals 45. The kind 253
// is none of the four heal kinds and gives zero for both.
TEST(BattleRules, HealChipsHealByKind) {
    Status status;
    status.hp = 200;
    status.mp = 90;
    struct Case {
        int specKind;
        Decimal value;
        int hp;
        int mp;
    };
    for (const Case& c : std::vector<Case>{{Define::DB_STATUS_ID_HP_RATE, Decimal::Parse("0.3"), 160, 0},
                                           {Define::DB_STATUS_ID_MP_RATE, Decimal::Parse("0.1"), 0, 59},
                                           {Define::DB_STATUS_ID_HP, Decimal::Parse("45.9"), 45, 0},
                                           {Define::DB_STATUS_ID_MP, Decimal::Parse("20"), 0, 20},
                                           {253, Decimal::Parse("0.5"), 0, 0}}) {
        EXPECT_EQ(BattleCtr::HealAmounts(c.specKind, c.value, status), std::make_pair(c.hp, c.mp))
            << c.specKind;
    }
}

TEST(BattleRules, ChipsCarryTheirStatePayloads) {
    struct Case {
        int kind;
        int addStateId;
        int wantKind;
        Decimal wantValue;
        int wantTime;
    };
    // Buff and debuff chips carry their own effect; poison and regeneration from attacks and heals
    // a fixed HP rate (poison for 3 + a draw of 0 to 9 seconds); any other state an empty payload.
    for (const Case& c : std::vector<Case>{{3, 11, 253, Decimal::Parse("0.2"), 45},
                                           {4, 61, 253, Decimal::Parse("0.2"), 45},
                                           {1, 2, Define::DB_STATUS_ID_HP_RATE, Decimal::Parse("-0.02"), 12},
                                           {2, 1, Define::DB_STATUS_ID_HP_RATE, Decimal::Parse("0.01"), 30},
                                           {1, 4, 0, 0, 0}}) {
        // A fresh script for each case keeps a draw that one case leaves unused from reaching the
        // next. The single 9 makes the poison time 3 + 9 = 12 seconds, the longest it can be.
        auto script = std::make_unique<engine::ScriptedRandom>();
        script->Push(9);
        engine::Random::SetSource(std::move(script));
        BattleCtr::ChipAction action;
        action.kind = c.kind;
        action.addStateId = c.addStateId;
        action.addStateInvokeRate = 4000;
        // Every case gets the same effect of its own, 253 at 0.2 for 45 seconds. Only the buff and
        // debuff rows expect it back, so the other rows prove that it was replaced or dropped.
        action.specKind = 253;
        action.specValue = Decimal::Parse("0.2");
        action.availableTime = 45;
        const std::optional<BattleAction::AddStateInfo> state = BattleCtr::StatePayload(action);
        ASSERT_TRUE(state) << c.kind << "/" << c.addStateId;
        EXPECT_EQ(state->addStateId, c.addStateId);
        EXPECT_EQ(state->invokeRate, 4000);
        EXPECT_EQ(state->kind, c.wantKind) << c.kind << "/" << c.addStateId;
        EXPECT_EQ(state->value, c.wantValue) << c.kind << "/" << c.addStateId;
        EXPECT_EQ(state->time, c.wantTime) << c.kind << "/" << c.addStateId;
    }
    // The source is static, so without this the script would go on serving draws to code that runs
    // later.
    engine::Random::UseDefaultSource();
    // With no addStateId set there is no payload at all. That differs from state 4 above, whose
    // payload is empty but present and still carries its id and invoke rate.
    BattleCtr::ChipAction none;
    none.kind = 1;
    EXPECT_FALSE(BattleCtr::StatePayload(none).has_value());
}

// The checks after 0.5 and 0.7 seconds bracket the delay: until it ends nothing ticks and the
// skill button is in its through state, and afterwards one stamina has been charged.
TEST_F(BattleSceneTest, StartOrderChargesTheFirstFightAfterSixTenthsOfASecond) {
    // The hand-off is static because it is made before the scene and its controller exist. The
    // chips go in here too, since the buttons are filled from them when the battle is entered.
    BattleCtr::SetStage(Stage(1));
    Equip(SkillChip(1, 1, 1));
    Insert(ItemChip(1, 2));
    BattleCtr& ctr = EnterBattle();
    EXPECT_EQ(ExceptionCount(), 0);
    // Stamina rule picked: not infinite for a fresh player; nothing charged before the first fight.
    EXPECT_FALSE(ctr.IsStaminaInfinity());
    EXPECT_EQ(Game().stamina, 500);
    EXPECT_FALSE(ctr.IsTicking());
    // Buttons from the chips: the skill in slot 1, the item in slot 2.
    EXPECT_TRUE(ctr.GetSkillButtons()[0]->IsIconShown());
    EXPECT_FALSE(ctr.GetSkillButtons()[1]->IsIconShown());
    EXPECT_TRUE(ctr.GetItemButtons()[1]->IsIconShown());
    // No member: the party stands at x 212, its level-up effect and text with it, and every member
    // view is hidden.
    EXPECT_FLOAT_EQ(ctr.GetPartyActorController().Rect().GetAnchoredPosition().x, 212.0f);
    EXPECT_FLOAT_EQ(ctr.GetLevelUpEffectAnimator()->Rect().GetAnchoredPosition().x, 212.0f);
    EXPECT_FLOAT_EQ(ctr.GetLevelUpToastBase()->Rect().GetAnchoredPosition().x, 212.0f);
    for (MemberActorController* member : ctr.GetMemberActorControllers())
        EXPECT_FALSE(member->GetGameObject().IsActiveSelf());
    RunSeconds(0.5f);
    EXPECT_FALSE(ctr.IsTicking());
    EXPECT_TRUE(ctr.GetSkillButtons()[0]->IsThrough());
    RunSeconds(0.2f);
    EXPECT_TRUE(ctr.IsTicking());
    // The charge has to reach both the row in memory and the stored one, so that leaving right
    // after the start does not give the stamina back.
    EXPECT_EQ(Game().stamina, 499);
    EXPECT_EQ(StoredGame().stamina, 499);
    EXPECT_FALSE(ctr.GetSkillButtons()[0]->IsThrough());
    EXPECT_EQ(UiHarness::ReadText(*ctr.GetStageLabel()->GetGameObject().GetParent()),
              BattleCtr::StageLabel(ctr.GetState()->GetStageName(), 1, 1, ctr.GetBossFloor()));
}

// The member is put in slot 2, so the second view is shown and bound while its neighbours stay
// hidden. One member is enough to keep the party at x 0 instead of 212, and the level-up effect
// and text must follow it.
TEST_F(BattleSceneTest, EquippedMembersAreBoundAndThePartyKeepsItsPlace) {
    BattleCtr::SetStage(Stage(1));
    Insert(Member(1, 1, 2));
    BattleCtr& ctr = EnterBattle();
    EXPECT_EQ(ExceptionCount(), 0);
    EXPECT_FLOAT_EQ(ctr.GetPartyActorController().Rect().GetAnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(ctr.GetLevelUpEffectAnimator()->Rect().GetAnchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(ctr.GetLevelUpToastBase()->Rect().GetAnchoredPosition().x, 0.0f);
    const auto& members = ctr.GetMemberActorControllers();
    EXPECT_FALSE(members[0]->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(members[1]->GetGameObject().IsActiveSelf());
    EXPECT_NE(members[1]->GetStatusManager(), nullptr);
    EXPECT_FALSE(members[2]->GetGameObject().IsActiveSelf());
    Shoot("battle_scene_start");
}

} // namespace
} // namespace battlescenetest

namespace battlescenetest {
namespace {

using engine::UiHarness;

TEST_F(BattleSceneTest, AStageWhoseStartFloorIsTheBossFloorBeginsWithTheBoss) {
    DungeonClearTransactionData stage = Stage(1);
    // The battle opens on the floor after startFloorNum, so one below the boss floor makes the
    // first fight the boss fight.
    stage.startFloorNum = stage.masterData->floor - 1;
    BattleCtr::SetStage(stage);
    BattleCtr& ctr = EnterBattle();
    EXPECT_EQ(ctr.GetNowFloor(), stage.masterData->floor);
    ASSERT_NE(ctr.GetEnemy(), nullptr);
    EXPECT_EQ(ctr.GetEnemy()->GetMasterData().id, stage.masterData->bossId);
    EXPECT_EQ(ctr.GetEnemy()->GetMasterData().cls, stage.subSpecData->maxClass);
    // A boss takes the whole spread rather than a draw from it, and the highest class of the
    // stage. At a stage level of 10, for example, the spread is 2 and the boss has level 12.
    const int level = stage.masterData->level + BattleCtr::EnemyLevelSpread(stage.masterData->level);
    EXPECT_EQ(ctr.GetEnemy()->GetLevel(), level);
    EXPECT_TRUE(Shows("【BOSS】"));
    EXPECT_TRUE(Shows("Lv." + std::to_string(level)));
}

// The boss id is listed twice, so taking out just one copy would still leave the boss among the
// candidates.
TEST_F(BattleSceneTest, OrdinaryEnemiesComeFromTheCachedCandidatesWithoutTheBoss) {
    DungeonClearTransactionData stage = Stage(2);
    const int boss = stage.masterData->bossId;
    // The boss in the exception list would make it a candidate; the battle takes it out.
    stage.masterData->exceptionMonsterIds = std::to_string(boss) + "." + std::to_string(boss);
    BattleCtr::SetStage(stage);
    BattleCtr& ctr = EnterBattle();
    EXPECT_TRUE(ctr.GetExceptionMonsterIds().empty());
    ASSERT_TRUE(ctr.GetEnemyDataList().has_value());
    const std::vector<MonsterMasterData> candidates = *ctr.GetEnemyDataList();
    ASSERT_FALSE(candidates.empty());
    for (const MonsterMasterData& row : candidates)
        EXPECT_NE(row.id, boss);

    // Level L + a draw of 0 to the spread; the candidate drawn uniformly from the cached list.
    const int level = stage.masterData->level;
    const int spread = BattleCtr::EnemyLevelSpread(level);
    clocktest::RecordingRandom& random = Script();
    // These are the upper ends of both draws: the last candidate and the full spread. The bounds
    // asked for must come in the same order, candidate before level, and are exclusive, hence
    // spread + 1 for a draw of 0 to the spread.
    random.Push(static_cast<int>(candidates.size()) - 1).Push(spread);
    ctr.SetEnemy(level, *stage.subSpecData, false, boss);
    EXPECT_EQ((random.mAsked), (std::vector<int>{static_cast<int>(candidates.size()), spread + 1}));
    EXPECT_EQ(ctr.GetEnemy()->GetMasterData().id, candidates.back().id);
    EXPECT_EQ(ctr.GetEnemy()->GetLevel(), level + spread);
    // Choosing an enemy reads the cached list without using it up, so later fights draw from the
    // same candidates.
    EXPECT_EQ(ctr.GetEnemyDataList()->size(), candidates.size());
    engine::Random::UseDefaultSource();
}

TEST_F(BattleSceneTest, FloorsWrapIntoLapsAndTheLabelFollows) {
    BattleCtr::SetStage(Stage(1));
    BattleCtr& ctr = EnterBattle();
    const int boss = ctr.GetBossFloor();
    // The battle starts on floor 1, so one step fewer than the boss floor number ends on the boss
    // floor itself. The next step wraps to floor 1 and raises the lap to 2.
    for (int i = 1; i < boss; ++i)
        ctr.IncrementFloorNum(false);
    EXPECT_TRUE(ctr.IsBossFloor());
    ctr.IncrementFloorNum(false);
    EXPECT_EQ(ctr.GetNowFloor(), 1);
    EXPECT_EQ(ctr.GetNowRound(), 2);
    // The label is refreshed by its own call after the counters have moved.
    ctr.UpdateStageLabel();
    EXPECT_EQ(ctr.GetStageLabel()->GetText(),
              BattleCtr::StageLabel(ctr.GetState()->GetStageName(), 2, 1, boss));
    EXPECT_NE(ctr.GetStageLabel()->GetText().find("2周目"), std::string::npos);
    // Passing true starts over instead of advancing: the floor is 1 and the lap falls back from 2
    // to 1.
    ctr.IncrementFloorNum(true);
    EXPECT_EQ(ctr.GetNowFloor(), 1);
    EXPECT_EQ(ctr.GetNowRound(), 1);
}

TEST_F(BattleSceneTest, NoStaminaLeftShowsTheDialogAndTheFightNeverStarts) {
    // The zero is saved before the scene is entered, so the battle finds it whether it reads the
    // row in memory or the stored one.
    Game().stamina = 0;
    MyDatabase::Instance().GetGameTransactionTable()->Update();
    BattleCtr::SetStage(Stage(1));
    BattleCtr& ctr = EnterBattle();
    RunSeconds(0.7f);
    EXPECT_FALSE(ctr.IsTicking());
    // Only the opening of the message is looked for. substr counts bytes, and 12 bytes hold four
    // characters of three bytes each in UTF-8.
    EXPECT_TRUE(Shows(TextManager::Get(TextManager::KEY::LABEL_GAMEOVER_STAMINA).substr(0, 12)));
    Shoot("battle_stamina_exhausted");
    UiHarness::TapText(TextManager::Get(TextManager::KEY::LABEL_OK));
    RunSeconds(0.2f);
    EXPECT_EQ(LoadingCtr::sNextSceneName, Define::SCENE_MAIN_MENU);
    EXPECT_EQ(StoredGame().stamina, 0);
}

TEST_F(BattleSceneTest, InfiniteStaminaChargesNothing) {
    // The item must be owned before the battle is entered, because the stamina rule is picked at
    // the start.
    Insert(ExpandableItemTransactionData(Define::DB_EX_ITEM_ID_INFINITY_STAMINA, 1));
    BattleCtr::SetStage(Stage(1));
    BattleCtr& ctr = EnterBattle();
    EXPECT_TRUE(ctr.IsStaminaInfinity());
    RunSeconds(0.7f);
    EXPECT_TRUE(ctr.IsTicking());
    EXPECT_EQ(StoredGame().stamina, 500);
    // The header shows the placeholder in place of a percentage when stamina is infinite.
    EXPECT_EQ(UiHarness::ReadText(*ctr.GetHeaderPanel().GetGameObject().Find("Stamina")),
              std::string(Define::NOTHING) + "%");
}

// No monster has to match kind 999. The battle then reports one exception and leaves for the menu,
// rather than staying on a screen with no enemy.
TEST_F(BattleSceneTest, AStageWithoutCandidatesIsReportedAndGoesBackToTheMenu) {
    DungeonClearTransactionData stage = Stage(1);
    stage.subSpecData->kindIds = "999";
    BattleCtr::SetStage(stage);
    EnterBattle(true);
    // This stops the test on a mismatch, because front() on an empty list of logs would be
    // undefined.
    ASSERT_EQ(ExceptionCount(), 1);
    EXPECT_NE(Env().LogsOf(engine::LogKind::Exception).front().text.find("no enemy candidate"),
              std::string::npos);
    RunSeconds(0.1f);
    EXPECT_EQ(LoadingCtr::sNextSceneName, Define::SCENE_MAIN_MENU);
}

// SetStage is deliberately not called here. Without a stage the controller has no state, so
// callers of GetState must expect null until the scene has changed.
TEST_F(BattleSceneTest, ABattleEnteredWithoutAHandOffGoesBackToTheMenu) {
    BattleCtr& ctr = EnterBattle();
    EXPECT_EQ(LoadingCtr::sNextSceneName, Define::SCENE_MAIN_MENU);
    EXPECT_EQ(ctr.GetState(), nullptr);
    EXPECT_FALSE(ctr.IsTicking());
}

TEST_F(BattleSceneTest, PauseFreezesTheStartAndBlocksTheScreen) {
    BattleCtr::SetStage(Stage(1));
    BattleCtr& ctr = EnterBattle();
    // Sounds from entering the battle are dropped, so the list compared below holds just the pause
    // button's.
    ClearSounds();
    ctr.OnClickPauseButton();
    EXPECT_EQ(engine::Time::GetTimeScale(), 0.0f);
    EXPECT_TRUE(ctr.GetPausePanel()->IsActiveSelf());
    EXPECT_EQ(Sounds(), std::vector<std::string>{Define::SOUND_BUTTON});
    // Two seconds is well past the 0.6 second start delay, so the delay must run on scaled time,
    // which stands still at a scale of 0.
    RunSeconds(2.0f);
    EXPECT_FALSE(ctr.IsTicking());
    // The panel lies over everything: the footer's stage button hears nothing.
    UiHarness::Tap(*ctr.GetFooterPanel().GetGameObject().Find("StageButton"));
    Step();
    EXPECT_FALSE(Shows(TextManager::Get(TextManager::KEY::LABEL_INTERRUPT)));
    Shoot("battle_paused");
    UiHarness::Tap(*ctr.GetPausePanel()->Find("RestartButton"));
    Step();
    EXPECT_EQ(engine::Time::GetTimeScale(), 1.0f);
    EXPECT_FALSE(ctr.GetPausePanel()->IsActiveSelf());
    // Once the scale is 1 again the pending start goes on and the fight begins, so pausing delays
    // it without cancelling it.
    RunSeconds(0.7f);
    EXPECT_TRUE(ctr.IsTicking());
}

// Leaving has to put the time scale back to 1 itself. At 0, anything timed by scaled time on the
// way to the menu would wait forever.
TEST_F(BattleSceneTest, LeavingWhilePausedReachesTheMenu) {
    BattleCtr::SetStage(Stage(1));
    BattleCtr& ctr = EnterBattle();
    ctr.OnClickPauseButton();
    ctr.BackMenu();
    EXPECT_EQ(engine::Time::GetTimeScale(), 1.0f);
    // The loop ends as soon as the menu is active. Its limit of 400 steps of 0.05 seconds, 20
    // simulated seconds, turns a transition that hangs into a failure.
    for (int i = 0; i < 400 && engine::SceneManager::GetActiveSceneName() != Define::SCENE_MAIN_MENU; ++i)
        Step(0.05f);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), Define::SCENE_MAIN_MENU);
}

// Like BackMenu, ContinueBattle must undo the pause, but it names the battle itself as the next
// scene.
TEST_F(BattleSceneTest, ContinueBattleComesBackToTheBattleAtSpeed) {
    BattleCtr::SetStage(Stage(1));
    BattleCtr& ctr = EnterBattle();
    ctr.OnClickPauseButton();
    ctr.ContinueBattle();
    EXPECT_EQ(engine::Time::GetTimeScale(), 1.0f);
    EXPECT_EQ(LoadingCtr::sNextSceneName, Define::SCENE_BATTLE);
}

TEST_F(BattleSceneTest, TheInterruptDialogOffersToLeave) {
    BattleCtr::SetStage(Stage(1));
    BattleCtr& ctr = EnterBattle();
    // Waiting past the start delay means that a running fight is interrupted, not one that has yet
    // to begin.
    RunSeconds(0.7f);
    ctr.OnClickStageButton();
    Step();
    EXPECT_TRUE(Shows(TextManager::Get(TextManager::KEY::LABEL_INTERRUPT_GAME_STAGE).substr(0, 9)));
    Shoot("battle_interrupt");
    UiHarness::TapText(TextManager::Get(TextManager::KEY::LABEL_INTERRUPT));
    RunSeconds(0.2f);
    // Confirming the dialog ends the fight as a game over of the party and also sends the player
    // to the menu.
    EXPECT_TRUE(ctr.IsPartyGameOver());
    EXPECT_EQ(LoadingCtr::sNextSceneName, Define::SCENE_MAIN_MENU);
}

// Both values exist only in memory until the pause: one in the controller, the other in
// FooterMaterialHolder. The application may not come back from a pause, so OnApplicationPause has
// to store them.
TEST_F(BattleSceneTest, AppPauseWritesTheDoubleGetSecondsAndTheMaterials) {
    BattleCtr::SetStage(Stage(1));
    BattleCtr& ctr = EnterBattle();
    TotalOptionTransactionData seconds;
    seconds.id = 1;
    seconds.num = 1234;
    ctr.DoubleGetSecondData() = seconds;
    FooterMaterialHolder::AddFooterMaterial(Define::DB_EX_ITEM_ID_FIRE, 7);
    ctr.OnApplicationPause(true);
    EXPECT_EQ(MyDatabase::Instance().Get<TotalOptionTransactionTable>()->GetDoubleGetSecondData().num, 1234);
    // Reading the row with plain SQL bypasses the table classes, so a value that merely sits in
    // their memory cannot pass.
    DataTable fire = Db().ExecuteQuery(
        "SELECT CAST(num AS INTEGER) AS num FROM ExpandableItemTransaction WHERE itemId = 101;");
    ASSERT_EQ(fire.RowCount(), 1u);
    EXPECT_EQ(DbColumn::GetInt64Value(fire[0], "num"), 7);
}

// A tutorial controller as the tutorial library makes one.
class TestTutorialCtr : public BattleCtr {};

TEST_F(BattleSceneTest, TheSelectorKeepsTheNormalControllerAndRemovesTheOther) {
    BattleCtr::SetStage(Stage(1));
    EnterBattle();
    EXPECT_TRUE(UiHarness::Find("Canvas/NormalCtr")->IsActiveSelf());
    // The losing controller and the selector are looked for one frame later, because their removal
    // is not checked to be immediate.
    Step();
    EXPECT_EQ(UiHarness::Find("Canvas/TutorialCtr"), nullptr);
    EXPECT_EQ(UiHarness::Find("Canvas/Selecter")->GetComponentOf<BattleCtrSelecter>(), nullptr);
}

TEST_F(BattleSceneTest, TheTutorialFlagIsConsumedOnce) {
    engine::ComponentRegistry::Register<TestTutorialCtr>("TestTutorialCtr");
    // The maker adds its controller to the holder it is given and copies the wiring over from the
    // normal one, so both refer to the same views. It returns the controller that will run the
    // battle.
    BattleCtrSelecter::SetTutorialCtrMaker(
        [](engine::GameObject& holder, const BattleCtr& wiring) -> BattleCtr& {
            auto& ctr = holder.AddComponent<TestTutorialCtr>();
            BattleCtrSelecter::CopyWiring(wiring, ctr);
            return ctr;
        });
    BattleCtr::SetStage(Stage(1));
    BattleCtrSelecter::sIsTutorial = true;
    BattleCtr& tutorial = EnterBattle();
    EXPECT_NE(dynamic_cast<TestTutorialCtr*>(&tutorial), nullptr);
    // Entering the battle clears the flag. The maker stays set, so the flag alone decides that the
    // second battle below gets the normal controller.
    EXPECT_FALSE(BattleCtrSelecter::sIsTutorial);
    // The tutorial controller drives the scene's own views.
    EXPECT_EQ(tutorial.GetStageLabel(),
              &UiHarness::Get("Canvas/StageLabel/Text").GetComponentOf<engine::Text>()[0]);
    EXPECT_TRUE(tutorial.GetPartyActorController().GetGameObject().IsActiveInHierarchy());
    Step();
    EXPECT_EQ(UiHarness::Find("Canvas/NormalCtr"), nullptr);
    // The next battle (a restart, or one from the menu) is the normal one.
    BattleCtr& next = EnterBattle();
    EXPECT_EQ(dynamic_cast<TestTutorialCtr*>(&next), nullptr);
}

// A bad row in the shipped data would otherwise show up only when a player enters that stage. The
// queries filter by kind, type, class range and exception ids, as the battle's candidates are
// limited.
TEST_F(BattleSceneTest, EveryShippedStageAndQuestHasEnemyCandidates) {
    MonsterMasterTable& monsters = MyDatabase::Require<MonsterMasterTable>();
    auto ids = [](const std::string& list) { return StringUtil::ParseNumsArrayStringToIntList(list); };
    for (const DungeonClearTransactionData& stage :
         MyDatabase::Instance().GetDungeonClearTransactionTable()->SelectAll()) {
        ASSERT_TRUE(stage.masterData && stage.subSpecData) << stage.dungeonId;
        const int boss = stage.masterData->bossId;
        EXPECT_TRUE(monsters.SelectFromPrimaryKey(boss).has_value()) << "stage " << stage.dungeonId;
        std::vector<int> exceptions = ids(stage.masterData->exceptionMonsterIds);
        // The boss may be listed as an exception monster, which would bring it back in. It is
        // taken out here just as the battle does it.
        std::erase(exceptions, boss);
        EXPECT_FALSE(monsters
                         .SelectFromKindAndType(ids(stage.subSpecData->kindIds),
                                                ids(stage.subSpecData->typeIds), {boss}, exceptions,
                                                stage.subSpecData->minClass, stage.subSpecData->maxClass)
                         .empty())
            << "stage " << stage.dungeonId;
    }
    // A quest's boss is drawn from its own pool (or fixed): whichever it is, another monster must remain.
    for (const QuestMasterData& quest : MyDatabase::Require<QuestMasterTable>().SelectAll()) {
        for (int subId : ids(quest.dungeonSubIds)) {
            std::optional<DungeonSubMasterData> sub =
                MyDatabase::Instance().GetDungeonSubMasterTable()->SelectFromPrimaryKey(subId);
            ASSERT_TRUE(sub) << "quest " << quest.id << " pool " << subId;
            const std::vector<int> exceptions = ids(quest.exceptionMonsterIds);
            // No id is excluded in this query, so the result is the full pool that a boss can be
            // drawn from.
            const std::vector<MonsterMasterData> pool = monsters.SelectFromKindAndType(
                ids(sub->kindIds), ids(sub->typeIds), {}, exceptions, sub->minClass, sub->maxClass);
            std::vector<int> bosses;
            for (const MonsterMasterData& row : pool)
                bosses.push_back(row.id);
            // A fixed boss replaces the pool, so only that one monster has to leave another
            // candidate behind.
            if (auto fixed =
                    MyDatabase::Instance().GetQuestFixedMasterTable()->SelectFromPrimaryKey(quest.id))
                bosses = {fixed->bossId};
            for (int boss : bosses) {
                // A copy is edited for each boss, because an id erased for one must be back in the
                // list when the next is tried.
                std::vector<int> rest = exceptions;
                std::erase(rest, boss);
                EXPECT_FALSE(monsters
                                 .SelectFromKindAndType(ids(sub->kindIds), ids(sub->typeIds), {boss}, rest,
                                                        sub->minClass, sub->maxClass)
                                 .empty())
                    << "quest " << quest.id << " pool " << subId << " boss " << boss;
            }
        }
    }
}

} // namespace
} // namespace battlescenetest

namespace battlescenetest {
namespace {

TEST_F(BattleSceneTest, EveryShippedSceneAndTemplateLoads) {
    // Assets refer to components by class name, so the classes must be registered before loading
    // or they would be reported as unknown.
    RegisterStartupComponents();
    for (const auto& problem : engine::AssetCheck::LoadEverything()) {
        // Tutorial templates, and the guided controllers beside some menu dialogs' own, name classes
        // of the library after this one.
        if (problem.asset.find("Tutorial") != std::string::npos) continue;
        if (problem.message.find("unknown component class \"Tutorial") != std::string::npos) continue;
        // This records a failure without ending the test, so one run lists all the broken assets.
        ADD_FAILURE() << problem.asset << ": " << problem.message;
    }
}

} // namespace
} // namespace battlescenetest
