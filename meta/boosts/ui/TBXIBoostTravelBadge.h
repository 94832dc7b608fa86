#pragma once
// A badge that makes its entrance where it stands and then flies to a
// destination rectangle, calling back on arrival. The XP-boost-earned popup
// flies one to the XP bar's coin.
#include <functional>

namespace Engine::UI {
class RectTransform;
}

namespace TBX::Boosts {

class TBXIBoostTravelBadge {
public:
    virtual ~TBXIBoostTravelBadge() = default;
    // Starts the entrance from the badge's own place and size; it is then
    // travelling.
    virtual void InitiateBadgeTransition() = 0;
    // Flies a travelling badge to the destination and calls back on arrival;
    // nothing without a destination.
    virtual void SetBadgeToTravelToDestination(Engine::UI::RectTransform* destination,
                                               std::function<void()> onArrival) = 0;
    // Seconds between the entrance and the flight.
    virtual float beforeTransitionDelayTime() const = 0;
};

}  // namespace TBX::Boosts
