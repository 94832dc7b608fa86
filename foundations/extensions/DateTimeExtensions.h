#pragma once
// Whole units since 1 January 1970 and a short date text.
#include <cstdint>
#include <string>

#include "foundations/time/DateTime.h"

namespace KVT::Extensions {

// 1970-01-01 00:00:00 UTC.
inline constexpr KVT::System::DateTime EPOCH_TIME{621'355'968'000'000'000,
                                                  KVT::System::DateTimeKind::Utc};

// Plain tick difference from EPOCH_TIME, whatever the kinds, in the unit, truncated
// toward zero (dates before the epoch give negative values).
std::int64_t MillisecondsSinceEpoch(const KVT::System::DateTime& argDateTime);
std::int64_t SecondsSinceEpoch(const KVT::System::DateTime& argDateTime);
std::int64_t MinutesSinceEpoch(const KVT::System::DateTime& argDateTime);
std::int64_t HoursSinceEpoch(const KVT::System::DateTime& argDateTime);
std::int64_t DaysSinceEpoch(const KVT::System::DateTime& argDateTime);

// "M/d/yy": month and day without leading zeros, the year's last two digits, and
// the current culture's date separator in place of each "/".
std::string ToShortDateStringNoLeadingZero(const KVT::System::DateTime& argDateTime);

}  // namespace KVT::Extensions
