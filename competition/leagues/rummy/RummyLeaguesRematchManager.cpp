/*
 * Decides whether the game just played may be offered again, adding Rummy's tests to the base
 * class's rematch rules. The answers are worked out on each call from the leagues manager, its
 * game logic and the special opponent of the current deal; nothing is cached here.
 */
#include "competition/leagues/rummy/RummyLeaguesRematchManager.h"

#include <vector>

#include "competition/leagues/rummy/RummyLeaguesManager.h"
#include "competition/services/TBXISpecialOpponentManager.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/RummyGameLogicState.h"
#include "game/controller/players/RummyPlayer.h"

namespace Rummy::Leagues {

RummyLeaguesRematchManager::RummyLeaguesRematchManager(RummyLeaguesManager& leagues)
    : TBXLeaguesRematchManager(leagues), rummyLeagues_(leagues) {}

namespace {
// Null unless the capability is on, a manager exists and the current deal has a special opponent,
// so callers need only one check.
const TBX::Leagues::TBXISpecialOpponentManager* SpecialOpponentOfDeal(
    const RummyLeaguesManager& leagues) {
    if (!leagues.isSpecialOpponentCapabilityEnabled()) return nullptr;
    const auto* special = leagues.specialOpponentManager();
    return special && special->GetSpecialOpponentDefinitionFromCurrentDeal() ? special : nullptr;
}
}  // namespace

bool RummyLeaguesRematchManager::IsLastGamePlayedALoss() const {
    const auto* special = SpecialOpponentOfDeal(rummyLeagues_);
    // Without a special opponent in the deal this is false, even if the person lost points.
    return special != nullptr && !special->DidPlayerDefeatSpecialOpponent();
}

bool RummyLeaguesRematchManager::IsLastGamePlayedRematch() const {
    const auto* logic = rummyLeagues_.gameLogic();
    const auto* state = logic ? logic->GetTBXPlayerLogicStateBase() : nullptr;
    return state != nullptr && state->isCurrentGameRematch;
}

bool RummyLeaguesRematchManager::IsCompletedGameEligibleForRematch() const {
    if (!TBXLeaguesRematchManager::IsCompletedGameEligibleForRematch()) return false;
    const auto* logic = rummyLeagues_.gameLogic();
    std::vector<std::int32_t> totals;
    // A missing player still adds a 0, which keeps each total at its seat's index.
    if (logic)
        for (const auto& p : logic->GetPlayers()) totals.push_back(p ? p->GetTotalScore() : 0);
    const bool negative = rummyLeagues_.GetPointsForPlayer(0, totals) < 0;
    // Against a special opponent the points need not be negative.
    if (rummyLeagues_.isSpecialOpponentCapabilityEnabled())
        return negative || SpecialOpponentOfDeal(rummyLeagues_) != nullptr;
    return negative;
}

bool RummyLeaguesRematchManager::IsGameResultsShowing() const {
    return rummyLeagues_.IsGameResultsShowing();
}

}  // namespace Rummy::Leagues
