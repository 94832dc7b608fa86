#pragma once
// The level table and the XP rules of a won game: entry k of the table is the
// XP that takes a player from level k - 1 to level k (entry 0 is 0); levels
// beyond the table reuse its last entry. Sums over the table are kept as
// running totals so that the XP to any level is found in constant time.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/base/services/KVTGameWonExpResult.h"

namespace KVT::Common {
class KVTDealBase;
}

namespace KVT::Progression {

struct KVTLevelData {
    std::uint32_t experiencePointThreshold = 0;
};

class KVTProgressionLevelData {
public:
    using BonusType = Common::KVTGameWonExpResult::BonusType;
    virtual ~KVTProgressionLevelData() = default;

    std::uint32_t expEarnedOnGameWon = 0;
    std::uint32_t firstWinOfTheDayExpBonus = 100;
    std::uint32_t fifthWinOfTheDayExpBonus = 100;
    std::uint32_t tenthWinOfTheDayExpBonus = 100;
    std::uint32_t flatExpBonus = 50;
    std::uint32_t significantLevelUpInterval = 50;

    // Authoring: a new table of that size (entry 0 = 0), then its entries.
    void ClearLevelData(std::size_t count);
    void AddNewLevel(std::size_t level, std::uint32_t xp);
    const std::vector<KVTLevelData>& levelData() const { return levelData_; }

    // The entry of min(level, last index).
    std::uint32_t GetExperiencePointsNeededForLevel(std::uint64_t level) const;
    // The sum of the entries 0 to level, in 64 bits.
    std::uint64_t GetTotalExperiencePointsNeededForLevel(std::uint64_t level) const;
    // The highest level whose total is at most `totalXp`.
    std::uint64_t GetLevelForTotalExperiencePoints(std::uint64_t totalXp) const;
    // Where `levelXp` XP within `level` leads: the level reached (at most
    // `maxLevel`) and the XP left within it, found without walking the levels.
    struct Reached {
        std::uint64_t level = 0;
        std::uint64_t levelXp = 0;
    };
    Reached AdvanceLevels(std::uint64_t level, std::uint64_t levelXp, std::uint64_t maxLevel) const;
    std::uint32_t GetNthWinOfTheDayBonusXp(BonusType type) const;
    std::uint32_t GetFlatBonusXp() const { return flatExpBonus; }
    std::uint32_t GetSignificantLevelUpInterval() const { return significantLevelUpInterval; }
    virtual std::uint32_t GetExpEarnedOnGameWon(const Common::KVTDealBase* deal) const {
        (void)deal;
        return expEarnedOnGameWon;
    }

    // The table has an entry after entry 0 and every one is positive (a
    // level that needs no XP would be crossed for ever); the reason when not.
    std::optional<std::string> Check() const;

    // Reads the fields above and "levelData" (an array of entry XP, entry 0
    // first) from a JSON object; a missing field keeps its default.
    virtual void ReadJson(const nlohmann::json& j);

private:
    void Rebuild();
    std::vector<KVTLevelData> levelData_{KVTLevelData{}};
    std::vector<std::uint64_t> runningTotals_{0};
};

}  // namespace KVT::Progression
