#pragma once
#include "foundations/timers/KVTTimerBase.h"

namespace KVT::Timer {

// Counts its time down to 0 (never below), then stops and calls back.
class KVTCountdownTimer : public KVTTimerBase {
public:
    explicit KVTCountdownTimer(float argStartingTime, OnTimerCompleteCallback argOnComplete = {})
        : KVTTimerBase(0.0f, argStartingTime, std::move(argOnComplete)) {}

    void DoUpdate(KVTTimeVals timeVals) override {
        if (!IsRunning()) return;
        SetTime(time() - timeVals.deltaRealTime());
        if (time() <= 0.0f) {
            SetTime(0.0f);
            Complete();
        }
    }
};

}  // namespace KVT::Timer
