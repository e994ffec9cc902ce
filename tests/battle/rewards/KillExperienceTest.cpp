/*
 * Checks how the experience of a kill turns into levels, points and stored values. SetGame puts
 * the player at a known level, KillExperience::Grant applies the gain and returns the number of
 * levels raised, and the tests then read the row back from the database. The host records what the
 * player would see: one entry per level-up effect and one pair of current and needed experience
 * for the header.
 */
#include "battle/rewards/KillExperience.h"

#include "tests/battle/rewards/RewardFixture.h"

namespace rewardtest {
namespace {

class KillExperienceTest : public RewardFixture {
protected:
    // Changes the cached row and then writes it, so memory and table agree before Grant runs.
    // maxLevel follows level, so a raise has to lift both.
    void SetGame(int level, int64_t exp, int points = 0) {
        GameTransactionData& game = Game();
        game.level = level;
        game.maxLevel = level;
        game.exp = exp;
        game.levelUpPoint = points;
        MyDatabase::Require<GameTransactionTable>().Update();
    }
    static int64_t StoredExp() {
        return QueryLong("SELECT CAST(exp AS TEXT) AS v FROM GameTransaction WHERE id = 1;");
    }
    static int64_t StoredLevel() {
        return QueryLong("SELECT CAST(level AS TEXT) AS v FROM GameTransaction WHERE id = 1;");
    }
    static int64_t StoredPoints() {
        return QueryLong("SELECT CAST(levelUpPoint AS TEXT) AS v FROM GameTransaction WHERE id = 1;");
    }
};

TEST_F(KillExperienceTest, GainCoveringTwoLevelsRaisesTwiceWithSixPointsAndOneEffect) {
    // 31 is the exact cost of levels 1 and 2, so nothing is left over. A changed experience curve
    // stops the test here instead of failing obscurely below.
    ASSERT_EQ(LevelManager::GetNextLevelExp(1) + LevelManager::GetNextLevelExp(2), 31);
    SetGame(1, 0, 2);
    EXPECT_EQ(KillExperience::Grant(1.0f, 31, false, mHost), 2);
    EXPECT_EQ(StoredLevel(), 3);
    EXPECT_EQ(StoredExp(), 0);
    // Starts at 2 and gains 3 points for each of the two levels.
    EXPECT_EQ(StoredPoints(), 8);
    EXPECT_EQ(QueryLong("SELECT CAST(maxLevel AS TEXT) AS v FROM GameTransaction WHERE id = 1;"), 3);
    EXPECT_EQ(mHost.levelUps, (std::vector<int>{3}));
    ASSERT_EQ(mHost.headerExp.size(), 1u);
    EXPECT_EQ(mHost.headerExp[0], std::make_pair(int64_t{0}, LevelManager::GetNextLevelExp(3)));
}

TEST_F(KillExperienceTest, GainIsTheCeilingOfRateTimesExperienceAndDoubleGetDoublesIt) {
    struct Case {
        float rate;
        int enemyExp;
        bool doubleGet;
        int64_t gain;
    };
    // Rounding up comes before doubling: 1.5 * 7 = 10.5 becomes 11 and then 22, not 21. A negative
    // rate gives no gain and takes nothing away.
    for (const Case& c : std::vector<Case>{{1.0f, 7, false, 7},
                                           {1.0f, 7, true, 14},
                                           {1.5f, 7, false, 11},
                                           {1.5f, 7, true, 22},
                                           {0.0f, 7, true, 0},
                                           {-0.5f, 7, false, 0}}) {
        SetGame(200, 5);
        mHost.headerExp.clear();
        KillExperience::Grant(c.rate, c.enemyExp, c.doubleGet, mHost);
        EXPECT_EQ(StoredExp(), 5 + c.gain) << c.rate << " " << c.doubleGet;
        EXPECT_EQ(StoredLevel(), 200);
        ASSERT_EQ(mHost.headerExp.size(), 1u);
        EXPECT_EQ(mHost.headerExp[0].second, LevelManager::GetNextLevelExp(200));
    }
    EXPECT_TRUE(mHost.levelUps.empty());
}

TEST_F(KillExperienceTest, KillAtTheCapChangesAndWritesNothing) {
    SetGame(LevelManager::PLAYER_LEVEL_CAP, 9);
    Game().exp = 12; // in memory only: a write would put it in the file
    EXPECT_EQ(KillExperience::Grant(2.0f, 1000, true, mHost), 0);
    EXPECT_EQ(StoredExp(), 9);
    EXPECT_EQ(Game().exp, 12);
    EXPECT_TRUE(mHost.headerExp.empty());
    EXPECT_TRUE(mHost.levelUps.empty());
}

TEST_F(KillExperienceTest, LevelUpReachingTheCapClearsExperienceAndShowsMax) {
    const int last = LevelManager::PLAYER_LEVEL_CAP - 1;
    const int64_t next = LevelManager::GetNextLevelExp(last);
    // Keeps the experience used below well under its maximum, so that limit cannot influence the
    // result.
    ASSERT_LT(next, Define::MAX_EXP_NUM - 1000);
    SetGame(last, next - 1);
    // One point was missing, so 499 of the 500 are surplus. At the cap they are discarded, not
    // carried over.
    EXPECT_EQ(KillExperience::Grant(1.0f, 500, false, mHost), 1);
    EXPECT_EQ(StoredLevel(), LevelManager::PLAYER_LEVEL_CAP);
    EXPECT_EQ(StoredExp(), 0);
    // The pair of -1 values takes the place of real numbers in the header once no further level
    // exists.
    EXPECT_EQ(mHost.headerExp, (std::vector<std::pair<int64_t, int64_t>>{{-1, -1}}));
}

} // namespace
} // namespace rewardtest
