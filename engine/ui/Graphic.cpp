/*
 * Runs the cross-fade and combines the colour for drawing. CrossFadeAlpha records a fade, Update
 * advances it each time it is called, and GetDrawColor reads the current result.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Serialization.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Graphic::Bind(Binder& binder) {
    Component::Bind(binder);
    binder.Field("color", mColor);
    binder.Field("raycastTarget", mRaycastTarget);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // This also keeps a zero duration out of the division in Update.
    if (duration <= 0.0f) {
        mFadeAlpha = alpha;
        mFading = false;
        return;
    }
    // A new fade starts from the alpha reached so far. A fade from 1 to 0 over 2 s, replaced after
    // 0.5 s, continues from 0.75 without a jump.
    mFadeFrom = mFadeAlpha;
    mFadeTo = alpha;
    mFadeDuration = duration;
    mFadeElapsed = 0.0f;
    mFadeUnscaled = ignoreTimeScale;
    mFading = true;
}

void Graphic::Update() {
    if (!mFading) {
        return;
    }
    mFadeElapsed += mFadeUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const float t = std::clamp(mFadeElapsed / mFadeDuration, 0.0f, 1.0f);
    mFadeAlpha = mFadeFrom + (mFadeTo - mFadeFrom) * t;
    if (t >= 1.0f) {
        // Sets the exact target, which the interpolation may miss by a rounding error.
        mFadeAlpha = mFadeTo;
        mFading = false;
    }
}

Color Graphic::GetDrawColor() const {
    return {mColor.r * mTint.r, mColor.g * mTint.g, mColor.b * mTint.b, mColor.a * mTint.a * mFadeAlpha};
}

} // namespace engine
