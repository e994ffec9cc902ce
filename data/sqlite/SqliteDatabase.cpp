/*
 * Runs SQL statements against one database file, choosing a connection for each call. ExecuteQuery
 * and ExecuteNonQuery first pass CheckUsable, then use the connection returned by Held, or else
 * open one through PerStatement and close it when the call ends. Installing the shipped file only
 * prepares the path and the usable flag; no SQLite handle is opened until a statement runs.
 */
#include "data/sqlite/SqliteDatabase.h"

#include <atomic>

#include "data/sqlite/SqliteException.h"
#include "engine/core/Debug.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

#include <optional>
#include <utility>

namespace {

constexpr const char* REFUSED = "ERROR: Can't execute the query, verify DB origin file";

} // namespace

// A connection for the length of one statement; closing is guaranteed on every path.
class SqliteDatabase::PerStatement {
public:
    // The flag is set only after the connection has opened. If opening throws, the destructor does
    // not run, so setting it earlier would leave the object refusing every later statement that
    // needs its own connection.
    explicit PerStatement(SqliteDatabase& owner) : mOwner(owner) {
        if (mOwner.mIsConnectionOpen) {
            throw SqliteException("There is already an open connection");
        }
        mConnection.emplace(mOwner.mPathDb, mOwner.OpenMode());
        mOwner.mIsConnectionOpen = true;
    }
    ~PerStatement() { mOwner.mIsConnectionOpen = false; }

    PerStatement(const PerStatement&) = delete;
    PerStatement& operator=(const PerStatement&) = delete;

    SqliteConnection& operator*() { return *mConnection; }

private:
    SqliteDatabase& mOwner;
    std::optional<SqliteConnection> mConnection;
};

SqliteDatabase::SqliteDatabase(std::filesystem::path file, DbAccess access)
    : mPathDb(file.string()), mAccess(access) {}

SqliteDatabase::SqliteDatabase(std::string_view dbName, std::string_view saveName, bool isCreate,
                               DbAccess access)
    : SqliteDatabase(engine::Paths::PersistentDataPath() / saveName, access) {
    // The move assignment replaces the whole object, including a cleared mCanExQuery when the
    // shipped file was missing. Install always yields ReadWrite, so the requested access has to be
    // put back afterwards.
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
    // With no match the result is still a path, so Install can name in its log line where the file
    // was expected.
    return roots.empty() ? std::filesystem::path(dbName) : roots.front() / dbName;
}

SqliteDatabase SqliteDatabase::Install(const std::filesystem::path& shippedFile, std::filesystem::path file) {
    SqliteDatabase db(std::move(file), DbAccess::ReadWrite);
    std::error_code error;
    // The error_code overload does not throw, so a path that cannot be examined counts as missing.
    // An existing working file is then left as it was.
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
        throw SqliteConnection::Unopenable(REFUSED, std::string(query));
    }
}

SqliteOpen SqliteDatabase::OpenMode() const {
    return mAccess == DbAccess::ReadOnly ? SqliteOpen::ReadOnly : SqliteOpen::ReadWrite;
}

// A thread other than the transaction's owner gets nullptr here and goes on to open its own
// connection.
SqliteConnection* SqliteDatabase::Held() const {
    return mHeld != nullptr && mHeldBy == std::this_thread::get_id() ? mHeld : nullptr;
}

DataTable SqliteDatabase::ExecuteQuery(std::string_view query, const std::vector<DbParam>& values) {
    CheckUsable(query);
    if (SqliteConnection* held = Held()) {
        return held->Query(query, values);
    }
    PerStatement connection(*this);
    return (*connection).Query(query, values);
}

namespace {
std::atomic<int64_t> sWriteStatements{0};
} // namespace

int64_t SqliteDatabase::WriteStatementCount() { return sWriteStatements.load(std::memory_order_relaxed); }

void SqliteDatabase::ExecuteNonQuery(std::string_view query, const std::vector<DbParam>& values) {
    CheckUsable(query);
    // Counted before the statement runs, so one that fails later is included, while one refused by
    // CheckUsable is not. Relaxed order is enough because the counter guards no other data.
    sWriteStatements.fetch_add(1, std::memory_order_relaxed);
    if (SqliteConnection* held = Held()) {
        held->Execute(query, values);
        return;
    }
    PerStatement connection(*this);
    (*connection).Execute(query, values);
}
