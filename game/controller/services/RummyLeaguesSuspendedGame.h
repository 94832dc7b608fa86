#pragma once
// The suspended leagues game of Rummy: its records are Rummy saved-game
// records, read back with the deck and settings of the controller attached
// to the leagues that own the store (none attached: nothing is read).
#include <memory>

#include "competition/leagues/TBXSuspendedGame.h"

namespace Rummy::Controller {

class RummyGameSerializedData;
class RummyLeaguesManager;

class RummyLeaguesSuspendedGame : public TBX::Leagues::TBXSuspendedGame {
public:
    explicit RummyLeaguesSuspendedGame(const RummyLeaguesManager& owner) : owner_(owner) {}

protected:
    GameData GetSuspendedGameData() override;
    GameData MakeSuspendedGameData() const override;
    // Keeps a Rummy record; anything else keeps none ("Failed to suspend
    // game"), while the variables stay stored for the next save.
    void UpdateSuspendedGameData(const GameData& data) override;

private:
    const RummyLeaguesManager& owner_;
    std::shared_ptr<RummyGameSerializedData> suspendedGameData_;
};

}  // namespace Rummy::Controller
