#pragma once
// The puzzle award's preview of a completed puzzle's picture as the table
// background: the UI manager's customization previewer in its card-back
// form, with the player's current card face and card back, of which only
// the background shows. A game that shows the award sets it as the puzzle
// view's previewer.
#include <functional>
#include <memory>

namespace KVT::Common {
class KVTBackgroundDefinition;
}  // namespace KVT::Common

namespace KVT::UI {

using KVTPuzzleAwardPreviewerFn =
    std::function<void(std::shared_ptr<Common::KVTBackgroundDefinition> background,
                       std::function<void()> onSet, std::function<void()> onCancel)>;

// Opens the previewer on the UI manager of the moment; nothing without one.
KVTPuzzleAwardPreviewerFn PuzzleAwardPreviewer();

}  // namespace KVT::UI
