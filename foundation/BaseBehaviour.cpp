/*
 * Runs an action after a delay through a coroutine task; an empty action is skipped.
 */
#include "foundation/BaseBehaviour.h"

#include <utility>

void BaseBehaviour::PostDeley(Action action, float deley) {
    StartTask(OneTimeDelay(std::move(action), deley));
}

engine::Task BaseBehaviour::OneTimeDelay(Action action, float deley) {
    co_await engine::WaitSeconds(deley);
    if (action) action();
}
