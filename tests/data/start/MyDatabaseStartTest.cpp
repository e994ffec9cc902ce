/*
 * Runs the start of the database over scratch folders and checks what it reports and what it
 * leaves on disk. A test ships a database with its version file, usually writes an old working
 * file and preferences, and then lets a StartWorld run to its end or steps it frame by frame. The
 * host records events with their frame, which are compared with the expected list, and the files
 * are read back afterwards. The order under test is backup, updating flag, install, merge of one
 * table per frame, and final save. Faults come from a hook before renames, from a second SQLite
 * connection holding a lock, or from damaged input files.
 */
#include "tests/data/start/StartFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <optional>

namespace {

using namespace dbstart;
namespace fs = std::filesystem;

constexpr int OLD_VERSION = 3;
constexpr int NEW_VERSION = 4;

// Builds the events of a full merge. The start event comes at frame 0 even if the merge has to
// wait. With startableFrame 3, table 1 reports at frame 3, table 2 at frame 4, and init follows at
// 3 + TABLE_COUNT.
std::vector<std::string> MergeEvents(int startableFrame, int oldVersion, int newVersion) {
    std::vector<std::string> events{"start " + std::to_string(TABLE_COUNT) + " @0"};
    for (int i = 1; i <= TABLE_COUNT; ++i) {
        events.push_back("progress " + std::to_string(i) + "/" + std::to_string(TABLE_COUNT) + " @" +
                         std::to_string(startableFrame + i - 1));
    }
    events.push_back("init " + std::to_string(oldVersion) + " " + std::to_string(newVersion) + " @" +
                     std::to_string(startableFrame + TABLE_COUNT));
    return events;
}

void SetWriteTime(const fs::path& file, fs::file_time_type time) { fs::last_write_time(file, time); }

struct StoredPreferences {
    int version;
    bool updating;
};

// Goes through the global store and empties it on both sides of the load, so it is called only
// once the StartWorld of the test is gone.
StoredPreferences ReadStoredPreferences(const fs::path& dataDir) {
    engine::PreferenceStore::Reset();
    engine::PreferenceStore::Load(dataDir / engine::PreferenceStore::FILE_NAME);
    StoredPreferences stored{UserData::DatabaseVersion(), UserData::IsUpdatingDatabase()};
    engine::PreferenceStore::Reset();
    return stored;
}

// What the preference file on disk says, leaving the live store of a running start alone.
StoredPreferences ReadStoredPreferencesKeepingStore(const fs::path& dataDir) {
    auto text = engine::Files::ReadAllText(dataDir / engine::PreferenceStore::FILE_NAME);
    // A missing file or key leaves these defaults, so a caller can't tell "not stored" from
    // "stored as the default".
    StoredPreferences stored{UserData::DEF_DATABASE_VERSION, UserData::DEF_UPDATING_DATABASE};
    if (!text) {
        return stored;
    }
    // The file nests each value under its type: values, then the key, then "int". An unexpected
    // shape throws and fails the test.
    nlohmann::json values = nlohmann::json::parse(*text).at("values");
    if (values.contains(UserData::KEY_DATABASE_VERSION)) {
        stored.version = values[UserData::KEY_DATABASE_VERSION].at("int").get<int>();
    }
    if (values.contains(UserData::KEY_UPDATING_DATABASE)) {
        // The flag is stored as an integer, and only 1 counts as set.
        stored.updating = values[UserData::KEY_UPDATING_DATABASE].at("int").get<int>() == 1;
    }
    return stored;
}

// Tells a kept file from one replaced by equal bytes, since a replace by rename changes the inode.
// A missing file gives 0, so two missing files would compare equal.
ino_t InodeOf(const fs::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

class StartTest : public ::testing::Test {
protected:
    fs::path Working() const { return mDir / "data" / "gamedata.db"; }
    fs::path Backup() const { return mDir / "data" / "backup.db"; }
    fs::path ShippedFile() const { return mDir / "assets" / "gamedata.db"; }

    // Creates the data folder only. Each test ships its own assets, because several need them
    // altered or incomplete.
    void SetUp() override { fs::create_directories(mDir / "data"); }

    ScratchDir mDir;
    PlayerRows mPlayer = MakePlayerRows(40, 20, 20);
};

// One row of the outcome table: the first group is the state before the start, and the fields from
// backupWritten on are what must hold after it.
struct Situation {
    const char* name;
    bool working;
    int storedVersion;
    bool shippedNewer;
    bool updating;
    bool backupWritten;
    bool installed;
    bool merged;
    int versionAfter;
};

TEST_F(StartTest, OutcomeOfEachSituationAtStart) {
    // Any one of a differing version, a newer shipped file or a set updating flag leads to install
    // and merge. A set flag also suppresses the backup, because the one on disk already holds the
    // player's rows. That holds without a working file too, as in the second row.
    const std::vector<Situation> situations = {
        {"first start", false, 0, false, false, false, true, false, NEW_VERSION},
        {"first start after an interrupted update", false, 0, false, true, false, true, true, NEW_VERSION},
        {"same version, nothing newer", true, NEW_VERSION, false, false, false, false, false, NEW_VERSION},
        {"version differs", true, OLD_VERSION, false, false, true, true, true, NEW_VERSION},
        {"same version, shipped file newer", true, NEW_VERSION, true, false, true, true, true, NEW_VERSION},
        {"interrupted update, same version", true, NEW_VERSION, false, true, false, true, true, NEW_VERSION},
        {"interrupted update, version differs", true, OLD_VERSION, false, true, false, true, true,
         NEW_VERSION},
    };
    // The backup of an interrupted update holds other rows than the working file, so a new backup
    // or a merge from the wrong file shows.
    const PlayerRows backupRows = MakePlayerRows(7, 3, 2);
    for (const Situation& s : situations) {
        SCOPED_TRACE(s.name);
        ScratchDir dir;
        fs::create_directories(dir / "data");
        Ship(dir.Path(), GameShippedDatabase(), NEW_VERSION);
        const fs::path working = dir / "data" / "gamedata.db";
        const fs::path backup = dir / "data" / "backup.db";
        if (s.working) {
            MakeOldDatabase(working, GameShippedDatabase(), mPlayer);
            auto now = fs::last_write_time(working);
            // A full hour either way keeps the comparison clear of the file system's time
            // resolution. Without a working file there is nothing to compare, so the times stay as
            // they are.
            SetWriteTime(dir / "assets" / "gamedata.db",
                         s.shippedNewer ? now + std::chrono::hours(1) : now - std::chrono::hours(1));
        }
        if (s.updating) {
            MakeOldDatabase(backup, GameShippedDatabase(), backupRows);
        }
        SetPreferences(dir / "data", s.storedVersion, s.updating);
        // Taken after the setup and before the run, so that the later comparisons show changes
        // made by the start alone.
        const std::vector<uint8_t> workingBefore = Bytes(working);
        const std::vector<uint8_t> backupBefore = Bytes(backup);

        std::vector<std::string> events;
        {
            StartWorld world(dir.Path());
            world.Run();
            events = world.Host().mEvents;
            // The tables can be reached once init has been reported, and are asked for while the
            // world still lives.
            EXPECT_NE(MyDatabase::Instance().GetEquipItemTransactionTable(), nullptr);
        }

        // The init event reports the stored version, not a corrected one: the shipped-file-newer
        // case ends with "init 4 4" after a full merge.
        const int oldVersion = s.storedVersion;
        std::vector<std::string> expected =
            s.merged ? MergeEvents(0, oldVersion, NEW_VERSION)
                     : std::vector<std::string>{"init " + std::to_string(oldVersion) + " " +
                                                std::to_string(NEW_VERSION) + " @0"};
        EXPECT_EQ(events, expected);
        EXPECT_EQ(Bytes(backup), s.backupWritten ? workingBefore : backupBefore);
        SqliteDatabase check(working, DbAccess::ReadOnly);
        // The old databases carry a marked master row that the shipped one lacks. Finding no such
        // row means that the shipped file has taken the working file's place.
        const bool installed =
            check.ExecuteQuery("SELECT id FROM EquipItemMaster WHERE id = ?;", {OLD_MASTER_MARK})
                .RowCount() == 0;
        EXPECT_EQ(installed, s.installed);
        if (!s.installed) {
            EXPECT_EQ(Bytes(working), workingBefore);
        }
        if (s.merged) {
            // A resumed update must take its rows from the backup. The working file may be a
            // half-merged one by then.
            const PlayerRows& source = s.updating ? backupRows : mPlayer;
            EXPECT_EQ(ReadLines<EquipItemTransactionTable>(working),
                      Lines(EquipItemTransactionData::Schema(), source.equip));
            EXPECT_EQ(ReadLines<GameTransactionTable>(working),
                      Lines(GameTransactionData::Schema(), source.game));
        }
        StoredPreferences stored = ReadStoredPreferences(dir / "data");
        EXPECT_EQ(stored.version, s.versionAfter);
        EXPECT_FALSE(stored.updating);
    }
}

TEST_F(StartTest, MergeWaitsUntilTheFirstSceneMayStartIt) {
    Ship(mDir.Path(), GameShippedDatabase(), NEW_VERSION);
    MakeOldDatabase(Working(), GameShippedDatabase(), mPlayer);
    SetPreferences(mDir / "data", OLD_VERSION, false);
    StartWorld world(mDir.Path());
    world.Host().mStartableFrom = 3;
    world.Run();
    EXPECT_EQ(world.Host().mEvents, MergeEvents(3, OLD_VERSION, NEW_VERSION));
    // Asked at frames 0, 1, 2 and 3. After the yes at frame 3 the question is not repeated for the
    // later tables.
    EXPECT_EQ(world.Host().mStartableAsked, 4);
    // A null name asks SQLite for its default file system, which the merge changes while it runs.
    EXPECT_STREQ(sqlite3_vfs_find(nullptr)->zName, "unix") << "the merge gives the flushing file system back";
}

TEST_F(StartTest, UpdatingFlagIsSavedBeforeTheInstallAndClearedAtTheEnd) {
    Ship(mDir.Path(), GameShippedDatabase(), NEW_VERSION);
    MakeOldDatabase(Working(), GameShippedDatabase(), mPlayer);
    SetPreferences(mDir / "data", OLD_VERSION, false);
    // Stays empty if the working file is never replaced, which the ASSERT below tells apart from a
    // wrong flag.
    std::optional<StoredPreferences> atInstall;
    StartWorld world(mDir.Path());
    engine::Files::SetFaultHookBeforeRename([&](const fs::path& target) {
        if (target == Working()) {
            // The start is in the middle of its work here, so its live store must not be reset.
            atInstall = ReadStoredPreferencesKeepingStore(mDir / "data");
        }
    });
    // Holds the first table back beyond Init, so that the stored flag can also be read after the
    // install with the merge still unfinished.
    world.Host().mStartableFrom = 1;
    world.Init();
    ASSERT_TRUE(atInstall.has_value());
    EXPECT_TRUE(atInstall->updating);
    // The version moves only with the final save. Storing it earlier would make an interrupted
    // update look complete.
    EXPECT_EQ(atInstall->version, OLD_VERSION);
    world.Step();
    StoredPreferences midway = ReadStoredPreferencesKeepingStore(mDir / "data");
    EXPECT_TRUE(midway.updating);
    while (!world.Host().Finished()) {
        world.Step();
    }
    StoredPreferences after = ReadStoredPreferencesKeepingStore(mDir / "data");
    EXPECT_FALSE(after.updating);
    EXPECT_EQ(after.version, NEW_VERSION);
}

TEST_F(StartTest, BackupWithoutOneTableGivesOneSkipLineAndFinishes) {
    Ship(mDir.Path(), GameShippedDatabase(), NEW_VERSION);
    MakeOldDatabase(Working(), GameShippedDatabase(), mPlayer);
    // The temporary connection closes at the end of this statement, before the start copies the
    // file, so the backup lacks the table too.
    SqliteDatabase(Working()).ExecuteNonQuery("DROP TABLE NpcTransaction;");
    SetPreferences(mDir / "data", OLD_VERSION, false);
    StartWorld world(mDir.Path());
    world.Run();
    // A skipped table still reports progress and uses up its frame, so the events equal those of a
    // full merge.
    EXPECT_EQ(world.Host().mEvents, MergeEvents(0, OLD_VERSION, NEW_VERSION));
    EXPECT_EQ(world.CountLogsStartingWith("error marge skip : "), 1);
    // Together with the total of 1 above, this shows that no other table was skipped.
    EXPECT_EQ(world.CountLogsStartingWith("error marge skip : NpcTransactionTable"), 1);
    EXPECT_EQ(ReadLines<EquipItemTransactionTable>(Working()),
              Lines(EquipItemTransactionData::Schema(), mPlayer.equip));
    EXPECT_GT(CountRows(Working(), "NpcTransaction"), 0) << "the shipped rows of the skipped table stay";
}

TEST_F(StartTest, RowThatCannotBeReadIsLeftOutAndTheOthersCarried) {
    Ship(mDir.Path(), GameShippedDatabase(), NEW_VERSION);
    MakeOldDatabase(Working(), GameShippedDatabase(), mPlayer);
    // SQLite keeps text that is no number even in a number column, so the row exists but fails
    // when it is read as a number.
    SqliteDatabase(Working()).ExecuteNonQuery("UPDATE EquipItemTransaction SET level = 'x' WHERE id = 2;");
    SetPreferences(mDir / "data", OLD_VERSION, false);
    StartWorld world(mDir.Path());
    world.Run();
    // The two prefixes differ: a bad row must be logged as a row and must not cost the whole
    // table.
    EXPECT_EQ(world.CountLogsStartingWith("error marge skip : "), 0);
    EXPECT_EQ(world.CountLogsStartingWith("error marge row skip : EquipItemTransaction"), 1);
    std::vector<EquipItemTransactionData> carried = mPlayer.equip;
    // Ids count from 1, so the row with id 2 is at index 1.
    carried.erase(carried.begin() + 1);
    EXPECT_EQ(ReadLines<EquipItemTransactionTable>(Working()),
              Lines(EquipItemTransactionData::Schema(), carried));
    EXPECT_EQ(world.Host().mEvents.back(), "init 3 4 @" + std::to_string(TABLE_COUNT));
}

TEST_F(StartTest, ReplacedTablesLoseTheirShippedRowsOthersKeepThem) {
    // A new version that ships starting items, quests and stock.
    ScratchDir shippedDir;
    const fs::path shipped = shippedDir / "gamedata.db";
    fs::copy_file(GameShippedDatabase(), shipped);
    PlayerRows starting = MakePlayerRows(3, 2, 2, 0);
    // Stock and game rows are cleared so that these starting rows touch only tables that are
    // replaced as a whole. The stock row is added on its own below.
    starting.stock.clear();
    starting.game.clear();
    WritePlayerRows(shipped, starting);
    {
        SqliteDatabase db(shipped);
        ExpandableItemTransactionData stock;
        // An id that the player does not own, so a merge by key has no reason to touch it.
        stock.itemId = 999;
        stock.num = 5;
        db.ExecuteNonQuery(ExpandableItemTransactionData::Schema().ReplaceSql(),
                           ExpandableItemTransactionData::Schema().Values(stock));
    }
    Ship(mDir.Path(), shipped, NEW_VERSION);

    PlayerRows player = MakePlayerRows(1, 1, 0, 2);
    player.quests.resize(1);
    player.questClears.clear();
    // Built from the plain shipped database, so the starting rows exist only in the new version
    // and can't arrive through the backup.
    MakeOldDatabase(Working(), GameShippedDatabase(), player);
    SetPreferences(mDir / "data", OLD_VERSION, false);
    StartWorld world(mDir.Path());
    world.Run();

    EXPECT_EQ(ReadLines<EquipItemTransactionTable>(Working()),
              Lines(EquipItemTransactionData::Schema(), player.equip));
    EXPECT_EQ(ReadLines<MemberTransactionTable>(Working()),
              Lines(MemberTransactionData::Schema(), player.members));
    // The player has no chips, yet the shipped ones must go. A merge that cleared a table only on
    // its first carried row would leave them.
    EXPECT_EQ(CountRows(Working(), "SkillChipTransaction"), 0);
    EXPECT_EQ(ReadLines<QuestTransactionTable>(Working()),
              Lines(QuestTransactionData::Schema(), player.quests));
    EXPECT_EQ(CountRows(Working(), "QuestClearTransaction"), 0);
    // Stock is merged row by row: the player's counts win, a new shipped row stays.
    EXPECT_EQ(CountRows(Working(), "ExpandableItemTransaction"), 3);
}

TEST_F(StartTest, StorageFailureDuringTheMergeKeepsTheFlagAndTheBackup) {
    Ship(mDir.Path(), GameShippedDatabase(), NEW_VERSION);
    MakeOldDatabase(Working(), GameShippedDatabase(), mPlayer);
    SetPreferences(mDir / "data", OLD_VERSION, false);
    const std::vector<uint8_t> old = Bytes(Working());
    {
        StartWorld world(mDir.Path());
        // Lets Init finish backup and install while no table has been merged yet.
        world.Host().mStartableFrom = 1;
        world.Init();
        // Another holder of the file's write lock: every write of the merge meets a busy file.
        sqlite3* locker = nullptr;
        // Opened after Init, because the install replaces the file: an earlier connection would
        // hold its lock on the old inode and block nothing.
        ASSERT_EQ(sqlite3_open(Working().c_str(), &locker), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(locker, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
        // The frame limit ends the test if the failure is never reported.
        while (!world.Host().Finished() && world.Frame() < 100) {
            world.Step();
        }
        sqlite3_exec(locker, "ROLLBACK;", nullptr, nullptr, nullptr);
        sqlite3_close(locker);
        // Compares the start of the text only, since the frame of the failure is not fixed here.
        ASSERT_EQ(world.Host().mEvents.back().rfind("failed", 0), 0u) << world.Host().mEvents.back();
        // As each write is refused, the failure has to name the first table that tries one.
        EXPECT_NE(world.Host().mFailure.find("DungeonClearTransactionTable"), std::string::npos)
            << world.Host().mFailure;
        // A busy file is not an unreadable table. Treated as a skip, it would let the start finish
        // without the player's rows.
        EXPECT_EQ(world.CountLogsStartingWith("error marge skip : "), 0);
        EXPECT_EQ(MyDatabase::Instance().GetEquipItemTransactionTable(), nullptr);
        EXPECT_STREQ(sqlite3_vfs_find(nullptr)->zName, "unix");
    }
    StoredPreferences stored = ReadStoredPreferences(mDir / "data");
    // The flag makes the next start resume, and the old version shows that the final save never
    // ran.
    EXPECT_TRUE(stored.updating);
    EXPECT_EQ(stored.version, OLD_VERSION);
    EXPECT_EQ(Bytes(Backup()), old);

    const ino_t backupInode = InodeOf(Backup());
    StartWorld again(mDir.Path());
    again.Run();
    // The resumed start merges from the first table again instead of going on where the failed one
    // stopped.
    EXPECT_EQ(again.Host().mEvents, MergeEvents(0, OLD_VERSION, NEW_VERSION));
    EXPECT_EQ(InodeOf(Backup()), backupInode) << "no new backup";
    EXPECT_EQ(Bytes(Backup()), old);
    EXPECT_EQ(ReadLines<EquipItemTransactionTable>(Working()),
              Lines(EquipItemTransactionData::Schema(), mPlayer.equip));
}

TEST_F(StartTest, StorageFailureOfAReplacedTableLeavesNoneOfItsRows) {
    Ship(mDir.Path(), GameShippedDatabase(), NEW_VERSION);
    MakeOldDatabase(Working(), GameShippedDatabase(), mPlayer);
    SetPreferences(mDir / "data", OLD_VERSION, false);
    StartWorld world(mDir.Path());
    sqlite3* locker = nullptr;
    world.Host().mOnProgress = [&](int now) {
        // The table before the equipment table is done: lock the file for the next frame.
        if (now == 9) {
            sqlite3_open(Working().c_str(), &locker);
            sqlite3_exec(locker, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr);
        }
    };
    world.Run();
    // Still null if the ninth progress never came, in which case the test would prove nothing.
    ASSERT_NE(locker, nullptr);
    sqlite3_exec(locker, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(locker);
    EXPECT_EQ(world.Host().mEvents.back(), "failed @9");
    EXPECT_NE(world.Host().mFailure.find("EquipItemTransactionTable"), std::string::npos)
        << world.Host().mFailure;
    // The shipped count shows that clearing the table and writing the player's rows stand or fall
    // together: neither half may remain after the refused write.
    EXPECT_EQ(CountRows(Working(), "EquipItemTransaction"),
              CountRows(GameShippedDatabase(), "EquipItemTransaction"));
}

// Leaves `file` as an app killed inside a large write leaves it: pages of the unfinished
// transaction in the file and the hot journal that undoes them beside it.
void MakeHotJournal(const fs::path& file) {
    const fs::path journal = file.string() + "-journal";
    // The copies carry names that SQLite does not link to the working file, so the rollback below
    // leaves them alone.
    const fs::path keptFile = file.string() + ".kept";
    const fs::path keptJournal = file.string() + ".kept-journal";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // A cache of one page forces SQLite to write changed pages into the file before the commit,
    // with their old content in the journal first. The insert adds ids 100000 to 104000, which is
    // 4001 rows of 200 characters, far more than the cache holds.
    ASSERT_EQ(
        sqlite3_exec(db,
                     "PRAGMA cache_size = 1; BEGIN;"
                     "UPDATE EquipItemTransaction SET level = 777;"
                     "WITH RECURSIVE n(i) AS (SELECT 100000 UNION ALL SELECT i + 1 FROM n WHERE i < 104000)"
                     " INSERT INTO EquipItemTransaction (id, itemId, optionIds) SELECT i, 1, "
                     "printf('%0200d', i) FROM n;",
                     nullptr, nullptr, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(db);
    // Both copies must be made while the transaction is open: the rollback restores the file and
    // removes the journal.
    fs::copy_file(file, keptFile, fs::copy_options::overwrite_existing);
    fs::copy_file(journal, keptJournal, fs::copy_options::overwrite_existing);
    sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // Put back only after the connection is closed, so that the next one to open the file finds
    // the unfinished pages together with their journal.
    fs::rename(keptFile, file);
    fs::rename(keptJournal, journal);
    // SQLite ignores an empty journal, so without this check the callers might test a plain file.
    ASSERT_GT(fs::file_size(journal), 0u);
}

TEST_F(StartTest, HotJournalOfTheWorkingFileIsRolledBackBeforeTheBackup) {
    Ship(mDir.Path(), GameShippedDatabase(), NEW_VERSION);
    MakeOldDatabase(Working(), GameShippedDatabase(), mPlayer);
    MakeHotJournal(Working());
    SetPreferences(mDir / "data", OLD_VERSION, false);
    StartWorld world(mDir.Path());
    world.Run();
    EXPECT_EQ(world.Host().mEvents.back(), "init 3 4 @" + std::to_string(TABLE_COUNT));
    EXPECT_FALSE(fs::exists(Backup().string() + "-journal"));
    // Level 777 or the added ids would show here if the file had been copied without first undoing
    // the unfinished transaction.
    EXPECT_EQ(ReadLines<EquipItemTransactionTable>(Backup()),
              Lines(EquipItemTransactionData::Schema(), mPlayer.equip));
    EXPECT_EQ(ReadLines<EquipItemTransactionTable>(Working()),
              Lines(EquipItemTransactionData::Schema(), mPlayer.equip));
}

TEST_F(StartTest, StaleJournalNeverReachesTheInstalledFile) {
    Ship(mDir.Path(), GameShippedDatabase(), NEW_VERSION);
    // A journal of an earlier life of the working file, whose file is gone.
    MakeOldDatabase(Working(), GameShippedDatabase(), mPlayer);
    MakeHotJournal(Working());
    // Removes the database alone and leaves its journal behind under the name that the installed
    // file is about to get.
    fs::remove(Working());
    SetPreferences(mDir / "data", 0, false);
    StartWorld world(mDir.Path());
    world.Run();
    // No working file and version 0 make this a first start, with an install but no merge.
    EXPECT_EQ(world.Host().mEvents, (std::vector<std::string>{"init 0 4 @0"}));
    EXPECT_FALSE(fs::exists(Working().string() + "-journal"));
    // A journal still lying there would be played back on opening and write old pages into the new
    // file, so the bytes must match exactly.
    EXPECT_EQ(Bytes(Working()), Bytes(ShippedFile()));
    EXPECT_EQ(CountRows(Working(), "EquipItemTransaction"), CountRows(ShippedFile(), "EquipItemTransaction"));
}

struct VersionText {
    const char* text;
    bool valid;
};

TEST_F(StartTest, VersionFileIsADecimalWithBlanksAndSignOnly) {
    // The valid texts all mean 4. 2147483648 is one more than a 32-bit int can hold and must be
    // refused, not wrapped.
    const std::vector<VersionText> cases = {
        {" +4 \r\n", true}, {"\t4", true},         {"4", true},    {"", false},
        {"  ", false},      {"four", false},       {"4x", false},  {"4 4", false},
        {"+-4", false},     {"2147483648", false}, {"0x4", false},
    };
    for (const VersionText& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        ScratchDir dir;
        Ship(dir.Path(), GameShippedDatabase(), NEW_VERSION);
        // Replaces the version file that Ship has just written.
        WriteText(dir / "assets" / "gamedata_ver.txt", c.text);
        fs::create_directories(dir / "data");
        MakeOldDatabase(dir / "data" / "gamedata.db", GameShippedDatabase(), mPlayer);
        // The stored version equals the valid texts, so a correct reading leads to no update and
        // the working file can be compared byte for byte in both branches.
        SetPreferences(dir / "data", NEW_VERSION, false);
        const std::vector<uint8_t> before = Bytes(dir / "data" / "gamedata.db");
        StartWorld world(dir.Path());
        world.Run();
        if (c.valid) {
            EXPECT_EQ(world.Host().mEvents, (std::vector<std::string>{"init 4 4 @0"}));
        } else {
            EXPECT_EQ(world.Host().mEvents, (std::vector<std::string>{"failed @0"}));
            // A bad version text has to stop the start before the backup, the first file an update
            // writes.
            EXPECT_FALSE(fs::exists(dir / "data" / "backup.db"));
        }
        EXPECT_EQ(Bytes(dir / "data" / "gamedata.db"), before);
    }
}

TEST_F(StartTest, MissingVersionFileIsReported) {
    Ship(mDir.Path(), GameShippedDatabase(), NEW_VERSION);
    fs::remove(mDir / "assets" / "gamedata_ver.txt");
    StartWorld world(mDir.Path());
    world.Run();
    EXPECT_EQ(world.Host().mEvents, (std::vector<std::string>{"failed @0"}));
    // The report must name the file, as the event itself says only that the start failed.
    EXPECT_NE(world.Host().mFailure.find("gamedata_ver.txt"), std::string::npos);
}

TEST_F(StartTest, MissingShippedDatabaseIsFatalAndStoresNothing) {
    struct Case {
        const char* name;
        bool working;
        bool updatingAfter;
    };
    // In the update case the backup and the flag come before the install that fails, so the flag
    // stays set and a later start can resume from the backup. A first start has nothing to resume
    // and leaves the flag clear.
    for (const Case& c : {Case{"first start", false, false}, Case{"update", true, true}}) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        Ship(dir.Path(), GameShippedDatabase(), NEW_VERSION);
        fs::remove(dir / "assets" / "gamedata.db");
        fs::create_directories(dir / "data");
        if (c.working) {
            MakeOldDatabase(dir / "data" / "gamedata.db", GameShippedDatabase(), mPlayer);
        }
        SetPreferences(dir / "data", c.working ? OLD_VERSION : 0, false);
        const std::vector<uint8_t> before = Bytes(dir / "data" / "gamedata.db");
        {
            StartWorld world(dir.Path());
            world.Run();
            EXPECT_EQ(world.Host().mEvents, (std::vector<std::string>{"failed @0"}));
            EXPECT_EQ(MyDatabase::Instance().GetGameTransactionTable(), nullptr);
        }
        // A failed install must leave the old working file as it was. In the first case there is
        // none, before or after.
        EXPECT_EQ(Bytes(dir / "data" / "gamedata.db"), before);
        StoredPreferences stored = ReadStoredPreferences(dir / "data");
        // The version stays at 3 or 0, so the next start still sees that the new database was
        // never put in place.
        EXPECT_EQ(stored.version, c.working ? OLD_VERSION : 0);
        EXPECT_EQ(stored.updating, c.updatingAfter);
    }
}

TEST_F(StartTest, FailedBackupIsReportedAndNothingInstalled) {
    Ship(mDir.Path(), GameShippedDatabase(), NEW_VERSION);
    MakeOldDatabase(Working(), GameShippedDatabase(), mPlayer);
    SetPreferences(mDir / "data", OLD_VERSION, false);
    const std::vector<uint8_t> before = Bytes(Working());
    {
        StartWorld world(mDir.Path());
        // Throws at the last moment before the backup gets its name, like a disk that fills up
        // during the copy. Other renames pass.
        engine::Files::SetFaultHookBeforeRename([&](const fs::path& target) {
            if (target == Backup()) {
                throw engine::IoError("No space left on device");
            }
        });
        world.Run();
        EXPECT_EQ(world.Host().mEvents, (std::vector<std::string>{"failed @0"}));
        EXPECT_NE(world.Host().mFailure.find("No space left on device"), std::string::npos);
    }
    EXPECT_EQ(Bytes(Working()), before);
    // A partial copy must not appear under the backup's name, where a later start could take it
    // for a complete one.
    EXPECT_FALSE(fs::exists(Backup()));
    StoredPreferences stored = ReadStoredPreferences(mDir / "data");
    // The flag is stored only once a backup exists. Set here, it would make the next start merge
    // from a backup that was never written.
    EXPECT_FALSE(stored.updating);
    EXPECT_EQ(stored.version, OLD_VERSION);
}

} // namespace
