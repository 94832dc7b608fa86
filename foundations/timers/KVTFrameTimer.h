#pragma once
#include <cstdint>

#include "foundations/timers/KVTTimerBase.h"

namespace KVT::Timer {

// Completes in the N-th manager update that advances it, counting the update
// in which it joins (0 or 1 frames: the update in which it joins).
class KVTFrameTimer : public KVTTimerBase {
public:
    explicit KVTFrameTimer(std::int32_t argFrameCount, OnTimerCompleteCallback argOnComplete = {})
        : KVTTimerBase(0.0f, 0.0f, std::move(argOnComplete)), targetFrameCount(argFrameCount) {}

    void DoUpdate(KVTTimeVals) override {
        if (!IsRunning()) return;
        ++currentFrameCount;
        if (currentFrameCount >= targetFrameCount) Complete();
    }

    std::int32_t targetFrameCount;
    std::int32_t currentFrameCount = 0;
};

}  // namespace KVT::Timer
