#pragma once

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
// Scopes do not nest: opening one on a database that already has one throws engine::GameError,
// and the open one goes on unharmed. Outside a scope each statement commits on its own.
class DbTransaction {
public:
    // Over the game's database (MyDatabase); throws engine::GameError when it is not open.
    DbTransaction();
    explicit DbTransaction(SqliteDatabase& db);
    ~DbTransaction();

    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;

    // Writes the scope's statements for good; afterwards statements commit one by one again.
    void Commit();

private:
    void Release();

    SqliteDatabase& mDb;
    std::unique_ptr<SqliteConnection> mConnection;
};
