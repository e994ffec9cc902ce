/*
 * Plays the simulated video advert on its overlay and checks what the listener hears: a reward
 * once the countdown has run out, and a close when the advert goes away. ShowAd requests an advert
 * through MyVideoAd and steps until the overlay exists, and Watch then moves time on in small
 * frames. SetUp puts the settings and the provider in place; TearDown takes them out again.
 */
#include "app/ads/StandInVideoAdProvider.h"

#include "app/ads/MyVideoAd.h"
#include "app/ads/VideoAdOverlayController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiHarness.h"
#include "engine/ui/UiTree.h"
#include "tests/app/AppScreenshot.h"
#include "tests/app/ads/RecordingAdListener.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::UiHarness;

constexpr const char* OVERLAY = "VideoAdStandIn/VideoAdOverlay";

class StandInVideoAdTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::UiTree::EnsureWidgetsRegistered();
        engine::Settings::SetForTest({{"adAppId", "app-7"},
                                      {"adUnitIds",
                                       {{MyVideoAd::UNIT_HEAL_STAMINA, "unit-heal"},
                                        {MyVideoAd::UNIT_SOZAI_DUNGEON, "unit-sozai"},
                                        {MyVideoAd::UNIT_DOUBLE_GET_BONUS, "unit-double"}}}});
        MyVideoAd::SetProviderForTest(std::make_unique<StandInVideoAdProvider>());
        mListener = &engine::GameObject::Create("Listener").AddComponent<RecordingAdListener>();
    }
    void TearDown() override {
        // One test sets the scale to 0, and a later test would start paused if it stayed there.
        engine::Time::SetTimeScale(1.0f);
        MyVideoAd::SetProviderForTest(nullptr);
        engine::Settings::Reset();
        EngineFixture::TearDown();
    }

    // Requests an ad and steps until the stand-in's advert is up.
    void ShowAd() {
        MyVideoAd::Instance().LoadRewardStamina(*mListener);
        // Gives up after five frames, so an advert that never appears fails the assertion below
        // and does not hang the test.
        for (int i = 0; i < 5 && UiHarness::Find(OVERLAY) == nullptr; ++i)
            Step();
        ASSERT_NE(UiHarness::Find(OVERLAY), nullptr);
    }

    // Real seconds in 0.1 s frames.
    void Watch(float seconds) {
        // Adding 0.5 before the cast rounds to the nearest frame: a product of 33.999 for 3.4 s
        // still gives 34 frames, where a bare cast would give 33.
        for (int frames = static_cast<int>(seconds * 10.0f + 0.5f); frames > 0; --frames)
            Step(0.1f);
    }

    std::string Countdown() {
        return UiHarness::ReadText(UiHarness::Get(std::string(OVERLAY) + "/TopBar/Countdown"));
    }
    bool IsActive(const char* child) {
        return UiHarness::Get(std::string(OVERLAY) + "/" + child).IsActiveSelf();
    }

    RecordingAdListener* mListener = nullptr;
};

TEST_F(StandInVideoAdTest, WatchedToTheEndGrantsTheRewardThenClosesOnTap) {
    // A paused game does not pause the advert, and nothing under it can be tapped.
    bool underneathTapped = false;
    engine::GameObject& under = engine::GameObject::Create("Under");
    // The button underneath fills its whole parent, so a tap that got through the overlay would be
    // likely to reach it.
    under.Rect().SetAnchorMin({0, 0});
    under.Rect().SetAnchorMax({1, 1});
    under.Rect().SetSizeDelta({0, 0});
    under.AddComponent<engine::Image>();
    under.AddComponent<engine::Button>().AddClickListener([&] { underneathTapped = true; });
    engine::Time::SetTimeScale(0.0f);

    ShowAd();
    // The label rounds the remaining time up: 5 s at the start, 3.5 s left after 1.5 s reads 4,
    // and 0.1 s left after 4.9 s reads 1.
    EXPECT_EQ(Countdown(), "報酬獲得まで あと 5 秒");
    EXPECT_TRUE(IsActive("SkipButton"));
    EXPECT_FALSE(IsActive("CloseButton"));
    UiHarness::Tap(engine::Vector2{360, 900});
    Watch(1.5f);
    EXPECT_EQ(Countdown(), "報酬獲得まで あと 4 秒");
    apptest::Screenshot("VideoAdOverlay_countdown");
    Watch(3.4f);
    EXPECT_EQ(Countdown(), "報酬獲得まで あと 1 秒");
    EXPECT_TRUE(mListener->heard.empty());

    // Brings the total to 5.1 s, just past the end of the 5 s countdown.
    Watch(0.2f);
    EXPECT_EQ(Countdown(), VideoAdOverlayController::COUNTDOWN_DONE);
    EXPECT_FALSE(IsActive("SkipButton"));
    EXPECT_TRUE(IsActive("CloseButton"));
    apptest::Screenshot("VideoAdOverlay_watched");
    Step();
    EXPECT_EQ(mListener->heard, std::vector<std::string>{"rewarded:0:1"});

    UiHarness::TapText("閉じる");
    Step();
    Step();
    EXPECT_EQ(mListener->heard, (std::vector<std::string>{"rewarded:0:1", "closed"}));
    EXPECT_EQ(UiHarness::Find("VideoAdStandIn"), nullptr);
    EXPECT_FALSE(underneathTapped);
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(StandInVideoAdTest, LeavingBeforeTheEndClosesWithoutTheReward) {
    struct Case {
        const char* name;
        float watched;
        std::function<void()> leave;
    };
    // The second case stops after 4.9 s, which is one frame of 0.1 s before the reward falls due.
    // The last one destroys the advert's root object without a tap, and the listener must still be
    // told that it closed.
    const std::vector<Case> cases = {
        {"skip at once", 0.0f, [] { UiHarness::TapText("スキップ（報酬なし）"); }},
        {"skip in the last second", 4.9f, [] { UiHarness::TapText("スキップ（報酬なし）"); }},
        {"advert torn down", 2.0f, [] { engine::Destroy(UiHarness::Get("VideoAdStandIn")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One listener serves every case, so what it heard in the previous one has to go.
        mListener->heard.clear();
        ShowAd();
        Watch(c.watched);
        c.leave();
        // Runs well past the 5 s mark, so a countdown that went on after the advert was left would
        // show up as a reward in heard.
        Watch(6.0f);
        EXPECT_EQ(mListener->heard, std::vector<std::string>{"closed"});
        EXPECT_EQ(UiHarness::Find("VideoAdStandIn"), nullptr);
    }
}

TEST_F(StandInVideoAdTest, TheAdvertStaysOverASceneLoad) {
    engine::SceneManager::RegisterScene("Next", [] {});
    ShowAd();
    Watch(1.0f);
    engine::SceneManager::LoadScene("Next");
    // 1.0 s before the load and 4.5 s after it make 5.5 s, enough to finish. A countdown restarted
    // by the load would have 0.5 s left and still read 1.
    Watch(4.5f);
    EXPECT_EQ(Countdown(), VideoAdOverlayController::COUNTDOWN_DONE);
    engine::SceneManager::UnregisterScene("Next");
}

} // namespace
