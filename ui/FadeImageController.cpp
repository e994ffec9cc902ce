/*
 * Runs a task that fades the image's alpha down and up until a flag stops it. Awake keeps the
 * image's colour, and each frame writes that colour with a new alpha. AnimationStop only raises
 * the flag; the task makes the image opaque when it next runs.
 */
#include "ui/FadeImageController.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER_COMPONENT(FadeImageController);

// Must run before a pulse starts, because the task takes red, green and blue from the colour kept
// here.
void FadeImageController::Awake() {
    mImage = GetGameObject().GetComponent<engine::Image>();
    if (mImage != nullptr) mColor = mImage->GetColor();
}

void FadeImageController::AnimationStart() {
    // A pulse stopped in this very frame has not ended yet; it must not run beside the new one.
    mPulse.Stop();
    mIsFinish = false;
    mPulse = StartTask(ShowFade());
}

// One second into a falling leg, halfway through, alpha is 1 - 0.8 * 0.5 = 0.6.
engine::Task FadeImageController::ShowFade() {
    float t = 0.0f;
    bool falling = true;
    while (true) {
        // Checked before the alpha is worked out, so the last colour written after a stop is the
        // opaque one.
        if (mIsFinish) {
            engine::Color opaque = mColor;
            opaque.a = MAX_HIGHLIGHT_ALPHA;
            if (mImage != nullptr) mImage->SetColor(opaque);
            co_return;
        }
        const float l = std::clamp(t / DURATION, 0.0f, 1.0f);
        const float alpha = falling ? MAX_HIGHLIGHT_ALPHA + (MIN_HIGHLIGHT_ALPHA - MAX_HIGHLIGHT_ALPHA) * l
                                    : MIN_HIGHLIGHT_ALPHA + (MAX_HIGHLIGHT_ALPHA - MIN_HIGHLIGHT_ALPHA) * l;
        // Reaching a limit turns the direction and restarts the clock, so the next frame moves
        // away from that limit.
        if (alpha >= MAX_HIGHLIGHT_ALPHA) {
            falling = true;
            t = 0.0f;
        }
        if (alpha <= MIN_HIGHLIGHT_ALPHA) {
            falling = false;
            t = 0.0f;
        }
        engine::Color color = mColor;
        color.a = alpha;
        if (mImage != nullptr) mImage->SetColor(color);
        t += engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
}
