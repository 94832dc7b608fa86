#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/MathUtil.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void HorizontalOrVerticalLayoutGroup::DescribeFields(
    FieldTable<HorizontalOrVerticalLayoutGroup> t) {
    LayoutGroup::DescribeFields(t.As<LayoutGroup>());
    t.Property("spacing", &HorizontalOrVerticalLayoutGroup::Spacing,
               &HorizontalOrVerticalLayoutGroup::SetSpacing)
        .Property("childControlWidth", &HorizontalOrVerticalLayoutGroup::ChildControlWidth,
                  &HorizontalOrVerticalLayoutGroup::SetChildControlWidth)
        .Property("childControlHeight", &HorizontalOrVerticalLayoutGroup::ChildControlHeight,
                  &HorizontalOrVerticalLayoutGroup::SetChildControlHeight)
        .Property("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::ChildForceExpandWidth,
                  &HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth)
        .Property("childForceExpandHeight",
                  &HorizontalOrVerticalLayoutGroup::ChildForceExpandHeight,
                  &HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight);
}

void HorizontalOrVerticalLayoutGroup::SetSpacing(float spacing) {
    if (spacing == spacing_) return;
    spacing_ = spacing;
    SetDirty();
}

#define ENGINE_UI_FLAG_SETTER(Name, member)              \
    void HorizontalOrVerticalLayoutGroup::Name(bool v) { \
        if (v == member) return;                         \
        member = v;                                      \
        SetDirty();                                      \
    }
ENGINE_UI_FLAG_SETTER(SetChildControlWidth, controlWidth_)
ENGINE_UI_FLAG_SETTER(SetChildControlHeight, controlHeight_)
ENGINE_UI_FLAG_SETTER(SetChildForceExpandWidth, expandWidth_)
ENGINE_UI_FLAG_SETTER(SetChildForceExpandHeight, expandHeight_)
#undef ENGINE_UI_FLAG_SETTER

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child,
                                                        int axis) const {
    const bool control = axis == 0 ? controlWidth_ : controlHeight_;
    const bool expand = axis == 0 ? expandWidth_ : expandHeight_;
    LayoutSizes s;
    if (!control) {
        s.min = s.preferred = child.SizeDelta()[axis];
    } else {
        s = LayoutUtility::GetSizes(child, axis);
    }
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis) {
    const float padding =
        static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    const bool across = vertical_ != (axis == 1);
    std::vector<LayoutSizes>& sizes = sizes_[axis];
    sizes.clear();
    for (const RectTransform* child : children_) {
        const LayoutSizes s = ChildSizes(*child, axis);
        sizes.push_back(s);
        const float min = s.min, preferred = s.preferred, flexible = s.flexible;
        if (across) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    if (!across && !children_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Sizes(std::size_t child, int axis) const {
    const std::vector<LayoutSizes>& sizes = sizes_[axis];
    return child < sizes.size() ? sizes[child] : ChildSizes(*children_[child], axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const float size = OwnRect().GetRect().Size()[axis];
    const bool control = axis == 0 ? controlWidth_ : controlHeight_;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool across = vertical_ != (axis == 1);
    const float padding =
        static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    if (across) {
        const float inner = size - padding;
        for (std::size_t i = 0; i < children_.size(); ++i) {
            RectTransform* child = children_[i];
            const auto [min, preferred, flexible] = Sizes(i, axis);
            const float hi = flexible > 0 ? size : preferred;
            // Below the minimum wins over above the maximum.
            const float space = inner < min ? min : (inner > hi ? hi : inner);
            const float start = GetStartOffset(axis, space);
            if (control) {
                SetChildAlongAxis(*child, axis, start, space);
            } else {
                const float offset = (space - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offset);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float flexibleMultiplier = 0;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0)
            pos = GetStartOffset(axis, TotalPreferred(axis) - padding);
        else
            flexibleMultiplier = surplus / TotalFlexible(axis);
    }
    float minMaxLerp = 0;
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp =
            Math::Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    for (std::size_t i = 0; i < children_.size(); ++i) {
        RectTransform* child = children_[i];
        const auto [min, preferred, flexible] = Sizes(i, axis);
        const float childSize =
            Math::LerpUnclamped(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offset = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offset);
        }
        pos += childSize + spacing_;
    }
}

void HorizontalLayoutGroup::DescribeFields(FieldTable<HorizontalLayoutGroup>& t) {
    HorizontalOrVerticalLayoutGroup::DescribeFields(t.As<HorizontalOrVerticalLayoutGroup>());
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void HorizontalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1);
}

void HorizontalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0);
}

void HorizontalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1);
}

void VerticalLayoutGroup::DescribeFields(FieldTable<VerticalLayoutGroup>& t) {
    HorizontalOrVerticalLayoutGroup::DescribeFields(t.As<HorizontalOrVerticalLayoutGroup>());
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0);
}

void VerticalLayoutGroup::CalculateLayoutInputVertical() {
    CalcAlongAxis(1);
}

void VerticalLayoutGroup::SetLayoutHorizontal() {
    SetChildrenAlongAxis(0);
}

void VerticalLayoutGroup::SetLayoutVertical() {
    SetChildrenAlongAxis(1);
}

}  // namespace Engine::UI
