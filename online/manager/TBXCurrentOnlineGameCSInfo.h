#pragma once
// The current online game as customer support reads it: the match, the
// user's server seat, whether this client hosts, and the seats of the bots
// (none before the game has started).
#include <optional>
#include <string>
#include <vector>

namespace TBX::Online {

struct CurrentOnlineGameCSInfo {
    std::string id;
    int playerIndex = 0;
    bool isHost = false;
    std::optional<std::vector<int>> botIndexes;

    // Empty without a match; "match-{id}, not started" before the players
    // are known; else "match-{id}, player-{seat}, host-{True|False},
    // bots-[{seat},...]" with a comma after every bot seat.
    std::string ToString() const;
};

}  // namespace TBX::Online
