#include "game/model/rummy/RummyModelPhasePlay.h"

#include <algorithm>

#include "game/model/meldsearch/RummyMeldFinder.h"
#include "game/model/meldsearch/RummyMeldFinderNewCard.h"
#include "game/model/rummy/RummyModelActions.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyUtilLog.h"

namespace Rummy::Model {

namespace {

// Every card is in the hand, each as often as it is named: a card named
// twice would otherwise go to the table twice and leave the hand once.
bool HandHoldsEach(const RummyCardList& hand, const RummyCardList& cards) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (!hand.Contains(cards[i])) return false;
        if (std::find(cards.begin(), cards.begin() + static_cast<std::ptrdiff_t>(i), cards[i]) !=
            cards.begin() + static_cast<std::ptrdiff_t>(i)) {
            return false;
        }
    }
    return true;
}

// Whether the discarded card would make or extend a meld with the hand's
// melds and deadwood. A hand the player has arranged is judged by the melds
// its cards make in any order: the arrangement of the moment is recorded
// nowhere, so a replay of the round (a resumed game, a model copy) could not
// count these discards the same way otherwise.
bool DiscardWouldMakeOrExtendAMeld(const RummyModelStackHand& hand, const RummyCard& card) {
    if (hand.sortingOverrideEnabled()) {
        RummyCardList deadwood;
        const auto melds = RummyUtil::IdentifyMaxValueMelds(hand.allCards, deadwood, false, false);
        return RummyUtil::DoesNewCardMakeOrExtendAMeld(melds, deadwood, card);
    }
    const RummyUtil::MeldArrangement noMelds;
    const RummyCardList noDeadwood;
    return RummyUtil::DoesNewCardMakeOrExtendAMeld(hand.melds() ? *hand.melds() : noMelds,
                                                   hand.deadwood() ? *hand.deadwood() : noDeadwood,
                                                   card);
}

}  // namespace

bool RummyModelPhasePlay::EvaluateIsInvalidInput(const RummyModelInput& input) const {
    // Deck searches and flips belong to the other phases.
    if (input.moveType != RummyModelConsts::MOVE_DEFAULT) return false;
    const RummyModelStackHand* hand = round->GetActiveHand();
    const RummyCardList& cards = input.Cards();
    const int target = input.toStackIdx;
    const int player = round->GetCurrentTurnPlayerIndex();

    if (target == RummyModelConsts::STACK_TYPE_DISCARD) {
        if (hand == nullptr || cards.size() != 1) return false;
        // Probes of a move (bots, hints) report nothing; an input handed to
        // the round reports once.
        const bool report = round->IsHandlingInput();
        const RummyCard& card = cards.front();
        if (!hand->allCards.Contains(card)) {
            if (report)
                RummyUtil::LogErrorFormatAsException("Attempting to discard a card not owned!");
            return false;
        }
        if (hand->allCards.size() > 1) {
            if (const auto taken = round->GetDiscardCardDrawnThisTurn(); taken && *taken == card) {
                if (report) {
                    RummyUtil::LogErrorFormatAsException("Attempting to discard a drawn discard!");
                }
                return false;
            }
        }
        // Kept as the replays of played rounds expect: the discard of a joker
        // stolen this turn is taken and only reported. The person's table
        // refuses it before the model sees it.
        if (report && round->IsActivePlayerHoldingOrDiscardingAStolenJoker(card)) {
            if (player != RummyModelConsts::PLAYER_APP_USER) {
                RummyUtil::LogErrorFormatAsException(
                    "Non-App User is attempting to discard a stolen joker! {0}", hand->ToString());
            } else {
                RummyUtil::LogError("User is attempting to discard a stolen joker!");
            }
        }
        return true;
    }

    if (RummyModelConsts::IS_MELD_STACK(target)) {
        if (hand == nullptr || cards.empty() || !HandHoldsEach(hand->allCards, cards)) return false;
        const RummyModelTableMelds& table = round->meldTable;
        if (cards.size() == 1) {
            if (round->IsPlayerRestrictedFromMakingNonMeldTablePlay(player)) return false;
            std::optional<RummyCard> joker;
            if (table.CanJokerSwap(target, cards.front(), input.cardPosition, joker)) return true;
            return table.CanLayoffCardOnMeld(target, cards.front(), input.cardPosition);
        }
        return table.IsStackEmpty(target) && table.CanCreateNewMeld(target, cards);
    }
    return false;
}

std::shared_ptr<TBX::Model::TBXIModelAction> RummyModelPhasePlay::EvaluateHandleInput(
    const RummyModelInput& input) {
    RummyModelStackHand& hand = *round->GetActiveHand();
    const RummyCardList& cards = input.Cards();
    const int target = input.toStackIdx;
    const int player = round->GetCurrentTurnPlayerIndex();

    if (!RummyModelConsts::IS_MELD_STACK(target)) {
        const RummyCard card = cards.front();
        hand.RemoveCard(card, false);
        round->discardStack.AddCard(card, false);
        auto action = RummyModelRound::MakeAction<RummyModelActionMoveDiscard>();
        action->card = card;
        action->player = player;
        if (player == RummyModelConsts::PLAYER_APP_USER) {
            if (RummyModelPlayer* seat = round->GetActiveRummyPlayer()) {
                const RummyModelTableMelds& table = round->meldTable;
                if (table.CanCardBeJokerSwappedWithAnyMelds(card)) {
                    ++seat->numberTimesDiscardedCardCouldBeJokerSwapped;
                } else if (!table.GetAllPossibleLayoffLocations(card, true).empty()) {
                    ++seat->numberTimesDiscardedCardCouldBeLaidOff;
                } else if (DiscardWouldMakeOrExtendAMeld(round->hands.front(), card)) {
                    ++seat->numberTimesDiscardedCardCouldBreakMeld;
                }
            }
        }
        return action;
    }

    RummyModelTableMelds& table = round->meldTable;
    hand.unluckyDrawsTracker = 0;
    hand.RemoveCards(cards, false);
    std::optional<RummyCard> joker;
    table.CanJokerSwap(target, cards.front(), input.cardPosition, joker);
    if (joker) {
        table.AddCards(target, cards, input.cardPosition, true);
        table.RemoveCard(target, *joker);
        hand.AddCard(*joker, false);
        auto action = RummyModelRound::MakeAction<RummyModelActionMoveJokerSwap>();
        action->cards = cards;
        action->player = player;
        action->toStackIdx = target;
        action->joker = *joker;
        return action;
    }
    std::shared_ptr<RummyModelActionMoveTable> action;
    if (table.IsStackEmpty(target)) {
        action = RummyModelRound::MakeAction<RummyModelActionMoveNewMeld>();
    } else {
        action = RummyModelRound::MakeAction<RummyModelActionMoveLayoff>();
    }
    table.AddCards(target, cards, input.cardPosition, false);
    action->cards = cards;
    action->player = player;
    action->toStackIdx = target;
    return action;
}

void RummyModelPhasePlay::UpdatePlayableCards() {
    RummyModelStackHand* hand = round->GetActiveHand();
    if (hand == nullptr) return;
    if (hand->allCards.size() == 1) {
        hand->SetAllPlayable();
    } else {
        hand->SetAllPlayableExcept(round->GetDiscardCardDrawnThisTurn());
    }
}

std::shared_ptr<TBX::Model::TBXIModelInput> RummyModelPhasePlay::PickARandomValidMove() {
    const RummyModelStackHand* hand = round->GetActiveHand();
    if (hand == nullptr || hand->playableCards.empty()) return nullptr;
    return std::make_shared<RummyModelInput>(
        RummyCardList{hand->playableCards.front()},
        RummyModelConsts::STACK_TYPE_HAND(round->GetCurrentTurnPlayerIndex()),
        RummyModelConsts::STACK_TYPE_DISCARD, 0, RummyModelConsts::MOVE_DEFAULT);
}

}  // namespace Rummy::Model
