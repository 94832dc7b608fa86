#pragma once
// The user's progress against one special opponent: the games won against
// it so far and how many wins earn its reward.
#include <cstdint>

namespace TBX::Leagues {

struct TBXSpecialOpponentProgressArchive {
    std::int32_t gamesWon = 0;
    std::int32_t gamesWonForReward = 0;
};

}  // namespace TBX::Leagues
