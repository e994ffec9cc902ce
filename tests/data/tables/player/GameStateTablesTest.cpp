/*
 * Exercises the game state row, the total option row and the dungeon clear rows against a real
 * SQLite file that the fixture copies in for each test. Rows are seeded through Insert or through
 * the table's own Update, then read back through the table, or with raw SQL where the stored form
 * matters. The dungeon tests run on a derived fixture that writes master rows first, because the
 * joined reads drop a player row whose master rows are absent.
 */
#include "data/tables/player/DungeonClearTransactionTable.h"
#include "data/tables/player/GameTransactionTable.h"
#include "data/tables/player/MissingTransactionRowError.h"
#include "data/tables/player/TotalOptionTransactionTable.h"
#include "tests/data/tables/player/PlayerFixture.h"

#include <limits>

namespace {

using GameStateTablesTest = PlayerFixture;

// Id 1 is the key that GetData looks for, as the error checked in the missing-row test shows, so a
// row with another id would not be found.
GameTransactionData GameRow() {
    GameTransactionData row;
    row.id = 1;
    row.name = "勇者";
    row.level = 3;
    return row;
}

TEST_F(GameStateTablesTest, GetDataSharesOneRecordReadOnce) {
    Insert(GameRow());
    GameTransactionTable table(Db());
    GameTransactionData& first = table.GetData();
    // Removing the row behind the table's back proves that the second GetData is answered from
    // memory; another query would find nothing and raise.
    Db().ExecuteNonQuery("DELETE FROM GameTransaction;");
    GameTransactionData& second = table.GetData();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.level, 3);

    // The edit goes through the reference, and Update without arguments writes that same shared
    // record. The apostrophe would end an SQL literal if the name were pasted into the statement
    // text, and the Japanese part checks that multibyte text survives the round trip.
    first.name = "O'Brien と 仲間";
    table.Update();
    EXPECT_EQ(table.AbstractDbTable::SelectFromPrimaryKey(1)->name, "O'Brien と 仲間");
}

TEST_F(GameStateTablesTest, MissingGameRowRaisesAndIsLookedForAgain) {
    GameTransactionTable table(Db());
    // Update without arguments needs the shared record too, so with an empty table it raises
    // instead of writing a default row.
    EXPECT_THROW(table.Update(), engine::GameError);
    try {
        table.GetData();
        FAIL() << "no error";
    } catch (const MissingTransactionRowError& error) {
        EXPECT_EQ(error.TableName(), "GameTransaction");
        EXPECT_EQ(error.Key(), 1);
    }
    // The same table object has already failed twice. Finding the row now shows that a failed
    // lookup is not remembered.
    Insert(GameRow());
    EXPECT_EQ(table.GetData().name, "勇者");
}

// A key of zero is skipped silently: no exception, and no row.
TEST_F(GameStateTablesTest, UpdateOfKeyZeroWritesNothing) {
    GameTransactionTable table(Db());
    GameTransactionData row = GameRow();
    row.id = 0;
    table.Update(row);
    EXPECT_EQ(Count("GameTransaction"), 0);
}

TEST_F(GameStateTablesTest, ExperienceSaturatesInsteadOfWrapping) {
    GameTransactionData row;
    // The maximum plus 5 does not fit in 64 bits, so the sum has to stop at the maximum instead of
    // turning negative.
    row.exp = std::numeric_limits<int64_t>::max();
    row.AddExp(5);
    EXPECT_EQ(row.GetHaveExp(), std::numeric_limits<int64_t>::max());
    // Subtraction is not clamped at zero: 3 - 10 is kept as -7.
    row.exp = 3;
    row.SubExp(10);
    EXPECT_EQ(row.exp, -7);
    // The exact difference would be 1. The expected 0 is what results when the amount is negated
    // first and its negation is held at the maximum, since min + 1 equals -max and -max + max is
    // 0.
    row.exp = std::numeric_limits<int64_t>::min() + 1;
    row.SubExp(std::numeric_limits<int64_t>::min());
    EXPECT_EQ(row.exp, 0);

    GameTransactionTable table(Db());
    row = GameRow();
    row.exp = std::numeric_limits<int64_t>::max();
    table.Update(row);
    // Text gives a marker string for a value that is not text, so this passes only if exp comes
    // back as text with all 19 digits intact.
    EXPECT_EQ(Text("SELECT exp FROM GameTransaction;"), "9223372036854775807");
}

TEST_F(GameStateTablesTest, QuestLimitedCountersReadZeroWhereMissingAndPadToTen) {
    struct Case {
        std::string stored;
        int index;
        int expected;
    };
    // An index past the stored entries reads 0, as "1.2" does at 2 and 9. An entry that is no
    // number also reads 0 without disturbing its neighbours: "x.3" gives 0 at index 0 and still 3
    // at index 1.
    const std::vector<Case> reads = {
        {"", 0, 0},
        {"1.2", 1, 2},
        {"1.2", 2, 0},
        {"1.2", 9, 0},
        {"x.3", 0, 0},
        {"x.3", 1, 3},
        {"0.0.0.0.0.0.0.0.0.4", 9, 4},
    };
    for (const Case& c : reads) {
        GameTransactionData row;
        row.questLimitedFlgs = c.stored;
        EXPECT_EQ(row.GetQuestLimitedFlg(c.index), c.expected) << "'" << c.stored << "' at " << c.index;
    }
    GameTransactionData row;
    row.SetQuestLimitedFlg(2, 7);
    EXPECT_EQ(row.questLimitedFlgs, "0.0.7.0.0.0.0.0.0.0");
    // A short list keeps its other entries when one is set: "1.2" with index 1 set to 3 becomes 1,
    // 3 and then eight zeros.
    row.questLimitedFlgs = "1.2";
    row.SetQuestLimitedFlg(1, 3);
    EXPECT_EQ(row.questLimitedFlgs, "1.3.0.0.0.0.0.0.0.0");
    // A negative index is an error, unlike an index past the end, which reads 0.
    EXPECT_THROW(row.GetQuestLimitedFlg(-1), engine::GameError);
}

TEST_F(GameStateTablesTest, DoubleGetRowIsMadeButNotWrittenWhenMissing) {
    TotalOptionTransactionTable table(Db());
    TotalOptionTransactionData data = table.GetDoubleGetSecondData();
    EXPECT_EQ(data.id, 1);
    EXPECT_EQ(data.num, 0);
    // Reading made a default record in memory but stored nothing; the row exists only after the
    // caller passes the record to Update.
    EXPECT_EQ(Count("TotalOptionTransaction"), 0);
    data.num = 3600;
    table.Update(data);
    EXPECT_EQ(table.GetDoubleGetSecondData().num, 3600);
}

// Stages 3 and 4 get sub rows 30 and 40. Because the player, master and sub ids differ in a known
// way, a joined read that mixes up its id columns shows up in the comparisons.
class DungeonClearTest : public PlayerFixture {
protected:
    DungeonClearTest() {
        for (int stage : {3, 4}) {
            DungeonMasterData master;
            master.id = stage;
            master.dungeonSubId = stage * 10;
            master.floor = 20;
            Insert(master);
            DungeonSubMasterData sub;
            sub.id = stage * 10;
            sub.kindIds = "1.2";
            Insert(sub);
        }
    }

    void Clear(int dungeonId, int totalNum, bool released, bool cleared) {
        DungeonClearTransactionData row;
        row.dungeonId = dungeonId;
        row.totalNum = totalNum;
        row.releaseFlg = released;
        row.clearFlg = cleared;
        mTable.Update(row);
    }

    // Built after the base constructor has opened the database, which Db() needs, and before the
    // constructor body above runs.
    DungeonClearTransactionTable mTable{Db()};
};

TEST_F(DungeonClearTest, JoinedReadsTakeTheIdsFromThePlayerRow) {
    Clear(3, 2, true, false);
    Clear(4, 5, true, true);
    Clear(9, 100, true, true); // no master rows

    std::vector<DungeonClearTransactionData> released = mTable.SelectOnlyReleased();
    ASSERT_EQ(released.size(), 2u);
    // The dungeon and sub ids must come out as 3 with 30 and 4 with 40, with the other columns
    // filled from the master rows.
    for (const DungeonClearTransactionData& row : released) {
        EXPECT_EQ(row.masterData->id, row.dungeonId);
        EXPECT_EQ(row.subSpecData->id, row.dungeonId * 10);
        EXPECT_EQ(row.masterData->floor, 20);
        EXPECT_EQ(row.subSpecData->kindIds, "1.2");
    }
    EXPECT_EQ(mTable.SelectOnlyCleared().size(), 1u);
    EXPECT_EQ(mTable.SelectAll().size(), 2u);
    EXPECT_FALSE(mTable.SelectFromPrimaryKey(9).has_value());
    EXPECT_EQ(mTable.SelectFromPrimaryKey(4)->totalNum, 5);
    // The sum does not go through the join, so dungeon 9 counts although SelectAll leaves it out:
    // 2 + 5 + 100 = 107.
    EXPECT_EQ(mTable.SumTotalNum(), 107);
    // The cast is needed because Text returns a marker for anything but a string.
    EXPECT_EQ(Text("SELECT CAST(releaseFlg AS TEXT) FROM DungeonClearTransaction WHERE dungeonId = 3;"), "1");
}

TEST_F(DungeonClearTest, SumTotalNumOfNoRowsIsZero) {
    // SQL SUM over no rows yields NULL, which must reach the caller as 0. The rows added below
    // have both flags off and still count.
    EXPECT_EQ(mTable.SumTotalNum(), 0);
    Clear(3, 3, false, false);
    Clear(4, 4, false, false);
    EXPECT_EQ(mTable.SumTotalNum(), 7);
}

TEST_F(DungeonClearTest, CopyHasIndependentMasterRecords) {
    Clear(3, 2, true, false);
    DungeonClearTransactionData row = *mTable.SelectFromPrimaryKey(3);
    DungeonClearTransactionData copy = row.Copy();
    // Changing the copy's floor must leave the source at 20, so the two may not share one master
    // record.
    copy.masterData->floor = 99;
    EXPECT_EQ(row.masterData->floor, 20);
}

} // namespace
