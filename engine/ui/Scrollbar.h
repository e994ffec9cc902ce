#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EnumJson.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
ENGINE_ENUM_JSON(ScrollbarDirection, {{ScrollbarDirection::LeftToRight, "LeftToRight"},
                                      {ScrollbarDirection::RightToLeft, "RightToLeft"},
                                      {ScrollbarDirection::BottomToTop, "BottomToTop"},
                                      {ScrollbarDirection::TopToBottom, "TopToBottom"}})

// A bar whose handle covers `size` of its sliding area at position `value` (0..1). Linked to a
// scroll view, value 1 is the top of the content with the default BottomToTop direction.
// Template properties: those of Selectable, value, size, direction, handleRect (reference to the
// handle, by convention "Sliding Area/Handle").
class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

    float GetValue() const { return mValue; }
    // Fires the change event when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float GetSize() const { return mSize; }
    void SetSize(float size);
    UiEvent<float>& OnValueChanged() { return mOnValueChanged; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void UpdateVisuals();
    int Axis() const;
    bool IsReverse() const;

    float mValue = 0.0f;
    float mSize = 0.2f;
    ScrollbarDirection mDirection = ScrollbarDirection::BottomToTop;
    Ref<GameObject> mHandleRect;
    UiEvent<float> mOnValueChanged;
    float mDragStartValue = 0.0f;
    Vector2 mDragStartPoint;
};

} // namespace engine
