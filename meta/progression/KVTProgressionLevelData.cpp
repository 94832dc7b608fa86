/*
 * Turns XP into levels and levels into XP for a table that is filled in code or read from JSON. A
 * second vector of cumulative sums mirrors the table: lookups inside the table search it, and
 * lookups past its end divide by the last entry. Whoever changes an entry has to finish with
 * Rebuild, because the lookups use those sums without checking them. Check reports a table that is
 * unfit for use but changes nothing, so acting on its answer is left to the caller.
 */
#include "meta/progression/KVTProgressionLevelData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace KVT::Progression {

// At least one entry remains even for a count of 0, since the lookups take size() - 1 and back()
// without testing for an empty table.
void KVTProgressionLevelData::ClearLevelData(std::size_t count) {
    levelData_.assign(std::max<std::size_t>(count, 1), KVTLevelData{});
    Rebuild();
}

void KVTProgressionLevelData::AddNewLevel(std::size_t level, std::uint32_t xp) {
    // Levels skipped by the growth get 0 XP: adding level 5 to a table of 3 entries leaves levels
    // 3 and 4 at 0, which Check refuses until they are filled.
    if (level >= levelData_.size()) levelData_.resize(level + 1);
    levelData_[level].experiencePointThreshold = xp;
    Rebuild();
}

void KVTProgressionLevelData::Rebuild() {
    // Entry 0 is forced to 0 whatever was stored, so the first total is 0 and the searches find a
    // total at or below any XP.
    levelData_[0].experiencePointThreshold = 0;
    runningTotals_.resize(levelData_.size());
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < levelData_.size(); ++i) {
        sum += levelData_[i].experiencePointThreshold;
        runningTotals_[i] = sum;
    }
}

std::uint32_t KVTProgressionLevelData::GetExperiencePointsNeededForLevel(
    std::uint64_t level) const {
    const std::uint64_t last = levelData_.size() - 1;
    return levelData_[static_cast<std::size_t>(std::min(level, last))].experiencePointThreshold;
}

std::uint64_t KVTProgressionLevelData::GetTotalExperiencePointsNeededForLevel(
    std::uint64_t level) const {
    const std::uint64_t last = levelData_.size() - 1;
    if (level <= last) return runningTotals_[static_cast<std::size_t>(level)];
    // Beyond the table every level costs the last entry; a level bounded by
    // 32 bits times a 32-bit entry fits in 64 bits, larger ones saturate.
    const std::uint64_t extra = level - last;
    const std::uint64_t entry = levelData_.back().experiencePointThreshold;
    // The test divides because the product itself could wrap; an entry of 0 is kept out of the
    // division.
    if (entry != 0 && extra > (UINT64_MAX - runningTotals_.back()) / entry) return UINT64_MAX;
    return runningTotals_.back() + extra * entry;
}

std::uint64_t KVTProgressionLevelData::GetLevelForTotalExperiencePoints(
    std::uint64_t totalXp) const {
    if (totalXp >= runningTotals_.back()) {
        const std::uint64_t entry = levelData_.back().experiencePointThreshold;
        const std::uint64_t last = levelData_.size() - 1;
        if (entry == 0) return last;
        return last + (totalXp - runningTotals_.back()) / entry;
    }
    // The index of the first total above the XP, less one, is the level. With totals 0, 100 and
    // 250, 120 XP finds index 2 and gives level 1; exactly 100 XP gives level 1 too.
    const auto it = std::upper_bound(runningTotals_.begin(), runningTotals_.end(), totalXp);
    return static_cast<std::uint64_t>(it - runningTotals_.begin()) - 1;
}

std::uint32_t KVTProgressionLevelData::GetNthWinOfTheDayBonusXp(BonusType type) const {
    switch (type) {
        case BonusType::FirstWinOfTheDay:
            return firstWinOfTheDayExpBonus;
        case BonusType::FifthWinOfTheDay:
            return fifthWinOfTheDayExpBonus;
        case BonusType::TenthWinOfTheDay:
            return tenthWinOfTheDayExpBonus;
        default:
            return 0;
    }
}

KVTProgressionLevelData::Reached KVTProgressionLevelData::AdvanceLevels(
    std::uint64_t level, std::uint64_t levelXp, std::uint64_t maxLevel) const {
    const std::uint64_t last = levelData_.size() - 1;
    Reached r{level, levelXp};
    if (r.level >= maxLevel) return r;
    if (r.level < last) {
        // Inside the table: the running totals find the level at once.
        const std::uint64_t base = runningTotals_[static_cast<std::size_t>(r.level)];
        const std::uint64_t total = UINT64_MAX - base < r.levelXp ? UINT64_MAX : base + r.levelXp;
        if (total < runningTotals_.back()) {
            const auto it = std::upper_bound(runningTotals_.begin(), runningTotals_.end(), total);
            std::uint64_t reached = static_cast<std::uint64_t>(it - runningTotals_.begin()) - 1;
            reached = std::min(reached, maxLevel);
            r.levelXp = total - runningTotals_[static_cast<std::size_t>(reached)];
            r.level = reached;
            return r;
        }
        // The XP would pass the whole table but the cap lies inside it, so the surplus stays as XP
        // within maxLevel.
        if (last >= maxLevel) {
            r.levelXp = total - runningTotals_[static_cast<std::size_t>(maxLevel)];
            r.level = maxLevel;
            return r;
        }
        r.levelXp = total - runningTotals_.back();
        r.level = last;
    }
    // Beyond the table every level costs the last entry.
    const std::uint64_t entry = levelData_.back().experiencePointThreshold;
    if (entry == 0) return r;
    // The level is below maxLevel here, so the subtraction cannot wrap. With a last entry of 150,
    // 400 XP gains 2 levels and leaves 100.
    const std::uint64_t gained = std::min(r.levelXp / entry, maxLevel - r.level);
    r.level += gained;
    r.levelXp -= gained * entry;
    return r;
}

std::optional<std::string> KVTProgressionLevelData::Check() const {
    if (levelData_.size() < 2) return std::string("the table has no level after level 0");
    for (std::size_t i = 1; i < levelData_.size(); ++i)
        if (levelData_[i].experiencePointThreshold == 0)
            return "level " + std::to_string(i) + " needs no XP";
    return std::nullopt;
}

void KVTProgressionLevelData::ReadJson(const nlohmann::json& j) {
    auto read = [&j](const char* key, std::uint32_t& field) {
        // A value that is negative, fractional or not a number leaves the field as it was.
        if (auto it = j.find(key); it != j.end() && it->is_number_unsigned())
            field = it->get<std::uint32_t>();
    };
    read("expEarnedOnGameWon", expEarnedOnGameWon);
    read("firstWinOfTheDayExpBonus", firstWinOfTheDayExpBonus);
    read("fifthWinOfTheDayExpBonus", fifthWinOfTheDayExpBonus);
    read("tenthWinOfTheDayExpBonus", tenthWinOfTheDayExpBonus);
    read("flatExpBonus", flatExpBonus);
    read("significantLevelUpInterval", significantLevelUpInterval);
    if (auto it = j.find("levelData"); it != j.end() && it->is_array()) {
        ClearLevelData(it->size());
        for (std::size_t i = 0; i < it->size(); ++i) {
            const auto& v = (*it)[i];
            // A negative or unreadable entry counts as 0, which the check refuses.
            levelData_[i].experiencePointThreshold =
                v.is_number_unsigned() ? v.get<std::uint32_t>() : 0;
        }
        // The entries were written directly, so the sums are stale until this call.
        Rebuild();
    }
}

}  // namespace KVT::Progression
