#pragma once
// The replayer of a ghost match as the game logic drives it: updated every
// frame while set, told of the user's moves, of app pause and resume and of a
// forfeit, and asked whether cards may be touched. The ghost-match replayers
// implement it; this game's logic never receives one.
#include <cstdint>

#include "foundations/core/KVTIUpdatable.h"
#include "game/base/data/KVTMoveData.h"

namespace KVT::Common {

class KVTIMultiplayerGhostMatchReplayer : public KVTIUpdatable {
public:
    enum class MultiplayerMatchState : std::int32_t {
        WaitingForMatchStart = 0,
        WaitingForMatchDeal = 1,
        PlayingMatch = 2,
        MatchEnded = 3,
        MatchEndedWaitingForAnimations = 4,
    };
    virtual void OnAppPause() = 0;
    virtual void OnAppResume() = 0;
    virtual void OnMultiplayerMatchForfeited(bool silent) = 0;
    virtual bool CanCardsBeTouchedRightNow() const = 0;
    virtual MultiplayerMatchState matchState() const = 0;
    virtual bool HasMatchEnded() const = 0;
    // Seconds of the match left.
    virtual float GetTimeLeft() const = 0;
    // The user's move, recorded alongside the opponent's game.
    virtual void HandlePlayerMove(const KVTMoveData& move) = 0;
};

}  // namespace KVT::Common
