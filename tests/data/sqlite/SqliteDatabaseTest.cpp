/*
 * Exercises SqliteDatabase on real files: binding and reading values, access modes, installing a
 * shipped copy, and the state left after errors. Creating an object for a missing or damaged file
 * does not throw; the fault appears with the first statement, as a SqliteException. Several error
 * tests then check that the connection is closed again. The last test holds a lock through
 * SQLite's own C API and compares the result codes and the storage mark of different failures.
 */
#include "data/sqlite/SqliteDatabase.h"

#include "data/sqlite/SqliteException.h"
#include "engine/core/Debug.h"
#include "engine/platform/Paths.h"
#include "tests/data/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <limits>

namespace {

// Counts the process's open descriptors through Linux's /proc. Reading the directory opens a
// descriptor of its own, so the number is useful for comparing two counts, not by itself.
std::size_t OpenFileCount() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

class SqliteDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::SetConsoleEcho(false); }
    void TearDown() override { engine::Debug::SetConsoleEcho(true); }

    SqliteDatabase MakeDb(const std::string& name = "work.db") {
        SqliteDatabase db(mDir.EmptyDatabase(name));
        // The column v has no declared type, so SQLite applies no conversion and keeps the type of
        // the value that was bound. The value tests depend on this.
        db.ExecuteNonQuery("CREATE TABLE t (id INTEGER PRIMARY KEY, v);");
        return db;
    }

    // Returns a fixed text when nothing is thrown, so the search for the expected message fails
    // and the check reports it.
    template <class F>
    std::string MessageOf(F&& f) {
        try {
            f();
        } catch (const SqliteException& e) {
            return e.what();
        }
        return "no exception";
    }

    TempDir mDir;
};

TEST_F(SqliteDatabaseTest, ValuesComeBackWithTheirSqliteType) {
    SqliteDatabase db = MakeDb();
    db.ExecuteNonQuery("INSERT INTO t VALUES (1, ?);", {std::numeric_limits<int>::max()});
    // A plain int64_t is bound as decimal text, as id 8 shows, so a 64-bit value that must be
    // stored as an integer goes through DbParam::Integer.
    db.ExecuteNonQuery("INSERT INTO t VALUES (2, ?);",
                       {DbParam::Integer(std::numeric_limits<int64_t>::min())});
    db.ExecuteNonQuery("INSERT INTO t VALUES (3, 2.5);");
    db.ExecuteNonQuery("INSERT INTO t VALUES (4, ?);", {"名前'; --"});
    db.ExecuteNonQuery("INSERT INTO t VALUES (5, x'00ff10');");
    db.ExecuteNonQuery("INSERT INTO t VALUES (6, ?);", {nullptr});
    db.ExecuteNonQuery("INSERT INTO t VALUES (7, ?);", {true});
    db.ExecuteNonQuery("INSERT INTO t VALUES (8, ?);", {int64_t{-5}});

    // Ordering by id ties row index n to id n + 1, which the checks below rely on.
    DataTable table = db.ExecuteQuery("SELECT v FROM t ORDER BY id;");
    ASSERT_EQ(table.RowCount(), 8u);
    ASSERT_EQ(table.Columns(), std::vector<std::string>{"v"});
    EXPECT_EQ(*table[0].Find("v"), DbValue(int64_t{2147483647}));
    EXPECT_EQ(*table[1].Find("v"), DbValue(std::numeric_limits<int64_t>::min()));
    EXPECT_EQ(*table[2].Find("v"), DbValue(2.5));
    EXPECT_EQ(*table[3].Find("v"), DbValue(std::string("名前'; --")));
    EXPECT_EQ(*table[4].Find("v"), DbValue(std::vector<uint8_t>{0x00, 0xff, 0x10}));
    EXPECT_EQ(*table[5].Find("v"), DbValue());
    EXPECT_EQ(*table[6].Find("v"), DbValue(int64_t{1}));
    // A 64-bit count is bound as its decimal text.
    EXPECT_EQ(*table[7].Find("v"), DbValue(std::string("-5")));
}

TEST_F(SqliteDatabaseTest, EmptyResultKeepsColumnNamesAndSumOverNothingIsNull) {
    SqliteDatabase db = MakeDb();
    DataTable empty = db.ExecuteQuery("SELECT id, v FROM t;");
    EXPECT_EQ(empty.Columns(), (std::vector<std::string>{"id", "v"}));
    EXPECT_EQ(empty.RowCount(), 0u);

    // An aggregate without GROUP BY gives one row even for an empty table, and that SUM is null
    // rather than 0. The column is named after the expression.
    DataTable sum = db.ExecuteQuery("SELECT SUM(v) FROM t;");
    ASSERT_EQ(sum.RowCount(), 1u);
    // Find gives a null pointer for an unknown name, so this must hold before the next line
    // dereferences the result.
    ASSERT_NE(sum[0].Find("SUM(v)"), nullptr);
    EXPECT_EQ(*sum[0].Find("SUM(v)"), DbValue());
}

TEST_F(SqliteDatabaseTest, SameNamedColumnsOfAJoinKeepTheLaterValue) {
    SqliteDatabase db = MakeDb();
    db.ExecuteNonQuery("CREATE TABLE u (id INTEGER PRIMARY KEY, v);");
    db.ExecuteNonQuery("INSERT INTO t VALUES (1, 'left');");
    db.ExecuteNonQuery("INSERT INTO u VALUES (1, 'right');");
    DataTable table = db.ExecuteQuery("SELECT t.v, u.v FROM t JOIN u ON t.id = u.id;");
    ASSERT_EQ(table.RowCount(), 1u);
    EXPECT_EQ(table.Columns(), (std::vector<std::string>{"v", "v"}));
    // The table lists both columns, but the row keeps one entry per name, and the second v
    // overwrites the first. A query that needs both values must rename one with AS.
    EXPECT_EQ(table[0].Entries().size(), 1u);
    EXPECT_EQ(*table[0].Find("v"), DbValue(std::string("right")));
}

TEST_F(SqliteDatabaseTest, MissingFileIsAnErrorAndIsNotCreated) {
    // Read-write access does not imply creating the file: both modes must fail and leave nothing
    // behind, otherwise a missing database would turn into an empty one.
    for (DbAccess access : {DbAccess::ReadWrite, DbAccess::ReadOnly}) {
        SqliteDatabase db(mDir / "absent.db", access);
        std::string message = MessageOf([&] { db.ExecuteQuery("SELECT 1;"); });
        EXPECT_NE(message.find("Could not open database file: " + (mDir / "absent.db").string()),
                  std::string::npos)
            << message;
        EXPECT_FALSE(std::filesystem::exists(mDir / "absent.db"));
        EXPECT_FALSE(db.IsConnectionOpen());
    }
}

TEST_F(SqliteDatabaseTest, ReadOnlyDatabaseRefusesWrites) {
    // The row is written through a temporary read-write object before the same file is opened
    // read-only.
    MakeDb("old.db").ExecuteNonQuery("INSERT INTO t VALUES (1, 'kept');");
    SqliteDatabase old(mDir / "old.db", DbAccess::ReadOnly);
    EXPECT_THROW(old.ExecuteNonQuery("DELETE FROM t;"), SqliteException);
    EXPECT_EQ(old.ExecuteQuery("SELECT * FROM t;").RowCount(), 1u);
}

TEST_F(SqliteDatabaseTest, InstallCopiesTheShippedFileOverTheWorkingFile) {
    SqliteDatabase shipped = MakeDb("shipped.db");
    shipped.ExecuteNonQuery("INSERT INTO t VALUES (1, 'shipped');");
    // The temporary stream is destroyed at the end of this statement, which writes the text out
    // before Install replaces the file.
    std::ofstream(mDir / "work.db") << "an older working file";

    SqliteDatabase db = SqliteDatabase::Install(mDir / "shipped.db", mDir / "work.db");
    EXPECT_TRUE(db.CanExQuery());
    DataTable table = db.ExecuteQuery("SELECT v FROM t;");
    ASSERT_EQ(table.RowCount(), 1u);
    EXPECT_EQ(*table[0].Find("v"), DbValue(std::string("shipped")));
}

TEST_F(SqliteDatabaseTest, NamedDatabaseLivesInThePersistentDataFolder) {
    std::filesystem::create_directories(mDir / "assets");
    std::filesystem::create_directories(mDir / "data");
    MakeDb("assets/gamedata.db").ExecuteNonQuery("INSERT INTO t VALUES (1, 'shipped');");
    // The first root is not created here, so the asset lookup has to go on to the second.
    engine::Paths::SetAssetRoots({mDir / "empty-root", mDir / "assets"});
    engine::Paths::SetPersistentDataPath(mDir / "data");

    // With true as third argument the asset is copied into the data folder and opened there; the
    // insert below changes that copy.
    SqliteDatabase installed("gamedata.db", "gamedata.db", true);
    EXPECT_EQ(installed.PathDb(), (mDir / "data" / "gamedata.db").string());
    installed.ExecuteNonQuery("INSERT INTO t VALUES (2, 'player');");

    // With false nothing is copied. The count of 2 proves it, since a fresh copy would hold just
    // the shipped row.
    SqliteDatabase backup("gamedata.db", "gamedata.db", false, DbAccess::ReadOnly);
    EXPECT_EQ(backup.ExecuteQuery("SELECT * FROM t;").RowCount(), 2u);
    EXPECT_THROW(backup.ExecuteNonQuery("DELETE FROM t;"), SqliteException);

    SqliteDatabase notShipped("other.db", "other.db", true);
    EXPECT_FALSE(notShipped.CanExQuery());
    // The paths are shared by the whole process, so later tests would see this folder without the
    // reset. The checks above are EXPECT, which continue after a failure and so still reach this
    // line.
    engine::Paths::Reset();
}

TEST_F(SqliteDatabaseTest, DatabaseWhoseInstallFailedRefusesEveryStatement) {
    std::vector<engine::LogEntry> log;
    int token = engine::Debug::Subscribe([&](const engine::LogEntry& e) { log.push_back(e); });
    // Install does not throw when the source is missing. It logs the error and returns a database
    // that refuses statements, so a caller must ask CanExQuery or be ready for the exception.
    SqliteDatabase db = SqliteDatabase::Install(mDir / "missing.db", mDir / "work.db");
    EXPECT_FALSE(db.CanExQuery());
    EXPECT_THROW(db.ExecuteQuery("SELECT 1;"), SqliteException);
    EXPECT_THROW(db.ExecuteNonQuery("CREATE TABLE x (a);"), SqliteException);
    engine::Debug::Unsubscribe(token);

    EXPECT_FALSE(std::filesystem::exists(mDir / "work.db"));
    // Guards the two index accesses below. Calling rfind with position 0 tests for a prefix, so
    // the rest of the first message may vary.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0].text.rfind("ERROR: the file DB named missing.db", 0), 0u) << log[0].text;
    EXPECT_EQ(log[1].text, "ERROR: Can't execute the query, verify DB origin file");
}

TEST_F(SqliteDatabaseTest, StatementThatDoesNotCompileNamesTheStatement) {
    SqliteDatabase db = MakeDb();
    try {
        db.ExecuteQuery("SELECT missing_column FROM t;");
        FAIL() << "no exception";
    } catch (const SqliteException& e) {
        EXPECT_EQ(e.Statement(), "SELECT missing_column FROM t;");
        EXPECT_NE(e.Message().find("no such column"), std::string::npos) << e.Message();
    }
    // A statement that fails to compile must not leave its connection open.
    EXPECT_FALSE(db.IsConnectionOpen());
}

TEST_F(SqliteDatabaseTest, ReadErrorMidwayRaisesInsteadOfReturningPartOfTheRows) {
    SqliteDatabase db = MakeDb();
    db.ExecuteNonQuery("INSERT INTO t VALUES (1, 5);");
    // The positive counterpart would be 9223372036854775808, one above the 64-bit maximum. At id 2
    // the value comes after the good row, so the query has a partial result to discard when it
    // throws.
    db.ExecuteNonQuery("INSERT INTO t VALUES (2, ?);",
                       {DbParam::Integer(std::numeric_limits<int64_t>::min())});
    // abs() of the smallest integer fails while stepping, after the first row was returned.
    EXPECT_THROW(db.ExecuteQuery("SELECT abs(v) FROM t ORDER BY id;"), SqliteException);
    EXPECT_FALSE(db.IsConnectionOpen());
}

TEST_F(SqliteDatabaseTest, FailedWriteLeavesNoHandleAndTheNextStatementWorks) {
    SqliteDatabase db = MakeDb();
    db.ExecuteNonQuery("CREATE TABLE strict_t (id INTEGER PRIMARY KEY, v NOT NULL);");
    // Taken after the table is created, with no statement running. A handle left open by the
    // failed insert would raise the second count.
    std::size_t handlesBefore = OpenFileCount();
    std::string message =
        MessageOf([&] { db.ExecuteNonQuery("INSERT INTO strict_t VALUES (1, ?);", {nullptr}); });
    EXPECT_NE(message.find("Could not execute SQL statement."), std::string::npos) << message;
    EXPECT_FALSE(db.IsConnectionOpen());

    EXPECT_EQ(OpenFileCount(), handlesBefore);
    // Reusing id 1 shows that the failed insert left no row, since a leftover would cause a key
    // conflict.
    db.ExecuteNonQuery("INSERT INTO strict_t VALUES (1, ?);", {"ok"});
    EXPECT_EQ(db.ExecuteQuery("SELECT * FROM strict_t;").RowCount(), 1u);
}

TEST_F(SqliteDatabaseTest, ValueCountMustMatchTheParameters) {
    SqliteDatabase db = MakeDb();
    // Too few values, then too many. SQLite treats an unbound parameter as null, so without a
    // count check the first statement could insert a row of nulls.
    EXPECT_THROW(db.ExecuteNonQuery("INSERT INTO t VALUES (?, ?);", {1}), SqliteException);
    EXPECT_THROW(db.ExecuteNonQuery("INSERT INTO t VALUES (1, 2);", {3}), SqliteException);
    EXPECT_EQ(db.ExecuteQuery("SELECT * FROM t;").RowCount(), 0u);
}

TEST(DataTableTest, AddRowNeedsOneValuePerColumn) {
    DataTable table({"a", "b"});
    // A refused row is not kept: the next one added becomes index 0.
    EXPECT_THROW(table.AddRow({int64_t{1}}), engine::ArgumentError);
    table.AddRow({int64_t{1}, std::string("x")});
    EXPECT_EQ(*table[0].Find("b"), DbValue(std::string("x")));
    EXPECT_EQ(table[0].Find("c"), nullptr);
}

} // namespace

// Storage failures are told from statement faults by SQLite's result code, whatever the text says.
TEST_F(SqliteDatabaseTest, FailuresCarryTheirResultCodesAndStorageOnesAreMarked) {
    SqliteDatabase db = MakeDb();
    db.ExecuteNonQuery("INSERT INTO t VALUES (1, 'x');");
    std::ofstream(mDir / "text.db") << "this is no database file, only some words in a row...";
    SqliteDatabase notADatabase(mDir / "text.db");
    SqliteDatabase absent(mDir / "absent.db");
    SqliteDatabase refused = SqliteDatabase::Install(mDir / "missing.db", mDir / "never.db");
    SqliteDatabase locked = MakeDb("locked.db");
    // This second connection keeps an exclusive transaction open, so reading locked.db fails as
    // busy until the rollback at the end of the test.
    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open((mDir / "locked.db").c_str(), &locker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);

    struct Case {
        const char* name;
        // Each lambda has its own type; std::function gives them a common one so that they fit in
        // one list.
        std::function<void()> run;
        int primary;
        // An extended code holds the primary one in its low byte: SQLITE_CONSTRAINT_PRIMARYKEY is
        // 1555, and 1555 modulo 256 is 19, which is SQLITE_CONSTRAINT.
        int extended;
        bool storage;
    };
    // The value count mismatch has code 0 because SQLite itself reported no error. The text file
    // is queried through sqlite_master, which forces SQLite to read the file, whereas SELECT 1
    // needs no table. A failed install reports the same code as a missing file.
    const std::vector<Case> cases = {
        {"syntax", [&] { db.ExecuteQuery("SELEC 1;"); }, SQLITE_ERROR, SQLITE_ERROR, false},
        {"duplicate key", [&] { db.ExecuteNonQuery("INSERT INTO t VALUES (1, 'y');"); }, SQLITE_CONSTRAINT,
         SQLITE_CONSTRAINT_PRIMARYKEY, false},
        {"value count", [&] { db.ExecuteNonQuery("INSERT INTO t VALUES (?, ?);", {1}); }, 0, 0, false},
        {"busy file", [&] { locked.ExecuteQuery("SELECT * FROM t;"); }, SQLITE_BUSY, SQLITE_BUSY, true},
        {"not a database", [&] { notADatabase.ExecuteQuery("SELECT 1 FROM sqlite_master;"); }, SQLITE_NOTADB,
         SQLITE_NOTADB, true},
        {"missing file", [&] { absent.ExecuteQuery("SELECT 1;"); }, SQLITE_CANTOPEN, SQLITE_CANTOPEN, true},
        {"install failed", [&] { refused.ExecuteQuery("SELECT 1;"); }, SQLITE_CANTOPEN, SQLITE_CANTOPEN,
         true},
    };
    for (const Case& c : cases) {
        try {
            c.run();
            // ADD_FAILURE does not end the test, so the remaining cases run and the lock is still
            // released.
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const SqliteException& e) {
            EXPECT_EQ(e.PrimaryCode(), c.primary) << c.name << ": " << e.what();
            EXPECT_EQ(e.ExtendedCode(), c.extended) << c.name << ": " << e.what();
            EXPECT_EQ(e.IsStorageFailure(), c.storage) << c.name << ": " << e.what();
            // The cast selects the overload for std::exception, which has to recognise the storage
            // failure behind a base class reference.
            EXPECT_EQ(SqliteException::IsStorageFailure(static_cast<const std::exception&>(e)), c.storage)
                << c.name;
        }
    }
    // No object owns the raw handle, so the transaction is ended and the connection closed by
    // hand, after the busy case has run.
    sqlite3_exec(locker, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(locker);
    // An IoError counts as a storage failure by its type, although it carries no SQLite code.
    EXPECT_TRUE(SqliteException::IsStorageFailure(engine::IoError("No space left on device")));
    EXPECT_FALSE(SqliteException::IsStorageFailure(engine::GameError("disk I/O error")))
        << "the text alone classifies nothing";
}
