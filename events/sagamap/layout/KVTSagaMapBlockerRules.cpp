#include "events/sagamap/layout/KVTSagaMapBlockerRules.h"

#include <algorithm>
#include <limits>

#include "foundations/logging/KVTLogger.h"

namespace KVT::SagaMap {
namespace {

std::int32_t Saturate(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::int32_t GetBlockerTargetLevel(std::int32_t highestLevel, std::int32_t distance,
                                   KVTBlockerExclusionMode mode,
                                   std::span<const KVTBlockerRange> excluded) {
    if (distance <= 0) return -1;
    const std::int64_t d = distance;
    // Integer division truncating toward zero, as the stored rule has it.
    std::int64_t target = d * ((std::int64_t{highestLevel} - 1) / d + 1) + 1;
    for (const auto& range : excluded) {
        if (range.startLevel > target || target > range.endLevel) continue;
        if (mode == KVTBlockerExclusionMode::SkipPosition) {
            target = d * (std::int64_t{range.endLevel} / d + 1) + 1;
        } else if (mode == KVTBlockerExclusionMode::NextLevel) {
            target = std::int64_t{range.endLevel} + 1;
        }
    }
    return Saturate(target);
}

std::int32_t GetBlockerTargetLevelFromList(std::int32_t highestLevel,
                                           std::span<const std::int32_t> blockedLevels) {
    for (std::int32_t level : blockedLevels)
        if (level > highestLevel) return level;
    return -1;
}

std::int32_t ChooseBlockerLevelsDistance(bool remoteAvailable, std::int32_t remoteDistance,
                                         std::int32_t assetDistance) {
    const std::int32_t d = remoteAvailable ? remoteDistance : assetDistance;
    return (d != assetDistance && d != 0) ? d : assetDistance;
}

std::span<const KVTBlockerRange> ChooseBlockerExcludeRanges(
    bool remoteAvailable, const std::vector<KVTBlockerRange>* remote,
    const std::vector<KVTBlockerRange>& asset) {
    if (remoteAvailable && remote && !remote->empty()) return *remote;
    return asset;
}

std::int32_t BlockerLevelFor(const KVTBlockerPlacementInput& in) {
    if (!in.enabled || in.distance <= 0) return -1;
    const std::int32_t level =
        in.state == KVTBlockerState::InProgress
            ? in.highestLevel
            : GetBlockerTargetLevel(in.highestLevel, in.distance, in.mode, in.excluded);
    return level > in.numTotalLevels ? -1 : level;
}

KVTStoredBlocker RestoreStoredBlocker(std::int32_t storedState, System::DateTime storedUnblockTime,
                                      System::DateTime now, double longestDurationHours) {
    const bool known = storedState >= 0 && storedState <= 2;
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

void AppendCountdown(double remainingSeconds, std::string& out) {
    const auto total = remainingSeconds > 0.0 ? static_cast<std::int64_t>(remainingSeconds) : 0;
    const std::int64_t parts[] = {total / 3600, (total / 60) % 60, total % 60};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) out.push_back(':');
        if (parts[i] < 10) out.push_back('0');
        out += std::to_string(parts[i]);
    }
}

bool KVTBlockerZeroLatch::ShouldFire(System::DateTime unblockTime, System::DateTime now) {
    if (fired_ && firedFor_ == unblockTime.Ticks()) return false;
    if (now < unblockTime) return false;
    fired_ = true;
    firedFor_ = unblockTime.Ticks();
    return true;
}

}  // namespace KVT::SagaMap
