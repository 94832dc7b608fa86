#pragma once
// What the discard and the place-a-meld evaluators prepare from the model
// before a decision: the active hand, what the next player is known to hold
// and which cards of the hand would give him a meld or an incomplete meld,
// the deadwood's pairs, and an analysis of the deadwood.
#include <optional>

#include "game/model/rummy/RummyCard.h"
#include "game/model/rummy/RummyCardList.h"
#include "game/model/rummy/RummyModelMeldAnalysis.h"

namespace Rummy::Model {
class RummyModelGame;
class RummyModelStackHand;
}  // namespace Rummy::Model

namespace Rummy::Bots {

struct RummyBotRulesOpponentKnowledge {
    void Prepare(Model::RummyModelGame& model);

    Model::RummyModelStackHand* currentHand = nullptr;
    Model::RummyCardList cardsInOpponentHand;
    Model::RummyCardList cardsThatMakeOpponentAMeld;
    Model::RummyCardList cardsThatMakeOpponentAnIncompleteMeld;
    Model::RummyCardList cardsThatArePairedSets;
    Model::RummyCardList cardsThatArePairedSequences;
    std::optional<Model::RummyCard> discardCardDrawnThisTurn;
    std::optional<Model::RummyModelMeldAnalysis> currentDeadwoodAnalysis;
    std::optional<Model::RummyModelMeldAnalysis> opponentHandAnalysis;
};

}  // namespace Rummy::Bots
