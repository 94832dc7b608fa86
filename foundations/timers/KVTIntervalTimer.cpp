#include "foundations/timers/KVTIntervalTimer.h"

#include <stdexcept>
#include <utility>

namespace KVT::Timer {

KVTIntervalTimer::KVTIntervalTimer(float argIntervalTime, OnTimerCompleteCallback argOnComplete)
    : KVTTimerBase(argIntervalTime, 0.0f, std::move(argOnComplete)),
      _nextIntervalTime(argIntervalTime) {
    if (!(argIntervalTime > 0.0f)) {
        throw std::invalid_argument("An interval timer needs an interval above 0 seconds");
    }
}

void KVTIntervalTimer::DoUpdate(KVTTimeVals timeVals) {
    if (!IsRunning()) return;
    SetTime(time() + timeVals.deltaRealTime());
    // The state is not read again here: a timer stopped by its own callback
    // still makes the remaining catch-up calls of this update. The interval is
    // read afresh each time (a callback may change it); one that no longer moves
    // the next interval on (0 or less set later, or too small for the float)
    // ends the catch-up instead of looping for ever.
    while (time() >= _nextIntervalTime) {
        const float next = _nextIntervalTime + targetTime();
        if (!(next > _nextIntervalTime)) break;
        _nextIntervalTime = next;
        CallCompleteDelegate();
    }
}

}  // namespace KVT::Timer
