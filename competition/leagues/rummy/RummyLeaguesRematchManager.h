#pragma once
// Rummy's rematch: offered only after a lost game against the month's
// special opponent (at or above the tier requirement, with points in the
// tier, never after a rematch). Whether the game results are showing is the
// app's to answer.
#include <functional>

#include "competition/leagues/TBXLeaguesRematchManager.h"

namespace Rummy::Leagues {

class RummyLeaguesManager;

class RummyLeaguesRematchManager : public TBX::Leagues::TBXLeaguesRematchManager {
public:
    explicit RummyLeaguesRematchManager(RummyLeaguesManager& leagues);

    bool isRematchCapabilityEnabled() const override {
        return TBXLeaguesRematchManager::isRematchCapabilityEnabled();
    }
    bool defaultInAppRematchValue() const override {
        return TBXLeaguesRematchManager::defaultInAppRematchValue();
    }
    // The special opponent played in this deal and was not beaten.
    bool IsLastGamePlayedALoss() const override;
    // The game just played was itself a rematch.
    bool IsLastGamePlayedRematch() const override;
    bool IsCompletedGameEligibleForRematch() const override;

protected:
    bool IsGameResultsShowing() const override;

private:
    RummyLeaguesManager& rummyLeagues_;
};

}  // namespace Rummy::Leagues
