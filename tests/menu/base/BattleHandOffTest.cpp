/*
 * Checks that the stage handed to a battle is a copy and that a dungeon and a quest are never held
 * together. Setting one kind must empty the other, in both directions.
 */
#include "menu/base/BattleHandOff.h"

#include <gtest/gtest.h>

namespace {

class BattleHandOffTest : public ::testing::Test {
protected:
    // The hand-off is static and would carry its stage into the next test, whose first check
    // expects none.
    void TearDown() override { BattleHandOff::Clear(); }
};

TEST_F(BattleHandOffTest, OneKindReplacesTheOtherAndKeepsItsOwnCopy) {
    EXPECT_FALSE(BattleHandOff::HasStage());

    DungeonClearTransactionData dungeon;
    dungeon.dungeonId = 3;
    dungeon.startFloorNum = 19;
    BattleHandOff::SetStage(dungeon);
    dungeon.startFloorNum = 0; // the caller's row changes later; the hand-off must not follow
    ASSERT_TRUE(BattleHandOff::Dungeon().has_value());
    EXPECT_EQ(BattleHandOff::Dungeon()->startFloorNum, 19);
    EXPECT_FALSE(BattleHandOff::Quest().has_value());

    QuestTransactionData quest;
    quest.questId = 7;
    BattleHandOff::SetStage(quest);
    EXPECT_FALSE(BattleHandOff::Dungeon().has_value());
    ASSERT_TRUE(BattleHandOff::Quest().has_value());
    EXPECT_EQ(BattleHandOff::Quest()->questId, 7);

    // Replacing is tried in this direction too, so clearing must work from quest to dungeon as
    // well.
    BattleHandOff::SetStage(dungeon);
    EXPECT_FALSE(BattleHandOff::Quest().has_value());
    EXPECT_TRUE(BattleHandOff::HasStage());
}

} // namespace
