/*
 * Derives a rect's size, corners and matrices from its stored anchors, pivot, position and size
 * delta. Nothing is cached, so a change to a parent shows in its children on the next read. Sizes
 * and positions resolve upwards through the owner's parents, with the canvas standing in above a
 * root. Setters of derived values work by difference: they read the current value and shift the
 * stored fields by the change. World queries fold the parent chain into one matrix, then map
 * corners out or points in through it.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

constexpr Vector2 ONE{1.0f, 1.0f};

} // namespace

Vector2 RectTransform::GetParentSize() const {
    const GameObject* parent = mOwner->GetParent();
    if (parent == nullptr) return {CANVAS_WIDTH, CANVAS_HEIGHT};
    return parent->Rect().GetSize();
}

Vector2 RectTransform::GetParentRectMin() const {
    const GameObject* parent = mOwner->GetParent();
    if (parent == nullptr) return {0.0f, 0.0f};
    return parent->Rect().GetRectMin();
}

// The anchors' share of the parent plus the size delta: anchors 0 to 1 across the 720-wide canvas
// with a delta of -40 give 680.
Vector2 RectTransform::GetSize() const {
    return Vector2::Scale(mAnchorMax - mAnchorMin, GetParentSize()) + mSizeDelta;
}

void RectTransform::SetSize(Vector2 size) {
    Vector2 old = GetSize();
    Vector2 change = size - old;
    // The pivot stays where it is: the rect grows around it.
    mSizeDelta += change;
}

Vector2 RectTransform::GetRectMin() const { return -Vector2::Scale(mPivot, GetSize()); }

Vector2 RectTransform::GetOffsetMin() const { return mAnchoredPosition - Vector2::Scale(mSizeDelta, mPivot); }

Vector2 RectTransform::GetOffsetMax() const {
    return mAnchoredPosition + Vector2::Scale(mSizeDelta, ONE - mPivot);
}

// Keeps the upper-right corner still. With pivot 0.5, size delta 100 and position 0, moving the
// minimum from -50 to -30 gives delta 80 and position 10, so the maximum stays 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 change = v - GetOffsetMin();
    mSizeDelta -= change;
    mAnchoredPosition += Vector2::Scale(change, ONE - mPivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 change = v - GetOffsetMax();
    mSizeDelta += change;
    mAnchoredPosition += Vector2::Scale(change, mPivot);
}

Vector3 RectTransform::GetLocalPosition() const {
    Vector2 anchorReference = Vector2::Lerp(mAnchorMin, mAnchorMax, mPivot);
    // The parent's lower-left corner is added because local positions count from the parent's
    // pivot.
    Vector2 xy = GetParentRectMin() + Vector2::Scale(anchorReference, GetParentSize()) + mAnchoredPosition;
    return {xy, mLocalZ};
}

void RectTransform::SetLocalPosition(Vector3 v) {
    Vector3 current = GetLocalPosition();
    mAnchoredPosition += v.XY() - current.XY();
    mLocalZ = v.z;
}

std::array<Vector2, 4> RectTransform::GetLocalCorners() const {
    Vector2 min = GetRectMin();
    Vector2 size = GetSize();
    Vector2 max = min + size;
    return {Vector2{min.x, min.y}, Vector2{min.x, max.y}, Vector2{max.x, max.y}, Vector2{max.x, min.y}};
}

Affine2 RectTransform::GetLocalToParent() const {
    // Takes effect right to left: scale and rotation act around the pivot before the move.
    return Affine2::Translation(GetLocalPosition().XY()) * Affine2::RotationDegrees(mRotation) *
           Affine2::Scaling(mLocalScale.XY());
}

Affine2 RectTransform::GetLocalToWorld() const {
    // Walked top-down so each size is computed once: the whole chain costs O(depth), which keeps
    // layout and hit tests of deep widget trees cheap.
    constexpr int MAX_DEPTH = 64;
    const RectTransform* chain[MAX_DEPTH];
    int depth = 0;
    for (const GameObject* o = mOwner; o != nullptr; o = o->GetParent()) {
        if (depth == MAX_DEPTH) {
            // Chains deeper than 64 multiply the parent matrices directly: same result, but each
            // size walks up the parents again.
            Affine2 m = GetLocalToParent();
            for (const GameObject* p = mOwner->GetParent(); p != nullptr; p = p->GetParent()) {
                m = p->Rect().GetLocalToParent() * m;
            }
            return m;
        }
        chain[depth++] = &o->Rect();
    }
    Affine2 m;
    Vector2 parentSize{CANVAS_WIDTH, CANVAS_HEIGHT};
    Vector2 parentMin{0.0f, 0.0f};
    for (int i = depth - 1; i >= 0; --i) {
        const RectTransform& r = *chain[i];
        // Repeats the formulas of GetSize, GetLocalPosition and GetRectMin, so a change there must
        // be made here too.
        Vector2 size = Vector2::Scale(r.mAnchorMax - r.mAnchorMin, parentSize) + r.mSizeDelta;
        Vector2 anchorReference = Vector2::Lerp(r.mAnchorMin, r.mAnchorMax, r.mPivot);
        Vector2 position = parentMin + Vector2::Scale(anchorReference, parentSize) + r.mAnchoredPosition;
        m = m * (Affine2::Translation(position) * Affine2::RotationDegrees(r.mRotation) *
                 Affine2::Scaling(r.mLocalScale.XY()));
        parentSize = size;
        parentMin = -Vector2::Scale(r.mPivot, size);
    }
    return m;
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    Affine2 m = GetLocalToWorld();
    std::array<Vector2, 4> corners = GetLocalCorners();
    for (Vector2& c : corners)
        c = m.Apply(c);
    return corners;
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    // In local space a rotated rect needs only a plain bounds check; points on the edges count as
    // inside.
    Vector2 local = WorldToLocal(world);
    Vector2 min = GetRectMin();
    Vector2 max = min + GetSize();
    return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

// mOwner is not copied, so the anchors resolve against this object's own parent.
void RectTransform::CopyFrom(const RectTransform& other) {
    mAnchorMin = other.mAnchorMin;
    mAnchorMax = other.mAnchorMax;
    mPivot = other.mPivot;
    mAnchoredPosition = other.mAnchoredPosition;
    mSizeDelta = other.mSizeDelta;
    mLocalScale = other.mLocalScale;
    mRotation = other.mRotation;
    mLocalZ = other.mLocalZ;
}

} // namespace engine
