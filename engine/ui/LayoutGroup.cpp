/*
 * Gathers the children a layout group works on and turns padding and alignment into start offsets.
 * CalculateLayoutInputHorizontal fills the child list, which must happen before a subclass
 * measures or places anything; the subclass then stores its totals through SetLayoutInputForAxis
 * and places children with SetChildAlongAxis. Setters mark the canvas for layout only when the
 * value differs.
 */
#include "engine/ui/LayoutGroup.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

// The four numbers fill LayoutPadding in member order, so reordering its members would silently
// swap sides in existing data.
void ReadValue(const nlohmann::json& j, LayoutPadding& out, FieldReadContext& c) {
    std::vector<std::int32_t> v;
    Engine::ReadValue(j, v, c);
    if (v.size() != 4) c.Fail("padding is [left, right, top, bottom]");
    out = {v[0], v[1], v[2], v[3]};
}

void LayoutGroup::DescribeFields(FieldTable<LayoutGroup> t) {
    t.Property("padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding)
        .Property("childAlignment", &LayoutGroup::GetChildAlignment,
                  &LayoutGroup::SetChildAlignment);
}

void LayoutGroup::SetPadding(const LayoutPadding& padding) {
    if (padding == padding_) return;
    padding_ = padding;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(ChildAlignment alignment) {
    // A number past LowerRight would give GetAlignmentOnAxis a row above 2 and a share above 1,
    // hence the fallback.
    if (static_cast<int>(alignment) > static_cast<int>(ChildAlignment::LowerRight))
        alignment = ChildAlignment::UpperLeft;
    if (alignment == alignment_) return;
    alignment_ = alignment;
    SetDirty();
}

void LayoutGroup::SetDirty() const {
    Canvas::MarkDirty(GetObject(), CanvasDirty::Layout);
}

// Adds the rectangle when the object has none, so even this const call can change the object.
RectTransform& LayoutGroup::OwnRect() const {
    RectTransform* r = RectTransform::Of(GetObject());
    if (!r) r = &GetObject().Add<RectTransform>();
    return *r;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    children_.clear();
    for (Object& child : GetObject().Children()) {
        if (!child.IsActiveInHierarchy()) continue;
        RectTransform* rt = RectTransform::Of(child);
        if (!rt || LayoutUtility::IgnoresLayout(*rt)) continue;
        children_.push_back(rt);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

// The enum runs in rows of three: MiddleRight is 5, so 5 % 3 = 2 gives 1 across and 5 / 3 = 1
// gives 0.5 down.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(alignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float padding =
        static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const float required = requiredSpaceWithoutPadding + padding;
    const float available = OwnRect().GetRect().Size()[axis];
    // With a width of 200, padding 10 left and 20 right, and content of 100, the surplus is 70 and
    // centring starts at 10 + 35 = 45. Content that is too large makes the surplus negative, so
    // centred content spills over both sides.
    const float surplus = available - required;
    const float start = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    return start + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.PlaceFromTopLeft(static_cast<Axis>(axis), pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    child.PlaceFromTopLeft(static_cast<Axis>(axis), pos, child.SizeDelta()[axis]);
}

void LayoutGroup::OnEnabled() {
    Canvas::MarkDirty(GetObject(), CanvasDirty::Structure);
}

void LayoutGroup::OnDisabled() {
    Canvas::MarkDirty(GetObject(), CanvasDirty::Structure);
}

}  // namespace Engine::UI
