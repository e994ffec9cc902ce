/*
 * Maps a number in a range to a position along one axis and back. Input runs from pointer position
 * to a 0..1 fraction, then to a clamped value, which is stored, drawn and announced through the
 * change event. Drawing runs the other way: the value becomes a fraction, and the fraction becomes
 * anchors of the fill and handle. Reversed directions flip the fraction at both ends of that path,
 * so the stored value doesn't depend on the direction.
 */
#include "engine/ui/Slider.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"

#include <algorithm>
#include <cmath>

namespace engine {

ENGINE_REGISTER_COMPONENT(Slider);

void Slider::Bind(Binder& binder) {
    Selectable::Bind(binder);
    binder.Field("minValue", mMinValue);
    binder.Field("maxValue", mMaxValue);
    binder.Field("wholeNumbers", mWholeNumbers);
    binder.Field("value", mValue);
    binder.Field("direction", mDirection);
    binder.Ref("fillRect", mFillRect);
    binder.Ref("handleRect", mHandleRect);
}

void Slider::Awake() {
    // The bound value may lie outside the bound limits. It is corrected here without firing the
    // change event.
    mValue = ClampValue(mValue);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // The limits may be given in descending order, such as 10 to 0. std::clamp needs its low bound
    // first, so they are sorted here.
    float v = std::clamp(value, std::min(mMinValue, mMaxValue), std::max(mMinValue, mMaxValue));
    if (mWholeNumbers) {
        v = std::round(v);
    }
    return v;
}

void Slider::SetValue(float value) {
    const float v = ClampValue(value);
    if (v == mValue) {
        return;
    }
    mValue = v;
    UpdateVisuals();
    mOnValueChanged.Invoke(mValue);
}

void Slider::SetValueWithoutNotify(float value) {
    mValue = ClampValue(value);
    UpdateVisuals();
}

void Slider::SetRange(float minValue, float maxValue) {
    mMinValue = minValue;
    mMaxValue = maxValue;
    // This clamps the old value to the new limits and fires the event if that changes it. SetValue
    // returns early when the value stays the same, yet its fraction may have moved: 5 is at 0.5 in
    // 0..10 but at 0.25 in 0..20. Hence the separate redraw.
    SetValue(mValue);
    UpdateVisuals();
}

float Slider::GetNormalizedValue() const {
    // An empty range would divide by zero below.
    if (mMaxValue == mMinValue) {
        return 0.0f;
    }
    return std::clamp((mValue - mMinValue) / (mMaxValue - mMinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(mMinValue + (mMaxValue - mMinValue) * std::clamp(normalized, 0.0f, 1.0f));
}

bool Slider::IsReverse() const {
    return mDirection == SliderDirection::RightToLeft || mDirection == SliderDirection::TopToBottom;
}

int Slider::Axis() const {
    return mDirection == SliderDirection::LeftToRight || mDirection == SliderDirection::RightToLeft ? 0 : 1;
}

void Slider::UpdateVisuals() {
    const float n = GetNormalizedValue();
    const int axis = Axis();
    auto set = [axis](Vector2& v, float value) { (axis == 0 ? v.x : v.y) = value; };
    if (GameObject* fill = mFillRect.Get()) {
        Vector2 anchorMin = fill->Rect().GetAnchorMin();
        Vector2 anchorMax = fill->Rect().GetAnchorMax();
        // A reversed fill grows from the far end: a fraction of 0.3 spans anchors 0.7 to 1. The
        // anchors of the other axis are written back as read.
        if (IsReverse()) {
            set(anchorMin, 1.0f - n);
            set(anchorMax, 1.0f);
        } else {
            set(anchorMin, 0.0f);
            set(anchorMax, n);
        }
        fill->Rect().SetAnchorMin(anchorMin);
        fill->Rect().SetAnchorMax(anchorMax);
    }
    if (GameObject* handle = mHandleRect.Get()) {
        Vector2 anchorMin = handle->Rect().GetAnchorMin();
        Vector2 anchorMax = handle->Rect().GetAnchorMax();
        const float at = IsReverse() ? 1.0f - n : n;
        set(anchorMin, at);
        set(anchorMax, at);
        handle->Rect().SetAnchorMin(anchorMin);
        handle->Rect().SetAnchorMax(anchorMax);
    }
}

void Slider::SetFromPointer(Vector2 canvasPoint) {
    // The handle moves inside its parent (the sliding area); without a handle, the fill's parent.
    GameObject* area = nullptr;
    if (GameObject* handle = mHandleRect.Get()) {
        area = handle->GetParent();
    } else if (GameObject* fill = mFillRect.Get()) {
        area = fill->GetParent();
    }
    const RectTransform& rect = area != nullptr ? area->Rect() : Rect();
    const Vector2 local = rect.WorldToLocal(canvasPoint);
    const Vector2 min = rect.GetRectMin();
    const Vector2 size = rect.GetSize();
    const int axis = Axis();
    const float length = axis == 0 ? size.x : size.y;
    if (length <= 0.0f) {
        return;
    }
    // With an area starting at -100 and 200 long, a local point of 50 gives 150 / 200 = 0.75, or
    // 0.25 when reversed. Points beyond the area stop at its ends, so a drag may leave it.
    float n = ((axis == 0 ? local.x - min.x : local.y - min.y)) / length;
    n = std::clamp(n, 0.0f, 1.0f);
    SetNormalizedValue(IsReverse() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetFromPointer(eventData.position);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetFromPointer(eventData.position);
    }
}

} // namespace engine
