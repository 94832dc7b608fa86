#pragma once
// The XP of a daily login bonus by the days logged in one after another: the
// entry at that count, counts beyond the table taking its last entry.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace KVT::Progression {

struct KVTDailyLoginBonusData {
    std::vector<std::uint32_t> dailyExperiencePointBonuses;

    std::uint32_t GetBonusExperienceForDaysLoggedIn(std::int64_t days) const {
        if (dailyExperiencePointBonuses.empty()) return 0;
        const std::int64_t last = static_cast<std::int64_t>(dailyExperiencePointBonuses.size()) - 1;
        return dailyExperiencePointBonuses[static_cast<std::size_t>(
            std::clamp<std::int64_t>(days, 0, last))];
    }
};

}  // namespace KVT::Progression
