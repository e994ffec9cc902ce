/*
 * Runs tutorial rewards against the test database and compares the stored stock and game row, read
 * before and after, with what each step should add. A table of cases covers the five steps, and
 * narrower tests cover the grant order, a missing stock row, the count limit and level-ups. Stored
 * data is prepared first, then the scene is built, then the reward is called, because the header
 * texts and shared counts have to agree with the store afterwards. Where a loop builds several
 * scenes, each is destroyed and a frame stepped before the next.
 */
#include "tutorial/TutorialReward.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/tables/player/MissingTransactionRowError.h"
#include "menu/base/HeaderPanel.h"
#include "model/combat/CharaStatusHolder.h"
#include "model/growth/LevelManager.h"
#include "tests/tutorial/TutorialFixture.h"

namespace tutorialtest {
namespace {

struct RewardCase {
    int step;
    std::map<int, int64_t> items; // stock grants besides the element materials
    int64_t materials;            // added to each of 101 to 106
    int64_t exp;
};

const RewardCase REWARDS[] = {
    {1, {{2, 2}, {202, 2}}, 100, 0},
    {2, {{202, 2}}, 500, 0},
    {3, {{202, 2}}, 0, 20},
    {4, {{202, 2}}, 1000, 0},
    {5,
     {{1, 3}, {2, 25}, {3, 3}, {4, 3}, {6, 3}, {7, 3}, {8, 3}, {9, 10}, {10, 3}, {11, 10}, {202, 2}},
     0,
     0},
};

// Expected values are differences from a fresh snapshot, so what earlier cases granted does not
// matter. Comparing the whole map also catches a grant to an item the table does not list.
TEST_F(TutorialTest, EachStepGrantsItsTableAndWritesItAtOnce) {
    for (const RewardCase& c : REWARDS) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        TestPlayCtr& ctr = MakeScene(true);
        const std::map<int, int64_t> before = StoredStock();
        // Experience counted from level 1, whatever levels it raised.
        auto totalExp = [] {
            const GameTransactionData g = StoredGame();
            return LevelManager::GetTotalExp(g.level) + g.exp;
        };
        // Taken before the grant, because a level-up lowers the held experience while this sum
        // still grows by exactly the points given, 20 for step 3.
        const int64_t expBefore = totalExp();

        TutorialReward::GetTutorial(c.step, ctr);

        std::map<int, int64_t> expected = before;
        for (const auto& [id, num] : c.items)
            expected[id] += num;
        // The six ids run from 101 to 106, so step 2 adds 500 to each of them and step 3 adds
        // nothing.
        for (int i = 0; i < 6; ++i)
            expected[Define::DB_EX_ITEM_ID_FIRE + i] += c.materials;
        EXPECT_EQ(StoredStock(), expected);
        EXPECT_EQ(totalExp(), expBefore + c.exp);
        EXPECT_EQ(HeaderText("Coin"), std::to_string(expected[Define::DB_EX_ITEM_ID_GOLD_COIN]));
        // Index 5 is the last material, id 106; the in-memory count has to match the row just
        // written.
        EXPECT_EQ(FooterMaterialHolder::GetFooterMaterials()[5], expected[106]) << "the shared counts";
        engine::Destroy(ctr.GetGameObject());
        Step();
    }
}

TEST_F(TutorialTest, ItemsAreGrantedInTheOrderTheRewardListsThem) {
    const std::vector<std::pair<int, int64_t>> step5 = {{1, 3}, {2, 25}, {3, 3},  {4, 3},   {6, 3},  {7, 3},
                                                        {8, 3}, {9, 10}, {10, 3}, {11, 10}, {202, 2}};
    // A vector rather than a map, since a map would sort by id and hide the order under test.
    std::vector<std::pair<int, int64_t>> listed;
    for (const TutorialReward::Grant& g : TutorialReward::GetItems(5))
        listed.emplace_back(g.itemId, g.num);
    EXPECT_EQ(listed, step5);
    ASSERT_EQ(TutorialReward::GetItems(1).size(), 2u);
    EXPECT_EQ(TutorialReward::GetItems(1)[0].itemId, 2) << "the stone before the coins";
}

TEST_F(TutorialTest, AMissingStockRowWritesNothingOfTheReward) {
    // Step 1 grants item 2 before item 202, so removing this row makes the reward fail halfway,
    // after a grant has already been made.
    Db().ExecuteNonQuery("DELETE FROM ExpandableItemTransaction WHERE itemId = 202;");
    FooterMaterialHolder::Init();
    TestPlayCtr& ctr = MakeScene(true);
    const std::map<int, int64_t> before = StoredStock();
    EXPECT_THROW(TutorialReward::GetTutorial1(ctr), MissingTransactionRowError);
    EXPECT_EQ(StoredStock(), before) << "the stone granted before the coin is rolled back";
}

TEST_F(TutorialTest, ACappedCountStaysAtTheMaximum) {
    // Step 2 grants two coins, so the sum would be one above the maximum and has to be cut back to
    // it.
    SetStock(Define::DB_EX_ITEM_ID_GOLD_COIN, Define::MAX_ITEM_NUM - 1);
    FooterMaterialHolder::Init();
    TestPlayCtr& ctr = MakeScene(true);
    TutorialReward::GetTutorial2(ctr);
    EXPECT_EQ(StoredStock()[Define::DB_EX_ITEM_ID_GOLD_COIN], Define::MAX_ITEM_NUM);
}

struct ExpCase {
    const char* name;
    int64_t startExpBelowNext; // the held experience is GetNextLevelExp(1) minus this
    bool twoLevels;            // the rest covers level 2's requirement as well
    int levels;
};

TEST_F(TutorialTest, GetExpRaisesAsManyLevelsAsTheTwentyPointsCover) {
    const int64_t need1 = LevelManager::GetNextLevelExp(1);
    const int64_t need2 = LevelManager::GetNextLevelExp(2);
    ASSERT_LT(need2, 10000) << "the case table assumes small early requirements";
    struct Case {
        const char* name;
        int64_t start;
        int levels;
    };
    // With 20 points added, the cases end at need1 - 1 (one short), need1 (rest 0), need1 + 15
    // (rest 15) and need1 + need2 (two levels, rest 0).
    const Case cases[] = {
        {"no level", need1 - 21, 0},
        {"exactly one", need1 - 20, 1},
        {"one with rest", need1 - 5, 1},
        {"two in turn", need1 + need2 - 20, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameTransactionData game = StoredGame();
        game.level = 1;
        game.maxLevel = 1;
        game.levelUpPoint = 4;
        game.exp = c.start;
        // The stored row and the in-memory copy get the same values before the scene is built, so
        // both start at level 1.
        Insert(game);
        Game() = game;
        TestPlayCtr& ctr = MakeScene(true);
        const int hpBefore = CharaStatusHolder::GetStatus().hp;

        TutorialReward::GetExp(ctr, MyDatabase::Instance());

        int64_t rest = c.start + 20;
        int64_t next = need1;
        // Takes off the requirement of each level left behind. For two levels the rest is 0 and
        // `next` ends as the requirement of level 3.
        for (int i = 0; i < c.levels; ++i) {
            rest -= next;
            next = LevelManager::GetNextLevelExp(2 + i);
        }
        const GameTransactionData stored = StoredGame();
        EXPECT_EQ(stored.level, 1 + c.levels);
        EXPECT_EQ(stored.maxLevel, 1 + c.levels);
        // Three points per level on top of the 4 held: 7 after one level, 10 after two.
        EXPECT_EQ(stored.levelUpPoint, 4 + 3 * c.levels);
        EXPECT_EQ(stored.exp, rest);
        EXPECT_EQ(HeaderText("Level"), "Lv." + std::to_string(1 + c.levels));
        EXPECT_EQ(HeaderText("ExpValue"), HeaderPanel::ExpText(rest, next));
        if (c.levels > 0) {
            EXPECT_GT(CharaStatusHolder::GetStatus().hp, hpBefore) << "the status follows the level";
        } else {
            EXPECT_EQ(CharaStatusHolder::GetStatus().hp, hpBefore);
        }
        engine::Destroy(ctr.GetGameObject());
        Step();
        // The status holder is static, so a raised level would otherwise carry over into the next
        // case's hpBefore.
        CharaStatusHolder::ChangeLevel(1);
        CharaStatusHolder::Reset();
    }
}

TEST_F(TutorialTest, GetExpKeepsAHigherMaxLevel) {
    GameTransactionData game = StoredGame();
    game.level = 1;
    game.maxLevel = 30;
    // One point short of level 2, so the 20 points raise the level while the higher maximum of 30
    // must not drop to 2.
    game.exp = LevelManager::GetNextLevelExp(1) - 1;
    Insert(game);
    Game() = game;
    TestPlayCtr& ctr = MakeScene(true);
    TutorialReward::GetExp(ctr, MyDatabase::Instance());
    EXPECT_EQ(StoredGame().level, 2);
    EXPECT_EQ(StoredGame().maxLevel, 30);
}

} // namespace
} // namespace tutorialtest
