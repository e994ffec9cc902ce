#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Task.h"

// Common base of the game's scene components: a one-shot delayed action owned by the component.
class BaseBehaviour : public engine::Component {
public:
    using Action = std::function<void()>;

    // Runs `action` once, `deley` seconds of game time later (0: the next frame, never now). The
    // wait stands still while the time scale is 0, and the action never runs when the component's
    // object is destroyed or deactivated first. Each call is an independent step.
    void PostDeley(Action action, float deley);

    // The step that PostDeley starts, not yet started.
    static engine::Task OneTimeDelay(Action action, float deley);
};
