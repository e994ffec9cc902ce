#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EnumJson.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;
class Scrollbar;

enum class MovementType { Unrestricted, Elastic, Clamped };
ENGINE_ENUM_JSON(MovementType, {{MovementType::Unrestricted, "Unrestricted"},
                                {MovementType::Elastic, "Elastic"},
                                {MovementType::Clamped, "Clamped"}})

// Scroll view: the content object moves inside the viewport (which clips it) by dragging, with
// inertia and an elastic edge. Normalized position: y 1 shows the content's top, 0 its bottom.
// The change event fires in the frame update after the content has moved, however it moved.
// Template properties: content, viewport (references to objects; no viewport: this object),
// horizontal, vertical, movementType ("Unrestricted" | "Elastic" | "Clamped"), elasticity,
// inertia, decelerationRate, verticalScrollbar (reference to a Scrollbar).
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void Bind(Binder& binder) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    GameObject* GetContent() const { return mContent.Get(); }
    void SetContent(GameObject* content) { mContent = Ref<GameObject>(content); }
    // The clipping area: the viewport, or this object when none is set.
    GameObject& GetViewport() const;

    Vector2 GetNormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float GetHorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);

    Vector2 GetVelocity() const { return mVelocity; }
    void SetVelocity(Vector2 velocity) { mVelocity = velocity; }
    void StopMovement() { mVelocity = {}; }
    bool IsDragging() const { return mDragging; }

    // Links a bar (nullptr unlinks): the bar follows the position and moving it scrolls the view.
    void SetVerticalScrollbar(Scrollbar* scrollbar);
    Scrollbar* GetVerticalScrollbar() const;

    UiEvent<Vector2>& OnValueChanged() { return mOnValueChanged; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(int axis, float value);
    // A displacement in viewport space as one of the content's anchored position.
    Vector2 ViewDeltaToContent(Vector2 delta) const;
    Vector2 ContentDeltaToView(Vector2 delta) const;
    void UpdateScrollbar(Vector2 offset);
    void LinkScrollbar();
    void UnlinkScrollbar();

    Ref<GameObject> mContent;
    Ref<GameObject> mViewport;
    bool mHorizontal = false;
    bool mVertical = true;
    MovementType mMovementType = MovementType::Elastic;
    float mElasticity = 0.1f;
    bool mInertia = true;
    float mDecelerationRate = 0.135f;
    Ref<Scrollbar> mVerticalScrollbar;
    int mScrollbarListener = 0;
    Ref<Scrollbar> mLinkedScrollbar;
    UiEvent<Vector2> mOnValueChanged;

    Vector2 mVelocity;
    bool mDragging = false;
    Vector2 mPointerStartLocal;
    Vector2 mContentStartPosition;
    bool mHasPrev = false;
    Vector2 mPrevPosition;
    Bounds mPrevViewBounds;
    Bounds mPrevContentBounds;
};

} // namespace engine
