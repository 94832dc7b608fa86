#pragma once
// Base of the components that place and size their children: it collects the
// children that take part (active, with a rectangle, not ignoring layout),
// reports its own layout values from them, and offers the placing helpers.
//
// Data fields: "padding" ([left, right, top, bottom] whole canvas units),
// "childAlignment" (0 upper left .. 8 lower right, rows of three).
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {
class FieldReadContext;
}

namespace Engine::UI {

class RectTransform;

struct LayoutPadding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    bool operator==(const LayoutPadding&) const = default;
};

void ReadValue(const nlohmann::json& j, LayoutPadding& out, FieldReadContext& c);

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
public:
    static void DescribeFields(FieldTable<LayoutGroup> t);

    const LayoutPadding& Padding() const { return padding_; }
    void SetPadding(const LayoutPadding& padding);
    ChildAlignment GetChildAlignment() const { return alignment_; }
    void SetChildAlignment(ChildAlignment alignment);

    // Collects the children that take part; subclasses call it first.
    void CalculateLayoutInputHorizontal() override;

    float MinWidth() const override { return totalMin_.x; }
    float PreferredWidth() const override { return totalPreferred_.x; }
    float FlexibleWidth() const override { return totalFlexible_.x; }
    float MinHeight() const override { return totalMin_.y; }
    float PreferredHeight() const override { return totalPreferred_.y; }
    float FlexibleHeight() const override { return totalFlexible_.y; }
    int LayoutPriority() const override { return 0; }

    // The children laid out in the last run, in sibling order.
    const std::vector<RectTransform*>& RectChildren() const { return children_; }

    // Lays out again at the canvas's next update.
    void SetDirty() const;

protected:
    LayoutGroup() = default;

    float TotalMin(int axis) const { return totalMin_[axis]; }
    float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexible(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Where content of this size starts along an axis, after the padding and
    // the alignment share of the space left over.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0, 0.5 or 1: the alignment along an axis (left/top is 0).
    float GetAlignmentOnAxis(int axis) const;
    // Places a child `pos` from the top-left inside this rectangle, giving
    // it `size` along the axis, or keeping its own size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    RectTransform& OwnRect() const;

    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<RectTransform*> children_;

private:
    LayoutPadding padding_;
    ChildAlignment alignment_ = ChildAlignment::UpperLeft;
    Vector2 totalMin_;
    Vector2 totalPreferred_;
    Vector2 totalFlexible_;
};

}  // namespace Engine::UI
