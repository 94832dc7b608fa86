// The questions the phases, the controller, the bots, the hints and the
// analytics ask of a round. They read the hands and the action history and
// change nothing. Walks over "this turn" go back from the newest action to
// the latest change of turn using the kinds kept with the history.
#include <algorithm>

#include "game/model/rummy/RummyModelActions.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelRound.h"

namespace Rummy::Model {

// Answers -1, no seat, for a change of turn that is not a Rummy one.
int RummyModelRound::EndedTurnOf(const TBX::Model::TBXIModelActionChangeTurn& change) {
    const auto* typed = dynamic_cast<const RummyModelActionChangeTurn*>(&change);
    return typed ? typed->fromPlayer : -1;
}

// --- Phase queries -------------------------------------------------------

bool RummyModelRound::HasDeckFlipOccurred() const {
    return CountOf(RummyModelActionKind::DeckFlip) > 0;
}

// With no rules set the flip is refused.
bool RummyModelRound::IsDeckFlippingAllowed() const {
    const RummyModelRules* rules = GetRules();
    return rules != nullptr && rules->allowFlippingTheDiscardWhenDrawIsEmpty &&
           drawStack.allCards.empty() && !HasDeckFlipOccurred();
}

std::shared_ptr<RummyModelActionDeckSearchRequest> RummyModelRound::GetDeckSearchThisTurn() const {
    std::shared_ptr<RummyModelActionDeckSearchRequest> found;
    // In these walks the callback returns true to go on to the next older action and false to
    // stop. Stopping at the first match therefore yields the latest request of the turn; with
    // none, the result stays null.
    ForEachActionThisTurnNewestFirst([&](RummyModelActionKind kind, std::size_t i) {
        if (kind != RummyModelActionKind::DeckSearchRequest) return true;
        found = ActionAt<RummyModelActionDeckSearchRequest>(i);
        return false;
    });
    return found;
}

std::optional<RummyCard> RummyModelRound::GetNextDrawCard() const {
    // A searched card takes precedence only while it is still in the stock. Once it has been
    // drawn, the request remains in this turn's history but the ordinary top card is the answer
    // again.
    if (auto request = GetDeckSearchThisTurn();
        request && drawStack.allCards.Contains(request->cardToTheTop)) {
        return request->cardToTheTop;
    }
    return drawStack.GetTopCard();
}

bool RummyModelRound::HasDrawnACardThisTurn() const {
    bool drawn = false;
    ForEachActionThisTurnNewestFirst([&](RummyModelActionKind kind, std::size_t) {
        // Plain assignment is enough, because the walk stops at the first draw and no older action
        // can overwrite the true.
        drawn = kind == RummyModelActionKind::MoveDraw;
        return !drawn;
    });
    return drawn;
}

// Only the turn's latest draw decides. If that one came from the stock, or has no source stack,
// the result is empty whatever was drawn before it.
std::optional<RummyCard> RummyModelRound::GetDiscardCardDrawnThisTurn() const {
    std::optional<RummyCard> card;
    ForEachActionThisTurnNewestFirst([&](RummyModelActionKind kind, std::size_t i) {
        if (kind != RummyModelActionKind::MoveDraw) return true;
        const auto draw = ActionAt<RummyModelActionMoveDraw>(i);
        if (draw->fromStack != nullptr &&
            draw->fromStack->id == RummyModelConsts::STACK_TYPE_DISCARD) {
            card = draw->card;
        }
        return false;
    });
    return card;
}

std::vector<std::shared_ptr<RummyModelActionMoveJokerSwap>>
RummyModelRound::GetJokerSwapsDuringTheCurrentTurn() const {
    const RummyModelRules* rules = GetRules();
    // Jokers per deck times decks, so 2 jokers in 1 deck let the walk stop after two swaps. A
    // limit of 0, from missing rules or a game without jokers, means no early stop.
    const int limit = rules ? rules->numberOfJokers * rules->numberOfDecks : 0;
    std::vector<std::shared_ptr<RummyModelActionMoveJokerSwap>> swaps;
    ForEachActionThisTurnNewestFirst([&](RummyModelActionKind kind, std::size_t i) {
        if (kind != RummyModelActionKind::MoveJokerSwap) return true;
        swaps.push_back(ActionAt<RummyModelActionMoveJokerSwap>(i));
        return limit <= 0 || static_cast<int>(swaps.size()) < limit;
    });
    // Collected newest first; callers get the swaps in the order they were played.
    std::reverse(swaps.begin(), swaps.end());
    return swaps;
}

RummyCardList RummyModelRound::GetStolenJokersInCurrentPlayerActiveHand() const {
    RummyCardList stolen;
    const RummyModelStackHand* hand = GetActiveHand();
    if (hand == nullptr) return stolen;
    for (const auto& swap : GetJokerSwapsDuringTheCurrentTurn()) {
        // A joker that has gone back to the table is no longer held and drops out of the list.
        if (hand->allCards.Contains(swap->joker)) stolen.push_back(swap->joker);
    }
    return stolen;
}

// Looks only at the turn's swaps and not at the hand, so it also recognises a joker that has
// already left the hand. No card gives false.
bool RummyModelRound::IsCardAStolenJokerFromTheCurrentTurn(
    const std::optional<RummyCard>& card) const {
    if (!card) return false;
    for (const auto& swap : GetJokerSwapsDuringTheCurrentTurn()) {
        if (swap->joker == *card) return true;
    }
    return false;
}

bool RummyModelRound::IsActivePlayerHoldingOrDiscardingAStolenJoker(
    const std::optional<RummyCard>& proposedDiscard) const {
    if (GetActiveHand() == nullptr || !IsWaitingForInput()) return false;
    // Two separate tests: the first sees only jokers still in the hand, while the second also
    // covers a proposed discard that is no longer there.
    return !GetStolenJokersInCurrentPlayerActiveHand().empty() ||
           IsCardAStolenJokerFromTheCurrentTurn(proposedDiscard);
}

bool RummyModelRound::HasPlayerPlayedAMeld(int player) const {
    return CountOf(RummyModelActionKind::MoveNewMeld, player) > 0;
}

// Without rules nobody is restricted.
bool RummyModelRound::IsPlayerRestrictedFromMakingNonMeldTablePlay(int player) const {
    const RummyModelRules* rules = GetRules();
    return rules != nullptr && rules->doesRestrictFirstTablePlay && !HasPlayerPlayedAMeld(player);
}

// --- Going out -----------------------------------------------------------

int RummyModelRound::GetNumberOfCardsRemovedFromHandThisTurn() const {
    int removed = 0;
    ForEachActionThisTurnNewestFirst([&](RummyModelActionKind kind, std::size_t i) {
        if (kind == RummyModelActionKind::MoveNewMeld) {
            removed += ActionAt<RummyModelActionMoveNewMeld>(i)->cards.Count();
        } else if (kind == RummyModelActionKind::MoveLayoff) {
            removed += 1;
        }
        return true;
    });
    return removed;
}

// Holds when every card of the deal plus the drawn one is either in the hand or was played this
// turn. With 10 starting cards, a meld of 3 and 8 cards held make 11 and qualify; a player who
// melded 3 in an earlier turn reaches only 8. The hand must be that of the player on turn, after
// the draw and before the discard, since a discarded card is not counted and would leave the sum
// one short.
bool RummyModelRound::IsPlayerStillEligibleToGoRummyInFutureAfterDraw(
    const RummyModelStackHand& hand) const {
    const RummyModelRules* rules = GetRules();
    const int starting = rules ? rules->numberOfStartingCards : 0;
    return GetNumberOfCardsRemovedFromHandThisTurn() + hand.allCards.Count() == starting + 1;
}

bool RummyModelRound::HasPlayerGoneRummy(int player) const {
    return CountOf(RummyModelActionKind::GoRummy, player) > 0;
}

// Empty unless the app user is on turn in the play phase, which also confines UndoTableMoves to
// that situation.
std::vector<std::shared_ptr<RummyModelActionMoveTable>> RummyModelRound::GetTableMoves() const {
    std::vector<std::shared_ptr<RummyModelActionMoveTable>> moves;
    if (currentTurnPlayerIndex != RummyModelConsts::PLAYER_APP_USER ||
        currentPhaseIndex != kPlayPhaseIndex) {
        return moves;
    }
    ForEachActionThisTurnNewestFirst([&](RummyModelActionKind kind, std::size_t i) {
        if (IsTableMoveKind(kind)) moves.push_back(ActionAt<RummyModelActionMoveTable>(i));
        return true;
    });
    // UndoTableMoves relies on this oldest-first order when it walks the list from its end.
    std::reverse(moves.begin(), moves.end());
    return moves;
}

// --- Turn and hand queries -----------------------------------------------

bool RummyModelRound::HasAppUserDrawnACardAndNotDiscardedACardOnTheirTurn() const {
    if (currentTurnPlayerIndex != RummyModelConsts::PLAYER_APP_USER) return false;
    bool drawn = false;
    bool discarded = false;
    // Goes through the whole turn, because finding the draw alone does not tell whether a discard
    // happened as well.
    ForEachActionThisTurnNewestFirst([&](RummyModelActionKind kind, std::size_t) {
        drawn = drawn || kind == RummyModelActionKind::MoveDraw;
        discarded = discarded || kind == RummyModelActionKind::MoveDiscard;
        return true;
    });
    return drawn && !discarded;
}

bool RummyModelRound::IsCurrentPlayerOutOfCards() const {
    const RummyModelStackHand* hand = GetActiveHand();
    // No active hand counts as not being out of cards.
    return hand != nullptr && hand->allCards.empty();
}

std::optional<RummyCard> RummyModelRound::GetCardDrawnThisTurn(bool& outFromStock) const {
    // Set first, so that the caller's flag is defined on the empty return too.
    outFromStock = false;
    std::shared_ptr<RummyModelActionMoveDraw> only;
    int draws = 0;
    ForEachActionThisTurnNewestFirst([&](RummyModelActionKind kind, std::size_t i) {
        if (kind == RummyModelActionKind::MoveDraw) {
            ++draws;
            only = ActionAt<RummyModelActionMoveDraw>(i);
        }
        return true;
    });
    // Several draws in one turn have no single answer and give none, as does no draw. Past this
    // line exactly one draw was seen, so only is not null.
    if (draws != 1) return std::nullopt;
    outFromStock =
        only->fromStack != nullptr && only->fromStack->id == RummyModelConsts::STACK_TYPE_DRAW;
    return only->card;
}

// Derived from the player's latest draw this turn: its recorded hand size includes the drawn card,
// so 11 gives 10. The result is 0 when that player has not drawn this turn.
int RummyModelRound::GetNumberCardsAtStartOfTurn(int player) const {
    int cards = 0;
    ForEachActionThisTurnNewestFirst([&](RummyModelActionKind kind, std::size_t i) {
        if (kind != RummyModelActionKind::MoveDraw) return true;
        const auto draw = ActionAt<RummyModelActionMoveDraw>(i);
        if (draw->player != player) return true;
        cards = draw->numberOfCardsInHand - 1;
        return false;
    });
    return cards;
}

int RummyModelRound::GetNumberOfTableActionsMadeThisTurn() const {
    int count = 0;
    ForEachActionThisTurnNewestFirst([&](RummyModelActionKind kind, std::size_t) {
        // Joker swaps are table moves as well, so this can be more than the new melds and lay-offs
        // together.
        if (IsTableMoveKind(kind)) ++count;
        return true;
    });
    return count;
}

int RummyModelRound::GetNewMeldCountThisTurn() const {
    int count = 0;
    ForEachActionThisTurnNewestFirst([&](RummyModelActionKind kind, std::size_t) {
        if (kind == RummyModelActionKind::MoveNewMeld) ++count;
        return true;
    });
    return count;
}

int RummyModelRound::GetLayoffCountThisTurn() const {
    int count = 0;
    ForEachActionThisTurnNewestFirst([&](RummyModelActionKind kind, std::size_t) {
        if (kind == RummyModelActionKind::MoveLayoff) ++count;
        return true;
    });
    return count;
}

// Returns the lowest seat within the threshold, not the one with the fewest cards: hands of 5, 3
// and 1 cards with threshold 3 give seat 1. An ignoredPlayer of -1 skips nobody.
int RummyModelRound::GetPlayerCloseToGoingOut(int threshold, int ignoredPlayer) const {
    const int seats = std::min(NumberOfPlayers(), static_cast<int>(hands.size()));
    for (int i = 0; i < seats; ++i) {
        if (i == ignoredPlayer) continue;
        if (hands[static_cast<std::size_t>(i)].allCards.Count() <= threshold) return i;
    }
    return -1;
}

// A negative player asks about the whole table; otherwise only the named seat is tested, and the
// answer is that seat or -1. The ignored seat answers -1 however few cards it holds.
int RummyModelRound::GetPlayerCloseToGoingOut(int player, int threshold, int ignoredPlayer) const {
    if (player < 0) return GetPlayerCloseToGoingOut(threshold, ignoredPlayer);
    if (player == ignoredPlayer || player >= NumberOfPlayers() ||
        player >= static_cast<int>(hands.size())) {
        return -1;
    }
    return hands[static_cast<std::size_t>(player)].allCards.Count() <= threshold ? player : -1;
}

bool RummyModelRound::IsPlayerCloseToGoingOut(int player, int threshold) const {
    // A negative player names no seat (and -1 would match the "none" answer).
    return player >= 0 && GetPlayerCloseToGoingOut(player, threshold, -1) == player;
}

// --- Jokers and melds ----------------------------------------------------

std::optional<RummyCard> RummyModelRound::GetActivePlayerStolenJoker() const {
    const RummyModelStackHand* hand = GetActiveHand();
    if (hand == nullptr || !IsWaitingForInput()) return std::nullopt;
    // Swaps come oldest first, so of two stolen jokers still in the hand the one taken earlier is
    // returned.
    for (const auto& swap : GetJokerSwapsDuringTheCurrentTurn()) {
        if (hand->allCards.Contains(swap->joker)) return swap->joker;
    }
    return std::nullopt;
}

// Needs the joker to be in the active hand still, unlike IsCardAStolenJokerFromTheCurrentTurn, and
// does not depend on the round waiting for input.
bool RummyModelRound::IsCardAStolenJoker(const RummyCard& card) const {
    const RummyModelStackHand* hand = GetActiveHand();
    if (hand == nullptr || !hand->allCards.Contains(card)) return false;
    bool stolen = false;
    ForEachActionThisTurnNewestFirst([&](RummyModelActionKind kind, std::size_t i) {
        if (kind == RummyModelActionKind::MoveJokerSwap &&
            ActionAt<RummyModelActionMoveJokerSwap>(i)->joker == card) {
            stolen = true;
        }
        return !stolen;
    });
    return stolen;
}

// Gives a result only if the newest table play of the turn is a joker swap. A meld or lay-off made
// after the swap ends the walk with null, while actions that are not table plays are passed over.
std::shared_ptr<RummyModelActionMoveJokerSwap> RummyModelRound::GetLastTableMoveThisTurn() const {
    std::shared_ptr<RummyModelActionMoveJokerSwap> swap;
    ForEachActionThisTurnNewestFirst([&](RummyModelActionKind kind, std::size_t i) {
        if (!IsTableMoveKind(kind)) return true;
        if (kind == RummyModelActionKind::MoveJokerSwap) {
            swap = ActionAt<RummyModelActionMoveJokerSwap>(i);
        }
        return false;
    });
    return swap;
}

bool RummyModelRound::IsJokerInMeld(const RummyCardList& cards, const RummyCard& joker) {
    return cards.Contains(joker);
}

// Searches from the newest meld back, so a joker that was swapped out and melded again is credited
// to the latest meld. Lay-offs are not examined, so a joker that reached the table only that way
// gives -1.
int RummyModelRound::GetPlayerIndexWhoPlacedJokerInMeld(
    const RummyModelActionMoveJokerSwap& jokerSwap) const {
    // The first action is never looked at.
    for (std::size_t i = actionHistory.size(); i > 1; --i) {
        // actionKinds runs parallel to actionHistory, index for index, so anything that changes
        // one must change the other. The kind is tested first because ActionAt is asked for one
        // concrete action type.
        if (actionKinds[i - 1] != RummyModelActionKind::MoveNewMeld) continue;
        const auto meld = ActionAt<RummyModelActionMoveNewMeld>(i - 1);
        if (IsJokerInMeld(meld->cards, jokerSwap.joker)) return meld->player;
    }
    return -1;
}

int RummyModelRound::GetPlayerIndexWhoOwnsMeldAtStackIdx(int stackIdx) const {
    // Newest first, so if a stack index has been used for more than one meld, the latest one names
    // the owner.
    for (std::size_t i = actionHistory.size(); i > 0; --i) {
        if (actionKinds[i - 1] != RummyModelActionKind::MoveNewMeld) continue;
        const auto meld = ActionAt<RummyModelActionMoveNewMeld>(i - 1);
        if (meld->toStackIdx == stackIdx) return meld->player;
    }
    return -1;
}

bool RummyModelRound::WasJokerPlacedInPreviousTurn(
    const RummyModelActionMoveJokerSwap& jokerSwap) const {
    const auto change = GetLastActionOfType<RummyModelActionChangeTurn>();
    if (!change) return false;
    // The player whose turn ended most recently; only melds of that player are compared. Before
    // the first change of turn the answer is false.
    const int player = change->fromPlayer;
    if (player < 0) return false;
    for (const auto& meld :
         GetAllPlayerActionsOfPriorXTurns<RummyModelActionMoveNewMeld>(player, 2, 0)) {
        if (meld->player == player && IsJokerInMeld(meld->cards, jokerSwap.joker)) return true;
    }
    return false;
}

// --- Round statistics ----------------------------------------------------

int RummyModelRound::GetNumberTurnsWithoutPlayAMeld() const {
    int discards = 0;
    for (std::size_t i = 0; i < actionHistory.size(); ++i) {
        const RummyModelActionKind kind = actionKinds[i];
        if (kind != RummyModelActionKind::MoveDiscard &&
            kind != RummyModelActionKind::MoveNewMeld) {
            continue;
        }
        // Only discards and new melds get this far, and both are player actions, which is what
        // makes AsPlayer usable here.
        if (rummyActions[i]->AsPlayer()->GetPlayerOfAction() != RummyModelConsts::PLAYER_APP_USER) {
            continue;
        }
        if (kind == RummyModelActionKind::MoveNewMeld) break;
        ++discards;
    }
    return discards;
}

int RummyModelRound::GetNumberOfSingleCardsLaidOff(bool jokersOnly) const {
    int count = 0;
    for (std::size_t i = 0; i < actionHistory.size(); ++i) {
        if (actionKinds[i] != RummyModelActionKind::MoveLayoff) continue;
        const auto layoff = ActionAt<RummyModelActionMoveLayoff>(i);
        if (layoff->player != RummyModelConsts::PLAYER_APP_USER || layoff->cards.empty()) continue;
        // The flag selects one group or the other: of three lay-offs with one joker, true gives 1
        // and false gives 2, not 3. The empty check above must come before front().
        if (layoff->cards.front().IsJoker() == jokersOnly) ++count;
    }
    return count;
}

// Joker swaps are not part of this sum.
int RummyModelRound::GetNumberOfActionsMadeByAppUser() const {
    const int user = RummyModelConsts::PLAYER_APP_USER;
    return CountOf(RummyModelActionKind::MoveDiscard, user) +
           CountOf(RummyModelActionKind::MoveLayoff, user) +
           CountOf(RummyModelActionKind::MoveNewMeld, user) +
           CountOf(RummyModelActionKind::MoveDraw, user);
}

bool RummyModelRound::HasPlayerMadeOnlyOneMove(int player) const {
    // This total covers all seats together. With two players, one draw each makes 2 and both still
    // pass; the third draw of the round turns the answer false for both.
    if (CountOf(RummyModelActionKind::MoveDraw) > 2) return false;
    return CountOf(RummyModelActionKind::MoveDraw, player) >= 1;
}

}  // namespace Rummy::Model
