#include "foundation/Log.h"

#include "engine/core/Debug.h"
#include "foundation/Define.h"

bool Log::isDebug() { return Define::DEBUG; }

void Log::I(std::string_view message) {
    if (isDebug()) engine::Debug::Log(message);
}

// The engine's information entries carry no context, so the context is not written; the
// message stays byte for byte what the caller gave.
void Log::I(std::string_view message, std::string_view /*context*/) { I(message); }

void Log::E(std::string_view message) {
    engine::Debug::Log(FENCE);
    engine::Debug::Log(message);
    engine::Debug::Log(FENCE);
}

void Log::E(std::string_view message, std::string_view /*context*/) { E(message); }
