#pragma once
// The move lists of the saved round: the undo stack under "GameStateUndos"
// and every move under "GameStateTotalMoves" (the base writes that one).
#include "game/base/data/KVTGameState.h"

namespace Rummy::Controller {

class RummyGameState : public KVT::Common::KVTGameState {
public:
    using KVTGameState::KVTGameState;
    void SaveUndoStack(KVT::Common::KVTIStorageWriter& writer) override;
    bool LoadUndoStack(KVT::Common::KVTIStorageReader& reader) override;
};

}  // namespace Rummy::Controller
