#pragma once
// The daily streak's tracker on the framework results screen, as the screen
// uses it: shown and configured (without the states just earned) after a
// deal that counts for the streak. The daily streak provides the tracker; a
// layout without one shows none.
#include "engine/core/Component.h"

namespace KVT::UI {

class KVTDailyStreakUITracker : public Engine::Component {
public:
    virtual void Configure(bool showEarnedStates) = 0;
};

}  // namespace KVT::UI
