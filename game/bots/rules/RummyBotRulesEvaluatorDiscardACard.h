#pragma once
// The rule-table bot's discard. Candidates (the loose cards, or all cards)
// are narrowed by rule-driven filters: a random loose card, cards that would
// give the next player a meld, cards that can be laid off, cards that give
// him an incomplete meld, isolated cards, useless duplicates. One candidate
// left is the discard; otherwise the bot speculates (rates the hand left by
// each candidate, possibly against the unseen cards) or discards the card
// whose removal leaves the lowest deadwood. Never the card taken from the
// discard pile this turn, and never a joker taken from the table this turn
// while another card can go.
#include <optional>

#include "game/bots/rules/RummyBotRulesEvaluator.h"
#include "game/bots/rules/RummyBotRulesOpponentKnowledge.h"
#include "game/model/rummy/RummyCardList.h"

namespace Rummy::Bots {

struct RummyBotRulesEvaluatorDiscardACardState : RummyIBotRulesEvaluatorState,
                                                 RummyBotRulesOpponentKnowledge {
    void Init(Model::RummyModelGame& model, const RummyBotRulesData& rules,
              RummyBotUsageData& usage) override;

    bool checkDeadCards = false;
    bool checkGaps = false;
    bool checkTableGaps = false;
};

class RummyBotRulesEvaluatorDiscardACard
    : public RummyBotRulesEvaluator<RummyBotRulesEvaluatorDiscardACardState> {
public:
    using State = RummyBotRulesEvaluatorDiscardACardState;

    std::optional<Model::RummyCard> Evaluate(Model::RummyModelGame& model,
                                             const RummyBotRulesData& rules,
                                             RummyBotUsageData& usage);

private:
    std::optional<Model::RummyCard> Speculate(Model::RummyModelGame& model,
                                              const RummyBotRulesData& rules,
                                              RummyBotUsageData& usage, bool onlyDeadwood,
                                              bool restrictToLowestDeadwood,
                                              const std::optional<Model::RummyCard>& lowest,
                                              const Model::RummyCardList& candidates);
    std::optional<Model::RummyCard> RatedChoice(Model::RummyModelGame& model,
                                                const RummyBotRulesData& rules,
                                                RummyBotUsageData& usage,
                                                const Model::RummyCardList& candidates);
    Model::RummyCardList HighestRated(Model::RummyModelGame& model,
                                      const Model::RummyCardList& candidates,
                                      Model::RummyCardList& hand, Model::RummyCardList& dead,
                                      bool useUnseen, const Model::RummyCardList& unseen,
                                      bool lookAhead) const;
    bool IsUselessDuplicate(Model::RummyModelGame& model, const Model::RummyCard& card,
                            const Model::RummyCardList& dead) const;
};

}  // namespace Rummy::Bots
