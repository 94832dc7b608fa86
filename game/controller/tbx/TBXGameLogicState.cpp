#include "game/controller/tbx/TBXGameLogicState.h"

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace TBX::Common {

void TBXGameLogicState::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    KVTGameLogicState::SaveMyData(writer);
    writer.SetBool(IS_GAME_REMATCH_KEY, isCurrentGameRematch);
}

void TBXGameLogicState::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    KVTGameLogicState::LoadMyData(reader);
    isCurrentGameRematch = reader.GetBool(IS_GAME_REMATCH_KEY, false);
}

}  // namespace TBX::Common
