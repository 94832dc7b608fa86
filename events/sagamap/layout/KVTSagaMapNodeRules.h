#pragma once
// What a level node shows, decided from the map's current level alone: its
// button state, its button kind, its label size, its stars, whether the path
// segment leaving it is filled, and which nodes or segments an element hides.
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

namespace KVT::SagaMap {

enum class KVTNodeType : std::int32_t { Normal = 0, Badge = 1, Decoration = 2 };
enum class KVTNodeState : std::int32_t { Default = 0, Locked = 1, Unlocked = 2, Achieved = 3 };

// Levels above the current one are locked, and during the unlock transition
// the current one too; levels below are achieved.
KVTNodeState NodeStateFor(std::int64_t levelNumber, std::int64_t currentLevel,
                          bool unlockTransitionInProgress);
// The current level, outside a transition, is the one shown enlarged.
bool IsSelectedNode(std::int64_t levelNumber, std::int64_t currentLevel,
                    bool unlockTransitionInProgress);
// A badge level wins over a decoration level.
KVTNodeType NodeTypeFor(std::int64_t levelNumber, std::span<const std::int32_t> badgeLevels,
                        std::span<const std::int32_t> decorationLevels);
// The badge a badge level gives: the first badge level the first badge, and
// so on up to the fifth (the most a week awards); 0 for any other level.
std::int32_t BadgeStatusForLevel(std::int64_t levelNumber,
                                 std::span<const std::int32_t> badgeLevels);
// The segment leaving node `nodeIndex` is locked from the current level on,
// one segment earlier during an unlock transition (it is filled by it).
bool IsSegmentLocked(std::int64_t nodeIndex, std::int64_t currentLevel,
                     bool unlockTransitionInProgress);
float NodeLabelFontSize(std::int64_t levelNumber, float defaultSize, float reducedSize,
                        std::int64_t reducedFrom);
// How many entries, from the top of an element's list, an activation
// request changes: none for a count below 1.
std::int32_t EntriesToModify(std::int32_t requested, std::int32_t available);

// The lowest level of a special-node table (level -> type) holding `type`
// above `level` (from `level` itself when inclusive), or -1.
template <typename Table, typename Type>
std::int32_t GetNextNodeOfType(const Table& table, std::int32_t level, Type type, bool inclusive) {
    const std::int64_t threshold = std::int64_t{level} - (inclusive ? 1 : 0);
    std::int32_t best = std::numeric_limits<std::int32_t>::max();
    bool found = false;
    for (const auto& [key, kind] : table) {
        if (key > threshold && kind == type && (!found || key < best)) {
            best = key;
            found = true;
        }
    }
    return found ? best : -1;
}

struct KVTStarLayout {
    bool left = false, center = false, right = false;
    std::optional<float> sideDistance;  // unset: left as it was
};
inline constexpr float TWO_STAR_DISTANCE = 0.75f;
inline constexpr float THREE_STAR_DISTANCE = 1.5f;
// The stars shown for n visible of r rewarded; none for combinations that
// change nothing (n below 0, or n of 1 or 2 above r).
std::optional<KVTStarLayout> StarLayoutFor(std::int32_t visible, std::int32_t rewarded);

}  // namespace KVT::SagaMap
