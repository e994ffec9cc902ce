#pragma once

#include "engine/core/Task.h"
#include "foundation/ListenerHandle.h"

namespace engine {
class Component;
}

class TickerEventListener {
public:
    virtual ~TickerEventListener() = default;
    virtual void OnTick() = 0;
};

// The automatic battle's heartbeat: while it runs, its listener hears a beat every 0.09 seconds of
// game time (a pause at time scale 0 holds the beats). The beat loop is a task of the component
// that starts it and ends with that component.
class Ticker {
public:
    static constexpr float TICK_SECONDS = 0.09f;

    explicit Ticker(ListenerHandle<TickerEventListener> listener) : mListener(std::move(listener)) {}
    ~Ticker() { mLoop.Stop(); }
    Ticker(const Ticker&) = delete;
    Ticker& operator=(const Ticker&) = delete;

    // Restarts the beat loop on `component`: the first beat comes 0.09 seconds later.
    void Start(engine::Component& component);
    // Ends the loop; inside OnTick, right after that beat. Nothing when none runs.
    void Stop(engine::Component& component);
    // The beat loop, not started.
    engine::Task ProceedTurn();

    bool IsRunning() const { return mLoop.IsRunning(); }

private:
    ListenerHandle<TickerEventListener> mListener;
    bool mIsLoop = false;
    bool mHasLoop = false;
    engine::TaskHandle mLoop;
};
