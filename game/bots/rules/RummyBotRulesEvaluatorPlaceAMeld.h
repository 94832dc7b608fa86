#pragma once
// The rule-table bot's table play, asked again after every accepted play of
// the turn: hold the melds back to try for Go Rummy, swap a table joker,
// put down a meld of the hand (without its jokers unless they may be used),
// lay off a loose card (highest score first), or place a joker; none makes
// the bot discard.
#include <optional>

#include "game/bots/rules/RummyBotRulesEvaluator.h"
#include "game/bots/rules/RummyBotRulesOpponentKnowledge.h"
#include "game/model/rummy/RummyCardList.h"

namespace Rummy::Bots {

struct RummyBotRulesEvaluatorPlaceAMeldState : RummyIBotRulesEvaluatorState,
                                               RummyBotRulesOpponentKnowledge {
    void Init(Model::RummyModelGame& model, const RummyBotRulesData& rules,
              RummyBotUsageData& usage) override;

    bool checkDeadCards = false;
    bool checkGaps = false;
};

class RummyBotRulesEvaluatorPlaceAMeld
    : public RummyBotRulesEvaluator<RummyBotRulesEvaluatorPlaceAMeldState> {
public:
    using State = RummyBotRulesEvaluatorPlaceAMeldState;

    // Cards and their table stack (6 and above) and position; none with -1
    // and -1 for no table play.
    std::optional<Model::RummyCardList> Evaluate(Model::RummyModelGame& model,
                                                 const RummyBotRulesData& rules,
                                                 RummyBotUsageData& usage, int& stackIdx,
                                                 int& cardPosition);
    // Whether to hold the melds back this turn in the hope of going Rummy.
    bool AttemptToTryForGoingRummy(Model::RummyModelGame& model, const RummyBotRulesData& rules,
                                   RummyBotUsageData& usage);
    // A deadwood card that takes a table joker worth having: one that melds
    // with the hand or has more lay-off places than the hand has other uses.
    std::optional<Model::RummyCardList> AttemptToFindJokerSwap(const Model::RummyCardList& deadwood,
                                                               Model::RummyModelGame& model,
                                                               const RummyBotRulesData& rules,
                                                               RummyBotUsageData& usage,
                                                               int& stackIdx, int& cardPosition);
    // Deadwood cards other than the ignored one and the jokers that can be
    // laid off somewhere.
    static int CountPossibleRankLayoffs(Model::RummyModelGame& model,
                                        const Model::RummyCardList& deadwood,
                                        const Model::RummyCard& ignoreCard);
};

}  // namespace Rummy::Bots
