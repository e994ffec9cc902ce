#include "data/DbTransaction.h"

#include "data/MyDatabase.h"
#include "data/sqlite/SqliteConnection.h"
#include "data/sqlite/SqliteDatabase.h"
#include "engine/core/GameError.h"

namespace {

SqliteDatabase& GameDatabase() {
    SqliteDatabase* db = MyDatabase::Instance().GetDb();
    if (db == nullptr) {
        throw engine::GameError("a transaction needs the game database, which is not open");
    }
    return *db;
}

} // namespace

DbTransaction::DbTransaction() : DbTransaction(GameDatabase()) {}

DbTransaction::DbTransaction(SqliteDatabase& db) : mDb(db) {
    if (mDb.mHeld != nullptr) {
        throw engine::GameError("a transaction is already open on " + mDb.PathDb() +
                                "; transactions do not nest");
    }
    mDb.CheckUsable("BEGIN IMMEDIATE;");
    mConnection = std::make_unique<SqliteConnection>(mDb.PathDb(), mDb.OpenMode());
    mConnection->Script("BEGIN IMMEDIATE;");
    mDb.mHeld = mConnection.get();
    mDb.mHeldBy = std::this_thread::get_id();
}

DbTransaction::~DbTransaction() {
    if (mConnection == nullptr) {
        return;
    }
    try {
        mConnection->Script("ROLLBACK;");
    } catch (const std::exception&) {
        // SQLite has already rolled back after some failures; closing discards the rest.
    }
    Release();
}

void DbTransaction::Commit() {
    if (mConnection == nullptr) {
        throw engine::GameError("the transaction on " + mDb.PathDb() + " has already been committed");
    }
    mConnection->Script("COMMIT;");
    Release();
}

void DbTransaction::Release() {
    mDb.mHeld = nullptr;
    mConnection.reset();
}
