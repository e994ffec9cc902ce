#pragma once

#include <memory>

namespace engine {

namespace detail {
class EngineCore;
}

// The frame loop and owner of every scene object. One live instance at a time: the game's main or
// a test fixture creates it, and its destructor tears everything down (every OnDestroy runs).
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws GameError when no engine is alive.
    static Engine& Get();
    static bool Exists();

    // Runs exactly one frame: pending starts, updates, task steps, overlay draws, the end-of-frame
    // teardown of destroyed objects, then a requested scene load. Scaled dt = dt * time scale.
    void Step(float dt);
    void Step(float dt, float unscaledDt);

    // Inside Step (hooks, tasks, end-of-frame work).
    bool IsInFrame() const;

    // Sends OnApplicationPause to the woken components of active objects (window minimise/restore).
    void SetApplicationPaused(bool paused);
    bool IsApplicationPaused() const;

    detail::EngineCore& Core() { return *mCore; }

    // Platform services that advance once per frame (network transfers) register a pump here; every
    // frame runs the pumps first, so what they complete is seen by that frame's updates and tasks.
    // Process-wide: registering the same pump again does nothing.
    using FramePump = void (*)();
    static void AddFramePump(FramePump pump);
    static void RunFramePumps();

private:
    std::unique_ptr<detail::EngineCore> mCore;
};

} // namespace engine
