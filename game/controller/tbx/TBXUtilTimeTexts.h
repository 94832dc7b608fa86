#pragma once
// The remaining-time texts of the card-game layer ("2d 3h 15m", "5m 07s"...):
// numbers clamped to at least 0, lower-case unit letters, single spaces.
#include <string>

#include "foundations/time/TimeSpan.h"

namespace TBX::Common::TBXUtil {

std::string GetTimeUntilCurrentEndFormattedText_DayHourMinFlexible(KVT::System::TimeSpan left);
std::string GetTimeUntilCurrentSeasonEndFormattedText(KVT::System::TimeSpan left);
std::string GetTimeStringMoreThanDayRemaining(KVT::System::TimeSpan left);
std::string GetTimeStringLessThanDayRemaining(KVT::System::TimeSpan left);
std::string GetTimeStringLessThanHourRemaining(KVT::System::TimeSpan left);
// By total hours: below 1, below 24, else.
std::string GetRemainingTimeText(KVT::System::TimeSpan left);

}  // namespace TBX::Common::TBXUtil
