/*
 * Moves a drop icon along shrinking arcs, then fades it out and destroys its object. OnStart
 * caches the transforms and starts Bounce; once the bounce is too slow, Bounce posts FadeOut after
 * a wait that depends on the kind. SetImage therefore has to set the kind before the icon comes to
 * rest.
 */
#include "battle/drop/DropAnimation.h"

#include <algorithm>

#include "battle/BattleFrame.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "foundation/MyRandom.h"

ENGINE_REGISTER_COMPONENT(DropAnimation);

void DropAnimation::Bind(engine::Binder& binder) {
    BaseBehaviour::Bind(binder);
    binder.Ref("image", mImage);
    binder.Ref("animator", mAnimator);
}

void DropAnimation::SetImage(std::shared_ptr<const engine::Sprite> sprite, int type) {
    if (mImage != nullptr) mImage->SetSprite(std::move(sprite));
    mType = type;
}

const char* DropAnimation::GlowState(int type) {
    if (type == 2) return "LumineB";
    if (type == 1) return "LumineR";
    return "Lumine";
}

void DropAnimation::OnStart() {
    mCollisionTransform = &Rect();
    mImageTransform = mImage != nullptr ? &mImage->Rect() : nullptr;
    StartTask(Bounce());
}

engine::Task DropAnimation::Bounce() {
    const engine::Vector2 start = mCollisionTransform->GetAnchoredPosition();
    float base = start.y;
    const float step = 24.0f * static_cast<float>(MyRandom::Get(7));
    // The landing height lies `step` above or below the start, and all later arcs begin from it.
    const float landing = MyRandom::CoinToss() ? start.y + step : start.y - step;
    float v = 60.0f + static_cast<float>(MyRandom::Get(21));
    const float vx = 12.0f - static_cast<float>(MyRandom::Get(5));
    float t = 0.0f;
    float total = 0.0f;
    float top = 0.0f;
    mArcCount = 1;
    while (true) {
        float y = base + v * t - 4.9f * t * t;
        // A frame that reaches a new highest y just raises `top`; the landing test runs on the
        // others.
        if (y > top) {
            top = y;
        } else if (y < landing) {
            base = landing;
            t = 0.0f;
            // Each landing halves the launch speed. Starting at 70 it becomes 35, then 17.5, which
            // is below REST_SPEED, so the icon rests at its second landing with mArcCount at 2.
            v *= 0.5f;
            if (v < REST_SPEED) {
                mIsResting = true;
                PostDeley([this] { StartTask(FadeOut()); }, RestSeconds(mType));
                co_return;
            }
            ++mArcCount;
            y = landing;
        }
        // x uses `total`, which runs on across landings, while `t` restarts with each arc; the
        // sideways drift stays even.
        mCollisionTransform->SetAnchoredPosition({start.x + vx * total, y});
        if (mImageTransform != nullptr)
            mImageTransform->SetRotation(mImageTransform->GetRotation() + SPIN_DEGREES);
        // The spin is a fixed angle per frame, not scaled by time, so it would go on during a
        // pause if this waited for just any frame.
        co_await battle::NextPlayingFrame();
        const float dt = engine::Time::DeltaTime() * TIME_RATE;
        t += dt;
        total += dt;
    }
}

engine::Task DropAnimation::FadeOut() {
    // The glow state starts together with the fade, after the rest wait.
    if (mAnimator != nullptr) mAnimator->Play(GlowState(mType));
    float t = 0.0f;
    while (true) {
        const float alpha = 1.0f - std::min(t / FADE_SECONDS, 1.0f);
        if (mImage != nullptr) {
            engine::Color color = mImage->GetColor();
            color.a = alpha;
            mImage->SetColor(color);
        }
        // Tested outside the image check, so an icon without an image is destroyed on time as
        // well.
        if (alpha <= 0.0f) {
            engine::Destroy(GetGameObject());
            co_return;
        }
        co_await engine::NextFrame();
        t += engine::Time::DeltaTime();
    }
}
