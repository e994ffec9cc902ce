/*
 * Loads the in-house banner from a local server and checks which requests go out, what is written
 * to UserData and when the banner counts as ready. A test starts a load with Init or Reset, waits
 * for the listener's single finish call in WaitFinished, and then compares the request paths that
 * Targets returns. SelfAdManager keeps its state statically, so it is cleared around each test and
 * also within one to imitate a new start of the game.
 */
#include "app/ads/SelfAdManager.h"
#include "tests/app/server/AppServerFixture.h"

namespace {

using apptest::AppServerFixture;
using json = nlohmann::json;

class Listener : public BaseBehaviour, public OnSelfAdEventListener {
public:
    void OnSelfAdInitFinish() override { ++finished; }
    int finished = 0;
};

class SelfAdManagerTest : public AppServerFixture {
protected:
    void SetUp() override {
        AppServerFixture::SetUp();
        SelfAdManager::ClearForTest();
        mListener = &engine::GameObject::Create("listener").AddComponent<Listener>();
    }
    void TearDown() override {
        SelfAdManager::ClearForTest();
        AppServerFixture::TearDown();
    }
    // Settling after the first call leaves time for an unwanted second one, which the comparison
    // with 1 then catches. The counter goes back to 0 so that the same test can wait for another
    // load.
    void WaitFinished() {
        StepUntil([&] { return mListener->finished > 0; });
        Settle();
        EXPECT_EQ(mListener->finished, 1);
        mListener->finished = 0;
    }
    // Reading also empties the server's log, so each call returns just the requests made since the
    // previous one.
    std::vector<std::string> Targets() {
        std::vector<std::string> targets;
        for (const json& request : Requests())
            targets.push_back(request["target"]);
        mServer->Admin("clear");
        return targets;
    }
    std::string Picture() const { return mServer->BaseUrl() + "selfad/banner.png"; }

    Listener* mListener = nullptr;
};

TEST_F(SelfAdManagerTest, AFreshRecordAndItsPictureMakeTheBannerReadyAndAreCached) {
    SelfAdManager::Init(5, mHost, *mListener);
    WaitFinished();
    EXPECT_TRUE(SelfAdManager::IsEnable());
    EXPECT_EQ(SelfAdManager::GetAdUrl(), "https://example.com/another-game");
    // A PNG file opens with an 8-byte signature whose second byte is the letter P. The size is
    // asserted first because the next line indexes into the data.
    ASSERT_GE(SelfAdManager::GetAdBanner().size(), 8u);
    EXPECT_EQ(SelfAdManager::GetAdBanner()[1], 'P');
    EXPECT_EQ(Targets(), (std::vector<std::string>{"/selfad/getadinfo_android.json", "/selfad/banner.png"}));
    EXPECT_EQ(UserData::SelfAdVersion(), 5);
    EXPECT_EQ(json::parse(UserData::SelfAdJson()),
              json({{"i", Picture()}, {"t", "https://example.com/another-game"}}));

    // The same version at the next start: the cached record, and the picture again.
    SelfAdManager::ClearForTest();
    SelfAdManager::Reset(5, mHost, *mListener);
    WaitFinished();
    EXPECT_TRUE(SelfAdManager::IsEnable());
    EXPECT_EQ(Targets(), (std::vector<std::string>{"/selfad/banner.png"}));
}

TEST_F(SelfAdManagerTest, NoBannerWithoutBothMembersOrWithoutAPicture) {
    // requests lists the expected paths in order. A record that is refused stops the load before
    // the picture is asked for, so it has one entry; a record served empty three times uses up
    // three attempts.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> requests;
    } cases[] = {
        {"empty link",
         [&] {
             Inject("/selfad/getadinfo_android.json", json{{"i", Picture()}, {"t", ""}}.dump());
         },
         {"/selfad/getadinfo_android.json"}},
        {"picture from a plain-http address elsewhere",
         [&] {
             Inject("/selfad/getadinfo_android.json",
                    R"({"i": "http://example.com/b.png", "t": "https://x"})");
         },
         {"/selfad/getadinfo_android.json"}},
        {"picture missing",
         [&] { Inject("/selfad/banner.png", "gone", 404); },
         {"/selfad/getadinfo_android.json", "/selfad/banner.png"}},
        {"picture empty",
         [&] { Inject("/selfad/banner.png", ""); },
         {"/selfad/getadinfo_android.json", "/selfad/banner.png"}},
        {"record never parses",
         [&] { Inject("/selfad/getadinfo_android.json", "", 200, 3); },
         {"/selfad/getadinfo_android.json", "/selfad/getadinfo_android.json",
          "/selfad/getadinfo_android.json"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stored version 2 differs from the 3 given to Init, so the record is fetched again.
        // The cached text is a marker that shows if a failed load overwrites it.
        UserData::SetSelfAdVersion(2);
        UserData::SetSelfAdJson("{\"i\": \"cached\", \"t\": \"cached\"}");
        c.arrange();
        SelfAdManager::Init(3, mHost, *mListener);
        WaitFinished();
        EXPECT_FALSE(SelfAdManager::IsEnable());
        EXPECT_EQ(Targets(), c.requests);
        EXPECT_EQ(UserData::SelfAdVersion(), 2) << "a failed fetch caches nothing";
        EXPECT_EQ(UserData::SelfAdJson(), "{\"i\": \"cached\", \"t\": \"cached\"}");
    }
}

TEST_F(SelfAdManagerTest, AFailedFetchKeepsTheLastBannerButNotItsReadiness) {
    SelfAdManager::Init(1, mHost, *mListener);
    WaitFinished();
    ASSERT_TRUE(SelfAdManager::IsEnable());
    // A copy, so it still holds the first picture after Reset has run.
    const std::vector<uint8_t> picture = SelfAdManager::GetAdBanner();
    Inject("/selfad/banner.png", "", 500);
    SelfAdManager::Reset(1, mHost, *mListener);
    WaitFinished();
    EXPECT_FALSE(SelfAdManager::IsEnable());
    EXPECT_EQ(SelfAdManager::GetAdBanner(), picture);
}

TEST_F(SelfAdManagerTest, ABrokenCacheMeansNoBannerAndNoRequest) {
    // Empty text, cut-off JSON and a record without its t member all end before a picture request,
    // and the listener still hears that the load has finished.
    for (const char* cached : {"", "{", R"({"i": "https://example.com/b.png"})"}) {
        SCOPED_TRACE(cached);
        UserData::SetSelfAdJson(cached);
        SelfAdManager::Reset(1, mHost, *mListener);
        WaitFinished();
        EXPECT_FALSE(SelfAdManager::IsEnable());
        EXPECT_TRUE(Targets().empty());
    }
    SelfAdManager::Init(1, mHost, nullptr);
    // There is no listener to wait for, so the test only gives a possible request time to show up.
    Settle();
    EXPECT_TRUE(Targets().empty()) << "without a listener nothing is fetched";
}

} // namespace
