/*
 * Picks one table play per call by trying options in a fixed order and returning the first that
 * works, so the order of the blocks in Evaluate is the bot's strategy. The hand is split once into
 * an arrangement of melds and a deadwood list. That list feeds the later lay-off, swap and joker
 * steps and gains any jokers stripped from melds on the way. The state must be prepared for the
 * current hand first, because Evaluate reads the hand through it. A result travels back as the
 * cards plus stackIdx and cardPosition, which stay at -1 when no play is found.
 */
#include "game/bots/rules/RummyBotRulesEvaluatorPlaceAMeld.h"

#include <algorithm>
#include <cmath>

#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/bots/data/RummyBotRulesData.h"
#include "game/bots/rules/RummyBotRulesHandRater.h"
#include "game/bots/rules/RummyBotUsageData.h"
#include "game/model/meldsearch/RummyMeldFinder.h"
#include "game/model/meldsearch/RummyMeldFinderNewCard.h"
#include "game/model/rummy/RummyMeldValidity.h"
#include "game/model/rummy/RummyModelActions.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelRound.h"

namespace Rummy::Bots {

using Model::RummyCard;
using Model::RummyCardList;

void RummyBotRulesEvaluatorPlaceAMeldState::Init(Model::RummyModelGame& model,
                                                 const RummyBotRulesData& rules,
                                                 RummyBotUsageData& usage) {
    Prepare(model);
    checkDeadCards = rules.checksDeadCards.HasAbility(usage.Random());
    checkGaps = rules.checksGaps.HasAbility(usage.Random());
}

std::optional<RummyCardList> RummyBotRulesEvaluatorPlaceAMeld::Evaluate(
    Model::RummyModelGame& model, const RummyBotRulesData& rules, RummyBotUsageData& usage,
    int& stackIdx, int& cardPosition) {
    stackIdx = -1;
    cardPosition = -1;
    Model::RummyModelRound* roundPtr = model.currentRound();
    // AttemptToTryForGoingRummy dereferences the round and the hand without checks of its own and
    // relies on this guard.
    if (!state || roundPtr == nullptr || state->currentHand == nullptr) return std::nullopt;
    Model::RummyModelRound& round = *roundPtr;
    Model::RummyModelStackHand& hand = *state->currentHand;
    const auto& table = rules.tablePlayRules;
    const Model::RummyModelTableMelds& melds = round.meldTable;
    const int seat = round.GetCurrentTurnPlayerIndex();
    KVT::Common::KVTRandom* random = usage.Random();

    const bool canGoOut = round.GetGreedyGoOutInputsIfPossible(seat, true).CanGoOut();
    const int turnsFinished =
        round.GetNumberOfOccurrencesOfPlayerAction<Model::RummyModelActionMoveDiscard>(seat);

    // The attempt stands last in the chain, so its roll and its reason text happen only when all
    // the other conditions hold. A hand that can already go out skips it and plays on.
    if (!round.IsActivePlayerHoldingOrDiscardingAStolenJoker(std::nullopt) &&
        table.canGoForRummy.HasAbility(random) &&
        round.IsPlayerStillEligibleToGoRummyInFutureAfterDraw(hand) && !canGoOut &&
        AttemptToTryForGoingRummy(model, rules, usage)) {
        return std::nullopt;
    }

    RummyCardList deadwood;
    std::vector<RummyCardList> arrangement =
        Model::RummyUtil::IdentifyMaxValueMeldsWithHandSortingSettings(hand, deadwood);
    // The restriction covers swaps and lay-offs but not new melds, so the meld loop still runs for
    // a restricted player and the method gives up only after it.
    const bool restricted = round.IsPlayerRestrictedFromMakingNonMeldTablePlay(seat);

    // With this ability the swap goes ahead of the melds. Without it the same search runs only
    // after the melds and the natural lay-offs have found nothing.
    if (!restricted && table.prioritizeJokerSwaps.HasAbility(random)) {
        int swapStack = -1;
        int swapPosition = -1;
        if (auto swap =
                AttemptToFindJokerSwap(deadwood, model, rules, usage, swapStack, swapPosition)) {
            stackIdx = swapStack;
            cardPosition = swapPosition;
            return swap;
        }
    }

    const bool closeOpponent =
        table.playJokersIfOpponentIsCloseToGoingOut.HasAbility(random) &&
        round.GetPlayerCloseToGoingOut(rules.closeToGoingOutThreshold, seat) != -1;
    // Being able to go out, or an opponent close to it, overrides both joker-saving rules below,
    // which are then not consulted.
    bool allowJokers = canGoOut || closeOpponent;
    if (!allowJokers) {
        // With a limit of 3, a bot that has discarded twice still holds its jokers (2 < 3); after
        // its third discard this rule no longer applies.
        const bool tooEarly = table.turnsUntilCanMeldWithAJoker.DoesRestrict(
            [&](int value) { return turnsFinished < value; });
        const bool inflexible = table.saveJokersForInflexibleMelds.HasAbility(random) &&
                                Model::RummyUtil::ContainsTwoConnectedNonJokerCards(deadwood);
        allowJokers = !tooEarly && !inflexible;
    }

    // The meld is a copy because its jokers may be erased. The first one that is still valid is
    // returned, and the others wait for a later call.
    for (RummyCardList meld : arrangement) {
        const bool holdsStolenJoker =
            std::any_of(meld.begin(), meld.end(),
                        [&](const RummyCard& c) { return round.IsCardAStolenJoker(c); });
        bool removedJoker = false;
        // A meld with a stolen joker keeps all its jokers, even when jokers are being saved.
        if (!holdsStolenJoker && !allowJokers) {
            // Walking from the back keeps the indexes still to be visited valid after an erase.
            // The removed jokers join the deadwood and so reach freeJokers below.
            for (std::size_t i = meld.size(); i > 0; --i) {
                if (!meld[i - 1].IsJoker()) continue;
                deadwood.push_back(meld[i - 1]);
                meld.erase(meld.begin() + static_cast<std::ptrdiff_t>(i - 1));
                removedJoker = true;
            }
        }
        // Stripping can break a meld, so it is tested again: 7-8-9-joker leaves the playable run
        // 7-8-9, while 7-joker-9 leaves a gap and is passed over.
        if (Model::RummyUtil::IsMeldRun(meld) || Model::RummyUtil::IsMeldSet(meld)) {
            stackIdx = melds.GetSuggestedStackIdxForNewMeld();
            cardPosition = 0;
            return meld;
        }
        // Only an untouched meld that fails the test is an error, since then the arrangement and
        // the validity check disagree. One broken by losing its jokers is expected.
        if (!removedJoker) {
            KVT::Common::KVTLogger::LogErrorFormat(
                "BOT ERROR, bot thought {0} was a meld, skipping", meld.ToString());
        }
    }

    RummyCardList naturals;
    RummyCardList freeJokers;
    RummyCardList stolenJokers;
    for (const RummyCard& card : deadwood) {
        if (!card.IsJoker()) {
            naturals.push_back(card);
        } else if (round.IsCardAStolenJoker(card)) {
            stolenJokers.push_back(card);
        } else {
            freeJokers.push_back(card);
        }
    }
    // The first natural card that fits is played, so sorting by score sheds the most expensive one
    // first. The stable sort keeps cards of equal score in deadwood order.
    std::stable_sort(naturals.begin(), naturals.end(), [](const RummyCard& a, const RummyCard& b) {
        return a.ScoreValue() > b.ScoreValue();
    });

    if (restricted) return std::nullopt;

    // Writes the caller's outputs only for a play that is really returned, so failed searches
    // leave them at -1.
    auto answer = [&](std::optional<RummyCardList> cards, int s, int p) {
        stackIdx = s;
        cardPosition = p;
        return cards;
    };
    for (const RummyCard& card : naturals) {
        int s = -1;
        int p = -1;
        if (auto layoff = melds.GetLayoffForDeadwoodCard(card, s, p)) return answer(layoff, s, p);
    }
    {
        int s = -1;
        int p = -1;
        if (auto swap = AttemptToFindJokerSwap(deadwood, model, rules, usage, s, p)) {
            return answer(swap, s, p);
        }
    }
    // Stolen jokers are tried whether or not allowJokers is set; free ones need it here.
    if (table.efficientJokerLayoffs.HasAbility(random)) {
        for (const RummyCard& joker : stolenJokers) {
            int s = -1;
            int p = -1;
            if (auto l = melds.GetBestLayoffForJokerDeadwoodCard(deadwood, joker, true, s, p)) {
                return answer(l, s, p);
            }
        }
        if (allowJokers) {
            for (const RummyCard& joker : freeJokers) {
                int s = -1;
                int p = -1;
                if (auto l = melds.GetBestLayoffForJokerDeadwoodCard(deadwood, joker, true, s, p)) {
                    return answer(l, s, p);
                }
            }
        }
    }
    // Holds back free jokers only, and is waived when the bot can go out. Stolen jokers go through
    // layOffJoker regardless.
    const bool keepFree = !canGoOut && table.saveJokersForMelds.HasAbility(random);
    auto layOffJoker = [&](const RummyCard& joker) -> std::optional<RummyCardList> {
        int s = -1;
        int p = -1;
        std::optional<RummyCardList> layoff;
        if (table.efficientJokerLayoffs.HasAbility(random)) {
            layoff = melds.GetBestLayoffForJokerDeadwoodCard(deadwood, joker, false, s, p);
        } else {
            layoff = melds.GetLayoffForDeadwoodCard(joker, s, p);
        }
        if (layoff) {
            stackIdx = s;
            cardPosition = p;
        }
        return layoff;
    };
    for (const RummyCard& joker : stolenJokers) {
        if (auto l = layOffJoker(joker)) return l;
    }
    if (!keepFree) {
        for (const RummyCard& joker : freeJokers) {
            if (auto l = layOffJoker(joker)) return l;
        }
    }
    stackIdx = -1;
    cardPosition = -1;
    return std::nullopt;
}

// Turns the share of the hand that already has a place into a percentage chance. The chance
// shrinks as the bot's own turns pass and as opponents run low on cards. Evaluate must have
// checked the round and the hand beforehand.
bool RummyBotRulesEvaluatorPlaceAMeld::AttemptToTryForGoingRummy(Model::RummyModelGame& model,
                                                                 const RummyBotRulesData& rules,
                                                                 RummyBotUsageData& usage) {
    Model::RummyModelRound& round = *model.currentRound();
    const Model::RummyModelStackHand& hand = *state->currentHand;
    const int seat = round.GetCurrentTurnPlayerIndex();
    int sum = 0;
    if (hand.melds()) {
        for (const RummyCardList& meld : *hand.melds()) sum += meld.Count();
    }
    if (hand.deadwood()) {
        for (const RummyCard& card : *hand.deadwood()) {
            // A loose card counts once if the table has at least one stack for it, however many
            // there are.
            if (!round.meldTable.GetAllPossibleStackIdxLocation(RummyCardList{card}).empty()) ++sum;
        }
    }
    const int turns =
        round.GetNumberOfOccurrencesOfPlayerAction<Model::RummyModelActionMoveDiscard>(seat);
    // Starting at 1 keeps the divisor above zero on the first turn. An opponent with 4 to 6 cards
    // adds 1 to it; one with 3 or fewer passes both tests and adds 3 in total, because b is
    // doubled.
    int c = 1;
    int b = 0;
    for (std::size_t other = 0; other < round.hands.size(); ++other) {
        if (static_cast<int>(other) == seat) continue;
        const int count = round.hands[other].allCards.Count();
        if (count <= 6) ++c;
        if (count <= 3) ++b;
    }
    const int handSize = hand.allCards.Count();
    if (handSize <= 0) return false;
    // Single precision, in this order, then rounded down.
    float ratio = static_cast<float>(sum) / static_cast<float>(handSize);
    // With 5 placed cards out of 10 and a rating of 6, this gives 3. After two turns, one opponent
    // holding 5 cards makes the divisor 2 + 2 + 0 = 4, so the chance is 75. If he held 3 cards,
    // the divisor would be 6 and the chance 50.
    ratio = ratio * static_cast<float>(rules.tablePlayRules.botAggressivenessRatingMax);
    ratio = ratio / static_cast<float>(turns + c + 2 * b);
    ratio = ratio * 100.0f;
    const int chance = static_cast<int>(std::floor(ratio));
    // From 100 upwards the outcome is certain and no random number is drawn; the same goes for a
    // chance below 1, which is refused.
    if (chance >= 100) {
        Reason(KVT::Common::Format("Auto Try Go Rummy - {0} ", sum));
        return true;
    }
    if (chance < 1) return false;
    int roll = 0;
    if (KVT::Common::KVTRandom* random = usage.Random()) {
        roll = random->Next(0, 100);
    } else {
        KVT::Common::KVTLogger::LogError("Random capability is not available for bot.");
    }
    if (roll > chance) return false;
    Reason(KVT::Common::Format("Chance Try Go Rummy Succeed - {0}, chance-{1} ", sum, chance));
    return true;
}

// Tries each deadwood card at each of its swap places and returns the first whose joker is worth
// taking. The outputs are overwritten for each place tried, so they mean something only together
// with a returned card.
std::optional<RummyCardList> RummyBotRulesEvaluatorPlaceAMeld::AttemptToFindJokerSwap(
    const RummyCardList& deadwood, Model::RummyModelGame& model, const RummyBotRulesData& /*rules*/,
    RummyBotUsageData& /*usage*/, int& stackIdx, int& cardPosition) {
    stackIdx = -1;
    cardPosition = -1;
    Model::RummyModelRound& round = *model.currentRound();
    const Model::RummyModelStackHand* hand = round.GetActiveHand();
    if (hand == nullptr) return std::nullopt;
    const Model::RummyModelTableMelds& table = round.meldTable;
    const int stolenCount = round.GetStolenJokersInCurrentPlayerActiveHand().Count();
    const std::vector<RummyCardList> noMelds;
    const std::vector<RummyCardList>& handMelds = hand->melds() ? *hand->melds() : noMelds;

    for (const RummyCard& card : deadwood) {
        // Counted only once a swap place needs it: most cards have none, and
        // the count asks the table about every other loose card.
        std::optional<int> others;
        // Stands for the loose cards left after the swap: the card is taken out for the meld test
        // and put back before the next place is tried.
        RummyCardList scratch = hand->deadwood() ? *hand->deadwood() : RummyCardList();
        for (const auto& [s, p] : table.GetAllPossibleJokerSwapLocations(card)) {
            stackIdx = s;
            cardPosition = p;
            std::optional<RummyCard> joker;
            if (!table.CanJokerSwap(s, card, p, joker) || !joker) continue;
            auto at = std::find(scratch.begin(), scratch.end(), card);
            const bool wasThere = at != scratch.end();
            // The index is taken before the erase, which invalidates the iterator, and lets the
            // card return to its old position.
            const std::ptrdiff_t index = at - scratch.begin();
            if (wasThere) scratch.erase(at);
            const bool meldable =
                Model::RummyUtil::IdentifySimpleMeldExtensionOrAddition(handMelds, scratch, *joker)
                    .has_value();
            const int places =
                static_cast<int>(table.GetAllPossibleLayoffLocations(*joker, false).size());
            if (wasThere) scratch.insert(scratch.begin() + index, card);
            if (meldable) return RummyCardList{card};
            if (!others) others = CountPossibleRankLayoffs(model, deadwood, card);
            // The joker must have more places than there are other cards competing for them. With
            // 3 places, one other loose card that fits and one stolen joker, 1 + 1 < 3 accepts the
            // swap; a second such card makes it 3 < 3 and refuses it.
            if (*others + stolenCount < places) return RummyCardList{card};
        }
    }
    // Rejected places were written to the outputs, so they are cleared before reporting that there
    // is no swap.
    stackIdx = -1;
    cardPosition = -1;
    return std::nullopt;
}

// Counts cards, not places: one that fits several melds still adds 1.
int RummyBotRulesEvaluatorPlaceAMeld::CountPossibleRankLayoffs(Model::RummyModelGame& model,
                                                               const RummyCardList& deadwood,
                                                               const RummyCard& ignoreCard) {
    const Model::RummyModelTableMelds& table = model.currentRound()->meldTable;
    int count = 0;
    for (const RummyCard& card : deadwood) {
        if (card == ignoreCard || card.IsJoker()) continue;
        if (!table.GetAllPossibleLayoffLocations(card, true).empty()) ++count;
    }
    return count;
}

}  // namespace Rummy::Bots
