#pragma once
// Where lower layers hand the frame-rate limiter a blocker: a question asked
// every frame; while any blocker answers true the limiter keeps the highest
// frame rate. The game manager is the instance; without a limiter it ignores
// blockers.
#include <functional>

#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

class KVTIFrameRateLimiterBlockers : public KVTSingletonBehaviour<KVTIFrameRateLimiterBlockers> {
public:
    virtual void AddFrameRateLimiterBlocker(std::function<bool()> blocker) = 0;

protected:
    KVTIFrameRateLimiterBlockers() = default;
};

}  // namespace KVT::Common
