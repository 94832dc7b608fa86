/*
 * Resizes its object's rectangle to the size the layout utility reports, one axis per call, and
 * marks the canvas dirty when a mode is set or the component is enabled or disabled.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void ContentSizeFitter::DescribeFields(FieldTable<ContentSizeFitter>& t) {
    t.Property("horizontalFit", &ContentSizeFitter::HorizontalFit,
               &ContentSizeFitter::SetHorizontalFit)
        .Property("verticalFit", &ContentSizeFitter::VerticalFit,
                  &ContentSizeFitter::SetVerticalFit);
}

namespace {
FitMode Valid(FitMode m) {
    // A mode outside the enum, such as 3, becomes Unconstrained, so Fit leaves that axis alone and
    // does not take it for PreferredSize.
    return static_cast<int>(m) <= 2 ? m : FitMode::Unconstrained;
}
}  // namespace

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    horizontal_ = Valid(mode);
    Canvas::MarkDirty(GetObject(), CanvasDirty::Layout);
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    vertical_ = Valid(mode);
    Canvas::MarkDirty(GetObject(), CanvasDirty::Layout);
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode mode = axis == 0 ? horizontal_ : vertical_;
    if (mode == FitMode::Unconstrained) return;
    RectTransform* rect = RectTransform::Of(GetObject());
    if (!rect) return;
    const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                : LayoutUtility::GetPreferredSize(*rect, axis);
    // The cast relies on Axis numbering its values as SetLayoutHorizontal (0) and
    // SetLayoutVertical (1) do.
    rect->SetSizeWithCurrentAnchors(static_cast<Axis>(axis), size);
}

void ContentSizeFitter::OnEnabled() {
    Canvas::MarkDirty(GetObject(), CanvasDirty::Structure);
}

void ContentSizeFitter::OnDisabled() {
    Canvas::MarkDirty(GetObject(), CanvasDirty::Structure);
}

}  // namespace Engine::UI
