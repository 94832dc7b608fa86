#pragma once
// The manager of ghost matches as the game logic reaches it: a batch of
// recorded opponent games for a run of matches, the cached batch, the report
// of a won match and whether every animation is shown. The ghost-match
// manager implements it and registers as its instance; this game creates
// none, so the hooks stay dormant.
#include <functional>
#include <optional>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/data/services/KVTMultiplayerGhostMatch.h"

namespace KVT::Common {

class KVTIMultiplayerManager : public KVTSingletonBehaviour<KVTIMultiplayerManager> {
public:
    // The reply carries no matches when none could be found.
    using OnMatches = std::function<void(std::optional<KVTMultiplayerGhostMatches>)>;
    virtual void RequestMultiplayerMatch(const OnMatches& reply) = 0;
    virtual void ClearCachedMatches() = 0;
    // Reports a won match with the user's own moves (when reporting is on).
    virtual void ReportMultiplayerResults(const KVTMultiplayerGhostMatch& match) = 0;
    virtual bool AreMultiplayerPrerequisitesMet() const = 0;
    virtual bool CanEasilyPlayMultiplayer() const = 0;
    // Whether the next match may be preceded by an interstitial.
    virtual bool ShouldShowNextInterstitialAd() const = 0;
    virtual void HandleMultiplayerMatchDealt(bool showNextInterstitialAd) = 0;
    // False while the player's reduced-animations setting is on.
    virtual bool ShowAllAnimations() const = 0;

protected:
    KVTIMultiplayerManager() = default;
};

}  // namespace KVT::Common
