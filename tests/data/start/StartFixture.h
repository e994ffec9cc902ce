/*
 * Lays out a throwaway app installation on disk and drives one database start over it, frame by
 * frame. A test puts the player's old file, the shipped file with its version and the saved
 * preferences under one root, then creates a StartWorld on that root and calls Run, which steps
 * the engine until the StartHost has recorded an end or a failure. Preferences must be written
 * before the StartWorld exists, because its constructor loads them. Paths, preferences, log
 * settings and MyDatabase are process-wide, so only one StartWorld may live at a time. The
 * remaining helpers turn tables and files into text or bytes that can be compared before and after
 * a start.
 */
#pragma once

#include "data/DbTransaction.h"
#include "data/MyDatabase.h"
#include "data/start/MyDatabaseListener.h"
#include "data/sqlite/SqliteDatabase.h"
#include "data/save/UserData.h"
#include "data/tables/player/EquipItemTransactionTable.h"
#include "data/tables/player/ExpandableItemTransactionTable.h"
#include "tools/gamedata/GameDataBuilder.h"
#include "data/tables/master/GameDataSchemas.h"
#include "tools/gamedata/GameDataSource.h"
#include "data/tables/player/GameTransactionTable.h"
#include "data/tables/player/MemberTransactionTable.h"
#include "data/tables/player/QuestClearTransactionTable.h"
#include "data/tables/player/QuestTransactionTable.h"
#include "data/tables/player/SkillChipTransactionTable.h"
#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/platform/PreferenceStore.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dbstart {

// The tables the merge walks (GameTables); the crash points below are made from it at start-up.
inline constexpr int TABLE_COUNT = 36;

// A fresh folder per test, in memory where the system has one: SQLite flushes every commit of the
// row-by-row merge, which on a shared disk would make the suite slow without testing more.
class ScratchDir {
public:
    ScratchDir() {
        std::error_code error;
        // The error_code overload answers false instead of throwing, so a system without this
        // folder falls through to the normal temp directory.
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and the
        // path may only be taken from it after the call.
        std::string pattern = (base / "dbstart-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("mkdtemp failed");
        }
        mPath = pattern;
    }
    ~ScratchDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the test program.
        std::error_code ignored;
        std::filesystem::remove_all(mPath, ignored);
    }
    // A copy would be a second owner that deletes the folder while the first still uses it.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& Path() const { return mPath; }
    std::filesystem::path operator/(const std::string& name) const { return mPath / name; }

private:
    std::filesystem::path mPath;
};

// The first scene's controller as the start sees it: answers "startable" from a given frame on and
// writes down every call with the frame it came in (frame 0 is the Init call itself).
class StartHost : public engine::Component, public MyDatabaseListener {
public:
    void OnDatabaseMargeStart(int max) override { Note("start " + std::to_string(max)); }
    // Only counted, not noted in mEvents. With mStartableFrom 3 the answers in frames 0 to 2 are
    // false and turn true in frame 3; the default 0 agrees at once.
    bool IsMargeStartable() override {
        ++mStartableAsked;
        return *mFrame >= mStartableFrom;
    }
    void OnDatabaseMargeProgress(int now, int max) override {
        Note("progress " + std::to_string(now) + "/" + std::to_string(max));
        // The hook runs after the note, so whatever it does, the progress event is already in the
        // list.
        if (mOnProgress) {
            mOnProgress(now);
        }
    }
    void OnDatabaseInit(int oldDbVersion, int newDbVersion) override {
        Note("init " + std::to_string(oldDbVersion) + " " + std::to_string(newDbVersion));
    }
    void OnDatabaseStartFailed(const std::string& message) override {
        // The text is kept apart from the event list, where a failure is just "failed" and its
        // frame.
        mFailure = message;
        Note("failed");
    }

    // Looks at the last event alone. Events end in a frame suffix such as "init 1 2 @7", so the
    // test is for a prefix: rfind with position 0 can only match at the start.
    bool Finished() const {
        return !mEvents.empty() &&
               (mEvents.back().rfind("init", 0) == 0 || mEvents.back().rfind("failed", 0) == 0);
    }

    // Borrowed from the StartWorld, which sets it right after creating the component. Note and
    // IsMargeStartable dereference it, so it must be set before the first callback.
    const int* mFrame = nullptr;
    int mStartableFrom = 0;
    int mStartableAsked = 0;
    std::vector<std::string> mEvents;
    std::string mFailure;
    std::function<void(int)> mOnProgress;

private:
    void Note(const std::string& what) { mEvents.push_back(what + " @" + std::to_string(*mFrame)); }
};

// One app start over a folder: root/assets holds the shipped files, root/data the player's.
class StartWorld {
public:
    explicit StartWorld(const std::filesystem::path& root) : mRoot(root) {
        std::filesystem::create_directories(AssetsDir());
        std::filesystem::create_directories(DataDir());
        engine::Debug::SetConsoleEcho(false);
        // Subscribed before the steps below so that their log lines are collected too. The
        // callback holds this object's address, which is one reason a StartWorld cannot be copied.
        mLogToken =
            engine::Debug::Subscribe([this](const engine::LogEntry& entry) { mLogs.push_back(entry.text); });
        engine::Paths::Reset();
        engine::Paths::SetAssetRoots({AssetsDir()});
        engine::Paths::SetPersistentDataPath(DataDir());
        engine::Paths::SetPrivateFilesPath(root / "files");
        // Memory is cleared before loading, so only what is saved in this world's data folder
        // counts, as in a freshly started app.
        engine::PreferenceStore::Reset();
        engine::PreferenceStore::Load(DataDir() / engine::PreferenceStore::FILE_NAME);
        // The singleton outlives a test, so tables opened by an earlier one are closed before this
        // world begins.
        MyDatabase::Instance().CloseTables();
        mEngine = std::make_unique<engine::Engine>();
        engine::SceneManager::CreateEmptyScene("First");
        mHost = &engine::GameObject::Create("FirstCtr").AddComponent<StartHost>();
        // Connects the host to the frame counter before Init can trigger a callback.
        mHost->mFrame = &mFrame;
    }

    // Undoes the constructor's global changes for the next test. The tables close first, before
    // the engine and paths go, and the rename hook is cleared in case the test had set one. The
    // log subscription must end here because its callback points into this object.
    ~StartWorld() {
        MyDatabase::Instance().CloseTables();
        mEngine.reset();
        engine::Files::SetFaultHookBeforeRename(nullptr);
        engine::PreferenceStore::Reset();
        engine::Paths::Reset();
        engine::Debug::Unsubscribe(mLogToken);
        engine::Debug::SetConsoleEcho(true);
    }

    StartWorld(const StartWorld&) = delete;
    StartWorld& operator=(const StartWorld&) = delete;

    std::filesystem::path AssetsDir() const { return mRoot / "assets"; }
    std::filesystem::path DataDir() const { return mRoot / "data"; }
    StartHost& Host() { return *mHost; }
    int Frame() const { return mFrame; }
    const std::vector<std::string>& Logs() const { return mLogs; }
    int CountLogsStartingWith(const std::string& prefix) const {
        return static_cast<int>(std::count_if(
            mLogs.begin(), mLogs.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
    }

    // The same host fills both parameters, being a component and a listener at once.
    void Init() { MyDatabase::Init(*mHost, *mHost); }
    void Step() {
        // Counted up before the engine runs, so callbacks of the first step carry frame 1 and
        // frame 0 stays reserved for Init.
        ++mFrame;
        mEngine->Step(1.0f / 60.0f);
    }
    // Inits and steps until the listener hears the end or the failure.
    void Run(int maxFrames = 200) {
        Init();
        // The limit is compared with the total frame count, not with the frames of this call:
        // after 50 manual steps, a limit of 200 leaves at most 150. Reaching it ends the loop
        // without an error, so a test has to check Finished or the events itself.
        while (!mHost->Finished() && mFrame < maxFrames) {
            Step();
        }
    }

private:
    std::filesystem::path mRoot;
    int mFrame = 0;
    int mLogToken = 0;
    std::vector<std::string> mLogs;
    std::unique_ptr<engine::Engine> mEngine;
    StartHost* mHost = nullptr;
};

// The game's own shipped database, built once per test program from the reviewable sources.
inline const std::filesystem::path& GameShippedDatabase() {
    // Declared before the file path, so the folder exists when the builder runs; it is removed
    // when the program exits. The path is shared by all callers, who should copy the file rather
    // than write to it.
    static ScratchDir sDir;
    static std::filesystem::path sFile = [] {
        std::filesystem::path file = sDir / "gamedata.db";
        GameDataBuilder::BuildDatabase(
            GameDataSource::LoadDirectory(std::filesystem::path(GAME_SOURCE_DIR) / "assets" / "gamedata"),
            file);
        return file;
    }();
    return sFile;
}

// The length check comes first because the subtraction is unsigned and would wrap for a shorter
// name. "QuestMaster" passes, "NpcTransaction" does not, and neither does the bare word "Master".
inline bool IsMasterTable(const std::string& name) {
    return name.size() > 6 && name.compare(name.size() - 6, 6, "Master") == 0;
}

// The player's rows of the tables that matter most; everything else is left as the file has it.
struct PlayerRows {
    std::vector<EquipItemTransactionData> equip;
    std::vector<MemberTransactionData> members;
    std::vector<SkillChipTransactionData> chips;
    std::vector<QuestTransactionData> quests;
    std::vector<QuestClearTransactionData> questClears;
    std::vector<ExpandableItemTransactionData> stock;
    std::vector<GameTransactionData> game;
};

// Ids that the shipped masters have, so the joined reads of the player tables find their rows.
inline constexpr int EQUIP_MASTER_IDS[] = {21, 1001, 2001, 3001, 4001, 5001, 101};

inline std::vector<int> ShippedIds(const std::string& table) {
    // Opened read-only because the file is shared by the whole test program.
    SqliteDatabase db(GameShippedDatabase(), DbAccess::ReadOnly);
    std::vector<int> ids;
    // The table name is pasted into the statement, so it must be a known table, and one that has
    // an id column.
    DataTable result = db.ExecuteQuery("SELECT id FROM " + table + " ORDER BY id;");
    for (const DataRow& row : result.Rows()) {
        ids.push_back(DbColumn::GetIntValue(row, "id"));
    }
    return ids;
}

// stockCount -1: a count for every stackable item the game has.
inline PlayerRows MakePlayerRows(int equipCount, int memberCount, int chipCount, int stockCount = -1) {
    // Values are computed from the row index, so equal arguments give equal rows and a test can
    // build its expected rows again instead of keeping them.
    PlayerRows rows;
    for (int i = 1; i <= equipCount; ++i) {
        EquipItemTransactionData r;
        r.id = i;
        // The 7 is the length of EQUIP_MASTER_IDS and must change with it. Row 1 takes index 1,
        // which is 1001, and row 7 wraps to index 0, which is 21.
        r.itemId = EQUIP_MASTER_IDS[i % 7];
        r.rank = i % 4;
        r.level = 1 + i % 50;
        r.levelLimit = 50;
        r.grade = i % 3;
        r.gradeValue = i % 100;
        r.optionIds = std::to_string(i % 9) + "," + std::to_string(i % 5);
        r.optionValues = "12,7";
        r.materialId = 101 + i % 6;
        r.lockFlg = i % 2;
        // The first four rows get the distinct values 1 to 4, and later rows share 999.
        r.partsId = i <= 4 ? i : 999;
        // Adding 100 keeps the fraction at three digits: row 899 gives 999 and row 900 starts
        // again at 100.
        r.registerDate = "2026-01-02 03:04:05." + std::to_string(100 + i % 900);
        rows.equip.push_back(r);
    }
    for (int i = 1; i <= memberCount; ++i) {
        MemberTransactionData r;
        r.id = i;
        // Several rows share a memberId, for example rows 5 and 10 both get 1, while the row id
        // stays unique.
        r.memberId = 1 + i % 5;
        r.rank = i % 3;
        r.level = 1 + i % 30;
        r.levelLimit = 30;
        r.optionIds = "3";
        r.optionValues = "5";
        r.slotId = i <= 3 ? i : 999;
        r.registerDate = "2026-01-03 00:00:00.000";
        rows.members.push_back(r);
    }
    for (int i = 1; i <= chipCount; ++i) {
        SkillChipTransactionData r;
        r.id = i;
        r.chipId = 1 + i % 6;
        r.level = 1 + i % 10;
        r.levelLimit = 10;
        r.customizeId = i % 4;
        r.slotId = 999;
        r.registerDate = "2026-01-04 00:00:00.000";
        rows.chips.push_back(r);
    }
    for (int i = 1; i <= 3; ++i) {
        QuestTransactionData q;
        q.questId = i;
        q.level = 10 * i;
        q.floor = i;
        q.occerDate = "2026-01-05 10:00:00";
        q.finishDate = "2026-01-06 10:00:00";
        q.rewardKind = 1;
        q.rewardId = 101;
        q.rewardItemNum = 5;
        rows.quests.push_back(q);
        QuestClearTransactionData c;
        // Cleared quests use ids 101 to 103, apart from the quests 1 to 3 above, so no quest is in
        // both tables.
        c.questId = 100 + i;
        c.clearFlg = true;
        rows.questClears.push_back(c);
    }
    std::vector<int> stockIds = ShippedIds("ExpandableItemMaster");
    // The list is only ever shortened: 0 leaves no stock, and a count beyond the shipped items
    // keeps them all.
    if (stockCount >= 0 && stockCount < static_cast<int>(stockIds.size())) {
        stockIds.resize(static_cast<std::size_t>(stockCount));
    }
    for (int itemId : stockIds) {
        ExpandableItemTransactionData s;
        s.itemId = itemId;
        // Above the 32-bit range on purpose of the value itself: item 101 gets 9000000101, which a
        // narrower column or variable could not hold.
        s.num = 9000000000LL + itemId;
        rows.stock.push_back(s);
    }
    GameTransactionData g;
    g.id = 1;
    g.exp = 123456789012LL;
    // The quote and the semicolon would break a statement if the name were pasted into it, and the
    // other characters take several bytes each.
    g.name = "ゆうしゃ'の;店";
    g.level = 42;
    g.maxLevel = 99;
    g.stamina = 17;
    rows.game.push_back(g);
    return rows;
}

// Empties the table first, so afterwards it holds these records alone; an empty list leaves an
// empty table. Values are passed as parameters, not as SQL text. The caller supplies the
// transaction.
template <class T>
void WriteAll(SqliteDatabase& db, const TableSchema<T>& schema, const std::vector<T>& records) {
    db.ExecuteNonQuery(schema.DeleteAllSql());
    for (const T& record : records) {
        db.ExecuteNonQuery(schema.ReplaceSql(), schema.Values(record));
    }
}

inline void WritePlayerRows(const std::filesystem::path& file, const PlayerRows& rows) {
    SqliteDatabase db(file);
    // One transaction spans all the tables, so SQLite flushes once instead of once per row.
    // Declared after the connection, it is destroyed before the connection closes.
    DbTransaction scope(db);
    WriteAll(db, EquipItemTransactionData::Schema(), rows.equip);
    WriteAll(db, MemberTransactionData::Schema(), rows.members);
    WriteAll(db, SkillChipTransactionData::Schema(), rows.chips);
    WriteAll(db, QuestTransactionData::Schema(), rows.quests);
    WriteAll(db, QuestClearTransactionData::Schema(), rows.questClears);
    WriteAll(db, ExpandableItemTransactionData::Schema(), rows.stock);
    WriteAll(db, GameTransactionData::Schema(), rows.game);
    scope.Commit();
}

// Must stay clear of the shipped keys, because the plain INSERT below fails on a key that exists.
inline constexpr int OLD_MASTER_MARK = 999999;

// The player's file of the previous version: the shipped file with one more row in every master
// table (so the merged file shows whether the new master rows are in place) and the player's rows.
inline void MakeOldDatabase(const std::filesystem::path& file, const std::filesystem::path& shipped,
                            const PlayerRows& rows) {
    std::filesystem::copy_file(shipped, file, std::filesystem::copy_options::overwrite_existing);
    {
        // The inner block closes this connection before WritePlayerRows opens its own on the same
        // file.
        SqliteDatabase db(file);
        DbTransaction scope(db);
        for (const TableSchemaBase* schema : GameDataSchemas()) {
            if (IsMasterTable(schema->TableName())) {
                // Only the key is given, so the other columns take what the table defines for
                // them. Table and column names cannot be bound as parameters and are pasted in;
                // the mark itself is bound.
                db.ExecuteNonQuery(
                    "INSERT INTO " + schema->TableName() + " (" + schema->PrimaryKeyName() + ") VALUES (?);",
                    {OLD_MASTER_MARK});
            }
        }
        scope.Commit();
    }
    WritePlayerRows(file, rows);
}

// Every row of a table, in key order, as text.
inline std::vector<std::string> RawRows(const std::filesystem::path& file, const TableSchemaBase& schema) {
    SqliteDatabase db(file, DbAccess::ReadOnly);
    std::vector<std::string> lines;
    DataTable result =
        db.ExecuteQuery("SELECT * FROM " + schema.TableName() + " ORDER BY " + schema.PrimaryKeyName() + ";");
    for (const DataRow& row : result.Rows()) {
        std::string line;
        // Follows the schema's column order, not the file's, so files whose columns are ordered
        // differently still compare equal. A column the row lacks becomes "?", and a value that is
        // neither integer, text nor real adds just the separator: 1, no value, 2.5 reads
        // "1||2.500000|".
        for (const auto& info : schema.ColumnInfos()) {
            const DbValue* value = row.Find(info.name);
            if (value == nullptr) {
                line += "?";
            } else if (const int64_t* i = std::get_if<int64_t>(value)) {
                line += std::to_string(*i);
            } else if (const std::string* t = std::get_if<std::string>(value)) {
                line += *t;
            } else if (const double* d = std::get_if<double>(value)) {
                line += std::to_string(*d);
            }
            line += "|";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Sorting makes the result independent of record order, so expected and stored rows compare
// directly. The order is that of text, where 10 comes before 2, and duplicates are kept.
template <class T>
std::vector<std::string> Lines(const TableSchema<T>& schema, const std::vector<T>& records) {
    std::vector<std::string> lines;
    for (const T& record : records) {
        lines.push_back(schema.DebugLine(record));
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Reads through the table class, so values have gone through its record type, whereas RawRows
// shows what the file holds.
template <class Table>
auto ReadLines(const std::filesystem::path& file) {
    SqliteDatabase db(file, DbAccess::ReadOnly);
    Table table(db);
    return Lines(table.GetSchema(), table.SelectAll());
}

inline int CountRows(const std::filesystem::path& file, const std::string& table) {
    SqliteDatabase db(file, DbAccess::ReadOnly);
    return static_cast<int>(db.ExecuteQuery("SELECT * FROM " + table + ";").RowCount());
}

inline std::vector<uint8_t> Bytes(const std::filesystem::path& file) {
    // A read that yields nothing looks the same as an empty file, so a test that cares about the
    // difference must also check that the file exists.
    return engine::Files::ReadAllBytes(file).value_or(std::vector<uint8_t>());
}

inline void WriteText(const std::filesystem::path& file, const std::string& text) {
    // Binary mode writes line ends unchanged, and trunc replaces earlier content instead of
    // leaving its tail.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// The first Reset drops values left by an earlier test, and SetFile tells Save where to write. The
// last Reset clears memory again, so the next start has to load the values from disk. Called while
// a StartWorld is alive, it would wipe the preferences that world has loaded.
inline void SetPreferences(const std::filesystem::path& dataDir, int version, bool updating) {
    engine::PreferenceStore::Reset();
    engine::PreferenceStore::SetFile(dataDir / engine::PreferenceStore::FILE_NAME);
    UserData::SetDatabaseVersion(version);
    UserData::SetIsUpdatingDatabase(updating);
    UserData::Save();
    engine::PreferenceStore::Reset();
}

// Ships `shipped` as version `version` into root/assets.
inline void Ship(const std::filesystem::path& root, const std::filesystem::path& shipped, int version) {
    // Lets a test ship files before any StartWorld has created the folders.
    std::filesystem::create_directories(root / "assets");
    std::filesystem::copy_file(shipped, root / "assets" / "gamedata.db",
                               std::filesystem::copy_options::overwrite_existing);
    WriteText(root / "assets" / "gamedata_ver.txt", std::to_string(version) + "\n");
}

} // namespace dbstart
