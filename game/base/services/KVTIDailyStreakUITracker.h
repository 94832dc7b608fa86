#pragma once
// The daily streak's tracker button as the screens that carry it use it: the
// XP bar and the results screen configure it (with or without the states
// just earned) and the XP bar hangs its badge on the tracker's badge
// container. The daily streak provides the tracker; a layout without one
// shows none.
#include "engine/core/Component.h"

namespace Engine::UI {
class RectTransform;
}

namespace KVT::UI {

class KVTIDailyStreakUITracker : public Engine::Component {
public:
    virtual void ConfigureUITracker(bool shouldHandleEarnedStates) = 0;
    // Where the tracker's badge goes; none when the tracker has no spot for it.
    virtual Engine::UI::RectTransform* badgeContainer() = 0;
};

}  // namespace KVT::UI
