/*
 * Moves control along a chain of nested coroutines: awaiting a task switches into the child, and
 * the child's end switches back to its parent. Each switch also points current in the shared
 * TaskState at the coroutine that runs next, so the scheduler resumes the innermost one. An error
 * kept in a child's promise is thrown again in the parent by await_resume.
 */
#include "engine/core/Task.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineCore.h"

namespace engine {

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (mHandle) mHandle.destroy();
        mHandle = other.mHandle;
        other.mHandle = {};
    }
    return *this;
}

Task::~Task() {
    if (mHandle) mHandle.destroy();
}

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.state != nullptr) p.state->current = p.continuation;
        return p.continuation;
    }
    // Without a continuation this is the root, and control returns to the code that called
    // resume().
    return std::noop_coroutine();
}

std::coroutine_handle<> Task::await_suspend(Handle parent) noexcept {
    promise_type& p = mHandle.promise();
    p.state = parent.promise().state;
    p.continuation = parent;
    if (p.state != nullptr) p.state->current = mHandle;
    return mHandle;
}

void Task::await_resume() const {
    if (mHandle && mHandle.promise().error) std::rethrow_exception(mHandle.promise().error);
}

bool TaskHandle::IsRunning() const {
    auto state = mState.lock();
    return state != nullptr && !state->finished;
}

void TaskHandle::Stop() {
    auto state = mState.lock();
    if (state == nullptr || state->finished || !Engine::Exists()) return;
    detail::Core().StopTask(*state);
}

} // namespace engine
