/*
 * Checks the shipped database against what the reward code will ask of it, so that a gap in the
 * data shows up here. Each test reads rows from the fixture's copy and follows their ids or class
 * numbers into the tables they point to. Failure messages carry the id or level, since one test
 * covers many rows.
 */
#include "battle/modes/QuestDropClasses.h"
#include "battle/rewards/KillDrops.h"
#include "data/tables/master/DropItemInfoMasterData.h"
#include "data/tables/master/DungeonMasterData.h"
#include "data/tables/master/EquipItemMasterTable.h"
#include "data/tables/master/QuestMasterData.h"
#include "data/tables/master/QuestMasterTable.h"
#include "data/tables/master/TextMasterData.h"
#include "foundation/StringUtil.h"
#include "tests/battle/rewards/RewardFixture.h"

namespace rewardtest {
namespace {

class RewardShippedDataTest : public RewardFixture {};

TEST_F(RewardShippedDataTest, EveryStockRowARewardWritesExists) {
    std::vector<int> ids{Define::DB_EX_ITEM_ID_GOLD_COIN};
    for (int id = 1; id <= 11; ++id)
        ids.push_back(id);
    for (int id = Define::DB_EX_ITEM_ID_FIRE; id <= Define::DB_EX_ITEM_ID_PLANT; ++id)
        ids.push_back(id);
    for (int id : ids) {
        const std::shared_ptr<ExpandableItemTransactionData> row = Stock().FindRecord(id);
        ASSERT_NE(row, nullptr) << id;
        // The coin only needs its stock row; the other ids must be joined to master data as well.
        if (id != Define::DB_EX_ITEM_ID_GOLD_COIN) {
            EXPECT_TRUE(row->masterData.has_value()) << id;
        }
    }
}

TEST_F(RewardShippedDataTest, EveryStageAndQuestHasItsNameAndDropRowsAndDroppableClasses) {
    auto& texts = MyDatabase::Require<TextMasterTable>();
    auto& drops = MyDatabase::Require<DropItemInfoMasterTable>();
    auto& equips = MyDatabase::Require<EquipItemMasterTable>();
    // An ASSERT inside this lambda leaves only the lambda, so a stage without drop rows is
    // reported and the loop goes on to the next one.
    auto checkDrops = [&](int dropItemInfoId, const std::string& who) {
        const std::optional<DropItemInfoMasterData> info = drops.SelectFromPrimaryKey(dropItemInfoId);
        ASSERT_TRUE(info.has_value()) << who;
        const KillDropRates rates = KillDropRates::From(*info, 1, false);
        EXPECT_GT(rates.elementMaterialDropTotalRate, 0) << who;
        EXPECT_EQ(rates.elementMaterialDropRates.size(), 6u) << who;
        EXPECT_FALSE(rates.equipItemDropClasses.empty()) << who;
        // One class without equipment is enough to fail, even if the other classes of the same row
        // have some.
        for (int cls : rates.equipItemDropClasses)
            EXPECT_FALSE(equips.SelectFromItemClass(cls, true).empty()) << who << " class " << cls;
    };
    const std::vector<DungeonMasterData> stages = MyDatabase::Require<DungeonMasterTable>().SelectAll();
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(stages.empty());
    for (const DungeonMasterData& stage : stages) {
        const std::string who = "stage " + std::to_string(stage.id);
        EXPECT_TRUE(texts.SelectFromPrimaryKey(stage.nameId).has_value()) << who;
        checkDrops(stage.dropItemInfoId, who);
    }
    const std::vector<QuestMasterData> quests = MyDatabase::Require<QuestMasterTable>().SelectAll();
    ASSERT_FALSE(quests.empty());
    for (const QuestMasterData& quest : quests) {
        const std::string who = "quest " + std::to_string(quest.id);
        EXPECT_TRUE(texts.SelectFromPrimaryKey(quest.nameId).has_value()) << who;
        checkDrops(quest.dropItemInfoId, who);
    }
}

TEST_F(RewardShippedDataTest, EveryClassOfTheQuestLevelTableHasDroppableEquipment) {
    auto& equips = MyDatabase::Require<EquipItemMasterTable>();
    for (const QuestDropClasses::Row& row : QuestDropClasses::Rows()) {
        // The classes are stored as text, so they are parsed to numbers before each is looked up.
        for (int cls : StringUtil::ParseNumsArrayStringToIntList(row.classes))
            EXPECT_FALSE(equips.SelectFromItemClass(cls, true).empty()) << row.fromLevel << " class " << cls;
    }
}

} // namespace
} // namespace rewardtest
