/*
 * Runs a timed coroutine that toggles an opacity, which the overlay callback reads to fill the
 * screen while the blink is on.
 */
#include "foundation/BlinkManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/ScreenOverlay.h"
#include "foundation/SceneSingleton.h"

ENGINE_REGISTER_COMPONENT(BlinkManager);

BlinkManager* BlinkManager::Instance() { return SceneSingleton<BlinkManager>::Find("BlinkManager", false); }

void BlinkManager::Awake() { SceneSingleton<BlinkManager>::Claim(*this, "BlinkManager", false); }

void BlinkManager::StartAnimation(engine::Color color) { StartAnimation(color, DEFAULT_DURATION_SEC); }

void BlinkManager::StartAnimation(engine::Color color, float duration) {
    if (BlinkManager* self = Instance()) self->_StartAnimation(color, duration);
}

void BlinkManager::_StartAnimation(engine::Color color, float duration) { StartTask(Blink(color, duration)); }

engine::Task BlinkManager::Blink(engine::Color color, float duration) {
    isBlink = true;
    mColor = color;
    float t = 0.0f;
    // A negative duration ends at once without a flash, while 0 still gives one toggle.
    if (duration < 0.0f) {
        isBlink = false;
        co_return;
    }
    while (true) {
        mAlpha = mAlpha == 0.0f ? BLINK_ALPHA : 0.0f;
        t += BLINK_INTERVAL;
        co_await engine::WaitSeconds(BLINK_INTERVAL);
        // The check follows the wait, so the last toggle gets its full interval: a duration of
        // 0.25 ends after three toggles, at 0.3 seconds.
        if (t > duration) break;
    }
    isBlink = false;
}

void BlinkManager::OnOverlayDraw() {
    if (!isBlink) return;
    engine::Color color = mColor;
    // The blink's opacity replaces any alpha the caller's colour had.
    color.a = mAlpha;
    engine::ScreenOverlay::FillScreen(color);
}
