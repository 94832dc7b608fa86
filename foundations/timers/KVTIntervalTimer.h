#pragma once
#include "foundations/timers/KVTTimerBase.h"

namespace KVT::Timer {

// Calls back once per interval of elapsed time, catching up when one step spans
// several intervals. It never stops by itself.
class KVTIntervalTimer : public KVTTimerBase {
public:
    // Throws std::invalid_argument unless the interval is above 0: such an
    // interval would make the catch-up endless.
    explicit KVTIntervalTimer(float argIntervalTime, OnTimerCompleteCallback argOnComplete = {});

    void DoUpdate(KVTTimeVals timeVals) override;

    float nextIntervalTime() const { return _nextIntervalTime; }

private:
    float _nextIntervalTime;
};

}  // namespace KVT::Timer
