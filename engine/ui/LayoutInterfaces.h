#pragma once
// The layout contract. Layout runs in two rounds, widths first (a text's
// height depends on its width): the inputs of every element are computed from
// the leaves up (CalculateLayoutInput*), then controllers set sizes and
// places from the root down (SetLayout*); then the same for heights.
//
// Layout elements report a minimum, preferred and flexible size per axis; a
// negative value means "no opinion". When several components of one object
// report, the highest priority wins, and among equals the largest value.
#include <cstdint>

namespace Engine::UI {

class RectTransform;

class ILayoutElement {
public:
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }

protected:
    ~ILayoutElement() = default;
};

// Sets sizes and places: of its children (layout groups) or of its own
// rectangle (a self controller, which runs before the groups on its object).
class ILayoutController {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool ControlsOwnRect() const { return false; }

protected:
    ~ILayoutController() = default;
};

// Children alignment inside a layout group.
enum class ChildAlignment : std::uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// An element's minimum, preferred and flexible size along one axis.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

namespace LayoutUtility {
// The layout values of an element's object, combined as described above.
// Preferred sizes are never below the minimum.
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
// All three in one look at the object's components.
LayoutSizes GetSizes(const RectTransform& rect, int axis);
// True when the object has an active layout element that asks to be left
// out of its parent's layout.
bool IgnoresLayout(const RectTransform& rect);
}  // namespace LayoutUtility

}  // namespace Engine::UI
