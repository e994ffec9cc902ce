/*
 * Drives the HTTP request helpers against the fixture's test server and checks what each one tells
 * its listener. A single Recorder implements the listener interfaces and turns each callback into
 * a line of text, so a request's whole outcome can be compared with one string. The reply tables
 * put a body and status in place for a path with Inject before each request, while other tests let
 * the server answer by itself and then look at what it received through Requests. The compensation
 * tests at the end also need the master tables open, because the ids in a reply are checked
 * against them.
 */
#include "app/server/HttpGetCompensationHelper.h"
#include "app/server/HttpGetSettingMenuHelper.h"
#include "app/server/HttpGetSpecialFlgsHelper.h"
#include "app/server/HttpGetUserTermsHelper.h"
#include "app/server/HttpGetVersionHelper.h"
#include "app/server/HttpPostDataTakeoverFlgHelper.h"
#include "app/server/HttpPostGameDataHelper.h"
#include "app/server/HttpPostNewUserHelper.h"
#include "app/server/HttpUpdateUserNameHelper.h"
#include "app/server/ServerApi.h"
#include "foundation/Define.h"
#include "foundation/JsonRecordReader.h"
#include "tests/app/server/AppServerFixture.h"

#include <openssl/sha.h>

namespace {

using apptest::AppServerFixture;
using json = nlohmann::json;

// The separator depends on whether the text is still empty, so no comma leads: {1, 0, 0, 1} gives
// "1,0,0,1" and an empty list gives an empty string.
std::string Join(const std::vector<int>& values) {
    std::string text;
    for (int v : values)
        text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}

// Hears every request class and writes down each report as one line.
class Recorder : public BaseBehaviour,
                 public HttpPostNewUserHelperListener,
                 public HttpGetSpecialFlgsHelperListener,
                 public HttpPostDataTakeoverFlgListener,
                 public HttpPostGameDataListener,
                 public HttpUpdateUserNameListener,
                 public HttpGetSettingMenuHelperListener,
                 public HttpGetCompensationHelperListener,
                 public HttpGetJsonDataHelperListener<GameVersion>,
                 public HttpGetJsonDataHelperListener<UserTerms> {
public:
    void OnHttpPostNewUser(const UserInfo& info) override {
        // The partner id comes last, so a user without one leaves the line ending in a blank. The
        // registration tests rely on that blank.
        heard.push_back("user " + info.userId + " " + info.publicId + " " + info.vtId);
    }
    void OnHttpPostNewUserError() override { heard.push_back("user error"); }
    void OnFinishGetSpecialFlgs(const std::vector<int>& flgs) override {
        heard.push_back("flags " + Join(flgs));
    }
    void OnErrorGetSpecialFlgs() override { heard.push_back("flags error"); }
    void OnPostDataTakeoverFlg() override { heard.push_back("takeover ok"); }
    void OnPostDataTakeoverFlgError(const std::string& errorMsg) override {
        // The brackets make blanks and empty messages visible: "ok " is written as [ok ] and an
        // empty message as [].
        heard.push_back("takeover error [" + errorMsg + "]");
    }
    void OnPostGameData() override { heard.push_back("upload ok"); }
    void OnPostGameDataError() override { heard.push_back("upload error"); }
    void OnUpdateUserName() override { heard.push_back("name ok"); }
    void OnUpdateUserNameError(const std::string& errorMsg) override {
        heard.push_back("name error [" + errorMsg + "]");
    }
    void OnFinishGetSettingMenu(int version, const std::string& jsonData) override {
        heard.push_back("menu " + std::to_string(version) + " " + jsonData);
    }
    void OnErrorGetSettingMenu() override { heard.push_back("menu error"); }
    // The overload without data is heard both when nothing is waiting for the user and when a
    // payload is refused, so the two cases read the same here.
    void OnHttpGetCompensation() override { heard.push_back("compensation none"); }
    void OnHttpGetCompensation(const CompensationData& data) override {
        // Slashes part the three parallel lists; entry i of kind, id and num belong together.
        heard.push_back("compensation " + Join(data.kind) + "/" + Join(data.id) + "/" + Join(data.num));
    }
    void OnFinishGetJsonData(const GameVersion& data) override {
        heard.push_back("version " + std::to_string(data.settingmenu) + " " + std::to_string(data.selfad));
    }
    void OnFinishGetJsonData(const UserTerms& data) override {
        // Only the number of addresses is written down, so the terms test checks the count and not
        // the text.
        heard.push_back("terms " + std::to_string(data.url.size()));
    }
    // Both JSON listeners share this slot's name; either failure is written the same way.
    void OnErrorGetJsonData() override { heard.push_back("json error"); }

    // Grows by one line per callback, in the order they arrive.
    std::vector<std::string> heard;
};

// Adds the recorder to the server fixture. Tests pass mHost as the component a request runs on and
// the recorder as its listener.
class ServerRequestsTest : public AppServerFixture {
protected:
    void SetUp() override {
        AppServerFixture::SetUp();
        mRecorder = &engine::GameObject::Create("recorder").AddComponent<Recorder>();
    }
    // Takes the lines away rather than copying them. The tables compare the full result of each
    // case, so a line left over from one case would fail the next.
    std::vector<std::string> Heard() { return TakeHeard(mRecorder->heard); }
    // Comparing with a one-element list is strict: a second callback, or none at all, fails just
    // as a wrong line does.
    std::vector<std::string> One(const std::string& line) { return {line}; }

    Recorder* mRecorder = nullptr;
};

// One prepared reply and the single line the listener must hear for it.
struct ReplyCase {
    const char* name;
    std::string body;
    int status; // 500 makes the transport report an error
    std::string expected;
};

// A reply is accepted only as exactly two lines, the first being an id of 4, 4 and 3 characters
// joined by hyphens, 13 in all, in either letter case. A line feed at the end is already enough to
// refuse it, and an error status refuses even a well-formed body. Accepted lines end in a blank
// because these requests name no partner id.
TEST_F(ServerRequestsTest, RegistrationReplies) {
    const std::string path = "/userdata/postnewuser.php";
    const std::vector<ReplyCase> cases = {
        {"two lines", "AB12-CD34-EF5\nPUB1", 200, "user AB12-CD34-EF5 PUB1 "},
        {"lower-case id", "ab12-cd34-ef5\npub", 200, "user ab12-cd34-ef5 pub "},
        {"trailing line feed", "AB12-CD34-EF5\nPUB1\n", 200, "user error"},
        {"12-character first line", "AB12-CD34-EF\nPUB1", 200, "user error"},
        {"13 characters not in the id form", "AB12CD34EF5GH\nPUB1", 200, "user error"},
        {"three lines", "AB12-CD34-EF5\nPUB1\nX", 200, "user error"},
        {"one line", "AB12-CD34-EF5", 200, "user error"},
        {"error", "error", 200, "user error"},
        {"error inside", "AB12-CD34-EF5\nerror", 200, "user error"},
        {"empty", "", 200, "user error"},
        {"error flag", "AB12-CD34-EF5\nPUB1", 500, "user error"},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Inject(path, c.body, c.status);
        // The pass does not matter here, since the injected reply takes the place of the server's
        // own check.
        HttpPostNewUserHelper::Request(mHost, "noname", "anything", *mRecorder);
        EXPECT_EQ(Heard(), One(c.expected));
    }
}

TEST_F(ServerRequestsTest, RegistrationAtTheRealServerWithAndWithoutAPartnerId) {
    // The server has to know the partner id before the second request names it.
    mServer->Admin("partner", R"({"id": "VT12-VT34-VT5", "flags": "1.1.0.0"})");
    HttpPostNewUserHelper::Request(mHost, "noname", engine::Settings::RegistrationPass(), *mRecorder);
    std::vector<std::string> plain = Heard();
    ASSERT_EQ(plain.size(), 1u);
    // "user " takes five characters, so the 13 characters of the id stand at positions 5 to 17.
    EXPECT_TRUE(ServerApi::IsUserIdForm(plain[0].substr(5, 13))) << plain[0];
    EXPECT_EQ(plain[0].back(), ' ') << "no partner id";

    HttpPostNewUserHelper::Request(mHost, "VT12-VT34-VT5", "noname", engine::Settings::RegistrationPass(),
                                   *mRecorder);
    std::vector<std::string> partner = Heard();
    ASSERT_EQ(partner.size(), 1u);
    // The last 14 characters are a blank and the 13-character partner id, so the check works
    // whatever the length of the public id before them.
    EXPECT_EQ(partner[0].substr(partner[0].size() - 14), " VT12-VT34-VT5");

    HttpPostNewUserHelper::Request(mHost, "noname", "wrongpas", *mRecorder);
    EXPECT_EQ(Heard(), One("user error"));

    json requests = Requests();
    // Fields are compared as an ordered list of pairs. This pins their order and also shows that
    // no uid field is sent when the caller gives no partner id.
    EXPECT_EQ(requests[0]["fields"], json::parse(R"([["name", "noname"], ["pass", ")" +
                                                 engine::Settings::RegistrationPass() + R"("]])"));
    EXPECT_EQ(requests[1]["fields"][0], json::array({"uid", "VT12-VT34-VT5"}));
    EXPECT_EQ(requests[1]["contentType"], "application/x-www-form-urlencoded");
}

// The text is split at the dots, empty parts are dropped, and exactly four numbers must remain:
// "1..0.0.1" still gives 1,0,0,1, while three or five numbers fail. Unlike registration, a
// readable body counts here even with an error status.
TEST_F(ServerRequestsTest, PartnerFlagReplies) {
    // The path contains the user id, so a reply can be prepared only after registering.
    const std::string uid = Register();
    const std::string path = "/userdata/data/" + uid + "/specialFlgs";
    const std::vector<ReplyCase> cases = {
        {"four flags", "1.0.0.1", 200, "flags 1,0,0,1"},
        {"empty part skipped", "1..0.0.1", 200, "flags 1,0,0,1"},
        {"three", "1.0.0", 200, "flags error"},
        {"five", "1.0.0.1.0", 200, "flags error"},
        {"empty", "", 200, "flags error"},
        {"not a number", "1.x.0.1", 200, "flags error"},
        {"error flag is not read", "0.1.1.0", 500, "flags 0,1,1,0"},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Inject(path, c.body, c.status);
        HttpGetSpecialFlgsHelper::Request(mHost, uid, *mRecorder);
        EXPECT_EQ(Heard(), One(c.expected));
    }
}

TEST_F(ServerRequestsTest, PartnerIdPostStoresTheIdAndReadsTheFlags) {
    const std::string uid = Register();
    mServer->Admin("partner", R"({"id": "VT12-VT34-VT5", "flags": "0.0.1.1"})");
    // Update ends in the same callback as Request, and on success it also stores the partner id in
    // UserData.
    HttpGetSpecialFlgsHelper::Update(mHost, uid, "VT12-VT34-VT5", *mRecorder);
    EXPECT_EQ(Heard(), One("flags 0,0,1,1"));
    EXPECT_EQ(UserData::VtId(), "VT12-VT34-VT5");

    engine::PreferenceStore::Reset(); // what was saved is what a restart reads
    EXPECT_EQ(UserData::VtId(), "VT12-VT34-VT5");

    // The server was never told of this id. The failure must leave the id stored before it
    // untouched.
    HttpGetSpecialFlgsHelper::Update(mHost, uid, "NONE-NONE-NON", *mRecorder);
    EXPECT_EQ(Heard(), One("flags error"));
    EXPECT_EQ(UserData::VtId(), "VT12-VT34-VT5");
}

// Success needs the exact body "ok" and a good status; one blank after it is a failure. The error
// callback receives the body as it came, so with status 500 the message reads "ok" although the
// request failed.
TEST_F(ServerRequestsTest, TakeoverFlagReplies) {
    const std::string path = "/userdata/postdatatakeoverid.php";
    const std::vector<ReplyCase> cases = {
        {"ok", "ok", 200, "takeover ok"},
        {"ok and a blank", "ok ", 200, "takeover error [ok ]"},
        {"already ended", "al", 200, "takeover error [al]"},
        {"empty", "", 200, "takeover error []"},
        {"error flag", "ok", 500, "takeover error [ok]"},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Inject(path, c.body, c.status);
        HttpPostDataTakeoverFlgHelper::Request(mHost, "AB12-CD34-EF5", Define::DataVersion, 1, *mRecorder);
        EXPECT_EQ(Heard(), One(c.expected));
    }
    // The form puts flg before dataVersion, the reverse of the argument order. The expected
    // version is written out as 2, so a change of Define::DataVersion has to be made here too.
    EXPECT_EQ(Requests()[0]["fields"],
              json::parse(R"([["uid", "AB12-CD34-EF5"], ["flg", "1"], ["dataVersion", "2"]])"));
}

// A body fails when it is empty or has "error" anywhere in it, so "an error here" fails and "1"
// passes. A status of 500 fails even with a good body.
TEST_F(ServerRequestsTest, UploadReplies) {
    // The upload needs a database file on disk. Without it the helper reports an error and sends
    // nothing, and the prepared replies would not be reached.
    apptest::WriteGameDatabase(MyDatabase::GetDbFilePath());
    const std::string path = "/userdata/postgamedata.php";
    const std::vector<ReplyCase> cases = {
        {"one digit", "1", 200, "upload ok"},
        {"error", "error", 200, "upload error"},
        {"error inside", "an error here", 200, "upload error"},
        {"empty", "", 200, "upload error"},
        {"error flag", "1", 500, "upload error"},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Inject(path, c.body, c.status);
        HttpPostGameDataHelper::RequestSendData(mHost, "AB12-CD34-EF5", *mRecorder);
        EXPECT_EQ(Heard(), One(c.expected));
    }
}

TEST_F(ServerRequestsTest, UploadWithoutADatabaseFailsInALaterFrame) {
    HttpPostGameDataHelper::RequestBackupData(mHost, "AB12-CD34-EF5", *mRecorder);
    // The list is read directly because Heard() lets the pending callback arrive. It must still be
    // empty here: the listener is not called from inside the request, so a caller can finish its
    // own work first.
    EXPECT_TRUE(mRecorder->heard.empty());
    EXPECT_EQ(Heard(), One("upload error"));
    EXPECT_TRUE(Requests().empty()) << "nothing was sent";
}

// Writes two digits per byte, high half first, so 0x3a becomes "3a" and the result has 64
// characters. Lower case matters, as the text serves as a file name and is compared with the
// server's own hash text.
std::string Sha256Hex(const std::vector<uint8_t>& bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(bytes.data(), bytes.size(), digest);
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : digest) {
        text.push_back(HEX[byte >> 4]);
        text.push_back(HEX[byte & 15]);
    }
    return text;
}

// Follows both kinds of upload from the save file on disk, through the bytes the server received,
// to the record decoded from them.
TEST_F(ServerRequestsTest, UploadSendsTheSaveFileAsItLiesOnDisk) {
    const std::string uid = Register();
    apptest::WriteGameDatabase(MyDatabase::GetDbFilePath());
    apptest::WriteGameDatabase(MyDatabase::GetBackupDbFilePath(), 0, 3);
    UserData::SetUserId(uid);
    struct Case {
        // Used twice: its hash names the save file, and the key itself is the file name sent in
        // the form.
        const char* key;
        // Both upload functions share this signature, so one loop body can run either; the
        // listener handle is made from the recorder at the call.
        void (*request)(engine::Component*, const std::string&, ListenerHandle<HttpPostGameDataListener>);
        std::string dbFile;
    } cases[] = {
        {"sendgamedata", &HttpPostGameDataHelper::RequestSendData, MyDatabase::GetDbFilePath()},
        {"backupgamedata", &HttpPostGameDataHelper::RequestBackupData, MyDatabase::GetBackupDbFilePath()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Drops the requests of the previous case so that exactly one is left to count.
        mServer->Admin("clear");
        c.request(mHost, uid, *mRecorder);
        EXPECT_EQ(Heard(), One("upload ok"));

        // The hash covers just the characters of the key, without the terminating zero.
        std::filesystem::path saveFile = engine::Paths::PrivateFilesPath() / "serialize_data" /
                                         Sha256Hex(std::vector<uint8_t>(c.key, c.key + std::strlen(c.key)));
        std::optional<std::vector<uint8_t>> onDisk = engine::Files::ReadAllBytes(saveFile);
        ASSERT_TRUE(onDisk);
        EXPECT_EQ(onDisk->front(), 3) << "encrypted and compressed";

        json requests = Requests();
        ASSERT_EQ(requests.size(), 1u);
        const json& request = requests[0];
        EXPECT_EQ(request["method"], "POST");
        EXPECT_EQ(request["target"], "/userdata/postgamedata.php");
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // prefix and leaves the boundary after it open.
        EXPECT_EQ(request["contentType"].get<std::string>().rfind("multipart/form-data", 0), 0u);
        EXPECT_EQ(request["fields"], json::array({json::array({"uid", uid})}));
        ASSERT_EQ(request["files"].size(), 1u);
        EXPECT_EQ(request["files"][0]["field"], "file");
        EXPECT_EQ(request["files"][0]["fileName"], c.key);
        EXPECT_EQ(request["files"][0]["contentType"], "application/zip");
        // Compared with the bytes on disk, so encoding the data a second time for sending would
        // show up as a different hash.
        EXPECT_EQ(request["files"][0]["sha256"], Sha256Hex(*onDisk));

        UserData::DataBox box = DataSerializer::Decode<UserData::DataBox>(*onDisk);
        EXPECT_EQ(box.UserId, uid);
        // The box carries the database file whole, so it is compared byte for byte with the file
        // of this case.
        EXPECT_EQ(box.mDbData, engine::Files::ReadAllBytes(c.dbFile));
    }
}

// As with the takeover flag, the error message is the body itself, even when only the status made
// the request fail.
TEST_F(ServerRequestsTest, UserNameReplies) {
    const std::vector<ReplyCase> cases = {
        {"ok", "ok", 200, "name ok"},
        {"error", "error", 200, "name error [error]"},
        {"error flag", "ok", 500, "name error [ok]"},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Inject("/userdata/updateusername.php", c.body, c.status);
        HttpUpdateUserNameHelper::Request(mHost, "AB12-CD34-EF5", "ゆうしゃ", *mRecorder);
        EXPECT_EQ(Heard(), One(c.expected));
    }
    // The last request is answered by the server itself, which shows that it takes a name outside
    // ASCII for a registered user.
    const std::string uid = Register();
    HttpUpdateUserNameHelper::Request(mHost, uid, "ゆうしゃ", *mRecorder);
    EXPECT_EQ(Heard(), One("name ok"));
}

// A missing key leaves its field at the default, unknown keys are skipped, and one value of the
// wrong type rejects the whole record.
TEST_F(ServerRequestsTest, JsonRecordsTakeTheirKeysAndIgnoreOthers) {
    struct Case {
        const char* name;
        std::string body;
        std::string expected;
    } cases[] = {
        {"both keys", R"({"settingmenu": 3, "selfad": 4})", "version 3 4"},
        {"missing key", R"({"selfad": 4})", "version 0 4"},
        {"extra key", R"({"settingmenu": 3, "selfad": 4, "other": [1]})", "version 3 4"},
        {"wrong type", R"({"settingmenu": "3", "selfad": 4})", "json error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A wrong body is asked for three times, so all three attempts get it.
        Inject("/resources/version_android.json", c.body, 200, 3);
        HttpGetVersionHelper::Request(mHost, *mRecorder);
        EXPECT_EQ(Heard(), One(c.expected));
        // A good body uses only one of the three prepared replies; clearing keeps the other two
        // away from the next case.
        mServer->Admin("clear");
    }
    Inject("/resources/userterms_android.json", R"({"url": ["a", "b"], "x": 1})");
    HttpGetUserTermsHelper::Request(mHost, *mRecorder);
    EXPECT_EQ(Heard(), One("terms 2"));

    struct RecordCase {
        const char* name;
        std::string text;
        bool parses;
        // Expected length of the kind list; not looked at when the text must not parse.
        std::size_t entries;
    } records[] = {
        {"compensation whole", R"({"kind": [4], "id": [101], "num": [2]})", true, 1},
        {"compensation missing id", R"({"kind": [4], "num": [2]})", true, 1},
        {"compensation extra key", R"({"kind": [4], "id": [101], "num": [2], "memo": "x"})", true, 1},
        {"compensation wrong type", R"({"kind": 4, "id": [101], "num": [2]})", false, 0},
    };
    for (const RecordCase& r : records) {
        SCOPED_TRACE(r.name);
        // Parsing looks at types, not at whether the lists match: without id the record still
        // parses, with one kind. Unequal lists are turned down later, by the compensation request.
        std::optional<CompensationData> data = JsonRecordReader::Parse<CompensationData>(r.text);
        ASSERT_EQ(data.has_value(), r.parses);
        if (data) {
            EXPECT_EQ(data->kind.size(), r.entries);
        }
    }
    std::optional<SettingMenu> menu = JsonRecordReader::Parse<SettingMenu>(R"({"text": ["a"], "extra": 1})");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->text, std::vector<std::string>{"a"});
    EXPECT_TRUE(menu->url.empty());
    // An absent text field reads as an empty string, and the text from ToJson can be parsed again.
    std::optional<SelfAd> ad = JsonRecordReader::Parse<SelfAd>(R"({"t": "https://x", "z": 0})");
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->i, "");
    EXPECT_EQ(JsonRecordReader::Parse<SelfAd>(ad->ToJson())->t, "https://x");
}

// An empty reply leads to another attempt, three at most, and the listener hears only the final
// result. Three empty replies end in one error; after two, the third attempt gets a usable record.
TEST_F(ServerRequestsTest, AnEmptyVersionRecordIsAskedForThreeTimes) {
    Inject("/resources/version_android.json", "", 200, 3);
    HttpGetVersionHelper::Request(mHost, *mRecorder);
    EXPECT_EQ(Heard(), One("json error"));
    EXPECT_EQ(Requests().size(), 3u);

    mServer->Admin("clear");
    Inject("/resources/version_android.json", "", 200, 2);
    HttpGetVersionHelper::Request(mHost, *mRecorder);
    EXPECT_EQ(Heard(), One("version 1 1")) << "the third attempt reaches the server's own record";
}

// The number in the callback is the 7 passed in by the caller, not one read from the reply.
TEST_F(ServerRequestsTest, SettingMenuHandsOnTheRawTextWithTheCallersVersion) {
    HttpGetSettingMenuHelper::Request(7, mHost, *mRecorder);
    std::vector<std::string> heard = Heard();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].rfind("menu 7 {", 0), 0u) << heard[0];

    // The malformed reply is prepared three times so that a repeated attempt cannot reach the
    // server's good record.
    mServer->Admin("inject",
                   R"({"path": "/resources/settingmenu_android.json", "kind": "malformed", "times": 3})");
    HttpGetSettingMenuHelper::Request(7, mHost, *mRecorder);
    EXPECT_EQ(Heard(), One("menu error"));
}

// Ids in a compensation are looked up in the master tables, so these tests open real tables and
// register a user before each request.
class CompensationTest : public ServerRequestsTest {
protected:
    void SetUp() override {
        ServerRequestsTest::SetUp();
        // The shipped master tables, from a copy so nothing shipped is touched.
        std::filesystem::path copy = engine::Paths::PersistentDataPath() / "gamedata.db";
        std::filesystem::create_directories(copy.parent_path());
        // copy_file without an overwrite option fails if the target exists, so the data folder
        // must not hold a gamedata.db yet.
        std::filesystem::copy_file(SqliteDatabase::ShippedFilePath(MyDatabase::DB_NAME), copy);
        MyDatabase::Instance().OpenTables(std::make_unique<SqliteDatabase>(copy));
        mUid = Register();
    }
    std::string mUid;
};

TEST_F(CompensationTest, APendingCompensationIsFetchedOnce) {
    // A braced list of pairs that each start with a string becomes a JSON object, while {1, 2, 3,
    // 4, 5} becomes an array.
    mServer->Admin(
        "compensation",
        json{
            {"uid", mUid}, {"kind", {1, 2, 3, 4, 5}}, {"id", {21, 1, 1, 101, 0}}, {"num", {1, 2, 1, -3, 500}}}
            .dump());
    HttpGetCompensationHelper::Request(mHost, mUid, *mRecorder);
    // A negative number and an id of 0 for kind 5 are both passed on unchanged; neither makes the
    // record unsound.
    EXPECT_EQ(Heard(), One("compensation 1,2,3,4,5/21,1,1,101,0/1,2,1,-3,500"));
    HttpGetCompensationHelper::Request(mHost, mUid, *mRecorder);
    EXPECT_EQ(Heard(), One("compensation none"));
}

// The marker is asked for first, and the payload only if the marker is there. A newly registered
// user has none, so a single request is seen.
TEST_F(CompensationTest, WithoutTheMarkerFileNoSecondRequestIsMade) {
    HttpGetCompensationHelper::Request(mHost, mUid, *mRecorder);
    EXPECT_EQ(Heard(), One("compensation none"));
    json requests = Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["target"], "/userdata/data/" + mUid + "/compensationdata");
}

// The lists must be filled and equally long, each kind must lie in 1 to 5, the ids must be known,
// and the text must parse. A payload that breaks a rule is reported as none rather than as an
// error.
TEST_F(CompensationTest, AnUnsoundCompensationCountsAsNone) {
    struct Case {
        const char* name;
        std::string raw;
    } cases[] = {
        {"unequal lengths", R"({"kind": [4, 4], "id": [101], "num": [1, 1]})"},
        {"no entries", R"({"kind": [], "id": [], "num": []})"},
        {"kind 0", R"({"kind": [0], "id": [101], "num": [1]})"},
        {"kind 6", R"({"kind": [6], "id": [101], "num": [1]})"},
        {"unknown stackable item", R"({"kind": [4], "id": [987654], "num": [1]})"},
        {"unknown equipment", R"({"kind": [1], "id": [987654], "num": [1]})"},
        {"more members than a list holds", R"({"kind": [3], "id": [1], "num": [101]})"},
        {"not JSON", "{\"kind\": [4"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The raw form hands the server plain text to serve, which allows replies that are not
        // valid JSON or are empty.
        mServer->Admin("compensation", json{{"uid", mUid}, {"raw", c.raw}}.dump());
        HttpGetCompensationHelper::Request(mHost, mUid, *mRecorder);
        EXPECT_EQ(Heard(), One("compensation none"));
    }
}

} // namespace
