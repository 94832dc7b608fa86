#pragma once
// One rival's crown simulation over a race: a target for the race's end, an
// optional mid-race milestone for ordinary rivals, a rival that follows the
// player's crowns, one throttling cut when the player lags far behind, and
// updates at random intervals of one to twelve hours that stop 30 minutes
// before the end.
#include <cstdint>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"
#include "foundations/util/KVTRandom.h"

namespace TBX::DynamicEvent::PodiumCompetition {

class TBXPodiumCompetitionParticipant;

class TBXPodiumCompetitionScoreTracker : public KVT::Common::KVTISaveable {
public:
    static constexpr const char* KEY_TARGET = "TARGET";
    static constexpr const char* KEY_LAST_UPDATE = "LAST_UPDATE";
    static constexpr const char* KEY_NEXT_UPDATE = "NEXT_UPDATE";
    static constexpr const char* KEY_MID_MS_SCORE = "MID_MS_SCORE";
    static constexpr const char* KEY_MID_MS_DUR_PER = "MID_MS_DUR_PER";
    static constexpr const char* KEY_IS_RIVAL = "IS_RIVAL";
    static constexpr const char* KEY_RIVAL_LAST_UPDATE = "RIVAL_LAST_UPDATE";
    static constexpr const char* KEY_RIVAL_INITIAL_MAX = "RIVAL_INITIAL_MAX";
    static constexpr const char* KEY_RIVAL_LAST_TARGET = "RIVAL_LAST_TARGET";
    static constexpr const char* KEY_DID_THROTTLE = "DID_THROTTLE";

    static constexpr std::int32_t minimumScore = 20;
    static constexpr std::int32_t minimumMinutesBetweenScoreUpdates = 60;
    static constexpr std::int32_t maximumMinutesBetweenScoreUpdates = 720;
    static constexpr std::int32_t maximumMinutesBetweenRivalScoreRetargets = 360;
    static constexpr std::int32_t restrictedUpdateTimeAtEndOfEvent = 30;
    static constexpr std::int32_t maximumMinutesBetweenEndOfEventAndLastUpdate = 240;
    // The player's rank from which a lagging player slows the rivals down.
    static constexpr std::int32_t THROTTLING_RANK = 11;
    static constexpr std::int32_t MAX_TARGET_DRAWS = 10;

    std::int32_t scoreTarget = 0;
    KVT::System::DateTime lastScoreUpdateTimestamp;  // unset: never updated
    std::int32_t nextScheduledScoreUpdateMinutes = 0;
    std::int32_t midEventMilestoneScore = 0;
    float midEventMilestoneDurationPercentage = 0.0f;
    bool isRival = false;
    KVT::System::DateTime lastRivalScoreRetargetTimestamp;
    std::int32_t rivalStartingRangeMax = 0;
    std::int32_t lastRivalScoreTarget = 0;
    bool didRunThrottling = false;

    // Draws the tracker of bot number 1 to 14 for the range; the target
    // avoids those of the earlier trackers of the field.
    void Generate(KVT::System::DateTime now, std::int32_t botNumber,
                  const std::vector<const TBXPodiumCompetitionScoreTracker*>& previousTrackers,
                  std::int32_t rangeMin, std::int32_t rangeMax, KVT::Common::KVTRandom& random);
    // Throttles and retargets as due, then says whether an update is due.
    bool IsReadyToRunScoreUpdate(KVT::System::DateTime start, KVT::System::DateTime now,
                                 KVT::System::DateTime end,
                                 const TBXPodiumCompetitionParticipant& human,
                                 const TBXPodiumCompetitionParticipant& bot,
                                 KVT::Common::KVTRandom& random);
    // Schedules the next update and returns the crowns the rival shows now.
    std::int32_t RunScoreUpdate(KVT::System::DateTime start, KVT::System::DateTime now,
                                KVT::System::DateTime end,
                                const TBXPodiumCompetitionParticipant& bot,
                                KVT::Common::KVTRandom& random);
    // The crowns on the milestone-then-target line at the race fraction.
    std::int32_t GetProjectedScore(double fraction) const;

    bool Cloud_IsSameTracker(const TBXPodiumCompetitionScoreTracker& cloud,
                             const TBXPodiumCompetitionScoreTracker* previousCloud) const;
    const TBXPodiumCompetitionScoreTracker& Cloud_GetScoreTrackerToUse(
        const TBXPodiumCompetitionScoreTracker& cloud,
        const TBXPodiumCompetitionScoreTracker* previousCloud) const;

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;

    // The share of the race passed at `now`, at most 1 (milliseconds).
    static double RaceFraction(KVT::System::DateTime start, KVT::System::DateTime now,
                               KVT::System::DateTime end);
};

}  // namespace TBX::DynamicEvent::PodiumCompetition
