#pragma once
// Where lower layers hand the frame-rate limiter a blocker: a question asked
// every frame; while any blocker answers true the limiter keeps the highest
// frame rate. The game manager is the instance; without a limiter it ignores
// blockers.
//
// A blocker that its owner takes back later (an animation that holds the
// full frame rate only while it plays) is added under the owner's address and
// removed by it; all of those answer through one blocker handed to the
// limiter on first use, so the limiter never keeps a question whose owner
// has gone.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

class KVTIFrameRateLimiterBlockers : public KVTSingletonBehaviour<KVTIFrameRateLimiterBlockers> {
public:
    virtual void AddFrameRateLimiterBlocker(std::function<bool()> blocker) = 0;

    // Adds the owner's blocker, replacing one it added before.
    void AddFrameRateLimiterBlocker(const void* owner, std::function<bool()> blocker) {
        if (!owner || !blocker) return;
        if (!ownedBlockersRegistered_) {
            ownedBlockersRegistered_ = true;
            AddFrameRateLimiterBlocker([this] {
                return std::any_of(ownedBlockers_.begin(), ownedBlockers_.end(),
                                   [](const OwnedBlocker& b) { return b.second(); });
            });
        }
        RemoveFrameRateLimiterBlocker(owner);
        ownedBlockers_.emplace_back(owner, std::move(blocker));
    }
    // Takes back the owner's blocker; nothing when it has none.
    void RemoveFrameRateLimiterBlocker(const void* owner) {
        std::erase_if(ownedBlockers_, [owner](const OwnedBlocker& b) { return b.first == owner; });
    }
    bool HasFrameRateLimiterBlocker(const void* owner) const {
        return std::any_of(ownedBlockers_.begin(), ownedBlockers_.end(),
                           [owner](const OwnedBlocker& b) { return b.first == owner; });
    }

protected:
    KVTIFrameRateLimiterBlockers() = default;

private:
    using OwnedBlocker = std::pair<const void*, std::function<bool()>>;
    std::vector<OwnedBlocker> ownedBlockers_;
    bool ownedBlockersRegistered_ = false;
};

}  // namespace KVT::Common
