/*
 * Guards the single running engine and passes frames and pause changes to the core it owns. Frame
 * pumps live apart from the instance, so they outlast an engine and serve the next one.
 */
#include "engine/core/Engine.h"

#include "engine/core/EngineCore.h"
#include "engine/core/GameError.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

Engine* sInstance = nullptr;

std::vector<Engine::FramePump>& Pumps() {
    static std::vector<Engine::FramePump> pumps;
    return pumps;
}

} // namespace

Engine::Engine() {
    if (sInstance != nullptr) throw GameError("an engine is already running");
    Time::Reset();
    // The instance is published only after the core exists, so a throwing core constructor leaves
    // no engine registered.
    mCore = std::make_unique<detail::EngineCore>();
    sInstance = this;
}

Engine::~Engine() {
    // Shutdown runs while Get still works, so teardown hooks can reach the engine; the instance is
    // cleared only after the core is gone.
    mCore->Shutdown();
    mCore.reset();
    sInstance = nullptr;
    Time::Reset();
}

Engine& Engine::Get() {
    if (sInstance == nullptr) throw GameError("no engine is running");
    return *sInstance;
}

bool Engine::Exists() { return sInstance != nullptr; }

void Engine::AddFramePump(FramePump pump) {
    auto& pumps = Pumps();
    if (std::find(pumps.begin(), pumps.end(), pump) == pumps.end()) pumps.push_back(pump);
}

void Engine::RunFramePumps() {
    for (FramePump pump : Pumps())
        pump();
}

void Engine::Step(float dt) { mCore->Step(dt, dt); }

void Engine::Step(float dt, float unscaledDt) { mCore->Step(dt, unscaledDt); }

bool Engine::IsInFrame() const { return mCore->mInFrame; }

void Engine::SetApplicationPaused(bool paused) { mCore->SetPaused(paused); }

bool Engine::IsApplicationPaused() const { return mCore->mPaused; }

} // namespace engine
