#pragma once
// The rule-table bot's draw: take the discard pile's top card or draw from
// the stock. Tests run from the strongest reason to take the card (a joker,
// a joker swap on the table, a new or better meld, a lay-off) to the weakest
// (a connection with loose cards), the last hedged by limits and by a look
// ahead that cancels the take when the bot would discard the card at once.
#include <optional>

#include "game/bots/rules/RummyBotRulesEvaluator.h"
#include "game/model/rummy/RummyCard.h"
#include "game/model/rummy/RummyModelMeldAnalysis.h"
#include "game/model/rummy/RummyModelStackHand.h"

namespace Rummy::Bots {

class RummyBotRulesEvaluatorDiscardACard;

struct RummyBotRulesEvaluatorTakeTheDiscardState : RummyIBotRulesEvaluatorState {
    void Init(Model::RummyModelGame& model, const RummyBotRulesData& rules,
              RummyBotUsageData& usage) override;

    std::optional<Model::RummyCard> discard;
    Model::RummyModelStackHand* currentHand = nullptr;
    // The current cards followed by the discard, arranged by the meld finder.
    std::optional<Model::RummyModelStackHand> postDrawHand;
    std::optional<Model::RummyModelMeldAnalysis> postDrawAnalysis;
    bool checkDeadCards = false;
};

class RummyBotRulesEvaluatorTakeTheDiscard
    : public RummyBotRulesEvaluator<RummyBotRulesEvaluatorTakeTheDiscardState> {
public:
    using State = RummyBotRulesEvaluatorTakeTheDiscardState;

    // True takes the discard. The discard evaluator is the same bot's, for
    // the look-ahead (prepared here when it is needed).
    bool Evaluate(Model::RummyModelGame& model, const RummyBotRulesData& rules,
                  RummyBotUsageData& usage, RummyBotRulesEvaluatorDiscardACard* discardEvaluator);

private:
    bool MeldTestPasses(const RummyBotRulesData& rules, RummyBotUsageData& usage);
    bool LayoffTestPasses(Model::RummyModelGame& model);
    bool ConnectionTestPasses(Model::RummyModelGame& model, const RummyBotRulesData& rules,
                              RummyBotUsageData& usage);
    // Whether the bot would discard the card again at once.
    bool WouldDiscardAtOnce(Model::RummyModelGame& model, const RummyBotRulesData& rules,
                            RummyBotUsageData& usage,
                            RummyBotRulesEvaluatorDiscardACard* discardEvaluator);
};

}  // namespace Rummy::Bots
