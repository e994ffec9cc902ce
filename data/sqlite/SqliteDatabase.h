#pragma once

#include "data/sqlite/DataTable.h"
#include "data/sqlite/DbParam.h"
#include "data/sqlite/SqliteConnection.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

enum class DbAccess { ReadWrite, ReadOnly };

class SqliteConnection;

// The game's database file. The object holds a file path; outside a DbTransaction every statement
// opens the file, runs, and closes it again, so each write commits on its own and no handle
// outlives a statement. Inside one, the statements of the thread that opened it go through the
// transaction's connection. A missing file is an error: the file is never created by opening it.
class SqliteDatabase {
public:
    explicit SqliteDatabase(std::filesystem::path file, DbAccess access = DbAccess::ReadWrite);

    // The file saveName in the persistent data directory; with isCreate the shipped file dbName
    // (the first asset root that has it) is installed over it first, as Install does.
    SqliteDatabase(std::string_view dbName, std::string_view saveName, bool isCreate,
                   DbAccess access = DbAccess::ReadWrite);

    // Copies the shipped file over the working file first (atomically). When the shipped file is
    // missing the object refuses every statement; a failing copy throws engine::IoError.
    static SqliteDatabase Install(const std::filesystem::path& shippedFile, std::filesystem::path file);

    SqliteDatabase(SqliteDatabase&&) = default;
    SqliteDatabase& operator=(SqliteDatabase&&) = default;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    static std::filesystem::path ShippedFilePath(std::string_view dbName);

    bool CanExQuery() const { return mCanExQuery; }
    bool IsConnectionOpen() const { return mIsConnectionOpen; }
    const std::string& PathDb() const { return mPathDb; }
    DbAccess Access() const { return mAccess; }

    // Runs a reading statement and returns every row; a step error raises instead of returning
    // the rows read so far.
    DataTable ExecuteQuery(std::string_view query, const std::vector<DbParam>& values = {});
    // Runs one writing statement to its end.
    void ExecuteNonQuery(std::string_view query, const std::vector<DbParam>& values = {});

    // True while a DbTransaction holds this file.
    bool InTransaction() const { return mHeld != nullptr; }
    // Writing statements run by every database of the process so far (the write benchmarks).
    static int64_t WriteStatementCount();

private:
    friend class DbTransaction;
    class PerStatement;

    void CheckUsable(std::string_view query) const;
    // The transaction's connection when the calling thread is the one that opened it.
    SqliteConnection* Held() const;
    SqliteOpen OpenMode() const;

    std::string mPathDb;
    DbAccess mAccess;
    bool mCanExQuery = true;
    bool mIsConnectionOpen = false;
    SqliteConnection* mHeld = nullptr;
    std::thread::id mHeldBy;
    // The scopes that joined the open transaction and are still open, whether one of them was
    // left uncommitted, and which transaction it is (a joined scope outliving its own is inert).
    int mJoinedScopes = 0;
    bool mSpoilt = false;
    uint64_t mGeneration = 0;
};
