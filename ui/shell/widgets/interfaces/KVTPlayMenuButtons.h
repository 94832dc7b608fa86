#pragma once
// The buttons of the play menu, by kind; stored in templates, so the values
// never change.
#include <cstdint>

namespace KVT::UI {

enum class PlayMenuButtons : std::int32_t {
    RandomDeal = 0,
    ReplayDeal = 1,
    WinningDeal = 2,
    Events = 3,
    NumberedDeal = 4,
    DailyChallenge = 5,
    Multiplayer = 6,
    Close = 7,
    OnlineGame = 8,
    DailyTournament = 9,
};

}  // namespace KVT::UI
