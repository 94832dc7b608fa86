/*
 * Holds the special opponent back while the world cup flag is set, and judges the match result in
 * one pass over the seats' total scores.
 */
#include "game/controller/services/RummySpecialOpponentManager.h"

#include <limits>

#include "competition/leagues/TBXSpecialOpponentLeaguesParticipantDefinition.h"
#include "competition/services/TBXILeaguesManager.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/players/RummyPlayer.h"

namespace Rummy::Controller {

bool RummySpecialOpponentManager::AttemptToAddSpecialOpponentToNextLeaguesMatch() {
    if (logic_.willStartWorldCupFlow) return false;
    return TBXSpecialOpponentManager::AttemptToAddSpecialOpponentToNextLeaguesMatch();
}

bool RummySpecialOpponentManager::DidPlayerDefeatSpecialOpponent() const {
    const auto* leagues = TBX::Leagues::TBXILeaguesManager::instance();
    // These starting values decide the result when a side is missing: with no special seat, a
    // person on 40 wins as 40 >= -1.
    std::int32_t person = std::numeric_limits<std::int32_t>::max();
    std::int32_t opponent = -1;
    for (const auto& player : logic_.GetPlayers()) {
        if (!player) continue;
        if (player->IsHumanPlayer()) {
            person = player->GetTotalScore();
            continue;
        }
        // With no leagues manager the definition is null, so the check below is called with a null
        // pointer for each bot seat.
        const auto definition =
            leagues ? leagues->FindParticipantDefinitionFromConfig(player->GetUniqueID()) : nullptr;
        if (TBX::Leagues::IsSpecialOpponentDefinition(definition.get()))
            opponent = player->GetTotalScore();
    }
    return person >= opponent;
}

}  // namespace Rummy::Controller
