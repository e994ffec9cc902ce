#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Base of what the renderer draws (image, text): a colour and whether it catches the pointer.
// Beside the colour it keeps a cross-fade alpha, tweened by CrossFadeAlpha, and a tint that
// selectables set for their pressed and disabled looks; the renderer multiplies all three.
class Graphic : public Component {
public:
    void Bind(Binder& binder) override;
    void Update() override;

    Color GetColor() const { return mColor; }
    void SetColor(Color color) { mColor = color; }
    bool IsRaycastTarget() const { return mRaycastTarget; }
    void SetRaycastTarget(bool on) { mRaycastTarget = on; }

    // Fades the extra alpha to `alpha` over `duration` seconds (real time when ignoreTimeScale);
    // 0 s sets it at once. The colour itself is not touched.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    float GetCrossFadeAlpha() const { return mFadeAlpha; }

    Color GetTransitionTint() const { return mTint; }
    void SetTransitionTint(Color tint) { mTint = tint; }

    // Colour as drawn: colour × tint, alpha also × cross-fade alpha.
    Color GetDrawColor() const;

protected:
    Graphic() = default;
    explicit Graphic(Color initial) : mColor(initial) {}

private:
    Color mColor;
    bool mRaycastTarget = true;
    Color mTint;
    float mFadeAlpha = 1.0f;
    float mFadeFrom = 1.0f;
    float mFadeTo = 1.0f;
    float mFadeDuration = 0.0f;
    float mFadeElapsed = 0.0f;
    bool mFadeUnscaled = true;
    bool mFading = false;
};

} // namespace engine
