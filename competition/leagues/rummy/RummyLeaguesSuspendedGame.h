#pragma once
// The suspended leagues game of Rummy: its records are Rummy saved-game
// records, read back with the deck and settings of the controller attached
// to the leagues that own the store (none attached: nothing is read).
#include <memory>

#include "competition/services/TBXSuspendedGame.h"

namespace Rummy::Controller {
class RummyGameSerializedData;
class RummyILeaguesManager;
}  // namespace Rummy::Controller

namespace Rummy::Leagues {

class RummyLeaguesSuspendedGame : public TBX::Leagues::TBXSuspendedGame {
public:
    explicit RummyLeaguesSuspendedGame(const Controller::RummyILeaguesManager& owner)
        : owner_(owner) {}

protected:
    GameData GetSuspendedGameData() override;
    GameData MakeSuspendedGameData() const override;
    // Keeps a Rummy record; anything else is refused ("Failed to suspend
    // game") and the store stays as it was.
    bool UpdateSuspendedGameData(const GameData& data) override;

private:
    const Controller::RummyILeaguesManager& owner_;
    std::shared_ptr<Controller::RummyGameSerializedData> suspendedGameData_;
};

}  // namespace Rummy::Leagues
