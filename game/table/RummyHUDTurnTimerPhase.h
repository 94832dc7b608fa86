#pragma once
// What a turn countdown counts: a player's turn, or the wait between rounds
// (which shows nothing on the seats).
namespace Rummy::Table {

enum class RummyHUDTurnTimerPhase { Turn = 0, Round = 1 };

}  // namespace Rummy::Table
