/*
 * Tests a game server from the outside by sending it HTTP requests and comparing statuses and
 * bodies. Each fixture object starts its own DevServer, so users, flags and injected failures do
 * not pass from one test to the next. Tests prepare state through Admin commands, act through the
 * same paths a game client would call, and many first register a user, because the other user
 * calls depend on the id that registration returns. Many refusals are recognised by the body
 * "error", so checking a status alone is not enough. The last test covers the id masking of the
 * log as a plain function, without a server.
 */
#include "server/GameServer.h"
#include "tests/support/DevServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <thread>

namespace {

using json = nlohmann::json;

// Encodes names and values, so spaces, ampersands and Japanese text survive the trip. The fields
// pass through httplib's Params, a multimap, and so come out sorted by name: uid=x and name=n
// become "name=n&uid=x". Repeated names are kept, and no fields give an empty body.
std::string FormBody(const std::vector<std::pair<std::string, std::string>>& fields) {
    httplib::Params params(fields.begin(), fields.end());
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += httplib::detail::encode_query_param(name) + "=" + httplib::detail::encode_query_param(value);
    }
    return body;
}

class GameServerTest : public ::testing::Test {
protected:
    // Sends an ordinary form. The upload needs a multipart body and therefore has its own helper.
    DevServer::Reply Post(std::string_view path,
                          const std::vector<std::pair<std::string, std::string>>& fields) {
        return mServer->Request("POST", path, FormBody(fields), "application/x-www-form-urlencoded");
    }
    DevServer::Reply Get(std::string_view target) { return mServer->Request("GET", target); }

    // Returns the new user's id, which is the first line of the reply. If the reply has no line
    // feed, find() gives npos and the whole body is returned, so a refused registration would hand
    // "error" on as if it were an id.
    std::string Register(const std::string& vtId = "") {
        std::vector<std::pair<std::string, std::string>> fields;
        // In this request the field "uid" carries the partner's id, not a user id; it is left out
        // entirely for a plain registration.
        if (!vtId.empty()) fields.emplace_back("uid", vtId);
        fields.emplace_back("name", "noname");
        fields.emplace_back("pass", mServer->RegistrationPass());
        DevServer::Reply reply = Post("/userdata/postnewuser.php", fields);
        EXPECT_EQ(reply.status, 200);
        return reply.body.substr(0, reply.body.find('\n'));
    }

    // Sends flag 1 to open a takeover or 2 to end it, and returns the body alone. The default data
    // version equals that of Download(), so the two match unless a test passes something else.
    std::string Flag(const std::string& uid, int flg, int dataVersion = 2) {
        return Post(
                   "/userdata/postdatatakeoverid.php",
                   {{"uid", uid}, {"flg", std::to_string(flg)}, {"dataVersion", std::to_string(dataVersion)}})
            .body;
    }

    std::string Upload(const std::string& uid, const std::string& bytes,
                       const std::string& fileName = "sendgamedata") {
        // Uses its own client, as the multipart body is put together by httplib from the items.
        httplib::Client client("127.0.0.1", mServer->Port());
        httplib::MultipartFormDataItems items = {{"uid", uid, "", ""},
                                                 {"file", bytes, fileName, "application/zip"}};
        httplib::Result result = client.Post("/userdata/postgamedata.php", items);
        // A failed connection yields a Result without a response, and reading it would dereference
        // null. The marker text makes such a failure readable in the assertion.
        return result ? result->body : "(no reply)";
    }

    // The id goes into the query unescaped, which works because ids consist of capitals, digits
    // and hyphens.
    DevServer::Reply Download(const std::string& uid, int dataVersion = 2) {
        return Get("/userdata/getgamedata.php?uid=" + uid + "&dataVersion=" + std::to_string(dataVersion));
    }

    // Starts a server as each fixture object is created. The JSON makes one partner known from the
    // start, and tests rely on its id and flags. The empty path is the place where
    // RestartKeepsTheState passes a state folder.
    std::unique_ptr<DevServer> mServer = std::make_unique<DevServer>(
        std::filesystem::path{}, R"({"partners": [{"id": "VTAB-CDEF-GHI", "flags": "1.0.0.1"}]})");
};

// Accepts the form XXXX-XXXX-XXX: 4 + 1 + 4 + 1 + 3 = 13 characters with hyphens at positions 4
// and 9, the rest capitals or digits. The length is tested first so that the fixed positions can
// be read.
bool IsUserId(const std::string& text) {
    if (text.size() != 13 || text[4] != '-' || text[9] != '-') return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 4 || i == 9) continue;
        // The cast is needed because these functions are undefined for negative char values, which
        // bytes above 127 can be.
        if (!std::isupper(static_cast<unsigned char>(text[i])) &&
            !std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

// Does not use Register(), since that helper assumes success and keeps only the first line, while
// here refusals and the second line matter too.
TEST_F(GameServerTest, RegistrationChecksThePassAndThePartnerId) {
    struct Case {
        const char* name;
        std::string uid;
        bool rightPass;
        bool accepted;
    } cases[] = {
        {"plain", "", true, true},
        {"known partner", "VTAB-CDEF-GHI", true, true},
        {"unknown partner", "ZZZZ-ZZZZ-ZZZ", true, false},
        {"wrong pass", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::pair<std::string, std::string>> fields;
        if (!c.uid.empty()) fields.emplace_back("uid", c.uid);
        fields.emplace_back("name", "noname");
        fields.emplace_back("pass", c.rightPass ? mServer->RegistrationPass() : "wrongpas");
        DevServer::Reply reply = Post("/userdata/postnewuser.php", fields);
        if (!c.accepted) {
            EXPECT_EQ(reply.body, "error");
            continue;
        }
        std::size_t lineFeed = reply.body.find('\n');
        // Fatal, because without a line feed the substr calls below would not split the reply into
        // its two ids.
        ASSERT_NE(lineFeed, std::string::npos) << reply.body;
        EXPECT_TRUE(IsUserId(reply.body.substr(0, lineFeed))) << reply.body;
        std::string publicId = reply.body.substr(lineFeed + 1);
        EXPECT_FALSE(publicId.empty());
        EXPECT_EQ(publicId.find('\n'), std::string::npos) << "no trailing line feed";
    }
}

// A user has special flags only while linked to a known partner, either at registration or later.
// The second half tries the link twice with the same user: the unknown partner leaves the 404 in
// place, and after an Admin command has added a partner the link succeeds and shows that partner's
// flags.
TEST_F(GameServerTest, PartnerFlagsComeFromTheFixture) {
    std::string withPartner = Register("VTAB-CDEF-GHI");
    DevServer::Reply flags = Get("/userdata/data/" + withPartner + "/specialFlgs");
    EXPECT_EQ(flags.status, 200);
    EXPECT_EQ(flags.body, "1.0.0.1");

    std::string plain = Register();
    EXPECT_EQ(Get("/userdata/data/" + plain + "/specialFlgs").status, 404);
    EXPECT_EQ(Post("/userdata/postveltraceuserid.php", {{"uid", plain}, {"vtid", "NONE-NONE-NON"}}).body,
              "error");
    EXPECT_EQ(Get("/userdata/data/" + plain + "/specialFlgs").status, 404);
    mServer->Admin("partner", R"({"id": "WXYZ-0000-111", "flags": "0.1.1.0"})");
    EXPECT_EQ(Post("/userdata/postveltraceuserid.php", {{"uid", plain}, {"vtid", "WXYZ-0000-111"}}).body,
              "ok");
    EXPECT_EQ(Get("/userdata/data/" + plain + "/specialFlgs").body, "0.1.1.0");
}

// The table fixes these rules: opening is answered "ok" even when already open; ending a takeover
// that was never opened is "ok" each time; after an open and an end, further ends give "al" until
// the next opening. Flags other than 1 and 2 are refused.
TEST_F(GameServerTest, TakeoverStateMachine) {
    struct Step {
        int flg;
        const char* reply;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"end while closed", {{2, "ok"}, {2, "ok"}}},
        {"open then end", {{1, "ok"}, {2, "ok"}}},
        {"end twice", {{1, "ok"}, {2, "ok"}, {2, "al"}, {2, "al"}}},
        {"open again after an end", {{1, "ok"}, {2, "ok"}, {1, "ok"}, {2, "ok"}}},
        {"open twice", {{1, "ok"}, {1, "ok"}, {2, "ok"}, {2, "al"}}},
        {"unknown flag", {{3, "error"}, {0, "error"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new user for each case, because the state belongs to the user and would otherwise
        // carry over from the case before.
        std::string uid = Register();
        for (const Step& step : c.steps)
            EXPECT_EQ(Flag(uid, step.flg), step.reply) << "flg " << step.flg;
    }
    EXPECT_EQ(Flag("NONE-NONE-NON", 1), "error");
}

TEST_F(GameServerTest, DownloadOnlyOnceWhileOpenAndForItsDataVersion) {
    std::string uid = Register();
    // Mostly control bytes and not a real zip, so the comparison after the download shows that the
    // bytes come back unchanged.
    std::string save(3000, '\x03');
    save[1] = 'x';
    ASSERT_EQ(Upload(uid, save), "1");
    EXPECT_EQ(Download(uid).body, "error") << "takeover not open";
    ASSERT_EQ(Flag(uid, 1, 2), "ok");
    // The refused attempt must not use up the single download, which the success on the next line
    // proves.
    EXPECT_EQ(Download(uid, 3).body, "error") << "other data version";
    DevServer::Reply first = Download(uid, 2);
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first.body, save);
    EXPECT_EQ(Download(uid, 2).body, "error") << "second download";
    // Ending and opening again allows another download without a new upload, so the server must
    // keep the file after handing it out.
    ASSERT_EQ(Flag(uid, 2), "ok");
    ASSERT_EQ(Flag(uid, 1), "ok");
    EXPECT_EQ(Download(uid, 2).body, save) << "a new opening hands the file out again";
}

TEST_F(GameServerTest, UploadNeedsAKnownUserAndAFilePart) {
    std::string uid = Register();
    // A successful upload is answered with "1", not with the "ok" of the other calls.
    EXPECT_EQ(Upload(uid, "abc"), "1");
    EXPECT_EQ(Upload("NONE-NONE-NON", "abc"), "error");
    // A known user, but sent as a plain form without a file, so it is the missing part that is
    // refused.
    EXPECT_EQ(Post("/userdata/postgamedata.php", {{"uid", uid}}).body, "error");
    EXPECT_EQ(Post("/userdata/updateusername.php", {{"uid", uid}, {"name", "ゆうしゃ"}}).body, "ok");
    EXPECT_EQ(Post("/userdata/updateusername.php", {{"uid", "NONE-NONE-NON"}, {"name", "x"}}).body, "error");
}

TEST_F(GameServerTest, CompensationIsAnnouncedUntilItIsTaken) {
    std::string uid = Register();
    std::string marker = "/userdata/data/" + uid + "/compensationdata";
    EXPECT_EQ(Get(marker).status, 404);
    // The braces {4, 5} become JSON arrays. Kind, id and num are parallel lists: here 3 of kind 4
    // with id 101, and 50 of kind 5 with id 0.
    mServer->Admin("compensation",
                   json{{"uid", uid}, {"kind", {4, 5}}, {"id", {101, 0}}, {"num", {3, 50}}}.dump());
    mServer->Admin("compensation", json{{"uid", uid}, {"kind", {4}}, {"id", {202}}, {"num", {1}}}.dump());
    EXPECT_EQ(Get(marker).status, 200);
    // Each call hands out one entry and removes it, oldest first. The marker path only tells
    // whether something is waiting, and turns back to 404 when the second entry has been taken.
    json first = json::parse(Get("/userdata/getcompensation.php?uid=" + uid).body);
    EXPECT_EQ(first, json::parse(R"({"kind": [4, 5], "id": [101, 0], "num": [3, 50]})"));
    EXPECT_EQ(Get(marker).status, 200) << "one still pending";
    json second = json::parse(Get("/userdata/getcompensation.php?uid=" + uid).body);
    EXPECT_EQ(second["id"], json::array({202}));
    EXPECT_EQ(Get(marker).status, 404);
    DevServer::Reply none = Get("/userdata/getcompensation.php?uid=" + uid);
    // An empty queue is answered with 404 and no body, unlike the "error" text of other refusals.
    EXPECT_EQ(none.status, 404);
    EXPECT_EQ(none.body, "");
}

// The server clock as the game sees it: yyyy-MM-dd HH:mm:ss, parsed back to seconds.
int64_t ParseClock(const std::string& text) {
    // Zeroed first, since strptime sets only the fields named in its format.
    std::tm parts{};
    EXPECT_NE(strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &parts), nullptr) << text;
    // timegm reads the parts as UTC, so the time zone of the test machine has no influence. The
    // clock text is nine hours ahead of UTC, so the result is also nine hours ahead of the real
    // epoch time, and callers add 9 * 3600 to compare.
    return static_cast<int64_t>(timegm(&parts));
}

TEST_F(GameServerTest, MaintenanceNoticeAndClockOffset) {
    json before = json::parse(Get("/resources/maintenanceinfo_android.php").body);
    EXPECT_EQ(before["f"], false);
    EXPECT_EQ(before["v"], json::array());
    // Taken once and used for both comparisons, so the tolerance of five seconds also has to cover
    // the requests made in between.
    int64_t gameZoneNow = static_cast<int64_t>(std::time(nullptr)) + 9 * 3600;
    EXPECT_NEAR(ParseClock(before["d"]), gameZoneNow, 5);
    // strptime accepts single-digit fields and ignores trailing text, so the length is checked
    // separately: 10 for the date, 1 for the space and 8 for the time.
    EXPECT_EQ(before["d"].get<std::string>().size(), 19u);

    mServer->Admin(
        "maintenance",
        R"({"f": true, "t": "メンテナンス", "m": "ただいま作業中です", "u": "https://example.com/x", "v": [6]})");
    // One day. The offset is added to the server's clock and is set independently of the
    // maintenance notice.
    mServer->Admin("clock", R"({"offsetSeconds": 86400})");
    json during = json::parse(Get("/resources/maintenanceinfo_android.php").body);
    EXPECT_EQ(during["f"], true);
    EXPECT_EQ(during["t"], "メンテナンス");
    EXPECT_EQ(during["m"], "ただいま作業中です");
    EXPECT_EQ(during["u"], "https://example.com/x");
    EXPECT_EQ(during["v"], json::array({6}));
    EXPECT_NEAR(ParseClock(during["d"]), gameZoneNow + 86400, 5);
}

TEST_F(GameServerTest, StaticResourcesAndTheBanner) {
    json version = json::parse(Get("/resources/version_android.json").body);
    EXPECT_TRUE(version["settingmenu"].is_number_integer());
    EXPECT_TRUE(version["selfad"].is_number_integer());
    json menu = json::parse(Get("/resources/settingmenu_android.json").body);
    // The two lists belong together by position, so a text without its address would shift the
    // menu.
    EXPECT_EQ(menu["text"].size(), menu["url"].size());
    EXPECT_EQ(json::parse(Get("/resources/userterms_android.json").body)["url"].size(), 2u);
    json ad = json::parse(Get("/selfad/getadinfo_android.json").body);
    std::string picture = ad["i"];
    // rfind with position 0 is a prefix test. It is fatal because the next line cuts off as many
    // characters as the base address has.
    ASSERT_EQ(picture.rfind(mServer->BaseUrl(), 0), 0u) << picture;
    DevServer::Reply png = Get("/" + picture.substr(mServer->BaseUrl().size()));
    EXPECT_EQ(png.status, 200);
    // The eight bytes of the PNG signature, which tell a real picture from an error page sent with
    // status 200.
    EXPECT_EQ(png.body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
}

// An injection hits one request unless "times" says otherwise, so each case asks twice: the first
// reply is the injected one, the second has to be normal again.
TEST_F(GameServerTest, InjectedFailuresHitTheNextRequestsOfThePath) {
    const std::string path = "/resources/version_android.json";
    struct Case {
        std::string injection;
        int status;
        std::string body;
    } cases[] = {
        {R"({"kind": "empty"})", 200, ""},
        {R"({"kind": "error"})", 200, "error"},
        {R"({"kind": "status", "status": 404, "body": "not here"})", 404, "not here"},
        {R"({"kind": "status", "status": 500})", 500, ""},
        {R"({"kind": "malformed"})", 200, "{\"f\":tru"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.injection);
        json injection = json::parse(c.injection);
        // The path is added here so that the table lists only what differs between the cases.
        injection["path"] = path;
        mServer->Admin("inject", injection.dump());
        DevServer::Reply hit = Get(path);
        EXPECT_EQ(hit.status, c.status);
        EXPECT_EQ(hit.body, c.body);
        DevServer::Reply after = Get(path);
        EXPECT_EQ(after.status, 200);
        EXPECT_NO_THROW(json::parse(after.body));
    }

    // The star matches any path, so two different calls use up the two failures. An unknown user
    // can be answered "error" as well; it is the normal third reply that shows both were spent.
    mServer->Admin("inject", R"({"path": "*", "kind": "error", "times": 2})");
    EXPECT_EQ(Get("/resources/userterms_android.json").body, "error");
    EXPECT_EQ(Post("/userdata/updateusername.php", {{"uid", "x"}}).body, "error");
    EXPECT_NE(Get("/resources/userterms_android.json").body, "error");

    mServer->Admin("inject", json{{"path", path}, {"kind", "delay"}, {"ms", 300}}.dump());
    auto start = std::chrono::steady_clock::now();
    DevServer::Reply delayed = Get(path);
    // Only a lower bound is checked, as a busy machine may take longer. The steady clock is used
    // because it cannot be set back during the wait.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
    EXPECT_EQ(delayed.status, 200);
    EXPECT_NO_THROW(json::parse(delayed.body));

    // An unknown kind is refused at once and does not wait for a request to hit it.
    EXPECT_THROW(mServer->Admin("inject", R"({"kind": "explode"})"), std::runtime_error);
}

TEST_F(GameServerTest, AStalledRequestDoesNotHoldUpACleanStop) {
    mServer->Admin("inject", R"({"path": "/resources/version_android.json", "kind": "stall"})");
    // Written by the client thread and read only after join(), so it needs no lock.
    DevServer::Reply stalled;
    std::thread client([&] { stalled = Get("/resources/version_android.json"); });
    // Gives the request time to reach the server, so that Stop() really meets one in progress.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Has to be a non-fatal check: returning before join() would destroy a running std::thread,
    // which ends the whole program.
    EXPECT_EQ(mServer->Stop(), 0);
    client.join();
    EXPECT_NE(stalled.status, 200);
}

TEST_F(GameServerTest, RestartKeepsTheState) {
    // The process id keeps test programs running at the same time apart. A folder left by an
    // earlier process with the same id is removed first, since old state would falsify the test.
    std::filesystem::path state =
        std::filesystem::temp_directory_path() / ("restart-" + std::to_string(::getpid()));
    std::filesystem::remove_all(state);
    std::string uid;
    std::string pass;
    {
        DevServer first(state);
        // Drops the fixture's own server. Post, Get and the other helpers go through mServer and
        // must not be used after this, which is why the requests below name their server.
        mServer.reset();
        pass = first.RegistrationPass();
        DevServer::Reply reply =
            first.Request("POST", "/userdata/postnewuser.php", FormBody({{"name", "noname"}, {"pass", pass}}),
                          "application/x-www-form-urlencoded");
        uid = reply.body.substr(0, 13);
        first.Admin("compensation", json{{"uid", uid}, {"kind", {4}}, {"id", {101}}, {"num", {1}}}.dump());
        first.Admin("clock", R"({"offsetSeconds": 3600})");
        EXPECT_EQ(first
                      .Request("POST", "/userdata/postdatatakeoverid.php",
                               FormBody({{"uid", uid}, {"flg", "1"}, {"dataVersion", "2"}}),
                               "application/x-www-form-urlencoded")
                      .body,
                  "ok");
        // Stopped before a second server opens the same folder; the closing brace then destroys
        // the first one.
        EXPECT_EQ(first.Stop(), 0);
        EXPECT_NE(first.Log().find("stopped"), std::string::npos);
    }
    DevServer second(state);
    // From here on, each check covers one thing left behind by the first server: the pass, the
    // waiting compensation, the user with the open takeover, and the clock offset.
    EXPECT_EQ(second.RegistrationPass(), pass);
    EXPECT_EQ(second.Request("GET", "/userdata/data/" + uid + "/compensationdata").status, 200);
    json user = json::parse(second.Admin("user", json{{"uid", uid}}.dump()));
    EXPECT_EQ(user["exists"], true);
    EXPECT_EQ(user["takeover"], 1);
    json notice = json::parse(second.Request("GET", "/resources/maintenanceinfo_android.php").body);
    // Nine hours for the game's time zone plus the stored offset of one hour, 36000 seconds
    // together.
    EXPECT_NEAR(ParseClock(notice["d"]), static_cast<int64_t>(std::time(nullptr)) + 9 * 3600 + 3600, 5);
    EXPECT_EQ(json::parse(second.Admin("check"))["intact"], true);
    // Stopped before the folder is deleted, so the server is not left running on removed files.
    second.Stop();
    std::filesystem::remove_all(state);
}

TEST_F(GameServerTest, ABodyOver64MiBIsRefused) {
    std::string uid = Register();
    // One byte above the limit, the smallest body that has to be refused. It is not a valid form,
    // but the status 413 shows that it was turned down for its size.
    std::string huge(devserver::GameServer::MAX_BODY_SIZE + 1, 'a');
    DevServer::Reply reply =
        mServer->Request("POST", "/userdata/updateusername.php", huge, "application/x-www-form-urlencoded");
    EXPECT_EQ(reply.status, 413);
    // The server must go on answering normally after refusing the large body.
    EXPECT_EQ(Post("/userdata/updateusername.php", {{"uid", uid}, {"name", "n"}}).body, "ok");
}

TEST_F(GameServerTest, TheLogNamesEveryRequestButNoId) {
    std::string uid = Register();
    // Puts the id in the path, while the download below puts it in the query; the log may show it
    // in full in neither place.
    Get("/userdata/data/" + uid + "/specialFlgs");
    Download(uid);
    Get("/no/such/path");
    std::string log = mServer->Log();
    EXPECT_EQ(log.find(uid), std::string::npos) << log;
    EXPECT_NE(log.find("POST /userdata/postnewuser.php 200"), std::string::npos) << log;
    // The first four characters stay visible, so lines of one user can still be followed in the
    // log.
    EXPECT_NE(log.find("GET /userdata/data/" + uid.substr(0, 4) + "…/specialFlgs 404"), std::string::npos)
        << log;
    EXPECT_NE(log.find("GET /no/such/path 404"), std::string::npos) << log;
    // The pass travels in the form body of the registration, so this shows that the body is not
    // logged.
    EXPECT_EQ(log.find(mServer->RegistrationPass()), std::string::npos);
}

// An id has groups of exactly 4, 4 and 3 characters, in capitals or small letters. A last group of
// four or of two does not count, so "AB12-CD34-EF56" stays whole and is not cut after its first
// eleven letters and digits. Several ids in one text are each masked.
TEST(MaskIds, CutsEveryIdToFourCharacters) {
    struct Case {
        const char* text;
        const char* masked;
    } cases[] = {
        {"/userdata/data/AB12-CD34-EF5/specialFlgs", "/userdata/data/AB12…/specialFlgs"},
        {"AB12-CD34-EF5 and ab12-cd34-ef5", "AB12… and ab12…"},
        {"AB12-CD34-EF56", "AB12-CD34-EF56"},
        {"no id here", "no id here"},
        {"AB12-CD34-EF", "AB12-CD34-EF"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(devserver::MaskIds(c.text), c.masked) << c.text;
}

} // namespace
