#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
}
class BaseBehaviour;

// A short message that rises into view, stays half a second and sinks away (about 0.9 s in all).
// The animation belongs to the component given to Show and ends with it.
class Toast {
public:
    struct Info {
        std::string text;
        engine::Color color;
        int size = 48;
    };

    // Length of the rise and of the sink, in seconds.
    static constexpr float DURATION = 0.2f;
    static constexpr float RISE = 40.0f;
    static constexpr float STAY = 0.5f;

    // Under the object of `behaviour`.
    static void Show(BaseBehaviour& behaviour, const Info& info);
    static void Show(BaseBehaviour& behaviour, engine::GameObject& parent, const Info& info);

private:
    static engine::Task Animate(engine::Ref<engine::GameObject> toast);
};
