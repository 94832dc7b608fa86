#pragma once
#include "foundations/timers/KVTTimerBase.h"

namespace KVT::Timer {

// A timer whose time changes only when told; it has no callback.
class KVTMockTimer : public KVTTimerBase {
public:
    explicit KVTMockTimer(float argStartingTimeSeconds)
        : KVTTimerBase(-1.0f, argStartingTimeSeconds, {}) {}

    void DoUpdate(KVTTimeVals) override {}
    void AddTime(float argDeltaTime) { SetTime(time() + argDeltaTime); }
};

}  // namespace KVT::Timer
