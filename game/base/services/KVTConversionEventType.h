#pragma once
// The lifetime counters whose milestones are conversion values.
#include <cstdint>

namespace KVT::Common {

enum class KVTConversionEventType : std::int32_t {
    InterstitialImpression = 0,
    PaidInterstitialAndRVImpression = 1,
    BonusCompleted = 2,
    GoalCompleted = 3,
    DailyChallengeCompleted = 4,
    GamesDealt = 5,
    LevelUp = 6,
    LeaguesTierReached = 7,
    GamesWon = 8,
    Sessions = 9,
    EventsBadgeEarned = 10,
};

}  // namespace KVT::Common
