#pragma once

#include <cstdint>
#include <memory>

class SqliteConnection;
class SqliteDatabase;

// All of a change or none of it: while the scope lives, every statement the main thread runs on
// its database goes through one connection inside one write transaction (BEGIN IMMEDIATE, so a
// second writer is turned away at the start, not halfway). Commit() ends it; a scope left without
// a commit (an exception, an early return) rolls everything back. A row error that the code inside
// catches does not undo the scope; only leaving it uncommitted does.
//
//     DbTransaction scope;
//     stock.Update(...);
//     equip.Update(...);
//     scope.Commit();
//
// A scope opened on the thread that already holds one joins it: its statements are part of the
// outer change, its Commit() only says its own part is whole, and the outermost scope alone writes.
// A joined scope left without a commit spoils the whole change: from then on every Commit() of it
// throws engine::GameError and nothing is written, even when the code between caught the
// failure. So an operation that needs to land whole may open its own scope whether or not its
// caller has one. A scope of another thread is refused (engine::GameError). Outside a scope each
// statement commits on its own.
class DbTransaction {
public:
    // Over the game's database (MyDatabase); throws engine::GameError when it is not open.
    DbTransaction();
    explicit DbTransaction(SqliteDatabase& db);
    ~DbTransaction();

    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;

    // Writes the scope's statements for good (the outermost scope), or marks a joined scope's part
    // as whole; afterwards statements commit one by one again. Throws when the scope was
    // committed before, when a joined scope inside is still open, or when the change is spoilt
    // (nothing is written then).
    void Commit();

    // True when this scope joined one opened before it.
    bool IsJoined() const { return mJoined; }

private:
    void Release();
    // True while the transaction this scope opened or joined is still open.
    bool StillOurs() const;

    SqliteDatabase& mDb;
    std::unique_ptr<SqliteConnection> mConnection;
    bool mJoined = false;
    bool mDone = false;
    uint64_t mGeneration = 0;
};
