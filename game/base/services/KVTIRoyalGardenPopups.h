#pragma once
// The royal garden's two popups as the UI manager drives them: the screen
// where won watering cans fly into the events button, and the prompt that
// offers extra cans or a trip to the garden. The screens live with the
// garden (a game that has the kind registers their component types); the UI
// manager builds them from its screen directory and reaches them through
// these interfaces only.
#include <functional>

namespace Engine {
class Component;
}

namespace KVT::Common {

class KVTIRoyalGardenCansEarnedScreen {
public:
    virtual ~KVTIRoyalGardenCansEarnedScreen() = default;
    // onFinished runs once when the cans have landed (or at once without an
    // active event); resultsScreenBlock is the results block that asked, or none.
    virtual void Configure(std::function<void()> onFinished,
                           Engine::Component* resultsScreenBlock) = 0;
    // From the start of the show animation until it has finished.
    virtual bool isTransitioning() const = 0;
};

class KVTIRoyalGardenExtraCansPrompt {
public:
    virtual ~KVTIRoyalGardenExtraCansPrompt() = default;
    // onWater runs after the player chose the garden, onExtraCansAwarded after
    // the extra cans were granted and have flown into the events button.
    virtual void Configure(std::function<void()> onWater, std::function<void()> onExtraCansAwarded,
                           int extraCans, bool showRewardedVideoBadge) = 0;
};

}  // namespace KVT::Common
