/*
 * Holds a value and a handle size, both from 0 to 1, and shows them by moving the handle's
 * anchors. SetValue, SetValueWithoutNotify and SetSize clamp their input and redraw through
 * UpdateVisuals; SetValue alone also fires the change event, and not when the value stays the
 * same. A drag remembers its start, and each move sets the value from there.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Serialization.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER_COMPONENT(Scrollbar);

void Scrollbar::Bind(Binder& binder) {
    Selectable::Bind(binder);
    binder.Field("value", mValue);
    binder.Field("size", mSize);
    binder.Field("direction", mDirection);
    binder.Ref("handleRect", mHandleRect);
}

void Scrollbar::Awake() {
    mValue = std::clamp(mValue, 0.0f, 1.0f);
    mSize = std::clamp(mSize, 0.0f, 1.0f);
    UpdateVisuals();
}

int Scrollbar::Axis() const {
    return mDirection == ScrollbarDirection::LeftToRight || mDirection == ScrollbarDirection::RightToLeft ? 0
                                                                                                          : 1;
}

bool Scrollbar::IsReverse() const {
    return mDirection == ScrollbarDirection::RightToLeft || mDirection == ScrollbarDirection::TopToBottom;
}

void Scrollbar::SetValue(float value) {
    const float v = std::clamp(value, 0.0f, 1.0f);
    if (v == mValue) {
        return;
    }
    mValue = v;
    UpdateVisuals();
    mOnValueChanged.Invoke(mValue);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    mValue = std::clamp(value, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::SetSize(float size) {
    mSize = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    GameObject* handle = mHandleRect.Get();
    if (handle == nullptr) {
        return;
    }
    // Anchors are shares of the parent: value 0.25 and size 0.2 start at 0.25 * 0.8 = 0.2, or at
    // 0.6 when reversed, so the handle stays inside the track at both ends.
    float start = mValue * (1.0f - mSize);
    if (IsReverse()) {
        start = 1.0f - start - mSize;
    }
    Vector2 anchorMin = handle->Rect().GetAnchorMin();
    Vector2 anchorMax = handle->Rect().GetAnchorMax();
    if (Axis() == 0) {
        anchorMin.x = start;
        anchorMax.x = start + mSize;
    } else {
        anchorMin.y = start;
        anchorMax.y = start + mSize;
    }
    handle->Rect().SetAnchorMin(anchorMin);
    handle->Rect().SetAnchorMax(anchorMax);
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    mDragStartValue = mValue;
    mDragStartPoint = eventData.position;
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    GameObject* handle = mHandleRect.Get();
    // The handle's anchors refer to its parent, so the parent is the track that pointer movement
    // is measured on.
    const RectTransform& area =
        handle != nullptr && handle->GetParent() != nullptr ? handle->GetParent()->Rect() : Rect();
    const Vector2 from = area.WorldToLocal(mDragStartPoint);
    const Vector2 to = area.WorldToLocal(eventData.position);
    const Vector2 size = area.GetSize();
    // The handle can travel only the part it does not cover: 200 long with size 0.25 leaves 150,
    // so moving 75 changes the value by 0.5. Size 1 leaves nothing to drag.
    const float length = (Axis() == 0 ? size.x : size.y) * (1.0f - mSize);
    if (length <= 0.0f) {
        return;
    }
    float delta = (Axis() == 0 ? to.x - from.x : to.y - from.y) / length;
    if (IsReverse()) {
        delta = -delta;
    }
    SetValue(mDragStartValue + delta);
}

} // namespace engine
