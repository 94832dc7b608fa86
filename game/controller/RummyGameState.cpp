#include "game/controller/RummyGameState.h"

#include <string>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace Rummy::Controller {

void RummyGameState::SaveUndoStack(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetString(MOVES_KEY, MovesList::Serialize(movesStack));
}

bool RummyGameState::LoadUndoStack(KVT::Common::KVTIStorageReader& reader) {
    movesStack =
        MovesList::Deserialize(reader.GetString(MOVES_KEY, std::string()).value_or(std::string()));
    return true;
}

}  // namespace Rummy::Controller
