/*
 * Compares the person's total with the special opponent's, leaving the caller's predicate to say
 * which player ids are special.
 */
#include "game/controller/services/RummySpecialOpponentScore.h"

#include <limits>

#include "game/controller/RummyGameLogic.h"
#include "game/controller/players/RummyPlayer.h"

namespace Rummy::Controller {

bool RummySpecialOpponentScore::DidPersonDefeatSpecialOpponent(
    const RummyGameLogic& logic, const std::function<bool(std::int32_t uniqueId)>& isSpecial) {
    std::int32_t person = std::numeric_limits<std::int32_t>::max();
    std::int32_t opponent = -1;
    for (const auto& player : logic.GetPlayers()) {
        if (!player) continue;
        if (player->IsHumanPlayer()) {
            person = player->GetTotalScore();
            continue;
        }
        // Calling an empty std::function throws, so it is tested first; without a predicate the
        // opponent stays at -1. If several seats match, the last one's total counts.
        if (isSpecial && isSpecial(player->GetUniqueID())) opponent = player->GetTotalScore();
    }
    return person >= opponent;
}

}  // namespace Rummy::Controller
