#pragma once
// The XP result of a won round or game: the base XP and the bonuses added to
// it, in the order they were added. Read by the game logic, the victory
// views, the end-of-game steps and the timed competitions.
#include <cstdint>
#include <optional>
#include <vector>

namespace KVT::Common {

struct KVTGameWonExpResult {
    // A higher value is a higher priority; 2 to 5 are the priority bonuses
    // that the XP banner lists line by line.
    enum class BonusType : std::int32_t {
        None = -1,
        FlatBonus = 0,
        XpEvent = 1,
        FirstWinOfTheDay = 2,
        FifthWinOfTheDay = 3,
        TenthWinOfTheDay = 4,
        XpBoost = 5,
        Count = 6,
    };
    struct Bonus {
        BonusType type = BonusType::None;
        std::uint32_t exp = 0;
    };

    KVTGameWonExpResult() = default;
    explicit KVTGameWonExpResult(std::uint32_t baseExp,
                                 std::optional<std::vector<Bonus>> bonuses = std::nullopt)
        : baseExpAdded(baseExp), bonusesApplied(std::move(bonuses)) {}

    void AddBonus(Bonus bonus) {
        if (!bonusesApplied) bonusesApplied.emplace();
        bonusesApplied->push_back(bonus);
    }
    void AddBonus(BonusType type, std::uint32_t exp) { AddBonus(Bonus{type, exp}); }

    // Base plus every bonus; the sum saturates at the stored width.
    std::uint32_t GetTotalExpApplied() const {
        std::uint64_t total = baseExpAdded;
        if (bonusesApplied)
            for (const Bonus& b : *bonusesApplied) total += b.exp;
        return total > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(total);
    }
    // The highest bonus type added; None without bonuses.
    BonusType GetPriorityBonusType() const {
        BonusType best = BonusType::None;
        if (bonusesApplied)
            for (const Bonus& b : *bonusesApplied)
                if (b.type > best) best = b.type;
        return best;
    }
    // A win-of-the-day bonus or the XP boost; the flat bonus alone is none.
    bool HasExtraBonus() const { return IsPriorityBonus(GetPriorityBonusType()); }
    static bool IsPriorityBonus(BonusType t) {
        return t >= BonusType::FirstWinOfTheDay && t <= BonusType::XpBoost;
    }
    static bool IsNthDayBonus(BonusType t) {
        return t >= BonusType::FirstWinOfTheDay && t <= BonusType::TenthWinOfTheDay;
    }
    bool HasBonusType(BonusType t) const {
        if (bonusesApplied)
            for (const Bonus& b : *bonusesApplied)
                if (b.type == t) return true;
        return false;
    }

    std::uint32_t baseExpAdded = 0;
    std::optional<std::vector<Bonus>> bonusesApplied;
};

}  // namespace KVT::Common
