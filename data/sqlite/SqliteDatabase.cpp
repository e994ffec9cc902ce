#include "data/sqlite/SqliteDatabase.h"

#include "data/sqlite/SqliteException.h"
#include "engine/core/Debug.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

#include <sqlite3.h>

#include <utility>

namespace {

constexpr const char* REFUSED = "ERROR: Can't execute the query, verify DB origin file";

} // namespace

// One open connection for the length of one statement; closing is guaranteed on every path.
class SqliteDatabase::Connection {
public:
    Connection(SqliteDatabase& owner) : mOwner(owner) {
        if (mOwner.mIsConnectionOpen) {
            throw SqliteException("There is already an open connection");
        }
        // A connection lives for one statement on one thread, so SQLite's per-call locking only costs.
        int flags = (mOwner.mAccess == DbAccess::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) |
                    SQLITE_OPEN_NOMUTEX;
        int rc = sqlite3_open_v2(mOwner.mPathDb.c_str(), &mHandle, flags, nullptr);
        if (rc != SQLITE_OK) {
            std::string reason = mHandle != nullptr ? sqlite3_errmsg(mHandle) : sqlite3_errstr(rc);
            sqlite3_close_v2(mHandle);
            mHandle = nullptr;
            throw SqliteException("Could not open database file: " + mOwner.mPathDb + " (" + reason + ")");
        }
        mOwner.mIsConnectionOpen = true;
    }

    ~Connection() {
        sqlite3_close_v2(mHandle);
        mOwner.mIsConnectionOpen = false;
    }

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* Handle() const { return mHandle; }
    std::string ErrorMessage() const { return sqlite3_errmsg(mHandle); }

private:
    SqliteDatabase& mOwner;
    sqlite3* mHandle = nullptr;
};

// A compiled statement with its parameters bound; finalized on every path.
class SqliteDatabase::Statement {
public:
    Statement(Connection& connection, std::string_view query, const std::vector<DbParam>& values)
        : mConnection(connection), mQuery(query) {
        int rc = sqlite3_prepare_v2(connection.Handle(), mQuery.data(), static_cast<int>(mQuery.size()),
                                    &mHandle, nullptr);
        if (rc != SQLITE_OK || mHandle == nullptr) {
            // An empty text compiles to no statement at all; that is a caller fault too.
            std::string message = rc != SQLITE_OK ? connection.ErrorMessage() : std::string("no statement");
            throw SqliteException(message, std::string(mQuery));
        }
        int expected = sqlite3_bind_parameter_count(mHandle);
        if (expected != static_cast<int>(values.size())) {
            Finalize();
            throw SqliteException("statement takes " + std::to_string(expected) + " values, got " +
                                      std::to_string(values.size()),
                                  std::string(mQuery));
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            Bind(static_cast<int>(i) + 1, values[i]);
        }
    }

    ~Statement() { Finalize(); }

    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* Handle() const { return mHandle; }

    [[noreturn]] void Fail(std::string message) const {
        throw SqliteException(message + " (" + mConnection.ErrorMessage() + ")", std::string(mQuery));
    }

    void FinalizeChecked() {
        int rc = sqlite3_finalize(mHandle);
        mHandle = nullptr;
        if (rc != SQLITE_OK) {
            throw SqliteException("Could not finalize SQL statement. (" + mConnection.ErrorMessage() + ")",
                                  std::string(mQuery));
        }
    }

private:
    void Finalize() {
        sqlite3_finalize(mHandle);
        mHandle = nullptr;
    }

    void Bind(int index, const DbParam& value) {
        int rc;
        if (const int64_t* integer = value.AsInteger()) {
            rc = sqlite3_bind_int64(mHandle, index, *integer);
        } else if (const std::string* text = value.AsText()) {
            rc = sqlite3_bind_text64(mHandle, index, text->data(), text->size(), SQLITE_TRANSIENT,
                                     SQLITE_UTF8);
        } else {
            rc = sqlite3_bind_null(mHandle, index);
        }
        if (rc != SQLITE_OK) {
            Fail("Could not bind value " + std::to_string(index));
        }
    }

    Connection& mConnection;
    std::string_view mQuery;
    sqlite3_stmt* mHandle = nullptr;
};

SqliteDatabase::SqliteDatabase(std::filesystem::path file, DbAccess access)
    : mPathDb(file.string()), mAccess(access) {}

SqliteDatabase::SqliteDatabase(std::string_view dbName, std::string_view saveName, bool isCreate,
                               DbAccess access)
    : SqliteDatabase(engine::Paths::PersistentDataPath() / saveName, access) {
    if (isCreate) {
        *this = Install(ShippedFilePath(dbName), mPathDb);
        mAccess = access;
    }
}

std::filesystem::path SqliteDatabase::ShippedFilePath(std::string_view dbName) {
    std::vector<std::filesystem::path> roots = engine::Paths::AssetRoots();
    for (const std::filesystem::path& root : roots) {
        if (engine::Files::Exists(root / dbName)) {
            return root / dbName;
        }
    }
    return roots.empty() ? std::filesystem::path(dbName) : roots.front() / dbName;
}

SqliteDatabase SqliteDatabase::Install(const std::filesystem::path& shippedFile, std::filesystem::path file) {
    SqliteDatabase db(std::move(file), DbAccess::ReadWrite);
    std::error_code error;
    if (!std::filesystem::is_regular_file(shippedFile, error)) {
        db.mCanExQuery = false;
        engine::Debug::LogError("ERROR: the file DB named " + shippedFile.filename().string() +
                                " does not exist in the shipped assets folder; copy it there (" +
                                shippedFile.string() + ")");
        return db;
    }
    engine::Files::CopyAtomic(shippedFile, db.mPathDb);
    return db;
}

void SqliteDatabase::CheckUsable(std::string_view query) const {
    if (!mCanExQuery) {
        engine::Debug::LogError(REFUSED);
        throw SqliteException(REFUSED, std::string(query));
    }
}

DataTable SqliteDatabase::ExecuteQuery(std::string_view query, const std::vector<DbParam>& values) {
    CheckUsable(query);
    Connection connection(*this);
    Statement statement(connection, query, values);
    sqlite3_stmt* stmt = statement.Handle();

    int count = sqlite3_column_count(stmt);
    std::vector<std::string> columns;
    columns.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(stmt, i);
        columns.emplace_back(name != nullptr ? name : "");
    }
    DataTable table(std::move(columns));

    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<DbValue> row;
        row.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            switch (sqlite3_column_type(stmt, i)) {
            case SQLITE_INTEGER:
                row.emplace_back(static_cast<int64_t>(sqlite3_column_int64(stmt, i)));
                break;
            case SQLITE_FLOAT:
                row.emplace_back(sqlite3_column_double(stmt, i));
                break;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
                int bytes = sqlite3_column_bytes(stmt, i);
                row.emplace_back(std::string(text != nullptr ? text : "", static_cast<std::size_t>(bytes)));
                break;
            }
            case SQLITE_BLOB: {
                const auto* blob = static_cast<const uint8_t*>(sqlite3_column_blob(stmt, i));
                int bytes = sqlite3_column_bytes(stmt, i);
                row.emplace_back(blob != nullptr ? std::vector<uint8_t>(blob, blob + bytes)
                                                 : std::vector<uint8_t>());
                break;
            }
            default:
                row.emplace_back(std::monostate());
                break;
            }
        }
        table.AddRow(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        statement.Fail("Could not read SQL result.");
    }
    statement.FinalizeChecked();
    return table;
}

void SqliteDatabase::ExecuteNonQuery(std::string_view query, const std::vector<DbParam>& values) {
    CheckUsable(query);
    Connection connection(*this);
    Statement statement(connection, query, values);
    int rc = sqlite3_step(statement.Handle());
    if (rc != SQLITE_DONE) {
        statement.Fail("Could not execute SQL statement.");
    }
    statement.FinalizeChecked();
}
