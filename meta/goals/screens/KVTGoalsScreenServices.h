#pragma once
// What the goals screen asks of the layers above it: the view stack that
// shows and dismisses it, the XP bar, the level-up step, the tutorial and
// forfeit popups and the sounds. The UI manager that creates the screen
// fills them; an unset hook does nothing (and completes at once).
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace Engine {
class Object;
}
namespace KVT::Common {
class KVTIWinningSequence;
}
namespace KVT::UI {
class KVTLayout;
class KVTUIManagerBaseCore;
}  // namespace KVT::UI

namespace KVT::Goals {

struct KVTGoalsScreenServices {
    UI::KVTUIManagerBaseCore* viewStack = nullptr;
    // The XP bar: shown without interaction, the XP flight from an object
    // into it, its running flights cancelled, hidden.
    std::function<void(std::function<void()> onShown)> showProgressionUI;
    // The XP flies from each origin (one or several) into the bar.
    std::function<void(const std::vector<Engine::Object*>& origins, std::uint32_t amount,
                       std::function<void()> onLanded)>
        startProgressionAnimation;
    std::function<void(bool performCallback)> cancelProgressionAnimations;
    std::function<void(std::function<void()> onHidden)> hideProgressionUI;
    // A new screen layout handed to the XP bar.
    std::function<void(const UI::KVTLayout& layout)> progressionScreenSizeChanged;
    // The level-up step from one level to a later one.
    std::function<std::shared_ptr<Common::KVTIWinningSequence>(std::uint32_t from,
                                                               std::uint32_t to)>
        createLevelUpSequence;
    // The goals tutorial popup; onDone when its done button is pressed.
    std::function<void(std::function<void()> onDone)> showGoalsTutorialPopup;
    // The deal-forfeit popup whose deal button deals the goal game (the goals
    // variant when the goal needs a deal the game in progress cannot give).
    std::function<void(std::function<void()> onDeal, bool goalsVariant)> showDealForfeitPopup;
    std::function<bool()> isGameInProgress;
    std::function<void(std::string_view hook)> playAudioHook;
    std::function<void(std::string_view hook, std::size_t variant)> playAudioHookVariant;
};

}  // namespace KVT::Goals
