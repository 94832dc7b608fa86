#pragma once
// The kinds of toolbar button. Winning and DailyChallenge have no slot in the
// toolbar's elements: every operation on them does nothing.
namespace KVT::UI {

enum class KVTToolbarButtons : int {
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
