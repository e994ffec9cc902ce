/*
 * Moves a content object inside a viewport in answer to drags, leftover velocity, an elastic
 * spring and a linked scrollbar. Bounds, offsets and velocity are in viewport space, and
 * ViewDeltaToContent turns a result into a change of the content's anchored position. OnDrag
 * places the content directly. Update applies spring and inertia when no drag is on, measures
 * velocity during one, then compares with its last snapshot to refresh the bar and fire the change
 * event, so code that moves the content need not report it.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"
#include "engine/core/Time.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

ENGINE_REGISTER_COMPONENT(ScrollRect);

namespace {

float& AxisOf(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

float AxisOf(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Pull-back when the content is dragged past its edge: the further out, the harder it gets.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    const float sign = overStretching < 0.0f ? -1.0f : 1.0f;
    // The result grows with the stretch but stays below viewSize: 100 units out in a 100-unit view
    // gives (1 - 1 / 1.55) * 100, about 35.5.
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

// Critically damped spring towards the target, as used for the elastic return.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below defined when the elasticity is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step reached or passed the target from either side; it then stops there with
    // no velocity, so the spring does not swing past.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
    }
    return output;
}

Vector2 LinearPart(const Affine2& m, Vector2 v) { return {m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y}; }

} // namespace

void ScrollRect::Bind(Binder& binder) {
    Component::Bind(binder);
    binder.Ref("content", mContent);
    binder.Ref("viewport", mViewport);
    binder.Field("horizontal", mHorizontal);
    binder.Field("vertical", mVertical);
    binder.Field("movementType", mMovementType);
    binder.Field("elasticity", mElasticity);
    binder.Field("inertia", mInertia);
    binder.Field("decelerationRate", mDecelerationRate);
    binder.Ref("verticalScrollbar", mVerticalScrollbar);
}

void ScrollRect::Awake() { LinkScrollbar(); }

void ScrollRect::OnDestroy() { UnlinkScrollbar(); }

GameObject& ScrollRect::GetViewport() const {
    if (GameObject* v = mViewport.Get()) {
        return *v;
    }
    return GetGameObject();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform& rect = GetViewport().Rect();
    const Vector2 min = rect.GetRectMin();
    return {min, min + rect.GetSize()};
}

// Measured in viewport space, as the box around the four transformed corners, so it can be
// compared with ViewBounds directly.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    GameObject* content = mContent.Get();
    if (content == nullptr) {
        return {};
    }
    const Affine2 toView =
        GetViewport().Rect().GetLocalToWorld().Inverse() * content->Rect().GetLocalToWorld();
    Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
             {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (Vector2 corner : content->Rect().GetLocalCorners()) {
        const Vector2 p = toView.Apply(corner);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    // Content smaller than the view counts as view-sized around its pivot, so a short list rests
    // where its pivot puts it instead of being pushed to the far edge.
    const Bounds view = ViewBounds();
    const Vector2 pivot = content->Rect().GetPivot();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view 100 high, content 40 high and pivot y 1, the excess of 60 all goes below:
        // min drops by 60 and max stays.
        const float excess = AxisOf(view.Size(), axis) - AxisOf(b.Size(), axis);
        if (excess > 0.0f) {
            const float p = AxisOf(pivot, axis);
            AxisOf(b.min, axis) -= excess * p;
            AxisOf(b.max, axis) += excess * (1.0f - p);
        }
    }
    return b;
}

// Goes from viewport to world and then into the content's parent, whose axes the anchored position
// follows. ContentDeltaToView is the reverse path and must change with it.
Vector2 ScrollRect::ViewDeltaToContent(Vector2 delta) const {
    GameObject* content = mContent.Get();
    if (content == nullptr) {
        return delta;
    }
    const Vector2 world = LinearPart(GetViewport().Rect().GetLocalToWorld(), delta);
    GameObject* parent = content->GetParent();
    return parent == nullptr ? world : LinearPart(parent->Rect().GetLocalToWorld().Inverse(), world);
}

Vector2 ScrollRect::ContentDeltaToView(Vector2 delta) const {
    GameObject* content = mContent.Get();
    if (content == nullptr) {
        return delta;
    }
    GameObject* parent = content->GetParent();
    const Vector2 world = parent == nullptr ? delta : LinearPart(parent->Rect().GetLocalToWorld(), delta);
    return LinearPart(GetViewport().Rect().GetLocalToWorld().Inverse(), world);
}

// Returns the viewport-space correction that would close the gap at an edge once the content had
// moved by delta. With a view of 0 to 100 and content at 20 to 220 the vertical result is -20.
// ContentBounds is at least view-sized, so only one side of an axis can show a gap. A switched-off
// axis gets no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (mMovementType == MovementType::Unrestricted || mContent.Get() == nullptr) {
        return offset;
    }
    const Bounds view = ViewBounds();
    Bounds content = ContentBounds();
    if (mHorizontal) {
        content.min.x += delta.x;
        content.max.x += delta.x;
        if (content.min.x > view.min.x) {
            offset.x = view.min.x - content.min.x;
        } else if (content.max.x < view.max.x) {
            offset.x = view.max.x - content.max.x;
        }
    }
    if (mVertical) {
        content.min.y += delta.y;
        content.max.y += delta.y;
        if (content.max.y < view.max.y) {
            offset.y = view.max.y - content.max.y;
        } else if (content.min.y > view.min.y) {
            offset.y = view.min.y - content.min.y;
        }
    }
    return offset;
}

// Gives the share of the hidden length that lies before the view's min edge: view 0 to 100 and
// content -25 to 175 give 25 / 100 = 0.25. Content stretched past an edge gives values outside 0
// to 1.
float ScrollRect::NormalizedOnAxis(int axis) const {
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    const float hidden = AxisOf(content.Size(), axis) - AxisOf(view.Size(), axis);
    if (hidden <= 0.0f) {
        return AxisOf(view.min, axis) > AxisOf(content.min, axis) ? 1.0f : 0.0f;
    }
    return (AxisOf(view.min, axis) - AxisOf(content.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedOnAxis(int axis, float value) {
    GameObject* content = mContent.Get();
    if (content == nullptr) {
        return;
    }
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = AxisOf(bounds.Size(), axis) - AxisOf(view.Size(), axis);
    // Inverse of NormalizedOnAxis: value 0.25 with 100 hidden puts the content's min 25 below the
    // view's. The value is not clamped, so one outside 0 to 1 moves the content past its edge.
    const float wantedMin = AxisOf(view.min, axis) - value * hidden;
    Vector2 delta;
    AxisOf(delta, axis) = wantedMin - AxisOf(bounds.min, axis);
    if (std::fabs(AxisOf(delta, axis)) > 0.001f) {
        content->Rect().SetAnchoredPosition(content->Rect().GetAnchoredPosition() +
                                            ViewDeltaToContent(delta));
    }
}

Vector2 ScrollRect::GetNormalizedPosition() const {
    return {GetHorizontalNormalizedPosition(), GetVerticalNormalizedPosition()};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedOnAxis(0, position.x);
    SetNormalizedOnAxis(1, position.y);
}

float ScrollRect::GetVerticalNormalizedPosition() const { return NormalizedOnAxis(1); }

void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(1, value); }

float ScrollRect::GetHorizontalNormalizedPosition() const { return NormalizedOnAxis(0); }

void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(0, value); }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    GameObject* content = mContent.Get();
    if (content == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    mPointerStartLocal = GetViewport().Rect().WorldToLocal(eventData.position);
    mContentStartPosition = content->Rect().GetAnchoredPosition();
    mVelocity = {};
    mDragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    GameObject* content = mContent.Get();
    if (!mDragging || content == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    const Vector2 local = GetViewport().Rect().WorldToLocal(eventData.position);
    Vector2 pointerDelta = local - mPointerStartLocal;
    if (!mHorizontal) {
        pointerDelta.x = 0.0f;
    }
    if (!mVertical) {
        pointerDelta.y = 0.0f;
    }
    const Vector2 current = content->Rect().GetAnchoredPosition();
    // Counted from the drag's start and not from the last event, so the rubber pull is not applied
    // on top of itself.
    Vector2 position = mContentStartPosition + ViewDeltaToContent(pointerDelta);
    // The bounds are those of the content where it is now, so the offset needs the step from
    // current, not the whole drag.
    const Vector2 offset = CalculateOffset(ContentDeltaToView(position - current));
    if (mMovementType == MovementType::Elastic) {
        const Bounds view = ViewBounds();
        Vector2 pull;
        if (offset.x != 0.0f) {
            // Adding offset alone would stop at the edge; taking RubberDelta off leaves part of
            // the stretch, so a pull 100 past the edge of a 100-unit view shows about 35.5.
            pull.x = -RubberDelta(offset.x, view.Size().x) + offset.x;
        }
        if (offset.y != 0.0f) {
            pull.y = -RubberDelta(offset.y, view.Size().y) + offset.y;
        }
        position = position + ViewDeltaToContent(pull);
    } else if (mMovementType == MovementType::Clamped) {
        position = position + ViewDeltaToContent(offset);
    }
    content->Rect().SetAnchoredPosition(position);
}

// mVelocity is left as it was, which lets Update carry the motion on.
void ScrollRect::OnEndDrag(PointerEventData&) { mDragging = false; }

void ScrollRect::Update() {
    GameObject* content = mContent.Get();
    if (content == nullptr) {
        return;
    }
    const float dt = Time::UnscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    if (!mDragging && dt > 0.0f && (offset != Vector2{} || mVelocity != Vector2{})) {
        Vector2 position = content->Rect().GetAnchoredPosition();
        // Work in view space so the spring and the inertia do not depend on the content's parent scale.
        Vector2 viewPos = ContentDeltaToView(position);
        for (int axis = 0; axis < 2; ++axis) {
            if ((axis == 0 && !mHorizontal) || (axis == 1 && !mVertical)) {
                AxisOf(mVelocity, axis) = 0.0f;
                continue;
            }
            float& v = AxisOf(mVelocity, axis);
            float& p = AxisOf(viewPos, axis);
            if (mMovementType == MovementType::Elastic && AxisOf(offset, axis) != 0.0f) {
                p = SmoothDamp(p, p + AxisOf(offset, axis), v, mElasticity, dt);
                if (std::fabs(v) < 1.0f) {
                    v = 0.0f;
                }
            } else if (mInertia) {
                // Raising the rate to the power dt makes the decay per second the same at any
                // frame rate: with 0.135, 1000 units a second falls to 135 after one second.
                v *= std::pow(mDecelerationRate, dt);
                if (std::fabs(v) < 1.0f) {
                    v = 0.0f;
                }
                p += v * dt;
            } else {
                v = 0.0f;
            }
        }
        Vector2 newPosition = ViewDeltaToContent(viewPos);
        if (mMovementType == MovementType::Clamped) {
            const Vector2 clampOffset = CalculateOffset(ContentDeltaToView(newPosition - position));
            newPosition = newPosition + ViewDeltaToContent(clampOffset);
        }
        content->Rect().SetAnchoredPosition(newPosition);
    }
    const Vector2 now = content->Rect().GetAnchoredPosition();
    // Must run before mPrevPosition is overwritten below. The measured speed is blended in, at a
    // dt of 0.02 by a fifth per frame, so one jerky frame does not decide the throw.
    if (mDragging && mInertia && dt > 0.0f && mHasPrev) {
        const Vector2 newVelocity = ContentDeltaToView(now - mPrevPosition) / dt;
        const float t = std::min(dt * 10.0f, 1.0f);
        mVelocity = mVelocity + (newVelocity - mVelocity) * t;
    }
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    // The first pass just records a snapshot and sets the bar, with no event. Comparing bounds as
    // well catches a resized view or content that did not move.
    if (!mHasPrev || view != mPrevViewBounds || bounds != mPrevContentBounds || now != mPrevPosition) {
        UpdateScrollbar(CalculateOffset({}));
        if (mHasPrev) {
            mOnValueChanged.Invoke(GetNormalizedPosition());
        }
        mPrevViewBounds = view;
        mPrevContentBounds = bounds;
        // The position in now was read before the listeners ran, so a move made by one of them is
        // noticed in the next Update.
        mPrevPosition = now;
        mHasPrev = true;
    }
}

void ScrollRect::UpdateScrollbar(Vector2 offset) {
    Scrollbar* bar = mLinkedScrollbar.Get();
    if (bar == nullptr || mContent.Get() == nullptr) {
        return;
    }
    const float contentHeight = ContentBounds().Size().y;
    const float viewHeight = ViewBounds().Size().y;
    // The bar shows the visible share, 100 / 400 = 0.25, and shrinks while overstretched: 20 units
    // out gives 80 / 400 = 0.2.
    bar->SetSize(contentHeight > 0.0f
                     ? std::clamp((viewHeight - std::fabs(offset.y)) / contentHeight, 0.0f, 1.0f)
                     : 1.0f);
    // A notifying set would call back into SetVerticalNormalizedPosition and fight the drag or the
    // spring.
    bar->SetValueWithoutNotify(GetVerticalNormalizedPosition());
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    // Unlinking comes first because linking overwrites the listener id needed to remove the old
    // one.
    UnlinkScrollbar();
    mVerticalScrollbar = Ref<Scrollbar>(scrollbar);
    LinkScrollbar();
    UpdateScrollbar(CalculateOffset({}));
}

Scrollbar* ScrollRect::GetVerticalScrollbar() const { return mVerticalScrollbar.Get(); }

void ScrollRect::LinkScrollbar() {
    Scrollbar* bar = mVerticalScrollbar.Get();
    if (bar == nullptr) {
        return;
    }
    // The listener holds a Ref and looks it up on each call, so it does nothing once this
    // component is gone.
    Ref<ScrollRect> self = GetRef<ScrollRect>();
    mScrollbarListener = bar->OnValueChanged().AddListener([self](float value) {
        if (ScrollRect* s = self.Get()) {
            s->SetVerticalNormalizedPosition(value);
        }
    });
    // Unlinking goes by this bar, the one that got the listener, whatever mVerticalScrollbar holds
    // by then.
    mLinkedScrollbar = mVerticalScrollbar;
}

void ScrollRect::UnlinkScrollbar() {
    if (Scrollbar* bar = mLinkedScrollbar.Get()) {
        bar->OnValueChanged().RemoveListener(mScrollbarListener);
    }
    mLinkedScrollbar.Reset();
    mScrollbarListener = 0;
}

} // namespace engine
