/*
 * Exercises the power-up steps shared by item objects: computing the next step, checking its
 * materials, trying it and committing it. An item gets its step from the rule set on its adapter.
 * TryPowerUp checks the materials, lowers the loaded stock and rolls the chance; CommitPowerUp
 * then writes the lowered stock to the database. Rolls come from a script the tests fill
 * beforehand, so each outcome is fixed.
 */
#include "model/items/BaseData.h"

#include "model/items/EmptyData.h"
#include "model/items/EquipItemDataAdapter.h"
#include "model/growth/GetInfoAboutLevelUpEquipItem.h"
#include "model/growth/GetInfoAboutLevelUpItemChip.h"
#include "model/growth/GetInfoAboutLevelUpTalent.h"
#include "model/growth/GetInfoAboutRankUpEquipItem.h"
#include "model/items/ItemChipDataAdapter.h"
#include "model/items/NextLevelSpecInfo.h"
#include "model/items/TalentDataAdapter.h"
#include "tests/model/items/ItemTestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Two unworn swords (ids 1 and 2) at level 0; a sword level-up needs fire 13, water 9 and two
// level-up stones.
class PowerUpProtocolTest : public itemtest::ItemTest {
protected:
    void SeedOwned(SqliteDatabase& db) override {
        InsertEquip(db, 1, SWORD, 999, "2026-01-01 00:00:00.000");
        InsertEquip(db, 2, SWORD, 999, "2026-01-02 00:00:00.000");
    }

    // The base SetUp has to run first, because the listing reads the seeded database.
    void SetUp() override {
        ItemTest::SetUp();
        mAdapter.SetIGetInfoAboutPowerUp(&mLevelUp);
        mItems = mAdapter.GetItemDataList(0);
        ASSERT_EQ(mItems.size(), 2u);
    }

    BaseData& Sword() { return *mItems[0]; }

    // Members are destroyed in reverse order, so the items go before the rule and the adapter they
    // depend on.
    EquipItemDataAdapter mAdapter;
    GetInfoAboutLevelUpEquipItem mLevelUp;
    std::vector<std::unique_ptr<BaseData>> mItems;
};

// Repeated calls return the same object, and a level change makes the next call build a new one.
// At level 0 the step leads to 1, after the update to 2.
TEST_F(PowerUpProtocolTest, NextInfoIsKeptWhileTheItemIsUnchanged) {
    std::shared_ptr<NextLevelSpecInfo> first = Sword().NextInfo();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Sword().NextInfo(), first);

    mAdapter.UpdateItemLevel(Sword(), 1, 0);
    std::shared_ptr<NextLevelSpecInfo> second = Sword().NextInfo();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->GetBaseData()->Level(), 2);
    // The earlier step stays usable by whoever still holds it.
    EXPECT_EQ(first->GetBaseData()->Level(), 1);
}

// A missing rule gives a null step, and a null step counts as not affordable, so callers need no
// separate check before asking for the materials.
TEST_F(PowerUpProtocolTest, WithoutARuleThereIsNoStep) {
    EquipItemDataAdapter bare;
    std::vector<std::unique_ptr<BaseData>> items = bare.GetItemDataList(0);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0]->NextInfo(), nullptr);
    EXPECT_FALSE(items[0]->IsPowerUpEnough(nullptr));
    EXPECT_EQ(EmptyData().NextInfo(), nullptr);
}

// Flags follow the material order 101, 102, 2. With 12 of 13 fire the first is false, but the
// later materials are still examined, so a display can mark several shortages at once.
TEST_F(PowerUpProtocolTest, MaterialCheckVisitsEveryMaterialWithAFlagList) {
    SetStock(101, 12);
    std::vector<bool> flags;
    EXPECT_FALSE(Sword().IsPowerUpEnough(&flags));
    EXPECT_EQ(flags, (std::vector<bool>{false, true, true}));

    SetStock(2, 1);
    flags.clear();
    EXPECT_FALSE(Sword().IsPowerUpEnough(&flags));
    EXPECT_EQ(flags, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(Sword().IsPowerUpEnough(nullptr));

    SetStock(101, 13);
    SetStock(2, 2);
    flags.clear();
    EXPECT_TRUE(Sword().IsPowerUpEnough(&flags));
    EXPECT_EQ(flags, (std::vector<bool>{true, true, true}));
}

// 8 water are one short of 9. Both the success flag, preset to true to show this, and the used
// list stay untouched, and a commit afterwards has nothing to write.
TEST_F(PowerUpProtocolTest, ShortMaterialsSpendNothingAndLeaveTheFlag) {
    SetStock(102, 8);
    bool isSuccess = true;
    std::vector<IdAndNumPair> used;
    EXPECT_FALSE(Sword().TryPowerUp(isSuccess, used));
    EXPECT_TRUE(isSuccess);
    EXPECT_TRUE(used.empty());
    Sword().CommitPowerUp();
    EXPECT_EQ(StoredNum(101), 100);
    EXPECT_EQ(StoredNum(102), 8);
    EXPECT_EQ(StoredNum(2), 100);
    EXPECT_TRUE(mScript->IsExhausted());
}

// The rule is replaced after the listing and still applies, since items ask their adapter for it
// when needed. A failed roll costs the same as a success: 7000 - 6250 = 750, 5000 - 4375 = 625 and
// 10 - 7 = 3.
TEST_F(PowerUpProtocolTest, MaterialsAreSpentAtCommitWhateverTheRoll) {
    GetInfoAboutRankUpEquipItem rankUp;
    mAdapter.SetIGetInfoAboutPowerUp(&rankUp);
    SetStock(101, 7000);
    SetStock(102, 5000);
    SetStock(1, 10);
    mScript->Push(9000); // the rank-up succeeds below 9000
    bool isSuccess = false;
    std::vector<IdAndNumPair> used;
    ASSERT_TRUE(Sword().TryPowerUp(isSuccess, used));
    EXPECT_FALSE(isSuccess);
    ASSERT_EQ(used.size(), 3u);
    EXPECT_EQ(Stock().FindRecord(101)->GetNum(), 750);
    EXPECT_EQ(StoredNum(101), 7000); // nothing written before the commit

    Sword().CommitPowerUp();
    EXPECT_EQ(StoredNum(101), 750);
    EXPECT_EQ(StoredNum(102), 625);
    EXPECT_EQ(StoredNum(1), 3);
}

// The caller's list may already hold entries. The 50 from before is not charged again: 100 - 13 =
// 87.
TEST_F(PowerUpProtocolTest, OnlyTheAppendedMaterialsAreDrawn) {
    mScript->Push(0);
    bool isSuccess = false;
    std::vector<IdAndNumPair> used{{101, 50}};
    ASSERT_TRUE(Sword().TryPowerUp(isSuccess, used));
    EXPECT_TRUE(isSuccess);
    ASSERT_EQ(used.size(), 4u);
    EXPECT_EQ(used[1].mId, 101);
    Sword().CommitPowerUp();
    EXPECT_EQ(StoredNum(101), 87);
    EXPECT_EQ(StoredNum(102), 91);
    EXPECT_EQ(StoredNum(2), 98);
}

// The second attempt sees the loaded stock of 20 - 13 = 7 although nothing is committed yet.
// Checking against the stored 20 would let both attempts pass and end at -6.
TEST_F(PowerUpProtocolTest, StockNeverGoesBelowZero) {
    SetStock(101, 20);
    bool isSuccess = false;
    std::vector<IdAndNumPair> used;
    mScript->Push(0);
    ASSERT_TRUE(Sword().TryPowerUp(isSuccess, used));
    // The second sword's step needs the same 13 fire; only 7 are left.
    std::vector<IdAndNumPair> secondUsed;
    EXPECT_FALSE(mItems[1]->TryPowerUp(isSuccess, secondUsed));
    Sword().CommitPowerUp();
    EXPECT_EQ(StoredNum(101), 7);
}

// A roll succeeds when it is below the chance: 9999 is below 10000, while even 0 is not below 0.
// An empty material list is affordable, a missing step is not.
TEST_F(PowerUpProtocolTest, CertainAndImpossibleChances) {
    mScript->Push(9999).Push(0);
    NextLevelSpecInfo certain(Sword(), 0, 1, 0, 0, 0, 10000, std::vector<IdAndNumPair>{});
    NextLevelSpecInfo never(Sword(), 0, 1, 0, 0, 0, 0, std::vector<IdAndNumPair>{});
    EXPECT_TRUE(certain.IsSuccess());
    EXPECT_FALSE(never.IsSuccess());
    EXPECT_TRUE(BaseData::IsPowerUpEnough(&certain, nullptr));
    EXPECT_FALSE(BaseData::IsPowerUpEnough(nullptr, nullptr));
}

class ItemChipProtocolTest : public itemtest::ItemTest {};

TEST_F(ItemChipProtocolTest, CreatedChipsRecomputeTheirStepUncreatedOnesKeepIt) {
    ItemChipDataAdapter adapter;
    GetInfoAboutLevelUpItemChip rule;
    adapter.SetIGetInfoAboutPowerUp(&rule);
    std::vector<std::unique_ptr<BaseData>> heal = adapter.GetItemDataList(0); // kind 2: chip 4, uncreated
    std::vector<std::unique_ptr<BaseData>> effects =
        adapter.GetItemDataList(1); // kind 3: chips 3 and 6, created
    ASSERT_EQ(heal.size(), 1u);
    ASSERT_FALSE(effects.empty());
    EXPECT_EQ(heal[0]->NextInfo(), heal[0]->NextInfo());
    // Holding the first step keeps its memory in use, so a newly built one cannot land at the same
    // address and pass for the old one.
    std::shared_ptr<NextLevelSpecInfo> first = effects[0]->NextInfo();
    EXPECT_NE(effects[0]->NextInfo(), first);
}

class TalentProtocolTest : public itemtest::ItemTest {};

// No material is needed, yet the attempt still takes one roll from the script.
TEST_F(TalentProtocolTest, AStepWithoutMaterialsOnlyRolls) {
    TalentDataAdapter adapter;
    GetInfoAboutLevelUpTalent rule;
    adapter.SetIGetInfoAboutPowerUp(&rule);
    std::vector<std::unique_ptr<BaseData>> talents = adapter.GetItemDataList(0);
    ASSERT_EQ(talents.size(), 2u);
    mScript->Push(5000);
    bool isSuccess = false;
    std::vector<IdAndNumPair> used;
    ASSERT_TRUE(talents[0]->TryPowerUp(isSuccess, used));
    EXPECT_TRUE(isSuccess);
    EXPECT_TRUE(used.empty());
    EXPECT_TRUE(mScript->IsExhausted());
}

} // namespace
