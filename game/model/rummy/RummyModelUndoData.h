#pragma once
// What an undo took back from a round: the player actions and the inputs
// (each operation gives their order).
#include <memory>
#include <vector>

#include "game/model/rummy/RummyModelInput.h"
#include "game/model/turn/TBXIModelActionPlayer.h"

namespace Rummy::Model {

struct RummyModelUndoData {
    // An entry may be empty: an input taken back without a player action.
    std::vector<std::shared_ptr<TBX::Model::TBXIModelActionPlayer>> moves;
    std::vector<std::shared_ptr<RummyModelInput>> inputs;
};

}  // namespace Rummy::Model
