#pragma once
// Stand-in for one recorded opponent game of an asynchronous ghost match, with
// the fields the game-logic state fills.
#include <string>
#include <vector>

#include "game/base/data/KVTMiniMoveData.h"

namespace KVT::Common {

struct KVTMultiplayerGhostMatch {
    std::string opponentDisplayName;
    std::string deckString;
    float playTime = 0.0f;
    std::string source;
    std::string platform;
    std::vector<KVTMiniMoveData> opponentMiniMoves;
};

}  // namespace KVT::Common
