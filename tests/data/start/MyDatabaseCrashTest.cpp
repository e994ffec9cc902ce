/*
 * Kills the start of the app at chosen points and checks that the next start loses nothing. The
 * test prepares a folder with an old database and spawns its own executable with two environment
 * variables set. In that child, the global test environment runs the start before any test and
 * dies by SIGKILL at the named point. The parent then runs the start again in its own process over
 * the same folder and compares files, rows and preferences. Parent and child share only the folder
 * and the point's name, so both sides look points up in the same list.
 */
#include "tests/data/start/StartFixture.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace dbstart;
namespace fs = std::filesystem;

constexpr int OLD_VERSION = 3;
constexpr int NEW_VERSION = 4;

// Where the app dies: after table n of the merge (1 to TABLE_COUNT), or inside an atomic replace of one of
// the files, between its temporary file and the rename.
struct KillPoint {
    std::string name;
    // Progress counts from 1, so 0 matches no table and leaves the point to the rename check.
    int afterTable = 0;
    // Empty switches the rename check off, as the table points need.
    std::string renameOf;
    int renameCount = 1;
};

std::vector<KillPoint> KillPoints() {
    // The preference file is renamed twice in an update: first to store the updating flag before
    // the install, then for the final save. Hence the count of 2.
    std::vector<KillPoint> points{
        {"DuringTheBackupCopy", 0, "backup.db", 1},
        {"DuringTheInstall", 0, "gamedata.db", 1},
        {"DuringTheFinalSave", 0, engine::PreferenceStore::FILE_NAME, 2},
    };
    for (int table = 1; table <= TABLE_COUNT; ++table) {
        points.push_back({"AfterTable" + std::to_string(table), table, "", 0});
    }
    return points;
}

// Gives 0 for a missing file. An atomic replace brings in a new inode, so an unchanged number
// shows that the file was not written anew, even with equal bytes.
ino_t InodeOf(const fs::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
}

constexpr const char* ROOT_VARIABLE = "DBSTART_CRASH_ROOT";
constexpr const char* POINT_VARIABLE = "DBSTART_CRASH_POINT";

// The child's side: a fresh process of this test program, started with the two variables, runs
// the start over the folder and SIGKILLs itself at the point before any test runs.
class CrashChildEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        const char* root = std::getenv(ROOT_VARIABLE);
        const char* name = std::getenv(POINT_VARIABLE);
        if (root == nullptr || name == nullptr) {
            return;
        }
        // An unknown name, or a run that ends without reaching its point, falls through to the
        // exit with code 3. The parent sees a normal exit instead of SIGKILL and fails.
        for (const KillPoint& point : KillPoints()) {
            if (point.name == name) {
                RunUntilKilled(root, point);
            }
        }
        ::_exit(3);
    }

private:
    static void RunUntilKilled(const fs::path& root, const KillPoint& point) {
        int renames = 0;
        StartWorld world(root);
        // The counter moves only for the named file because && stops early. With a count of 2 the
        // first rename passes and the second kills, before the new file takes its place.
        engine::Files::SetFaultHookBeforeRename([&](const fs::path& target) {
            if (!point.renameOf.empty() && target.filename() == point.renameOf &&
                ++renames == point.renameCount) {
                ::raise(SIGKILL);
            }
        });
        world.Host().mOnProgress = [&](int now) {
            if (now == point.afterTable) {
                ::raise(SIGKILL);
            }
        };
        world.Run();
    }
};

// Static initialisation registers the environment before main runs the tests. GoogleTest owns the
// object and deletes it.
[[maybe_unused]] ::testing::Environment* const sCrashChild =
    ::testing::AddGlobalTestEnvironment(new CrashChildEnvironment);

// A new process rather than a fork: a forked copy of a sanitized test process pays a page copy
// for every page it touches, which made each run many times slower.
void RunAndKill(const fs::path& root, const KillPoint& point) {
    // GoogleTest sets environments up only if the filter leaves a test to run, so the child gets
    // the full name of the current one, ending for instance in "/AfterTable3".
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::string exe = fs::read_symlink("/proc/self/exe").string();
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        env.emplace_back(*entry);
    }
    env.push_back(std::string(ROOT_VARIABLE) + "=" + root.string());
    env.push_back(std::string(POINT_VARIABLE) + "=" + point.name);
    std::vector<char*> argv{exe.data(), filter.data(), nullptr};
    // Pointers are taken once env is complete: a later push_back could move the strings and leave
    // them dangling.
    std::vector<char*> envp;
    for (std::string& entry : env) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);
    pid_t pid = 0;
    ASSERT_EQ(::posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child was not killed at " << point.name;
}

class CrashTest : public ::testing::TestWithParam<KillPoint> {
protected:
    // The rows are built once and shared by all kill points, which only read them.
    static void SetUpTestSuite() { sPlayer = new PlayerRows(MakePlayerRows(300, 120, 100)); }
    static void TearDownTestSuite() {
        delete sPlayer;
        sPlayer = nullptr;
    }
    static PlayerRows* sPlayer;
};

PlayerRows* CrashTest::sPlayer = nullptr;

TEST_P(CrashTest, RestartAfterAKillEndsWithThePlayersRowsInTheNewDatabase) {
    const KillPoint& point = GetParam();
    const PlayerRows& player = *sPlayer;
    ScratchDir dir;
    const fs::path working = dir / "data" / "gamedata.db";
    const fs::path backup = dir / "data" / "backup.db";
    Ship(dir.Path(), GameShippedDatabase(), NEW_VERSION);
    fs::create_directories(dir / "data");
    MakeOldDatabase(working, GameShippedDatabase(), player);
    SetPreferences(dir / "data", OLD_VERSION, false);
    const std::vector<uint8_t> oldBytes = Bytes(working);

    RunAndKill(dir.Path(), point);
    // A failed ASSERT inside RunAndKill leaves only that function, so the test has to stop here
    // itself.
    if (HasFatalFailure()) {
        return;
    }
    const bool backupTaken = fs::exists(backup);
    const ino_t backupInode = InodeOf(backup);
    // The backup is the first file replaced, so only a kill inside its own rename leaves none.
    EXPECT_EQ(backupTaken, point.renameOf != "backup.db");

    {
        StartWorld world(dir.Path());
        world.Run();
        // One table is merged per frame, so ending at frame TABLE_COUNT shows that the merge began
        // again at the first table, wherever the kill came.
        EXPECT_EQ(world.Host().mEvents.back(), "init 3 4 @" + std::to_string(TABLE_COUNT));
        EXPECT_EQ(world.CountLogsStartingWith("error marge"), 0);
    }
    if (backupTaken) {
        EXPECT_EQ(InodeOf(backup), backupInode) << "a second backup was taken";
    }
    EXPECT_EQ(Bytes(backup), oldBytes);

    EXPECT_EQ(ReadLines<EquipItemTransactionTable>(working),
              Lines(EquipItemTransactionData::Schema(), player.equip));
    EXPECT_EQ(ReadLines<MemberTransactionTable>(working),
              Lines(MemberTransactionData::Schema(), player.members));
    EXPECT_EQ(ReadLines<SkillChipTransactionTable>(working),
              Lines(SkillChipTransactionData::Schema(), player.chips));
    EXPECT_EQ(ReadLines<QuestTransactionTable>(working),
              Lines(QuestTransactionData::Schema(), player.quests));
    EXPECT_EQ(ReadLines<QuestClearTransactionTable>(working),
              Lines(QuestClearTransactionData::Schema(), player.questClears));
    EXPECT_EQ(ReadLines<GameTransactionTable>(working), Lines(GameTransactionData::Schema(), player.game));
    // Looked up by key, as the merge may leave shipped stock rows beside the player's.
    for (const ExpandableItemTransactionData& stock : player.stock) {
        SqliteDatabase db(working, DbAccess::ReadOnly);
        auto row = ExpandableItemTransactionTable(db).SelectFromPrimaryKey(stock.itemId);
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->num, stock.num);
    }
    // Read once for all kill points. Other tables get an empty entry so that index i fits
    // GameDataSchemas() in both loops.
    static const std::vector<std::vector<std::string>> sShippedMasters = [] {
        std::vector<std::vector<std::string>> rows;
        for (const TableSchemaBase* schema : GameDataSchemas()) {
            rows.push_back(IsMasterTable(schema->TableName()) ? RawRows(GameShippedDatabase(), *schema)
                                                              : std::vector<std::string>());
        }
        return rows;
    }();
    for (std::size_t i = 0; i < GameDataSchemas().size(); ++i) {
        const TableSchemaBase& schema = *GameDataSchemas()[i];
        if (IsMasterTable(schema.TableName())) {
            EXPECT_EQ(RawRows(working, schema), sShippedMasters[i]) << schema.TableName();
        }
    }
    // Reset first, so that the values checked come from the file and not from the run above.
    engine::PreferenceStore::Reset();
    engine::PreferenceStore::Load(dir / "data" / engine::PreferenceStore::FILE_NAME);
    EXPECT_EQ(UserData::DatabaseVersion(), NEW_VERSION);
    EXPECT_FALSE(UserData::IsUpdatingDatabase());
    engine::PreferenceStore::Reset();
}

INSTANTIATE_TEST_SUITE_P(EveryPoint, CrashTest, ::testing::ValuesIn(KillPoints()),
                         [](const ::testing::TestParamInfo<KillPoint>& point) { return point.param.name; });

} // namespace
