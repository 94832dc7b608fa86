#pragma once
#include "foundations/timers/KVTTimerBase.h"

namespace KVT::Timer {

// Counts its time up to the target (exactly), then stops and calls back. With
// the target INFINITE_COUNT_UP_TIME it is a stopwatch that never completes.
class KVTCountupTimer : public KVTTimerBase {
public:
    static constexpr float INFINITE_COUNT_UP_TIME = -1.0f;

    KVTCountupTimer(float argTargetTime, float argStartingTimeSeconds,
                    OnTimerCompleteCallback argOnComplete = {})
        : KVTTimerBase(argTargetTime, argStartingTimeSeconds, std::move(argOnComplete)) {}

    void DoUpdate(KVTTimeVals timeVals) override {
        if (!IsRunning()) return;
        SetTime(time() + timeVals.deltaRealTime());
        if (targetTime() != INFINITE_COUNT_UP_TIME && time() >= targetTime()) {
            SetTime(targetTime());
            Complete();
        }
    }
};

}  // namespace KVT::Timer
