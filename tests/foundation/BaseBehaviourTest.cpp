/*
 * Checks delayed actions on a behaviour and two ways of keeping a single instance across scenes.
 * The tests share one fixture, which runs an engine with an empty scene, moves it on by Frames and
 * collects error logs in mErrors. Delays, scene loads and destruction take effect in later frames,
 * so a test checks the state both before and after stepping. Awake, in contrast, has already run
 * when AddComponent returns, and the singleton tests read its results at once.
 */
#include "foundation/BaseBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "foundation/SceneSingleton.h"
#include "foundation/SingletonBehaviour.h"

namespace {

class Probe : public BaseBehaviour {};

class SceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetConsoleEcho(false);
        mToken = engine::Debug::Subscribe([this](const engine::LogEntry& e) {
            if (e.kind == engine::LogKind::Error) mErrors.push_back(e.text);
        });
        // Created after the subscription, so errors logged during start-up are collected too.
        mEngine = std::make_unique<engine::Engine>();
        engine::SceneManager::CreateEmptyScene("Test");
    }
    void TearDown() override {
        mEngine.reset();
        engine::Time::SetTimeScale(1.0f);
        // The subscriber captures this fixture, so it must be gone before the fixture is
        // destroyed. It stays until the engine is down and still hears errors from that.
        engine::Debug::Unsubscribe(mToken);
        engine::Debug::SetConsoleEcho(true);
    }
    void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i)
            mEngine->Step(dt);
    }
    Probe& MakeProbe(const std::string& name = "probe") {
        return engine::GameObject::Create(name).AddComponent<Probe>();
    }

    std::unique_ptr<engine::Engine> mEngine;
    int mToken = 0;
    std::vector<std::string> mErrors;
};

using PostDeleyTest = SceneFixture;

TEST_F(PostDeleyTest, ZeroDelayRunsAtTheNextFrameNotAtOnce) {
    int runs = 0;
    // Even a zero delay is queued: nothing runs inside the call itself, and the action runs once
    // only.
    MakeProbe().PostDeley([&] { ++runs; }, 0.0f);
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
    Frames(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(PostDeleyTest, WaitsScaledTimeAndHoldsWhileTimeScaleIsZero) {
    int runs = 0;
    Probe& probe = MakeProbe();
    engine::Time::SetTimeScale(0.0f);
    probe.PostDeley([&] { ++runs; }, 0.5f);
    // Two seconds of frames pass, but at scale 0 none of it counts towards the delay.
    Frames(20);
    EXPECT_EQ(runs, 0);
    engine::Time::SetTimeScale(1.0f);
    // Counting starts only now: 0.4 s is short of 0.5 s. Three more frames reach 0.7 s, which
    // leaves room for rounding.
    Frames(4);
    EXPECT_EQ(runs, 0);
    Frames(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(PostDeleyTest, EachCallIsAnIndependentStep) {
    std::vector<int> order;
    Probe& probe = MakeProbe();
    // Posted first but due last. Both delays lie between the 0.1 s frame steps, so rounding can't
    // change the order.
    probe.PostDeley([&] { order.push_back(2); }, 0.35f);
    probe.PostDeley([&] { order.push_back(1); }, 0.15f);
    Frames(6);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(PostDeleyTest, DestroyedOrDeactivatedOwnerNeverRunsTheAction) {
    int runs = 0;
    Probe& doomed = MakeProbe("doomed");
    doomed.PostDeley([&] { ++runs; }, 0.2f);
    engine::Destroy(doomed.GetGameObject());
    Probe& sleeper = MakeProbe("sleeper");
    sleeper.PostDeley([&] { ++runs; }, 0.2f);
    sleeper.GetGameObject().SetActive(false);
    Frames(5);
    // Switching the owner off cancels the action rather than pausing it, so it must not run after
    // the owner is active again.
    sleeper.GetGameObject().SetActive(true);
    Frames(5);
    EXPECT_EQ(runs, 0);
}

TEST_F(PostDeleyTest, OneTimeDelayDoesNothingUntilStarted) {
    int runs = 0;
    Probe& probe = MakeProbe();
    // Only creates the task. It has no owner and makes no progress until StartTask takes it over
    // by move.
    engine::Task step = BaseBehaviour::OneTimeDelay([&] { ++runs; }, 0.0f);
    Frames(2);
    EXPECT_EQ(runs, 0);
    probe.StartTask(std::move(step));
    Frames(1);
    EXPECT_EQ(runs, 1);
}

class Share : public SingletonBehaviour<Share> {
public:
    void Awake() override {
        // The base call settles which object holds the slot, so IsInstance is meaningful only
        // after it.
        SingletonBehaviour<Share>::Awake();
        mWasInstance = IsInstance();
    }
    bool mWasInstance = false;
};

using SingletonBehaviourTest = SceneFixture;

TEST_F(SingletonBehaviourTest, FirstWokenIsKeptAndCopiesDestroyThemselves) {
    EXPECT_EQ(Share::Instance(), nullptr);
    Share& first = engine::GameObject::Create("first").AddComponent<Share>();
    EXPECT_EQ(Share::Instance(), &first);
    EXPECT_TRUE(first.mWasInstance);

    Share& copy = engine::GameObject::Create("copy").AddComponent<Share>();
    EXPECT_FALSE(copy.mWasInstance);
    // The copy is only marked at this point and is removed later, so its reference can still be
    // read.
    EXPECT_TRUE(copy.GetGameObject().IsMarkedForDestroy());
    EXPECT_EQ(Share::Instance(), &first);

    engine::SceneManager::RegisterScene("Next", [] {});
    // The new scene is empty, so an instance found after the load can only be the one carried
    // over.
    engine::SceneManager::LoadScene("Next");
    Frames(1);
    ASSERT_EQ(Share::Instance(), &first);

    engine::Destroy(first.GetGameObject());
    // Once the holder is really destroyed the slot is empty, and the next object to wake may take
    // it.
    Frames(1);
    EXPECT_EQ(Share::Instance(), nullptr);
    Share& later = engine::GameObject::Create("later").AddComponent<Share>();
    EXPECT_EQ(Share::Instance(), &later);
    engine::SceneManager::UnregisterScene("Next");
}

class Fader : public engine::Component {
public:
    static Fader* Instance() { return SceneSingleton<Fader>::Find("Fader", true); }
    void Awake() override {
        // Claim fails for a copy, which then skips its own start-up; mOwnWake records whether that
        // part ran.
        if (!SceneSingleton<Fader>::Claim(*this, "Fader", true)) return;
        mOwnWake = true;
    }
    bool mOwnWake = false;
};

class Blinker : public engine::Component {
public:
    static Blinker* Instance() { return SceneSingleton<Blinker>::Find("Blinker", false); }
};

using SceneSingletonTest = SceneFixture;

TEST_F(SceneSingletonTest, MissingInstanceLogsClassNameAndIsNothing) {
    // The lookup returns null and logs an error built from the name passed to Find.
    EXPECT_EQ(Blinker::Instance(), nullptr);
    EXPECT_EQ(mErrors, (std::vector<std::string>{"Blinkeris nothing"}));
}

TEST_F(SceneSingletonTest, LookupFindsAndOptionallySwitchesOffTheComponent) {
    Blinker& blinker = engine::GameObject::Create("blink").AddComponent<Blinker>();
    EXPECT_EQ(Blinker::Instance(), &blinker);
    EXPECT_TRUE(blinker.IsEnabled());

    Fader& fader = engine::GameObject::Create("fade").AddComponent<Fader>();
    EXPECT_TRUE(fader.mOwnWake);
    // The true passed to Claim switches the component off, yet the lookup still returns it.
    // Blinker passes false and stays enabled.
    EXPECT_FALSE(fader.IsEnabled());
    EXPECT_EQ(Fader::Instance(), &fader);
    EXPECT_TRUE(mErrors.empty());
}

TEST_F(SceneSingletonTest, SecondSceneKeepsTheFirstFaderAndItsCopyRemovesItself) {
    Fader& first = engine::GameObject::Create("fade").AddComponent<Fader>();
    // Filled in when the scene is built during the load, not when it is registered.
    Fader* copy = nullptr;
    engine::SceneManager::RegisterScene(
        "WithFader", [&] { copy = &engine::GameObject::Create("fade2").AddComponent<Fader>(); });
    engine::SceneManager::LoadScene("WithFader");
    Frames(1);
    ASSERT_NE(copy, nullptr);
    // Read before the next frame, since the copy is removed after that and the pointer must not be
    // used again.
    EXPECT_FALSE(copy->mOwnWake);
    EXPECT_EQ(Fader::Instance(), &first);
    Frames(1);
    EXPECT_EQ(Fader::Instance(), &first);
    // The copy is gone, and the type search doesn't return the kept one either, although
    // Instance() does.
    EXPECT_EQ(engine::SceneManager::FindObjectOfType<Fader>(), nullptr);
    engine::SceneManager::UnregisterScene("WithFader");
}

} // namespace
