/*
 * Maps a pointer position on a track to a value, and the value back to anchors for the fill and
 * the handle. A press or drag goes through UpdateDrag and SetNormalizedValue to Set, which clamps,
 * redraws and then notifies. The range setters pass the current value through Set again, so it
 * stays within the new limits.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

// These entries bind the members, not the setters, so loaded values may arrive in any order and
// out of range; OnEnabled clamps the value afterwards.
void Slider::DescribeFields(FieldTable<Slider>& t) {
    Selectable::DescribeFields(t.As<Selectable>());
    t.Field("fillRect", &Slider::fill_)
        .Field("handleRect", &Slider::handle_)
        .Field("direction", &Slider::direction_)
        .Field("minValue", &Slider::min_)
        .Field("maxValue", &Slider::max_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("value", &Slider::value_);
}

int Slider::AxisIndex() const {
    return direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom
               ? 1
               : 0;
}

bool Slider::Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

// The minimum may be larger than the maximum, which makes the slider run backwards, so the bounds
// are sorted before clamping.
float Slider::ClampValue(float v) const {
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = Math::Clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

// Equal limits give 0, as there is no span to divide by. With limits 10 and 20, a value of 15
// gives 0.5.
float Slider::NormalizedValue() const {
    if (Math::Approximately(min_, max_)) return 0;
    return Math::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(Math::Lerp(min_, max_, value));
}

// Compares after clamping and rounding, so a drag within one whole step raises nothing. The
// visuals are updated first, so listeners find the handle already in place.
void Slider::Set(float value, bool notify) {
    const float v = ClampValue(value);
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    // Needed even when Set returns early: with value 5 in 0 to 10, raising the minimum to 4 keeps
    // the value but moves its share from 0.5 to about 0.17.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(SliderDirection d) {
    direction_ = static_cast<int>(d) <= 3 ? d : SliderDirection::LeftToRight;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fill_ = Handle<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handle_ = Handle<RectTransform>(rect);
    UpdateVisuals();
}

// Anchors are fractions of the parent, and the cross axis keeps its full 0 to 1. At n = 0.25 from
// right to left, the fill spans 0.75 to 1 and the handle sits at 0.75.
void Slider::UpdateVisuals() {
    const int axis = AxisIndex();
    const float n = NormalizedValue();
    if (RectTransform* fill = fill_.Get()) {
        Vector2 lo = Vector2::Zero(), hi = Vector2::One();
        if (Reversed())
            lo[axis] = 1 - n;
        else
            hi[axis] = n;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handle_.Get()) {
        Vector2 lo = Vector2::Zero(), hi = Vector2::One();
        lo[axis] = hi[axis] = Reversed() ? 1 - n : n;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    // The track is the handle's parent (or the fill's, without a handle).
    RectTransform* moving = handle_.Get() ? handle_.Get() : fill_.Get();
    RectTransform* track = moving ? moving->ParentRect() : nullptr;
    if (!track) return;
    const Rect r = track->GetRect();
    const int axis = AxisIndex();
    if (r.Size()[axis] <= 0) return;
    Vector2 local;
    const Canvas* canvas = GetObject().FindInParents<Canvas>(true);
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, data.position, canvas,
                                                                  local))
        return;
    // Measures from the track's lower corner. With a track from -100 to 100, a local x of 50
    // becomes 150; a grab offset of 10 leaves 140 / 200 = 0.7, or 0.3 when reversed.
    local -= r.Position();
    const float t = Math::Clamp01((local - grabOffset_)[axis] / r.Size()[axis]);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (!IsInteractable()) return;
    // Cleared first, or a press on the bare track would reuse the offset of an earlier grab.
    grabOffset_ = Vector2::Zero();
    const Canvas* canvas = GetObject().FindInParents<Canvas>(true);
    RectTransform* handle = handle_.Get();
    Vector2 local;
    if (handle &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, data.position, canvas,
                                                                 local) &&
        handle->GetRect().Contains(local)) {
        // Grabbed the handle: keep where it was taken (from its centre).
        grabOffset_ = local - handle->GetRect().Center();
    } else {
        UpdateDrag(data);
    }
}

void Slider::OnDrag(PointerEventData& data) {
    // Checked again on each drag event, since the control may be switched off during the drag.
    if (!IsInteractable()) return;
    UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    // A slider follows the pointer from its first movement.
    data.useDragThreshold = false;
}

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    // Assigned directly rather than through Set, so correcting a loaded value raises no event.
    value_ = ClampValue(value_);
    UpdateVisuals();
}

}  // namespace Engine::UI
