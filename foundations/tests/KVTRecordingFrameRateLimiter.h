#pragma once
// A frame-rate limiter for tests: the instance while it lives; it keeps every
// blocker it is handed and says whether any holds the frame rate now.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "foundations/core/KVTIFrameRateLimiterBlockers.h"

namespace KVT::Testing {

struct RecordingFrameRateLimiter : Common::KVTIFrameRateLimiterBlockers {
    RecordingFrameRateLimiter() { SetInstance(this); }
    using KVTIFrameRateLimiterBlockers::AddFrameRateLimiterBlocker;
    void AddFrameRateLimiterBlocker(std::function<bool()> blocker) override {
        blockers.push_back(std::move(blocker));
    }
    bool Blocked() const {
        return std::any_of(blockers.begin(), blockers.end(), [](const auto& b) { return b(); });
    }
    std::vector<std::function<bool()>> blockers;
};

}  // namespace KVT::Testing
