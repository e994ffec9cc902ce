// The game played on after the tutorial, like a player, against the development server and the
// shipped data: a stage to its first clear, a level-up and a grade-up in the menu and a quest.
#include <map>
#include <memory>
#include <utility>
#include <string>

#include <gtest/gtest.h>

#include "app/startup/FirstStartChain.h"
#include "data/MyDatabase.h"
#include "data/save/UserData.h"
#include "data/tables/player/DungeonClearTransactionTable.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "data/tables/player/GameTransactionTable.h"
#include "data/tables/player/NpcTransactionTable.h"
#include "data/tables/player/PassiveSkillTransactionTable.h"
#include "data/tables/player/QuestClearTransactionTable.h"
#include "data/tables/player/QuestTransactionTable.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Random.h"
#include "foundation/Define.h"
#include "foundation/Format.h"
#include "foundation/TextManager.h"
#include "menu/quest/QuestSelectDialogController.h"
#include "menu/mainmenu/MainMenuCtr.h"
#include "tests/tutorial/PlayerScript.h"
#include "tests/tutorial/SeededRandom.h"
#include "tutorial/TutorialFlags.h"
#include "tutorial/TutorialReward.h"

namespace {

using engine::UiHarness;
using playtest::Key;
using tutorialtest::SeededRandom;

class PlayOn : public playtest::PlayerScript {
protected:
    void SetUp() override {
        PlayerScript::SetUp();
        mShotPrefix = "PlayOn";
    }

    // The state a new player is in after the tutorial's farewell, made by the game's own code: the
    // first start names the player with every step done, the five step rewards are granted by the
    // tutorial's reward code on the menu, and the hub, finding no step left, plays the farewell
    // (full stamina, the finish date, the end bonus) into the ordinary menu. What the steps did
    // with the menu's screens on the way (a guided level-up, a talent, a recruit, a purchase) is
    // not replayed; the one continuous play-through goes through them for real.
    void FinishTheTutorial(const std::string& name) {
        FirstStartChain::SetStarter(
            [name](BaseBehaviour&, engine::GameObject&, FirstStartDialogEventListener& listener) {
                GameTransactionData& game = MyDatabase::Require<GameTransactionTable>().GetData();
                game.name = name;
                MyDatabase::Require<GameTransactionTable>().Update();
                for (int step = TutorialFlags::FIRST_STEP; step <= TutorialFlags::LAST_STEP; ++step)
                    TutorialFlags::SetDone(step);
                UserData::Save();
                listener.OnFinish();
            });
        Boot();
        ASSERT_TRUE(RunUntil([] { return Menu() != nullptr; }));
        for (int step = TutorialFlags::FIRST_STEP; step <= TutorialFlags::LAST_STEP; ++step)
            TutorialReward::GetTutorial(step, *Menu());
        ASSERT_NO_FATAL_FAILURE(PlayFarewell());
        ASSERT_NO_FATAL_FAILURE(ReachMenuTop());
    }
};

TEST_F(PlayOn, AfterTheTutorialAStageALevelUpAGradeUpAndAQuest) {
    engine::Random::SetSource(std::make_unique<SeededRandom>());
    ASSERT_NO_FATAL_FAILURE(FinishTheTutorial("ミオ"));
    Milestone("menu");
    ASSERT_NO_FATAL_FAILURE(ClearFirstStage());
    ASSERT_NO_FATAL_FAILURE(LevelUpEquipment());
    ASSERT_NO_FATAL_FAILURE(GradeUpEquipment());
    ASSERT_NO_FATAL_FAILURE(ClearAQuest());
    EXPECT_EQ(ExceptionCount(), 0);
}

// A player at level 200, saved from the shipped new-player data through the game's own tables:
// the tutorial long finished, five dungeons open and four cleared, talents raised, fame, enemies
// of the quest givers beaten, coins and materials saved up, a quest on offer and one cleared, no
// experience held past the level.
class PlayOnReincarnation : public PlayOn {
protected:
    static constexpr int LEVEL = 200;

    static void PrepareLevel200Save() {
        GameTransactionTable& games = MyDatabase::Require<GameTransactionTable>();
        GameTransactionData& game = games.GetData();
        game.name = "ソラ";
        game.level = LEVEL;
        game.maxLevel = LEVEL;
        game.exp = 0;
        game.levelUpPoint = 57;
        game.fame = 320;
        game.stamina = 800;
        game.tutorialFinishDate = "2026-11-01 10:00:00";
        games.Update();
        for (int step = TutorialFlags::FIRST_STEP; step <= TutorialFlags::LAST_STEP; ++step)
            TutorialFlags::SetDone(step);
        UserData::Save();

        DungeonClearTransactionTable& dungeons = MyDatabase::Require<DungeonClearTransactionTable>();
        for (int id = 1; id <= 5; ++id) {
            DungeonClearTransactionData dungeon = *dungeons.SelectFromPrimaryKey(id);
            dungeon.releaseFlg = true;
            dungeon.clearFlg = id <= 4;
            dungeon.totalNum = 40 * id;
            dungeon.startFloorNum = id == 5 ? 9 : 0;
            dungeons.Update(dungeon);
        }
        PassiveSkillTransactionTable& talents = MyDatabase::Require<PassiveSkillTransactionTable>();
        for (PassiveSkillTransactionData talent : talents.SelectAll()) {
            talent.level = talent.skillId <= 3 ? 60 * talent.skillId : 0;
            talents.Update(talent);
        }
        NpcTransactionTable& npcs = MyDatabase::Require<NpcTransactionTable>();
        for (NpcTransactionData npc : npcs.SelectAll()) {
            npc.killFlg = npc.npcId <= 4;
            npcs.Update(npc);
        }
        ExpandableItemTransactionTable& stock = MyDatabase::Require<ExpandableItemTransactionTable>();
        for (const auto& [id, num] :
             {std::pair{Define::DB_EX_ITEM_ID_GOLD_COIN, 120}, std::pair{1, 40},
              std::pair{Define::DB_EX_ITEM_ID_FIRE, 2500}, std::pair{Define::DB_EX_ITEM_ID_PLANT, 900}}) {
            ExpandableItemTransactionData row = *stock.SelectFromPrimaryKey(id);
            row.Add(num);
            stock.Update(row);
        }
        QuestTransactionData quest;
        quest.questId = 1001;
        quest.level = 150;
        quest.floor = 80;
        quest.bossId = 101;
        quest.dungeonSubId = 101;
        quest.occerDate = "2026-12-27 00:00:00";
        quest.finishDate = "2030-01-01 00:00:00";
        quest.rewardKind = 4;
        quest.rewardId = 2;
        quest.rewardItemNum = 5;
        MyDatabase::Require<QuestTransactionTable>().Update(quest);
        QuestClearTransactionData cleared;
        cleared.questId = 2001;
        cleared.clearFlg = true;
        MyDatabase::Require<QuestClearTransactionTable>().Update(cleared);
    }

    void BootTheSave() {
        FirstStartChain::SetStarter(
            [](BaseBehaviour&, engine::GameObject&, FirstStartDialogEventListener& listener) {
                PrepareLevel200Save();
                listener.OnFinish();
            });
        Boot();
        ASSERT_TRUE(RunUntil([] { return Menu() != nullptr; }));
    }

    // What is stored, read from the database file rather than the game's cached records.
    static GameTransactionData StoredGame() {
        return *MyDatabase::Require<GameTransactionTable>().SelectFromPrimaryKey(1);
    }
};

TEST_F(PlayOnReincarnation, AtLevel200TheQuestListsSpecialEntryStartsOverWithTheGrantAfterTheTalk) {
    engine::Random::SetSource(std::make_unique<SeededRandom>());
    mShotPrefix = "PlayOnReincarnation";
    ASSERT_NO_FATAL_FAILURE(BootTheSave());
    ASSERT_NO_FATAL_FAILURE(ReachMenuTop());
    Milestone("menu-at-200");
    const std::vector<EquipItemTransactionData> equipment = Equipment();
    std::map<int, int64_t> stock;
    // Beside the grants, a power-up item and the unlimited-stamina item, which stay as they are.
    for (int id : {Define::DB_EX_ITEM_ID_REINCARNATE_STONE, Define::DB_EX_ITEM_ID_GOLD_COIN, 1,
                   Define::DB_EX_ITEM_ID_INFINITY_STAMINA})
        stock[id] = Stock(id);
    for (int id = Define::DB_EX_ITEM_ID_FIRE; id <= Define::DB_EX_ITEM_ID_PLANT; ++id)
        stock[id] = Stock(id);

    UiHarness::TapPath(OnMenu("Panel1/Button5"));
    engine::GameObject* dialog = WaitFor<QuestSelectDialogController>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapOn(*dialog, "Panel/SpecialQuests/Panel1/Stage2"));
    Milestone("reincarnation-entry");
    ASSERT_NO_FATAL_FAILURE(TapOn(*dialog, "Panel/PositiveButton"));
    // Level 200 with nothing held past it: the smallest grant.
    SeeAndTap(StringFormat(TextManager::Get(Key::DESC_REINCARNATION), 5, 30000));
    Milestone("reincarnation-confirm");
    EXPECT_EQ(StoredGame().level, LEVEL) << "nothing is written before the talk ends";
    TapText(TextManager::Get(Key::LABEL_REINCARNATION));
    StepOne();
    ASSERT_TRUE(PlayUntil([] { return TalkPanel() != nullptr; }, 5)) << "the reincarnation talk";
    StepFrames(30);
    Milestone("reincarnation-talk");
    EXPECT_EQ(StoredGame().level, LEVEL) << "nor during it";
    ASSERT_TRUE(PlayUntil([] { return TalkPanel() == nullptr; }, 60));
    ASSERT_TRUE(
        PlayUntil([] { return engine::SceneManager::GetActiveSceneName() == Define::SCENE_LOADING; }, 5));
    ASSERT_NO_FATAL_FAILURE(ReachMenuTop());
    Milestone("menu-after-reincarnation");

    const GameTransactionData game = StoredGame();
    EXPECT_EQ(game.level, 1);
    EXPECT_EQ(game.exp, 0);
    EXPECT_EQ(game.levelUpPoint, 0);
    EXPECT_EQ(game.fame, 0);
    EXPECT_EQ(game.reincarnationNum, 1);
    EXPECT_EQ(game.GetQuestLimitedFlg(QuestSelectDialogController::INDEX_LIMITED_QUEST_TENSEI), 1);
    EXPECT_EQ(game.maxLevel, LEVEL) << "kept";
    EXPECT_EQ(game.stamina, 800) << "kept";
    for (const DungeonClearTransactionData& dungeon :
         MyDatabase::Require<DungeonClearTransactionTable>().SelectAll()) {
        SCOPED_TRACE("dungeon " + std::to_string(dungeon.dungeonId));
        EXPECT_EQ(dungeon.releaseFlg, dungeon.dungeonId == 1);
        EXPECT_FALSE(dungeon.clearFlg);
        EXPECT_EQ(dungeon.totalNum, 0);
        EXPECT_EQ(dungeon.startFloorNum, 0);
    }
    const std::vector<EquipItemTransactionData> after = Equipment();
    ASSERT_EQ(after.size(), equipment.size() + 6) << "everything owned stays, six pieces come";
    const std::pair<int, int> news[] = {{21, 3}, {1001, 61}, {2001, 91}, {3001, 3}, {4001, 61}, {5001, 91}};
    for (std::size_t i = 0; i < 6; ++i) {
        const EquipItemTransactionData& piece = after[equipment.size() + i];
        EXPECT_EQ(piece.itemId, news[i].first);
        EXPECT_EQ(piece.materialId, news[i].second);
        EXPECT_EQ(piece.optionIds, "0.0.0");
        EXPECT_EQ(piece.level, 0);
        EXPECT_EQ(piece.partsId, Define::NO_SLOT) << "not worn";
    }
    std::map<int, int64_t> expected = stock;
    expected[Define::DB_EX_ITEM_ID_REINCARNATE_STONE] += 1;
    expected[Define::DB_EX_ITEM_ID_GOLD_COIN] += 5;
    for (int id = Define::DB_EX_ITEM_ID_FIRE; id <= Define::DB_EX_ITEM_ID_PLANT; ++id)
        expected[id] += 30000;
    for (const auto& [id, num] : expected)
        EXPECT_EQ(Stock(id), num) << "item " << id;
    for (const PassiveSkillTransactionData& talent :
         MyDatabase::Require<PassiveSkillTransactionTable>().SelectAll())
        EXPECT_EQ(talent.level, 0) << "talent " << talent.skillId;
    for (const NpcTransactionData& npc : MyDatabase::Require<NpcTransactionTable>().SelectAll())
        EXPECT_FALSE(npc.killFlg) << "npc " << npc.npcId;
    EXPECT_TRUE(MyDatabase::Require<QuestTransactionTable>().SelectAll().empty());
    EXPECT_TRUE(MyDatabase::Require<QuestClearTransactionTable>().SelectAll().empty());
    EXPECT_TRUE(UiHarness::FindByText("Lv.1") != nullptr) << "the header shows the new level";
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
