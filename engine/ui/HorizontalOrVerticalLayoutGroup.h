#pragma once
// Lays its children out in a row (horizontal) or a column (vertical), with
// spacing between them. Along the row each child gets its preferred size,
// shrunk towards its minimum when space is short and grown by its flexible
// share when there is more; across the row it fills the inner height up to its
// preferred size (or all of it when flexible). A group that does not control
// a child's size only places the child. Force-expand makes every child at
// least flexible 1 on that axis. Space left over is placed by the alignment.
//
// Data fields: those of LayoutGroup, "spacing", "childControlWidth",
// "childControlHeight", "childForceExpandWidth", "childForceExpandHeight".
#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    static void DescribeFields(FieldTable<HorizontalOrVerticalLayoutGroup> t);

    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    bool ChildControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool v);
    bool ChildControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool v);
    bool ChildForceExpandWidth() const { return expandWidth_; }
    void SetChildForceExpandWidth(bool v);
    bool ChildForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpandHeight(bool v);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

    void CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);

private:
    LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
    // As worked out in the inputs round (the children are the same then).
    LayoutSizes Sizes(std::size_t child, int axis) const;

    bool vertical_;
    // Each child's sizes per axis, from the inputs round to the placing one.
    std::vector<LayoutSizes> sizes_[2];
    float spacing_ = 0;
    bool controlWidth_ = true;
    bool controlHeight_ = true;
    bool expandWidth_ = true;
    bool expandHeight_ = true;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    static void DescribeFields(FieldTable<HorizontalLayoutGroup>& t);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    static void DescribeFields(FieldTable<VerticalLayoutGroup>& t);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace Engine::UI
