#pragma once
// The manager that finds recorded opponent games for ghost matches. This game
// starts no match; the hooks stay dormant unless a game offers ghost matches.
#include <functional>
#include <optional>
#include <vector>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/data/services/KVTMultiplayerGhostMatch.h"

namespace KVT::Common {

using KVTMultiplayerGhostMatches = std::vector<KVTMultiplayerGhostMatch>;

class KVTMultiplayerManager : public KVTSingletonBehaviour<KVTMultiplayerManager> {
public:
    // The reply carries no matches when none could be found.
    using OnMatches = std::function<void(std::optional<KVTMultiplayerGhostMatches>)>;
    virtual void RequestMultiplayerMatch(const OnMatches& reply) = 0;
    virtual void ClearCachedMatches() = 0;
    // False while the player's reduced-animations setting is on.
    virtual bool ShowAllAnimations() const = 0;

protected:
    KVTMultiplayerManager() = default;
};

}  // namespace KVT::Common
