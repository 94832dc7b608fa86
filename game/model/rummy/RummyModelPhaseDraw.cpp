/*
 * Checks and carries out the draw of a turn, or the flip that refills the stock from the discard
 * pile. A draw finds its source stack, lets a pending deck search replace the card, updates the
 * hand's count of unlucky draws and only then moves the card into the hand. The flip moves no card
 * into a hand.
 */
#include "game/model/rummy/RummyModelPhaseDraw.h"

#include "foundations/extensions/ListExtensions.h"
#include "game/model/meldsearch/RummyMeldFinderNewCard.h"
#include "game/model/rummy/RummyModelActions.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelMeldAnalysis.h"
#include "game/model/rummy/RummyModelRound.h"

namespace Rummy::Model {

// A true result accepts the input.
bool RummyModelPhaseDraw::EvaluateIsInvalidInput(const RummyModelInput& input) const {
    if (input.moveType == RummyModelConsts::MOVE_FLIP_THE_DECK) {
        return round->IsDeckFlippingAllowed();
    }
    // A deck-search input names a stock card too, but it belongs to the
    // deck-search step: a draw is an ordinary card move.
    if (input.moveType != RummyModelConsts::MOVE_DEFAULT || input.CardCount() != 1) return false;
    const RummyCard& card = input.Cards().front();
    const auto stockTop = round->drawStack.GetTopCard();
    const auto discardTop = round->discardStack.GetTopCard();
    // An empty stack has no top card and so matches nothing.
    if ((stockTop && *stockTop == card) || (discardTop && *discardTop == card)) return true;
    const auto next = round->GetNextDrawCard();
    return next && *next == card;
}

std::shared_ptr<TBX::Model::TBXIModelAction> RummyModelPhaseDraw::EvaluateHandleInput(
    const RummyModelInput& input) {
    if (input.moveType == RummyModelConsts::MOVE_FLIP_THE_DECK) {
        auto action = RummyModelRound::MakeAction<RummyModelActionDeckFlip>();
        // Copied first, because the pile is emptied before the cards are shuffled.
        RummyCardList cards = round->discardStack.allCards;
        round->discardStack.allCards.clear();
        KVT::Extensions::Shuffle(cards, round->seed());
        for (const RummyCard& card : cards) round->drawStack.AddCard(card, true);
        // Moved only after the loop above has read the cards; the action keeps the shuffled order.
        action->drawStackOrder = std::move(cards);
        return action;
    }

    auto action = RummyModelRound::MakeAction<RummyModelActionMoveDraw>();
    RummyModelStackHand* hand = round->GetActiveHand();
    RummyCard card = input.Cards().front();
    RummyModelStack* source = &round->discardStack;
    if (round->drawStack.allCards.Contains(card)) {
        source = &round->drawStack;
        // The search applies to stock draws only, and only while the requested card is still in
        // the stock. If the input names the four on top and the search asked for a nine, the nine
        // is drawn and the four stays.
        if (auto request = round->GetDeckSearchThisTurn();
            request && round->drawStack.allCards.Contains(request->cardToTheTop)) {
            card = request->cardToTheTop;
            round->drawStack.RemoveCard(card, true);
            round->drawStack.AddCard(card, true);
            action->isFromDeckSearchRequest = true;
        }
        // Must run before the card joins the hand: the tracker chooses its test by the hand size
        // without the drawn card, and a one-card hand would otherwise count as two.
        if (hand != nullptr) UpdateUnluckyTracker(*round, *hand, card);
    }
    source->RemoveCard(card, false);
    if (hand != nullptr) hand->AddCard(card, false);
    action->card = card;
    action->fromStack = source;
    action->player = round->GetCurrentTurnPlayerIndex();
    action->CalculateMetaData(*round);
    return action;
}

void RummyModelPhaseDraw::UpdateUnluckyTracker(const RummyModelRound& round,
                                               RummyModelStackHand& hand,
                                               const RummyCard& drawnCard) {
    // The draw is counted first and the count dropped if a meld takes the card: 3 becomes 4, then
    // 0. An empty hand leaves the count as it is.
    if (hand.allCards.Count() == 1) {
        ++hand.unluckyDrawsTracker;
        for (const RummyModelStackMeld& meld : round.meldTable.melds) {
            if (meld.allCards.empty()) continue;
            if (!RummyUtil::GetValidMeldExtendingIndexesForCard(0, meld.allCards, drawnCard, -1)
                     .empty()) {
                hand.unluckyDrawsTracker = 0;
                break;
            }
        }
    } else if (hand.allCards.Count() >= 2) {
        const RummyModelRules* rules = round.GetRules();
        RummyModelMeldAnalysis analysis(rules ? rules->numberOfDecks : 1, &round.meldTable);
        analysis.Reanalyze(hand.allCards, nullptr);
        // The card must be marked before it is scored, or GetNumberOfConnections would return 0.
        analysis.AddOrRemoveCard(drawnCard, true);
        // Without gaps, a seven drawn to a lone five of its suit scores nothing from the hand,
        // while a second suit of a held rank scores 1 and resets the count.
        if (analysis.GetNumberOfConnections(drawnCard, false) > 0) {
            hand.unluckyDrawsTracker = 0;
        } else {
            ++hand.unluckyDrawsTracker;
        }
    }
}

void RummyModelPhaseDraw::UpdatePlayableCards() {
    round->drawStack.SetTopPlayable();
    round->discardStack.SetTopPlayable();
}

std::shared_ptr<TBX::Model::TBXIModelInput> RummyModelPhaseDraw::PickARandomValidMove() {
    const auto top = round->drawStack.GetTopCard();
    // With the stock empty no move is offered, neither the discard pile's top card nor a flip.
    if (!top) return nullptr;
    return std::make_shared<RummyModelInput>(
        RummyCardList{*top}, RummyModelConsts::STACK_TYPE_DRAW,
        RummyModelConsts::STACK_TYPE_HAND(round->GetCurrentTurnPlayerIndex()), 0,
        RummyModelConsts::MOVE_DEFAULT);
}

}  // namespace Rummy::Model
