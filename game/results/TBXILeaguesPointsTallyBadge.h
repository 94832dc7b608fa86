#pragma once
// What the game results ask of the leagues' points tally badge: start its
// flight from the results' points badge with the game's points change, and
// how long its first step lasts (the end-of-game flow goes on after it).
// The leagues screens' badge implements it; without one the flow goes on at
// once.
#include <cstdint>

namespace Engine {
class Component;
}
namespace Engine::UI {
class Image;
}

namespace Rummy::Results {

class TBXILeaguesPointsTallyBadge {
public:
    virtual ~TBXILeaguesPointsTallyBadge() = default;
    virtual void InitiateBadgeTransitionWithOriginImage(const Engine::UI::Image* origin) = 0;
    virtual void SetPointsTallyBadgePoints(std::int32_t points) = 0;
    virtual void ForceBadgeToTop() = 0;
    virtual float InitialStepTime() const = 0;
    // The scene component the badge is (its handle tells whether it lives).
    virtual Engine::Component& BadgeComponent() = 0;
};

}  // namespace Rummy::Results
