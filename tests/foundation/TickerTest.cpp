/*
 * Drives two timed behaviours frame by frame: a ticker that calls its listener about every 0.09 s,
 * and a full-screen flash that toggles its opacity. The tests step the engine clock by fixed
 * amounts and then look at the recorded beats or the drawn fills, so the expected counts follow
 * from the frame length. Scene objects are created after the engine fixture is up, and the time
 * scale and the blink singleton are restored afterwards because they outlive a single test.
 */
#include "foundation/Ticker.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/ScreenOverlay.h"
#include "foundation/BaseBehaviour.h"
#include "foundation/BlinkManager.h"
#include "foundation/SceneSingleton.h"
#include "tests/support/EngineFixture.h"

namespace {

// The battle controller's part: it owns the ticker's loop and hears the beats.
class Battle : public BaseBehaviour, public TickerEventListener {
public:
    void OnTick() override {
        // The beat is recorded before the hook runs, so a hook that counts beats already sees the
        // current one.
        beats.push_back(engine::Time::TimeSinceStart());
        if (onTick) onTick();
    }
    std::vector<double> beats;
    std::function<void()> onTick;
};

class TickerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::SceneManager::CreateEmptyScene("Battle");
        mBattle = &engine::GameObject::Create("battle").AddComponent<Battle>();
        mTicker = std::make_unique<Ticker>(*mBattle);
    }
    void TearDown() override {
        // The ticker was built on the battle component, so it is released before the engine
        // fixture is torn down.
        mTicker.reset();
        // One test sets the scale to zero, which would hold the beats of any test after it.
        engine::Time::SetTimeScale(1.0f);
        EngineFixture::TearDown();
    }
    // Frames of 1/32 s (exact in binary): a 0.09 s wait ends in its third frame.
    void Frames(int n) { StepFrames(n, 1.0f / 32.0f); }
    Battle* mBattle = nullptr;
    std::unique_ptr<Ticker> mTicker;
};

TEST_F(TickerTest, FirstBeatComesAfterNinetyMillisecondsThenEveryNinety) {
    // Moves the clock off its starting value, so the beat has to be timed from Start and not from
    // the beginning of the run.
    Frames(3);
    const double started = engine::Time::TimeSinceStart();
    mTicker->Start(*mBattle);
    Frames(2);
    EXPECT_TRUE(mBattle->beats.empty()) << "not at once, not before 0.09 s";
    Frames(1);
    ASSERT_EQ(mBattle->beats.size(), 1u);
    EXPECT_DOUBLE_EQ(mBattle->beats[0] - started, 3.0 / 32.0) << "in the first frame past 0.09 s";
    // A wait is checked once per frame: two frames are 0.0625 s, three are 0.09375 s, so beats
    // come every third frame and nine frames add three.
    Frames(9);
    ASSERT_EQ(mBattle->beats.size(), 4u);
    EXPECT_DOUBLE_EQ(mBattle->beats[3] - mBattle->beats[2], 3.0 / 32.0);
}

TEST_F(TickerTest, SecondStartRestartsTheOneLoop) {
    mTicker->Start(*mBattle);
    Frames(2);
    // Two frames of the first wait have passed. Were that loop still alive, it would beat in the
    // next frame, within the two that follow.
    mTicker->Start(*mBattle);
    Frames(2);
    EXPECT_TRUE(mBattle->beats.empty()) << "counted again from the second start";
    Frames(1);
    EXPECT_EQ(mBattle->beats.size(), 1u);
    // Thirty frames at three per beat add ten to the first beat. A second loop would push the
    // total past 11.
    Frames(30);
    EXPECT_EQ(mBattle->beats.size(), 11u) << "one loop, not two";
}

TEST_F(TickerTest, StopEndsTheLoopIncludingFromInsideABeat) {
    mTicker->Start(*mBattle);
    Frames(2);
    mTicker->Stop(*mBattle);
    Frames(50);
    EXPECT_TRUE(mBattle->beats.empty()) << "stopped within 0.09 s: no beat";
    mTicker->Stop(*mBattle); // nothing runs: nothing happens

    // The hook runs inside the loop's own call, so here Stop ends the loop that is calling it.
    // Left alone, 100 frames would give 33 beats.
    mBattle->onTick = [this] {
        if (mBattle->beats.size() == 2) mTicker->Stop(*mBattle);
    };
    mTicker->Start(*mBattle);
    Frames(100);
    EXPECT_EQ(mBattle->beats.size(), 2u);
    EXPECT_FALSE(mTicker->IsRunning());
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(TickerTest, BeatsHoldAtTimeScaleZeroAndEndWithTheirComponent) {
    mTicker->Start(*mBattle);
    Frames(2);
    engine::Time::SetTimeScale(0.0f);
    Frames(100);
    EXPECT_TRUE(mBattle->beats.empty());
    engine::Time::SetTimeScale(1.0f);
    // The two frames waited before the pause still count: one more completes the 0.09 s, so time
    // scale zero holds the wait rather than restarting it.
    Frames(1);
    EXPECT_EQ(mBattle->beats.size(), 1u);
    engine::Destroy(mBattle->GetGameObject());
    Frames(1);
    // Destroying the owner ends the loop without a call to Stop.
    EXPECT_FALSE(mTicker->IsRunning());
}

class BlinkTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The singleton is cleared on both sides of a test, so that Instance finds the manager
        // created here and not one from an earlier scene.
        SceneSingleton<BlinkManager>::Reset();
        engine::SceneManager::CreateEmptyScene("Blink");
        engine::GameObject::Create("BlinkManager").AddComponent<BlinkManager>();
        ASSERT_NE(BlinkManager::Instance(), nullptr);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        SceneSingleton<BlinkManager>::Reset();
    }
};

TEST_F(BlinkTest, FlashesEveryTenthOfASecondForTheDurationAndKeepsItsLastOpacity) {
    const engine::Color red{1.0f, 0.0f, 0.0f, 1.0f};
    BlinkManager::StartAnimation(red);
    BlinkManager* blink = BlinkManager::Instance();
    std::vector<float> drawn; // the flash's opacity each 0.05 s frame, none once it has ended
    for (int frame = 0; frame < 20; ++frame) {
        Step(0.05f);
        const auto& fills = engine::ScreenOverlay::FullScreenFills();
        drawn.push_back(fills.empty() ? -1.0f : fills[0].a);
        if (!fills.empty()) {
            EXPECT_FLOAT_EQ(fills[0].r, 1.0f);
        }
    }
    // At 0.05 s per frame the opacity flips every second frame, between 0.5 and 0, and -1 marks
    // frames without a fill. These values are exact in binary, so the lists can be compared for
    // equality.
    const std::vector<float> expected = {0.5f, 0.0f, 0.0f, 0.5f,  0.5f,  0.0f,  0.0f,  0.5f,  0.5f,  0.0f,
                                         0.0f, 0.5f, 0.5f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f, -1.0f};
    EXPECT_EQ(drawn, expected);
    EXPECT_FALSE(blink->IsBlink());
    EXPECT_FLOAT_EQ(blink->GetAlpha(), 0.5f) << "not reset: the next blink starts from here";
    // The opacity was left at 0.5, so the first frame of this blink flips it to 0, whereas the
    // first blink began with 0.5.
    BlinkManager::StartAnimation(red, 0.1f);
    Step(0.05f);
    EXPECT_FLOAT_EQ(engine::ScreenOverlay::FullScreenFills().at(0).a, 0.0f);
    BlinkManager::StartAnimation(red, -1.0f);
    EXPECT_FALSE(blink->IsBlink()) << "a negative duration ends at once";
}

} // namespace
