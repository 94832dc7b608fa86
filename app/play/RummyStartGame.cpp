/*
 * Answers from the game logic and the leagues manager whether a start has anything to resume or
 * deal, changing no state of its own.
 */
#include "app/play/RummyStartGame.h"

#include "competition/services/TBXILeaguesManager.h"
#include "game/controller/RummyGameLogic.h"

namespace Rummy::App {

bool LeaguesOweStartingDeal(const Controller::RummyGameLogic& logic) {
    using TBX::Leagues::TBXILeaguesManager;
    // The state may be null, which counts as no round dealt; an index of 1 or more rules the
    // starting deal out.
    const auto* state = logic.logicState();
    return TBXILeaguesManager::IsLeaguesEnabled() && !logic.IsGameInProgress() &&
           !(state && state->currentRoundIndex >= 1) &&
           TBXILeaguesManager::instance()->ShouldGiveStartingDeal();
}

bool StartFindsAGame(const Controller::RummyGameLogic& logic) {
    using Flow = Controller::RummyGameLogic::GameFlowState;
    return logic.IsGameInProgress() || logic.GetCurrGameFlowState() == Flow::Results ||
           LeaguesOweStartingDeal(logic);
}

}  // namespace Rummy::App
