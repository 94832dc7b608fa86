/*
 * Tells the canvas when clipping changes: a new padding marks the geometry dirty, while switching
 * the mask on or off marks the structure dirty.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/Canvas.h"

namespace Engine::UI {

void RectMask::DescribeFields(FieldTable<RectMask>& t) {
    t.Property("padding", &RectMask::Padding, &RectMask::SetPadding);
}

void RectMask::SetPadding(Vector4 padding) {
    if (padding == padding_) return;
    padding_ = padding;
    Canvas::MarkDirty(GetObject(), CanvasDirty::Geometry);
}

void RectMask::OnEnabled() {
    Canvas::MarkDirty(GetObject(), CanvasDirty::Structure);
}

void RectMask::OnDisabled() {
    Canvas::MarkDirty(GetObject(), CanvasDirty::Structure);
}

}  // namespace Engine::UI
