/*
 * Scrolls a content rectangle inside a viewport by drag, wheel, code and per-frame motion.
 * UpdateBounds measures both in the viewport's space, and CalculateOffset works from that last
 * measurement, so the bounds must be fresh before it is asked. Drag and wheel turn input into a
 * wanted anchored position, correct it as the movement type requires and hand it to
 * SetContentAnchoredPosition. OnFrame springs back or glides while no drag is on, derives the
 * velocity during one, and lets RaiseIfMoved compare with the previous frame to raise
 * onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/math/MathUtil.h"
#include "engine/math/SmoothDamp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine::UI {

namespace {

// How far an elastic view gives when dragged `over` past its end.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // The give grows ever more slowly and stays below viewSize. With over at 50 and a view of 100,
    // 50 * 0.55 / 100 = 0.275, and (1 - 1 / 1.275) * 100 is about 21.6.
    return (1.0f - 1.0f / (std::fabs(over) * 0.55f / viewSize + 1.0f)) * viewSize *
           (over < 0 ? -1.0f : 1.0f);
}

Bounds BoundsOf(const Vector3& a, const Vector3& b) {
    return Bounds::MinMax(Vector3::Min(a, b), Vector3::Max(a, b));
}

}  // namespace

void ScrollRect::DescribeFields(FieldTable<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content_)
        .Field("viewport", &ScrollRect::viewport_)
        .Field("horizontal", &ScrollRect::horizontal_)
        .Field("vertical", &ScrollRect::vertical_)
        .Property("movementType", &ScrollRect::GetMovementType, &ScrollRect::SetMovementType)
        .Field("elasticity", &ScrollRect::elasticity_)
        .Field("inertia", &ScrollRect::inertia_)
        .Field("decelerationRate", &ScrollRect::deceleration_)
        .Field("scrollSensitivity", &ScrollRect::sensitivity_);
}

void ScrollRect::SetContent(RectTransform* content) {
    content_ = Handle<RectTransform>(content);
    // Forgetting the last sample makes the next RaiseIfMoved just record the new content, without
    // reporting the swap as a movement.
    haveLast_ = false;
}

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return RectTransform::Of(GetObject());
}

void ScrollRect::SetViewport(RectTransform* viewport) {
    viewport_ = Handle<RectTransform>(viewport);
    haveLast_ = false;
}

void ScrollRect::SetMovementType(MovementType type) {
    // A number above 2 becomes Elastic.
    movement_ = static_cast<int>(type) <= 2 ? type : MovementType::Elastic;
}

// Called before UpdateBounds where the layout has to be current; it does nothing outside a canvas.
void ScrollRect::EnsureLayout() const {
    if (Canvas* c = GetObject().FindInParents<Canvas>(true)) c->UpdateNow();
}

void ScrollRect::UpdateBounds() const {
    const RectTransform* view = Viewport();
    const RectTransform* content = Content();
    if (!view) {
        viewBounds_ = contentBounds_ = Bounds();
        return;
    }
    const Rect vr = view->GetRect();
    viewBounds_ = Bounds({vr.Center().x, vr.Center().y, 0}, {vr.width, vr.height, 0});
    if (!content) {
        contentBounds_ = Bounds();
        return;
    }
    const Transform& vt = view->GetObject().GetTransform();
    const auto corners = content->GetWorldCorners();
    // The four corners are converted one by one because the content may be rotated or scaled
    // against the viewport; the result is the axis-aligned box around them.
    Vector3 lo = vt.InverseTransformPoint(corners[0]), hi = lo;
    for (const Vector3& c : corners) {
        const Vector3 p = vt.InverseTransformPoint(c);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    Bounds b = BoundsOf(lo, hi);
    // Content smaller than the view counts as filling it, placed by its pivot.
    Vector3 size = b.Size(), centre = b.center;
    const Vector2 pivot = content->Pivot();
    const Vector3 excess = viewBounds_.Size() - size;
    // Content 60 wide in a view of 100 leaves an excess of 40. With pivot 0 the centre moves right
    // by 20, so the box grows from its left edge; with pivot 1 it keeps its right edge.
    if (excess.x > 0) {
        centre.x -= excess.x * (pivot.x - 0.5f);
        size.x = viewBounds_.Size().x;
    }
    if (excess.y > 0) {
        centre.y -= excess.y * (pivot.y - 0.5f);
        size.y = viewBounds_.Size().y;
    }
    contentBounds_ = Bounds(centre, size);
}

// Returns the correction that closes a gap between content and view after a move by delta, or zero
// where there is none. With a view from 0 to 100 and content from 20 to 320, minOffset is -20, so
// the content goes back left by 20. UpdateBounds makes the content at least as large as the view,
// so gaps cannot open at both ends.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movement_ == MovementType::Unrestricted) return offset;
    Vector3 lo = contentBounds_.Min(), hi = contentBounds_.Max();
    const Vector3 vlo = viewBounds_.Min(), vhi = viewBounds_.Max();
    if (horizontal_) {
        lo.x += delta.x;
        hi.x += delta.x;
        const float maxOffset = vhi.x - hi.x, minOffset = vlo.x - lo.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        lo.y += delta.y;
        hi.y += delta.y;
        const float maxOffset = vhi.y - hi.y, minOffset = vlo.y - lo.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = Content();
    if (!content) return;
    const Vector2 now = content->AnchoredPosition();
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position == now) return;
    content->SetAnchoredPosition(position);
    // Measured again at once, so that later checks in the same frame see the move.
    UpdateBounds();
}

float ScrollRect::NormalizedAxis(int axis) const {
    UpdateBounds();
    const float content = contentBounds_.Size()[axis], view = viewBounds_.Size()[axis];
    const float viewMin = viewBounds_.Min()[axis], contentMin = contentBounds_.Min()[axis];
    // UpdateBounds has widened small content to the view's size, so it lands here, which also
    // avoids dividing by zero.
    if (content <= view || Math::Approximately(content, view))
        return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (content - view);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    RectTransform* content = Content();
    if (!content) return;
    EnsureLayout();
    UpdateBounds();
    const float hidden = contentBounds_.Size()[axis] - viewBounds_.Size()[axis];
    // The inverse of NormalizedAxis: with a view from 0 to 100, content 300 long and value 0.25,
    // 200 is hidden and the content's minimum goes to -50.
    const float wantedMin = viewBounds_.Min()[axis] - value * hidden;
    // The move in the viewport's space, carried into the content's parent.
    Vector3 move;
    move[axis] = wantedMin - contentBounds_.Min()[axis];
    const Transform& vt = Viewport()->GetObject().GetTransform();
    Vector3 local = vt.TransformVector(move);
    if (const Object* parent = content->GetObject().Parent())
        local = parent->GetTransform().InverseTransformVector(local);
    Transform& ct = content->GetObject().GetTransform();
    Vector3 p = ct.LocalPosition();
    // Moves of 0.01 or less are dropped and leave the velocity alone. The Transform is written
    // directly, and the anchored position follows from it.
    if (std::fabs(local[axis]) > 0.01f) {
        p[axis] += local[axis];
        ct.SetLocalPosition(p);
        velocity_[axis] = 0;
        UpdateBounds();
    }
}

Vector2 ScrollRect::NormalizedPosition() const {
    return {NormalizedAxis(0), NormalizedAxis(1)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedAxis(position.x, 0);
    SetNormalizedAxis(position.y, 1);
}

float ScrollRect::HorizontalNormalizedPosition() const {
    return NormalizedAxis(0);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedAxis(value, 0);
}

float ScrollRect::VerticalNormalizedPosition() const {
    return NormalizedAxis(1);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedAxis(value, 1);
}

Vector2 ScrollRect::ScrollToItem(const RectTransform& item, bool center) {
    RectTransform* content = Content();
    RectTransform* view = Viewport();
    if (!content || !view) return {};
    EnsureLayout();
    UpdateBounds();
    const Transform& vt = view->GetObject().GetTransform();
    const auto corners = item.GetWorldCorners();
    Vector3 lo = vt.InverseTransformPoint(corners[0]), hi = lo;
    for (const Vector3& c : corners) {
        const Vector3 p = vt.InverseTransformPoint(c);
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    Vector3 move;
    const Vector3 vlo = viewBounds_.Min(), vhi = viewBounds_.Max();
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal_ : !vertical_) continue;
        if (center) {
            move[axis] = (vlo[axis] + vhi[axis]) * 0.5f - (lo[axis] + hi[axis]) * 0.5f;
        } else if (hi[axis] - lo[axis] > vhi[axis] - vlo[axis]) {
            // Larger than the view: show its start (left, or top).
            move[axis] = axis == 0 ? vlo.x - lo.x : vhi.y - hi.y;
        } else if (lo[axis] < vlo[axis]) {
            // An item from -130 to -110 in a view from -100 to 0 needs a move of 30; an item
            // already in view matches no branch and needs none.
            move[axis] = vlo[axis] - lo[axis];
        } else if (hi[axis] > vhi[axis]) {
            move[axis] = vhi[axis] - hi[axis];
        }
    }
    Vector3 local = vt.TransformVector(move);
    if (const Object* parent = content->GetObject().Parent())
        local = parent->GetTransform().InverseTransformVector(local);
    Vector2 position = content->AnchoredPosition() + Vector2(local.x, local.y);
    // Near the content's ends this holds its edge at the view's, so an item there may end up off
    // centre.
    if (movement_ != MovementType::Unrestricted)
        position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
    velocity_ = Vector2::Zero();
    return content->AnchoredPosition();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = Vector2::Zero();
}

// Records the drag's start in the viewport's space. If the pointer's ray misses the plane,
// dragging_ is not set here.
void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* view = Viewport();
    if (!view || !Content()) return;
    UpdateBounds();
    const Canvas* canvas = GetObject().FindInParents<Canvas>(true);
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, canvas,
                                                                  pointerStart_))
        return;
    contentStart_ = Content()->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* view = Viewport();
    if (!dragging_ || !view || !Content()) return;
    Vector2 cursor;
    const Canvas* canvas = GetObject().FindInParents<Canvas>(true);
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, data.position, canvas,
                                                                  cursor))
        return;
    UpdateBounds();
    // Taken from the start of the drag and not from the last event, so corrections along the way
    // do not add up and the content comes back under the pointer.
    Vector2 position = contentStart_ + (cursor - pointerStart_);
    const Vector2 offset = CalculateOffset(position - Content()->AnchoredPosition());
    position += offset;
    if (movement_ == MovementType::Elastic) {
        // The offset has put the content at its edge; taking the rubber share back lets it go
        // past. An offset of -50 in a view of 100 leaves it about 21.6 beyond.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.Size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.Size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // The velocity is kept, so OnFrame can glide on from it.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    RectTransform* content = Content();
    if (!content) return;
    EnsureLayout();
    UpdateBounds();
    Vector2 delta = data.scrollDelta;
    // With one axis in use the stronger wheel component drives it, so a sideways wheel also
    // scrolls a vertical view.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    // Turning the wheel up shows what is above: the content moves down.
    Vector2 position = content->AnchoredPosition() - delta * sensitivity_;
    // Elastic may overshoot here; OnFrame pulls it back.
    if (movement_ == MovementType::Clamped)
        position += CalculateOffset(position - content->AnchoredPosition());
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnFrame() {
    RectTransform* content = Content();
    if (!content) return;
    const float dt = GetWorld().Clock().RealStepF();
    EnsureLayout();
    UpdateBounds();
    const Vector2 offset = CalculateOffset(Vector2::Zero());
    if (!dragging_ && dt > 0 && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            // The offset is the distance back to the edge, so position plus offset is the spring's
            // target. Its speed is carried between frames in velocity_ and cut to zero below 1.
            if (movement_ == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity_[axis];
                // An elastic return has no speed limit.
                position[axis] =
                    Math::SmoothDamp(position[axis], position[axis] + offset[axis], speed,
                                     elasticity_, std::numeric_limits<float>::infinity(), dt);
                if (std::fabs(speed) < 1) speed = 0;
                velocity_[axis] = speed;
            } else if (inertia_) {
                // The rate is the share of speed left after one second, whatever the frame rate:
                // 0.25 over half a second leaves 0.5.
                velocity_[axis] *= std::pow(deceleration_, dt);
                if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * dt;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movement_ == MovementType::Clamped)
            position += CalculateOffset(position - content->AnchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        // lastPosition_ still holds the previous frame's place, since RaiseIfMoved overwrites it
        // later. Moving 8 units in 0.016 seconds gives 500 per second, and from rest the blend of
        // 0.16 brings velocity_ to 80.
        const Vector2 now = (content->AnchoredPosition() - lastPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, now, dt * 10);
    }
    RaiseIfMoved();
}

void ScrollRect::RaiseIfMoved() {
    const RectTransform* content = Content();
    if (!content) return;
    const Vector2 position = content->AnchoredPosition();
    const bool moved =
        haveLast_ && (position != lastPosition_ || !(viewBounds_ == lastViewBounds_) ||
                      !(contentBounds_ == lastContentBounds_));
    lastPosition_ = position;
    lastViewBounds_ = viewBounds_;
    lastContentBounds_ = contentBounds_;
    haveLast_ = true;
    // The samples are stored before handlers run, so a handler that scrolls the content is noticed
    // at the next comparison.
    if (moved) onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnDisabled() {
    dragging_ = false;
    velocity_ = Vector2::Zero();
    // The first comparison after this records a new sample without raising the event.
    haveLast_ = false;
}

}  // namespace Engine::UI
