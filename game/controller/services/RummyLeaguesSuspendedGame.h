#pragma once
// The suspended leagues game of Rummy: its records are Rummy saved-game
// records, read back with the controller's deck and settings.
#include <memory>

#include "game/base/data/services/TBXSuspendedGame.h"

namespace Rummy::Controller {

class RummyGameLogic;
class RummyGameSerializedData;

class RummyLeaguesSuspendedGame : public TBX::Leagues::TBXSuspendedGame {
public:
    explicit RummyLeaguesSuspendedGame(RummyGameLogic& logic) : logic_(logic) {}

protected:
    GameData GetSuspendedGameData() override;
    GameData MakeSuspendedGameData() const override;
    // Keeps a Rummy record; anything else keeps none ("Failed to suspend
    // game"), while the variables stay stored for the next save.
    void UpdateSuspendedGameData(const GameData& data) override;

private:
    RummyGameLogic& logic_;
    std::shared_ptr<RummyGameSerializedData> suspendedGameData_;
};

}  // namespace Rummy::Controller
