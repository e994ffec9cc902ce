#include "battle/rewards/KillRewards.h"

#include "data/sqlite/SqliteConnection.h"
#include "data/tables/master/EquipItemFixedMaterialMasterData.h"
#include "data/tables/master/EquipItemMasterTable.h"
#include "tests/battle/rewards/RewardFixture.h"

#include <functional>
#include <memory>

namespace rewardtest {
namespace {

// A kill with every reward kind: three level-ups, three fire elements, a weapon without options
// or nickname, and the materials dungeon boss's five power-up items (all item 2).
class KillRewardsTest : public RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        mHost.fixedDropNum = 3;
        mWeapon = MyDatabase::Require<EquipItemMasterTable>().SelectFromItemClass(1, true).at(0);
        GameTransactionData& game = Game();
        game.level = 1;
        game.maxLevel = 1;
        game.exp = 0;
        MyDatabase::Require<GameTransactionTable>().Update();
    }

    KillRewards::Kill EveryKind(bool isSaveFloor) const {
        KillRewards::Kill kill;
        kill.expRate = 1.0f;
        kill.enemyExp = static_cast<int>(LevelManager::GetNextLevelExp(1) + LevelManager::GetNextLevelExp(2) +
                                         LevelManager::GetNextLevelExp(3));
        DropItemInfoMasterData info;
        info.elementMaterialDropRates = "1.0.0.0.0.0";
        info.equipItemDropClasses = "1";
        info.equipItemDropRate = 10000;
        kill.rates = KillDropRates::From(info, 1, false);
        kill.context = {false, false, true};
        kill.isSaveFloor = isSaveFloor;
        return kill;
    }
    void ScriptKill() {
        Script({0});
        Script({0, 0, 0, 0, 0});
        for (int option = 0; option < 3; ++option)
            Script({KillDrops::BASE_OPTION_RATE});
        if (!MyDatabase::Require<EquipItemFixedMaterialMasterTable>().SelectFromPrimaryKey(mWeapon.id))
            Script({0});
        Script({KillDrops::NICKNAME_MAX_DRAW + 1});
        Script({1, 2, 3, 4, 5});
    }

    static int64_t StoredLevel() {
        return QueryLong("SELECT CAST(level AS TEXT) AS v FROM GameTransaction WHERE id = 1;");
    }
    static int64_t OwnedEquipCount() {
        return QueryLong("SELECT CAST(COUNT(*) AS TEXT) AS v FROM EquipItemTransaction;");
    }

    EquipItemMasterData mWeapon;
};

TEST_F(KillRewardsTest, KillWritesEveryRewardAndTheElementsOnlyOnASaveFloor) {
    for (bool isSaveFloor : {false, true}) {
        const int64_t fire = Held(Define::DB_EX_ITEM_ID_FIRE);
        const int64_t storedFire = Stored(Define::DB_EX_ITEM_ID_FIRE);
        const int64_t powerUps = Stored(2);
        const int64_t equips = OwnedEquipCount();
        const int64_t level = Game().level;
        ScriptKill();
        EXPECT_EQ(KillRewards::Grant(EveryKind(isSaveFloor), mHost), 3) << isSaveFloor;
        EXPECT_TRUE(mScript->IsExhausted());
        EXPECT_FALSE(MyDatabase::Instance().GetDb()->InTransaction());
        EXPECT_EQ(StoredLevel(), level + 3) << isSaveFloor;
        EXPECT_EQ(OwnedEquipCount(), equips + 1) << isSaveFloor;
        EXPECT_EQ(Stored(2), powerUps + 5) << isSaveFloor;
        EXPECT_EQ(Held(Define::DB_EX_ITEM_ID_FIRE), fire + 3) << isSaveFloor;
        EXPECT_EQ(Stored(Define::DB_EX_ITEM_ID_FIRE), isSaveFloor ? fire + 3 : storedFire) << isSaveFloor;
        GameTransactionData& game = Game();
        game.level = 1;
        game.exp = 0;
    }
}

// However late the kill fails, nothing of it is written and the caches hold what the file holds,
// plus the element counts of earlier kills that wait for a save floor.
TEST_F(KillRewardsTest, FailureWritesNothingAndPutsTheCachedCountsBack) {
    struct Case {
        const char* name;
        // Makes the kill fail; what it returns lives until the kill is over.
        std::function<std::shared_ptr<void>()> fail;
    };
    const std::vector<Case> cases = {
        // The weapon's row is written before its toast finds a kind it cannot show; by then the
        // experience is written and the elements are counted.
        {"the toast meets an unknown kind",
         [this] {
             MyDatabase::Instance().GetDb()->ExecuteNonQuery(
                 "UPDATE EquipItemMaster SET kind = 99 WHERE id = ?;", {mWeapon.id});
             return std::shared_ptr<void>();
         }},
        // A reader holding the file makes the commit itself fail, after every row was written.
        {"the file is locked at the commit",
         [this] {
             auto reader =
                 std::make_shared<SqliteConnection>((mDir / "gamedata.db").string(), SqliteOpen::ReadOnly);
             reader->Script("BEGIN; SELECT COUNT(*) FROM GameTransaction;");
             return std::shared_ptr<void>(reader);
         }},
    };
    for (const Case& c : cases) {
        FooterMaterialHolder::AddFooterMaterial(Define::DB_EX_ITEM_ID_FIRE, 7);
        const int64_t heldFire = Held(Define::DB_EX_ITEM_ID_FIRE);
        const int64_t storedFire = Stored(Define::DB_EX_ITEM_ID_FIRE);
        const int64_t heldPowerUps = Held(2);
        const int64_t storedPowerUps = Stored(2);
        const int64_t equips = OwnedEquipCount();
        const GameTransactionData before = Game();
        mHost.levelUps.clear();
        mScript = &engine::Random::UseScripted();
        ScriptKill();
        {
            const std::shared_ptr<void> failure = c.fail();
            EXPECT_THROW(KillRewards::Grant(EveryKind(true), mHost), std::exception) << c.name;
        }
        EXPECT_EQ(mHost.levelUps, (std::vector<int>{before.level + 3})) << c.name;

        EXPECT_FALSE(MyDatabase::Instance().GetDb()->InTransaction()) << c.name;
        EXPECT_EQ(StoredLevel(), before.level) << c.name;
        EXPECT_EQ(OwnedEquipCount(), equips) << c.name;
        EXPECT_EQ(Stored(2), storedPowerUps) << c.name;
        EXPECT_EQ(Stored(Define::DB_EX_ITEM_ID_FIRE), storedFire) << c.name;
        EXPECT_EQ(Game().level, before.level) << c.name;
        EXPECT_EQ(Game().exp, before.exp) << c.name;
        EXPECT_EQ(Game().levelUpPoint, before.levelUpPoint) << c.name;
        EXPECT_EQ(Game().maxLevel, before.maxLevel) << c.name;
        EXPECT_EQ(Held(2), heldPowerUps) << c.name;
        EXPECT_EQ(Held(Define::DB_EX_ITEM_ID_FIRE), heldFire)
            << c.name << ": the earlier unsaved count is kept";

        // The kept count still goes out at the next save floor.
        FooterMaterialHolder::Save();
        EXPECT_EQ(Stored(Define::DB_EX_ITEM_ID_FIRE), heldFire) << c.name;
        MyDatabase::Instance().GetDb()->ExecuteNonQuery("UPDATE EquipItemMaster SET kind = ? WHERE id = ?;",
                                                        {mWeapon.kind, mWeapon.id});
    }
}

} // namespace
} // namespace rewardtest
