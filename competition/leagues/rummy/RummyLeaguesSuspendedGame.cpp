#include "competition/leagues/rummy/RummyLeaguesSuspendedGame.h"

#include "foundations/logging/KVTLogger.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/RummyGameSerializedData.h"
#include "game/controller/services/RummyILeaguesManager.h"

namespace Rummy::Leagues {

using Controller::RummyGameLogic;
using Controller::RummyGameSerializedData;

TBX::Leagues::TBXSuspendedGame::GameData RummyLeaguesSuspendedGame::GetSuspendedGameData() {
    if (!suspendedGameData_) suspendedGameData_ = std::make_shared<RummyGameSerializedData>();
    // The controller of now: the one that suspended the game may be gone.
    suspendedGameData_->SetSuspensionLogic(owner_.gameLogic());
    return suspendedGameData_;
}

TBX::Leagues::TBXSuspendedGame::GameData RummyLeaguesSuspendedGame::MakeSuspendedGameData() const {
    RummyGameLogic* logic = owner_.gameLogic();
    if (logic == nullptr) {
        // Without a controller a record cannot be read; copying through an
        // empty one would lose the stored game.
        KVT::Common::KVTLogger::LogError(
            "RummyLeaguesSuspendedGame: no game logic is attached to the leagues");
        return nullptr;
    }
    return std::make_shared<RummyGameSerializedData>(*logic);
}

bool RummyLeaguesSuspendedGame::UpdateSuspendedGameData(const GameData& data) {
    auto record = std::dynamic_pointer_cast<RummyGameSerializedData>(data);
    if (!record) {
        KVT::Common::KVTLogger::LogError("Failed to suspend game");
        return false;
    }
    record->SetSuspensionLogic(owner_.gameLogic());
    suspendedGameData_ = std::move(record);
    return true;
}

}  // namespace Rummy::Leagues
