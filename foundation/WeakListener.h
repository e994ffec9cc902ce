#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// How a long-lived service holds a listener it was handed by pointer. A listener that is an engine
// object (a component of a menu or a battle view, destroyed on a scene load) is held by a weak
// handle, so one destroyed without unregistering is skipped instead of called. Any other listener
// is held as given; its owner keeps it alive while it is registered.
template <class I>
class WeakListener {
public:
    WeakListener() = default;
    WeakListener(std::nullptr_t) {}
    WeakListener(I* listener) : mListener(listener) {
        if (listener != nullptr && dynamic_cast<const engine::Object*>(listener) != nullptr) {
            mRef = engine::Ref<I>(*listener);
            mWeak = true;
        }
    }

    // The listener, or nullptr when none was given or it is gone.
    I* Get() const { return mWeak ? mRef.Get() : mListener; }
    bool Is(const I* listener) const { return listener != nullptr && mListener == listener && !IsGone(); }
    bool IsGone() const { return mWeak && !mRef.IsAlive(); }

private:
    I* mListener = nullptr;
    engine::Ref<I> mRef;
    bool mWeak = false;
};

// The listeners of a service, each held as WeakListener. A listener may be added more than once;
// Remove takes one entry. Gone listeners are dropped when the list is next told.
template <class I>
class WeakListenerList {
public:
    void Add(I* listener) {
        if (listener != nullptr) mEntries.emplace_back(listener);
    }
    void Remove(const I* listener) {
        for (auto it = mEntries.begin(); it != mEntries.end(); ++it) {
            if (it->Is(listener)) {
                mEntries.erase(it);
                return;
            }
        }
    }
    void Clear() { mEntries.clear(); }

    // Calls `tell` with each listener that is still there, over a copy of the list, so a listener
    // may join or leave while it is told.
    template <class F>
    void ForEach(F&& tell) {
        std::erase_if(mEntries, [](const WeakListener<I>& entry) { return entry.IsGone(); });
        const std::vector<WeakListener<I>> entries = mEntries;
        for (const WeakListener<I>& entry : entries) {
            if (I* listener = entry.Get()) tell(*listener);
        }
    }

private:
    std::vector<WeakListener<I>> mEntries;
};
