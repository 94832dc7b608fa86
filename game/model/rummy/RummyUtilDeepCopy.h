#pragma once
// Deep copies of a model game, on which bots, hints and deal checks try
// moves: a new game rebuilt from a copy of the game input, the same round
// input and the round's accepted inputs, in the same state as the model.
#include <memory>

namespace Rummy::Model {
class RummyModelGame;
}

namespace Rummy::Model::RummyUtil {

// A new model game in the model's state, or none (the failure logged as
// "Failed to make a deep copy of the model. " and its reason). The model's
// round input takes the app user's arranged order as its ordered hand first;
// nothing else of the model changes.
std::unique_ptr<RummyModelGame> GetDeepCopyOfModel(RummyModelGame* model);

}  // namespace Rummy::Model::RummyUtil
