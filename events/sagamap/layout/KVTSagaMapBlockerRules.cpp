/*
 * Works out which saga map levels carry a blocker, and reads, writes and checks the stored
 * settings and state behind that. Levels come either from a regular distance with excluded ranges
 * or from an explicit list, and BlockerLevelFor picks between the two. A result of -1 means no
 * blocker. Sums run in 64 bits, so levels near the 32-bit limit do not overflow on the way.
 * Malformed text is logged and skipped or read as zero, not treated as fatal.
 */
#include "events/sagamap/layout/KVTSagaMapBlockerRules.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>

#include "foundations/logging/KVTLogger.h"

namespace KVT::SagaMap {
namespace {

std::int32_t Saturate(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A whole 32-bit number, blanks around it allowed.
std::optional<std::int32_t> ParseLevel(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number has to fill the whole text: "12a" stops early and is refused, as is a value
    // beyond 32 bits.
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Calls piece once more than there are dividers, so empty text gives one empty piece and a closing
// divider gives an empty last one. The flag marks the piece that reaches the end of the text.
template <typename Piece>
void ForEachPiece(std::string_view text, char divider, Piece&& piece) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(divider, start), text.size());
        piece(text.substr(start, end - start), end == text.size());
        start = end + 1;
    }
}

}  // namespace

// Finds the next regular position above the highest level. With a distance of 20, levels 1 to 20
// give 21, and level 21 gives 41.
std::int32_t GetBlockerTargetLevel(std::int32_t highestLevel, std::int32_t distance,
                                   KVTBlockerExclusionMode mode,
                                   std::span<const KVTBlockerRange> excluded) {
    if (distance <= 0) return -1;
    const std::int64_t d = distance;
    // Integer division truncating toward zero, as the stored rule has it.
    std::int64_t target = d * ((std::int64_t{highestLevel} - 1) / d + 1) + 1;
    // One pass in the given order, each range tested against the target as already moved, so a
    // later range can move it again. With distance 20 and target 41, the range 35 to 45 gives 61
    // under SkipPosition and 46 under NextLevel.
    for (const auto& range : excluded) {
        if (range.startLevel > target || target > range.endLevel) continue;
        if (mode == KVTBlockerExclusionMode::SkipPosition) {
            // The first regular position after the range: a range ending on a
            // multiple of d keeps the position right after it.
            target = d * ((std::int64_t{range.endLevel} - 1) / d + 1) + 1;
        } else if (mode == KVTBlockerExclusionMode::NextLevel) {
            target = std::int64_t{range.endLevel} + 1;
        }
    }
    return Saturate(target);
}

// Returns the first match in list order, which is the nearest blocker only if the list ascends.
std::int32_t GetBlockerTargetLevelFromList(std::int32_t highestLevel,
                                           std::span<const std::int32_t> blockedLevels) {
    for (std::int32_t level : blockedLevels)
        if (level > highestLevel) return level;
    return -1;
}

// Walks the map from the first position and counts each distance from the level just placed. Under
// NextLevel a moved blocker therefore shifts those after it: distance 20, 100 levels and the range
// 35 to 45 give 21, 46, 66, 86.
std::vector<std::int32_t> GetBlockerLevelsForFiniteSagaMap(
    std::int32_t totalNumLevels, std::int32_t distance, KVTBlockerExclusionMode mode,
    std::span<const KVTBlockerRange> excluded) {
    std::vector<std::int32_t> levels;
    if (distance <= 0) return levels;
    const std::int64_t d = distance;
    // Every step moves the level up by at least d, so the walk ends within
    // totalNumLevels / d steps.
    for (std::int64_t level = d + 1; level <= totalNumLevels;) {
        for (const auto& range : excluded) {
            if (range.startLevel > level || level > range.endLevel) continue;
            if (mode == KVTBlockerExclusionMode::NextLevel)
                level = std::int64_t{range.endLevel} + 1;
            else if (mode == KVTBlockerExclusionMode::SkipPosition)
                level += d;
            break;
        }
        // Tested again because an excluded range may have moved the level past the end. The last
        // level itself gets no blocker.
        if (level >= totalNumLevels) break;
        levels.push_back(static_cast<std::int32_t>(level));
        level += d;
    }
    return levels;
}

std::vector<std::int32_t> GetBlockerLevelsFromListForFiniteSagaMap(
    std::int32_t totalNumLevels, std::span<const std::int32_t> blockedLevels) {
    std::vector<std::int32_t> levels;
    for (std::int32_t level : blockedLevels) {
        if (level <= 0 || level >= totalNumLevels) continue;
        // Keeps the result strictly ascending by dropping duplicates and levels out of order: 10,
        // 10, 5, 30 on a map of 50 gives 10, 30.
        if (!levels.empty() && level <= levels.back()) continue;
        levels.push_back(level);
    }
    return levels;
}

std::vector<std::int32_t> GetLevelsBlockedOnFiniteSagaMap(
    std::int32_t totalNumLevels, std::int32_t distance, KVTBlockerExclusionMode mode,
    std::span<const KVTBlockerRange> excluded) {
    std::vector<std::int32_t> levels;
    if (distance <= 0) return levels;
    for (std::int32_t highest = 1; highest <= totalNumLevels; ++highest) {
        const std::int32_t target = GetBlockerTargetLevel(highest, distance, mode, excluded);
        if (target > totalNumLevels) continue;
        levels.push_back(target);
    }
    // Many highest levels share one target. Sorting brings the equal ones together, which unique
    // needs in order to remove them.
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

std::int32_t ChooseBlockerLevelsDistance(bool remoteAvailable, std::int32_t remoteDistance,
                                         std::int32_t assetDistance) {
    const std::int32_t d = remoteAvailable ? remoteDistance : assetDistance;
    // A remote distance of zero counts as not set and falls back to the asset's value.
    return (d != assetDistance && d != 0) ? d : assetDistance;
}

// The span views the chosen vector without copying it, so that vector must outlive the result. An
// empty remote list does not switch the exclusions off; the asset's ranges then apply.
std::span<const KVTBlockerRange> ChooseBlockerExcludeRanges(
    bool remoteAvailable, const std::vector<KVTBlockerRange>* remote,
    const std::vector<KVTBlockerRange>& asset) {
    if (remoteAvailable && remote && !remote->empty()) return *remote;
    return asset;
}

std::int32_t BlockerLevelFor(const KVTBlockerPlacementInput& in) {
    if (!in.enabled) return -1;
    if (in.explicitList ? in.blockedLevels.empty() : in.distance <= 0) return -1;
    // A blocker in progress sits at the highest level reached; only otherwise is the next one
    // looked up. With distance 20 and 100 levels, highest level 95 leads to 101, which is off the
    // map and gives -1.
    std::int32_t level = in.highestLevel;
    if (in.state != KVTBlockerState::InProgress) {
        level = in.explicitList
                    ? GetBlockerTargetLevelFromList(in.highestLevel, in.blockedLevels)
                    : GetBlockerTargetLevel(in.highestLevel, in.distance, in.mode, in.excluded);
    }
    return level > in.numTotalLevels ? -1 : level;
}

// The cloud wins only over a local blocker in progress, and only if it is further along: not in
// progress, or with an earlier unblock time. Equal times keep the local one.
bool ShouldUseCloudBlocker(const KVTStoredBlocker& local, const KVTStoredBlocker& cloud) {
    if (local.state != KVTBlockerState::InProgress) return false;
    return cloud.state != KVTBlockerState::InProgress || cloud.unblockTime < local.unblockTime;
}

// Each pair is closed by a divider, the last one too: with ':' and ';' the text reads
// "5:9;12:14;". The parser ignores the empty piece this leaves at the end.
std::string FormatBlockerExcludeRanges(std::span<const KVTBlockerRange> ranges, char levelDivider,
                                       char pairDivider) {
    std::string text;
    for (const auto& range : ranges) {
        text += std::to_string(range.startLevel);
        text.push_back(levelDivider);
        text += std::to_string(range.endLevel);
        text.push_back(pairDivider);
    }
    return text;
}

std::vector<KVTBlockerRange> ParseBlockerExcludeRanges(std::string_view text, char levelDivider,
                                                       char pairDivider) {
    std::vector<KVTBlockerRange> ranges;
    ForEachPiece(text, pairDivider, [&](std::string_view pair, bool last) {
        if (pair.empty() && last) return;  // after the closing divider
        const std::size_t split = pair.find(levelDivider);
        if (split == std::string_view::npos ||
            pair.find(levelDivider, split + 1) != std::string_view::npos) {
            Common::KVTLogger::LogErrorFormat(
                "Blocker exclusion range \"{0}\" is not two levels; it is skipped.", pair);
            return;
        }
        const auto start = ParseLevel(pair.substr(0, split));
        const auto end = ParseLevel(pair.substr(split + 1));
        if (!start || !end) {
            Common::KVTLogger::LogErrorFormat(
                "Blocker exclusion range \"{0}\" holds a part that is not a number; it reads as "
                "0.",
                pair);
        }
        // A bad part becomes 0 but the range is kept: "5:x" gives 5 to 0, which matches no level,
        // while "x:9" gives 0 to 9.
        ranges.push_back({start.value_or(0), end.value_or(0)});
    });
    return ranges;
}

std::string FormatBlockedLevels(std::span<const std::int32_t> levels, char divider) {
    std::string text;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i > 0) text.push_back(divider);
        text += std::to_string(levels[i]);
    }
    return text;
}

std::vector<std::int32_t> ParseBlockedLevels(std::string_view text, char divider) {
    std::vector<std::int32_t> levels;
    // Without this, empty text would arrive as one empty piece and be logged as a bad number.
    if (text.empty()) return levels;
    ForEachPiece(text, divider, [&](std::string_view piece, bool) {
        if (const auto level = ParseLevel(piece)) {
            levels.push_back(*level);
        } else {
            Common::KVTLogger::LogErrorFormat(
                "Blocked level \"{0}\" is not a number; it is skipped.", piece);
        }
    });
    return levels;
}

KVTStoredBlocker RestoreStoredBlocker(std::int32_t storedState, System::DateTime storedUnblockTime,
                                      System::DateTime now, double longestDurationHours) {
    // The range check comes before the cast, so an unknown number never becomes an enum value.
    const bool known = storedState >= 0 && storedState <= 2;
    // An unblock time in the past is accepted. A negative longest duration counts as zero.
    const bool inReach = storedUnblockTime <= now.AddHours(std::max(0.0, longestDurationHours));
    if (known && inReach) return {static_cast<KVTBlockerState>(storedState), storedUnblockTime};
    if (!known) {
        Common::KVTLogger::LogErrorFormat(
            "Stored saga map blocker state {0} is unknown; the blocker starts over.", storedState);
    } else {
        Common::KVTLogger::LogError(
            "Stored saga map blocker unblock time lies beyond the longest blocker duration; the "
            "blocker starts over.");
    }
    return {};
}

// Appends to the text already in out, dropping fractions of a second: 3725.9 gives "01:02:05".
// Hours are not wrapped into days, so 360000 seconds give "100:00:00", and negative input gives
// "00:00:00".
void AppendCountdown(double remainingSeconds, std::string& out) {
    const auto total = remainingSeconds > 0.0 ? static_cast<std::int64_t>(remainingSeconds) : 0;
    const std::int64_t parts[] = {total / 3600, (total / 60) % 60, total % 60};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) out.push_back(':');
        if (parts[i] < 10) out.push_back('0');
        out += std::to_string(parts[i]);
    }
}

// Fires once per unblock time, from the exact moment on. A different unblock time arms it again
// without a reset, and firedFor_ counts only once fired_ is set.
bool KVTBlockerZeroLatch::ShouldFire(System::DateTime unblockTime, System::DateTime now) {
    if (fired_ && firedFor_ == unblockTime.Ticks()) return false;
    if (now < unblockTime) return false;
    fired_ = true;
    firedFor_ = unblockTime.Ticks();
    return true;
}

}  // namespace KVT::SagaMap
