#pragma once

#include <functional>
#include <mutex>
#include <vector>

// Hands work from any thread over to the main thread, in the order it was posted. This is the one
// place where another thread meets the game: everything posted runs later, on the main thread,
// when Drain is called there once per frame.
class MainThreadQueue {
public:
    using Work = std::function<void()>;

    // Any thread.
    void Post(Work work);
    // Main thread: runs what was posted before the call, in order. Work posted while draining (also
    // by the work itself) waits for the next drain, so one frame never chases its own tail.
    void Drain();
    bool IsEmpty() const;

private:
    mutable std::mutex mMutex;
    std::vector<Work> mPending;
};
