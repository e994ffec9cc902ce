/*
 * The engine's mTasks owns the state of each started task, while the component keeps a raw pointer
 * and a TaskHandle a weak one. Suspending records in that state what to wait for; RunTasks tests
 * it and hands ready tasks to ResumeTask. Ending goes through StopTask, which marks the state
 * finished and unlinks it from its component. The entry in the engine's list stays until the sweep
 * at the end of RunTasks.
 */
#include "engine/core/EngineCore.h"

#include "engine/core/Debug.h"
#include "engine/core/Guarded.h"
#include "engine/core/Time.h"

#include <exception>
#include <vector>

// The task scheduler: a task's first step runs inside StartTask; later steps run in the frame's
// task phase once what they wait for has come. A task belongs to its component and ends with it.
namespace engine::detail {

TaskHandle EngineCore::StartTask(Component& owner, Task task) {
    if (!task.IsValid() || owner.mMarkedForDestroy) return {};
    if (!owner.mObject->mActiveInHierarchy) {
        Debug::LogError("task not started: '" + owner.mObject->GetPath() + "' is inactive");
        return {};
    }
    auto state = std::make_shared<TaskState>();
    Task::Handle handle = task.Release();
    handle.promise().state = state.get();
    state->root = handle;
    state->current = handle;
    state->owner = &owner;
    // Entered in both lists before the first step runs, so code inside that step can already stop
    // the task through its component.
    mTasks.push_back(state);
    owner.mTasks.push_back(state.get());
    ResumeTask(*state);
    return TaskHandle(state);
}

void EngineCore::StopTask(TaskState& state) {
    if (state.finished) return;
    state.finished = true;
    if (state.owner != nullptr) std::erase(state.owner->mTasks, &state);
    state.until = nullptr;
    // A task stopped from within its own step is still inside resume(), so its frame must outlive
    // this call; ResumeTask destroys it once control is back.
    if (!state.running && state.root) {
        std::coroutine_handle<> root = state.root;
        state.root = {};
        root.destroy();
    }
}

void EngineCore::StopAllTasks(Component& owner) {
    // StopTask removes the entry from owner.mTasks, which is what ends this loop.
    while (!owner.mTasks.empty())
        StopTask(*owner.mTasks.back());
}

void EngineCore::ResumeTask(TaskState& state) {
    state.running = true;
    state.wait = WaitKind::None;
    ++mCallDepth;
    state.current.resume();
    --mCallDepth;
    state.running = false;
    // The root is asked, not current, because the task is over only when the outermost coroutine
    // is.
    auto root = Task::Handle::from_address(state.root.address());
    if (state.finished) {
        state.root = {};
        root.destroy();
        return;
    }
    if (!root.done()) return;
    // Taken before StopTask, which destroys the frame holding the promise.
    std::exception_ptr error = root.promise().error;
    Component* owner = state.owner;
    StopTask(state);
    if (error) {
        std::string context = owner != nullptr ? DescribeContext(*owner, "task") : std::string("task");
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Debug::LogException(e, context);
        } catch (...) {
            Debug::LogExceptionText("unknown exception", context);
        }
    }
}

void SuspendOn(TaskState* state, std::coroutine_handle<> handle, WaitKind kind, float seconds,
               std::function<bool()> until) {
    if (state == nullptr) return;
    state->current = handle;
    state->wait = kind;
    state->duration = seconds;
    state->waited = 0.0;
    state->until = std::move(until);
    state->suspendFrame = Time::FrameCount();
}

void EngineCore::RunTasks() {
    const int64_t frame = Time::FrameCount();
    // Fixed before the loop: tasks started by a resumed task are appended behind it and wait for
    // the next call.
    const std::size_t count = mTasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Appending may move the list's storage, but s points at the state itself and stays valid.
        TaskState* s = mTasks[i].get();
        // A wait begun in frame 7 is first looked at in frame 8.
        if (s->finished || s->running || frame <= s->suspendFrame) continue;
        bool ready = false;
        switch (s->wait) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            ready = true;
            break;
        case WaitKind::ScaledSeconds:
            // With frames of 0.25 s, WaitSeconds(0.5) begun in frame 7 reaches 0.25 in frame 8 and
            // 0.5 in frame 9, where it resumes.
            s->waited += static_cast<double>(Time::DeltaTime());
            ready = s->waited >= static_cast<double>(s->duration);
            break;
        case WaitKind::RealSeconds:
            s->waited += static_cast<double>(Time::UnscaledDeltaTime());
            ready = s->waited >= static_cast<double>(s->duration);
            break;
        case WaitKind::Until: {
            ++mCallDepth;
            bool ok =
                Guarded(s->owner != nullptr ? DescribeContext(*s->owner, "task condition") : "task condition",
                        [&] { ready = !s->until || s->until(); });
            --mCallDepth;
            // A condition that failed ends its task instead of being asked again in the next
            // frame.
            if (!ok) {
                StopTask(*s);
                continue;
            }
            break;
        }
        }
        if (ready) ResumeTask(*s);
    }
    std::erase_if(mTasks, [](const std::shared_ptr<TaskState>& s) { return s->finished; });
}

} // namespace engine::detail
