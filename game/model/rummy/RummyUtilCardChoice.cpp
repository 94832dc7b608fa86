/*
 * Answers separate questions about cards and keeps no state between calls. The discard choice
 * takes each eligible card in turn out of a copy of the hand, asks the meld finder how many cards
 * stay melded, and then breaks ties by score value and, on request, by connections. The joker
 * release edits the caller's melds in place, whereas the discard choice and the meld preference
 * leave the lists they are given unchanged.
 */
#include "game/model/rummy/RummyUtilCardChoice.h"

#include <cmath>
#include <limits>

#include "game/model/meldsearch/RummyMeldFinder.h"
#include "game/model/rummy/RummyMeldValidity.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelMeldAnalysis.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyUtilLog.h"

namespace Rummy::Model::RummyUtil {

RummyCardList GetPlayableCards(const RummyModelGame* model) {
    if (model == nullptr) return RummyCardList();
    auto cards = model->GetAllPlayableCards();
    return cards ? std::move(*cards) : RummyCardList();
}

std::optional<RummyCard> GetHighestTotalValueLeftoverCardToRemove(
    const RummyModelRound* round, const RummyCardList* hand,
    const RummyCardList* eligibleCardsToRemove, bool checkConnections, bool includeGaps,
    RummyCardList& lastEqualComparisonCards) {
    lastEqualComparisonCards.clear();
    if (hand == nullptr || hand->empty()) return std::nullopt;
    if (hand->size() == 1) {
        lastEqualComparisonCards.push_back(hand->front());
        return hand->front();
    }

    // The cards whose removal keeps the most cards melded.
    RummyCardList best;
    // Starting below zero lets the first eligible card in even when nothing stays melded. With
    // three sevens and a king, removing the king leaves 3 melded cards and removing a seven leaves
    // 0, so only the king is kept.
    int bestCount = -1;
    RummyCardList rest;
    RummyCardList deadwood;
    for (std::size_t i = 0; i < hand->size(); ++i) {
        const RummyCard& card = (*hand)[i];
        if (eligibleCardsToRemove != nullptr && !eligibleCardsToRemove->Contains(card)) continue;
        // Each trial starts again from the full hand, and erasing by index takes out a single
        // copy, so an equal card from another deck still counts towards melds.
        rest.assign(hand->begin(), hand->end());
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        deadwood.clear();
        const int count =
            GetTotalCountOfMeldedCards(IdentifyMaxValueMelds(rest, deadwood, false, false));
        if (count > bestCount) {
            bestCount = count;
            best.clear();
        }
        if (count == bestCount) best.push_back(card);
    }

    // Among them, the natural cards of the highest score value.
    RummyCardList highest;
    std::int32_t highestValue = std::numeric_limits<std::int32_t>::min();
    for (const RummyCard& card : best) {
        // When the best removals are all jokers, this list and the caller's comparison list stay
        // empty.
        if (card.IsJoker()) continue;
        if (card.ScoreValue() > highestValue) {
            highestValue = card.ScoreValue();
            highest.clear();
        }
        if (card.ScoreValue() == highestValue) highest.push_back(card);
    }
    lastEqualComparisonCards = highest;

    RummyCardList candidates;
    if (checkConnections && round != nullptr) {
        const RummyModelRules* rules = round->GetRules();
        RummyModelMeldAnalysis analysis(rules ? rules->numberOfDecks : 1, &round->meldTable);
        const RummyCardList handCopy = *hand;
        analysis.Reanalyze(handCopy, nullptr);
        float fewest = std::numeric_limits<float>::max();
        for (const RummyCard& card : highest) {
            fewest = std::min(fewest, analysis.GetNumberOfConnections(card, includeGaps));
        }
        for (const RummyCard& card : highest) {
            // The minimum has to be known first, hence the second pass. The tolerance treats
            // nearly equal floats as ties: of 1.5, 1.5 and 2.0 connections, the first two cards
            // remain.
            if (std::fabs(analysis.GetNumberOfConnections(card, includeGaps) - fewest) < 0.01f) {
                candidates.push_back(card);
            }
        }
    }
    // Applies when connections are not checked, there is no round, or the best removals are all
    // jokers. The pick then comes from all best removals, jokers included.
    if (candidates.empty()) candidates = best;
    return candidates.GetHighestValueCard();
}

RummyCardList FindFreeJokers(std::vector<RummyCardList>& melds) {
    RummyCardList freed;
    for (RummyCardList& meld : melds) {
        if (!DoesHandContainAJoker(meld)) continue;
        if (IsMeldRun(meld)) {
            const int count = meld.Count();
            int taken = 0;
            // The count is fixed before the loops, so count minus taken is the present size, and
            // both ends share that limit. Joker 5 6 7 Joker gives up both (5, then 4 cards), while
            // Joker 5 6 Joker loses only the front one. Jokers between natural cards stay, as they
            // hold the run together.
            while (!meld.empty() && meld.front().IsJoker() && count - taken >= 4) {
                freed.push_back(meld.front());
                meld.erase(meld.begin());
                ++taken;
            }
            while (meld.size() >= 2 && meld.back().IsJoker() && count - taken >= 4) {
                freed.push_back(meld.back());
                meld.pop_back();
                ++taken;
            }
        } else if (IsMeldSet(meld)) {
            if (meld.size() >= 4) {
                for (std::size_t i = 0; i < meld.size(); ++i) {
                    if (!meld[i].IsJoker()) continue;
                    freed.push_back(meld[i]);
                    meld.erase(meld.begin() + static_cast<std::ptrdiff_t>(i));
                    // Stopping here limits a set to one joker and avoids going on with indexes
                    // that the erase has shifted.
                    break;
                }
            }
        } else {
            LogError("Given meld data included an invalid meld!");
        }
    }
    return freed;
}

std::optional<RummyCardList> GetPreferredMeld(const std::vector<RummyCardList>* meldOptions) {
    if (meldOptions == nullptr || meldOptions->empty()) return std::nullopt;
    const RummyCardList* best = &meldOptions->front();
    for (const RummyCardList& option : *meldOptions) {
        if (option.size() > best->size() ||
            (option.size() == best->size() &&
             option.TotalScoreValueWithJokerPenalty() > best->TotalScoreValueWithJokerPenalty())) {
            best = &option;
        }
    }
    return *best;
}

}  // namespace Rummy::Model::RummyUtil
