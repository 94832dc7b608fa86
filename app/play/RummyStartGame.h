#pragma once
// What a start of the app finds to go on with, read by the start itself and
// by the start-up play menu, which comes up only when there is nothing.
namespace Rummy::Controller {
class RummyGameLogic;
}

namespace Rummy::App {

// The leagues still owe their first starting deal, which the start-up
// tutorial deals (it runs when no round of a game was dealt yet).
bool LeaguesOweStartingDeal(const Controller::RummyGameLogic& logic);

// A game goes on at this start: one in progress, a game saved between two
// rounds (its round results come back), or the leagues' starting deal.
bool StartFindsAGame(const Controller::RummyGameLogic& logic);

}  // namespace Rummy::App
