#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Ref.h"

// How a service holds the listener it reports to. A listener that is a scene object or component
// is held weakly (a report to it is dropped once it is gone); a plain listener object is passed as
// a shared_ptr and kept alive by the holder until the report is made.
template <class I>
class ListenerHandle {
public:
    ListenerHandle() = default;
    ListenerHandle(std::nullptr_t) {}
    // Throws engine::ArgumentError when `listener` is not an engine object.
    ListenerHandle(I& listener) : mRef(listener) {}
    ListenerHandle(I* listener) : mRef(listener) {}
    template <class U>
    ListenerHandle(std::shared_ptr<U> listener) : mOwned(std::move(listener)) {}

    // The listener while it can still hear, otherwise nullptr.
    I* Get() const { return mOwned ? mOwned.get() : mRef.Get(); }

private:
    engine::Ref<I> mRef;
    std::shared_ptr<I> mOwned;
};
