/*
 * Month and date helpers for the daily challenges.
 */
#include "game/base/services/KVTDailyChallengesManager.h"

#include "foundations/util/KVTCulture.h"

namespace KVT::Common {

bool KVTDailyChallengesManager::CanViewMonth(System::DateTime day, System::DateTime now) {
    // Counting in months orders across years: December 2023 is 24288, January 2024 is 24289.
    return day.Year() * 12 + day.Month() <= now.Year() * 12 + now.Month();
}

std::string KVTDailyChallengesManager::FormatDailyChallengeDateRegionAware(System::DateTime day) {
    return KVTCulture::Current().FormatShortDate(day);
}

}  // namespace KVT::Common
