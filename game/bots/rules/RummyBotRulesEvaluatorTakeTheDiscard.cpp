/*
 * Decides whether to take the top discard by comparing the real hand with a trial hand that
 * already contains it. Init builds both views, and Evaluate runs its tests from the most direct
 * gain to the weakest, stopping at the first that passes. Only the weakest, a mere connection to
 * loose cards, can be overturned by a prediction that the card would be thrown straight back. That
 * prediction briefly changes the real hand and discard pile and then restores them, so nothing
 * else may use the model meanwhile.
 */
#include "game/bots/rules/RummyBotRulesEvaluatorTakeTheDiscard.h"

#include <exception>

#include "foundations/logging/KVTLogger.h"
#include "foundations/util/KVTTextFormat.h"
#include "game/bots/data/RummyBotRulesData.h"
#include "game/bots/rules/RummyBotRulesEvaluatorDiscardACard.h"
#include "game/bots/rules/RummyBotRulesHandRater.h"
#include "game/bots/rules/RummyBotUsageData.h"
#include "game/model/meldsearch/RummyMeldFinderNewCard.h"
#include "game/model/rummy/RummyMeldValidity.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyUtilCardChoice.h"

namespace Rummy::Bots {

using Model::RummyCard;
using Model::RummyCardList;

namespace {

// A hand without a meld list counts as having none.
int MeldCount(const Model::RummyModelStackHand& hand) {
    return hand.melds() ? static_cast<int>(hand.melds()->size()) : 0;
}

// Falls back to a single deck when the model has no rules.
int DecksOf(const Model::RummyModelGame& model) {
    return model.rules() ? model.rules()->numberOfDecks : 1;
}

}  // namespace

void RummyBotRulesEvaluatorTakeTheDiscardState::Init(Model::RummyModelGame& model,
                                                     const RummyBotRulesData& rules,
                                                     RummyBotUsageData& usage) {
    Model::RummyModelRound* round = model.currentRound();
    // Leaves the discard unset, which Evaluate answers with false.
    if (round == nullptr) return;
    discard = round->discardStack.GetTopCard();
    currentHand = round->GetActiveHand();
    postDrawHand.emplace(round->GetCurrentTurnPlayerIndex());
    // The cards are copied, so arranging the trial hand leaves the player's own hand as it is.
    // Without a discard, the trial hand equals the current one.
    RummyCardList cards = currentHand ? currentHand->allCards : RummyCardList();
    if (discard) cards.push_back(*discard);
    postDrawHand->AddCards(cards, false);
    postDrawAnalysis.emplace(DecksOf(model), &round->meldTable);
    postDrawAnalysis->Reanalyze(postDrawHand->allCards, nullptr);
    checkDeadCards = rules.checksDeadCards.HasAbility(usage.Random());
}

// Returns true to take the discard. Joker and swap cases come first because they need no
// comparison of the two hands.
bool RummyBotRulesEvaluatorTakeTheDiscard::Evaluate(
    Model::RummyModelGame& model, const RummyBotRulesData& rules, RummyBotUsageData& usage,
    RummyBotRulesEvaluatorDiscardACard* discardEvaluator) {
    Model::RummyModelRound* round = model.currentRound();
    if (!state || round == nullptr || !state->discard || state->currentHand == nullptr) {
        return false;
    }
    const RummyCard discard = *state->discard;
    if (discard.IsJoker() && rules.drawRules.alwaysDrawJokers.HasAbility(usage.Random())) {
        return true;
    }
    if (!round->IsPlayerRestrictedFromMakingNonMeldTablePlay(round->GetCurrentTurnPlayerIndex()) &&
        round->meldTable.CanCardBeJokerSwappedWithAnyMelds(discard)) {
        return true;
    }
    if (MeldTestPasses(rules, usage)) return true;
    if (LayoffTestPasses(model)) return true;
    if (ConnectionTestPasses(model, rules, usage)) {
        // The veto applies to this test alone; a card accepted by an earlier test is taken without
        // any prediction.
        return !WouldDiscardAtOnce(model, rules, usage, discardEvaluator);
    }
    Reason("Draw or Pass");
    return false;
}

bool RummyBotRulesEvaluatorTakeTheDiscard::MeldTestPasses(const RummyBotRulesData& rules,
                                                          RummyBotUsageData& usage) {
    const Model::RummyModelStackHand& post = *state->postDrawHand;
    const Model::RummyModelStackHand& current = *state->currentHand;
    // Growth counts only if the discard itself ends up in a meld.
    if (!post.IsCardInAMeld(*state->discard)) return false;
    const int pm = post.numCardsInMelds();
    const int cm = current.numCardsInMelds();
    const int pn = MeldCount(post);
    const int cn = MeldCount(current);
    const bool equal = rules.drawRules.allowEqualSwapOfMelds.HasAbility(usage.Random());
    // One of the two counts must grow, or with the equal-swap ability merely hold steady. Adding a
    // 10 to a melded 7-8-9 raises the melded cards from 3 to 4 and leaves the melds at 1, which is
    // enough here.
    if (!(pm > cm) && !(pn > cn) && !(equal && (pm >= cm || pn >= cn))) return false;
    const bool mustIncreaseCards =
        rules.drawRules.mustIncreaseMeldedCards.HasAbility(usage.Random());
    // The equal-swap ability also softens the two stricter rules from "more" to "no fewer". In the
    // 7-8-9-10 case, a required rise in melds fails on 1 > 1 but passes on 1 >= 1.
    const bool cardsGrew = equal ? pm >= cm : pm > cm;
    if (!cardsGrew && mustIncreaseCards) {
        Reason("Does not increase melded cards");
        return false;
    }
    const bool mustIncreaseMelds =
        rules.drawRules.mustIncreaseNumOfMelds.HasAbility(usage.Random());
    const bool meldsGrew = equal ? pn >= cn : pn > cn;
    if (!meldsGrew && mustIncreaseMelds) {
        Reason("Does not increase melds");
        return false;
    }
    Reason(pn > cn ? "Discard Stack created a new meld."
                   : "Discard Stack extended or recombined a meld.");
    if (pm > cm) Reason("Increased number of melded cards.");
    return true;
}

// Looks for the first table meld the discard would extend. Jokers that the hand's current melds
// can spare may help with a run, but are not considered for a set.
bool RummyBotRulesEvaluatorTakeTheDiscard::LayoffTestPasses(Model::RummyModelGame& model) {
    const RummyCard discard = *state->discard;
    std::vector<RummyCardList> melds =
        state->currentHand->melds() ? *state->currentHand->melds() : std::vector<RummyCardList>();
    const int freeJokers = static_cast<int>(Model::RummyUtil::FindFreeJokers(melds).size());
    for (const auto& meld : model.currentRound()->meldTable.melds) {
        const RummyCardList& cards = meld.allCards;
        if (Model::RummyUtil::IsMeldRun(cards)) {
            int needed = 0;
            // The second check runs only if the first fails, so needed comes from the check that
            // succeeded.
            if (Model::RummyUtil::CanCardBeforeExtendRun(discard, cards, freeJokers, needed) ||
                Model::RummyUtil::CanCardAfterExtendRun(discard, cards, freeJokers, needed)) {
                std::string text = "Discard Can Layoff Onto a Table Run.";
                if (needed > 0) text += KVT::Common::Format("(Using {0} Free Jokers)", needed);
                Reason(text);
                return true;
            }
        } else if (Model::RummyUtil::IsMeldSet(cards) &&
                   Model::RummyUtil::CanCardExtendSet(discard, cards)) {
            Reason("Discard Can Layoff Onto a Table Set.");
            return true;
        }
    }
    return false;
}

// Each limit can refuse the card by itself, and the costlier search for a connection runs only
// once all have let it through.
bool RummyBotRulesEvaluatorTakeTheDiscard::ConnectionTestPasses(Model::RummyModelGame& model,
                                                                const RummyBotRulesData& rules,
                                                                RummyBotUsageData& usage) {
    const auto& draw = rules.drawRules;
    if (!draw.connectCards.HasAbility(usage.Random())) return false;
    const RummyCard discard = *state->discard;
    const int pm = state->postDrawHand->numCardsInMelds();
    if (draw.connectCardsMeldedCardsMin.DoesRestrict([&](int value) { return pm < value; })) {
        return false;
    }
    // With a maximum of 8, a discard scoring 10 is refused and one scoring 8 is still allowed.
    if (draw.connectCardsRankMax.DoesRestrict(
            [&](int value) { return value < discard.ScoreValue(); })) {
        Reason("Connect cards rank too high.");
        return false;
    }
    // Measured on the hand before the draw, so the discard's own score cannot help it reach the
    // minimum.
    const int deadwoodValue = state->currentHand->deadwoodValueIgnoreJokers();
    if (draw.connectCardsDeadwoodMin.DoesRestrict(
            [&](int value) { return deadwoodValue < value; })) {
        Reason("Connect cards deadwood too low.");
        return false;
    }
    Model::RummyModelRound& round = *model.currentRound();
    const int pileCount = round.discardStack.allCards.Count();
    // The pile count includes the discard itself: with a maximum of 5, a pile of 6 is refused.
    if (draw.connectCardsDiscardStackMax.DoesRestrict(
            [&](int value) { return value < pileCount; })) {
        Reason("Connect cards discard stack too long.");
        return false;
    }
    // Without the ability the list is empty, so no card is treated as dead. The choice was settled
    // in Init and holds for the whole evaluation.
    const RummyCardList dead = state->checkDeadCards ? RummyBotRulesHandRater::GetDeadCards(
                                                           model, state->currentHand->allCards)
                                                     : RummyCardList();
    RummyCardList deadwood =
        state->postDrawHand->deadwood() ? *state->postDrawHand->deadwood() : RummyCardList();
    if (RummyBotRulesHandRater::DoesCardConnectToAnything(deadwood, discard, false, false, dead,
                                                          DecksOf(model), &round.meldTable)) {
        Reason("Discard Stack connects to deadwood.");
        return true;
    }
    Reason("Connect cards does not connect.");
    return false;
}

// Plays the draw on the real model, asks the discard evaluator what it would throw, and undoes the
// draw. With the ability off, or without a hand or evaluator, it returns false and the card is
// taken.
bool RummyBotRulesEvaluatorTakeTheDiscard::WouldDiscardAtOnce(
    Model::RummyModelGame& model, const RummyBotRulesData& rules, RummyBotUsageData& usage,
    RummyBotRulesEvaluatorDiscardACard* discardEvaluator) {
    if (!rules.drawRules.predictsNextDiscard.HasAbility(usage.Random())) return false;
    Model::RummyModelRound& round = *model.currentRound();
    Model::RummyModelStackHand* hand = round.GetActiveHand();
    if (hand == nullptr || discardEvaluator == nullptr) return false;
    const RummyCard discard = *state->discard;

    // The move must come before Prepare, so that the evaluator builds its state from the hand with
    // the new card in it.
    hand->AddCard(discard, false);
    round.discardStack.RemoveCard(discard, false);
    std::optional<RummyCard> predicted;
    try {
        discardEvaluator->Prepare(model, rules, usage);
        predicted = discardEvaluator->Evaluate(model, rules, usage);
    } catch (const std::exception& e) {
        // An exception counts as no prediction. Catching it here lets the two restoring calls
        // below still run.
        KVT::Common::KVTLogger::LogError(e.what());
        predicted.reset();
    }
    // Undoes the move before the result is examined, so both outcomes leave the card back on the
    // pile. The evaluator's state still describes the trial hand and needs a new Prepare before a
    // real discard.
    hand->RemoveCard(discard, false);
    round.discardStack.AddCard(discard, false);

    if (predicted && *predicted == discard) {
        Reason("Cancelled discard draw due to immediate discard.");
        return true;
    }
    return false;
}

}  // namespace Rummy::Bots
