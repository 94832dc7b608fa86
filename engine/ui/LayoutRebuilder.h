#pragma once
// Layout on request: canvases lay out by themselves when something changed,
// before they draw; these run it at once for code that needs the new sizes
// in the same frame.
namespace Engine::UI {

class RectTransform;

namespace LayoutRebuilder {

// Lays out the subtree under `root` now (its own rectangle is kept).
void ForceRebuildLayoutImmediate(RectTransform& root);
// The canvas of `rect` lays out again at its next update.
void MarkLayoutForRebuild(RectTransform& rect);

}  // namespace LayoutRebuilder
}  // namespace Engine::UI
