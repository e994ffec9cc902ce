#include "foundation/Log.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "foundation/Define.h"

#include <atomic>

namespace {

// -1: follow Define::DEBUG; 0 or 1: the override.
std::atomic<int> sDebugOverride{-1};

void WriteFenced(std::string_view message, std::string_view context) {
    engine::Debug::Log(Log::FENCE, context);
    engine::Debug::Log(message, context);
    engine::Debug::Log(Log::FENCE, context);
}

} // namespace

bool Log::isDebug() {
    // Relaxed order is enough, as the flag stands alone and guards no other data.
    const int on = sDebugOverride.load(std::memory_order_relaxed);
    return on < 0 ? Define::DEBUG : on == 1;
}

void Log::SetDebugOverride(std::optional<bool> on) { sDebugOverride = on ? (*on ? 1 : 0) : -1; }

// Tells the object's kind by dynamic cast; one that is neither a component nor a game object gives
// an empty context.
std::string Log::ContextOf(const engine::Object& context) {
    if (const auto* component = dynamic_cast<const engine::Component*>(&context)) {
        return component->GetClassName() + " on '" + component->GetGameObject().GetPath() + "'";
    }
    if (const auto* object = dynamic_cast<const engine::GameObject*>(&context)) {
        return "'" + object->GetPath() + "'";
    }
    return {};
}

void Log::I(std::string_view message) {
    if (isDebug()) engine::Debug::Log(message);
}

void Log::I(std::string_view message, const engine::Object& context) {
    // The context string is built only when the line will be written.
    if (isDebug()) engine::Debug::Log(message, ContextOf(context));
}

void Log::E(std::string_view message) { WriteFenced(message, {}); }

void Log::E(std::string_view message, const engine::Object& context) {
    WriteFenced(message, ContextOf(context));
}
