/*
 * Judges a dealt hand against the filter set's limits: too many jokers, too strong a start, too
 * weak a hand for a seat that is due help, or a hand that could go out almost at once. Each check
 * clears the reason text, rolls its switches and returns true to keep the deal. The checks work on
 * the hand's deadwood, the cards outside its melds, and on a meld analysis that tells which cards
 * could still combine. Limits that depend on the size of the deal are asked for with the game
 * rules.
 */
#include "game/bots/deals/RummyDealHandFilters.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelMeldAnalysis.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyModelRules.h"
#include "game/model/rummy/RummyModelStackHand.h"
#include "game/model/rummy/RummyUtilDeepCopy.h"

namespace Rummy::Bots {

// Rounds to the nearest whole number and sends exact halves to the even neighbour: 2.5 gives 2,
// 3.5 gives 4. Starting from the floor makes this hold below zero too: -2.5 has floor -3 and
// fraction 0.5, and as -3 is odd the result is -2.
std::int32_t RoundHalfToEven(float value) {
    const float lower = std::floor(value);
    const float fraction = value - lower;
    float rounded = lower;
    if (fraction > 0.5f) {
        rounded = lower + 1.0f;
    } else if (fraction == 0.5f) {
        rounded = std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
    }
    return static_cast<std::int32_t>(rounded);
}

// Scales a limit by how far the starting hand differs from the card count it was set for. With
// percentLoweredByCardDiff 0.25, 12 starting cards and a centre of 10, the factor is 1 + 0.25 x 2
// = 1.5, so 5 becomes 7.5 and rounds to 8. With fewer cards than the centre, the same setting
// lowers the value.
std::int32_t RummyDealHandFilters::AdjustValueForRule(const Model::RummyModelRules& gameRules,
                                                      std::int32_t value) const {
    // Each step is rounded to single precision on its own: the product of the
    // single-precision factor must not be taken in double (0.7f x 5 is 3.5 in
    // single precision but 3.4999999 in double).
    const float cardDifference =
        static_cast<float>(gameRules.numberOfStartingCards - centralizedAmountOfCards);
    const float change = percentLoweredByCardDiff * cardDifference;
    const float factor = 1.0f + change;
    const float product = factor * static_cast<float>(value);
    return RoundHalfToEven(product);
}

}  // namespace Rummy::Bots

namespace Rummy::Bots {

namespace {

using Model::RummyCard;
using Model::RummyCardList;

const RummyCardList& DeadwoodOf(const Model::RummyModelStackHand& hand) {
    // One static empty list stands in for a hand without a deadwood list, so callers can hold a
    // reference and count it as 0 cards and 0 points.
    static const RummyCardList none;
    return hand.deadwood() ? *hand.deadwood() : none;
}

// Jokers, and cards that could be part of a set or a run of at least two
// among the cards.
int CountConnected(const RummyCardList& cards, const Model::RummyModelGame& model) {
    const Model::RummyModelRound* round = model.currentRound();
    Model::RummyModelMeldAnalysis analysis(model.rules() ? model.rules()->numberOfDecks : 1,
                                           round ? &round->meldTable : nullptr);
    analysis.Reanalyze(cards, nullptr);
    int connected = 0;
    // A card that fits both a set and a run still counts once. Jokers count as connected here,
    // while the fairness check leaves them out of its count.
    for (const RummyCard& card : cards) {
        if (card.IsJoker() || analysis.IsPartOfPossibleSet(card, 2) ||
            analysis.IsPartOfPossibleSequence(card, 2)) {
            ++connected;
        }
    }
    return connected;
}

}  // namespace

bool RummyDealHandFilters::IsHandAllowedWithJokerMaximum(const Model::RummyModelGame& /*model*/,
                                                         const Model::RummyModelStackHand& hand,
                                                         KVT::Common::KVTRandom& random,
                                                         std::string& reasonLog) const {
    reasonLog.clear();
    const auto jokers =
        static_cast<int>(std::count_if(hand.allCards.begin(), hand.allCards.end(),
                                       [](const RummyCard& c) { return c.IsJoker(); }));
    // The switch is asked before the count is compared, so it may take a draw even for a hand
    // without jokers; swapping the two would shift the draws of later checks. Exactly
    // requiredJokerMax jokers still pass.
    if (HasAbility(blocksJokers, random) && jokers > requiredJokerMax) {
        reasonLog = KVT::Common::Format("joker max {0} > {1}", jokers, requiredJokerMax);
        return false;
    }
    return true;
}

// Refuses a hand that starts too well: too many melded cards, too few deadwood points or too few
// loose cards. Each limit has its own switch, and the first one broken ends the check.
bool RummyDealHandFilters::IsHandAllowedFairness(const Model::RummyModelGame& model,
                                                 const Model::RummyModelStackHand& hand,
                                                 KVT::Common::KVTRandom& random,
                                                 std::string& reasonLog) const {
    reasonLog.clear();
    const RummyCardList& deadwood = DeadwoodOf(hand);
    const Model::RummyModelRound* round = model.currentRound();
    Model::RummyModelMeldAnalysis analysis(model.rules() ? model.rules()->numberOfDecks : 1,
                                           round ? &round->meldTable : nullptr);
    // Just the deadwood is analysed, so a card that could only join cards already in a meld counts
    // as unconnected.
    analysis.Reanalyze(deadwood, nullptr);
    int unconnected = 0;
    for (const RummyCard& card : deadwood) {
        if (card.IsJoker()) continue;
        if (!analysis.IsPartOfPossibleSet(card, 2) && !analysis.IsPartOfPossibleSequence(card, 2)) {
            ++unconnected;
        }
    }
    // Whatever is not deadwood is melded: 10 cards with 4 in deadwood make 6 melded cards.
    const int melded = hand.allCards.Count() - deadwood.Count();
    const int deadwoodScore = deadwood.TotalScoreValueIgnoreJokers();
    // The rules must be present from here on; IsDealAllowed refuses a model without them before it
    // calls this check.
    const Model::RummyModelRules& rules = *model.rules();

    if (HasAbility(restrictsMeldedCards, random)) {
        const int maximum = GetRestrictedMeldedCardsMax(rules);
        if (melded > maximum) {
            reasonLog = KVT::Common::Format("melded cards {0} > {1}", melded, maximum);
            return false;
        }
    }
    if (HasAbility(requiresDeadwoodScore, random)) {
        const int minimum = GetRequiredDeadwoodScoreMin(rules);
        if (deadwoodScore < minimum) {
            reasonLog = KVT::Common::Format("deadwood min {0} < {1}", deadwoodScore, minimum);
            return false;
        }
    }
    // This minimum is compared as stored, without regard to the game rules, unlike the two limits
    // above.
    if (HasAbility(requiresUnconnectedDeadwood, random) &&
        unconnected < requiredUnconnectedDeadwoodMin) {
        reasonLog = KVT::Common::Format("unconnected deadwood min {0} < {1}", unconnected,
                                        requiredUnconnectedDeadwoodMin);
        return false;
    }
    return true;
}

// Demands a good hand for a seat that has been losing or lies far behind. It first decides whether
// help is due, then rolls a chance that grows with the need, and only then tests the hand. When
// help is not due or the roll fails, the deal is kept whatever the hand looks like.
bool RummyDealHandFilters::IsHandAllowedWithPlayerHelp(const Model::RummyModelGame& model,
                                                       int affectedPlayerIndex,
                                                       const Model::RummyModelStackHand& hand,
                                                       int leadingPlayerIndex,
                                                       KVT::Common::KVTRandom& random,
                                                       std::string& reasonLog) const {
    reasonLog.clear();
    // Only the on/off part is read here and nothing is drawn; the likelihood becomes the base of
    // the chance worked out below.
    if (!requiresHelpingOtherPlayer.enabled) return true;

    const auto& history = model.GetPlayerScore(affectedPlayerIndex).roundScoreHistory;
    int streak = 0;
    // Counts the latest rounds in a row that scored 0 or less: a history of 20, 0, -5 gives 2, and
    // a positive last round gives 0.
    for (auto it = history.rbegin(); it != history.rend() && *it <= 0; ++it) ++streak;

    const int target = model.rules() ? model.rules()->scoreRequirement : 0;
    const int leaderTotal =
        leadingPlayerIndex >= 0 ? model.GetPlayerScore(leadingPlayerIndex).totalScore : 0;
    // Positive when the seat is behind the leader, negative when it is ahead.
    const int diff = leadingPlayerIndex >= 0
                         ? leaderTotal - model.GetPlayerScore(affectedPlayerIndex).totalScore
                         : 0;
    // The gap as a whole percentage of the target score: 130 points behind with a target of 500
    // gives 26. A target below 1 gives 0, which also avoids dividing by zero.
    const int intensity = target < 1 ? 0 : diff * 100 / target;

    // Reaching either threshold is enough to go on; both must be missed for help to be skipped.
    if (streak < requiredHelpLosingStreak && intensity < requiredHelpScoreIntensity) {
        reasonLog = KVT::Common::Format(
            "does not meet requirements streak {0} < {1} and intensity {2} < {3} (diff-{4}, "
            "threshold-{5}, leader-{6})",
            streak, requiredHelpLosingStreak, intensity, requiredHelpScoreIntensity, diff, target,
            leadingPlayerIndex);
        reasonLog += '\n';
        return true;
    }

    // A likelihood of 0 stands for certain, as it does in Toggle::HasAbility.
    const int base =
        requiresHelpingOtherPlayer.likelihood == 0 ? 100 : requiresHelpingOtherPlayer.likelihood;
    // At least 1, so a seat that qualifies by score alone does not have its addition multiplied
    // away.
    const int s = std::max(1, streak);
    // The first 20 points of a gap add nothing of their own: 26 becomes 6 and 15 becomes 0. Values
    // of 0 or below stay as they are.
    const int lowered = intensity >= 1 ? std::max(0, intensity - 20) : intensity;
    int addition = 2 * s;
    if (lowered > 0) {
        // With 6 left and a streak of 3 this adds 3 x 3 = 9, so a base of 40 becomes 49. With
        // nothing left the streak adds 2 per round, and a lead of 10 takes away 20.
        addition = (lowered / 2) * s;
    } else if (lowered < 0) {
        addition = 2 * lowered;
    }
    const int chance = std::min(base + addition, 100);
    // A chance of 0 or less has to switch the toggle off, because an enabled toggle with such a
    // likelihood fires every time. A chance of 100 fires without a draw.
    const Toggle helpRoll{chance > 0, chance};
    if (!HasAbility(helpRoll, random)) {
        reasonLog = KVT::Common::Format(
            "does not meet randomness requirement likelihood-{0} (base-{1}, streak-{2}, "
            "score-{3}, addl-{4}. )",
            chance, base, s, lowered, addition);
        reasonLog += '\n';
        return true;
    }

    const Model::RummyModelRules& rules = *model.rules();
    // All cards of the hand are analysed here, melded ones included, unlike the fairness check.
    const int connected = CountConnected(hand.allCards, model);
    const int connectedMin = GetRequiredHelpConnectedCardsMin(rules);
    if (connected < connectedMin) {
        reasonLog += KVT::Common::Format("connected cards min {0} < {1}", connected, connectedMin);
        return false;
    }
    const int deadwoodScore = DeadwoodOf(hand).TotalScoreValueIgnoreJokers();
    const int deadwoodMax = GetRequiredHelpDeadwoodScoreMax(rules);
    if (deadwoodScore > deadwoodMax) {
        reasonLog += KVT::Common::Format("deadwood maximum {0} > {1}", deadwoodScore, deadwoodMax);
        return false;
    }
    return true;
}

// Looks for a first turn that would nearly end the round. Each card the seat might pick up is
// added to its hand in a copy of the game, and a single card that lets it go out or lay off nearly
// everything refuses the deal.
bool RummyDealHandFilters::IsHandAllowedWithPrediction(Model::RummyModelGame& model,
                                                       int playerIndex,
                                                       const Model::RummyModelStackHand& /*hand*/,
                                                       KVT::Common::KVTRandom& random,
                                                       std::string& reasonLog) const {
    reasonLog.clear();
    if (!HasAbility(restrictsPredictedHand, random)) return true;
    const Model::RummyModelRound* round = model.currentRound();
    if (round == nullptr) return true;
    const int players = static_cast<int>(round->hands.size());
    if (players == 0) return true;

    RummyCardList candidates;
    // The seat before this one, wrapping round: with four players seat 0 looks at seat 3.
    const int previous = playerIndex == 0 ? players - 1 : playerIndex - 1;
    candidates.AddRange(DeadwoodOf(round->hands[static_cast<std::size_t>(previous)]));
    // Two cards more than there are players, so four players look at the top 6, or at fewer when
    // the stock is shorter.
    const int fromStock = std::min(players + 2, round->drawStack.allCards.Count());
    for (int depth = 0; depth < fromStock; ++depth) {
        candidates.Add(round->drawStack.GetCardFromTop(depth));
    }
    std::vector<RummyCardList> otherMelds;
    for (int seat = 0; seat < players; ++seat) {
        if (seat == playerIndex) continue;
        const auto& melds = round->hands[static_cast<std::size_t>(seat)].melds();
        if (melds) otherMelds.insert(otherMelds.end(), melds->begin(), melds->end());
    }

    for (const RummyCard& candidate : candidates) {
        // A fresh copy for every candidate, since adding the card and laying out melds change it.
        // Reusing one would pile up cards from earlier candidates, and using the model itself
        // would spoil the deal under test.
        auto copy = Model::RummyUtil::GetDeepCopyOfModel(&model);
        if (!copy || copy->currentRound() == nullptr) {
            KVT::Common::KVTLogger::LogErrorFormatAsException(
                "CRIT: Failed to make a deep copy of the model, skipping filters");
            // Without a copy the deal is kept and the remaining candidates go untested.
            return true;
        }
        Model::RummyModelRound& copied = *copy->currentRound();
        Model::RummyModelStackHand& tested = copied.hands[static_cast<std::size_t>(playerIndex)];
        tested.AddCard(candidate, false);
        const RummyCardList deadwood = DeadwoodOf(tested);
        // One loose card is as good as none, because it can be the discard that ends the turn.
        if (deadwood.Count() < 2) {
            reasonLog = KVT::Common::Format("can go out {0}", deadwood.Count());
            return false;
        }
        // Lays out the other seats' melds as if they had all been played, each under its own stack
        // index, to give the deadwood the most places to go.
        for (std::size_t i = 0; i < otherMelds.size(); ++i) {
            copied.meldTable.AddCards(
                Model::RummyModelTableMelds::STACK_IDX_FROM_MELD(static_cast<std::int32_t>(i)),
                otherMelds[i], 0, false);
        }
        int placeable = 0;
        for (const RummyCard& card : deadwood) {
            int position = 0;
            // Cards are asked about one at a time and none is placed, so the count ignores any
            // place that one card would open or take for another.
            if (copied.meldTable.GetSuggestedStackIdxLocation(RummyCardList{card}, position) !=
                -1) {
                ++placeable;
            }
        }
        // One card may be left over for the discard: with 5 in deadwood, 4 that can be placed
        // refuse the deal and 3 do not.
        if (placeable >= deadwood.Count() - 1) {
            reasonLog = KVT::Common::Format("can lay off {0} vs {1}", placeable, deadwood.Count());
            return false;
        }
    }
    return true;
}

}  // namespace Rummy::Bots
