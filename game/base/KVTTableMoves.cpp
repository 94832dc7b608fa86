/*
 * Links move records and saved states, which hold plain numbers, with the live stacks and cards.
 * Moves store stack indexes, and the stacks are looked up again on the current playfield at each
 * call. Saving walks the deck and records where each card lies.
 */
#include "game/base/KVTTableMoves.h"

#include "game/base/KVTCard.h"
#include "game/base/KVTCardStack.h"
#include "game/base/KVTDeck.h"
#include "game/base/KVTPlayfield.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIGameManagerBase.h"

namespace KVT::Common {

KVTMoveData MakeMoveData(const KVTCardStack* from, const KVTCardStack* to, std::int32_t numCards,
                         float gameplayTimestamp, std::int32_t type, bool isUndo) {
    // Index 0 also belongs to the first stack, so a record alone does not tell a missing stack
    // from that one.
    return KVTMoveData(from ? from->stackIndex : 0, to ? to->stackIndex : 0, numCards,
                       gameplayTimestamp, type, isUndo);
}

namespace {

// Each link from the manager to the playfield may be absent, and the result is then null.
KVTCardStack* StackAt(std::int32_t index) {
    KVTIGameManagerBase* manager = KVTIGameManagerBase::instance();
    KVTIGameLogicBase* logic = manager ? manager->gameLogicBase() : nullptr;
    Playfield::KVTPlayfield* playfield = logic ? logic->playfieldBase() : nullptr;
    return playfield ? playfield->GetCardStackAtIndex(index) : nullptr;
}

}  // namespace

KVTCardStack* fromStack(const KVTMoveData& move) {
    return StackAt(move.fromStackIdx);
}

KVTCardStack* toStack(const KVTMoveData& move) {
    return StackAt(move.toStackIdx);
}

void PopulateFromCurrentGame(KVTIGameLogicBase* gameLogic, KVTGameState& state,
                             const KVTDealBase* deal, const std::vector<KVTMoveData>& undoStack,
                             const std::vector<KVTMoveData>& totalMovesStack) {
    // The deal is merely required to exist; none of its data is read here.
    if (gameLogic == nullptr || deal == nullptr) return;
    Playfield::KVTPlayfield* playfield = gameLogic->playfieldBase();
    KVTDeck* deck = playfield ? playfield->deck() : nullptr;
    if (deck == nullptr) return;
    deck->ResetInitializingCardMapping();
    std::vector<KVTGameState::GameStateCard> cards;
    cards.reserve(deck->myCards().size());
    for (KVTCard* card : deck->myCards()) {
        KVTGameState::GameStateCard entry;
        entry.rank = static_cast<std::int32_t>(card->rank);
        entry.suit = static_cast<std::int32_t>(card->suit);
        // A card that lies in no stack keeps the entry's default indexes.
        if (KVTCardStack* stack = card->myStack.Get()) {
            entry.stackIndex = stack->stackIndex;
            entry.indexInStack = stack->GetCardIndex(*card);
        }
        entry.sideShowing = card->GetSideShown() == KVTCard::Side::Front
                                ? KVTGameState::SIDE_SHOWING_FRONT
                                : KVTGameState::SIDE_SHOWING_BACK;
        cards.push_back(entry);
    }
    // The list is built aside and moved in at the end, so the early returns above leave the state
    // untouched.
    state.cards = std::move(cards);
    state.movesStack = undoStack;
    state.totalMovesStack = totalMovesStack;
}

}  // namespace KVT::Common
