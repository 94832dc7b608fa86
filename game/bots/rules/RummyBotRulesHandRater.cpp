#include "game/bots/rules/RummyBotRulesHandRater.h"

#include <algorithm>

#include "game/model/rummy/RummyModelActions.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelMeldAnalysis.h"
#include "game/model/rummy/RummyModelRound.h"

namespace Rummy::Bots {

using Model::RummyModelActionKind;

bool RummyBotRulesHandRater::RemoveFirst(RummyCardList& cards, const RummyCard& card) {
    auto it = std::find(cards.begin(), cards.end(), card);
    if (it == cards.end()) return false;
    cards.erase(it);
    return true;
}

Model::RummyCardList RummyBotRulesHandRater::GetDeadCards(const Model::RummyModelGame& model,
                                                          const RummyCardList& hand) {
    RummyCardList dead;
    const Model::RummyModelRound* round = model.currentRound();
    if (round == nullptr) return dead;
    for (const RummyCard& card : round->discardStack.allCards) {
        if (!hand.Contains(card)) dead.push_back(card);
    }
    return dead;
}

Model::RummyCardList RummyBotRulesHandRater::GetUnseenCards(
    const Model::RummyModelGame& model, const RummyCardList& hand,
    const Model::RummyModelStack& discardStack) {
    const auto& rules = model.rules();
    RummyCardList unseen =
        rules ? RummyCard::GetDeck(rules->numberOfDecks, rules->numberOfJokers) : RummyCardList();
    const auto removeAll = [&](const RummyCardList& seen) {
        for (const RummyCard& card : seen) RemoveFirst(unseen, card);
    };
    removeAll(hand);
    removeAll(discardStack.allCards);
    if (const Model::RummyModelRound* round = model.currentRound()) {
        for (const auto& meld : round->meldTable.melds) removeAll(meld.allCards);
    }
    return unseen;
}

Model::RummyCardList RummyBotRulesHandRater::GetKnownHandCardsForNextPlayer(
    const Model::RummyModelGame& model) {
    RummyCardList known;
    const Model::RummyModelRound* round = model.currentRound();
    if (round == nullptr) return known;
    const int next = round->GetNextPlayer(round->GetCurrentTurnPlayerIndex());
    const auto& history = round->GetAllActions();
    for (std::size_t i = 0; i < history.size(); ++i) {
        switch (round->GetActionKindAt(i)) {
            case RummyModelActionKind::MoveDraw: {
                const auto& draw = static_cast<const Model::RummyModelActionMoveDraw&>(
                    *Model::AsRummyAction(history[i].get()));
                if (draw.player == next) known.push_back(draw.card);
                break;
            }
            case RummyModelActionKind::MoveDiscard: {
                const auto& discard = static_cast<const Model::RummyModelActionMoveDiscard&>(
                    *Model::AsRummyAction(history[i].get()));
                if (discard.player == next) RemoveFirst(known, discard.card);
                break;
            }
            case RummyModelActionKind::MoveJokerSwap: {
                const auto& swap = static_cast<const Model::RummyModelActionMoveJokerSwap&>(
                    *Model::AsRummyAction(history[i].get()));
                if (swap.player != next) break;
                known.push_back(swap.joker);
                for (const RummyCard& card : swap.cards) RemoveFirst(known, card);
                break;
            }
            case RummyModelActionKind::MoveNewMeld:
            case RummyModelActionKind::MoveLayoff: {
                const auto& table = static_cast<const Model::RummyModelActionMoveTable&>(
                    *Model::AsRummyAction(history[i].get()));
                if (table.player != next) break;
                for (const RummyCard& card : table.cards) RemoveFirst(known, card);
                break;
            }
            default:
                break;
        }
    }
    return known;
}

void RummyBotRulesHandRater::FindCardsThatWillCreateMelds(const RummyCardList& candidates,
                                                          const RummyCardList& knownCards,
                                                          const RummyCardList& deadCards, int decks,
                                                          const TableMelds* tableMelds,
                                                          RummyCardList& makesMeld,
                                                          RummyCardList& makesIncompleteMeld) {
    Analysis analysis(decks, tableMelds);
    analysis.Reanalyze(knownCards, &deadCards);
    for (const RummyCard& candidate : candidates) {
        const auto result = analysis.AddOrRemoveCard(candidate, true);
        if (result.isRankNowAPossibleSet || result.isCardNowAPossibleSequence) {
            makesMeld.push_back(candidate);
        } else if (result.isRankNowAnIncompleteSet || result.isCardNowAnIncompleteSequence) {
            makesIncompleteMeld.push_back(candidate);
        }
        analysis.AddOrRemoveCard(candidate, false);
    }
}

bool RummyBotRulesHandRater::DoesCardConnectToAnything(RummyCardList& cards, const RummyCard& card,
                                                       bool includeGaps, bool includeTableGaps,
                                                       const RummyCardList& deadCards, int decks,
                                                       const TableMelds* tableMelds) {
    const bool added = !cards.Contains(card);
    if (added) cards.push_back(card);
    Analysis analysis(decks, tableMelds);
    analysis.Reanalyze(cards, &deadCards);
    const bool connects = analysis.IsPartOfPossibleSet(card, 2) ||
                          analysis.IsPartOfPossibleSequence(card, 2) ||
                          (includeGaps && analysis.IsPartOfAGapRun(card)) ||
                          (includeTableGaps && tableMelds != nullptr &&
                           analysis.IsPartOfAGapTableRun(card, tableMelds));
    if (added) RemoveFirst(cards, card);
    return connects;
}

float RummyBotRulesHandRater::GetNumberOfConnections(RummyCardList& allCards, const RummyCard& card,
                                                     const RummyCardList& deadCards,
                                                     bool includeGaps, int decks,
                                                     const TableMelds* tableMelds) {
    const bool added = !allCards.Contains(card);
    if (added) allCards.push_back(card);
    Analysis analysis(decks, tableMelds);
    analysis.Reanalyze(allCards, &deadCards);
    const float connections = analysis.GetNumberOfConnections(card, includeGaps);
    if (added) RemoveFirst(allCards, card);
    return connections;
}

float RummyBotRulesHandRater::RateHand(const RummyCardList& hand, const RummyCardList& deadCards,
                                       bool includeGaps, int decks, const TableMelds* tableMelds,
                                       Analysis* analysis) {
    if (hand.empty()) return 0.0f;
    std::optional<Analysis> own;
    if (analysis == nullptr) {
        own.emplace(decks, tableMelds);
        own->Reanalyze(hand, &deadCards);
        analysis = &*own;
    }
    float total = 0.0f;
    for (const RummyCard& card : hand) total += analysis->GetNumberOfConnections(card, includeGaps);
    return total / static_cast<float>(hand.size());
}

float RummyBotRulesHandRater::RateHandAgainstRemainingUnseenCards(
    RummyCardList& hand, int recurseDepth, const RummyCardList& unseenCards,
    const RummyCardList& deadCards, bool includeGaps, int decks, const TableMelds* tableMelds,
    Analysis* analysis) {
    if (unseenCards.empty() || hand.empty()) return 0.0f;
    std::optional<Analysis> own;
    if (analysis == nullptr) {
        own.emplace(decks, tableMelds);
        own->Reanalyze(hand, &deadCards);
        analysis = &*own;
    }
    const float base = RateHand(hand, deadCards, includeGaps, decks, tableMelds, analysis);
    float sum = 0.0f;
    RummyCardList remaining;
    if (recurseDepth > 0) remaining.reserve(unseenCards.size());
    for (std::size_t i = 0; i < unseenCards.size(); ++i) {
        const RummyCard& unseen = unseenCards[i];
        hand.push_back(unseen);
        analysis->AddOrRemoveCard(unseen, true);
        float delta = RateHand(hand, deadCards, includeGaps, decks, tableMelds, analysis) - base;
        if (recurseDepth > 0) {
            remaining.assign(unseenCards.begin(), unseenCards.end());
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            delta = (delta + RateHandAgainstRemainingUnseenCards(hand, recurseDepth - 1, remaining,
                                                                 deadCards, includeGaps, decks,
                                                                 tableMelds, analysis)) *
                    0.5f;
        }
        sum += delta;
        analysis->AddOrRemoveCard(unseen, false);
        hand.pop_back();
    }
    return base + sum / static_cast<float>(unseenCards.size());
}

float RummyBotRulesHandRater::CalculateRatingOfHand(const RummyCardList& hand,
                                                    const RummyCardList* deadCards,
                                                    bool includeGaps, int decks,
                                                    const TableMelds* tableMelds) {
    static const RummyCardList none;
    return RateHand(hand, deadCards ? *deadCards : none, includeGaps, decks, tableMelds, nullptr);
}

float RummyBotRulesHandRater::CalculateRatingOfHandAgainstRemainingUnseenCards(
    RummyCardList& hand, bool checkTies, const RummyCardList* unseenCards,
    const RummyCardList* deadCards, bool includeGaps, int decks, const TableMelds* tableMelds) {
    static const RummyCardList none;
    return RateHandAgainstRemainingUnseenCards(
        hand, checkTies ? 1 : 0, unseenCards ? *unseenCards : none, deadCards ? *deadCards : none,
        includeGaps, decks, tableMelds, nullptr);
}

}  // namespace Rummy::Bots
