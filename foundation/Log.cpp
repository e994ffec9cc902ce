#include "foundation/Log.h"

#include "engine/core/Debug.h"
#include "foundation/Define.h"

bool Log::isDebug() { return Define::DEBUG; }

void Log::I(std::string_view message) {
    if (isDebug()) engine::Debug::Log(message);
}

void Log::I(std::string_view message, const engine::Object& /*context*/) { I(message); }

void Log::E(std::string_view message) {
    engine::Debug::Log(FENCE);
    engine::Debug::Log(message);
    engine::Debug::Log(FENCE);
}

void Log::E(std::string_view message, const engine::Object& /*context*/) { E(message); }
