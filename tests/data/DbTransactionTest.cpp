/*
 * Checks that DbTransaction makes several statements on one SqliteDatabase a single change,
 * written whole or not at all. The tests open scopes on the fixture's mDb, write through that
 * database rather than through the scope, and compare what a second, read-only connection finds in
 * the file. A scope opened while another is open on the same database joins it: only the outer
 * commit writes, and a joined part left uncommitted makes that commit fail. Later tests cover
 * scopes closed out of order, a scope on another thread, a second writing connection and a missing
 * file.
 */
#include "data/DbTransaction.h"

#include "data/sqlite/SqliteDatabase.h"
#include "data/sqlite/SqliteException.h"
#include "engine/core/GameError.h"
#include "tests/data/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

namespace {

class DbTransactionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // NOT NULL on v gives the tests a statement that fails on demand: inserting NULL breaks
        // the constraint.
        mDb.ExecuteNonQuery("CREATE TABLE t (id INTEGER PRIMARY KEY, v NOT NULL);");
        mDb.ExecuteNonQuery("INSERT INTO t VALUES (1, 'before');");
    }

    // What another connection sees: only what has been committed.
    std::vector<std::string> Committed() {
        // Opened anew on each call, so the rows come from the file and not from mDb's open
        // transaction.
        SqliteDatabase other(mDir / "work.db", DbAccess::ReadOnly);
        std::vector<std::string> rows;
        DataTable table = other.ExecuteQuery("SELECT id, v FROM t ORDER BY id;");
        for (const DataRow& row : table.Rows()) {
            // Id 1 with the text before becomes "1=before", the form in which the expectations are
            // written.
            rows.push_back(std::to_string(std::get<int64_t>(*row.Find("id"))) + "=" +
                           std::get<std::string>(*row.Find("v")));
        }
        return rows;
    }

    // Changes an old row and adds a new one, so an undo has to reverse both kinds of write. Once
    // committed, the rows read "1=changed" and "2=added".
    void WriteTwo() {
        mDb.ExecuteNonQuery("UPDATE t SET v = ? WHERE id = 1;", {"changed"});
        mDb.ExecuteNonQuery("INSERT INTO t VALUES (2, ?);", {"added"});
    }

    // Must stay declared before mDb: the database path is built from it, and members are destroyed
    // in reverse order, so the connection closes before the folder is removed.
    TempDir mDir;
    SqliteDatabase mDb{mDir.EmptyDatabase("work.db")};
};

TEST_F(DbTransactionTest, CommitWritesEveryStatementAtOnce) {
    {
        DbTransaction scope(mDb);
        WriteTwo();
        EXPECT_TRUE(mDb.InTransaction());
        EXPECT_EQ(mDb.ExecuteQuery("SELECT * FROM t;").RowCount(), 2u) << "the scope reads its own writes";
        EXPECT_EQ(Committed(), (std::vector<std::string>{"1=before"}));
        scope.Commit();
        EXPECT_FALSE(mDb.InTransaction());
        EXPECT_EQ(Committed(), (std::vector<std::string>{"1=changed", "2=added"}));
        // After the commit, statements commit one by one again.
        mDb.ExecuteNonQuery("INSERT INTO t VALUES (3, 'later');");
        EXPECT_EQ(Committed().size(), 3u);
        EXPECT_THROW(scope.Commit(), engine::GameError);
    }
    // The scope's destructor has now run, after its commit and after row 3 was written; it must
    // undo neither.
    EXPECT_EQ(Committed().size(), 3u);
}

// A failure halfway, whoever raises it, leaves the file as it was before the scope.
TEST_F(DbTransactionTest, FailureMidScopeWritesNothing) {
    struct Case {
        const char* name;
        std::function<void(SqliteDatabase&)> fail;
    };
    const std::vector<Case> cases = {
        {"game code throws", [](SqliteDatabase&) { throw std::runtime_error("rule broken"); }},
        {"statement fails",
         [](SqliteDatabase& db) { db.ExecuteNonQuery("INSERT INTO t VALUES (3, NULL);"); }},
        {"scope left without commit", [](SqliteDatabase&) {}},
    };
    for (const Case& c : cases) {
        try {
            DbTransaction scope(mDb);
            WriteTwo();
            c.fail(mDb);
            // Leaving without a commit is the early return of the third case.
        } catch (const std::exception&) {}
        // Checked outside the try block, when the scope's destructor has run. The cases share one
        // database, so a case that left something behind would also upset the next.
        EXPECT_FALSE(mDb.InTransaction()) << c.name;
        EXPECT_EQ(Committed(), (std::vector<std::string>{"1=before"})) << c.name;
        EXPECT_EQ(mDb.ExecuteQuery("SELECT * FROM t;").RowCount(), 1u) << c.name;
    }
}

TEST_F(DbTransactionTest, RowErrorCaughtInsideDoesNotUndoTheScope) {
    DbTransaction scope(mDb);
    WriteTwo();
    // SQLite backs out only the statement that broke the constraint and keeps the transaction
    // open, so the two earlier writes can still be committed.
    EXPECT_THROW(mDb.ExecuteNonQuery("INSERT INTO t VALUES (3, NULL);"), SqliteException);
    scope.Commit();
    EXPECT_EQ(Committed(), (std::vector<std::string>{"1=changed", "2=added"}));
}

TEST_F(DbTransactionTest, JoinedScopeLandsWithTheOuterOneOnly) {
    DbTransaction outer(mDb);
    EXPECT_FALSE(outer.IsJoined());
    mDb.ExecuteNonQuery("INSERT INTO t VALUES (2, 'outer');");
    {
        DbTransaction inner(mDb);
        EXPECT_TRUE(inner.IsJoined());
        mDb.ExecuteNonQuery("INSERT INTO t VALUES (3, 'inner');");
        inner.Commit();
        EXPECT_THROW(inner.Commit(), engine::GameError);
    }
    EXPECT_TRUE(mDb.InTransaction());
    EXPECT_EQ(Committed(), (std::vector<std::string>{"1=before"})) << "an inner commit writes nothing yet";
    mDb.ExecuteNonQuery("INSERT INTO t VALUES (4, 'outer too');");
    outer.Commit();
    EXPECT_EQ(Committed(), (std::vector<std::string>{"1=before", "2=outer", "3=inner", "4=outer too"}));
}

TEST_F(DbTransactionTest, OuterScopeLeftUncommittedUndoesTheJoinedOnesToo) {
    {
        DbTransaction outer(mDb);
        // Declared after outer and so destroyed before it: its commit succeeds, then outer ends
        // without one and takes the work of both back.
        DbTransaction inner(mDb);
        WriteTwo();
        inner.Commit();
    }
    EXPECT_FALSE(mDb.InTransaction());
    EXPECT_EQ(Committed(), (std::vector<std::string>{"1=before"}));
}

// However the part inside fails, and even when the code around it catches the failure and goes
// on, the whole change fails at the outer commit and nothing of it is written.
TEST_F(DbTransactionTest, JoinedScopeLeftUncommittedSpoilsTheWholeChange) {
    struct Case {
        const char* name;
        std::function<void(SqliteDatabase&)> part;
    };
    const std::vector<Case> cases = {
        {"its code throws and the caller goes on",
         [](SqliteDatabase& db) {
             try {
                 DbTransaction inner(db);
                 db.ExecuteNonQuery("INSERT INTO t VALUES (3, 'inner');");
                 throw std::runtime_error("rule broken");
             } catch (const std::runtime_error&) {}
         }},
        {"it returns early before writing", [](SqliteDatabase& db) { DbTransaction inner(db); }},
        {"two deep, the innermost fails",
         [](SqliteDatabase& db) {
             DbTransaction middle(db);
             { DbTransaction innermost(db); }
             EXPECT_THROW(middle.Commit(), engine::GameError) << "the middle part is spoilt as well";
         }},
        {"a later part commits after an earlier one failed",
         [](SqliteDatabase& db) {
             { DbTransaction first(db); }
             DbTransaction second(db);
             db.ExecuteNonQuery("INSERT INTO t VALUES (4, 'second');");
             EXPECT_THROW(second.Commit(), engine::GameError);
         }},
    };
    for (const Case& c : cases) {
        {
            DbTransaction outer(mDb);
            WriteTwo();
            c.part(mDb);
            mDb.ExecuteNonQuery("INSERT INTO t VALUES (5, 'after');");
            EXPECT_THROW(outer.Commit(), engine::GameError) << c.name;
            // The failed commit itself ends the transaction: outer still exists at this point.
            EXPECT_FALSE(mDb.InTransaction()) << c.name;
        }
        EXPECT_EQ(Committed(), (std::vector<std::string>{"1=before"})) << c.name;
        // The next change starts whole.
        DbTransaction next(mDb);
        mDb.ExecuteNonQuery("INSERT INTO t VALUES (9, 'next');");
        next.Commit();
        EXPECT_EQ(Committed(), (std::vector<std::string>{"1=before", "9=next"})) << c.name;
        // Commits on its own, since next is already committed, and brings the table back to the
        // single row the following case starts from.
        mDb.ExecuteNonQuery("DELETE FROM t WHERE id = 9;");
    }
}

TEST_F(DbTransactionTest, ScopesClosedOutOfOrderWriteNothingAndSpoilNoLaterChange) {
    // The optional lets the joined scope outlive the outer one and be destroyed at a chosen
    // moment.
    std::optional<DbTransaction> inner;
    {
        DbTransaction outer(mDb);
        inner.emplace(mDb);
        WriteTwo();
        EXPECT_THROW(outer.Commit(), engine::GameError) << "a joined part is still open";
    }
    EXPECT_EQ(Committed(), (std::vector<std::string>{"1=before"}));
    EXPECT_THROW(inner->Commit(), engine::GameError) << "its transaction has ended";
    DbTransaction later(mDb);
    // Destroys the stale scope while a new transaction is open. It belongs to the ended one, so it
    // must not count as a failed part of later, whose commit below still succeeds.
    inner.reset();
    mDb.ExecuteNonQuery("INSERT INTO t VALUES (2, 'later');");
    later.Commit();
    EXPECT_EQ(Committed(), (std::vector<std::string>{"1=before", "2=later"}));
}

TEST_F(DbTransactionTest, ScopeOfAnotherThreadIsRefusedAndTheOpenOneGoesOn) {
    DbTransaction scope(mDb);
    mDb.ExecuteNonQuery("INSERT INTO t VALUES (2, 'main');");
    bool refused = false;
    std::thread([&] {
        try {
            DbTransaction other(mDb);
        } catch (const engine::GameError&) {
            refused = true;
        }
    }).join();
    // The thread has been joined by now, so the flag can be read without a lock.
    EXPECT_TRUE(refused);
    scope.Commit();
    EXPECT_EQ(Committed(), (std::vector<std::string>{"1=before", "2=main"}));
}

TEST_F(DbTransactionTest, SecondWriterIsTurnedAwayAtTheStart) {
    DbTransaction scope(mDb);
    SqliteDatabase other(mDir / "work.db");
    try {
        // The first scope has written nothing yet, so a refusal here shows that the right to write
        // is taken when a scope starts, not at its first statement.
        DbTransaction second(other);
        FAIL() << "a second write transaction began";
    } catch (const SqliteException& e) {
        EXPECT_TRUE(e.IsStorageFailure()) << e.what();
    }
    EXPECT_FALSE(other.InTransaction());
}

TEST_F(DbTransactionTest, DatabaseThatCannotBeUsedRefusesTheScope) {
    // Building the database object on a missing path does not throw. The error comes when the
    // scope needs the database, and no file is created on the way.
    SqliteDatabase absent(mDir / "absent.db");
    EXPECT_THROW(DbTransaction scope(absent), SqliteException);
    EXPECT_FALSE(absent.InTransaction());
    EXPECT_FALSE(std::filesystem::exists(mDir / "absent.db"));
}

} // namespace
