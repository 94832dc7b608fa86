/*
 * Decides which challenge days are open by comparing calendar dates: the play check first passes
 * through the month check, and both fall back on the same future-day window.
 */
#include "game/base/services/KVTIDailyChallengesManager.h"

#include "foundations/util/KVTUtil.h"

namespace KVT::Common {

bool KVTIDailyChallengesManager::IsDateWithinPremiumDateRange(System::DateTime dateToCheck,
                                                              System::DateTime currentTime) {
    // Without the time of day, a later hour today does not count as a future day.
    const System::DateTime day = dateToCheck.Date();
    const System::DateTime today = currentTime.Date();
    return day > today && day <= today.AddDays(numPremiumsDays);
}

bool KVTIDailyChallengesManager::CanViewMonth(System::DateTime day, System::DateTime now) {
    const System::DateTime firstOfMonth = KVTUtil::GetFirstDayOfMonth(day);
    if (firstOfMonth > KVTUtil::GetFirstDayOfMonth(now))
        return IsDateWithinPremiumDateRange(firstOfMonth, now);
    const KVTIDailyChallengesManager* manager = instance();
    const std::int32_t months = manager ? manager->numViewableMonths() : 2;
    // With 2 months, differences of 0 and 1 pass.
    return KVTUtil::GetMonthDifference(now, day) < months;
}

bool KVTIDailyChallengesManager::CanPlayChallenge(System::DateTime day, System::DateTime now) {
    if (!CanViewMonth(day, now)) return false;
    if (day.Date() <= now.Date()) return true;
    // On 28 May, June can be viewed, but only 1 to 4 June can be played.
    return IsDateWithinPremiumDateRange(day, now);
}

std::string KVTIDailyChallengesManager::FormatDailyChallengeDateRegionAware(System::DateTime day) {
    return KVTUtil::GetCultureAppropriateDateTimeString(day);
}

}  // namespace KVT::Common
