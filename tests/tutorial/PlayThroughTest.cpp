// The whole game played headless like a player against the development server and the shipped
// data: a first start with its terms, registration and name, the five tutorial steps following the
// guide's hand, the farewell, and on into the ordinary menu: the first stage fought to its first
// clear, a level-up and a grade-up of the equipment, a quest fought to its clear.
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/MyDatabase.h"
#include "data/sqlite/DbColumn.h"
#include "data/save/UserData.h"
#include "data/tables/player/GameTransactionTable.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Random.h"
#include "foundation/DateTime.h"
#include "foundation/Define.h"
#include "model/clock/TimeManager.h"
#include "tests/tutorial/PlayerScript.h"
#include "tutorial/TutorialBattleCtr.h"

namespace {

using tutorialtest::SeededRandom;

class PlayThrough : public playtest::PlayerScript {};

// The value `key` has in the preferences file (what the next start reads), without touching the
// values the running game holds; none when it was never saved.
std::optional<bool> SavedBool(const char* key) {
    std::ifstream file(engine::PreferenceStore::GetFile());
    const nlohmann::json saved = nlohmann::json::parse(file, nullptr, false);
    if (saved.is_discarded() || !saved.contains("values") || !saved["values"].contains(key))
        return std::nullopt;
    const nlohmann::json& entry = saved["values"][key];
    if (!entry.contains("bool")) return std::nullopt;
    return entry["bool"].get<bool>();
}

TEST_F(PlayThrough, AFirstStartPlaysTheTutorialThenAStageALevelUpAGradeUpAndAQuest) {
    engine::Random::SetSource(std::make_unique<SeededRandom>());
    Boot();
    FirstStart("ミオ");
    ASSERT_TRUE(RunUntilScene(Define::SCENE_MAIN_MENU));
    StepFrames(90);
    Milestone("menu");
    const GameTransactionData& game = MyDatabase::Require<GameTransactionTable>().GetData();
    EXPECT_EQ(game.name, "ミオ");
    EXPECT_TRUE(game.tutorialFinishDate.empty());

    // Step 1: the hub's talk, its quest button, the list's first quest and the tutorial battle.
    ASSERT_TRUE(PlayUntil([&] { return TextShown(FirstLineOf("1-1")); }, 10)) << "the hub's talk 1-1";
    Milestone("tutorial-hub");
    ASSERT_NO_FATAL_FAILURE(StartTutorialQuest(1));
    ASSERT_TRUE(RunUntilScene(Define::SCENE_BATTLE));
    ASSERT_TRUE(
        PlayUntil([] { return engine::SceneManager::FindObjectOfType<TutorialBattleCtr>() != nullptr; }, 10));
    ASSERT_TRUE(PlayUntil([] { return TalkPanel() != nullptr; }, 10));
    Milestone("tutorial-battle");
    ASSERT_TRUE(PlayUntil([] { return !UserData::Tutorial1(); }, 300)) << "the tutorial battle did not end";
    Milestone("tutorial-battle-won");
    ASSERT_TRUE(
        PlayUntil([&] { return engine::SceneManager::GetActiveSceneName() == Define::SCENE_MAIN_MENU; }, 30));
    ASSERT_TRUE(PlayUntil([&] { return TextShown(FirstLineOf("2-1")); }, 10)) << "the hub's talk 2-1";
    Milestone("menu-after-the-battle");
    EXPECT_TRUE(UserData::Tutorial2()) << "the level-up step comes next";

    ASSERT_NO_FATAL_FAILURE(PlayEquipmentLevelUp());
    ASSERT_NO_FATAL_FAILURE(PlayTalents());
    ASSERT_NO_FATAL_FAILURE(PlayRecruitmentAndFormation());
    const DateTime beforeTheEnd = TimeManager::Instance()->GetNowTime();
    ASSERT_NO_FATAL_FAILURE(PlayCoinShop());
    ASSERT_NO_FATAL_FAILURE(PlayFarewell());
    // Every talk of the tutorial read through, in the order the guide tells them.
    ASSERT_NO_FATAL_FAILURE(
        ExpectTalked({"1-1",  "1-2", "1-3", "1-4", "1-5", "1-6", "1-7", "1-8", "1-9", "1-10",
                      "1-11", "2-1", "2-2", "2-3", "2-4", "2-5", "3-1", "3-2", "3-3", "4-1",
                      "4-2",  "4-3", "4-4", "4-5", "4-6", "5-1", "5-2", "5-3", "6-1"}));
    StepFrames(90);
    Milestone("ordinary-menu");
    const DateTime afterTheEnd = TimeManager::Instance()->GetNowTime();

    // What the next start reads: every step done in the saved preferences, the finish date in the
    // database file from the game clock, the menu no longer locked.
    EXPECT_FALSE(Menu()->IsTutorial());
    for (const char* key :
         {UserData::KEY_TUTORIAL_1, UserData::KEY_TUTORIAL_2, UserData::KEY_TUTORIAL_3,
          UserData::KEY_TUTORIAL_4, UserData::KEY_TUTORIAL_5, UserData::KEY_TUTORIAL_NEED_REWARD})
        EXPECT_EQ(SavedBool(key), false) << key;
    DataTable row = MyDatabase::Instance().GetDb()->ExecuteQuery(
        "SELECT tutorialFinishDate, stamina FROM GameTransaction;", {});
    ASSERT_EQ(row.RowCount(), 1u);
    const std::string stamp = DbColumn::GetStringValue(row[0], "tutorialFinishDate");
    const auto toTheSecond = [](const DateTime& t) { return t.ToString(TimeManager::TIME_MANAGE_FORMAT); };
    const std::optional<DateTime> finished = DateTime::TryParse(stamp);
    ASSERT_TRUE(finished.has_value()) << stamp;
    EXPECT_EQ(toTheSecond(*finished), stamp);
    // The text compares as the time it says.
    EXPECT_LE(toTheSecond(beforeTheEnd), stamp);
    EXPECT_LE(stamp, toTheSecond(afterTheEnd));
    EXPECT_EQ(DbColumn::GetIntValue(row[0], "stamina"), Define::MAX_STAMINA_PT);
    // Two coins for each of the five steps, the lesson's stones bought for 8 in the coin shop, the
    // farewell's 50.
    DataTable coins = MyDatabase::Instance().GetDb()->ExecuteQuery(
        "SELECT num FROM ExpandableItemTransaction WHERE itemId = ?;", {Define::DB_EX_ITEM_ID_GOLD_COIN});
    ASSERT_EQ(coins.RowCount(), 1u);
    EXPECT_EQ(DbColumn::GetLongValue(coins[0], "num"), 5 * 2 - 8 + 50);

    // On as the player goes on after the tutorial.
    ASSERT_NO_FATAL_FAILURE(ReachMenuTop());
    ASSERT_NO_FATAL_FAILURE(ClearFirstStage());
    ASSERT_NO_FATAL_FAILURE(LevelUpEquipment());
    ASSERT_NO_FATAL_FAILURE(GradeUpEquipment());
    ASSERT_NO_FATAL_FAILURE(ClearAQuest());
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
