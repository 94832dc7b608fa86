#pragma once
// Short texts of a game for the app's log: the table state as the person
// sees it (round, the discard pile, the person's hand in the order it is
// held, the melds in order, the number of cards in the stock and in each
// other hand, the scores) with a keyed digest of what stays hidden, which a
// resumed game must match exactly; the result of a finished game, and the
// statistics. The stock's order and the other seats' cards never reach the
// log.
#include <string>

namespace Rummy::Controller {
class RummyGameLogic;
}

namespace Rummy::App {

// "r<round> s#<count> d<discard> h<cards>|h#<count>... m<meld>... t<totals>
// k<digest>": the person's hand with its cards, every other hand and the
// stock by their counts, and k the HMAC-SHA256 (16 hex digits) of the hidden
// cards in order under the save store's key (absent without a key): whoever
// holds the key can read the saves anyway. "r<round> between t<totals>"
// between two rounds and "r<round> over t<totals>" once the game has ended.
std::string GameFingerprint(const Controller::RummyGameLogic& logic);
// "winner seat N, totals a b c" (the seats in order; winner -1 for a tie).
std::string GameResultLine(const Controller::RummyGameLogic& logic);
// "started N won N lost N".
std::string StatisticsLine(const Controller::RummyGameLogic& logic);

}  // namespace Rummy::App
