#pragma once

namespace engine {
class Component;
}

class BuffInfo;

// The owner of a timed state: it supplies the component that runs the countdown and hears its ticks.
class BuffInfoEventListener {
public:
    virtual ~BuffInfoEventListener() = default;
    virtual engine::Component* GetLooper() const = 0;
    virtual void OnOneSecElapsed(BuffInfo& info) = 0;
    virtual void OnFinish(BuffInfo& info) = 0;
};
