/*
 * Pins the figures TutorialEnemyStatus derives from a monster row, a level, a boss flag and a
 * mode. The first tests feed it a row built in memory, so expected numbers can be worked out by
 * hand: a coefficient comes from the level, the row's values scale it, and fractions are cut off.
 * The mode then overrides some of the results for the practice dummies. The last test uses a
 * fixture that copies the built game database into the test's data directory and opens it, because
 * it needs two particular monster rows to exist there.
 */
#include "tutorial/TutorialEnemyStatus.h"

#include "data/MyDatabase.h"
#include "data/sqlite/SqliteDatabase.h"
#include "data/tables/master/MonsterMasterTable.h"
#include "foundation/TextManager.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace {

// Fields that a test expects to come out as 0 hold nonzero values here, such as poisonAtkRate 500
// and counterRate 700. A zero in the result therefore proves that the status dropped the value
// instead of copying an empty one.
MonsterMasterData Row() {
    MonsterMasterData row;
    row.id = 9001;
    row.kind = 5;
    row.hp = 1200;
    // Stats count in ten-thousandths of the level's coefficient: at level 1 a boss has 55, so 1000
    // gives 55 × 0.1 = 5.5 and 800 gives 4.4.
    row.str = 1000;
    row.vit = 800;
    row.hit = 1000;
    row.avoid = 500;
    row.atkSpeed = 220;
    row.atkNum = 3;
    row.poisonAtkRate = 500;
    row.undeadAtkRate = 40;
    row.counterRate = 700;
    row.continueActionRate = 2000;
    row.criticalRate = 300;
    row.criticalDamageRate = 5000;
    row.reflectDamageRate = 100;
    row.poisonRes = 250;
    row.autoHealHpValue = 5;
    row.autoHealHpInterval = 1000;
    return row;
}

// The boss figures grow by 35 a level from 55: level 2 gives 90 and level 11 gives 55 + 10 × 35 =
// 405. A dummy gets 0.8 of that, so 405 becomes 324.
TEST(TutorialEnemyStatus, CoefficientFollowsTheLevelAndIsFourFifthsForADummy) {
    struct Case {
        int level;
        bool boss;
        int expected;
    };
    for (const Case& c : {Case{1, true, 55}, Case{1, false, 44}, Case{2, true, 90}, Case{2, false, 72},
                          Case{11, true, 405}, Case{11, false, 324}}) {
        EXPECT_EQ(TutorialEnemyStatus::GetCoef(c.level, c.boss), Decimal(c.expected))
            << "level " << c.level << (c.boss ? " boss" : " dummy");
    }
}

// Row() at level 1 uses coefficient 55. Stats are cut, not rounded, which avoid shows best: 55 ×
// 0.05 = 2.75 must give 2. Rates returned as floats are divided by 10000, while the integer rates
// stay as stored.
TEST(TutorialEnemyStatus, BossKeepsItsRowsProportionsWithoutTheOrdinaryBossBonuses) {
    TutorialEnemyStatus boss(Row(), 1, true, TutorialEnemyStatus::NORMAL);
    const Status s = boss.GetStatus();
    EXPECT_EQ(s.hp, 79);    // 55 × 0.12 × 12 = 79.2
    EXPECT_EQ(s.str, 5);    // 5.5
    EXPECT_EQ(s.vit, 4);    // 4.4
    EXPECT_EQ(s.hit, 5);    // 5.5
    EXPECT_EQ(s.avoid, 2);  // 2.75
    EXPECT_EQ(s.atkNum, 3); // the row's own
    EXPECT_FLOAT_EQ(s.atkSpeed, 2.2f);
    EXPECT_FLOAT_EQ(s.criticalDamageRate, 0.5f); // the row's rate divided, nothing added
    EXPECT_FLOAT_EQ(s.reflectDamageRate, 0.01f);
    EXPECT_EQ(s.counterRate, 700);
    EXPECT_EQ(s.criticalRate, 300);
    EXPECT_EQ(s.poisonRes, 250); // no boss resistance
    // The row holds 500 and 40 for these two, so the status has to clear them even for the boss.
    EXPECT_EQ(s.poisonAtkRate, 0);
    EXPECT_EQ(s.undeadAtkRate, 0);
    EXPECT_FLOAT_EQ(s.healRate, 1.0f);
    EXPECT_FLOAT_EQ(s.atkDamageRate, 1.0f);
    EXPECT_FLOAT_EQ(s.impairedDamageRate, 1.0f);
    EXPECT_EQ(boss.GetExp(), TutorialEnemyStatus::BOSS_EXP);
    // The view fills HP when it binds the enemy.
    EXPECT_EQ(boss.GetNowHp(), 0);
}

// Both dummy modes start from the same row as the boss test. NEVER_ATTACKS keeps scaled HP but
// gets an endless attack interval; HITS_BACK trades the row's HP, strength and critical values for
// fixed ones.
TEST(TutorialEnemyStatus, DummiesNeverAttackOrHitBackForTheirFixedSureCritical) {
    TutorialEnemyStatus still(Row(), 1, false, TutorialEnemyStatus::NEVER_ATTACKS);
    const Status a = still.GetStatus();
    EXPECT_EQ(a.hp, 26); // 44 × 0.12 × 5 = 26.4
    // Scaling the row as for the boss would give 44 × 0.05 = 2.2, cut to 2, so this 1 does not
    // come from that formula.
    EXPECT_EQ(a.avoid, 1);
    EXPECT_EQ(a.atkNum, 1);
    EXPECT_EQ(a.counterRate, 0);
    EXPECT_EQ(a.continueActionRate, 0);
    EXPECT_EQ(a.criticalRate, 0);
    // The stored interval is in hundredths, as 220 giving 2.2 shows. The largest float divided by
    // the same 100 is a wait that no battle reaches.
    EXPECT_FLOAT_EQ(a.atkSpeed, std::numeric_limits<float>::max() / 100.0f);
    EXPECT_EQ(still.GetName(), TutorialEnemyStatus::DUMMY_NAME);
    EXPECT_EQ(still.GetExp(), TutorialEnemyStatus::DUMMY_EXP);

    TutorialEnemyStatus back(Row(), 1, false, TutorialEnemyStatus::HITS_BACK);
    const Status b = back.GetStatus();
    EXPECT_EQ(b.hp, 9999);
    EXPECT_EQ(b.str, 0);
    EXPECT_EQ(b.avoid, 1);
    EXPECT_EQ(b.atkNum, 1);
    EXPECT_EQ(b.counterRate, 0);
    EXPECT_EQ(b.continueActionRate, 0);
    EXPECT_FLOAT_EQ(b.atkSpeed, 2.2f);
    // With strength 0 the damage has to come from this fixed amount. A critical rate of 10000 is
    // the whole of the ten-thousandths scale, and the damage rate of 1.0 replaces the row's 0.5.
    EXPECT_EQ(b.fixDamage, 10);
    EXPECT_EQ(b.criticalRate, 10000);
    EXPECT_FLOAT_EQ(b.criticalDamageRate, 1.0f);
    EXPECT_EQ(b.poisonAtkRate, 0);
    EXPECT_EQ(back.GetName(), TutorialEnemyStatus::DUMMY_NAME);
}

// The limit is half a point a second, judged on the row's value before the level multiplies it. 1
// point per 10 s is 0.1 a second and gives way to 5 per 10 s; 30 per 5 s is 6 a second and stays.
// An interval of zero or less has no usable rate, so it takes the replacement too.
TEST(TutorialEnemyStatus, BossRegenerationTakesTheGentleRateWhenItsOwnIsSlowOrHasNoInterval) {
    struct Case {
        int value;
        float interval; // in hundredths of a second, as stored
        int level;
        int expectedValue;
        float expectedInterval;
    };
    for (const Case& c : {Case{5, 1000, 1, 5, 10.0f},    // exactly half a point a second: kept
                          Case{1, 1000, 1, 5, 10.0f},    // too slow
                          Case{3, 0, 1, 5, 10.0f},       // no interval
                          Case{3, -200, 1, 5, 10.0f},    // a negative interval
                          Case{30, 500, 1, 30, 5.0f},    // fast enough: kept
                          Case{30, 500, 3, 90, 5.0f}}) { // times the level
        MonsterMasterData row = Row();
        row.autoHealHpValue = c.value;
        row.autoHealHpInterval = c.interval;
        const Status s = TutorialEnemyStatus(row, c.level, true, TutorialEnemyStatus::NORMAL).GetStatus();
        EXPECT_EQ(s.autoHealHpValue, c.expectedValue) << c.value << " per " << c.interval;
        EXPECT_FLOAT_EQ(s.autoHealHpInterval, c.expectedInterval) << c.value << " per " << c.interval;
    }
}

// The tutorial battle fights the shipped rows: its boss and its practice dummy must be there.
class ShippedTutorialEnemies : public testsupport::EngineFixture {
protected:
    // The base fixture must come first because it provides the data directory. copy_file without
    // options throws if the target already exists, so that directory must not hold a gamedata.db
    // yet.
    void SetUp() override {
        EngineFixture::SetUp();
        const std::filesystem::path file = Env().DataDir() / "gamedata.db";
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(std::filesystem::path(GAME_BUILD_DIR) / "assets" / "gamedata.db", file);
        MyDatabase::Instance().OpenTables(std::make_unique<SqliteDatabase>(file));
        TextManager::Reset();
    }
    // Undoes SetUp in reverse: the tables are closed before the base fixture that supplied their
    // directory goes away.
    void TearDown() override {
        MyDatabase::Instance().CloseTables();
        EngineFixture::TearDown();
    }
    static MonsterMasterData Monster(int id) {
        std::optional<MonsterMasterData> row =
            MyDatabase::Require<MonsterMasterTable>().SelectFromPrimaryKey(id);
        // Throwing makes a missing row fail the test with its id, where reading an empty optional
        // would be undefined behaviour.
        if (!row) throw std::runtime_error("no monster " + std::to_string(id));
        return *row;
    }
};

// The boss is only checked for having HP and a name of its own, since its figures follow the row.
// The dummy's 9999 HP is exact because HITS_BACK sets it regardless of the row's HP.
TEST_F(ShippedTutorialEnemies, BossAndDummyRowsGiveTheLessonsTheirShape) {
    TutorialEnemyStatus boss(Monster(7011), 1, true, TutorialEnemyStatus::NORMAL);
    EXPECT_GT(boss.GetStatus().hp, 0);
    EXPECT_FALSE(boss.GetName().empty());
    EXPECT_NE(boss.GetName(), TutorialEnemyStatus::DUMMY_NAME);

    TutorialEnemyStatus dummy(Monster(8023), 1, false, TutorialEnemyStatus::HITS_BACK);
    EXPECT_EQ(dummy.GetStatus().hp, 9999);
    EXPECT_FLOAT_EQ(dummy.GetStatus().atkSpeed, 2.2f);
}

} // namespace
