/*
 * Runs one deal of Rummy as a chain of actions. Init ties the round to its game, DealCards fills
 * the hands and the stock, and from then on DetermineNextAction looks at the kind of the latest
 * action and answers with the next automatic step or a wait for input. AddAction records the kind
 * and a typed pointer beside the history, and RemoveActionsFrom cuts these lists together, because
 * the switch and the walks over a turn rely on equal indices. An emptied hand leads through GoOut
 * to a going-out action and then to scoring. Init must come before the deal, which uses the game
 * it stores.
 */
#include "game/model/rummy/RummyModelRound.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "game/model/rummy/RummyModelActions.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelPhaseDeckSearch.h"
#include "game/model/rummy/RummyModelPhaseDraw.h"
#include "game/model/rummy/RummyModelPhasePlay.h"
#include "game/model/rummy/RummyUtilLog.h"
#include "game/model/turn/TBXModelErrors.h"

namespace Rummy::Model {

RummyModelRound::RummyModelRound()
    : drawStack(RummyModelConsts::STACK_TYPE_DRAW),
      discardStack(RummyModelConsts::STACK_TYPE_DISCARD),
      meldTable(RummyModelConsts::STACK_TYPE_MELD_START) {}

RummyModelRound::~RummyModelRound() = default;

// The type is checked before anything changes, so a wrong game throws with the round untouched.
// The kinds, pointers and counts of an earlier round are then dropped, since AddAction builds them
// up from nothing.
void RummyModelRound::Init(TBX::Model::TBXIModelGame& argGame, int argSeed) {
    auto* typed = dynamic_cast<RummyModelGame*>(&argGame);
    if (typed == nullptr) {
        throw TBX::Model::TBXModelInvalidCastError("A Rummy round needs a RummyModelGame");
    }
    RummyModelRoundBase::Init(argGame, argSeed);
    actionKinds.clear();
    rummyActions.clear();
    kindCounts = {};
    kindCountsByPlayer = {};
    rummyGame = typed;
}

void RummyModelRound::PopulatePhases() {
    // In the order of kDrawPhaseIndex, kPlayPhaseIndex, kDeckSearchPhaseIndex.
    phases.push_back(std::make_unique<RummyModelPhaseDraw>());
    phases.push_back(std::make_unique<RummyModelPhasePlay>());
    phases.push_back(std::make_unique<RummyModelPhaseDeckSearch>());
}

int RummyModelRound::NumberOfPlayers() const {
    const RummyModelRules* rules = GetRules();
    return rules ? rules->numberOfPlayers : 0;
}

RummyCardList RummyModelRound::MakeLegalDeck(const RummyCardList& deck) const {
    return MakeLegalDeck(deck, GetRules());
}

// The deck number of an incoming card is ignored and given anew in order of appearance. With two
// decks, three equal cards in the order become copy 0, copy 1 and nothing. Without rules there are
// 0 decks, so the result is empty.
RummyCardList RummyModelRound::MakeLegalDeck(const RummyCardList& deck,
                                             const RummyModelRules* rules) {
    const int decks = rules ? rules->numberOfDecks : 0;
    const int jokers = rules ? rules->numberOfJokers : 0;
    // Copies kept so far of each rank and suit: the next copy's deck number.
    std::array<std::array<std::uint8_t, RummyCard::RANK_KING + 1>, RummyCard::SUIT_JOKERS + 1>
        copies{};
    RummyCardList legal;
    legal.reserve(deck.size());
    for (const RummyCard& card : deck) {
        // This check must come before the table lookup below, because suit and rank are used
        // directly as array indices.
        if (card.suit < RummyCard::SUIT_SPADES || card.suit > RummyCard::SUIT_JOKERS ||
            card.rank < RummyCard::RANK_ACE_LOW || card.rank > RummyCard::RANK_KING) {
            continue;
        }
        // A joker's rank is its number: with 2 jokers in the rules, a joker of rank 3 is left out.
        // Each joker number still comes once per deck.
        if (card.IsJoker() && card.rank > jokers) continue;
        auto& count =
            copies[static_cast<std::size_t>(card.suit)][static_cast<std::size_t>(card.rank)];
        if (count >= decks) continue;
        legal.push_back(RummyCard(card.rank, card.suit, count));
        ++count;
    }
    return legal;
}

// Needs Init to have run. A card order too short for the rules is no error here: dealing stops
// when the legal cards run out, and an empty stock is dealt with later by DealUpcard.
void RummyModelRound::DealCards(const RummyCardList& deck) {
    const RummyModelRules* rules = GetRules();
    const int handSize = rules ? rules->numberOfStartingCards : 0;
    RummyCardList legal = MakeLegalDeck(deck);
    const int dealer = game->GetRoundInput() ? game->GetRoundInput()->GetDealerIndex() : 0;

    auto& players = rummyGame->players();
    const int seats = players.Count();
    hands.clear();
    hands.reserve(static_cast<std::size_t>(seats));
    for (int i = 0; i < seats; ++i) {
        hands.emplace_back(RummyModelConsts::STACK_TYPE_HAND(i));
        // The extra place is for the card drawn in a turn, when a hand is one above its starting
        // size.
        hands.back().allCards.reserve(static_cast<std::size_t>(handSize) + 1);
    }
    // The addresses are taken only once the list has its full length, since growing it could move
    // the hands and leave the players with dangling pointers.
    for (int i = 0; i < seats; ++i) players[static_cast<std::size_t>(i)]->hand = &hands[i];

    std::size_t next = 0;
    auto* gameInput = rummyGame->GetRummyGameInput();
    if (gameInput == nullptr || gameInput->alwaysStartDealAtFirstPlayer) {
        for (auto& hand : hands) {
            for (int c = 0; c < handSize && next < legal.size(); ++c) {
                hand.AddCard(legal[next++], true);
            }
        }
    } else if (seats > 0) {
        // The second modulo keeps the seat in range for a negative dealer too: with 4 seats,
        // dealer 3 gives seat 0, and dealer -3 gives -2, then 2.
        int seat = ((dealer + 1) % seats + seats) % seats;
        // Counts single cards over all seats, so 4 seats with 10 cards each take 40 steps, one
        // card per seat in turn.
        for (int c = 0; c < handSize * seats && next < legal.size(); ++c) {
            hands[static_cast<std::size_t>(seat)].AddCard(legal[next++], true);
            seat = (seat + 1) % seats;
        }
    }
    for (auto& hand : hands) hand.RecalculateMelds(false);

    discardStack.allCards.clear();
    drawStack.allCards.clear();
    drawStack.allCards.reserve(legal.size() - next);
    // Pushed in reverse because the top of the stock is the end of the list: undealt cards A, B, C
    // are stored as C, B, A, and A is drawn first.
    for (std::size_t i = legal.size(); i > next; --i) drawStack.allCards.push_back(legal[i - 1]);
    drawStack.Recalculate(drawStack.allCards, true);

    // The dealer is on turn only for the up-card; DetermineNextAction follows that with a change
    // of turn.
    currentTurnPlayerIndex = dealer;
    SwitchPhase(kDrawPhaseIndex);

    cachedsStartingHands.clear();
    cachedsStartingHands.reserve(hands.size());
    for (const auto& hand : hands) {
        // Only the cards and the stack id are kept, as copies, so later plays from the hands do
        // not alter them.
        cachedsStartingHands.emplace_back(hand.id);
        cachedsStartingHands.back().allCards = hand.allCards;
    }
    if (seats > 0) players[0]->ResetInefficientDiscardCounter();
}

// No order at all leaves the hand as it is, while an empty order switches the sorting override off
// and works out the melds again.
void RummyModelRound::InitializePlayersOrderedHands(const std::optional<RummyCardList>& orderedHand,
                                                    bool makeMelds, bool useJokers) {
    if (!orderedHand) return;
    const auto* gameInput = rummyGame ? rummyGame->GetRummyGameInput() : nullptr;
    const int appUser = gameInput ? gameInput->appUserIndex : 0;
    if (appUser < 0 || appUser >= static_cast<int>(hands.size())) return;
    RummyModelStackHand& hand = hands[static_cast<std::size_t>(appUser)];
    if (orderedHand->empty()) {
        hand.SetSortingOverrideEnabled(false, false);
        hand.RecalculateMelds(false);
        return;
    }
    hand.SetSortingOverrideEnabled(true, true);
    hand.SetSortingOverrideMakeMelds(makeMelds, true);
    hand.SetSortingOverrideUseJokers(useJokers, true);
    // The hand accepts only an order of exactly its own cards, so an accepted
    // order can become the hand's own.
    if (hand.UpdateOrderOfCardsInHand(*orderedHand) && hand.sortingOverrideEnabled()) {
        hand.allCards = *orderedHand;
    }
}

RummyModelRound::ActionPtr RummyModelRound::HandleInput(
    const std::shared_ptr<TBX::Model::TBXIModelInput>& input,
    const TBX::Model::TBXIModelBot* optionalBot) {
    // The bot-analysis recorder is never built in this game, so there is
    // nothing to report before the turn model's handling.
    (void)optionalBot;
    // A nested call leaves the flag to the outer one.
    const bool outer = !handlingInput_;
    handlingInput_ = true;
    // Clearing the flag in a destructor also covers an exception from the base handling; otherwise
    // later validity probes would pass for real inputs.
    struct Reset {
        bool& flag;
        bool outer;
        ~Reset() {
            if (outer) flag = false;
        }
    } reset{handlingInput_, outer};
    return RummyModelRoundBase::HandleInput(input, nullptr);
}

// All that is needed from the action is read before the last line moves it away. The raw pointer
// kept in rummyActions does not own the action; it stays valid as long as the history holds it.
RummyModelRound::ActionPtr RummyModelRound::AddAction(ActionPtr action) {
    const RummyIModelAction* rummy = AsRummyAction(action.get());
    if (rummy == nullptr) {
        throw TBX::Model::TBXModelInvalidCastError("A Rummy round holds Rummy actions only");
    }
    const RummyModelActionKind kind = rummy->GetActionKind();
    actionKinds.push_back(kind);
    rummyActions.push_back(rummy);
    ++kindCounts[static_cast<std::size_t>(kind)];
    if (const auto* player = rummy->AsPlayer()) {
        const int seat = player->GetPlayerOfAction();
        // A seat outside the table is still counted in the total by kind, just not per seat.
        if (seat >= 0 && seat < RummyModelConsts::MAX_PLAYERS) {
            ++kindCountsByPlayer[static_cast<std::size_t>(seat)][static_cast<std::size_t>(kind)];
        }
    }
    return RummyModelRoundBase::AddAction(std::move(action));
}

// The index is that of the first action to go: with 9 actions, index 6 keeps 0 to 5. The early
// return also matters for the two resizes, which would otherwise lengthen the lists with empty
// entries. Cutting the pointers along with the history leaves none to a destroyed action.
void RummyModelRound::RemoveActionsFrom(std::size_t index) {
    if (index >= actionHistory.size()) return;
    actionHistory.erase(actionHistory.begin() + static_cast<std::ptrdiff_t>(index),
                        actionHistory.end());
    actionKinds.resize(index);
    rummyActions.resize(index);
}

// Decides from the latest action alone, plus the state of the stock and the active hand. An empty
// history means the deal has just been made.
RummyModelRound::ActionPtr RummyModelRound::DetermineNextAction() {
    if (actionHistory.empty()) return DealUpcard();
    const ActionPtr& last = actionHistory.back();
    switch (actionKinds.back()) {
        case RummyModelActionKind::DealUpcard:
            return IncrementPlayerTurn();
        case RummyModelActionKind::ChangeTurn:
            // With no card to draw and no flip left to refill the stock, the turn cannot go on and
            // the round is scored.
            if (drawStack.allCards.empty() && !IsDeckFlippingAllowed()) return ScoreRound();
            // An empty stock at this point means a flip is still allowed, so the player goes
            // straight to the draw phase, where there is no stock card to search for.
            if (HasDeckFlipOccurred() || drawStack.allCards.empty()) {
                return WaitForInput<RummyModelPhaseDraw>();
            }
            return WaitForInput<RummyModelPhaseDeckSearch>();
        case RummyModelActionKind::DeckFlip:
        case RummyModelActionKind::DeckSearchSkipped:
        case RummyModelActionKind::DeckSearchRequest:
            return WaitForInput<RummyModelPhaseDraw>();
        case RummyModelActionKind::MoveDraw:
            return WaitForInput<RummyModelPhasePlay>();
        case RummyModelActionKind::MoveNewMeld:
        case RummyModelActionKind::MoveLayoff:
        case RummyModelActionKind::MoveJokerSwap: {
            const RummyModelStackHand* hand = GetActiveHand();
            // Table plays may go on while cards remain; a play that used the last card ends the
            // round without a discard.
            if (hand != nullptr && !hand->allCards.empty()) {
                return WaitForInput<RummyModelPhasePlay>();
            }
            return GoOut();
        }
        case RummyModelActionKind::MoveDiscard: {
            const RummyModelStackHand* hand = GetActiveHand();
            // The same test after a discard, but here remaining cards pass the turn on.
            if (hand != nullptr && !hand->allCards.empty()) return IncrementPlayerTurn();
            return GoOut();
        }
        case RummyModelActionKind::GoOut:
        case RummyModelActionKind::GoRummy:
            return ScoreRound();
        case RummyModelActionKind::WaitingForInput:
        case RummyModelActionKind::RoundComplete:
            // Nothing automatic follows a wait or a finished round, so the same action is returned
            // and the history does not grow.
            return last;
    }
    RummyUtil::LogError("Next action undetermined, error in model. All cases must be defined");
    return nullptr;
}

RummyModelRound::ActionPtr RummyModelRound::DealUpcard() {
    const auto top = drawStack.GetTopCard();
    if (!top) {
        // The deal left no card to turn up (a card order too short for the
        // rules): the round cannot be played and ends with no winner.
        RummyUtil::LogError("Cannot turn up a card: the stock is empty after the deal");
        return ScoreRound();
    }
    // The card leaves the stock before it joins the discard pile, so that it is never in both.
    drawStack.RemoveCard(*top, false);
    discardStack.AddCard(*top, false);
    auto action = MakeAction<RummyModelActionDealUpcard>();
    action->card = *top;
    return AddAction(action);
}

// Compares the cards that left the hand this turn with a full hand after the draw. With 10
// starting cards, melds of 4, 3 and 3 plus the discard make 11, which is a Go Rummy; one meld of 3
// plus the discard makes 4, a plain going out. Either action makes DetermineNextAction score the
// round next.
RummyModelRound::ActionPtr RummyModelRound::GoOut() {
    const RummyModelRules* rules = GetRules();
    const int starting = rules ? rules->numberOfStartingCards : 0;
    const int removed =
        GetNumberOfCardsRemovedFromHandThisTurn() + (HasDiscardedThisTurn() ? 1 : 0);
    return removed >= starting + 1 ? CreateRummyAction() : CreateGoOutAction();
}

RummyModelRound::ActionPtr RummyModelRound::CreateRummyAction() {
    auto action = MakeAction<RummyModelActionGoRummy>();
    action->player = currentTurnPlayerIndex;
    return AddAction(action);
}

RummyModelRound::ActionPtr RummyModelRound::CreateGoOutAction() {
    auto action = MakeAction<RummyModelActionGoOut>();
    action->player = currentTurnPlayerIndex;
    return AddAction(action);
}

// The type_identity argument carries no data and only selects the overload. This one and the next
// two supply the Rummy classes for the turn model's actions, since AddAction throws on an action
// that is not a Rummy one.
std::shared_ptr<TBX::Model::TBXIModelActionWaitingForInput> RummyModelRound::MakeCustomAction(
    std::type_identity<TBX::Model::TBXIModelActionWaitingForInput>) {
    return std::make_shared<RummyModelActionWaitingForInput>();
}

std::shared_ptr<TBX::Model::TBXIModelActionChangeTurn> RummyModelRound::MakeCustomAction(
    std::type_identity<TBX::Model::TBXIModelActionChangeTurn>) {
    return std::make_shared<RummyModelActionChangeTurn>();
}

std::shared_ptr<TBX::Model::TBXIModelActionRoundComplete> RummyModelRound::MakeCustomAction(
    std::type_identity<TBX::Model::TBXIModelActionRoundComplete>) {
    return std::make_shared<RummyModelActionRoundComplete>();
}

// The mark is set on the result after scoring, through the pointer the action shares. If there is
// no round-complete action or its result has another type, the action is returned unmarked.
RummyModelRound::ActionPtr RummyModelRound::ScoreRoundWithExcessiveDraws(bool flag) {
    ActionPtr action = ScoreRound();
    if (const auto* complete = action ? action->AsRoundComplete() : nullptr) {
        if (auto result = std::dynamic_pointer_cast<RummyModelRoundResult>(complete->GetResult())) {
            result->cancelledDueToExcessiveDraws = flag;
        }
    }
    return action;
}

void RummyModelRound::ResetPlayableCards() {
    drawStack.playableCards.clear();
    discardStack.playableCards.clear();
    for (auto& hand : hands) hand.playableCards.clear();
}

// Reads the lists that ResetPlayableCards empties, so the answer is empty until they are filled
// again. The table melds have no part in it.
RummyCardList RummyModelRound::GetAllPlayableCards() const {
    RummyCardList cards;
    cards.AddRange(drawStack.playableCards);
    cards.AddRange(discardStack.playableCards);
    for (const auto& hand : hands) cards.AddRange(hand.playableCards);
    return cards;
}

// With 4 players, seat 3 is followed by seat 0. Without rules the answer is 0, which also avoids a
// modulo by zero.
int RummyModelRound::GetNextPlayer(int playerIndex) const {
    const int players = NumberOfPlayers();
    return players > 0 ? (playerIndex + 1) % players : 0;
}

RummyModelPlayer* RummyModelRound::GetActiveRummyPlayer() const {
    auto& players = rummyGame->players();
    if (currentTurnPlayerIndex < 0 || currentTurnPlayerIndex >= players.Count()) return nullptr;
    return players[static_cast<std::size_t>(currentTurnPlayerIndex)].get();
}

bool RummyModelRound::HasDiscardedThisTurn() const {
    bool discarded = false;
    ForEachActionThisTurnNewestFirst([&](RummyModelActionKind kind, std::size_t) {
        discarded = kind == RummyModelActionKind::MoveDiscard;
        // Answering false ends the walk at the first discard found; without one it ends at the
        // latest change of turn, so earlier turns do not count.
        return !discarded;
    });
    return discarded;
}

RummyModelStackHand* RummyModelRound::GetActiveHand() {
    if (currentTurnPlayerIndex < 0 || currentTurnPlayerIndex >= static_cast<int>(hands.size())) {
        return nullptr;
    }
    return &hands[static_cast<std::size_t>(currentTurnPlayerIndex)];
}

const RummyModelStackHand* RummyModelRound::GetActiveHand() const {
    // Borrows the range check of the other overload; the cast changes nothing, and the caller gets
    // a const pointer back.
    return const_cast<RummyModelRound*>(this)->GetActiveHand();
}

}  // namespace Rummy::Model
