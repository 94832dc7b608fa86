#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along
// it. The fill rectangle stretches from the start to the value and the
// handle sits at the value, both within their parents. `onValueChanged` is
// raised only when the value changes.
//
// Data fields: those of Selectable, "fillRect", "handleRect" (ids of objects
// with rectangles), "direction" (0 left to right, 1 right to left, 2 bottom
// to top, 3 top to bottom), "minValue", "maxValue", "wholeNumbers", "value".
#include <cstdint>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI {

enum class SliderDirection : std::uint8_t {
    LeftToRight = 0,
    RightToLeft = 1,
    BottomToTop = 2,
    TopToBottom = 3
};

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    static void DescribeFields(FieldTable<Slider>& t);

    UiEvent<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    float MinValue() const { return min_; }
    void SetMinValue(float v);
    float MaxValue() const { return max_; }
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection d);
    RectTransform* FillRect() const { return fill_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handle_.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

protected:
    void OnEnabled() override;

private:
    void Set(float value, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    int AxisIndex() const;
    bool Reversed() const;

    Handle<RectTransform> fill_;
    Handle<RectTransform> handle_;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    // Where in the handle it was grabbed, so it does not jump.
    Vector2 grabOffset_;
};

}  // namespace Engine::UI
