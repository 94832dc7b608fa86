#pragma once
// A scroll view: its content rectangle moves inside a viewport, dragged by
// the pointer or the mouse wheel, horizontally, vertically or both. After a
// drag the content glides on (inertia) and slows down; at the ends it stops
// (clamped), springs back (elastic, with some give while dragged) or goes on
// (unrestricted). The normalised position runs from 0 to 1 on each axis:
// (0, 0) shows the bottom-left end of the content, (0, 1) its top-left.
//
// Data fields: "content", "viewport" (ids of objects with rectangles; the
// viewport defaults to this object), "horizontal", "vertical",
// "movementType" (0 unrestricted, 1 elastic, 2 clamped), "elasticity"
// (seconds to spring back), "inertia", "decelerationRate" (the share of speed
// kept after a second), "scrollSensitivity" (canvas units per wheel step).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Bounds.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace Engine::UI {

enum class MovementType : std::uint8_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    static void DescribeFields(FieldTable<ScrollRect>& t);

    // Raised with the normalised position whenever the content moved.
    UiEvent<Vector2> onValueChanged;

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content);
    // The viewport, or this object's own rectangle when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType GetMovementType() const { return movement_; }
    void SetMovementType(MovementType type);
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    float DecelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float rate) { deceleration_ = rate; }
    float ScrollSensitivity() const { return sensitivity_; }
    void SetScrollSensitivity(float s) { sensitivity_ = s; }

    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = Vector2::Zero(); }
    bool IsDragging() const { return dragging_; }

    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    // Moves the content so that `item` (inside the content) is in view: at
    // the viewport's centre when `center`, otherwise just inside its nearer
    // edge (an item already in view stays). Only the axes the view scrolls
    // along move; a view that is not unrestricted stays within its ends.
    // Returns the content's new anchored position.
    Vector2 ScrollToItem(const RectTransform& item, bool center);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    void EnsureLayout() const;
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedAxis(int axis) const;
    void SetNormalizedAxis(float value, int axis);
    void RaiseIfMoved();

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float sensitivity_ = 1;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    mutable Bounds viewBounds_;
    mutable Bounds contentBounds_;
    Vector2 lastPosition_;
    Bounds lastViewBounds_;
    Bounds lastContentBounds_;
    bool haveLast_ = false;
};

}  // namespace Engine::UI
