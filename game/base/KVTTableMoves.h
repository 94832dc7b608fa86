#pragma once
// The table side of the move records: a move made from two stacks, the stacks
// a move names on the game logic's playfield, and the saved table filled from
// the cards on the table.
#include <vector>

#include "game/base/data/KVTGameState.h"
#include "game/base/data/KVTMoveData.h"

namespace KVT::Common {

class KVTCardStack;
class KVTDealBase;
class KVTIGameLogicBase;

// A move between two stacks, by their indexes (0 for a missing stack).
KVTMoveData MakeMoveData(const KVTCardStack* fromStack, const KVTCardStack* toStack,
                         std::int32_t numCards, float gameplayTimestamp, std::int32_t type,
                         bool isUndo);
// The stacks on the game manager's game logic's playfield; none for an index
// out of range or without a game logic.
KVTCardStack* fromStack(const KVTMoveData& move);
KVTCardStack* toStack(const KVTMoveData& move);

// Fills the state from the table: one entry per deck card in deck order (its
// rank and suit, its stack's index and its place there or -1 and -1, the side
// it shows), then both move lists oldest first; the layout id is left to the
// game. Nothing without a game logic or a deal.
void PopulateFromCurrentGame(KVTIGameLogicBase* gameLogic, KVTGameState& state,
                             const KVTDealBase* deal, const std::vector<KVTMoveData>& undoStack,
                             const std::vector<KVTMoveData>& totalMovesStack);

}  // namespace KVT::Common
