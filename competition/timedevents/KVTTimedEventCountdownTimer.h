#pragma once
// A countdown label of a timed event: a prefix, then the time left as
// hh:mm:ss up to a day, else the days left rounded up. It counts down on
// the real time step between updates from the span it was started with.
// A layout embeds it and gives it the layout's label.
#include <limits>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "foundations/core/KVTTimeVals.h"

namespace KVT::TimedEvents {

class KVTITimedEventData;

class KVTTimedEventCountdownTimer {
public:
    // Starts from the event's countdown span at the current app time.
    void Init(const KVTITimedEventData& event, std::string prefix);
    // Starts from a given number of seconds.
    void InitWithSeconds(double secondsLeft, std::string prefix);
    void UpdateTimeLeft();
    void DoUpdate(Common::KVTTimeVals timeVals);
    bool IsInitialized() const { return initialized_; }

    Engine::Handle<Engine::UI::Label> countdownTimer;
    std::string timeLeftSB;
    double approxSecondsLeft = std::numeric_limits<double>::max();
    std::string localizedTimeLeft;

private:
    bool initialized_ = false;
};

}  // namespace KVT::TimedEvents
