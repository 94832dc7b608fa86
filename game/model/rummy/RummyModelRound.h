#pragma once
// One round of Rummy as pure data on the turn model: the stock, the discard
// pile, the hands and the table melds of one deal, the three phases of a turn
// (deck search, draw, play), and the history of accepted inputs and of the
// actions that followed them.
//
// A turn runs: change of turn, the hidden deck-search step (left out once the
// discard pile has been flipped into the stock, and when the stock is empty),
// the draw (or a deck flip and then the draw), any number of table plays, the
// discard, the next change of turn. A player goes out by emptying the hand,
// with a table play or the discard; emptying all the cards held after the
// draw in one turn is a Go Rummy.
//
// "This turn" means the actions after the latest change of turn (the whole
// history when there is none). Seat 0 is the person using the device.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "game/model/rummy/RummyCardList.h"
#include "game/model/rummy/RummyIModelAction.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelGameInput.h"
#include "game/model/rummy/RummyModelGoOutPrediction.h"
#include "game/model/rummy/RummyModelInput.h"
#include "game/model/rummy/RummyModelPhase.h"
#include "game/model/rummy/RummyModelPlayer.h"
#include "game/model/rummy/RummyModelRoundInput.h"
#include "game/model/rummy/RummyModelRoundResult.h"
#include "game/model/rummy/RummyModelRules.h"
#include "game/model/rummy/RummyModelStack.h"
#include "game/model/rummy/RummyModelStackHand.h"
#include "game/model/rummy/RummyModelTableMelds.h"
#include "game/model/rummy/RummyModelUndoData.h"
#include "game/model/turn/TBXCardModelRound.h"
#include "game/model/turn/TBXIModelActionChangeTurn.h"

namespace Rummy::Model {

class RummyModelGame;
class RummyModelActionChangeTurn;
class RummyModelActionDeckSearchRequest;
class RummyModelActionGoOut;
class RummyModelActionMoveDraw;
class RummyModelActionMoveJokerSwap;
class RummyModelActionMoveNewMeld;
class RummyModelActionMoveTable;
class RummyModelActionRoundComplete;

class RummyModelRound;
using RummyModelRoundBase =
    TBX::Model::TBXCardModelRound<RummyModelRound, RummyModelGameInput, RummyModelRoundInput,
                                  RummyModelRules, RummyModelPlayer, RummyModelPhase,
                                  RummyModelInput, RummyModelRoundResult, RummyCardList>;

class RummyModelRound : public RummyModelRoundBase {
public:
    using RummyModelGoOutPrediction = Rummy::Model::RummyModelGoOutPrediction;
    using RummyModelUndoData = Rummy::Model::RummyModelUndoData;
    using ActionPtr = RummyModelRoundBase::ActionPtr;

    // The table melds start at stack index 6; no phase is current yet.
    RummyModelRound();
    ~RummyModelRound() override;

    // --- Set-up and deal -------------------------------------------------

    // The turn model's initialisation, then the game kept with its type (it
    // must be a RummyModelGame).
    void Init(TBX::Model::TBXIModelGame& argGame, int argSeed) override;
    // Deals the legal deck of the card order: blocks of cards to the hands in
    // seat order (or one card at a time from the player after the dealer),
    // the rest to the stock with the first undealt card on top; the dealer is
    // on turn in the draw phase.
    void DealCards(const RummyCardList& deck) override;
    // The cards of the rules taken from a full card order, in that order:
    // jokers numbered above the rules' jokers are left out, and each card
    // gets the lowest deck number not yet used by an equal card; copies
    // beyond the rules' decks are left out.
    RummyCardList MakeLegalDeck(const RummyCardList& deck) const;
    static RummyCardList MakeLegalDeck(const RummyCardList& deck, const RummyModelRules* rules);
    // Restores the app user's arranged hand after a rebuild.
    void InitializePlayersOrderedHands(const std::optional<RummyCardList>& orderedHand,
                                       bool makeMelds, bool useJokers);

    // --- The turn model's hooks ------------------------------------------

    ActionPtr HandleInput(const std::shared_ptr<TBX::Model::TBXIModelInput>& input,
                          const TBX::Model::TBXIModelBot* optionalBot = nullptr) override;
    // Whether an input handed to the round is being judged or applied, as
    // opposed to a validity probe (bots and hints probe their moves): the
    // reports of a bad discard are made once per input, not once per probe.
    bool IsHandlingInput() const { return handlingInput_; }
    // The next automatic action: the up-card, a change of turn, a wait for a
    // phase, a going out, the round's end.
    ActionPtr DetermineNextAction() override;
    std::shared_ptr<TBX::Model::TBXIModelActionWaitingForInput> MakeCustomAction(
        std::type_identity<TBX::Model::TBXIModelActionWaitingForInput>) override;
    std::shared_ptr<TBX::Model::TBXIModelActionChangeTurn> MakeCustomAction(
        std::type_identity<TBX::Model::TBXIModelActionChangeTurn>) override;
    std::shared_ptr<TBX::Model::TBXIModelActionRoundComplete> MakeCustomAction(
        std::type_identity<TBX::Model::TBXIModelActionRoundComplete>) override;
    using RummyModelRoundBase::MakeCustomAction;
    // A new list: the stock's playable cards, the discard pile's, then each
    // hand's in seat order.
    RummyCardList GetAllPlayableCards() const override;

    // Scores the round and marks the result as stopped for too many draws.
    ActionPtr ScoreRoundWithExcessiveDraws(bool flag);

    // --- Seats and phases ------------------------------------------------

    RummyModelGame& GetGame() const { return *rummyGame; }
    // The kind and the Rummy action at that index of the history.
    RummyModelActionKind GetActionKindAt(std::size_t index) const { return actionKinds[index]; }
    const RummyIModelAction& GetRummyActionAt(std::size_t index) const {
        return *rummyActions[index];
    }
    // How many actions of the kind the round has added, in all or by a seat
    // (the turn model's counts of their classes).
    int CountOf(RummyModelActionKind kind) const {
        return kindCounts[static_cast<std::size_t>(kind)];
    }
    int CountOf(RummyModelActionKind kind, int player) const {
        if (player < 0 || player >= RummyModelConsts::MAX_PLAYERS) return 0;
        return kindCountsByPlayer[static_cast<std::size_t>(player)][static_cast<std::size_t>(kind)];
    }
    // The phase indices: draw, play, deck search.
    static constexpr int kDrawPhaseIndex = 0;
    static constexpr int kPlayPhaseIndex = 1;
    static constexpr int kDeckSearchPhaseIndex = 2;
    int GetCurrentTurnPlayerIndex() const { return currentTurnPlayerIndex; }
    int GetCurrentPhaseIndex() const { return currentPhaseIndex; }
    // (player index + 1) modulo the rules' players.
    int GetNextPlayer(int playerIndex) const;
    // The hand of the seat on turn; none for an index outside the hands.
    RummyModelStackHand* GetActiveHand();
    const RummyModelStackHand* GetActiveHand() const;
    bool IsAppUsersTurn() const { return currentTurnPlayerIndex == 0; }
    // The seat on turn; none for an index outside the seats.
    RummyModelPlayer* GetActiveRummyPlayer() const;
    // The rules' players, 0 without rules.
    int NumberOfPlayers() const;

    // --- Phase queries ---------------------------------------------------

    // The rules allow it, the stock is empty and no flip has happened yet.
    bool IsDeckFlippingAllowed() const;
    bool HasDeckFlipOccurred() const;
    // The latest deck-search request of this turn.
    std::shared_ptr<RummyModelActionDeckSearchRequest> GetDeckSearchThisTurn() const;
    // What a draw from the stock gives now: this turn's requested card while
    // it is still in the stock, else the stock's top; none when empty.
    std::optional<RummyCard> GetNextDrawCard() const;
    bool HasDrawnACardThisTurn() const;
    bool HasDiscardedThisTurn() const;
    // The card taken from the discard pile this turn, if the turn's draw was
    // from the discard pile.
    std::optional<RummyCard> GetDiscardCardDrawnThisTurn() const;
    // This turn's joker swaps, at most jokers per deck times decks of them
    // (the latest), in the order they happened.
    std::vector<std::shared_ptr<RummyModelActionMoveJokerSwap>> GetJokerSwapsDuringTheCurrentTurn()
        const;
    // The jokers taken by this turn's swaps that the active hand still holds,
    // one entry per swap.
    RummyCardList GetStolenJokersInCurrentPlayerActiveHand() const;
    bool IsCardAStolenJokerFromTheCurrentTurn(const std::optional<RummyCard>& card) const;
    // While waiting for input: the active hand holds a joker stolen this
    // turn, or the proposed card is one.
    bool IsActivePlayerHoldingOrDiscardingAStolenJoker(
        const std::optional<RummyCard>& proposedDiscard) const;
    bool HasPlayerPlayedAMeld(int player) const;
    // The meld restriction is on and the player has placed no meld yet.
    bool IsPlayerRestrictedFromMakingNonMeldTablePlay(int player) const;

    // --- Going out -------------------------------------------------------

    // Cards of this turn's new melds plus one per lay-off (joker swaps give a
    // joker back, so they do not count).
    int GetNumberOfCardsRemovedFromHandThisTurn() const;
    // Going out in this turn would still be a Go Rummy.
    bool IsPlayerStillEligibleToGoRummyInFutureAfterDraw(const RummyModelStackHand& hand) const;
    // Whether the round holds a Go Rummy of that player.
    bool HasPlayerGoneRummy(int player) const;
    // The inputs that would take the player out now: the hand's melds, then
    // lay-offs of deadwood (when considered), then the last card's lay-off or
    // discard. Empty when the player cannot go out this way.
    RummyModelGoOutPrediction GetGreedyGoOutInputsIfPossible(int playerIndex,
                                                             bool considerLayoffs) const;
    // Takes back the app user's table plays of this turn from the histories
    // (not the cards: the caller rebuilds the round from its inputs).
    std::optional<RummyModelUndoData> UndoTableMoves();
    // Takes back actions until one of the app user's own. No caller.
    std::optional<RummyModelUndoData> UndoUntilLastPlayerMove();
    // This turn's table moves while it is the app user's turn in the play
    // phase, else none.
    std::vector<std::shared_ptr<RummyModelActionMoveTable>> GetTableMoves() const;

    // --- Turn and hand queries -------------------------------------------

    bool HasAppUserDrawnACardAndNotDiscardedACardOnTheirTurn() const;
    bool IsCurrentPlayerOutOfCards() const;
    // The card of this turn's only draw, with where it came from.
    std::optional<RummyCard> GetCardDrawnThisTurn(bool& outFromStock) const;
    // The player's hand size before this turn's draw; 0 without a draw.
    int GetNumberCardsAtStartOfTurn(int player) const;
    int GetNumberOfTableActionsMadeThisTurn() const;
    int GetNewMeldCountThisTurn() const;
    int GetLayoffCountThisTurn() const;
    // The first seat other than the ignored one holding at most the
    // threshold of cards; -1 when none.
    int GetPlayerCloseToGoingOut(int threshold, int ignoredPlayer) const;
    // A negative player: the search above; otherwise the player when it is
    // not ignored, is a seat of the rules and holds at most the threshold.
    int GetPlayerCloseToGoingOut(int player, int threshold, int ignoredPlayer) const;
    bool IsPlayerCloseToGoingOut(int player, int threshold) const;

    // --- Jokers and melds ------------------------------------------------

    // While waiting for input: the first joker taken by this turn's swaps
    // (the latest jokers-per-deck times decks of them) that the active hand
    // still holds.
    std::optional<RummyCard> GetActivePlayerStolenJoker() const;
    bool IsCardAStolenJoker(const RummyCard& card) const;
    // This turn's latest table move when it is a joker swap.
    std::shared_ptr<RummyModelActionMoveJokerSwap> GetLastTableMoveThisTurn() const;
    static bool IsJokerInMeld(const RummyCardList& cards, const RummyCard& joker);
    // The player of the latest new meld that holds the swap's joker; -1.
    int GetPlayerIndexWhoPlacedJokerInMeld(const RummyModelActionMoveJokerSwap& jokerSwap) const;
    // The player of the latest new meld on the stack; -1.
    int GetPlayerIndexWhoOwnsMeldAtStackIdx(int stackIdx) const;
    // The joker went to the table in a new meld of the player whose turn
    // ended last, in that player's latest turn.
    bool WasJokerPlacedInPreviousTurn(const RummyModelActionMoveJokerSwap& jokerSwap) const;

    // --- Round statistics ------------------------------------------------

    // The app user's discards before the first meld of their own.
    int GetNumberTurnsWithoutPlayAMeld() const;
    // The app user's lay-offs whose card is a joker (or is not).
    int GetNumberOfSingleCardsLaidOff(bool jokersOnly) const;
    // The app user's discards, lay-offs, new melds and draws.
    int GetNumberOfActionsMadeByAppUser() const;
    bool HasPlayerMadeOnlyOneMove(int player) const;

    // Actions of class T (subclasses too) of the player's recent turns, in
    // the order they happened: walking back, the turn in progress always
    // counts, each change of turn closing a turn of the player counts one;
    // other players' turns are passed over. numToLookFor above 0 stops once
    // that many are found.
    template <typename T>
    std::vector<std::shared_ptr<T>> GetAllPlayerActionsOfPriorXTurns(int playerIndex,
                                                                     int numberOfTurns,
                                                                     int numToLookFor) const;

    // --- Fields ----------------------------------------------------------

    RummyModelStack drawStack;
    RummyModelStack discardStack;
    RummyModelTableMelds meldTable;
    // One hand per seat, hand i with stack id i. Made by the deal; the seats
    // point at them, so the list is not resized afterwards.
    std::vector<RummyModelStackHand> hands;
    // The hands as dealt, kept for the whole round.
    std::vector<RummyModelStackHand> cachedsStartingHands;

    // Opened for the phases and the queries of the round's users.
    using RummyModelRoundBase::GetAllActionsOfTypeSinceStartOfTurn;
    using RummyModelRoundBase::GetNumberOfOccurrencesOfPlayerAction;
    using RummyModelRoundBase::GetPhase;

protected:
    void PopulatePhases() override;
    // Empties the playable cards of the stock, the discard pile and every hand.
    void ResetPlayableCards() override;
    // Also keeps the kind of every action, in step with the history.
    ActionPtr AddAction(ActionPtr action) override;

private:
    bool handlingInput_ = false;

    // Calls the visitor with the kind and index of each action of this turn,
    // newest first, until it answers false.
    template <typename Visitor>
    void ForEachActionThisTurnNewestFirst(Visitor&& visitor) const;
    // The action at the index, as its concrete class T (its kind says which).
    template <typename T>
    std::shared_ptr<T> ActionAt(std::size_t index) const {
        return std::shared_ptr<T>(actionHistory[index],
                                  const_cast<T*>(static_cast<const T*>(rummyActions[index])));
    }
    // The seat whose turn a change of turn ended.
    static int EndedTurnOf(const TBX::Model::TBXIModelActionChangeTurn& change);
    ActionPtr DealUpcard();
    ActionPtr GoOut();
    ActionPtr CreateRummyAction();
    ActionPtr CreateGoOutAction();

    // Drops the actions from the index on (undo).
    void RemoveActionsFrom(std::size_t index);

    RummyModelGame* rummyGame = nullptr;
    // The kind and the Rummy action of each action of the history, in the
    // same order: the round's own walks read them without casts.
    std::vector<RummyModelActionKind> actionKinds;
    std::vector<const RummyIModelAction*> rummyActions;
    // Actions by kind, in all and per seat: the turn model's counters by
    // exact class, kept by kind.
    static constexpr std::size_t kKindCount =
        static_cast<std::size_t>(RummyModelActionKind::RoundComplete) + 1;
    std::array<int, kKindCount> kindCounts{};
    std::array<std::array<int, kKindCount>, RummyModelConsts::MAX_PLAYERS> kindCountsByPlayer{};
};

template <typename Visitor>
void RummyModelRound::ForEachActionThisTurnNewestFirst(Visitor&& visitor) const {
    for (std::size_t i = actionKinds.size(); i > 0; --i) {
        const RummyModelActionKind kind = actionKinds[i - 1];
        if (kind == RummyModelActionKind::ChangeTurn) return;
        if (!visitor(kind, i - 1)) return;
    }
}

template <typename T>
std::vector<std::shared_ptr<T>> RummyModelRound::GetAllPlayerActionsOfPriorXTurns(
    int playerIndex, int numberOfTurns, int numToLookFor) const {
    std::vector<std::shared_ptr<T>> found;
    if (numberOfTurns <= 0) return found;
    bool skipping = false;
    int turns = 0;
    for (auto it = actionHistory.rbegin(); it != actionHistory.rend(); ++it) {
        if (const auto* change = (*it)->AsChangeTurn()) {
            if (!skipping) {
                ++turns;
                if (turns >= numberOfTurns) break;
            }
            // The actions before it belong to the turn it ended.
            skipping = EndedTurnOf(*change) != playerIndex;
            continue;
        }
        if (skipping) continue;
        if (auto* typed = dynamic_cast<T*>(it->get())) {
            found.push_back(std::shared_ptr<T>(*it, typed));
            if (numToLookFor > 0 && static_cast<int>(found.size()) >= numToLookFor) break;
        }
    }
    std::reverse(found.begin(), found.end());
    return found;
}

}  // namespace Rummy::Model
