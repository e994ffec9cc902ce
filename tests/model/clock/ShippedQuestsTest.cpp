/*
 * Runs the quest rules against the game database in the build's assets rather than hand-made rows,
 * so a fault in the data itself fails here. One test opens the scenario quests for a level 2500
 * player and compares them with the fixed master table; the other draws random quests at five
 * levels and checks their ranges. Both read the offers back from QuestTransaction and put them
 * through the same grant-and-label check.
 */
#include "data/tables/master/QuestFixedMasterData.h"
#include "data/tables/master/QuestMasterData.h"
#include "data/tables/player/QuestTransactionData.h"
#include "data/tables/player/QuestTransactionTable.h"
#include "foundation/StringUtil.h"
#include "model/clock/DungeonRewardManager.h"
#include "model/clock/QuestManager.h"
#include "tests/model/clock/ClockFixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace clocktest {
namespace {

// The rules over the shipped game data, with the ordinary random source: every quest the data can
// offer must spawn, and every reward it names must be granted and labelled.
class ShippedQuestsTest : public ClockTest {
protected:
    std::filesystem::path DatabaseTemplate() const override {
        return std::filesystem::path(GAME_BUILD_DIR) / "assets" / "gamedata.db";
    }
    // The default source goes in after the base SetUp, so it is the one in force when the test
    // body runs.
    void SetUp() override {
        ClockTest::SetUp();
        engine::Random::UseDefaultSource();
    }

    static std::vector<QuestTransactionData> Offers() {
        return MyDatabase::Instance().GetQuestTransactionTable()->SelectAllWithOrder(
            QuestTransactionTable::ORDER_BY_OCCER_DATE);
    }

    // Uses EXPECT, so one bad reward does not hide the next. A text equal to GET_REWARD_ITEM_1
    // counts as a failed label.
    static void GrantAndLabel(const QuestTransactionData& offer) {
        EXPECT_NO_THROW(
            DungeonRewardManager::GetItem(offer.rewardKind, offer.rewardId, offer.rewardItemNum, offer.level))
            << "quest " << offer.questId;
        EXPECT_NE(
            DungeonRewardManager::GetText(offer.rewardKind, offer.rewardId, offer.rewardItemNum, offer.level),
            Define::GET_REWARD_ITEM_1)
            << "quest " << offer.questId;
    }
};

TEST_F(ShippedQuestsTest, EveryScenarioQuestOpensForATopPlayerWithItsFixedValuesAndGrantableReward) {
    RunningClock("2026-05-01 12:00:00");
    Game().level = 2500;
    QuestManager::CheckNewQuest();
    const std::vector<QuestTransactionData> offers = Offers();
    std::vector<int> ids;
    for (const QuestTransactionData& offer : offers) {
        ids.push_back(offer.questId);
        const auto fixed =
            MyDatabase::Instance().GetQuestFixedMasterTable()->SelectFromPrimaryKey(offer.questId);
        // ASSERT, because fixed is dereferenced right below.
        ASSERT_TRUE(fixed) << offer.questId;
        EXPECT_EQ(offer.level, fixed->level);
        EXPECT_EQ(offer.floor, fixed->floor);
        EXPECT_EQ(offer.bossId, fixed->bossId);
        EXPECT_EQ(offer.occerDate, "2026-05-01 12:00:00");
        GrantAndLabel(offer);
    }
    // The offers share one occerDate, so their order carries no meaning and both lists are sorted.
    // Comparing whole vectors also catches a quest opened twice.
    std::sort(ids.begin(), ids.end());
    std::vector<int> expected;
    for (const auto& threshold : QuestManager::SCENARIO_THRESHOLDS) {
        expected.push_back(threshold.questId);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ids, expected);
}

TEST_F(ShippedQuestsTest, RandomQuestsOfManyBandsStayInTheirRangesAndTheirRewardsCanBeGranted) {
    RunningClock("2026-05-01 12:00:00");
    for (const int level : {1, 35, 200, 600, 2500}) {
        for (int round = 0; round < 6; ++round) {
            SCOPED_TRACE(level);
            // Emptying the table first is what lets the size check below demand exactly 3.
            MyDatabase::Instance().GetDb()->ExecuteNonQuery("DELETE FROM QuestTransaction;");
            QuestManager::AddNewQuestRandom(level, 3, "2026-05-01 08:00:00", "2026-05-01 20:00:00");
            const std::vector<QuestTransactionData> offers = Offers();
            ASSERT_EQ(offers.size(), 3u);
            for (const QuestTransactionData& offer : offers) {
                ASSERT_TRUE(offer.masterData) << offer.questId;
                EXPECT_EQ(offer.masterData->kind, QuestManager::KIND_RANDOM);
                // At level 35 the accepted range is 22 to 35: floor(22.75) below, ceil(33.25) + 1
                // above.
                EXPECT_GE(offer.level, static_cast<int>(std::floor(0.65 * level)));
                EXPECT_LE(offer.level, static_cast<int>(std::ceil(0.95 * level)) + 1);
                EXPECT_GE(offer.floor, 1);
                EXPECT_LE(offer.floor, QuestManager::MAX_RANDOM_FLOOR);
                // The master row holds its pools as list text; the offer must have picked one of
                // them.
                const std::vector<int> pools =
                    StringUtil::ParseNumsArrayStringToIntList(offer.masterData->dungeonSubIds);
                EXPECT_NE(std::find(pools.begin(), pools.end(), offer.dungeonSubId), pools.end());
                GrantAndLabel(offer);
            }
        }
    }
}

} // namespace
} // namespace clocktest
