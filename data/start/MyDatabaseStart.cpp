/*
 * Brings the working database up to date at app start while keeping the player's rows. Init reads
 * the shipped version number; OnReadAsciiData compares it with the stored one, backs up the
 * player's file when needed and installs the shipped one; MargeTask then carries the rows over
 * from the backup, table by table across frames. The outcome is reported through OnDatabaseInit or
 * FailStart, unless the listener is gone. The updating flag in UserData ties runs together: it is
 * saved once the backup exists and cleared once the merged file is flushed, so an interrupted
 * merge begins again from the backup.
 */
#include "data/MyDatabase.h"

#include "data/start/MargeAble.h"
#include "data/sqlite/NoSyncVfs.h"
#include "data/sqlite/SqliteException.h"
#include "data/sqlite/SqliteDatabase.h"
#include "data/save/UserData.h"
#include "engine/core/Debug.h"
#include "engine/core/GameError.h"
#include "engine/platform/Files.h"
#include "foundation/Log.h"

#include <charconv>
#include <optional>
#include <typeinfo>

namespace {

constexpr const char* COMPANION_SUFFIXES[] = {"-journal", "-wal", "-shm"};

// A decimal 32-bit integer with surrounding blanks and an optional sign, nothing else.
std::optional<int> ParseVersion(const std::string& text) {
    constexpr const char* BLANKS = " \t\r\n\f\v";
    std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string::npos) {
        return std::nullopt;
    }
    std::size_t last = text.find_last_not_of(BLANKS);
    std::string_view digits(text.data() + first, last - first + 1);
    // from_chars accepts a minus but no plus, so the plus is removed here: " +12\n" is trimmed to
    // "+12" and read as 12. The second check keeps "+-5" from passing as -5.
    if (digits.front() == '+') {
        digits.remove_prefix(1);
        if (digits.empty() || digits.front() == '-') {
            return std::nullopt;
        }
    }
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Both checks are needed: 2147483648 sets an overflow error, while "12a" parses as 12 but
    // stops before the end.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

// A journal, WAL or shared-memory file left beside a path belongs to whatever file lay there
// before; SQLite would replay it into the file that is put there next.
void RemoveCompanions(const std::string& path) {
    for (const char* suffix : COMPANION_SUFFIXES) {
        engine::Files::Delete(path + suffix);
    }
}

// Reading once through SQLite rolls back a write the app was killed in and folds a WAL back into
// the file, so the copy is the last committed state and needs no companion file.
void CreateBackup(const std::string& dbPath, const std::string& backupPath) {
    // The temporary database object is destroyed at the end of this statement, before the copy
    // begins.
    SqliteDatabase(dbPath).ExecuteQuery("SELECT COUNT(*) FROM sqlite_master;");
    RemoveCompanions(backupPath);
    engine::Files::CopyAtomic(dbPath, backupPath);
}

std::string ClassNameOf(const MargeAble& table) { return engine::detail::DemangledName(typeid(table)); }

} // namespace

void MyDatabase::Init(engine::Component& host, MyDatabaseListener& listener) {
    MyDatabase& instance = Instance();
    // Both references are stored before the task starts, because reading the version leads
    // straight into OnReadAsciiData, which needs them.
    instance.mListener = engine::Ref<MyDatabaseListener>(listener);
    instance.mHost = engine::Ref<engine::Component>(host);
    host.StartTask(ShippedAssetsDataManager::ReadAsciiData(DB_VERSION_FILE_NAME, instance));
}

void MyDatabase::OnReadBinaryData(const std::vector<uint8_t>&) {}

void MyDatabase::OnReadAsciiData(const std::string& data) {
    Log::I("MyDatabase start");
    std::optional<int> parsed = ParseVersion(data);
    if (!parsed) {
        FailStart("the shipped database version \"" + DB_VERSION_FILE_NAME + "\" is missing or damaged");
        return;
    }
    const int newDbVersion = *parsed;
    const int oldDbVersion = UserData::DatabaseVersion();
    const std::string dbPath = GetDbFilePath();

    DbUpdateCheck check = checkDbUpdate(dbPath, oldDbVersion, newDbVersion);

    // With the flag already set, the backup from the earlier run is kept: the working file may be
    // a half-merged install by now, and copying it would overwrite the player's only full set of
    // rows.
    if (check.isDbUpdate && !UserData::IsUpdatingDatabase()) {
        Log::I("MyDatabase create backup data");
        try {
            CreateBackup(dbPath, GetBackupDbFilePath());
            UserData::SetIsUpdatingDatabase(true);
            UserData::Save();
        } catch (const std::exception& error) {
            // Nothing is installed yet, so the player's file is untouched; the flag must not
            // claim a backup that is not on disk.
            UserData::SetIsUpdatingDatabase(false);
            FailStart(std::string("the backup of the player's database failed: ") + error.what());
            return;
        }
    } else if (!check.isDbUpdate && UserData::IsUpdatingDatabase()) {
        // An earlier run stopped before its merge was finished. The file it installed can look
        // current to checkDbUpdate, so the flag forces the merge that is still owed.
        check.isDbUpdate = true;
    }

    std::unique_ptr<SqliteDatabase> db;
    try {
        if (check.isDbUpdate || check.isDbVersionUpdate) {
            std::string shipped = ShippedAssetsDataManager::GetShippedAssetsFilePath(DB_NAME);
            std::error_code ignored;
            if (!std::filesystem::is_regular_file(shipped, ignored)) {
                FailStart("the shipped database \"" + DB_NAME + "\" is missing");
                return;
            }
            RemoveCompanions(dbPath);
            db = std::make_unique<SqliteDatabase>(DB_NAME, DB_NAME, true);
            if (!db->CanExQuery()) {
                FailStart("the shipped database \"" + DB_NAME + "\" could not be installed");
                return;
            }
            // SQLite reads a file only when a query needs it, so this query makes a damaged
            // install show up inside the try.
            db->ExecuteQuery("SELECT COUNT(*) FROM sqlite_master;");
        } else {
            db = std::make_unique<SqliteDatabase>(DB_NAME, DB_NAME, false);
        }
    } catch (const std::exception& error) {
        FailStart(std::string("the shipped database could not be installed: ") + error.what());
        return;
    }
    OpenTables(std::move(db));

    // Nothing to carry over: either a first install, with only isDbVersionUpdate set, or a file
    // that is already current.
    if (!check.isDbUpdate) {
        OnDatabaseInit(check.isDbVersionUpdate, oldDbVersion, newDbVersion);
        return;
    }
    Log::I("MyDatabase marge backup data");
    engine::Component* host = mHost.Get();
    if (host == nullptr) {
        FailStart("the start's host is gone");
        return;
    }
    // Read-only: the backup is the one copy of the player's rows until the merge has finished.
    auto oldDb = std::make_unique<SqliteDatabase>(BACKUP_DB_NAME, BACKUP_DB_NAME, false, DbAccess::ReadOnly);
    host->StartTask(MargeTask(std::move(oldDb), oldDbVersion, newDbVersion, check.isDbVersionUpdate));
}

MyDatabase::DbUpdateCheck MyDatabase::checkDbUpdate(const std::string& dbPath, int oldDbVersion,
                                                    int newDbVersion) {
    Log::I("MyDatabase#checkDbUpdate start");
    DbUpdateCheck check;
    if (engine::Files::Exists(dbPath)) {
        Log::I("MyDatabase#checkDbUpdate file exists");
        // Any difference counts, so a lower shipped version also triggers the update.
        if (oldDbVersion != newDbVersion) {
            Log::I("MyDatabase#checkDbUpdate update db version");
            check.isDbUpdate = true;
            check.isDbVersionUpdate = true;
        }
        std::optional<int64_t> shippedTime =
            engine::Files::LastWriteTimeUtc(ShippedAssetsDataManager::GetShippedAssetsFilePath(DB_NAME));
        std::optional<int64_t> workingTime = engine::Files::LastWriteTimeUtc(dbPath);
        // Catches a shipped file replaced under the same version number: with versions equal,
        // times 200 against 150 set only isDbUpdate. Equal times or a time that cannot be read
        // change nothing.
        if (shippedTime && workingTime && *shippedTime > *workingTime) {
            Log::I("MyDatabase#checkDbUpdate update db timestamp");
            check.isDbUpdate = true;
        }
    } else {
        Log::I("MyDatabase#checkDbUpdate file not exists");
        // Without a file there are no player rows to back up, so only the install and the storing
        // of the version are asked for.
        check.isDbVersionUpdate = true;
    }
    Log::I("MyDatabase#checkDbUpdate isDbUpdate=" + BoolText(check.isDbUpdate) +
           ", isDbVersionUpdate=" + BoolText(check.isDbVersionUpdate));
    Log::I("MyDatabase#checkDbUpdate end");
    return check;
}

engine::Task MyDatabase::MargeTask(std::unique_ptr<SqliteDatabase> oldDb, int oldDbVersion, int newDbVersion,
                                   bool isDbVersionUpdate) {
    std::vector<MargeAble*> tables = GetMargeList();
    const int max = static_cast<int>(tables.size());
    MyDatabaseListener* listener = mListener.Get();
    if (listener == nullptr) {
        co_return;
    }
    listener->OnDatabaseMargeStart(max);
    while (true) {
        // Fetched again after each frame, since the listener can disappear while the task is
        // suspended. Leaving here keeps the updating flag set, so the next start merges again.
        listener = mListener.Get();
        if (listener == nullptr) {
            co_return;
        }
        if (listener->IsMargeStartable()) {
            break;
        }
        co_await engine::NextFrame();
    }
    auto noSync = std::make_unique<NoSyncVfsScope>();
    for (int i = 0; i < max; ++i) {
        try {
            tables[static_cast<std::size_t>(i)]->MargeData(oldDbVersion, newDbVersion, *oldDb);
        } catch (const std::exception& error) {
            if (SqliteException::IsStorageFailure(error)) {
                // Skipping here would drop the table's rows for good once the flag is cleared;
                // stopping keeps the flag, so the next start installs and merges again.
                FailStart("the merge of " + ClassNameOf(*tables[static_cast<std::size_t>(i)]) +
                          " failed: " + error.what());
                co_return;
            }
            // Other errors cost only this table: with three tables and a bad statement in the
            // second, progress still reports 2 of 3 and the third is merged.
            Log::E("error marge skip : " + ClassNameOf(*tables[static_cast<std::size_t>(i)]));
        }
        listener = mListener.Get();
        if (listener == nullptr) {
            co_return;
        }
        listener->OnDatabaseMargeProgress(i + 1, max);
        co_await engine::NextFrame();
    }
    // The backup's database is released before the scope ends, and the flush comes before
    // OnDatabaseInit clears the flag; until then the backup can still make up for a file that did
    // not reach the disk.
    oldDb.reset();
    noSync.reset();
    try {
        NoSyncVfsScope::Flush(GetDbFilePath());
    } catch (const std::exception& error) {
        FailStart(std::string("the merged database could not be flushed: ") + error.what());
        co_return;
    }
    OnDatabaseInit(isDbVersionUpdate, oldDbVersion, newDbVersion);
}

void MyDatabase::OnDatabaseInit(bool isDbVersionUpdate, int oldDbVersion, int newDbVersion) {
    // Kept so that a failed save can put the previous values back; otherwise a later save in this
    // run could record a failed start as finished.
    const int storedVersion = UserData::DatabaseVersion();
    const bool wasUpdating = UserData::IsUpdatingDatabase();
    if (isDbVersionUpdate) {
        Log::I("MyDatabase update db version " + std::to_string(oldDbVersion) + " > " +
               std::to_string(newDbVersion));
        UserData::SetDatabaseVersion(newDbVersion);
    }
    if (wasUpdating) {
        UserData::SetIsUpdatingDatabase(false);
    }
    if (isDbVersionUpdate || wasUpdating) {
        // One save for both, so no start can see the new version with the flag still set or the
        // flag cleared without the version.
        try {
            UserData::Save();
        } catch (const std::exception& error) {
            UserData::SetDatabaseVersion(storedVersion);
            UserData::SetIsUpdatingDatabase(wasUpdating);
            FailStart(std::string("the database version could not be stored: ") + error.what());
            return;
        }
    }
    Log::I("MyDatabase end");
    MyDatabaseListener* listener = mListener.Get();
    mListener.Reset();
    mHost.Reset();
    if (listener != nullptr) {
        listener->OnDatabaseInit(oldDbVersion, newDbVersion);
    }
}

// Leaves the updating flag as the caller set it, so after a fault in the merge the next start
// still knows to repeat it. The listener is told last, when the tables are already closed.
void MyDatabase::FailStart(const std::string& message) {
    engine::Debug::LogError("MyDatabase start failed: " + message);
    // Tables over a half-installed or half-merged file must not be reached by anything.
    CloseTables();
    MyDatabaseListener* listener = mListener.Get();
    mListener.Reset();
    mHost.Reset();
    if (listener != nullptr) {
        listener->OnDatabaseStartFailed(message);
    }
}
