/*
 * Runs a group of statements as one SQLite transaction by lending the database object a connection
 * for the life of the outermost scope. The shared state is in SqliteDatabase: the held connection
 * and its thread, the count of open joined scopes, the spoilt mark and a generation number. Joined
 * scopes only change that state; the outermost scope alone sends BEGIN, COMMIT or ROLLBACK.
 */
#include "data/DbTransaction.h"

#include "data/MyDatabase.h"
#include "data/sqlite/SqliteConnection.h"
#include "data/sqlite/SqliteDatabase.h"
#include "engine/core/Debug.h"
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
        if (mDb.mHeldBy != std::this_thread::get_id()) {
            throw engine::GameError("a transaction of another thread is open on " + mDb.PathDb());
        }
        mJoined = true;
        mGeneration = mDb.mGeneration;
        ++mDb.mJoinedScopes;
        return;
    }
    mDb.CheckUsable("BEGIN IMMEDIATE;");
    mConnection = std::make_unique<SqliteConnection>(mDb.PathDb(), mDb.OpenMode());
    mConnection->Script("BEGIN IMMEDIATE;");
    // Set only after BEGIN has succeeded, so a failed start leaves the database without a held
    // connection.
    mDb.mHeld = mConnection.get();
    mDb.mHeldBy = std::this_thread::get_id();
    mDb.mSpoilt = false;
    mDb.mJoinedScopes = 0;
    // Tells one transaction from the next: a scope that joined number 5 no longer matches once
    // number 6 has begun, and so cannot alter its counters.
    mGeneration = ++mDb.mGeneration;
}

bool DbTransaction::StillOurs() const { return mDb.mHeld != nullptr && mDb.mGeneration == mGeneration; }

DbTransaction::~DbTransaction() {
    if (mJoined) {
        if (StillOurs()) {
            --mDb.mJoinedScopes;
            if (!mDone) {
                mDb.mSpoilt = true;
            }
        }
        return;
    }
    // A successful Commit has already released the connection, so there is nothing to roll back.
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
    if (mDone || (!mJoined && mConnection == nullptr)) {
        throw engine::GameError("the transaction on " + mDb.PathDb() + " has already been committed");
    }
    if (mJoined && !StillOurs()) {
        throw engine::GameError("the transaction this scope joined on " + mDb.PathDb() + " has ended");
    }
    // Tested before the joined case, so joined scopes throw as well; only the outermost one rolls
    // back and releases.
    if (mDb.mSpoilt) {
        const std::string message = "a part of the transaction on " + mDb.PathDb() +
                                    " was left uncommitted; nothing of it is written";
        if (!mJoined) {
            engine::Debug::LogError(message);
            try {
                mConnection->Script("ROLLBACK;");
            } catch (const std::exception&) {
                // As in the destructor: closing discards whatever is left.
            }
            Release();
        }
        throw engine::GameError(message);
    }
    if (mJoined) {
        mDone = true;
        return;
    }
    // Throws without releasing: the transaction stays open, and the destructor rolls it back if no
    // later Commit succeeds.
    if (mDb.mJoinedScopes > 0) {
        throw engine::GameError("the transaction on " + mDb.PathDb() +
                                " is committed while a scope that joined it is still open");
    }
    // If this throws, Release is skipped and the destructor still has the connection to roll back.
    mConnection->Script("COMMIT;");
    Release();
}

void DbTransaction::Release() {
    // Cleared before the connection is destroyed, so the database never points to a dead one.
    mDb.mHeld = nullptr;
    mDb.mSpoilt = false;
    mDb.mJoinedScopes = 0;
    mConnection.reset();
}
