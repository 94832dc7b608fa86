#include "meta/progression/TBXProgressionManager.h"

namespace TBX::Progression {

void TBXProgressionManager::UpdateNumberOfWinsToday() {
    // Rounds, lost games and games an opponent won are no wins of the day.
    if (IsGameCompleted() && HasPlayerWonThisGame())
        KVTProgressionManager::UpdateNumberOfWinsToday();
}

void TBXProgressionManager::AddBonusExpForGameWon(const KVT::Common::KVTDealBase* deal,
                                                  const KVT::Common::KVTDailyChallengeResults& dc,
                                                  KVT::Common::KVTGameWonExpResult& result) {
    if (!IsGameCompleted()) return;
    if (HasPlayerWonThisGame())
        KVTProgressionManager::AddBonusExpForGameWon(deal, dc, result);
    else
        AddFlatBonus(result);
}

}  // namespace TBX::Progression
