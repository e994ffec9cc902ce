/*
 * Groups many writes to one SQLite file into a single transaction on a connection of its own.
 * Construction opens the file and takes the write lock, Execute runs statements and reuses the
 * compiled one while the query text stays the same, and Commit makes the writes permanent.
 * Destruction without a successful Commit rolls them back. Errors from these calls are split by
 * result code into storage failures and other failures, so that a caller can tell when to stop.
 * IsStorageFailure answers the same question for an exception already caught, first by its type
 * and then by its text.
 */
#include "data/MargeTransaction.h"

#include "data/SqliteDatabase.h"
#include "engine/core/GameError.h"

#include <sqlite3.h>

#include <array>

namespace {

bool IsStorageCode(int rc)
{
    // Extended result codes keep the primary code in their low byte, so the mask lets one case
    // cover a whole family: SQLITE_IOERR_READ is 266, and 266 & 0xff is 10, SQLITE_IOERR.
    switch (rc & 0xff) {
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_CANTOPEN:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return true;
    default:
        return false;
    }
}

[[noreturn]] void Throw(sqlite3* handle, int rc, const std::string& what, std::string_view query)
{
    // The connection reports its latest error, so no other call on the handle may come between the
    // failure and this line.
    std::string message = what + " (" + (handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(rc)) + ")";
    if (IsStorageCode(rc)) {
        throw SqliteIoException(message, std::string(query));
    }
    throw SqliteException(message, std::string(query));
}

} // namespace

class MargeTransaction::Impl {
public:
    explicit Impl(const std::string& path) : mPath(path)
    {
        // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new, empty database.
        int rc = sqlite3_open_v2(path.c_str(), &mHandle, SQLITE_OPEN_READWRITE, nullptr);
        if (rc != SQLITE_OK) {
            // SQLite usually hands back a handle even when opening fails. Its message must be
            // copied before the close, and the close is still needed.
            std::string reason = mHandle != nullptr ? sqlite3_errmsg(mHandle) : sqlite3_errstr(rc);
            sqlite3_close_v2(mHandle);
            mHandle = nullptr;
            throw SqliteIoException("Could not open database file: " + path + " (" + reason + ")");
        }
        try {
            // IMMEDIATE takes the write lock at once, so a file locked by another writer fails
            // here and not halfway through the rows.
            Run("BEGIN IMMEDIATE;");
        } catch (...) {
            // The destructor does not run when a constructor throws, so the connection has to be
            // closed here.
            sqlite3_close_v2(mHandle);
            throw;
        }
    }

    ~Impl()
    {
        // An unfinalized statement would keep the connection alive after sqlite3_close_v2.
        // Finalizing null does nothing.
        sqlite3_finalize(mStatement);
        if (!mCommitted) {
            // The result is ignored because SQLite may already have rolled back by itself after a
            // severe error, and then there is no transaction left to end.
            sqlite3_exec(mHandle, "ROLLBACK;", nullptr, nullptr, nullptr);
        }
        sqlite3_close_v2(mHandle);
    }

    void Execute(std::string_view query, const std::vector<DbParam>& values)
    {
        if (mStatement == nullptr || query != mQuery) {
            sqlite3_finalize(mStatement);
            mStatement = nullptr;
            mQuery.clear();
            // The length is passed because a string_view need not end in a zero byte.
            int rc = sqlite3_prepare_v2(mHandle, query.data(), static_cast<int>(query.size()), &mStatement, nullptr);
            if (rc != SQLITE_OK || mStatement == nullptr) {
                // A query of only blanks or comments prepares without error but gives no
                // statement; SQLITE_MISUSE stands in so that it counts as a bad statement, not a
                // storage failure.
                Throw(mHandle, rc == SQLITE_OK ? SQLITE_MISUSE : rc, "Could not prepare SQL statement.", query);
            }
            mQuery = query;
        }
        // A statement that has run must be reset before it can take new values. The return value
        // only repeats an error of the previous step.
        sqlite3_reset(mStatement);
        sqlite3_clear_bindings(mStatement);
        // SQLite treats an unbound parameter as NULL, so a list that is too short would otherwise
        // write NULLs unnoticed.
        if (sqlite3_bind_parameter_count(mStatement) != static_cast<int>(values.size())) {
            throw SqliteException("statement takes " + std::to_string(sqlite3_bind_parameter_count(mStatement))
                    + " values, got " + std::to_string(values.size()),
                std::string(query));
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            // SQLite numbers parameters from 1, so values[0] goes to parameter 1.
            int index = static_cast<int>(i) + 1;
            int rc;
            if (const int64_t* integer = values[i].AsInteger()) {
                rc = sqlite3_bind_int64(mStatement, index, *integer);
            } else if (const std::string* text = values[i].AsText()) {
                rc = sqlite3_bind_text64(mStatement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            } else {
                rc = sqlite3_bind_null(mStatement, index);
            }
            if (rc != SQLITE_OK) {
                Throw(mHandle, rc, "Could not bind value " + std::to_string(index), query);
            }
        }
        // One step runs a writing statement to its end. A statement that returns a row gives
        // SQLITE_ROW and is refused as well.
        int rc = sqlite3_step(mStatement);
        if (rc != SQLITE_DONE) {
            // The step's own code only shows after the reset.
            int code = sqlite3_reset(mStatement);
            Throw(mHandle, code != SQLITE_OK ? code : rc, "Could not execute SQL statement.", query);
        }
    }

    // Meant as the last call: a later Execute would run outside the transaction and commit each
    // statement by itself.
    void Commit()
    {
        sqlite3_finalize(mStatement);
        mStatement = nullptr;
        Run("COMMIT;");
        // Reached only when COMMIT succeeded; after a failure the flag stays false and the
        // destructor rolls back.
        mCommitted = true;
    }

private:
    void Run(const char* sql)
    {
        int rc = sqlite3_exec(mHandle, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            Throw(mHandle, rc, "Could not run " + std::string(sql), sql);
        }
    }

    std::string mPath;
    sqlite3* mHandle = nullptr;
    sqlite3_stmt* mStatement = nullptr;
    std::string mQuery;
    bool mCommitted = false;
};

MargeTransaction::MargeTransaction(const SqliteDatabase& db)
{
    if (!db.CanExQuery()) {
        throw SqliteIoException("ERROR: Can't execute the query, verify DB origin file");
    }
    mImpl = std::make_unique<Impl>(db.PathDb());
}

// Defined here because unique_ptr needs the complete Impl to delete it.
MargeTransaction::~MargeTransaction() = default;

void MargeTransaction::Execute(std::string_view query, const std::vector<DbParam>& values)
{
    mImpl->Execute(query, values);
}

void MargeTransaction::Commit()
{
    mImpl->Commit();
}

bool MargeTransaction::IsStorageFailure(const std::exception& error)
{
    if (dynamic_cast<const SqliteIoException*>(&error) != nullptr || dynamic_cast<const engine::IoError*>(&error) != nullptr) {
        return true;
    }
    const auto* sqlite = dynamic_cast<const SqliteException*>(&error);
    if (sqlite == nullptr) {
        return false;
    }
    // The per-statement layer reports SQLite's own message text in its exceptions; these are the
    // texts of the storage result codes (sqlite3_errstr), which SQLite keeps stable.
    static constexpr std::array<const char*, 10> STORAGE_TEXTS = {
        "disk I/O error",
        "database or disk is full",
        "database is locked",
        "database table is locked",
        "unable to open database file",
        "Could not open database file",
        "database disk image is malformed",
        "file is not a database",
        "attempt to write a readonly database",
        "Can't execute the query, verify DB origin file",
    };
    const std::string& message = sqlite->Message();
    for (const char* text : STORAGE_TEXTS) {
        // A substring match finds the text inside a longer message. Both lock texts are needed,
        // since "database table is locked" does not contain "database is locked".
        if (message.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}
