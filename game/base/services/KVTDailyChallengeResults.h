/*
 * Pairs the crown and trophy outcomes of a game; the defaults mean that neither was earned.
 */
#pragma once
// The daily-challenge result of a won game.
#include "game/base/services/KVTDailyChallengeStatus.h"
#include "game/base/services/KVTDailyChallengeTrophyType.h"

namespace KVT::Common {

struct KVTDailyChallengeResults {
    KVTDailyChallengeStatus crownEarned = KVTDailyChallengeStatus::NeverAttempted;
    KVTDailyChallengeTrophyType trophyEarned = KVTDailyChallengeTrophyType::None;
    // Any completed status counts, late ones included; Attempted and Viewed do not.
    bool DidEarnCrown() const { return IsCompletedStatus(crownEarned); }
    bool DidEarnTrophy() const { return trophyEarned != KVTDailyChallengeTrophyType::None; }
};

}  // namespace KVT::Common
