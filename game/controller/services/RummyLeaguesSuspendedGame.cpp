/*
 * Caches one shared Rummy record: the getter builds it on first request and returns that same
 * instance until an update replaces or drops it.
 */
#include "game/controller/services/RummyLeaguesSuspendedGame.h"

#include "foundations/logging/KVTLogger.h"
#include "game/controller/RummyGameSerializedData.h"

namespace Rummy::Controller {

TBX::Leagues::TBXSuspendedGame::GameData RummyLeaguesSuspendedGame::GetSuspendedGameData() {
    if (!suspendedGameData_) suspendedGameData_ = std::make_shared<RummyGameSerializedData>(logic_);
    return suspendedGameData_;
}

// Builds a separate record on each call and leaves the cached one alone.
TBX::Leagues::TBXSuspendedGame::GameData RummyLeaguesSuspendedGame::MakeSuspendedGameData() const {
    return std::make_shared<RummyGameSerializedData>(logic_);
}

void RummyLeaguesSuspendedGame::UpdateSuspendedGameData(const GameData& data) {
    auto record = std::dynamic_pointer_cast<RummyGameSerializedData>(data);
    if (!record) {
        // A null pointer also ends up here; after the reset, the next GetSuspendedGameData call
        // builds a new record.
        suspendedGameData_.reset();
        KVT::Common::KVTLogger::LogError("Failed to suspend game");
        return;
    }
    record->AttachSuspensionLogic(logic_);
    suspendedGameData_ = std::move(record);
}

}  // namespace Rummy::Controller
