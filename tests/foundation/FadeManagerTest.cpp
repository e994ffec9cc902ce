/*
 * Drives the screen fader and the loading scene frame by frame through the engine fixture. A fade
 * darkens the screen, loads the next scene at the turn and brightens again, and the fader switches
 * itself off at the end, which the tests use as the sign of completion. The loading scene sits
 * between two such fades: it runs a pending action, shows a tip, waits and then starts the onward
 * fade. Time comes from stepped frames and a scripted stopwatch, so durations turn into frame
 * counts.
 */
#include "foundation/FadeManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Random.h"
#include "engine/platform/Stopwatch.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/ScreenOverlay.h"
#include "engine/ui/Text.h"
#include "foundation/LoadingCtr.h"
#include "foundation/SceneSingleton.h"
#include "foundation/TextManager.h"
#include "tests/support/EngineFixture.h"

namespace {

class FadeManagerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Clears the reference held from an earlier test, so that Instance yields the fader
        // created by the scene loaded below.
        SceneSingleton<FadeManager>::Reset();
        Env().WriteAsset("Scenes/FadeA.json",
                         R"({"objects": [{"name": "Fader", "components": [{"class": "FadeManager"}]},
                                         {"name": "OnlyInA"}]})");
        Env().WriteAsset("Scenes/FadeB.json", R"({"objects": [{"name": "OnlyInB"}]})");
        engine::SceneManager::LoadScene("FadeA");
        // A requested scene is loaded at the end of a frame, so the fader does not exist until
        // this step has run.
        Step();
        mFader = FadeManager::Instance();
        ASSERT_NE(mFader, nullptr);
    }
    void TearDown() override {
        // The time scale is shared engine state. A test that failed while it was zero would
        // otherwise freeze the following ones.
        engine::Time::SetTimeScale(1.0f);
        EngineFixture::TearDown();
        SceneSingleton<FadeManager>::Reset();
    }
    FadeManager* mFader = nullptr;
};

TEST_F(FadeManagerTest, OneSecondFadeTakesAboutSixtyOneFramesEachWayWithTheLoadBetween) {
    EXPECT_FALSE(mFader->IsEnabled()) << "switched off until a fade runs";
    mFader->LoadLevel("FadeB", 1.0f);
    EXPECT_TRUE(mFader->IsEnabled());
    EXPECT_FLOAT_EQ(mFader->GetFadeAlpha(), 0.0f) << "the first frame draws the start";
    int out = 0;
    float last = 0.0f;
    // The frame limit turns a fade that never reaches its load into a failed check instead of an
    // endless loop.
    while (engine::SceneManager::GetActiveSceneName() == "FadeA" && out < 200) {
        Step();
        ++out;
        EXPECT_GE(mFader->GetFadeAlpha(), last);
        last = mFader->GetFadeAlpha();
    }
    // One second is 60 frames of 1/60 s, plus the first frame, which shows the start before any
    // time has been counted.
    EXPECT_NEAR(out, 61, 1);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "FadeB");
    EXPECT_EQ(FadeManager::Instance(), mFader) << "the fader survives the load";
    int in = 0;
    while (mFader->IsEnabled() && in < 200) {
        Step();
        ++in;
    }
    EXPECT_NEAR(in, 61, 1);
    EXPECT_NEAR(mFader->GetFadeAlpha(), 0.0f, 1e-5f);
    // The overlay still holds what the last frame drew, so one more frame is needed to see that
    // nothing is added.
    Step();
    EXPECT_TRUE(engine::ScreenOverlay::FullScreenFills().empty()) << "nothing drawn once switched off";
}

TEST_F(FadeManagerTest, TimeScaleZeroHoldsTheFade) {
    mFader->DummyFade(1.0f);
    StepFrames(20);
    engine::Time::SetTimeScale(0.0f);
    Step(); // shows the time already counted, then counts none
    const float held = mFader->GetFadeAlpha();
    StepFrames(300);
    EXPECT_FLOAT_EQ(mFader->GetFadeAlpha(), held);
    EXPECT_TRUE(mFader->IsEnabled());
    engine::Time::SetTimeScale(1.0f);
    // About 20 of the roughly 122 frames for both directions were counted before the hold, so 150
    // more are enough to finish.
    StepFrames(150);
    EXPECT_FALSE(mFader->IsEnabled());
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "FadeA") << "a dummy fade changes no scene";
}

TEST_F(FadeManagerTest, DrawsBlackOverEverythingAtItsOpacity) {
    mFader->DummyFade(1.0f);
    StepFrames(30);
    ASSERT_EQ(engine::ScreenOverlay::FullScreenFills().size(), 1u);
    const engine::Color fill = engine::ScreenOverlay::FullScreenFills()[0];
    EXPECT_FLOAT_EQ(fill.r + fill.g + fill.b, 0.0f);
    EXPECT_FLOAT_EQ(fill.a, mFader->GetFadeAlpha());
    // After 62 frames in total the one-second darkening has just ended, so the overlay should be
    // fully opaque.
    StepFrames(32);
    const engine::Bitmap frame = engine::UiRenderer::RenderFrame();
    const auto pixel = frame.GetPixel(360, 640);
    EXPECT_EQ(pixel.r + pixel.g + pixel.b, 0) << "black at the turn";
}

TEST_F(FadeManagerTest, SecondChangeBeforeTheFirstSceneHasLoadedIsIgnored) {
    Env().WriteAsset("Scenes/FadeC.json", R"({"objects": [{"name": "OnlyInC"}]})");
    mFader->LoadLevel("FadeB", 0.5f);
    StepFrames(10);
    // Ten frames into a half-second fade the screen is still darkening. This request is dropped,
    // not queued: FadeB loads, and after the fade ends it is still the active scene.
    mFader->LoadLevel("FadeC", 0.5f);
    StepFrames(40);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "FadeB");
    StepFrames(40);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "FadeB");
    EXPECT_FALSE(mFader->IsEnabled());
    // Once the scene has loaded, the next change is taken.
    mFader->LoadLevel("FadeC", 0.5f);
    StepFrames(40);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "FadeC");
}

TEST_F(FadeManagerTest, UnknownSceneIsLoggedAndTheFadeInStillRuns) {
    mFader->LoadLevel("NoSuchScene", 0.5f);
    // Half a second each way takes about 62 frames. The failed load must not leave the screen
    // black, so the fader has to finish and switch off.
    StepFrames(70);
    EXPECT_FALSE(mFader->IsEnabled());
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "FadeA");
    EXPECT_EQ(ExceptionCount(), 1);
}

class LoadingSceneTest : public FadeManagerTest {
protected:
    void SetUp() override {
        FadeManagerTest::SetUp();
        TextManager::Init(TextManager::LANGUAGE::JAPANESE);
        // The source reads a member of this fixture through the captured pointer, so TearDown must
        // restore the system source before the object is destroyed.
        engine::Stopwatch::SetSource([this] { return mNow; });
        LoadingCtr::sNextSceneName = "FadeB";
    }
    void TearDown() override {
        engine::Stopwatch::UseSystemSource();
        engine::Random::UseDefaultSource();
        // The static action may capture locals of a finished test by reference, and it is still
        // set when a test ends before the onward fade.
        LoadingCtr::sAction = nullptr;
        FadeManagerTest::TearDown();
    }
    // Enters the shipped loading scene directly (as the fade into it would) and returns the frames
    // of game time it waits before the onward fade starts.
    int EnterAndWait() {
        engine::SceneManager::LoadScene("Loading");
        Step(); // the load completes at the end of this frame
        Step(); // the loading scene's first frame
        int frames = 0;
        // The fader becoming enabled marks the start of the onward fade. A result of 1000 means it
        // never started.
        while (!mFader->IsEnabled() && frames < 1000) {
            Step();
            ++frames;
        }
        return frames;
    }
    // Searches the roots by name because other root objects can be present beside the loading
    // scene. A fixed text comes back when the scene is not loaded.
    std::string Tip() {
        for (engine::GameObject* root : engine::SceneManager::GetRootObjects()) {
            if (root->GetName() == "Loading")
                return root->Find("TipPanel/Tips")->GetComponent<engine::Text>()->GetText();
        }
        return "<no loading scene>";
    }
    std::chrono::nanoseconds mNow{0};
};

TEST_F(LoadingSceneTest, RunsTheActionShowsATipAndWaitsItsDurationPlusASecond) {
    struct Case {
        int actionMs;
        int tipIndex;
        int frames;
    };
    // The wait is the measured duration plus one second: 2.5 s + 1 s is 210 frames, and 0.04 s + 1
    // s is 62.4, so the 63rd frame is the first to pass it.
    const std::vector<Case> cases = {{2500, 0, 210}, {0, 14, 60}, {40, 6, 63}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.actionMs);
        // Scripts the random pick of the tip. Indices count from 0 but labels from 1, so 14 shows
        // LABEL_TIPS_15.
        engine::Random::UseScripted().Push(c.tipIndex);
        int runs = 0;
        // Moving the stopwatch inside the action makes it appear to take that long without any
        // real waiting.
        LoadingCtr::sAction = [&] {
            ++runs;
            mNow += std::chrono::milliseconds(c.actionMs);
        };
        const int frames = EnterAndWait();
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(Tip(), TextManager::Get("LABEL_TIPS_" + std::to_string(c.tipIndex + 1)));
        EXPECT_NEAR(frames, c.frames, 1) << "frames of 1/60 s";
        EXPECT_FALSE(LoadingCtr::sAction) << "cleared once the onward fade starts";
        EXPECT_EQ(LoadingCtr::sNextSceneName, "FadeB") << "kept";
        StepFrames(65);
        EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "FadeB");
        // Lets the brightening finish. A fader still enabled in the next case would make
        // EnterAndWait return 0 at once.
        StepFrames(65);
    }
}

TEST_F(LoadingSceneTest, AFailingActionStopsTheLoadingSceneWhereItIs) {
    engine::Random::UseScripted().Push(0);
    LoadingCtr::sAction = [] { throw std::runtime_error("pending work failed"); };
    // The exception ends the loading sequence, so the onward fade never begins and the wait runs
    // to its limit.
    EXPECT_EQ(EnterAndWait(), 1000);
    EXPECT_EQ(Tip(), "");
    EXPECT_EQ(ExceptionCount(), 1);
    EXPECT_EQ(engine::SceneManager::GetActiveSceneName(), "Loading");
}

TEST_F(LoadingSceneTest, ScreenshotShowsTheTip) {
    engine::Random::UseScripted().Push(3);
    LoadingCtr::sAction = [] {};
    engine::SceneManager::LoadScene("Loading");
    StepFrames(3);
    engine::UiRenderer::SaveScreenshot((Env().Root() / "loading.png").string());
    // Setting this variable keeps a copy of the picture outside the test's own directory for
    // viewing.
    if (const char* dir = std::getenv("UI_SCREENSHOT_DIR")) {
        engine::UiRenderer::SaveScreenshot(std::string(dir) + "/loading.png");
    }
    EXPECT_FALSE(Tip().empty());
}

} // namespace
