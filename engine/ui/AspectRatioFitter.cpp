#include "engine/ui/AspectRatioFitter.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void AspectRatioFitter::DescribeFields(FieldTable<AspectRatioFitter>& t) {
    t.Property("aspectMode", &AspectRatioFitter::GetAspectMode, &AspectRatioFitter::SetAspectMode)
        .Property("aspectRatio", &AspectRatioFitter::AspectRatio,
                  &AspectRatioFitter::SetAspectRatio);
}

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
    mode_ = static_cast<int>(mode) <= 4 ? mode : AspectMode::None;
    Canvas::MarkDirty(GetObject(), CanvasDirty::Layout);
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    // Not a number: square; tiny or negative: the smallest ratio that keeps
    // both sides finite.
    ratio_ = ratio == ratio ? std::max(ratio, kMinRatio) : 1.0f;
    Canvas::MarkDirty(GetObject(), CanvasDirty::Layout);
}

void AspectRatioFitter::Fit() {
    if (mode_ == AspectMode::None) return;
    RectTransform* rect = RectTransform::Of(GetObject());
    if (!rect) return;
    const Vector2 size = rect->Size();
    switch (mode_) {
        case AspectMode::WidthControlsHeight:
            rect->SetSizeWithCurrentAnchors(Axis::Vertical, size.x / ratio_);
            return;
        case AspectMode::HeightControlsWidth:
            rect->SetSizeWithCurrentAnchors(Axis::Horizontal, size.y * ratio_);
            return;
        default:
            break;
    }
    RectTransform* parent = rect->ParentRect();
    if (!parent) return;
    const Vector2 room = parent->Size();
    const bool fit = mode_ == AspectMode::FitInParent;
    float width = room.x;
    float height = room.x / ratio_;
    // Too tall to fit (or too short to cover): the height decides instead.
    if (fit ? height > room.y : height < room.y) {
        height = room.y;
        width = room.y * ratio_;
    }
    // Centred on the parent, sized by the difference to its full size.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({width - room.x, height - room.y});
}

void AspectRatioFitter::OnEnabled() {
    Canvas::MarkDirty(GetObject(), CanvasDirty::Structure);
}

void AspectRatioFitter::OnDisabled() {
    Canvas::MarkDirty(GetObject(), CanvasDirty::Structure);
}

}  // namespace Engine::UI
