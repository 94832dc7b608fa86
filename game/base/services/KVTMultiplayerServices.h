#pragma once
// The asynchronous ghost multiplayer as the game logic sees it: the manager
// that finds recorded opponent games, and the replayer that plays an opponent
// alongside the player during a match. This game starts no match; the hooks
// stay dormant unless a game offers ghost matches.
#include <functional>
#include <optional>
#include <vector>

#include "foundations/core/KVTIUpdatable.h"
#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/data/KVTMoveData.h"
#include "game/base/data/services/KVTMultiplayerGhostMatch.h"

namespace KVT::Common {

using KVTMultiplayerGhostMatches = std::vector<KVTMultiplayerGhostMatch>;

class KVTMultiplayerGhostMatchReplayer : public KVTIUpdatable {
public:
    void DoFirstUpdate() override {}
    void DoUpdate(KVTTimeVals) override {}
    virtual void OnAppPause() {}
    virtual void OnAppResume() {}
    virtual void OnMultiplayerMatchForfeited(bool /*silent*/) {}
    virtual bool CanCardsBeTouchedRightNow() const { return true; }
    enum class MatchState : std::int32_t { NotStarted = 0, PlayingMatch = 1, MatchEnded = 2 };
    virtual MatchState matchState() const { return MatchState::PlayingMatch; }
    // The player's move, recorded alongside the opponent's game.
    virtual void HandlePlayerMove(const KVTMoveData& /*move*/) {}
};

class KVTMultiplayerManager : public KVTSingletonBehaviour<KVTMultiplayerManager> {
public:
    // The reply carries no matches when none could be found.
    using OnMatches = std::function<void(std::optional<KVTMultiplayerGhostMatches>)>;
    virtual void RequestMultiplayerMatch(const OnMatches& reply) {
        ++requests;
        if (reply) reply(std::nullopt);
    }
    virtual void ClearCachedMatches() { ++cacheClears; }
    int requests = 0;
    int cacheClears = 0;
};

}  // namespace KVT::Common
