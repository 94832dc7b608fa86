#pragma once
// The daily streak's tracker as the screens that carry it use it (the XP bar
// and the results screen): configured with or without the states just
// earned, with a container for the bar's badge and the particles of an award
// landing on it. The daily streak provides the tracker; a layout without one
// shows none.
#include "engine/core/Component.h"

namespace KVT::UI {

class KVTIDailyStreakUITracker : public Engine::Component {
public:
    // Shows the streak count in the earned or not-earned look; without
    // earned-state handling the earned look is shown.
    virtual void ConfigureUITracker(bool shouldHandleEarnedStates) = 0;
    // Where the XP bar hangs the tracker's badge; none when the layout has no place.
    virtual Engine::Object* badgeContainer() const = 0;
    virtual void PlayAwardParticles() = 0;
    // Stops the particles only while they play.
    virtual void StopAwardParticles() = 0;
};

}  // namespace KVT::UI
