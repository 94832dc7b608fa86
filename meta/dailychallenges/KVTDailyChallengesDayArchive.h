#pragma once
// One day's daily-challenge record: the best score, the time and move count,
// the attempts per daily deal type and the day's status.
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "game/base/services/KVTDailyChallengeStatus.h"

namespace KVT::Common {

// The on-time (jeweled), perfect and attempted sets of statuses.
constexpr bool IsOnTimeStatus(KVTDailyChallengeStatus s) {
    return s == KVTDailyChallengeStatus::CompletedOnTime ||
           s == KVTDailyChallengeStatus::CompletedOnTimePerfect;
}
constexpr bool IsPerfectStatus(KVTDailyChallengeStatus s) {
    return s == KVTDailyChallengeStatus::CompletedLatePerfect ||
           s == KVTDailyChallengeStatus::CompletedOnTimePerfect;
}
constexpr bool IsAttemptedStatus(KVTDailyChallengeStatus s) {
    return s == KVTDailyChallengeStatus::Attempted || IsCompletedStatus(s);
}

class KVTDailyChallengesDayArchive : public KVTISaveable {
public:
    static constexpr std::string_view SCORE_KEY = "SCORE";
    static constexpr std::string_view TIME_KEY = "TIME";
    static constexpr std::string_view MOVES_KEY = "MOVES";
    static constexpr std::string_view STATUS_KEY = "STATUS";
    static constexpr std::string_view GAME_TYPE_KEY = "GAME_TYPE";

    // A new record: no score, time or moves, no attempts of any of the
    // manager's deal types.
    KVTDailyChallengesDayArchive();
    KVTDailyChallengesDayArchive(std::int32_t score, std::int32_t time, std::int32_t moves,
                                 std::vector<std::int32_t> attemptedGameTypes,
                                 KVTDailyChallengeStatus status);

    bool hasBeenCompleted() const { return IsCompletedStatus(status); }
    bool hasBeenAttempted() const { return IsAttemptedStatus(status); }

    // Records a completion: the higher score, the lower time and move count
    // (a value below 0 is no value), and the status as the status rule says.
    void Record(KVTDailyChallengeStatus newStatus, std::int32_t newScore, std::int32_t newTime,
                std::int32_t newMoves);
    // Whether `next` replaces `current`: a later status of the enumeration,
    // or anything but NeverAttempted after Viewed.
    static bool StatusReplaces(KVTDailyChallengeStatus current, KVTDailyChallengeStatus next);

    static KVTDailyChallengesDayArchive Merge(const KVTDailyChallengesDayArchive& a,
                                              const KVTDailyChallengesDayArchive& b);
    KVTDailyChallengesDayArchive GetCopy() const { return *this; }

    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;

    std::int32_t score = -1;
    std::int32_t time = -1;
    std::int32_t moves = -1;
    std::vector<std::int32_t> attemptedGameTypes;
    KVTDailyChallengeStatus status = KVTDailyChallengeStatus::NeverAttempted;
};

}  // namespace KVT::Common
