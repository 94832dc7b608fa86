/*
 * Runs layout for a subtree at once, or leaves it to the canvas's next update.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI::LayoutRebuilder {

void ForceRebuildLayoutImmediate(RectTransform& root) {
    LayoutPass::RebuildSubtree(root);
    // Layout has just run, so only the geometry is marked.
    Canvas::MarkDirty(root.GetObject(), CanvasDirty::Geometry);
}

void MarkLayoutForRebuild(RectTransform& rect) {
    Canvas::MarkDirty(rect.GetObject(), CanvasDirty::Layout);
}

}  // namespace Engine::UI::LayoutRebuilder
