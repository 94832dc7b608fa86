#pragma once
// The rectangle of a UI element, placed relative to its parent's rectangle.
// Anchors are normalised points of the parent's rectangle; the element's
// pivot sits at `anchoredPosition` from the anchor reference point (the
// anchors' rectangle at the pivot's fraction), and its size is the anchors'
// span plus `sizeDelta`. Lengths are canvas units, y up.
//
// The element's Transform holds the result: its local x and y are the pivot's
// place in the parent, so moving the Transform (a tween) moves the element and
// the anchored position follows. Changing anything here keeps the other
// properties as they are: new anchors keep the anchored position and size
// delta, a new pivot keeps the anchored position. Children follow a change of
// their parent's rectangle at once.
//
// Data fields: "anchorMin", "anchorMax", "anchoredPosition", "sizeDelta",
// "pivot".
#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine::UI {

enum class Axis : std::uint8_t { Horizontal = 0, Vertical = 1 };
enum class Edge : std::uint8_t { Left, Right, Top, Bottom };

class RectTransform final : public Component {
public:
    static void DescribeFields(FieldTable<RectTransform>& t);

    // The rectangle of an object, or null (a cheaper Find<RectTransform>).
    static RectTransform* Of(const Object& object);

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 Pivot() const { return pivot_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    Vector2 AnchoredPosition() const;
    Vector3 AnchoredPosition3D() const;
    // The corners' distances from the anchors: offsetMin from the lower-left
    // anchor to the lower-left corner, offsetMax from the upper-right anchor
    // to the upper-right corner.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetAnchoredPosition3D(Vector3 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // One component, keeping the other.
    void SetAnchoredPositionAxis(Axis axis, float value);
    void SetSizeDeltaAxis(Axis axis, float value);
    // Makes the element `size` long along an axis without touching its anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the element to one edge of its parent, `inset` inside it, with
    // the given length along that edge's axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // For layout groups: both anchors at the parent's top-left corner, and
    // along one axis the element `inset` from the parent's left (horizontal)
    // or top (vertical) edge, `size` long. In one step.
    void PlaceFromTopLeft(Axis axis, float inset, float size);

    // The rectangle in the element's own space: its minimum corner relative to
    // the pivot, and its size.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    // Corners in order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // The parent's rectangle component, or null at a root or under an object
    // without one.
    RectTransform* ParentRect() const;
    // Rises whenever the rectangle (size or place relative to the pivot)
    // changes, so caches can notice.
    std::uint32_t RectVersion() const { return rectVersion_; }

    // Catches up with a change this element cannot see on its own (a new
    // parent); the canvas calls it while walking its elements.
    void Validate() const;

    // The canvas places its root itself (in front of its camera): the root's
    // Transform position is then not written from the anchors.
    void SetPositionDriven(bool driven);
    bool IsPositionDriven() const { return positionDriven_; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Recomputes the rectangle and the Transform's place from the parent,
    // keeping the anchored position given (or the present one).
    void Recalculate(const Vector2* anchoredPosition = nullptr) const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    Rect ParentRectValue() const;
    void NotifyChildren() const;
    void NotifySizeListeners() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    // Derived, kept in step by Recalculate.
    mutable Rect rect_;
    mutable Vector2 anchorReference_;
    mutable Handle<Object> parentSeen_;
    mutable Handle<RectTransform> parentRect_;
    mutable bool initialised_ = false;
    mutable std::uint32_t rectVersion_ = 0;
    bool positionDriven_ = false;
};

// Implemented by components that want to hear when the rectangle of their
// object changes size (text that wraps, a graphic that rebuilds).
class IRectSizeListener {
public:
    virtual void OnRectSizeChanged() = 0;

protected:
    ~IRectSizeListener() = default;
};

}  // namespace Engine::UI
