/*
 * Throws the object to a new random offset from its stored rest position on each playing frame,
 * then puts it back.
 */
#include "battle/views/ShakeController.h"

#include "battle/BattleFrame.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

ENGINE_REGISTER_COMPONENT(ShakeController);

void ShakeController::Shake(float duration, float xRange, float yRange) {
    // Captured only once: reading the position during a shake would take a jittered point for the
    // rest position.
    if (!mIsInit) {
        mIsInit = true;
        mFirstPos = Rect().GetLocalPosition();
    }
    mRoutine.Stop();
    // A stopped routine does not reach its own final reset, so its last offset is undone here.
    Rect().SetLocalPosition(mFirstPos);
    mRoutine = StartTask(ShakeRoutine(duration, xRange, yRange));
}

engine::Task ShakeController::ShakeRoutine(float duration, float xRange, float yRange) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        Rect().SetLocalPosition({mFirstPos.x + battle::RandomRange(-xRange, xRange),
                                 mFirstPos.y + battle::RandomRange(-yRange, yRange), mFirstPos.z});
        co_await battle::NextPlayingFrame();
        elapsed += engine::Time::DeltaTime();
    }
    Rect().SetLocalPosition(mFirstPos);
}
