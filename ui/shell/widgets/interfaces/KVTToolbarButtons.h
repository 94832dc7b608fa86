#pragma once
// The buttons of the in-game toolbar, by kind. The values are stored in
// templates and used as indices, so they never change.
#include <cstdint>

namespace KVT::UI {

enum class KVTToolbarButtons : std::int32_t {
    Settings = 0,
    MoreGames = 1,
    Help = 2,
    Goals = 3,
    Winning = 4,
    DailyChallenge = 5,
    Play = 6,
    Hint = 7,
    Undo = 8,
    AutoComplete = 9,
    Count = 10,
};

}  // namespace KVT::UI
