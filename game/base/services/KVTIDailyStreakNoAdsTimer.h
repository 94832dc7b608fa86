#pragma once
// The countdown of the daily streak's no-ads time as the screens that embed
// it use it: advanced every frame while a no-ads item runs, answering the
// whole seconds left. The daily streak provides the timer.
#include "engine/core/Component.h"
#include "foundations/core/KVTTimeVals.h"

namespace KVT::UI {

class KVTIDailyStreakNoAdsTimer : public Engine::Component {
public:
    // Counts down by the frame's real time and redraws the label when the
    // whole seconds change; answers the seconds left.
    virtual int DoUpdateAndUpdateTimer(Common::KVTTimeVals timeVals) = 0;
};

}  // namespace KVT::UI
