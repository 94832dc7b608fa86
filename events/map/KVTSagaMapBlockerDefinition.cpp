/*
 * Works out which level of an event map a blocker holds, and saves and loads what that answer
 * depends on. Placement is passed to the SagaMap functions together with the stored distance and
 * exclusion ranges, and GetNextBlockerLevel then limits the result by whether blockers are enabled
 * and how many levels exist. Loading checks the stored enum numbers before casting them. The
 * blocked level is not among the loaded values, so the owner must set it after a load before
 * IsLevelBlocked can answer for it.
 */
#include "events/map/KVTSagaMapBlockerDefinition.h"

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/services/KVTIAdManager.h"
#include "services/ads/KVTAdManager.h"

namespace KVT::Events {

bool KVTSagaMapBlockerDefinition::ShouldUseCloudBlocker(const KVTSagaMapBlockerDefinition& local,
                                                        const KVTSagaMapBlockerDefinition& cloud) {
    return SagaMap::ShouldUseCloudBlocker({local.blockerTimerState, local.blockerUnblockTime},
                                          {cloud.blockerTimerState, cloud.blockerUnblockTime});
}

// State and unblock time are taken as a pair, since the time belongs to that state. Distance,
// exclusions, blockerLevel and the rewarded video callback stay local.
void KVTSagaMapBlockerDefinition::CopyFromCloudBlocker(const KVTSagaMapBlockerDefinition& cloud) {
    blockerTimerState = cloud.blockerTimerState;
    blockerUnblockTime = cloud.blockerUnblockTime;
}

// -1 means no blocker lies ahead. A running timer keeps the blocker on the highest level reached;
// otherwise the placement rules pick the target. With 20 levels a candidate of 20 stands, while 21
// gives -1.
std::int32_t KVTSagaMapBlockerDefinition::GetNextBlockerLevel(std::int32_t highestLevel,
                                                              std::int32_t numTotalLevels) const {
    if (!IsBlockerEnabled()) return -1;
    const std::int32_t candidate = blockerTimerState == BlockerState::InProgress
                                       ? highestLevel
                                       : GetBlockerTargetLevel(highestLevel);
    return numTotalLevels < candidate ? -1 : candidate;
}

// A blocker that has not started blocks just as one in progress does; only Completed opens the
// level.
bool KVTSagaMapBlockerDefinition::IsLevelBlocked(std::int32_t levelNumber) const {
    return levelNumber == blockerLevel && blockerTimerState != BlockerState::Completed;
}

std::vector<std::int32_t> KVTSagaMapBlockerDefinition::GetBlockerLevelsForFiniteSagaMap(
    std::int32_t totalNumLevels) const {
    return SagaMap::GetBlockerLevelsForFiniteSagaMap(totalNumLevels, blockerLevelsDistance,
                                                     blockerExclusionMode, excludedBlockerLevels);
}

std::int32_t KVTSagaMapBlockerDefinition::GetBlockerTargetLevel(std::int32_t highestLevel) const {
    // No positions without a distance (the core answers -1 for it).
    return SagaMap::GetBlockerTargetLevel(highestLevel, blockerLevelsDistance, blockerExclusionMode,
                                          excludedBlockerLevels);
}

bool KVTSagaMapBlockerDefinition::AreRewardedVideosEnabled() const {
    if (rewardedVideosEnabled) return rewardedVideosEnabled();
    // The cast yields null when there is no ad manager or it is of another type, and rewarded
    // videos then count as off, which disables the blockers too.
    const auto* ads = dynamic_cast<const Common::KVTAdManager*>(Common::KVTIAdManager::instance());
    return ads && ads->AreRewardedVideoAdsEnabled();
}

bool KVTSagaMapBlockerDefinition::IsBlockerEnabled() const {
    return AreRewardedVideosEnabled() && blockerLevelsDistance > 0;
}

std::string KVTSagaMapBlockerDefinition::CreateFormattedBlockerExclusionRangesString(
    char levelDivider, char pairDivider) const {
    return SagaMap::FormatBlockerExcludeRanges(excludedBlockerLevels, levelDivider, pairDivider);
}

std::vector<KVTSagaMapBlockerDefinition::BlockerExcludeRange>
KVTSagaMapBlockerDefinition::FormatBlockerExclusionRangesFromString(std::string_view text,
                                                                    char levelDivider,
                                                                    char pairDivider) {
    return SagaMap::ParseBlockerExcludeRanges(text, levelDivider, pairDivider);
}

// The enums are stored as plain numbers, so renumbering their values would change the meaning of
// existing saves.
void KVTSagaMapBlockerDefinition::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetInt(BLOCKER_DISTANCE_KEY, blockerLevelsDistance);
    writer.SetInt(BLOCKER_EXCLUSION_MODE_KEY, static_cast<std::int32_t>(blockerExclusionMode));
    writer.SetString(BLOCKER_EXCLUSION_LEVELS_KEY,
                     CreateFormattedBlockerExclusionRangesString(BLOCKER_EXCLUSION_LEVEL_DIVIDER,
                                                                 BLOCKER_EXCLUSION_PAIR_DIVIDER));
    writer.SetInt(BLOCKER_TIMER_STATE, static_cast<std::int32_t>(blockerTimerState));
    writer.SetDateTime(BLOCKER_UNBLOCK_TIME, blockerUnblockTime);
}

void KVTSagaMapBlockerDefinition::LoadMyData(Common::KVTIStorageReader& reader) {
    blockerLevelsDistance = reader.GetInt(BLOCKER_DISTANCE_KEY, -1);
    const std::int32_t mode = reader.GetInt(BLOCKER_EXCLUSION_MODE_KEY, 0);
    // A new mode or state needs its number admitted in these range checks, or a saved value falls
    // back to the default.
    if (mode == 0 || mode == 1) {
        blockerExclusionMode = static_cast<BlockerExclusionMode>(mode);
    } else {
        Common::KVTLogger::LogErrorFormat(
            "Stored blocker exclusion mode {0} is unknown; blockers skip to the next position.",
            mode);
        blockerExclusionMode = BlockerExclusionMode::SkipPosition;
    }
    excludedBlockerLevels = FormatBlockerExclusionRangesFromString(
        reader.GetString(BLOCKER_EXCLUSION_LEVELS_KEY, std::string()).value_or(std::string()),
        BLOCKER_EXCLUSION_LEVEL_DIVIDER, BLOCKER_EXCLUSION_PAIR_DIVIDER);
    // Must be read before the state is checked: an unknown state, such as 3, resets this time as
    // well, and a later read would bring the stale one back.
    blockerUnblockTime = reader.GetDateTime(BLOCKER_UNBLOCK_TIME, System::DateTime{});
    const std::int32_t state = reader.GetInt(BLOCKER_TIMER_STATE, 0);
    if (state >= 0 && state <= 2) {
        blockerTimerState = static_cast<BlockerState>(state);
    } else {
        Common::KVTLogger::LogErrorFormat(
            "Stored blocker state {0} is unknown; the blocker starts over.", state);
        blockerTimerState = BlockerState::NotStarted;
        blockerUnblockTime = System::DateTime{};
    }
}

}  // namespace KVT::Events
