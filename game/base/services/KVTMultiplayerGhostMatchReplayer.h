#pragma once
// The replayer that plays a recorded opponent alongside the player during an
// asynchronous ghost match.
#include <cstdint>

#include "foundations/core/KVTIUpdatable.h"
#include "game/base/data/KVTMoveData.h"

namespace KVT::Common {

class KVTMultiplayerGhostMatchReplayer : public KVTIUpdatable {
public:
    enum class MatchState : std::int32_t { NotStarted = 0, PlayingMatch = 1, MatchEnded = 2 };
    virtual void OnAppPause() = 0;
    virtual void OnAppResume() = 0;
    virtual void OnMultiplayerMatchForfeited(bool silent) = 0;
    virtual bool CanCardsBeTouchedRightNow() const = 0;
    virtual MatchState matchState() const = 0;
    // The player's move, recorded alongside the opponent's game.
    virtual void HandlePlayerMove(const KVTMoveData& move) = 0;
};

}  // namespace KVT::Common
