#pragma once

#include "engine/core/Math.h"

#include <array>

namespace engine {

class GameObject;

// The reference canvas every scene is laid out in (portrait). World coordinates are canvas units
// with the origin at the lower-left corner and y growing upwards.
inline constexpr float CANVAS_WIDTH = 720.0f;
inline constexpr float CANVAS_HEIGHT = 1280.0f;

// Anchored rect of one object. The stored state is anchors, pivot, anchored position, size delta,
// scale, z rotation and local z; offsets, local position, size and corners are derived from it and
// the parent's rect (the canvas for a root), so setting any one property keeps the others consistent.
class RectTransform {
public:
    explicit RectTransform(GameObject& owner) : mOwner(&owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    Vector2 GetAnchorMin() const { return mAnchorMin; }
    Vector2 GetAnchorMax() const { return mAnchorMax; }
    Vector2 GetPivot() const { return mPivot; }
    Vector2 GetAnchoredPosition() const { return mAnchoredPosition; }
    Vector2 GetSizeDelta() const { return mSizeDelta; }
    Vector3 GetLocalScale() const { return mLocalScale; }
    // Degrees, counter-clockwise.
    float GetRotation() const { return mRotation; }

    // Changing anchors or pivot keeps the anchored position and size delta, as script code expects.
    void SetAnchorMin(Vector2 v) { mAnchorMin = v; }
    void SetAnchorMax(Vector2 v) { mAnchorMax = v; }
    void SetPivot(Vector2 v) { mPivot = v; }
    void SetAnchoredPosition(Vector2 v) { mAnchoredPosition = v; }
    void SetSizeDelta(Vector2 v) { mSizeDelta = v; }
    void SetLocalScale(Vector3 v) { mLocalScale = v; }
    void SetRotation(float degrees) { mRotation = degrees; }

    // Lower-left and upper-right corner relative to the lower-left and upper-right anchors.
    Vector2 GetOffsetMin() const;
    Vector2 GetOffsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // Pivot position in the parent's space (relative to the parent's pivot; canvas space for a root).
    Vector3 GetLocalPosition() const;
    void SetLocalPosition(Vector3 v);

    Vector2 GetSize() const;
    float GetWidth() const { return GetSize().x; }
    float GetHeight() const { return GetSize().y; }
    // Resizes keeping the anchors and the pivot's place.
    void SetSize(Vector2 size);
    // Lower-left corner of the rect relative to the pivot.
    Vector2 GetRectMin() const;

    // Lower-left, upper-left, upper-right, lower-right, in this object's local space.
    std::array<Vector2, 4> GetLocalCorners() const;
    // The same corners in canvas space, through scale, rotation and position of the whole parent chain.
    std::array<Vector2, 4> GetWorldCorners() const;

    Affine2 GetLocalToParent() const;
    Affine2 GetLocalToWorld() const;
    Vector2 WorldToLocal(Vector2 world) const { return GetLocalToWorld().Inverse().Apply(world); }
    // True when the canvas point lies inside this rect (rotation and scale considered).
    bool ContainsWorldPoint(Vector2 world) const;

    // Size and lower-left corner of the parent's rect in the parent's local space.
    Vector2 GetParentSize() const;
    Vector2 GetParentRectMin() const;

    // Copies the stored state (a clone keeps scale, size delta and both offsets this way).
    void CopyFrom(const RectTransform& other);

private:
    GameObject* mOwner;
    Vector2 mAnchorMin{0.5f, 0.5f};
    Vector2 mAnchorMax{0.5f, 0.5f};
    Vector2 mPivot{0.5f, 0.5f};
    Vector2 mAnchoredPosition{0.0f, 0.0f};
    Vector2 mSizeDelta{100.0f, 100.0f};
    Vector3 mLocalScale{1.0f, 1.0f, 1.0f};
    float mRotation = 0.0f;
    float mLocalZ = 0.0f;
};

} // namespace engine
