/*
 * Moves a save from one device to another through a test server and checks that the result is
 * either complete or leaves the device as it was. The old device writes a game, opens the takeover
 * and uploads; BecomeNewDevice then wipes the same folders, so one process plays both devices in
 * turn. Recorder collects the listeners' callbacks, and tests compare them with snapshots of
 * files, preferences and the server's takeover state. The last test has a child process of this
 * program killed in the middle of an install, then resumes the install here.
 */
#include "app/takeover/DataTakeoverHelper.h"
#include "app/takeover/SaveDataInstaller.h"
#include "foundation/Define.h"
#include "tests/app/server/AppServerFixture.h"

#include <csignal>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using apptest::AppServerFixture;
using json = nlohmann::json;
namespace fs = std::filesystem;

// Hears all three listener interfaces in one list, so a callback of the wrong kind or a second one
// shows up in the comparison. It is a BaseBehaviour so that it can be added to a game object.
class Recorder : public BaseBehaviour,
                 public DataTakeoverStartEventListener,
                 public DataTakeoverFinishEventListener,
                 public GetGameDataEventListener {
public:
    void OnDataTakeoverStart() override { heard.push_back("start ok"); }
    void OnDataTakeoverStartError() override { heard.push_back("start error"); }
    void OnDataTakeoverFinish() override { heard.push_back("finish ok"); }
    void OnDataTakeoverAlreadyFinished() override { heard.push_back("finish al"); }
    void OnDataTakeoverFinishError() override { heard.push_back("finish error"); }
    void OnGetGameData() override { heard.push_back("get ok"); }
    void OnGetGameDataError() override { heard.push_back("get error"); }
    std::vector<std::string> heard;
};

// The old device's preferences: what the box carries over.
void SetOldDevicePreferences(const std::string& uid) {
    UserData::SetUserId(uid);
    UserData::SetPublicId("PUBLIC01");
    UserData::SetVtId("VT12-VT34-VT5");
    UserData::SetUserName("ゆうしゃ");
    UserData::SetDatabaseVersion(4);
    UserData::SetTutorial1(false);
    UserData::SetTutorial3(false);
    UserData::SetEnableBgmFlg(false);
    UserData::SetReviewPush(false);
    UserData::Save();
}

// The new device before the move: its own small game and default preferences.
void BecomeNewDevice() {
    // The file goes before the store is reset; otherwise the reset store could read the old
    // device's values back in.
    engine::Files::Delete(engine::Paths::PersistentDataPath() / engine::PreferenceStore::FILE_NAME);
    engine::PreferenceStore::Reset();
    DataSerializer::Reset();
    fs::remove_all(engine::Paths::PrivateFilesPath());
    // Other arguments than the old device's give a different database, so an install that did
    // nothing cannot pass.
    apptest::WriteGameDatabase(MyDatabase::GetDbFilePath(), 0, 1);
    UserData::SetUserId("NEWD-EVIC-E00");
    UserData::Save();
}

class DataTakeoverTest : public AppServerFixture {
protected:
    void SetUp() override {
        AppServerFixture::SetUp();
        mRecorder = &engine::GameObject::Create("recorder").AddComponent<Recorder>();
    }
    void TearDown() override {
        // The installer is used through static calls, so a staged download left by one test would
        // reach the next.
        SaveDataInstaller::Discard();
        AppServerFixture::TearDown();
    }
    // Empties the list as well, so each check sees only what came since the last.
    std::vector<std::string> Heard() { return TakeHeard(mRecorder->heard); }
    using Lines = std::vector<std::string>;

    // The old device opens a takeover of a 200 KiB game and uploads it; returns the database bytes.
    std::vector<uint8_t> OldDeviceOpensTakeover(const std::string& uid) {
        apptest::WriteGameDatabase(MyDatabase::GetDbFilePath(), 200 * 1024, 9);
        SetOldDevicePreferences(uid);
        DataTakeoverHelper::StartDataTakeover(mHost, uid, *mRecorder);
        EXPECT_EQ(Heard(), Lines{"start ok"});
        return engine::Files::ReadAllBytes(MyDatabase::GetDbFilePath()).value();
    }

    int ServerTakeoverState(const std::string& uid) {
        // 1 while a takeover is open, 2 once it has ended.
        return json::parse(mServer->Admin("user", json{{"uid", uid}}.dump()))["takeover"].get<int>();
    }

    Recorder* mRecorder = nullptr;
};

TEST_F(DataTakeoverTest, RoundTripReproducesTheBoxAndTheDatabase) {
    const std::string uid = Register();
    const std::vector<uint8_t> oldDb = OldDeviceOpensTakeover(uid);
    const UserData::DataBox oldBox = [] {
        UserData::DataBox box = UserData::DataBox::GetBox();
        return box;
    }();
    EXPECT_EQ(ServerTakeoverState(uid), 1);

    BecomeNewDevice();
    DataTakeoverHelper::GetGameData(mHost, uid, *mRecorder);
    EXPECT_EQ(Heard(), Lines{"get ok"});
    EXPECT_EQ(engine::Files::ReadAllBytes(MyDatabase::GetDbFilePath()), oldDb);
    EXPECT_FALSE(fs::exists(SaveDataInstaller::PendingFilePath()));

    engine::PreferenceStore::Reset(); // read back what was saved, as the next start does
    UserData::DataBox installed = UserData::DataBox::GetBox();
    EXPECT_EQ(installed, oldBox);
    EXPECT_EQ(UserData::UserId(), uid);
    EXPECT_EQ(ServerTakeoverState(uid), 2) << "the end post went out";

    json requests = Requests();
    // Requests are listed in order: the download is next to last and the end post last, so the
    // takeover is ended only after the data was asked for.
    const json& endPost = requests.back();
    EXPECT_EQ(endPost["target"], "/userdata/postdatatakeoverid.php");
    EXPECT_EQ(endPost["fields"],
              json::parse(R"([["uid", ")" + uid + R"("], ["flg", "2"], ["dataVersion", "2"]])"));
    EXPECT_EQ(requests[requests.size() - 2]["target"],
              "/userdata/getgamedata.php?uid=" + uid + "&dataVersion=" + std::to_string(Define::DataVersion));

    const auto before = Files();
    DataTakeoverHelper::GetGameData(mHost, uid, *mRecorder);
    EXPECT_EQ(Heard(), Lines{"get error"}) << "a second download is refused";
    EXPECT_EQ(Files(), before);
}

TEST_F(DataTakeoverTest, FinishReportsOkAlreadyEndedOrError) {
    const std::string uid = Register();
    OldDeviceOpensTakeover(uid);
    DataTakeoverHelper::FinishDataTakeover(mHost, uid, *mRecorder);
    EXPECT_EQ(Heard(), Lines{"finish ok"});
    DataTakeoverHelper::FinishDataTakeover(mHost, uid, *mRecorder);
    EXPECT_EQ(Heard(), Lines{"finish al"});
    Inject("/userdata/postdatatakeoverid.php", "", 500);
    DataTakeoverHelper::FinishDataTakeover(mHost, uid, *mRecorder);
    EXPECT_EQ(Heard(), Lines{"finish error"});
}

TEST_F(DataTakeoverTest, StartFailsWhenTheFlagOrTheUploadIsRefused) {
    const std::string uid = Register();
    apptest::WriteGameDatabase(MyDatabase::GetDbFilePath());
    Inject("/userdata/postdatatakeoverid.php", "error");
    DataTakeoverHelper::StartDataTakeover(mHost, uid, *mRecorder);
    EXPECT_EQ(Heard(), Lines{"start error"});
    EXPECT_EQ(Requests().size(), 1u) << "no upload after a refused flag";

    // The injected refusal was used up above, so the flag is accepted this time and the upload is
    // what fails.
    Inject("/userdata/postgamedata.php", "error");
    DataTakeoverHelper::StartDataTakeover(mHost, uid, *mRecorder);
    EXPECT_EQ(Heard(), Lines{"start error"});
}

TEST_F(DataTakeoverTest, AnEndPostAnsweredAlreadyEndedInstallsNothing) {
    const std::string uid = Register();
    OldDeviceOpensTakeover(uid);
    BecomeNewDevice();
    const auto before = Files();
    Inject("/userdata/postdatatakeoverid.php", "al");
    DataTakeoverHelper::GetGameData(mHost, uid, *mRecorder);
    EXPECT_EQ(Heard(), Lines{"get error"});
    EXPECT_EQ(Files(), before);
    // Drops the values in memory, so the id below comes from the saved file.
    engine::PreferenceStore::Reset();
    EXPECT_EQ(UserData::UserId(), "NEWD-EVIC-E00");
}

TEST_F(DataTakeoverTest, AFailedEndPostStillInstallsTheHandedOutData) {
    const std::string uid = Register();
    const std::vector<uint8_t> oldDb = OldDeviceOpensTakeover(uid);
    BecomeNewDevice();
    // A failed post does not say that the takeover had already ended, as al does, so the
    // downloaded data is still installed.
    Inject("/userdata/postdatatakeoverid.php", "", 500);
    DataTakeoverHelper::GetGameData(mHost, uid, *mRecorder);
    EXPECT_EQ(Heard(), Lines{"get ok"});
    EXPECT_EQ(engine::Files::ReadAllBytes(MyDatabase::GetDbFilePath()), oldDb);
    EXPECT_EQ(UserData::UserId(), uid);
}

TEST_F(DataTakeoverTest, PayloadsThatAreNotSoundSaveDataChangeNothing) {
    const std::string uid = Register();
    BecomeNewDevice();
    UserData::DataBox box = UserData::DataBox::GetBox();
    box.mDbData = engine::Files::ReadAllBytes(MyDatabase::GetDbFilePath()).value();
    const std::vector<uint8_t> sound = apptest::SaveFileBytes(box.Serialize());

    // Replaces only the database inside an otherwise sound box, so nothing else can cause the
    // refusal.
    auto withDb = [&](std::vector<uint8_t> db) {
        UserData::DataBox other = box;
        other.mDbData = std::move(db);
        return apptest::SaveFileBytes(other.Serialize());
    };
    std::vector<uint8_t> damaged = sound;
    damaged[damaged.size() / 2] ^= 0x40;
    std::vector<uint8_t> plainSqlite;
    {
        fs::path bare = engine::Paths::PersistentDataPath() / "bare.db";
        // Creates an empty file, which SQLite accepts as an empty database; the temporary
        // connection on the next line is gone again before the bytes are read.
        std::ofstream(bare, std::ios::binary).flush();
        SqliteDatabase(bare).ExecuteNonQuery("CREATE TABLE Other (id INTEGER)");
        plainSqlite = engine::Files::ReadAllBytes(bare).value();
        fs::remove(bare);
    }
    std::vector<uint8_t> notSqlite(4096, 'x');
    // Keeps the SQLite header but loses what follows, so a look at the header alone would let it
    // through.
    std::vector<uint8_t> truncatedDb(box.mDbData.begin(), box.mDbData.begin() + 1024);
    // Inflates past the 64 MiB limit.
    std::vector<uint8_t> huge = [&] {
        std::vector<uint8_t> zeros((std::size_t{64} << 20) + 4096, 0);
        std::vector<uint8_t> bytes = CryptoUtil::Encrypt(
            GZip::Compress(zeros), engine::Settings::SaveDataKey(), engine::Settings::SaveDataIv());
        // Encrypt returns the body without the leading byte, so it is added by hand; otherwise the
        // size limit might not be what refuses this body.
        bytes.insert(bytes.begin(), 3);
        return bytes;
    }();
    std::vector<uint8_t> wrongKey = sound;
    {
        std::vector<uint8_t> other =
            CryptoUtil::Encrypt(GZip::Compress(box.Serialize()), std::string(32, 'z'), std::string(16, 'z'));
        wrongKey.assign(1, 3);
        wrongKey.insert(wrongKey.end(), other.begin(), other.end());
    }
    std::vector<uint8_t> notFound(300, 'n');

    // The 500 case carries a perfect body, so the status must be judged on its own. The 250-byte
    // case is the start of a real save file, so length alone must not be enough.
    struct Case {
        const char* name;
        std::vector<uint8_t> body;
        int status;
    } cases[] = {
        {"249 bytes", std::vector<uint8_t>(sound.begin(), sound.begin() + 249), 200},
        {"250 bytes of a save file's start", std::vector<uint8_t>(sound.begin(), sound.begin() + 250), 200},
        {"a 404 page over 250 bytes", notFound, 404},
        {"a sound save file under an error status", sound, 500},
        {"one flipped bit", damaged, 200},
        {"another key", wrongKey, 200},
        {"inflates past the limit", huge, 200},
        {"database not SQLite", withDb(notSqlite), 200},
        {"empty database", withDb({}), 200},
        {"SQLite without the player tables", withDb(plainSqlite), 200},
        {"cut-off database", withDb(truncatedDb), 200},
    };
    const auto before = Files();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InjectBytes("/userdata/getgamedata.php", c.body, c.status);
        DataTakeoverHelper::GetGameData(mHost, uid, *mRecorder);
        EXPECT_EQ(Heard(), Lines{"get error"});
        EXPECT_EQ(Files(), before);
        // A refused body must not stay staged, where a later commit would install it.
        EXPECT_FALSE(SaveDataInstaller::HasStaged());
    }
    EXPECT_EQ(UserData::UserId(), "NEWD-EVIC-E00");

    // The same box whole is taken, which shows the cases above fail for their own fault.
    InjectBytes("/userdata/getgamedata.php", sound);
    DataTakeoverHelper::GetGameData(mHost, uid, *mRecorder);
    EXPECT_EQ(Heard(), Lines{"get ok"});
}

// A kill during the install: a new process of this test program installs a staged download into
// the folders named in the environment and SIGKILLs itself inside one of the atomic replaces.
constexpr const char* ROOT_VARIABLE = "TAKEOVER_KILL_ROOT";
constexpr const char* POINT_VARIABLE = "TAKEOVER_KILL_POINT";
constexpr const char* KEY_VARIABLE = "TAKEOVER_KILL_KEY";
constexpr const char* IV_VARIABLE = "TAKEOVER_KILL_IV";

// gtest sets this up in each process of the program that has a test to run. Without the variables
// it returns at once and the tests run as usual; with them it does the install and ends the
// process before any test starts.
class KillChildEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        const char* root = std::getenv(ROOT_VARIABLE);
        const char* point = std::getenv(POINT_VARIABLE);
        if (root == nullptr || point == nullptr) return;
        engine::Paths::SetPersistentDataPath(fs::path(root) / "data");
        engine::Paths::SetPrivateFilesPath(fs::path(root) / "files");
        // RunChild sets all four variables together, so the key and IV are present whenever the
        // first two are.
        engine::Settings::SetForTest({{engine::Settings::SAVE_DATA_KEY, std::getenv(KEY_VARIABLE)},
                                      {engine::Settings::SAVE_DATA_IV, std::getenv(IV_VARIABLE)}});
        std::string target = point;
        // Capturing target by reference holds because SetUp does not return once it gets this far.
        // The hook runs before the rename, so the old file is still in place when the process
        // dies, and SIGKILL lets no destructor or handler tidy up.
        engine::Files::SetFaultHookBeforeRename([&](const fs::path& file) {
            if (file.filename() == target) ::raise(SIGKILL);
        });
        std::vector<uint8_t> download = engine::Files::ReadAllBytes(fs::path(root) / "download.bin").value();
        // Exit code 3 means the process outlived the install, so a rename that is never reached
        // cannot pass as a kill; with none, 0 is the normal end. _exit leaves without running the
        // tests.
        if (SaveDataInstaller::Stage(download)) SaveDataInstaller::Commit();
        ::_exit(target == "none" ? 0 : 3);
    }
};

// Registered during static initialization, before main runs the tests; gtest takes ownership and
// deletes the environment.
[[maybe_unused]] ::testing::Environment* const sKillChild =
    ::testing::AddGlobalTestEnvironment(new KillChildEnvironment);

// Returns the child's exit code, 128 plus the signal number if it was killed (SIGKILL is 9, giving
// 137), or -1 if it could not be started.
int RunChild(const fs::path& root, const std::string& point) {
    std::string exe = fs::read_symlink("/proc/self/exe").string();
    // Global environments are set up only when a test is to run, so the child is given this one.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry)
        env.emplace_back(*entry);
    env.push_back(std::string(ROOT_VARIABLE) + "=" + root.string());
    env.push_back(std::string(POINT_VARIABLE) + "=" + point);
    env.push_back(std::string(KEY_VARIABLE) + "=" + engine::Settings::SaveDataKey());
    env.push_back(std::string(IV_VARIABLE) + "=" + engine::Settings::SaveDataIv());
    std::vector<char*> argv{exe.data(), filter.data(), nullptr};
    std::vector<char*> envp;
    // The pointers are gathered only after the last push_back, since a growing vector moves its
    // strings and could leave them dangling. The list must end in a null.
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

TEST_F(DataTakeoverTest, AKillDuringTheInstallLeavesTheOldGameOrTheNewOneWhole) {
    const fs::path root = Env().Root();
    // The received game: another database and other preferences.
    apptest::WriteGameDatabase(MyDatabase::GetDbFilePath(), 64 * 1024, 8);
    SetOldDevicePreferences("RECV-RECV-REC");
    UserData::DataBox received = UserData::DataBox::GetBox();
    received.mDbData = engine::Files::ReadAllBytes(MyDatabase::GetDbFilePath()).value();
    const std::vector<uint8_t> download = apptest::SaveFileBytes(received.Serialize());
    engine::Files::WriteAllBytesAtomic(root / "download.bin", download);

    // Until the pending file has its name there is nothing to resume, and the old game stays. From
    // then on the resume at the next start makes good a kill, so the new game must appear.
    struct Point {
        std::string renameOf;
        bool newAfterRestart;
    } points[] = {
        {SaveDataInstaller::PENDING_FILE_NAME, false},
        {"gamedata.db", true},
        {engine::PreferenceStore::FILE_NAME, true},
        {"none", true},
    };
    for (const Point& point : points) {
        SCOPED_TRACE(point.renameOf);
        BecomeNewDevice();
        const std::vector<uint8_t> oldDb = engine::Files::ReadAllBytes(MyDatabase::GetDbFilePath()).value();
        const UserData::DataBox oldBox = UserData::DataBox::GetBox();

        int status = RunChild(root, point.renameOf);
        EXPECT_EQ(status, point.renameOf == "none" ? 0 : 128 + SIGKILL);

        // The next start.
        engine::PreferenceStore::Reset();
        // The child changed the files behind this process, so what is cached here must be dropped
        // before the resume reads them.
        DataSerializer::Reset();
        SaveDataInstaller::ResumePendingInstall();
        // A second reset, so the box below shows what the resume saved and not what it left in
        // memory.
        engine::PreferenceStore::Reset();
        std::vector<uint8_t> db = engine::Files::ReadAllBytes(MyDatabase::GetDbFilePath()).value();
        UserData::DataBox box = UserData::DataBox::GetBox();
        EXPECT_FALSE(fs::exists(SaveDataInstaller::PendingFilePath()));
        if (point.newAfterRestart) {
            EXPECT_EQ(db, received.mDbData);
            // The database bytes were compared just above; filling them in here leaves the
            // preferences to decide the comparison of the boxes.
            box.mDbData = received.mDbData;
            EXPECT_EQ(box, received);
        } else {
            EXPECT_EQ(db, oldDb);
            EXPECT_EQ(box, oldBox);
        }
    }
}

} // namespace
