#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Binder;
class GameObject;
class Image;
} // namespace engine

// The pointing hint: a mark that moves 24 units right and down from its spot in 1 s and back in
// the next, without end. Root component of "Prefabs/OnePointPanel" and "Prefabs/OnePointCursor".
// Template reference: mark.
class OnePointPanelController : public engine::Component {
public:
    static constexpr float INTERVAL = 1.0f;
    static constexpr float DISTANCE = 24.0f;

    void Bind(engine::Binder& binder) override;
    void Start() override;
    void Update() override;

    void SetBase(engine::GameObject& baseObj);
    void SetPosition(float x, float y) { mAnchoredPosition = {x, y}; }
    // Removes the whole hint.
    void Dismiss();

    engine::Image* GetMark() const { return mMark; }
    // Where the hint points, before its bobbing.
    engine::Vector2 GetPosition() const { return mAnchoredPosition; }

private:
    engine::Ref<engine::GameObject> mBase;
    engine::Image* mMark = nullptr;
    engine::Vector2 mAnchoredPosition;
    bool mTo = true;
    float mTime = 0.0f;
};
