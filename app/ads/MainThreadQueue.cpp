#include "app/ads/MainThreadQueue.h"

#include <utility>

void MainThreadQueue::Post(Work work) {
    std::lock_guard lock(mMutex);
    mPending.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<Work> batch;
    {
        std::lock_guard lock(mMutex);
        batch.swap(mPending);
    }
    for (std::size_t i = 0; i < batch.size(); ++i) {
        try {
            batch[i]();
        } catch (...) {
            // The rest of the batch is still due: put it back in front of what came in meanwhile,
            // then let the frame loop report the failure.
            std::lock_guard lock(mMutex);
            mPending.insert(mPending.begin(),
                            std::make_move_iterator(batch.begin() + static_cast<std::ptrdiff_t>(i) + 1),
                            std::make_move_iterator(batch.end()));
            throw;
        }
    }
}

bool MainThreadQueue::IsEmpty() const {
    std::lock_guard lock(mMutex);
    return mPending.empty();
}
