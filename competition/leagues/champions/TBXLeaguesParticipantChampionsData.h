#pragma once
// A leaderboard row's champions bookkeeping: when its simulated climb starts
// and reaches its target, its last simulated update, the points it started
// from, its target, whether it reached it and its challenger index. Saved
// under the row's prefix, right after the row's own keys.
#include <cstdint>
#include <string_view>

#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace TBX::Leagues {

class TBXLeaguesParticipantChampionsData : public KVT::Common::KVTISaveable {
public:
    static constexpr std::string_view KEY_TIME_TO_REACH_TARGET_SCORE = "TimeToReachTargetScore";
    static constexpr std::string_view KEY_TIME_TO_START_SIMULATIONS = "TimeToStartSimulations";
    static constexpr std::string_view KEY_LAST_TIME_CHAMPION_POINTS_UPDATED =
        "LastTimeChampionPointsUpdated";
    static constexpr std::string_view KEY_STARTING_SCORE = "StartingScore";
    static constexpr std::string_view KEY_TARGET_SCORE = "TargetScore";
    static constexpr std::string_view KEY_HAS_EVER_REACHED_POINTS = "HasEverReachedPoints";
    static constexpr std::string_view KEY_CHALLENGER_INDEX = "ChallengerIndex";

    // Marks the target as reached once the points come to it (never cleared here).
    void OnPointsUpdated(std::int32_t points);
    void SetTimeToReachTargetScore(KVT::System::DateTime value) {
        dateTimeToReachTargetScore = value;
    }
    void SetTimeToStartSimulations(KVT::System::DateTime value) {
        dateTimeToStartSimulations = value;
    }
    void SetTargetScore(std::int32_t value) { targetScore = value; }
    void SetStartingScore(std::int32_t value) { startingScore = value; }
    void ResetChampionsData() { hasEverReachedPoints = false; }

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;

    // A stored date as ticks: 0, or ticks outside the calendar, read as unset.
    static KVT::System::DateTime DateFromTicks(std::int64_t ticks);

    KVT::System::DateTime dateTimeToReachTargetScore = KVT::System::DateTime::MinValue();
    KVT::System::DateTime dateTimeToStartSimulations = KVT::System::DateTime::MinValue();
    KVT::System::DateTime lastTimeChampionPointsUpdated = KVT::System::DateTime::MinValue();
    std::int32_t startingScore = 0;
    std::int32_t targetScore = 0;
    bool hasEverReachedPoints = false;
    std::int32_t challengerIndex = -1;
};

}  // namespace TBX::Leagues
