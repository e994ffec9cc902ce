/*
 * Runs the table layer against real SQLite files in a temporary folder, using two small table
 * types. A TableSchema ties column names to struct members; the table classes hand it to their
 * base, and the tests write records, read them back and compare them. Where a stored form such as
 * NULL or a BLOB is needed, the tests insert raw SQL and read it through the table. The fixture
 * creates both tables from the schemas' own SQL, so tables and statements share one description.
 * The last test needs no database and checks which descriptions the schema constructor refuses.
 */
#include "data/sqlite/AbstractDbTable.h"

#include "data/sqlite/DbValueError.h"
#include "data/sqlite/SqliteException.h"
#include "engine/core/Debug.h"
#include "tests/data/TempDir.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Covers int, 64-bit int, string and bool members. The 64-bit member ends up in a TEXT column, the
// bool in an INTEGER one.
struct FixtureTransactionData {
    int id = 0;
    int64_t exp = 0;
    std::string name;
    int level = 0;
    bool releaseFlg = false;
    std::string registerDate;
};

class FixtureTransactionTable : public AbstractDbTable<FixtureTransactionData> {
public:
    static constexpr const char* COL_ID = "id";
    static constexpr const char* COL_EXP = "exp";
    static constexpr const char* COL_NAME = "name";
    static constexpr const char* COL_LEVEL = "level";
    static constexpr const char* COL_RELEASEFLG = "releaseFlg";
    static constexpr const char* COL_REGISTERDATE = "registerDate";

    // The function-local static is built on the first call and then lives to the end of the
    // program, so the reference stays valid however long a table lives.
    static const TableSchema<FixtureTransactionData>& Schema() {
        using D = FixtureTransactionData;
        // The list order is the column order of the created table. ReplaceSql names no columns and
        // binds by position, so a file created with a different order would receive values in the
        // wrong columns.
        static const TableSchema<D> schema("FixtureTransaction", COL_ID,
                                           {
                                               {COL_ID, &D::id},
                                               {COL_EXP, &D::exp},
                                               {COL_NAME, &D::name},
                                               {COL_LEVEL, &D::level},
                                               {COL_RELEASEFLG, &D::releaseFlg},
                                               {COL_REGISTERDATE, &D::registerDate},
                                           });
        return schema;
    }

    explicit FixtureTransactionTable(SqliteDatabase& db) : AbstractDbTable(db, Schema()) {}

    void Update(const FixtureTransactionData& data) override { WriteRecord(data); }
    // The two integers are ignored, so the values 1 and 2 passed by the merge tests have no effect
    // on the result.
    void MargeData(int, int, SqliteDatabase& oldDb) override {
        MargeRowsFrom<FixtureTransactionTable>(oldDb);
    }
};

struct FixtureStatus {
    float atkSpeed = 0.0f;
};

// The inheritance matters for the schema: &D::atkSpeed has the type float FixtureStatus::*, not
// float FixtureMasterData::*, so a column must accept a pointer to a base class member.
struct FixtureMasterData : FixtureStatus {
    int id = 0;
    int nameId = 0;
};

class FixtureMasterTable : public AbstractDbTable<FixtureMasterData> {
public:
    static const TableSchema<FixtureMasterData>& Schema() {
        using D = FixtureMasterData;
        static const TableSchema<D> schema("FixtureMaster", "id",
                                           {
                                               {"id", &D::id},
                                               {"nameId", &D::nameId},
                                               {"atkSpeed", &D::atkSpeed},
                                           });
        return schema;
    }

    explicit FixtureMasterTable(SqliteDatabase& db) : AbstractDbTable(db, Schema()) {}

    // Writing and merging do nothing for this table, so a test that needs a row has to insert it
    // with SQL.
    void Update(const FixtureMasterData&) override {}
    void MargeData(int, int, SqliteDatabase&) override {}
};

class AbstractDbTableTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::SetConsoleEcho(false); }
    void TearDown() override { engine::Debug::SetConsoleEcho(true); }

    // Creates both fixture tables in one file. It uses mDir, which must therefore be constructed
    // before the first call.
    SqliteDatabase CreateDb(const std::string& name) {
        SqliteDatabase db(mDir.EmptyDatabase(name));
        db.ExecuteNonQuery(FixtureTransactionTable::Schema().CreateTableSql());
        db.ExecuteNonQuery(FixtureMasterTable::Schema().CreateTableSql());
        return db;
    }

    // Declaration order is construction order: mDir must come first because the initializer of mDb
    // calls CreateDb, and mTable is bound to mDb. Destruction runs backwards, so the folder object
    // outlives the database that has its file there.
    TempDir mDir;
    SqliteDatabase mDb = CreateDb("work.db");
    FixtureTransactionTable mTable{mDb};
};

// Compares the six members by hand. A member added to the struct has to be added here too, or the
// round-trip tests would pass without checking it.
bool operator==(const FixtureTransactionData& a, const FixtureTransactionData& b) {
    return a.id == b.id && a.exp == b.exp && a.name == b.name && a.level == b.level &&
           a.releaseFlg == b.releaseFlg && a.registerDate == b.registerDate;
}

// Asks SQLite for the table layout, so the check covers what the CREATE TABLE text produced and
// not just the text. The 64-bit exp is expected as TEXT; pk is 1 for the key column and 0 for the
// others.
TEST_F(AbstractDbTableTest, GeneratedSchemaIsWhatTheDescriptionSays) {
    DataTable info = mDb.ExecuteQuery("PRAGMA table_info(FixtureTransaction);");
    struct Expected {
        const char* name;
        const char* type;
        int pk;
    };
    const Expected expected[] = {
        {"id", "INTEGER", 1},    {"exp", "TEXT", 0},           {"name", "TEXT", 0},
        {"level", "INTEGER", 0}, {"releaseFlg", "INTEGER", 0}, {"registerDate", "TEXT", 0},
    };
    // Stops here on a count mismatch, since the loop indexes expected with the row number.
    ASSERT_EQ(info.RowCount(), std::size(expected));
    for (std::size_t i = 0; i < info.RowCount(); ++i) {
        EXPECT_EQ(DbColumn::GetIntValue(info[i], "cid"), static_cast<int>(i));
        EXPECT_EQ(DbColumn::GetStringValue(info[i], "name"), expected[i].name);
        EXPECT_EQ(DbColumn::GetStringValue(info[i], "type"), expected[i].type);
        EXPECT_EQ(DbColumn::GetIntValue(info[i], "pk"), expected[i].pk);
    }
    EXPECT_EQ(FixtureTransactionTable::Schema().ReplaceSql(),
              "REPLACE INTO \"FixtureTransaction\" VALUES (?, ?, ?, ?, ?, ?);");
    // The argument is the number of rows: 2 gives two groups of six placeholders, so twelve values
    // must be bound. With 0 there would be no group after VALUES, and the call throws instead.
    EXPECT_EQ(FixtureTransactionTable::Schema().ReplaceRowsSql(2),
              "REPLACE INTO \"FixtureTransaction\" VALUES (?, ?, ?, ?, ?, ?), (?, ?, ?, ?, ?, ?);");
    EXPECT_THROW(FixtureTransactionTable::Schema().ReplaceRowsSql(0), engine::ArgumentError);
}

TEST_F(AbstractDbTableTest, RecordsRoundTripThroughTheFile) {
    const int64_t maxLong = std::numeric_limits<int64_t>::max();
    const int64_t minLong = std::numeric_limits<int64_t>::min();
    const int maxInt = std::numeric_limits<int>::max();
    const int minInt = std::numeric_limits<int>::min();
    // Pairs the numeric limits with text that would break a statement if it were pasted in:
    // quotes, semicolons and a comment marker. Multi-byte characters, an empty string and a lone
    // space must come back unchanged as well.
    const FixtureTransactionData records[] = {
        {1, maxLong, "", maxInt, true, "2026-12-27 12:00:00.000"},
        {2, minLong, "勇者'; --", minInt, false, ""},
        {3, 0, "\"semi;colon\"", 0, true, "20261227"},
        {4, -1, "'); DROP TABLE FixtureTransaction; --", -1, false, "0"},
        {maxInt, 1, "名前は　ゆうしゃ", 1, true, " "},
    };
    // All records are written before the first is read, so damage that one write does to the table
    // or to an earlier row shows up in the reads.
    for (const auto& record : records) {
        mTable.Update(record);
    }
    for (const auto& record : records) {
        std::optional<FixtureTransactionData> read = mTable.SelectFromPrimaryKey(record.id);
        ASSERT_TRUE(read.has_value()) << record.id;
        // The comparison sits inside EXPECT_TRUE, and a failure prints the schema's readable line
        // for the record that was read.
        EXPECT_TRUE(*read == record) << mTable.GetSchema().DebugLine(*read);
    }
    std::vector<FixtureTransactionData> all = mTable.SelectAll();
    ASSERT_EQ(all.size(), std::size(records));
    // records[4] has the highest key, the int maximum, so it is expected at the end in key order.
    EXPECT_TRUE(all.back() == records[4]);
}

TEST_F(AbstractDbTableTest, UpdateReplacesTheRowWithTheSameKey) {
    mTable.Update({7, 10, "old", 1, true, "a"});
    // The second write shares key 7 but differs in the other five fields, so an old value left in
    // any column would fail the comparison.
    mTable.Update({7, 20, "new", 2, false, "b"});
    std::vector<FixtureTransactionData> all = mTable.SelectAll();
    ASSERT_EQ(all.size(), 1u);
    // The parentheses around the braced value are needed: the preprocessor splits macro arguments
    // at commas that are enclosed by braces alone.
    EXPECT_TRUE(all[0] == (FixtureTransactionData{7, 20, "new", 2, false, "b"}));
}

TEST_F(AbstractDbTableTest, StoredFormsReadBackByTheStorageRules) {
    // The four strings are SQL literals pasted into the INSERT, so NULL stores a null while a pair
    // of single quotes stores empty text. registerDate is left out of the column list, is stored
    // as null and reads as an empty string.
    struct Case {
        const char* exp;
        const char* name;
        const char* level;
        const char* flag;
        FixtureTransactionData expected;
    };
    // Null and empty exp both read as 0. The text ' -7 ' loses its outer spaces and reads as -7,
    // and the flag 2 reads as false because just the value 1 counts as true.
    const Case cases[] = {
        {"NULL", "NULL", "NULL", "NULL", {1, 0, "", 0, false, ""}},
        {"''", "''", "0", "0", {1, 0, "", 0, false, ""}},
        {"'12'", "'x'", "5", "1", {1, 12, "x", 5, true, ""}},
        {"' -7 '", "'y'", "-5", "2", {1, -7, "y", -5, false, ""}},
    };
    for (const Case& c : cases) {
        // The cases share id 1, so the row of the previous case must go first or the INSERT would
        // violate the key.
        mDb.ExecuteNonQuery("DELETE FROM FixtureTransaction;");
        mDb.ExecuteNonQuery(
            std::string("INSERT INTO FixtureTransaction (id, exp, name, level, releaseFlg) VALUES (1, ") +
            c.exp + ", " + c.name + ", " + c.level + ", " + c.flag + ");");
        std::optional<FixtureTransactionData> read = mTable.SelectFromPrimaryKey(1);
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(*read == c.expected) << mTable.GetSchema().DebugLine(*read);
    }
}

// The inserts succeed and the error comes when the row is read. 2147483648 is one more than an int
// holds, '12x' has a letter after the digits, and 'true' stays text in an INTEGER column because
// it does not convert. Columns left out are null and read as defaults, so they cannot be the
// cause.
TEST_F(AbstractDbTableTest, OutOfRangeOrMistypedStoredValuesRaise) {
    // TEXT affinity turns numbers into text, so only a BLOB is mistyped there.
    const char* inserts[] = {
        "INSERT INTO FixtureTransaction (id, level) VALUES (1, 2147483648);",
        "INSERT INTO FixtureTransaction (id, exp) VALUES (1, x'3132');",
        "INSERT INTO FixtureTransaction (id, exp) VALUES (1, '12x');",
        "INSERT INTO FixtureTransaction (id, name) VALUES (1, x'41');",
        "INSERT INTO FixtureTransaction (id, releaseFlg) VALUES (1, 'true');",
    };
    for (const char* insert : inserts) {
        mDb.ExecuteNonQuery("DELETE FROM FixtureTransaction;");
        mDb.ExecuteNonQuery(insert);
        // One bad value makes the whole SelectAll throw; the row is not skipped.
        EXPECT_THROW(mTable.SelectAll(), DbValueError) << insert;
    }
}

TEST_F(AbstractDbTableTest, KeysOfZeroOrLessAreNeitherReadNorWritten) {
    // Update drops a record with key 0 or -1 without an error, so a caller cannot tell from the
    // call that nothing was stored.
    mTable.Update({0, 1, "zero", 1, true, ""});
    mTable.Update({-1, 1, "minus", 1, true, ""});
    EXPECT_TRUE(mTable.SelectAll().empty());
    EXPECT_FALSE(mTable.SelectFromPrimaryKey(5).has_value());

    // Key 0 is answered without a statement: even a database that cannot open says nothing.
    SqliteDatabase absent(mDir / "absent.db");
    // Creating the database object and the table succeeds although the file is missing; the
    // failure waits for the first statement. The next checks can therefore show which calls reach
    // SQLite.
    FixtureTransactionTable table(absent);
    EXPECT_FALSE(table.SelectFromPrimaryKey(0).has_value());
    EXPECT_THROW(table.SelectFromPrimaryKey(1), SqliteException);
    // Deleting has no such shortcut: key 0 still runs a statement, which fails on the missing
    // file.
    EXPECT_THROW(table.DeleteFromPrimaryKey(0), SqliteException);
}

TEST_F(AbstractDbTableTest, DeleteByKeyAndDeleteAll) {
    for (int id = 1; id <= 3; ++id) {
        mTable.Update({id, id, "n", id, false, ""});
    }
    // Removes the middle one of three rows, so the checks show that both neighbours stay.
    mTable.DeleteFromPrimaryKey(2);
    std::vector<FixtureTransactionData> rest = mTable.SelectAll();
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[0].id, 1);
    EXPECT_EQ(rest[1].id, 3);
    mTable.DeleteAll();
    EXPECT_TRUE(mTable.SelectAll().empty());
}

// SQL cannot bind column names as parameters, so they have to go into the statement text and must
// match the schema first. The compared values may be text or numbers.
TEST_F(AbstractDbTableTest, SecondaryKeySelectTakesOnlyOwnColumnNames) {
    mTable.Update({1, 5, "a", 3, true, ""});
    mTable.Update({2, 5, "b", 4, true, ""});
    std::optional<FixtureTransactionData> found = mTable.SelectFromPrimaryAndSecondaryKey(
        FixtureTransactionTable::COL_NAME, FixtureTransactionTable::COL_LEVEL, "b", 4);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->id, 2);
    // Text b belongs to row 2 and level 3 to row 1. Nothing is found, so both conditions must hold
    // for the same row.
    EXPECT_FALSE(mTable.SelectFromPrimaryAndSecondaryKey("name", "level", "b", 3).has_value());

    // None of these is a schema column: a condition, an already quoted name, an unknown name, text
    // that would close the quoting, and an empty string. Each is tried in both positions, since
    // checking one argument says nothing about the other.
    const char* outside[] = {"id = 1 OR 1", "\"id\"", "missing", "name\" = ? OR \"id", ""};
    for (const char* name : outside) {
        EXPECT_THROW(mTable.SelectFromPrimaryAndSecondaryKey(name, "level", 1, 1), engine::ArgumentError)
            << name;
        EXPECT_THROW(mTable.SelectFromPrimaryAndSecondaryKey("id", name, 1, 1), engine::ArgumentError)
            << name;
    }
    EXPECT_EQ(mTable.SelectAll().size(), 2u);
}

TEST_F(AbstractDbTableTest, MergeCarriesOldRowsOverAndKeepsNewOnes) {
    SqliteDatabase oldDb = CreateDb("backup.db");
    FixtureTransactionTable oldTable(oldDb);
    // Key 1 exists in both files, 3 just in the old one and 2 just in the new one, which covers
    // the three outcomes of a merge: overwritten, added and kept.
    oldTable.Update({1, 100, "player", 9, true, "then"});
    oldTable.Update({3, 300, "only old", 3, false, ""});
    mTable.Update({1, 0, "shipped", 1, false, ""});
    mTable.Update({2, 0, "shipped only", 1, false, ""});

    // A second, read-only object on the same file shows that merging needs no write access to the
    // old database.
    SqliteDatabase readOnlyOld(oldDb.PathDb(), DbAccess::ReadOnly);
    mTable.MargeData(1, 2, readOnlyOld);
    std::vector<FixtureTransactionData> all = mTable.SelectAll();
    ASSERT_EQ(all.size(), 3u);
    // On a shared key the old row wins as a whole: exp goes from 0 to 100 and level from 1 to 9.
    EXPECT_TRUE(all[0] == (FixtureTransactionData{1, 100, "player", 9, true, "then"}));
    EXPECT_EQ(all[1].name, "shipped only");
    EXPECT_EQ(all[2].name, "only old");
}

TEST_F(AbstractDbTableTest, MergeFromAFileWithoutTheTableRaises) {
    // This file is made without CreateDb, so it has no fixture tables. An old file that lacks the
    // table is an error and is not treated as an empty table.
    SqliteDatabase oldDb(mDir.EmptyDatabase("backup.db"), DbAccess::ReadOnly);
    EXPECT_THROW(mTable.MargeData(1, 2, oldDb), SqliteException);
}

TEST_F(AbstractDbTableTest, FloatFieldsReadIntegerColumns) {
    // The values follow the schema's column order: id 1, nameId 10, atkSpeed 3. A float member
    // maps to an INTEGER column, so the stored integer 3 must be converted to 3.0f on reading.
    mDb.ExecuteNonQuery("INSERT INTO FixtureMaster VALUES (1, 10, 3);");
    FixtureMasterTable master(mDb);
    std::optional<FixtureMasterData> read = master.SelectFromPrimaryKey(1);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->atkSpeed, 3.0f);
    EXPECT_EQ(read->nameId, 10);
    EXPECT_EQ(FixtureMasterTable::Schema().CreateTableSql(),
              "CREATE TABLE \"FixtureMaster\" (\"id\" INTEGER PRIMARY KEY, \"nameId\" INTEGER, \"atkSpeed\" "
              "INTEGER);");
}

TEST_F(AbstractDbTableTest, DebugPrintWritesOneLinePerRecord) {
    mTable.Update({1, 5, "名", 2, true, "d"});
    std::vector<std::string> lines;
    // The callback captures the local vector by reference, so it must be unsubscribed before the
    // test returns. That happens ahead of the first ASSERT, which would leave the function on
    // failure.
    int token = engine::Debug::Subscribe([&](const engine::LogEntry& e) { lines.push_back(e.text); });
    mTable.DebugPrint();
    engine::Debug::Unsubscribe(token);
    ASSERT_EQ(lines.size(), 1u);
    // The line starts with the struct's name, lists the columns in schema order and prints the
    // bool as a word, although it is stored as an integer.
    EXPECT_EQ(lines[0],
              "FixtureTransactionData id=1, exp=5, name=名, level=2, releaseFlg=true, registerDate=d");
}

struct BadData {
    int id = 0;
    int64_t big = 0;
    std::string text;
};

TEST(TableSchemaTest, DescriptionsThatCouldNotBeStatementTextAreRefused) {
    using C = TableColumn<BadData>;
    // Builds a schema and discards it at once, since the constructor's checks are what is tested.
    // The typed vector parameter lets the calls pass plain braced lists.
    auto make = [](std::string table, std::string key, std::vector<C> columns) {
        TableSchema<BadData> schema(std::move(table), key, std::move(columns));
    };
    // A valid description must pass, or the refusals below would prove nothing.
    EXPECT_NO_THROW(make("Good", "id", {{"id", &BadData::id}, {"big", &BadData::big}}));
    EXPECT_THROW(make("Bad Name", "id", {{"id", &BadData::id}}), engine::ArgumentError);
    EXPECT_THROW(make("Bad", "id", {{"id", &BadData::id}, {"x;--", &BadData::text}}), engine::ArgumentError);
    // A repeated column name is refused even when the two entries point at different members.
    EXPECT_THROW(make("Bad", "id", {{"id", &BadData::id}, {"id", &BadData::big}}), engine::ArgumentError);
    EXPECT_THROW(make("Bad", "missing", {{"id", &BadData::id}}), engine::ArgumentError);
    // Being listed is not enough for a key: big, a 64-bit member in second place, is refused,
    // whereas the int id is accepted above.
    EXPECT_THROW(make("Bad", "big", {{"id", &BadData::id}, {"big", &BadData::big}}), engine::ArgumentError);
    EXPECT_THROW(make("Bad", "id", {}), engine::ArgumentError);
}

} // namespace
