#pragma once
// What the puzzle view and the puzzle screens ask of the app around them: the
// screen's shape, texts, sounds, the customization previewer and the buttons
// screen over the view. The composition root that places the view fills
// these; an absent hook answers "nothing" (false, empty).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace KVT::UI {
class KVTPuzzleViewController;
class KVTUIManagerBaseCore;
}  // namespace KVT::UI

namespace KVT::Common {

class KVTBackgroundDefinition;

struct KVTPuzzleViewServices {
    std::function<bool()> isPortrait;
    std::function<bool()> isTablet;
    // Plays a core audio hook ("puzzlePieceAwarded"), repeated without end
    // when asked; answers what stops it (empty when nothing plays).
    std::function<std::function<void()>(std::string_view hook, bool loop)> playAudioHook;
    // Creates the buttons screen over the view and pushes it on the view
    // stack (no tween, sound or instant dim); none when it cannot.
    std::function<UI::KVTPuzzleViewController*()> showPuzzleViewController;
    // Takes the buttons screen off the view stack, with its tween or not.
    std::function<void(UI::KVTPuzzleViewController&, bool animate)> dismissPuzzleViewController;
    // Opens the customization previewer on a background with only the
    // background shown; `onSet` runs when the player applies it, `onCancel`
    // when the player cancels.
    std::function<void(std::shared_ptr<KVTBackgroundDefinition> background,
                       std::function<void()> onSet, std::function<void()> onCancel)>
        showCustomizePreviewer;

    bool Ask(const std::function<bool()>& f) const { return f && f(); }

    // The screen's shape and the buttons screen (made from the template at
    // that resource path) through a UI manager.
    static KVTPuzzleViewServices ForUIManager(UI::KVTUIManagerBaseCore& ui,
                                              std::string puzzleViewPrefab);
};

}  // namespace KVT::Common
