#pragma once
// Where a map's level blocker stands and how its countdown reads. Both saga
// maps use these rules; the events map's explicit level list is the second
// target rule.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/time/DateTime.h"

namespace KVT::SagaMap {

enum class KVTBlockerState : std::int32_t { NotStarted = 0, InProgress = 1, Completed = 2 };

enum class KVTBlockerExclusionMode : std::int32_t { SkipPosition = 0, NextLevel = 1 };

// Levels where no blocker may stand, both ends included.
struct KVTBlockerRange {
    std::int32_t startLevel = 0;
    std::int32_t endLevel = 0;
    bool operator==(const KVTBlockerRange&) const = default;
};

// The next blocker position above the highest level: every `distance` levels,
// moved out of excluded ranges walked once in list order. Saturates at the
// 32-bit maximum, which no map reaches; distance must be above 0.
std::int32_t GetBlockerTargetLevel(std::int32_t highestLevel, std::int32_t distance,
                                   KVTBlockerExclusionMode mode,
                                   std::span<const KVTBlockerRange> excluded);
// The explicit-list rule: the first listed level above the highest, or -1.
std::int32_t GetBlockerTargetLevelFromList(std::int32_t highestLevel,
                                           std::span<const std::int32_t> blockedLevels);

// Every level that carries a blocker on a map of `totalNumLevels` levels, in
// rising order; the last level never does. The distance rule applies the
// first range holding a position once; the list rule keeps the listed levels
// inside the map that rise above the ones kept before them.
std::vector<std::int32_t> GetBlockerLevelsForFiniteSagaMap(
    std::int32_t totalNumLevels, std::int32_t distance, KVTBlockerExclusionMode mode,
    std::span<const KVTBlockerRange> excluded);
std::vector<std::int32_t> GetBlockerLevelsFromListForFiniteSagaMap(
    std::int32_t totalNumLevels, std::span<const std::int32_t> blockedLevels);
// Every level the next-blocker rule (GetBlockerTargetLevel) puts the blocker
// on while the highest level runs from 1 to `totalNumLevels`, in rising
// order: the levels a map of that many levels really blocks, which remote
// badge levels must stay clear of (the finite walk above can keep a level
// the map never blocks). Takes `totalNumLevels` steps.
std::vector<std::int32_t> GetLevelsBlockedOnFiniteSagaMap(
    std::int32_t totalNumLevels, std::int32_t distance, KVTBlockerExclusionMode mode,
    std::span<const KVTBlockerRange> excluded);

// The distance a map uses: the remote one unless it is 0 or the asset's own.
std::int32_t ChooseBlockerLevelsDistance(bool remoteAvailable, std::int32_t remoteDistance,
                                         std::int32_t assetDistance);
// The remote ranges when present and not empty, else the asset's.
std::span<const KVTBlockerRange> ChooseBlockerExcludeRanges(
    bool remoteAvailable, const std::vector<KVTBlockerRange>* remote,
    const std::vector<KVTBlockerRange>& asset);

// The level the blocker should stand on, or -1 for none: the highest level
// itself while a countdown runs, else the next target; none beyond the map.
struct KVTBlockerPlacementInput {
    std::int32_t highestLevel = 1;
    std::int32_t numTotalLevels = 0;
    KVTBlockerState state = KVTBlockerState::NotStarted;
    bool enabled = false;
    std::int32_t distance = 0;
    KVTBlockerExclusionMode mode = KVTBlockerExclusionMode::SkipPosition;
    std::span<const KVTBlockerRange> excluded;
    // The explicit-list rule replaces the distance rule when set.
    bool explicitList = false;
    std::span<const std::int32_t> blockedLevels;
};
std::int32_t BlockerLevelFor(const KVTBlockerPlacementInput& input);

// A stored blocker state is kept only when it is a known state and its
// unblock time lies no later than now plus the longest duration allowed;
// otherwise the starting state (NotStarted, zero time) comes back with a
// log line.
struct KVTStoredBlocker {
    KVTBlockerState state = KVTBlockerState::NotStarted;
    System::DateTime unblockTime{};
};
KVTStoredBlocker RestoreStoredBlocker(std::int32_t storedState, System::DateTime storedUnblockTime,
                                      System::DateTime now, double longestDurationHours);

// Whether a cloud copy's blocker replaces the local one: only over a running
// local countdown, by a copy that is not running or opens strictly earlier.
bool ShouldUseCloudBlocker(const KVTStoredBlocker& local, const KVTStoredBlocker& cloud);

// The stored form of exclusion ranges: "start,end;" per range. Reading skips
// (with a log line) every piece that is not two parts; a part that is not a
// number reads as 0, as stored files have it.
inline constexpr char BLOCKER_EXCLUSION_LEVEL_DIVIDER = ',';
inline constexpr char BLOCKER_EXCLUSION_PAIR_DIVIDER = ';';
std::string FormatBlockerExcludeRanges(std::span<const KVTBlockerRange> ranges,
                                       char levelDivider = BLOCKER_EXCLUSION_LEVEL_DIVIDER,
                                       char pairDivider = BLOCKER_EXCLUSION_PAIR_DIVIDER);
std::vector<KVTBlockerRange> ParseBlockerExcludeRanges(
    std::string_view text, char levelDivider = BLOCKER_EXCLUSION_LEVEL_DIVIDER,
    char pairDivider = BLOCKER_EXCLUSION_PAIR_DIVIDER);
// A stored level list: the pieces that read as whole numbers, in order; the
// others are skipped with a log line.
std::string FormatBlockedLevels(std::span<const std::int32_t> levels, char divider = ',');
std::vector<std::int32_t> ParseBlockedLevels(std::string_view text, char divider = ',');

// The countdown text: whole seconds as hours, minutes and seconds, each at
// least two digits; negative remaining time reads as zero.
void AppendCountdown(double remainingSeconds, std::string& out);

// Fires the zero-time event once per unblock time: the first check at or
// after the time fires, later checks for the same time do not.
class KVTBlockerZeroLatch {
public:
    bool ShouldFire(System::DateTime unblockTime, System::DateTime now);
    void Reset() { fired_ = false; }

private:
    bool fired_ = false;
    std::int64_t firedFor_ = 0;
};

}  // namespace KVT::SagaMap
