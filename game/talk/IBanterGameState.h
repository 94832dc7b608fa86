#pragma once
// What the opponents' banter reads of the game: the current game's model,
// the seat shown as active and how often a seat went Rummy in this game.
#include <cstdint>

namespace Rummy::Model {
class RummyModelGame;
class RummyModelPlayer;
}  // namespace Rummy::Model

namespace Rummy::Controller {
class RummyGameLogic;
}

namespace Rummy::Talk {

class IBanterGameState {
public:
    virtual ~IBanterGameState() = default;
    virtual Model::RummyModelGame& activeGameModel() const = 0;
    virtual Model::RummyModelPlayer* activePlayerForView() const = 0;
    virtual std::int32_t GetRummyCountThisGame(int seat) const = 0;
};

// The game controller as the banter's game state.
class RummyBanterGameState final : public IBanterGameState {
public:
    explicit RummyBanterGameState(Controller::RummyGameLogic& game) : game_(game) {}
    Model::RummyModelGame& activeGameModel() const override;
    Model::RummyModelPlayer* activePlayerForView() const override;
    std::int32_t GetRummyCountThisGame(int seat) const override;

private:
    Controller::RummyGameLogic& game_;
};

}  // namespace Rummy::Talk
