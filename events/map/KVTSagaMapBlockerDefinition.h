#pragma once
// Where an event map's blockers stand and the state of the current one. The
// event instance owns it, saves it beside its own keys and merges it from a
// cloud copy; the map controller moves its state. The placement rules are
// the saga map core's; this object holds the tuning and the state.
#include <cstdint>
#include <functional>
#include <vector>

#include "events/sagamap/layout/KVTSagaMapBlockerRules.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace KVT::Events {

class KVTSagaMapBlockerDefinition : public Common::KVTISaveable {
public:
    using BlockerState = SagaMap::KVTBlockerState;
    using BlockerExclusionMode = SagaMap::KVTBlockerExclusionMode;
    using BlockerExcludeRange = SagaMap::KVTBlockerRange;

    static constexpr char BLOCKER_EXCLUSION_LEVEL_DIVIDER =
        SagaMap::BLOCKER_EXCLUSION_LEVEL_DIVIDER;
    static constexpr char BLOCKER_EXCLUSION_PAIR_DIVIDER = SagaMap::BLOCKER_EXCLUSION_PAIR_DIVIDER;
    static constexpr const char* BLOCKER_DISTANCE_KEY = "BlockerDistance";
    static constexpr const char* BLOCKER_EXCLUSION_MODE_KEY = "BlockerExclusionMode";
    static constexpr const char* BLOCKER_EXCLUSION_LEVELS_KEY = "BlockerExclusionLevels";
    static constexpr const char* BLOCKER_TIMER_STATE = "BlockerTimerState";
    static constexpr const char* BLOCKER_UNBLOCK_TIME = "BlockerUnblockTime";

    KVTSagaMapBlockerDefinition() = default;
    KVTSagaMapBlockerDefinition(const KVTSagaMapBlockerDefinition& other) = default;
    KVTSagaMapBlockerDefinition& operator=(const KVTSagaMapBlockerDefinition&) = default;
    ~KVTSagaMapBlockerDefinition() override = default;

    BlockerState blockerTimerState = BlockerState::NotStarted;
    System::DateTime blockerUnblockTime{};
    std::int32_t blockerLevelsDistance = -1;
    BlockerExclusionMode blockerExclusionMode = BlockerExclusionMode::SkipPosition;
    std::vector<BlockerExcludeRange> excludedBlockerLevels;
    std::int32_t blockerLevel = -1;  // never saved: the owner recomputes it
    // Whether rewarded videos run, which decides whether blockers exist at
    // all; unset, the ad manager answers.
    std::function<bool()> rewardedVideosEnabled;

    void SetBlockerLevel(std::int32_t level) { blockerLevel = level; }
    void SetBlockerUnblockTime(System::DateTime time) { blockerUnblockTime = time; }
    void SetBlockerState(BlockerState state) { blockerTimerState = state; }

    static bool ShouldUseCloudBlocker(const KVTSagaMapBlockerDefinition& localBlocker,
                                      const KVTSagaMapBlockerDefinition& cloudBlocker);
    void CopyFromCloudBlocker(const KVTSagaMapBlockerDefinition& cloudBlocker);

    std::int32_t GetNextBlockerLevel(std::int32_t highestLevel, std::int32_t numTotalLevels) const;
    bool IsLevelBlocked(std::int32_t levelNumber) const;

    virtual std::vector<std::int32_t> GetBlockerLevelsForFiniteSagaMap(
        std::int32_t totalNumLevels) const;
    virtual std::int32_t GetBlockerTargetLevel(std::int32_t highestLevel) const;
    virtual bool IsBlockerEnabled() const;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    std::string CreateFormattedBlockerExclusionRangesString(char levelDivider,
                                                            char pairDivider) const;
    static std::vector<BlockerExcludeRange> FormatBlockerExclusionRangesFromString(
        std::string_view text, char levelDivider, char pairDivider);

protected:
    bool AreRewardedVideosEnabled() const;
};

}  // namespace KVT::Events
