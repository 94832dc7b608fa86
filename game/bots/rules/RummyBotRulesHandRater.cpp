/*
 * Builds the card lists a bot reasons with (dead, unseen, known to the next player) from the
 * model, and scores hands by the connection counts of a meld analysis. The tests and ratings take
 * such lists as arguments and do not look at the model themselves. A rating runs on either the
 * caller's analysis or a cached one built for the call. While a card is tried out, the hand and
 * the analysis must gain and lose it together, or later counts would describe another hand.
 */
#include "game/bots/rules/RummyBotRulesHandRater.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/model/rummy/RummyModelActions.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelMeldAnalysis.h"
#include "game/model/rummy/RummyModelRound.h"

namespace Rummy::Bots {

using Model::RummyModelActionKind;

// Takes out one copy per call, so a second equal card stays in the list.
bool RummyBotRulesHandRater::RemoveFirst(RummyCardList& cards, const RummyCard& card) {
    auto it = std::find(cards.begin(), cards.end(), card);
    if (it == cards.end()) return false;
    cards.erase(it);
    return true;
}

// A pile card equal to a held one is left out. Without a round the result is empty.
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

// Counts down from the full card set, one copy for each card seen: with two decks, a card held
// once and lying once in the pile is gone, while one that is only held keeps one copy. Without
// rules the set starts empty and the removals find nothing.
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

// Replays the whole history in order, since a card can enter and leave the hand more than once;
// what remains after the last action is the answer. Only the action kinds handled in the switch
// change the list.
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
                // The discarded card may never have been known; RemoveFirst then finds nothing and
                // the list stays unchanged.
                if (discard.player == next) RemoveFirst(known, discard.card);
                break;
            }
            case RummyModelActionKind::MoveJokerSwap: {
                const auto& swap = static_cast<const Model::RummyModelActionMoveJokerSwap&>(
                    *Model::AsRummyAction(history[i].get()));
                if (swap.player != next) break;
                // A swap goes both ways: the joker enters the hand and the cards given for it
                // leave.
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

// Tries each candidate on one shared analysis of the known cards instead of building one per
// candidate. The output lists are appended to, not cleared.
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
        // A full meld wins over a pair: a candidate that completes a set and also starts a run
        // goes into makesMeld only.
        if (result.isRankNowAPossibleSet || result.isCardNowAPossibleSequence) {
            makesMeld.push_back(candidate);
        } else if (result.isRankNowAnIncompleteSet || result.isCardNowAnIncompleteSequence) {
            makesIncompleteMeld.push_back(candidate);
        }
        // Takes the candidate out again, so that the next one is judged against the known cards
        // alone.
        analysis.AddOrRemoveCard(candidate, false);
    }
}

bool RummyBotRulesHandRater::DoesCardConnectToAnything(RummyCardList& cards, const RummyCard& card,
                                                       bool includeGaps, bool includeTableGaps,
                                                       const RummyCardList& deadCards, int decks,
                                                       const TableMelds* tableMelds) {
    // The questions below are about a card among the analysed cards, so a missing one is put in
    // for the call.
    const bool added = !cards.Contains(card);
    if (added) cards.push_back(card);
    Analysis analysis(decks, tableMelds);
    analysis.Reanalyze(cards, &deadCards);
    const bool connects = analysis.IsPartOfPossibleSet(card, 2) ||
                          analysis.IsPartOfPossibleSequence(card, 2) ||
                          (includeGaps && analysis.IsPartOfAGapRun(card)) ||
                          (includeTableGaps && tableMelds != nullptr &&
                           analysis.IsPartOfAGapTableRun(card, tableMelds));
    // The list had no equal card before, so the first match is the one pushed above.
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

namespace {

// The connection counts of a caller's analysis, as they are.
struct PlainConnections {
    // Refers to the caller's analysis, which must already hold the rated hand: nothing here fills
    // it, and tried cards go straight into it.
    Model::RummyModelMeldAnalysis& analysis;

    float Connections(const Model::RummyCard& card, bool includeGaps) const {
        return analysis.GetNumberOfConnections(card, includeGaps);
    }
    void AddOrRemove(const Model::RummyCard& card, bool add) {
        analysis.AddOrRemoveCard(card, add);
    }
};

// The same counts, faster: the half point for a card that fills a gap next to
// a table run depends only on the card, the table and the dead cards, which
// stay fixed while a hand is rated, so it is worked out once per card instead
// of scanning the table for every count. The analysis behind the other points
// has no table. Only for cards that are among the analysed cards (a card that
// is not gives 0 in both).
class CachedConnections {
public:
    // Only gapCheck_ is given the table; if analysis_ had it too, the half point would count
    // twice. gapCheck_ holds no hand, so its answers do not shift when cards are tried out.
    CachedConnections(const Model::RummyCardList& hand, const Model::RummyCardList& dead, int decks,
                      const Model::RummyModelTableMelds* table)
        : analysis_(decks, nullptr), gapCheck_(decks, table), table_(table) {
        analysis_.Reanalyze(hand, &dead);
        gapCheck_.Reanalyze(Model::RummyCardList(), &dead);
        // Zero would read as a known no, so the flags must be set to unknown before the first
        // lookup.
        for (auto& row : gapFlags_) row.fill(kUnknown);
    }

    // The half point for the table does not depend on includeGaps, which is passed to the analysis
    // only. A card with 2 connections that fills a table gap counts 2.5.
    float Connections(const Model::RummyCard& card, bool includeGaps) {
        float connections = analysis_.GetNumberOfConnections(card, includeGaps);
        if (FillsTableGap(card)) connections += 0.5f;
        return connections;
    }
    void AddOrRemove(const Model::RummyCard& card, bool add) {
        analysis_.AddOrRemoveCard(card, add);
    }

private:
    static constexpr std::int8_t kUnknown = -1;

    bool FillsTableGap(const Model::RummyCard& card) {
        // Has to come before the indexing, since gapFlags_ has room only for suits 0 to 4 and
        // ranks 0 to 14.
        if (table_ == nullptr || Model::RummyModelMeldAnalysis::IsInvalidComparisonCard(card)) {
            return false;
        }
        std::int8_t& flag =
            gapFlags_[static_cast<std::size_t>(card.suit)][static_cast<std::size_t>(card.rank)];
        if (flag == kUnknown) flag = gapCheck_.IsPartOfAGapTableRun(card, table_) ? 1 : 0;
        return flag == 1;
    }

    Model::RummyModelMeldAnalysis analysis_;
    Model::RummyModelMeldAnalysis gapCheck_;
    const Model::RummyModelTableMelds* table_;
    std::array<std::array<std::int8_t, 15>, 5> gapFlags_{};
};

template <typename Counts>
float MeanConnections(const Model::RummyCardList& hand, bool includeGaps, Counts& counts) {
    if (hand.empty()) return 0.0f;
    float total = 0.0f;
    for (const Model::RummyCard& card : hand) total += counts.Connections(card, includeGaps);
    return total / static_cast<float>(hand.size());
}

// Whether adding the card can change the connection count of a card of the
// hand: the count reads only the card's own rank in every suit, the ranks
// next to it, and its own suit (runs through it). A joker changes nothing.
bool CanChange(const Model::RummyCard& added, const Model::RummyCard& held) {
    if (added.IsJoker() || held.IsJoker()) return false;
    if (added.suit == held.suit) return true;
    // An added 7 reaches a 6, 7 or 8 of another suit, at distances 1, 0 and -1; a 9 is at -2 and
    // keeps its old count.
    const int distance = added.rank - held.rank;
    return distance >= -1 && distance <= 1;
}

// The hand's rating plus the mean change each unseen card brings. Counts of
// cards that an added card cannot change are taken from the hand before the
// addition, and at the last level two copies of one card (two decks) give the
// same change; both keep every sum's terms and order, so the result is the
// one of counting everything again.
template <typename Counts>
float RateAgainstUnseen(Model::RummyCardList& hand, int recurseDepth,
                        const Model::RummyCardList& unseenCards, bool includeGaps, Counts& counts) {
    if (unseenCards.empty() || hand.empty()) return 0.0f;
    const std::size_t held = hand.size();
    std::vector<float> before(held);
    float baseTotal = 0.0f;
    for (std::size_t j = 0; j < held; ++j) {
        before[j] = counts.Connections(hand[j], includeGaps);
        baseTotal += before[j];
    }
    const float base = baseTotal / static_cast<float>(held);

    // The change per card at the last level, by suit and rank.
    std::array<std::array<float, 16>, 6> known{};
    // Needed beside the values, since a change of 0 is a valid result.
    std::array<std::array<bool, 16>, 6> isKnown{};
    const auto keyOf = [](const Model::RummyCard& card) {
        const auto suit =
            static_cast<std::size_t>(card.suit >= 0 && card.suit <= 5 ? card.suit : 0);
        const auto rank =
            static_cast<std::size_t>(card.rank >= 0 && card.rank <= 15 ? card.rank : 0);
        return std::pair<std::size_t, std::size_t>(suit, rank);
    };

    float sum = 0.0f;
    Model::RummyCardList remaining;
    if (recurseDepth > 0) remaining.reserve(unseenCards.size());
    for (std::size_t i = 0; i < unseenCards.size(); ++i) {
        const Model::RummyCard& unseen = unseenCards[i];
        const auto [suit, rank] = keyOf(unseen);
        // A second copy still adds its change to the sum, so a card unseen twice weighs double in
        // the mean.
        if (recurseDepth == 0 && isKnown[suit][rank]) {
            sum += known[suit][rank];
            continue;
        }
        // Hand and analysis gain the card together, because the deeper call takes both as its
        // starting point.
        hand.push_back(unseen);
        counts.AddOrRemove(unseen, true);
        float total = 0.0f;
        for (std::size_t j = 0; j < held; ++j) {
            total +=
                CanChange(unseen, hand[j]) ? counts.Connections(hand[j], includeGaps) : before[j];
        }
        total += counts.Connections(unseen, includeGaps);
        // Three held cards with 1 connection each have a base of 1. If a new card lifts the total
        // to 6 over four cards, the mean is 1.5 and the change 0.5; one that connects to nothing
        // leaves 3 over four, 0.75, a change of -0.25.
        float delta = total / static_cast<float>(held + 1) - base;
        if (recurseDepth > 0) {
            // Starts from the full list each time and drops just this copy, so the deeper level
            // cannot draw it again but can draw its twin.
            remaining.assign(unseenCards.begin(), unseenCards.end());
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            // When this was the last unseen card, the deeper call returns 0 and the change is just
            // halved, 0.5 to 0.25.
            delta = (delta +
                     RateAgainstUnseen(hand, recurseDepth - 1, remaining, includeGaps, counts)) *
                    0.5f;
        } else {
            // Holds for the rest of the loop, as each pass undoes its card and the next starts
            // from the same hand.
            known[suit][rank] = delta;
            isKnown[suit][rank] = true;
        }
        sum += delta;
        counts.AddOrRemove(unseen, false);
        hand.pop_back();
    }
    return base + sum / static_cast<float>(unseenCards.size());
}

}  // namespace

float RummyBotRulesHandRater::RateHand(const RummyCardList& hand, const RummyCardList& deadCards,
                                       bool includeGaps, int decks, const TableMelds* tableMelds,
                                       Analysis* analysis) {
    if (hand.empty()) return 0.0f;
    // With a caller's analysis the dead cards, decks and table passed in are not used; that
    // analysis must already reflect them.
    if (analysis != nullptr) {
        PlainConnections counts{*analysis};
        return MeanConnections(hand, includeGaps, counts);
    }
    // Built for each call, so no cached gap flag outlives the table and dead cards it was worked
    // out from.
    CachedConnections counts(hand, deadCards, decks, tableMelds);
    return MeanConnections(hand, includeGaps, counts);
}

float RummyBotRulesHandRater::RateHandAgainstRemainingUnseenCards(
    RummyCardList& hand, int recurseDepth, const RummyCardList& unseenCards,
    const RummyCardList& deadCards, bool includeGaps, int decks, const TableMelds* tableMelds,
    Analysis* analysis) {
    if (unseenCards.empty() || hand.empty()) return 0.0f;
    if (analysis != nullptr) {
        PlainConnections counts{*analysis};
        return RateAgainstUnseen(hand, recurseDepth, unseenCards, includeGaps, counts);
    }
    CachedConnections counts(hand, deadCards, decks, tableMelds);
    return RateAgainstUnseen(hand, recurseDepth, unseenCards, includeGaps, counts);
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
    // Depth 1 tries a second unseen card after each first one, so the work grows with about the
    // square of their number. A null unseen list is taken as empty and gives a rating of 0.
    return RateHandAgainstRemainingUnseenCards(
        hand, checkTies ? 1 : 0, unseenCards ? *unseenCards : none, deadCards ? *deadCards : none,
        includeGaps, decks, tableMelds, nullptr);
}

}  // namespace Rummy::Bots
