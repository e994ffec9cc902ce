/*
 * Checks how tasks, the engine's coroutines, start, wait, nest, stop and fail. A test makes a
 * worker component, hands one of its coroutines to StartTask, then steps frames by hand and reads
 * the worker's counters and flags. The first part of a coroutine runs inside StartTask and the
 * rest in later frames, so expected counts include that first run. Where a worker may already be
 * gone, the tests read a global counter or a Ref instead of its fields.
 */
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace engine;

namespace {

// Lives outside the worker so that it can still be read after the component that would have raised
// it is destroyed.
int gCompletions = 0;

class Worker : public Component {
public:
    int mSteps = 0;
    bool mDone = false;
    bool mFlag = false;
    int mLocalsDestroyed = 0;

    Task CountEveryFrame() {
        while (true) {
            ++mSteps;
            co_await NextFrame();
        }
    }
    Task AfterScaled(float seconds) {
        co_await WaitSeconds(seconds);
        mDone = true;
        ++gCompletions;
    }
    Task AfterReal(float seconds) {
        co_await WaitRealSeconds(seconds);
        mDone = true;
    }
    Task AfterFlag() {
        co_await WaitUntil([this] { return mFlag; });
        mDone = true;
    }
    // Counts its own destruction, which shows whether the frame of a stopped coroutine was really
    // released along with its locals.
    struct Guard {
        int* counter;
        ~Guard() { ++*counter; }
    };
    Task HoldsALocal() {
        Guard guard{&mLocalsDestroyed};
        // Far longer than the tests run, so the guard can only go away because the task was
        // stopped, never because it finished.
        co_await WaitSeconds(100.0f);
        mDone = true;
    }
    Task Inner(int add) {
        co_await NextFrame();
        mSteps += add;
    }
    Task Outer() {
        co_await Inner(10);
        co_await Inner(100);
        mDone = true;
    }
    Task FailsAfterAFrame() {
        // Suspending first makes the exception come out of a frame step and not out of StartTask.
        co_await NextFrame();
        throw std::runtime_error("task broke");
    }
    Task DestroysItsOwnObject() {
        co_await NextFrame();
        Destroy(GetGameObject());
        // Still runs after Destroy, in the same step, so the object's memory has to stay valid
        // until that step is over. The increment after the next wait must never happen.
        ++mSteps;
        co_await NextFrame();
        ++mSteps;
    }
    Task ThrowingCondition() {
        co_await WaitUntil([]() -> bool { throw std::runtime_error("condition broke"); });
        mDone = true;
    }
    Task OuterOfFailing() {
        try {
            co_await FailsAfterAFrame();
        } catch (const std::runtime_error&) {
            mSteps = -1;
        }
        mDone = true;
    }
};

using TaskTest = testsupport::EngineFixture;

Worker& NewWorker(const char* name = "W") { return GameObject::Create(name).AddComponent<Worker>(); }

TEST_F(TaskTest, FirstStepRunsInsideStartTaskAndTheNextInTheNextFrame) {
    Worker& w = NewWorker();
    TaskHandle h = w.StartTask(w.CountEveryFrame());
    EXPECT_EQ(w.mSteps, 1);
    EXPECT_TRUE(h.IsRunning());
    Step();
    EXPECT_EQ(w.mSteps, 2);
    // One run inside StartTask, one in the step above and three here make 5.
    StepFrames(3);
    EXPECT_EQ(w.mSteps, 5);
}

TEST_F(TaskTest, DelayZeroMeansTheNextFrameNeverNow) {
    Worker& w = NewWorker();
    w.StartTask(w.AfterScaled(0.0f));
    EXPECT_FALSE(w.mDone);
    // Even a frame of zero length is enough to end a wait of zero seconds.
    Step(0.0f);
    EXPECT_TRUE(w.mDone);
}

// Time spent before the first step does not count: 1 second at 0.25 per frame takes exactly 4
// frames, and half a second at 1 per frame still takes one whole frame.
TEST_F(TaskTest, WaitsCountFromTheNextFrame) {
    struct Case {
        float seconds;
        float dt;
        int framesUntilDone;
    };
    for (const Case& k :
         {Case{1.0f, 0.25f, 4}, Case{1.0f, 0.1f, 10}, Case{0.5f, 1.0f, 1}, Case{0.01f, 0.0f, -1}}) {
        Worker& w = NewWorker();
        w.StartTask(w.AfterScaled(k.seconds));
        int frames = 0;
        // A wait of 0.01 seconds with frames of length 0 never ends, so the loop gives up after 50
        // frames and the result is reported as -1.
        while (!w.mDone && frames < 50) {
            Step(k.dt);
            ++frames;
        }
        EXPECT_EQ(w.mDone ? frames : -1, k.framesUntilDone) << k.seconds << " s at dt " << k.dt;
        Destroy(w.GetGameObject());
    }
}

TEST_F(TaskTest, ScaledWaitFreezesAtTimeScaleZeroWhileRealWaitFinishes) {
    Worker& scaled = NewWorker("Scaled");
    Worker& real = NewWorker("Real");
    scaled.StartTask(scaled.AfterScaled(1.0f));
    real.StartTask(real.AfterReal(1.0f));
    Time::SetTimeScale(0.0f);
    // Three frames of 0.5 add 1.5 real seconds, enough for the real wait, but 0 scaled seconds.
    // The scaled wait therefore still needs both later frames of 0.5 at scale one.
    StepFrames(3, 0.5f);
    EXPECT_TRUE(real.mDone);
    EXPECT_FALSE(scaled.mDone);
    Time::SetTimeScale(1.0f);
    Step(0.5f);
    EXPECT_FALSE(scaled.mDone);
    Step(0.5f);
    EXPECT_TRUE(scaled.mDone);
}

TEST_F(TaskTest, WaitUntilResumesInTheFirstFrameTheConditionHolds) {
    Worker& w = NewWorker();
    // The condition already holds before the start, yet it must not complete the wait until the
    // next frame.
    w.mFlag = true;
    w.StartTask(w.AfterFlag());
    EXPECT_FALSE(w.mDone);
    Step();
    EXPECT_TRUE(w.mDone);
    Worker& later = NewWorker("Later");
    later.StartTask(later.AfterFlag());
    StepFrames(3);
    EXPECT_FALSE(later.mDone);
    later.mFlag = true;
    Step();
    EXPECT_TRUE(later.mDone);
}

TEST_F(TaskTest, StoppedByHandleNeverRunsAgainAndFreesItsLocals) {
    Worker& w = NewWorker();
    TaskHandle counting = w.StartTask(w.CountEveryFrame());
    TaskHandle holding = w.StartTask(w.HoldsALocal());
    Step();
    counting.Stop();
    w.StopTask(holding);
    StepFrames(3);
    // One step in StartTask and one in the single frame before the stop; the three later frames
    // add nothing.
    EXPECT_EQ(w.mSteps, 2);
    EXPECT_FALSE(counting.IsRunning());
    EXPECT_FALSE(holding.IsRunning());
    EXPECT_EQ(w.mLocalsDestroyed, 1);
    // Stopping a task that has already ended must be harmless.
    counting.Stop();
}

TEST_F(TaskTest, TasksEndUnrunWhenTheComponentIsDestroyedOrItsObjectDeactivated) {
    // The counter is global and other tests raise it too, so it needs a fresh start.
    gCompletions = 0;
    Worker& destroyed = NewWorker("Destroyed");
    Worker& deactivated = NewWorker("Deactivated");
    destroyed.StartTask(destroyed.AfterScaled(0.1f));
    deactivated.StartTask(deactivated.AfterScaled(0.1f));
    TaskHandle h = deactivated.StartTask(deactivated.HoldsALocal());
    // This destroys only the component, while the line below deactivates a whole object; both must
    // end the tasks.
    Destroy(destroyed);
    deactivated.GetGameObject().SetActive(false);
    // The locals are released inside SetActive itself, before any further frame runs.
    EXPECT_EQ(deactivated.mLocalsDestroyed, 1);
    EXPECT_FALSE(h.IsRunning());
    StepFrames(3, 0.1f);
    EXPECT_EQ(gCompletions, 0);
    EXPECT_FALSE(deactivated.mDone);
    // Activating the object again must not revive tasks that ended when it was deactivated.
    deactivated.GetGameObject().SetActive(true);
    StepFrames(3, 0.1f);
    EXPECT_FALSE(deactivated.mDone);
}

TEST_F(TaskTest, TaskOfADisabledComponentKeepsCounting) {
    Worker& w = NewWorker();
    w.StartTask(w.CountEveryFrame());
    w.SetEnabled(false);
    StepFrames(3);
    // Disabling the component does not end its task: one run at the start plus three frames make
    // 4.
    EXPECT_EQ(w.mSteps, 4);
}

TEST_F(TaskTest, StartingOnAnInactiveObjectIsRefusedWithAnError) {
    Worker& w = NewWorker();
    w.GetGameObject().SetActive(false);
    TaskHandle h = w.StartTask(w.CountEveryFrame());
    EXPECT_FALSE(h.IsRunning());
    // The coroutine body does not begin when it is created, so a refused start leaves no trace in
    // the counter.
    EXPECT_EQ(w.mSteps, 0);
    EXPECT_EQ(Env().CountOf(LogKind::Error), 1);
}

TEST_F(TaskTest, AwaitedTaskRunsAsASubStep) {
    Worker& w = NewWorker();
    w.StartTask(w.Outer());
    // The first inner task adds 10 and the outer one goes on in the same frame, entering the
    // second inner task, which waits one frame more before adding 100. Nesting itself costs no
    // extra frame.
    Step();
    EXPECT_EQ(w.mSteps, 10);
    EXPECT_FALSE(w.mDone);
    Step();
    EXPECT_EQ(w.mSteps, 110);
    EXPECT_TRUE(w.mDone);
}

TEST_F(TaskTest, ExceptionEndsOnlyThatTaskAndIsLogged) {
    Worker& failing = NewWorker("Failing");
    Worker& other = NewWorker("Other");
    TaskHandle h = failing.StartTask(failing.FailsAfterAFrame());
    other.StartTask(other.CountEveryFrame());
    StepFrames(2);
    EXPECT_FALSE(h.IsRunning());
    // The other task is not disturbed: one run at the start plus two frames.
    EXPECT_EQ(other.mSteps, 3);
    auto errors = Env().LogsOf(LogKind::Exception);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "task broke");
    EXPECT_NE(errors[0].context.find("Failing"), std::string::npos);
}

TEST_F(TaskTest, TaskThatDestroysItsOwnObjectFinishesThatStepAndNeverResumes) {
    Worker& w = NewWorker();
    // The reference to the worker dangles once the object is freed, so its fate is followed
    // through this Ref.
    Ref<Worker> ref = w.GetRef<Worker>();
    TaskHandle h = w.StartTask(w.DestroysItsOwnObject());
    // A resume after the free would write into freed memory, which the sanitizer reports.
    Step();
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_FALSE(h.IsRunning());
    Step();
    EXPECT_EQ(ExceptionCount(), 0);
}

TEST_F(TaskTest, ThrowingConditionEndsTheTaskAndIsLogged) {
    Worker& w = NewWorker();
    TaskHandle h = w.StartTask(w.ThrowingCondition());
    StepFrames(2);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(w.mDone);
    EXPECT_EQ(ExceptionCount(), 1);
}

TEST_F(TaskTest, ExceptionOfAnAwaitedTaskReachesTheAwaitingTask) {
    Worker& w = NewWorker();
    w.StartTask(w.OuterOfFailing());
    StepFrames(2);
    EXPECT_TRUE(w.mDone);
    EXPECT_EQ(w.mSteps, -1);
    // An exception caught by the awaiting task counts as handled and must not be logged.
    EXPECT_EQ(ExceptionCount(), 0);
}

} // namespace
