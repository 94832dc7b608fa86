/*
 * Computes a UI element's rectangle from its parent's and writes the pivot's place into the
 * element's Transform. Layout setters read the anchored position through Validate, change their
 * fields, then pass that position to Recalculate, which refreshes the cached rectangle and tells
 * size listeners and child rectangles. The anchored position is not stored: it is the Transform's
 * local place minus the cached anchor reference point. Getters such as GetRect also go through
 * Validate, so a mere read can recompute the rectangle and run listeners.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "foundations/logging/KVTLogger.h"

namespace Engine::UI {

void RectTransform::DescribeFields(FieldTable<RectTransform>& t) {
    t.Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition,
                  &RectTransform::SetAnchoredPosition);
}

RectTransform* RectTransform::Of(const Object& object) {
    // The class is final: comparing the exact type is enough.
    for (Component& c : object.Components())
        if (typeid(c) == typeid(RectTransform)) return static_cast<RectTransform*>(&c);
    return nullptr;
}

RectTransform* RectTransform::ParentRect() const {
    Object* parent = GetObject().Parent();
    if (!parent) return nullptr;
    // The cached rectangle is used while the parent is the one last seen; a handle that no longer
    // resolves falls through to a new search.
    if (parentSeen_ == Handle<Object>(parent))
        if (RectTransform* cached = parentRect_.Get()) return cached;
    return Of(*parent);
}

Rect RectTransform::ParentRectValue() const {
    if (const RectTransform* parent = ParentRect()) {
        parent->Validate();
        return parent->rect_;
    }
    return Rect();
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
    const Vector2 lo{parent.x + anchorMin_.x * parent.width,
                     parent.y + anchorMin_.y * parent.height};
    const Vector2 hi{parent.x + anchorMax_.x * parent.width,
                     parent.y + anchorMax_.y * parent.height};
    // With a parent starting at x -100, 200 wide, anchors 0 and 1 and pivot 0.25, the reference is
    // -100 + 200 * 0.25 = -50.
    return lo + Vector2::Scale(hi - lo, pivot_);
}

void RectTransform::Validate() const {
    Object* parent = GetObject().Parent();
    // initialised_ is tested too, because a new root element has no parent and has seen none, so
    // the handles alone would match.
    if (initialised_ && parentSeen_ == Handle<Object>(parent)) return;
    // New here or under a new parent: the Transform was placed by whoever
    // moved it, so the anchored position is read from where it stands.
    Recalculate(nullptr);
}

void RectTransform::Recalculate(const Vector2* anchoredPosition) const {
    Transform& t = GetObject().GetTransform();
    const Vector3 local = t.LocalPosition();
    const Rect parent = ParentRectValue();
    // ParentRect must run before parentSeen_ is updated; the other way round, the old parent's
    // cached rectangle would pass for the new one's.
    parentRect_ = Handle<RectTransform>(ParentRect());
    parentSeen_ = Handle<Object>(GetObject().Parent());

    const Vector2 lo{parent.x + anchorMin_.x * parent.width,
                     parent.y + anchorMin_.y * parent.height};
    const Vector2 hi{parent.x + anchorMax_.x * parent.width,
                     parent.y + anchorMax_.y * parent.height};
    // Anchors spanning 200 units with a size delta of -20 give a length of 180; with pivot 0.5 the
    // rectangle then runs from -90 to 90.
    const Vector2 size = hi - lo + sizeDelta_;
    anchorReference_ = AnchorReference(parent);
    if (anchoredPosition && !positionDriven_) {
        const Vector2 want = anchorReference_ + *anchoredPosition;
        if (local.x != want.x || local.y != want.y) t.SetLocalPosition({want.x, want.y, local.z});
    }

    const Rect r(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
    const bool first = !initialised_;
    initialised_ = true;
    if (!first && r == rect_) return;
    // A pivot change shifts the rectangle without resizing it, so it reaches the children but not
    // the size listeners.
    const bool resized = first || r.Size() != rect_.Size();
    // Like initialised_ and parentSeen_ above, rect_ is set before the calls below: children read
    // it through ParentRectValue, whose Validate would otherwise recompute this element again.
    rect_ = r;
    ++rectVersion_;
    if (resized) NotifySizeListeners();
    NotifyChildren();
}

void RectTransform::NotifyChildren() const {
    for (Object& child : GetObject().Children()) {
        RectTransform* rt = Of(child);
        // Children not yet computed are left out; their own first Validate reads the parent's
        // rectangle.
        if (!rt || !rt->initialised_) continue;
        // Keep the child's anchored position against the parent's new rectangle.
        const Vector3 local = child.GetTransform().LocalPosition();
        // This needs the child's old reference point, before Recalculate replaces it.
        const Vector2 kept = Vector2(local.x, local.y) - rt->anchorReference_;
        rt->Recalculate(&kept);
    }
}

void RectTransform::NotifySizeListeners() const {
    for (Component& c : GetObject().Components()) {
        auto* listener = dynamic_cast<IRectSizeListener*>(&c);
        if (!listener) continue;
        // A listener that throws is logged, so the later listeners and the children are still
        // told.
        try {
            listener->OnRectSizeChanged();
        } catch (...) {
            KVT::Common::KVTLogger::LogCurrentException("RectTransform", "rect size listener");
        }
    }
}

Vector2 RectTransform::AnchoredPosition() const {
    Validate();
    const Vector3 local = GetObject().GetTransform().LocalPosition();
    return Vector2(local.x, local.y) - anchorReference_;
}

Vector3 RectTransform::AnchoredPosition3D() const {
    const Vector2 p = AnchoredPosition();
    return {p.x, p.y, GetObject().GetTransform().LocalPosition().z};
}

Vector2 RectTransform::OffsetMin() const {
    return AnchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::OffsetMax() const {
    return AnchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, anchorMax_);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Read before the fields change, since Validate may recompute with them.
    const Vector2 kept = AnchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    Recalculate(&kept);
}

void RectTransform::SetPivot(Vector2 v) {
    const Vector2 kept = AnchoredPosition();
    pivot_ = v;
    Recalculate(&kept);
}

void RectTransform::SetSizeDelta(Vector2 v) {
    const Vector2 kept = AnchoredPosition();
    sizeDelta_ = v;
    Recalculate(&kept);
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Validate();
    Recalculate(&v);
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    SetAnchoredPosition({v.x, v.y});
    Transform& t = GetObject().GetTransform();
    const Vector3 local = t.LocalPosition();
    if (local.z != v.z) t.SetLocalPosition({local.x, local.y, v.z});
}

void RectTransform::SetAnchoredPositionAxis(Axis axis, float value) {
    Vector2 p = AnchoredPosition();
    p[static_cast<int>(axis)] = value;
    SetAnchoredPosition(p);
}

void RectTransform::SetSizeDeltaAxis(Axis axis, float value) {
    Vector2 s = sizeDelta_;
    s[static_cast<int>(axis)] = value;
    SetSizeDelta(s);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // The opposite corner must stay put, so the pivot moves by 1 - pivot of the shift and the size
    // loses the whole shift. With position 0, size delta 100 and pivot 0.25, moving offsetMin from
    // -25 to -5 gives position 15 and size delta 80, and offsetMax stays 75.
    const Vector2 shift = v - OffsetMin();
    const Vector2 kept = AnchoredPosition() + Vector2::Scale(shift, Vector2::One() - pivot_);
    sizeDelta_ -= shift;
    Recalculate(&kept);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 shift = v - OffsetMax();
    const Vector2 kept = AnchoredPosition() + Vector2::Scale(shift, pivot_);
    sizeDelta_ += shift;
    Recalculate(&kept);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Vector2 parentSize = ParentRectValue().Size();
    // Anchors at 0.25 and 0.75 of a parent 400 wide already span 200, so a size of 150 needs a
    // delta of -50.
    SetSizeDeltaAxis(axis, size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]));
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool far = edge == Edge::Top || edge == Edge::Right;
    Vector2 kept = AnchoredPosition();
    anchorMin_[i] = anchorMax_[i] = far ? 1.0f : 0.0f;
    sizeDelta_[i] = size;
    // For the right edge, inset 10, size 100 and pivot 0.5 put the pivot at -10 - 50 = -60, so the
    // right side ends 10 inside the parent.
    kept[i] = far ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
    Recalculate(&kept);
}

void RectTransform::PlaceFromTopLeft(Axis axis, float inset, float size) {
    const int i = static_cast<int>(axis);
    Vector2 kept = AnchoredPosition();
    // Both axes are re-anchored, yet the other one keeps its anchored position and size delta, now
    // measured from the top-left corner.
    anchorMin_ = anchorMax_ = Vector2(0, 1);
    sizeDelta_[i] = size;
    kept[i] = i == 0 ? inset + size * pivot_.x : -inset - size * (1.0f - pivot_.y);
    Recalculate(&kept);
}

Rect RectTransform::GetRect() const {
    Validate();
    return rect_;
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = GetRect();
    return {Vector3(r.x, r.y, 0), Vector3(r.x, r.y + r.height, 0),
            Vector3(r.x + r.width, r.y + r.height, 0), Vector3(r.x + r.width, r.y, 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    std::array<Vector3, 4> corners = GetLocalCorners();
    const Matrix4x4& m = GetObject().GetTransform().LocalToWorld();
    for (Vector3& c : corners) c = m.MultiplyPoint3x4(c);
    return corners;
}

void RectTransform::SetPositionDriven(bool driven) {
    positionDriven_ = driven;
}

void RectTransform::OnCreated() {
    Validate();
}

void RectTransform::OnEnabled() {
    Canvas::MarkDirty(GetObject(), CanvasDirty::Structure);
}

void RectTransform::OnDisabled() {
    Canvas::MarkDirty(GetObject(), CanvasDirty::Structure);
}

}  // namespace Engine::UI
