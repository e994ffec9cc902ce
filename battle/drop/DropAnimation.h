#pragma once

#include <memory>

#include "engine/core/Task.h"
#include "foundation/BaseBehaviour.h"

namespace engine {
class Animator;
class Binder;
class Image;
class RectTransform;
class Sprite;
} // namespace engine

// A dropped item's icon: jumps out, bounces with a spin until it rests, glows, fades and destroys
// itself. Kinds: 0 element material, 1 power-up item, 2 equipment.
// Template references: image (the icon), animator (states "Lumine", "LumineR", "LumineB").
class DropAnimation : public BaseBehaviour {
public:
    static constexpr float TIME_RATE = 25.0f;
    static constexpr float REST_SPEED = 20.0f;
    static constexpr float SPIN_DEGREES = -8.0f;
    static constexpr float FADE_SECONDS = 0.2f;

    void Bind(engine::Binder& binder) override;
    void Start() override { OnStart(); }

    // Before the object starts.
    void SetImage(std::shared_ptr<const engine::Sprite> sprite, int type);

    // How long an icon of the kind glows at rest before it fades.
    static float RestSeconds(int type) { return type == 1 || type == 2 ? 0.6f : 0.3f; }
    // The glow state of the kind.
    static const char* GlowState(int type);

    int GetType() const { return mType; }
    // Arcs begun so far (the first jump included).
    int GetArcCount() const { return mArcCount; }
    bool IsResting() const { return mIsResting; }

protected:
    void OnStart();

private:
    engine::Task Bounce();
    engine::Task FadeOut();

    engine::Image* mImage = nullptr;
    engine::Animator* mAnimator = nullptr;
    engine::RectTransform* mCollisionTransform = nullptr;
    engine::RectTransform* mImageTransform = nullptr;
    int mType = 0;
    int mArcCount = 0;
    bool mIsResting = false;
};
