#pragma once
// The card-game layer's progression for a game of several rounds: every
// round earns XP, but only the game as a whole counts as a win of the day
// and earns the win-of-the-day and flat bonuses.
#include "meta/progression/KVTProgressionManager.h"

namespace TBX::Progression {

class TBXProgressionManager : public KVT::Progression::KVTProgressionManager {
public:
    // Whether the human player has won the game.
    virtual bool HasPlayerWonThisGame() const = 0;
    // Whether the round just finished completes the game.
    virtual bool IsGameCompleted() const = 0;

    void UpdateNumberOfWinsToday() override;
    void AddBonusExpForGameWon(const KVT::Common::KVTDealBase* deal,
                               const KVT::Common::KVTDailyChallengeResults& dc,
                               KVT::Common::KVTGameWonExpResult& result) override;
};

}  // namespace TBX::Progression
