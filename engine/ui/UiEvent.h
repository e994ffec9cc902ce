#pragma once

#include "engine/core/Guarded.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A widget event (click, value change, end of edit). Listeners run over a copy of the list, so a
// listener may add or remove listeners while it is notified; an exception thrown by one listener
// is logged and the others still run.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) {
        const int id = ++mNextId;
        mListeners.push_back({id, std::move(listener)});
        return id;
    }

    void RemoveListener(int id) {
        std::erase_if(mListeners, [id](const Entry& e) { return e.id == id; });
    }

    void RemoveAllListeners() { mListeners.clear(); }
    int ListenerCount() const { return static_cast<int>(mListeners.size()); }

    void Invoke(Args... args) const {
        const std::vector<Entry> copy = mListeners;
        for (const Entry& e : copy) {
            if (e.listener) {
                Guarded("widget event listener", [&] { e.listener(args...); });
            }
        }
    }

private:
    struct Entry {
        int id = 0;
        Listener listener;
    };
    std::vector<Entry> mListeners;
    int mNextId = 0;
};

} // namespace engine
