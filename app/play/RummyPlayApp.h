#pragma once
// The playable app: the engine host's window or headless backend, the world
// with the game manager, the play screen and the results panel, the save
// store in the person's data folder, and the frame loop that ends when the
// window closes, the back key is pressed, the frames asked for have run, or
// (a driven headless game without a frame count) the game is over.
//
// The subsystems that other parts of the app bring are attached each in one
// place (the Attach* operations), so that a missing one leaves the game
// playable with the table, the controller and the results panel.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Rummy::App {

// What a benchmark program running the app in its own process may watch:
// the events of --shot-at as they come and the person's turns (the driver
// can be held from then on, so that the table stands still), and every
// frame's duration (true ends the run).
struct RummyPlayWatch {
    std::function<bool(const std::string& event)> onEvent;  // true: hold the driver
    // The table at each frame of the person's turn to draw, once the deal
    // has settled: the round's number (1 for the first), the cards in the
    // stock and the melds on the table. True holds the driver.
    struct Table {
        int round = 0;
        int stock = 0;
        int melds = 0;
    };
    std::function<bool(const Table& table)> onPersonsTurn;
    std::function<bool(double frameSeconds)> onFrame;
};

// The status of a run that ended to start again as at a first start (after
// a withdrawal or deletion of the person's data).
inline constexpr int kRestartStatus = 75;

// Runs the app with its command line (without the program name); the exit
// status: 0, 1 for a failure, 2 for a bad command line, kRestartStatus.
int RunPlayApp(const std::vector<std::string>& args, const std::string& argv0,
               const RummyPlayWatch* watch = nullptr);

}  // namespace Rummy::App
