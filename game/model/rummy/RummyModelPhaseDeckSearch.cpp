/*
 * Turns every input into either a request for one stock card or a skipped search. The request is
 * just recorded in the action; the draw phase later acts on it.
 */
#include "game/model/rummy/RummyModelPhaseDeckSearch.h"

#include "game/model/rummy/RummyModelActions.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelRound.h"

namespace Rummy::Model {

// A true result accepts the input.
bool RummyModelPhaseDeckSearch::EvaluateIsInvalidInput(const RummyModelInput& /*input*/) const {
    // The hidden step never blocks a turn: anything that is not a valid
    // request becomes a skipped search.
    return true;
}

std::shared_ptr<TBX::Model::TBXIModelAction> RummyModelPhaseDeckSearch::EvaluateHandleInput(
    const RummyModelInput& input) {
    // The count is tested before front() is called, so an input without a card falls through to
    // the skip.
    if (input.moveType == RummyModelConsts::MOVE_DECK_SEARCH && input.CardCount() == 1 &&
        round->drawStack.allCards.Contains(input.Cards().front())) {
        auto action = RummyModelRound::MakeAction<RummyModelActionDeckSearchRequest>();
        action->cardToTheTop = input.Cards().front();
        return action;
    }
    return RummyModelRound::MakeAction<RummyModelActionDeckSearchSkipped>();
}

void RummyModelPhaseDeckSearch::UpdatePlayableCards() {}

std::shared_ptr<TBX::Model::TBXIModelInput> RummyModelPhaseDeckSearch::PickARandomValidMove() {
    // Names no card, so EvaluateHandleInput answers it with a skipped search.
    return std::make_shared<RummyModelInput>(std::nullopt, 0, 0, 0,
                                             RummyModelConsts::MOVE_DECK_SEARCH);
}

}  // namespace Rummy::Model
