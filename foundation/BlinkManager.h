#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "foundation/BaseBehaviour.h"

// Flashes a translucent full-screen colour on and off for a short time, drawn above every scene.
// One object of the first scene, kept across scenes and found by type.
class BlinkManager : public BaseBehaviour {
public:
    static constexpr float BLINK_INTERVAL = 0.1f;
    static constexpr float DEFAULT_DURATION_SEC = 0.6f;
    static constexpr float BLINK_ALPHA = 0.5f;

    static BlinkManager* Instance();
    static void StartAnimation(engine::Color color);
    static void StartAnimation(engine::Color color, float duration);

    void _StartAnimation(engine::Color color, float duration);
    // The blink, not started: the flash toggles every BLINK_INTERVAL of game time until the time
    // counted passes `duration`. The opacity is not reset at the end.
    engine::Task Blink(engine::Color color, float duration);

    void Awake() override;
    bool WantsOverlayDraw() const override { return true; }
    void OnOverlayDraw() override;

    bool IsBlink() const { return isBlink; }
    float GetAlpha() const { return mAlpha; }

private:
    bool isBlink = false;
    float mAlpha = 0.0f;
    engine::Color mColor;
};
