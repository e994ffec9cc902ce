#pragma once

#include "engine/core/Debug.h"

#include <exception>
#include <string_view>
#include <utility>

namespace engine {

// Runs one handler or callback so that an exception ends only that call: it is logged at
// exception level with the context and the caller goes on. Returns false when it threw.
template <class F>
bool Guarded(std::string_view context, F&& f) noexcept {
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception& e) {
        Debug::LogException(e, context);
    } catch (...) {
        Debug::LogExceptionText("unknown exception", context);
    }
    return false;
}

} // namespace engine
