#pragma once
// The garden header's state: the cans counter, the time-left text (rebuilt
// only when the whole second changes), the highlighted tier pot, the
// progress views' visibility, the event-complete message and the play
// button's gleam.
#include <cstdint>
#include <functional>
#include <string>

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenUIController {
public:
    // Once a frame: the time text when the remaining whole seconds changed.
    void DoUpdate(std::int64_t remainingWholeSeconds,
                  const std::function<std::string()>& makeText) {
        if (remainingWholeSeconds == shownSeconds_) return;
        shownSeconds_ = remainingWholeSeconds;
        timeLeftText = makeText();
        ++timeTextBuilds;
    }
    void SyncRewardViews(std::int32_t currentTierIndex) {
        displayedCurrentTierIndex = currentTierIndex;
    }
    void GrowFlowerForGardenIndex(std::int32_t index) { grownPotIndex = index; }
    void HideProgressViews(bool) { progressViewsVisible = false; }
    void SetEventCompleteMessageVisible(bool visible, bool, std::string text,
                                        bool isEventComplete) {
        eventCompleteMessageVisible = visible;
        eventCompleteMessageText = std::move(text);
        eventCompleteMessageIsFinal = isEventComplete;
    }
    // Gleams while no can is left.
    void UpdatePlayButtonGleam(std::int32_t cans) { playButtonGleams = cans <= 0; }

    std::string counterText;
    std::string timeLeftText;
    std::int32_t timeTextBuilds = 0;
    std::int32_t displayedCurrentTierIndex = -1;
    std::int32_t grownPotIndex = -1;
    bool progressViewsVisible = true;
    bool eventCompleteMessageVisible = false;
    bool eventCompleteMessageIsFinal = false;
    std::string eventCompleteMessageText;
    bool playButtonGleams = false;
    bool buttonsEnabled = true;

private:
    std::int64_t shownSeconds_ = -1;
};

}  // namespace KVT::Events::RoyalGarden
