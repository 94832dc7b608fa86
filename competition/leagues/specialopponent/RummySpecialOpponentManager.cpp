/*
 * Answers the shared special-opponent manager's questions about the current match from Rummy's
 * game logic. Logic() looks that up anew on each call, so no pointer is kept from one match to the
 * next.
 */
#include "competition/leagues/specialopponent/RummySpecialOpponentManager.h"

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/services/TBXILeaguesRematchManager.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/RummyGameLogicState.h"
#include "game/controller/players/RummyPlayer.h"
#include "game/controller/services/RummySpecialOpponentScore.h"

namespace Rummy::Leagues {

const Controller::RummyGameLogic* RummySpecialOpponentManager::Logic() const {
    // The cast also gives null for a null pointer, so the callers' one check covers both no logic
    // and another game's.
    return dynamic_cast<const Controller::RummyGameLogic*>(leagues().leaguesGameLogic());
}

bool RummySpecialOpponentManager::AttemptToAddSpecialOpponentToNextLeaguesMatch() {
    // Returns before the base class is asked, so its own rule doesn't run.
    if (const auto* logic = Logic(); logic && logic->willStartWorldCupFlow) return false;
    return TBXSpecialOpponentManager::AttemptToAddSpecialOpponentToNextLeaguesMatch();
}

bool RummySpecialOpponentManager::DidPlayerDefeatSpecialOpponent() const {
    const auto* logic = Logic();
    // Without a Rummy match the opponent counts as not beaten.
    if (logic == nullptr) return false;
    return Controller::RummySpecialOpponentScore::DidPersonDefeatSpecialOpponent(
        *logic, [this](std::int32_t id) { return configuration().IsUniqueIdASpecialOpponent(id); });
}

std::vector<std::int32_t> RummySpecialOpponentManager::GetCurrentDealPlayerUniqueIds() const {
    std::vector<std::int32_t> ids;
    // Empty seats are skipped, so an id's index here needn't be its seat.
    if (const auto* logic = Logic())
        for (const auto& player : logic->GetPlayers())
            if (player) ids.push_back(player->GetUniqueID());
    return ids;
}

bool RummySpecialOpponentManager::IsCurrentMatchARematch() const {
    return TBX::Leagues::TBXILeaguesRematchManager::StaticIsCurrentMatchARematch();
}

}  // namespace Rummy::Leagues
