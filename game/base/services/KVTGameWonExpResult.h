#pragma once
// The experience awarded for a win, with the bonuses that were applied to it.
#include <cstdint>
#include <vector>

namespace KVT::Common {

// The kinds of bonus experience; 2 to 5 are the priority bonuses that the XP
// banner lists line by line.
enum class KVTExpBonusType : std::int32_t {
    None = 0,
    XpEvent = 1,
    FirstWinOfTheDay = 2,
    FifthWinOfTheDay = 3,
    TenthWinOfTheDay = 4,
    XpBoost = 5,
};

struct KVTGameWonExpResult {
    std::uint32_t totalExpApplied = 0;
    bool extraBonus = false;
    std::vector<KVTExpBonusType> bonusesApplied;
    std::uint32_t GetTotalExpApplied() const { return totalExpApplied; }
    bool HasExtraBonus() const { return extraBonus; }
};

}  // namespace KVT::Common
