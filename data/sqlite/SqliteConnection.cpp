#include "data/sqlite/SqliteConnection.h"

#include <sqlite3.h>

#include <utility>

namespace {

// The codes that say the storage failed rather than the statement.
bool IsStorageCode(int code) {
    switch (code & 0xff) {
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

int FlagsOf(SqliteOpen mode) {
    // A connection is used by one thread only, so SQLite's per-call locking only costs.
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (mode) {
    case SqliteOpen::ReadOnly:
        return flags | SQLITE_OPEN_READONLY;
    case SqliteOpen::ReadWrite:
        return flags | SQLITE_OPEN_READWRITE;
    case SqliteOpen::ReadWriteCreate:
        return flags | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    }
    return flags;
}

} // namespace

SqliteConnection::SqliteConnection(const std::string& path, SqliteOpen mode, const char* vfs) : mPath(path) {
    int rc = sqlite3_open_v2(mPath.c_str(), &mHandle, FlagsOf(mode), vfs);
    if (rc != SQLITE_OK) {
        int code = mHandle != nullptr ? sqlite3_extended_errcode(mHandle) : rc;
        std::string reason = mHandle != nullptr ? sqlite3_errmsg(mHandle) : sqlite3_errstr(rc);
        sqlite3_close_v2(mHandle);
        mHandle = nullptr;
        throw SqliteException("Could not open database file: " + mPath + " (" + reason + ")", {}, code,
                              IsStorageCode(code));
    }
    sqlite3_extended_result_codes(mHandle, 1);
}

SqliteConnection::~SqliteConnection() {
    sqlite3_finalize(mCached);
    sqlite3_close_v2(mHandle);
}

SqliteException SqliteConnection::Unopenable(std::string message, std::string statement) {
    return SqliteException(std::move(message), std::move(statement), SQLITE_CANTOPEN, true);
}

void SqliteConnection::Fail(int code, const std::string& what, std::string_view sql) const {
    throw SqliteException(what + " (" + sqlite3_errmsg(mHandle) + ")", std::string(sql), code,
                          IsStorageCode(code));
}

sqlite3_stmt* SqliteConnection::Prepare(std::string_view sql, const std::vector<DbParam>& values) {
    if (mCached == nullptr || sql != mCachedSql) {
        sqlite3_finalize(mCached);
        mCached = nullptr;
        mCachedSql.clear();
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(mHandle, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(stmt);
            Fail(rc, "Could not prepare SQL statement.", sql);
        }
        if (stmt == nullptr) {
            // An empty text compiles to no statement at all; that is a caller fault too.
            throw SqliteException("no statement", std::string(sql), SQLITE_MISUSE);
        }
        mCached = stmt;
        mCachedSql = sql;
    } else {
        sqlite3_reset(mCached);
        sqlite3_clear_bindings(mCached);
    }
    int expected = sqlite3_bind_parameter_count(mCached);
    if (expected != static_cast<int>(values.size())) {
        throw SqliteException(
            "statement takes " + std::to_string(expected) + " values, got " + std::to_string(values.size()),
            std::string(sql));
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        Bind(mCached, static_cast<int>(i) + 1, values[i], sql);
    }
    return mCached;
}

void SqliteConnection::Bind(sqlite3_stmt* stmt, int index, const DbParam& value, std::string_view sql) {
    int rc;
    if (const int64_t* integer = value.AsInteger()) {
        rc = sqlite3_bind_int64(stmt, index, *integer);
    } else if (const std::string* text = value.AsText()) {
        rc = sqlite3_bind_text64(stmt, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else {
        rc = sqlite3_bind_null(stmt, index);
    }
    if (rc != SQLITE_OK) {
        Fail(rc, "Could not bind value " + std::to_string(index), sql);
    }
}

DataTable SqliteConnection::Query(std::string_view sql, const std::vector<DbParam>& values) {
    sqlite3_stmt* stmt = Prepare(sql, values);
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
        Fail(rc, "Could not read SQL result.", sql);
    }
    // A finished statement holds no read lock on the file between uses.
    sqlite3_reset(stmt);
    return table;
}

void SqliteConnection::Execute(std::string_view sql, const std::vector<DbParam>& values) {
    sqlite3_stmt* stmt = Prepare(sql, values);
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) {
        Fail(rc, "Could not execute SQL statement.", sql);
    }
    sqlite3_reset(stmt);
}

void SqliteConnection::Script(const std::string& sql) {
    int rc = sqlite3_exec(mHandle, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Fail(rc, "Could not run SQL statement.", sql);
    }
}
