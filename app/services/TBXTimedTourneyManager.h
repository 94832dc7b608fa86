#pragma once
// The timed tournaments as the game manager reaches them: when the current
// deal is cleared, a tournament game gets its customisation ready. The
// manager registers as its instance; this game has none, so the call site
// skips it.
#include "foundations/core/KVTSingletonBehaviour.h"

namespace TBX::Competitions {

class TBXTimedTourneyManager : public KVT::Common::KVTSingletonBehaviour<TBXTimedTourneyManager> {
public:
    // Applies the tournament's table customisation when the next game is a
    // tournament game; nothing otherwise.
    virtual void PrepareCustomizationForTournamentGameIfNeeded() = 0;

protected:
    TBXTimedTourneyManager() = default;
};

}  // namespace TBX::Competitions
