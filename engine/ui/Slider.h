#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EnumJson.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class GameObject;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
ENGINE_ENUM_JSON(SliderDirection, {{SliderDirection::LeftToRight, "LeftToRight"},
                                   {SliderDirection::RightToLeft, "RightToLeft"},
                                   {SliderDirection::BottomToTop, "BottomToTop"},
                                   {SliderDirection::TopToBottom, "TopToBottom"}})

// A value in [minValue, maxValue] set by pressing or dragging along the slider; the fill rect
// grows to the value and the handle sits at it.
// Template properties: those of Selectable, minValue, maxValue, wholeNumbers, value, direction,
// fillRect and handleRect (references to objects).
class Slider : public Selectable, public IDragHandler {
public:
    void Bind(Binder& binder) override;
    void Awake() override;

    float GetValue() const { return mValue; }
    // Clamped (and rounded for whole numbers); fires the change event when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float GetMinValue() const { return mMinValue; }
    float GetMaxValue() const { return mMaxValue; }
    void SetRange(float minValue, float maxValue);
    float GetNormalizedValue() const;
    void SetNormalizedValue(float normalized);
    UiEvent<float>& OnValueChanged() { return mOnValueChanged; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    float ClampValue(float value) const;
    void UpdateVisuals();
    void SetFromPointer(Vector2 canvasPoint);
    bool IsReverse() const;
    int Axis() const;

    float mMinValue = 0.0f;
    float mMaxValue = 1.0f;
    bool mWholeNumbers = false;
    float mValue = 0.0f;
    SliderDirection mDirection = SliderDirection::LeftToRight;
    Ref<GameObject> mFillRect;
    Ref<GameObject> mHandleRect;
    UiEvent<float> mOnValueChanged;
};

} // namespace engine
