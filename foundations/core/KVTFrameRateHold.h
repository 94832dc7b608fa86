#pragma once
// A frame-rate hold an owner asks of the limiter its composer names, or of the
// game manager's limiter (the instance) when the composer names none, so a
// screen keeps the highest frame rate while it moves wherever it is placed.
#include <functional>
#include <utility>

#include "foundations/core/KVTIFrameRateLimiterBlockers.h"

namespace KVT::Common {

using KVTAddFrameRateHold = std::function<void(const void* owner, std::function<bool()>)>;
using KVTRemoveFrameRateHold = std::function<void(const void* owner)>;

inline void HoldFrameRate(const KVTAddFrameRateHold& composers, const void* owner,
                          std::function<bool()> held) {
    if (composers) {
        composers(owner, std::move(held));
    } else if (auto* limiter = KVTIFrameRateLimiterBlockers::instance()) {
        limiter->AddFrameRateLimiterBlocker(owner, std::move(held));
    }
}

inline void ReleaseFrameRate(const KVTRemoveFrameRateHold& composers, const void* owner) {
    if (composers) {
        composers(owner);
    } else if (auto* limiter = KVTIFrameRateLimiterBlockers::instance()) {
        limiter->RemoveFrameRateLimiterBlocker(owner);
    }
}

}  // namespace KVT::Common
