/*
 * Checks that an exception thrown in a component callback or a guarded function is logged and goes
 * no further, so other components and the rest of the frame carry on. Thrower raises an error in
 * whichever callback its flags select, and the tests then count updates and logged exceptions
 * through the engine fixture.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;

namespace {

class Thrower : public Component {
public:
    bool mThrowInAwake = false;
    bool mThrowInStart = false;
    bool mThrowInUpdate = false;
    bool mThrowInDestroy = false;
    int mUpdates = 0;
    bool mStartFinished = false;

    void Awake() override {
        if (mThrowInAwake) throw std::runtime_error("awake");
    }
    void Start() override {
        if (mThrowInStart) throw std::runtime_error("start");
        mStartFinished = true;
    }
    void Update() override {
        // Counted before the throw, so failing updates are included in the total.
        ++mUpdates;
        if (mThrowInUpdate) throw std::logic_error("update");
    }
    void OnDestroy() override {
        // An int is not derived from std::exception, so this is contained only if the engine
        // catches every type.
        if (mThrowInDestroy) throw 42;
    }
};

class AwakeThrower : public Thrower {
public:
    // Awake runs inside AddComponent, before the caller gets the component back, so the flag has
    // to be set in the constructor.
    AwakeThrower() { mThrowInAwake = true; }
};

using ErrorContainment = testsupport::EngineFixture;

TEST_F(ErrorContainment, ExceptionInOneUpdateDoesNotStopAnother) {
    Thrower& bad = GameObject::Create("Bad").AddComponent<Thrower>();
    Thrower& good = GameObject::Create("Good").AddComponent<Thrower>();
    bad.mThrowInUpdate = true;
    StepFrames(3);
    EXPECT_EQ(good.mUpdates, 3);
    EXPECT_EQ(bad.mUpdates, 3);
    auto errors = Env().LogsOf(LogKind::Exception);
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].text, "update");
    EXPECT_NE(errors[0].context.find("Update"), std::string::npos);
    EXPECT_NE(errors[0].context.find("Bad"), std::string::npos);
}

TEST_F(ErrorContainment, ExceptionInAwakeStaysInsideTheCreatingCall) {
    GameObject& a = GameObject::Create("A");
    EXPECT_NO_THROW(a.AddComponent<AwakeThrower>());
    EXPECT_EQ(ExceptionCount(), 1);
    Step();
    EXPECT_TRUE(a.GetComponent<AwakeThrower>()->mStartFinished);
}

TEST_F(ErrorContainment, ExceptionInStartStillLetsTheComponentUpdate) {
    Thrower& t = GameObject::Create("A").AddComponent<Thrower>();
    t.mThrowInStart = true;
    StepFrames(2);
    EXPECT_EQ(t.mUpdates, 2);
    // Two frames give one exception, so a failed Start is not tried again.
    EXPECT_EQ(ExceptionCount(), 1);
}

TEST_F(ErrorContainment, ExceptionOfAnyTypeInOnDestroyLetsTheTeardownFinish) {
    Thrower& a = GameObject::Create("A").AddComponent<Thrower>();
    a.mThrowInDestroy = true;
    Ref<GameObject> b = GameObject::Create("B").GetRef();
    Destroy(a.GetGameObject());
    Destroy(*b);
    Step();
    // B is torn down after A's callback has thrown, so the failure must not cut the teardown
    // short.
    EXPECT_FALSE(b.IsAlive());
    EXPECT_EQ(ExceptionCount(), 1);
}

TEST_F(ErrorContainment, GuardedCallbackLogsAndReportsTheFailure) {
    int after = 0;
    // The result tells the caller whether the function finished: false after an exception, true
    // otherwise.
    EXPECT_FALSE(Guarded("Button.onClick", [] { throw std::runtime_error("click"); }));
    EXPECT_TRUE(Guarded("Button.onClick", [&] { ++after; }));
    EXPECT_EQ(after, 1);
    auto errors = Env().LogsOf(LogKind::Exception);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].context, "Button.onClick");
}

} // namespace
