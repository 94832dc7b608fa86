#pragma once
// How far the player got with a day's challenge, as it is stored per day.
#include <cstdint>

namespace KVT::Common {

enum class KVTDailyChallengeStatus : std::int32_t {
    NeverAttempted = 0,
    Attempted = 1,
    CompletedLate = 2,
    CompletedOnTime = 3,
    Viewed = 4,
    CompletedLatePerfect = 5,
    CompletedOnTimePerfect = 6,
};

// True for the four completed statuses (late or on time, perfect or not).
constexpr bool IsCompletedStatus(KVTDailyChallengeStatus status) {
    switch (status) {
        case KVTDailyChallengeStatus::CompletedLate:
        case KVTDailyChallengeStatus::CompletedOnTime:
        case KVTDailyChallengeStatus::CompletedLatePerfect:
        case KVTDailyChallengeStatus::CompletedOnTimePerfect:
            return true;
        default:
            return false;
    }
}

}  // namespace KVT::Common
