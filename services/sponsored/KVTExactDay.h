#pragma once
// Calendar days written in one fixed form, as the sponsor data and the ad
// params give them: "yyyy-MM-dd" or "MM/dd/yyyy", two-digit months and days,
// nothing before or after. A day is its midnight. Anything else, or a day
// the calendar lacks, gives none.
#include <optional>
#include <string_view>

#include "foundations/time/DateTime.h"

namespace KVT::SponsoredAd {

std::optional<System::DateTime> ParseYearMonthDay(std::string_view text);
std::optional<System::DateTime> ParseMonthDayYear(std::string_view text);

}  // namespace KVT::SponsoredAd
