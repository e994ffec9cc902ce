#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Component;
class Engine;

namespace detail {

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, Until };

// Scheduler bookkeeping of one started task (a chain of nested coroutines).
struct TaskState {
    std::coroutine_handle<> root;
    std::coroutine_handle<> current; // the innermost coroutine, resumed next
    Component* owner = nullptr;
    WaitKind wait = WaitKind::None;
    int64_t suspendFrame = 0;
    double waited = 0.0;
    float duration = 0.0f;
    std::function<bool()> until;
    bool running = false;  // inside resume(): its frame may not be destroyed yet
    bool finished = false; // ran to the end, failed or was stopped
};

void SuspendOn(TaskState* state, std::coroutine_handle<> handle, WaitKind kind, float seconds,
               std::function<bool()> until);

} // namespace detail

// Return type of a task coroutine. A task does nothing until a component starts it
// (Component::StartTask); inside a task, `co_await otherTask()` runs another task as a sub-step.
class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::TaskState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Task() = default;
    Task(Task&& other) noexcept : mHandle(other.mHandle) { other.mHandle = {}; }
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool IsValid() const { return static_cast<bool>(mHandle); }

    // Awaiting a task from another task runs it to its end as part of the caller.
    bool await_ready() const noexcept { return !mHandle || mHandle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const;

    // Hands the coroutine to the scheduler.
    Handle Release() {
        Handle h = mHandle;
        mHandle = {};
        return h;
    }

private:
    explicit Task(Handle h) : mHandle(h) {}
    Handle mHandle;
};

// Stops a started task; a default handle refers to nothing.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<detail::TaskState> state) : mState(std::move(state)) {}

    bool IsRunning() const;
    // The task ends where it is and never runs again; a no-op once it has ended.
    void Stop();

private:
    std::weak_ptr<detail::TaskState> mState;
};

namespace detail {

struct WaitAwaiter {
    WaitKind kind;
    float seconds = 0.0f;
    std::function<bool()> until;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) { SuspendOn(h.promise().state, h, kind, seconds, std::move(until)); }
    void await_resume() const noexcept {}
};

} // namespace detail

// Resumes in the next frame.
inline detail::WaitAwaiter NextFrame() { return {detail::WaitKind::NextFrame, 0.0f, {}}; }
// Waits game (scaled) time, counted from the next frame on; 0 means the next frame, never now.
// Frozen while the time scale is 0.
inline detail::WaitAwaiter WaitSeconds(float seconds) {
    return {detail::WaitKind::ScaledSeconds, seconds, {}};
}
// Waits real (unscaled) time, counted like WaitSeconds; goes on at time scale 0.
inline detail::WaitAwaiter WaitRealSeconds(float seconds) {
    return {detail::WaitKind::RealSeconds, seconds, {}};
}
// Checks the condition once per frame from the next frame on and resumes in the first frame it holds.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {detail::WaitKind::Until, 0.0f, std::move(condition)};
}

} // namespace engine
