#pragma once
// The rule-table bot's deck-search step: which stock card, if any, the seat
// asks for this turn. The chance of searching can grow with the seat's
// unlucky stock draws; the card is the lowest one in the stock that the seat
// can lay off (with one card left) or that connects with its hand.
#include <optional>

#include "game/bots/rules/RummyBotRulesEvaluator.h"
#include "game/model/rummy/RummyCard.h"
#include "game/model/rummy/RummyModelMeldAnalysis.h"

namespace Rummy::Model {
class RummyModelStackHand;
}

namespace Rummy::Bots {

struct RummyBotRulesEvaluatorDeckSearchState : RummyIBotRulesEvaluatorState {
    void Init(Model::RummyModelGame& model, const RummyBotRulesData& rules,
              RummyBotUsageData& usage) override;

    Model::RummyModelStackHand* currentHand = nullptr;
    // All cards of the hand, the game's decks and table melds, no dead cards.
    std::optional<Model::RummyModelMeldAnalysis> currentHandAnalysis;
};

class RummyBotRulesEvaluatorDeckSearch
    : public RummyBotRulesEvaluator<RummyBotRulesEvaluatorDeckSearchState> {
public:
    using State = RummyBotRulesEvaluatorDeckSearchState;

    std::optional<Model::RummyCard> Evaluate(Model::RummyModelGame& model,
                                             const RummyBotRulesData& rules,
                                             RummyBotUsageData& usage);
};

}  // namespace Rummy::Bots
