#pragma once
// Short texts of a game for the app's log: the whole table state (round,
// every stack's cards in order, the scores), which a resumed game must
// match exactly, the result of a finished game, and the statistics.
#include <string>

namespace Rummy::Controller {
class RummyGameLogic;
}

namespace Rummy::App {

// "r<round> s<stock> d<discard> h<hand>... m<meld>... t<totals>" with the
// cards in their order; "r<round> between t<totals>" between two rounds and
// "r<round> over t<totals>" once the game has ended.
std::string GameFingerprint(const Controller::RummyGameLogic& logic);
// "winner seat N, totals a b c" (the seats in order; winner -1 for a tie).
std::string GameResultLine(const Controller::RummyGameLogic& logic);
// "started N won N lost N".
std::string StatisticsLine(const Controller::RummyGameLogic& logic);

}  // namespace Rummy::App
