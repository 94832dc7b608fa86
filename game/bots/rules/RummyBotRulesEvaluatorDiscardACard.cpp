/*
 * Chooses the card to discard by narrowing the legal cards of the hand. Init rolls the checks that
 * hold for the whole decision; Evaluate lists the candidates, sends them through six filter steps
 * and stops as soon as one card is left. If several remain, it finds the card for the lowest
 * deadwood, and Speculate may replace it with one chosen by rating the hand that each discard
 * would leave. RatedChoice and HighestRated do that rating on copies of the card lists. The rolls
 * share the bot's generator, so adding or moving a roll can change later choices for the same
 * seed.
 */
#include "game/bots/rules/RummyBotRulesEvaluatorDiscardACard.h"

#include <algorithm>
#include <limits>

#include "foundations/logging/KVTLogger.h"
#include "game/bots/data/RummyBotRulesData.h"
#include "game/bots/rules/RummyBotRulesHandRater.h"
#include "game/bots/rules/RummyBotUsageData.h"
#include "game/model/meldsearch/RummyMeldFinder.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyUtilCardChoice.h"

namespace Rummy::Bots {

using Model::RummyCard;
using Model::RummyCardList;

namespace {

int DecksOf(const Model::RummyModelGame& model) {
    return model.rules() ? model.rules()->numberOfDecks : 1;
}

RummyCardList Without(const RummyCardList& cards, const RummyCardList& removed) {
    RummyCardList rest;
    for (const RummyCard& card : cards) {
        if (!removed.Contains(card)) rest.push_back(card);
    }
    return rest;
}

// The deadwood value (jokers 0) of the hand's best arrangement without the card.
int DeadwoodValueWithout(const Model::RummyModelStackHand& hand, const RummyCard& card) {
    // The removal and the new arrangement are tried on a copy, so that asking does not change the
    // seat's hand.
    Model::RummyModelStackHand copy = hand;
    copy.RemoveCard(card, true);
    RummyCardList deadwood;
    Model::RummyUtil::IdentifyMaxValueMeldsWithHandSortingSettings(copy, deadwood);
    return deadwood.TotalScoreValueIgnoreJokers();
}

}  // namespace

void RummyBotRulesEvaluatorDiscardACardState::Init(Model::RummyModelGame& model,
                                                   const RummyBotRulesData& rules,
                                                   RummyBotUsageData& usage) {
    Prepare(model);
    // Each check is rolled once here and kept, so that all the steps that use it in this decision
    // agree.
    checkDeadCards = rules.checksDeadCards.HasAbility(usage.Random());
    checkGaps = rules.checksGaps.HasAbility(usage.Random());
    checkTableGaps = rules.checksTableGaps.HasAbility(usage.Random());
}

std::optional<RummyCard> RummyBotRulesEvaluatorDiscardACard::Evaluate(
    Model::RummyModelGame& model, const RummyBotRulesData& rules, RummyBotUsageData& usage) {
    Model::RummyModelRound* roundPtr = model.currentRound();
    if (!state || roundPtr == nullptr || state->currentHand == nullptr) return std::nullopt;
    Model::RummyModelRound& round = *roundPtr;
    const Model::RummyModelStackHand& hand = *state->currentHand;
    const auto& discard = rules.discardRules;
    KVT::Common::KVTRandom* random = usage.Random();
    const RummyCardList noCards;
    const RummyCardList& deadwood = hand.deadwood() ? *hand.deadwood() : noCards;

    if (hand.allCards.Count() == 1) return hand.allCards.front();

    state->discardCardDrawnThisTurn = round.GetDiscardCardDrawnThisTurn();
    const auto& taken = state->discardCardDrawnThisTurn;

    // The card taken from the discard pile this turn never goes back; a
    // joker taken from the table this turn stays too while another card can
    // go (the round accepts that discard, but the joker must be played).
    const bool onlyDeadwood = discard.onlyDeadwood.HasAbility(random);
    auto allowed = [&](const RummyCardList& source, bool keepStolen) {
        RummyCardList out;
        for (const RummyCard& card : source) {
            if (taken && card == *taken) continue;
            if (!keepStolen && round.IsCardAStolenJoker(card)) continue;
            out.push_back(card);
        }
        return out;
    };
    // The lists are tried from strictest to loosest, and the first that is not empty wins. If
    // onlyDeadwood holds and the deadwood is just a stolen joker beside a melded 5-6-7, the first
    // list is empty and the second offers 5, 6 and 7: breaking the meld comes before giving up the
    // joker. Without onlyDeadwood the first two lists are the same, and so are the last two.
    RummyCardList candidates = allowed(onlyDeadwood ? deadwood : hand.allCards, false);
    if (candidates.empty()) candidates = allowed(hand.allCards, false);
    if (candidates.empty()) candidates = allowed(onlyDeadwood ? deadwood : hand.allCards, true);
    if (candidates.empty()) candidates = allowed(hand.allCards, true);
    if (candidates.empty()) {
        KVT::Common::KVTLogger::LogError(
            "bot crit error, discard, no cards available to discard when removing illegal moves");
        return std::nullopt;
    }

    if (candidates.size() > 1) {
        // Jokers stay only if both abilities hold; the second is not rolled when the first fails.
        // Requiring a natural card keeps the list from becoming empty.
        const bool removeJokers = !discard.canDiscardJokers.HasAbility(random) ||
                                  !discard.avoidPotentialMeldOpponent.HasAbility(random);
        const bool anyNatural = std::any_of(candidates.begin(), candidates.end(),
                                            [](const RummyCard& c) { return !c.IsJoker(); });
        if (removeJokers && anyNatural) {
            std::erase_if(candidates, [](const RummyCard& c) { return c.IsJoker(); });
        }
    }

    const Model::RummyModelTableMelds& table = round.meldTable;
    const int decks = DecksOf(model);
    const int pileCount = round.discardStack.allCards.Count();
    const auto hasLayoff = [&](const RummyCard& c) {
        return !table.GetAllPossibleLayoffLocations(c, true).empty();
    };
    const RummyCardList dead = state->checkDeadCards
                                   ? RummyBotRulesHandRater::GetDeadCards(model, hand.allCards)
                                   : RummyCardList();

    struct Filter {
        const char* oneLeft;
        const char* reduced;
    };
    // Entries stand in the order of the switch cases below, since the step number selects both.
    const Filter filters[] = {
        {"Discarding a random card that is not a joker and not layoff/swappable", nullptr},
        {"Discard due to melding opponent", nullptr},
        {"Discard due to avoiding layoff opponent",
         "Removed some cards due to avoiding laying off opponent."},
        {"Chose card due to potential melding opponent.",
         "Removed some cards due to potential melding opponent."},
        {"Discard highest non-connected card", "Removed some cards due to having non connections"},
        {"Discard due to useless duplicate", "Removed some cards due to having useless duplicates"},
    };
    // A step replaces the list only with one that is not empty, so the candidates never run out,
    // and a step that would remove everything has no effect. Later steps see only what earlier
    // ones left, so their order is their priority.
    for (int step = 0; step < 6; ++step) {
        const std::size_t before = candidates.size();
        if (before > 1) {
            switch (step) {
                case 0: {
                    if (!discard.chanceToDiscardRandomly.HasAbility(random)) break;
                    RummyCardList pool;
                    // The pool comes from the deadwood, not from the candidates, so the taken card
                    // has to be excluded again here. The pick runs from 0 to Count() - 1, and the
                    // single card it leaves is returned right after the switch.
                    for (const RummyCard& c : deadwood) {
                        if (c.IsJoker() || hasLayoff(c) ||
                            !table.GetAllPossibleJokerSwapLocations(c).empty() ||
                            (taken && c == *taken)) {
                            continue;
                        }
                        pool.push_back(c);
                    }
                    if (pool.empty()) break;
                    const int pick = random ? random->Next(0, pool.Count()) : 0;
                    candidates = RummyCardList{pool[static_cast<std::size_t>(pick)]};
                    break;
                }
                case 1: {
                    if (!discard.dontMeldOpponent.HasAbility(random)) break;
                    RummyCardList rest = Without(candidates, state->cardsThatMakeOpponentAMeld);
                    // The shorter list is accepted only if it still has a loose card. With a loose
                    // 9 that would give an opponent a meld and a melded 5, only the 5 would
                    // remain, so the list stays as it was instead of forcing the hand to break its
                    // meld.
                    const bool anyLoose =
                        std::any_of(rest.begin(), rest.end(),
                                    [&](const RummyCard& c) { return deadwood.Contains(c); });
                    if (!rest.empty() && anyLoose) candidates = std::move(rest);
                    break;
                }
                case 2: {
                    if (!discard.dontLayoffOpponent.HasAbility(random)) break;
                    RummyCardList rest;
                    for (const RummyCard& c : candidates) {
                        if (!hasLayoff(c)) rest.push_back(c);
                    }
                    if (!rest.empty()) candidates = std::move(rest);
                    break;
                }
                case 3: {
                    if (!discard.avoidPotentialMeldOpponent.HasAbility(random)) break;
                    if (discard.avoidPotentialDiscardStackMax.DoesRestrict(
                            [&](int value) { return value < pileCount; })) {
                        break;
                    }
                    // The highest value is taken before any card is removed, to measure what
                    // avoiding the opponent would cost. With a highest of 10 and a limit of 4 in
                    // force, a loose card worth 6 passes (10 - 6 = 4) and one worth 5 does not.
                    // One passing card is enough to keep the whole shorter list.
                    int highest = 0;
                    for (const RummyCard& c : candidates)
                        highest = std::max(highest, c.ScoreValue());
                    RummyCardList rest =
                        Without(candidates, state->cardsThatMakeOpponentAnIncompleteMeld);
                    const bool acceptable =
                        std::any_of(rest.begin(), rest.end(), [&](const RummyCard& c) {
                            return deadwood.Contains(c) &&
                                   !discard.avoidPotentialDeadwoodDiffMax.DoesRestrict(
                                       [&](int value) { return value < highest - c.ScoreValue(); });
                        });
                    if (!rest.empty() && acceptable) candidates = std::move(rest);
                    break;
                }
                case 4: {
                    if (!discard.isolatedCards.HasAbility(random)) break;
                    RummyCardList loose = deadwood;
                    RummyCardList rest;
                    for (const RummyCard& c : candidates) {
                        // A card below the minimum is not counted as isolated: with a minimum of
                        // 8, an isolated card of sort value 4 is dropped while one of 12 stays. If
                        // no card qualifies, the list is unchanged.
                        if (discard.isolatedCardsRankMin.enabled &&
                            c.SortValue() < discard.isolatedCardsRankMin.value) {
                            continue;
                        }
                        if (!RummyBotRulesHandRater::DoesCardConnectToAnything(
                                loose, c, state->checkGaps, state->checkTableGaps, dead, decks,
                                &table)) {
                            rest.push_back(c);
                        }
                    }
                    if (!rest.empty()) candidates = std::move(rest);
                    break;
                }
                case 5: {
                    if (!discard.isolatedDuplicates.HasAbility(random)) break;
                    RummyCardList rest;
                    for (const RummyCard& c : candidates) {
                        if (IsUselessDuplicate(model, c, dead)) rest.push_back(c);
                    }
                    if (!rest.empty()) candidates = std::move(rest);
                    break;
                }
            }
        }
        if (candidates.size() == 1) {
            Reason(filters[step].oneLeft);
            return candidates.front();
        }
        if (step >= 2 && candidates.size() < before && filters[step].reduced != nullptr) {
            Reason(filters[step].reduced);
        }
    }

    // At least two candidates are left here. The card found is both the fallback answer and the
    // yardstick for what speculation may cost.
    RummyCardList ties;
    const std::optional<RummyCard> lowest =
        Model::RummyUtil::GetHighestTotalValueLeftoverCardToRemove(
            &round, &hand.allCards, &candidates, true, state->checkGaps, ties);
    // Aggressive speculation may rate all candidates; otherwise the choice starts out held to the
    // ties for lowest deadwood. A limit of 10 in force turns it off from a pile of 11 cards.
    const bool aggressive = discard.aggrSpeculate.HasAbility(random) &&
                            !discard.aggrSpeculateDiscardStackMax.DoesRestrict(
                                [&](int value) { return value < pileCount; });
    if (auto speculated =
            Speculate(model, rules, usage, onlyDeadwood, !aggressive, lowest, candidates)) {
        Reason("Discard speculated card");
        return speculated;
    }
    Reason("Discard for lowest deadwood hand");
    return lowest;
}

std::optional<RummyCard> RummyBotRulesEvaluatorDiscardACard::Speculate(
    Model::RummyModelGame& model, const RummyBotRulesData& rules, RummyBotUsageData& usage,
    bool onlyDeadwood, bool restrictToLowestDeadwood, const std::optional<RummyCard>& lowest,
    const RummyCardList& candidates) {
    Model::RummyModelRound& round = *model.currentRound();
    const Model::RummyModelStackHand& hand = *state->currentHand;
    const auto& discard = rules.discardRules;
    // Runs at most twice: the second pass has restrictToLowestDeadwood set, and that branch always
    // returns. The speculate ability is checked again then, so even the second pass can end with
    // none and leave the caller with lowest.
    for (;;) {
        if (!discard.speculate.HasAbility(usage.Random())) return std::nullopt;
        if (restrictToLowestDeadwood) {
            RummyCardList ties;
            // Called for its ties only; the returned card is not used. When it reports none, all
            // candidates are rated.
            Model::RummyUtil::GetHighestTotalValueLeftoverCardToRemove(
                &round, &hand.allCards, &candidates, false, state->checkGaps, ties);
            const RummyCardList& pool = ties.empty() ? candidates : ties;
            if (pool.size() == 1) return pool.front();
            return RatedChoice(model, rules, usage, pool);
        }
        const std::optional<RummyCard> speculated = RatedChoice(model, rules, usage, candidates);
        if (!speculated || !lowest) return speculated;
        const int scoreDiff = onlyDeadwood ? lowest->ScoreValue() - speculated->ScoreValue()
                                           : DeadwoodValueWithout(hand, *lowest) -
                                                 DeadwoodValueWithout(hand, *speculated);
        // When only deadwood may go, a lowest card worth 10 and a speculated one worth 4 differ by
        // 6: a limit of 6 accepts the speculated card, a limit of 5 sends the choice to the
        // restricted pass.
        if (!discard.aggrSpeculateDeadwoodDiffMax.DoesRestrict(
                [&](int value) { return value < scoreDiff; })) {
            return speculated;
        }
        restrictToLowestDeadwood = true;
    }
}

std::optional<RummyCard> RummyBotRulesEvaluatorDiscardACard::RatedChoice(
    Model::RummyModelGame& model, const RummyBotRulesData& rules, RummyBotUsageData& usage,
    const RummyCardList& candidates) {
    Model::RummyModelRound& round = *model.currentRound();
    const Model::RummyModelStackHand& hand = *state->currentHand;
    const RummyCardList unseen =
        RummyBotRulesHandRater::GetUnseenCards(model, hand.allCards, round.discardStack);
    RummyCardList dead = state->checkDeadCards
                             ? RummyBotRulesHandRater::GetDeadCards(model, hand.allCards)
                             : RummyCardList();
    RummyCardList cards = hand.allCards;
    const bool withUnseen = rules.discardRules.speculateCheckUnseen.HasAbility(usage.Random());
    RummyCardList best = HighestRated(model, candidates, cards, dead, withUnseen, unseen, false);
    // Ties are rated a second time with look-ahead, which only the rating against unseen cards
    // takes into account. What is still tied goes to the highest sort value, the first one winning
    // if those are equal too.
    if (best.size() >= 2 && rules.discardRules.speculateCheckTies.HasAbility(usage.Random())) {
        best = HighestRated(model, RummyCardList(best), cards, dead, withUnseen, unseen, true);
    }
    std::optional<RummyCard> answer;
    for (const RummyCard& card : best) {
        if (!answer || card.SortValue() > answer->SortValue()) answer = card;
    }
    return answer;
}

RummyCardList RummyBotRulesEvaluatorDiscardACard::HighestRated(
    Model::RummyModelGame& model, const RummyCardList& candidates, RummyCardList& hand,
    RummyCardList& dead, bool useUnseen, const RummyCardList& unseen, bool lookAhead) const {
    if (candidates.size() <= 1) return candidates;
    const int decks = DecksOf(model);
    const Model::RummyModelTableMelds* table = &model.currentRound()->meldTable;
    float best = std::numeric_limits<float>::lowest();
    RummyCardList result;
    for (const RummyCard& candidate : candidates) {
        // Each candidate is rated as already discarded: gone from the hand and listed as dead.
        // Both lists get their cards back before the next candidate, or each rating would be based
        // on a smaller hand than the last. The candidate returns at the end of the hand, so the
        // order of the cards changes.
        RummyBotRulesHandRater::RemoveFirst(hand, candidate);
        dead.push_back(candidate);
        const float rating =
            useUnseen ? RummyBotRulesHandRater::CalculateRatingOfHandAgainstRemainingUnseenCards(
                            hand, lookAhead, &unseen, &dead, state->checkGaps, decks, table)
                      : RummyBotRulesHandRater::CalculateRatingOfHand(hand, &dead, state->checkGaps,
                                                                      decks, table);
        // Ratings less than 0.01 apart are ties: after a best of 2.00, 2.005 joins the list and
        // 2.02 starts a new one. A tie leaves best unchanged, so the group is measured from its
        // first rating.
        if (std::abs(rating - best) < 0.01f) {
            result.push_back(candidate);
        } else if (rating > best) {
            result = RummyCardList{candidate};
            best = rating;
        }
        dead.pop_back();
        hand.push_back(candidate);
    }
    return result;
}

bool RummyBotRulesEvaluatorDiscardACard::IsUselessDuplicate(Model::RummyModelGame& model,
                                                            const RummyCard& card,
                                                            const RummyCardList& dead) const {
    const Model::RummyModelStackHand& hand = *state->currentHand;
    if (hand.IsCardInAMeld(card)) return false;
    const std::optional<RummyCard> copy = hand.allCards.FindDuplicate(card);
    if (!copy) return false;
    // The melded copy already has its place, so the loose one is judged only by whether it
    // connects with anything.
    if (hand.IsCardInAMeld(*copy)) {
        RummyCardList loose = hand.deadwood() ? *hand.deadwood() : RummyCardList();
        return !RummyBotRulesHandRater::DoesCardConnectToAnything(
            loose, card, state->checkGaps, state->checkTableGaps, dead, DecksOf(model),
            &model.currentRound()->meldTable);
    }
    // With both copies loose, the card is not useless if it can serve a sequence and a set, one
    // copy for each. If it fits only one of the two, or neither, it counts as useless.
    const auto& analysis = *state->currentDeadwoodAnalysis;
    return !(analysis.IsPartOfPossibleSequence(card, 3) && analysis.IsPartOfPossibleSet(card, 3));
}

}  // namespace Rummy::Bots
