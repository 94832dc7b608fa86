/*
 * Numbers badge progress from 0 to 5 and turns each value into its enumerator's name. The values
 * rise with progress, so code may compare them by order, as the choice between grey and coloured
 * badge does.
 */
#pragma once
// The number of badges earned in one holiday event (five at most).
#include <cstdint>
#include <string_view>

namespace KVT::Events::Holiday {

enum class KVTHolidayEventBadgeStatus : std::int32_t {
    NONE = 0,
    FirstBadge = 1,
    SecondBadge = 2,
    ThirdBadge = 3,
    FourthBadge = 4,
    FifthBadge = 5,
};

constexpr std::string_view ToString(KVTHolidayEventBadgeStatus s) {
    switch (s) {
        case KVTHolidayEventBadgeStatus::NONE:
            return "NONE";
        case KVTHolidayEventBadgeStatus::FirstBadge:
            return "FirstBadge";
        case KVTHolidayEventBadgeStatus::SecondBadge:
            return "SecondBadge";
        case KVTHolidayEventBadgeStatus::ThirdBadge:
            return "ThirdBadge";
        case KVTHolidayEventBadgeStatus::FourthBadge:
            return "FourthBadge";
        case KVTHolidayEventBadgeStatus::FifthBadge:
            return "FifthBadge";
    }
    // Reached only by a number cast from outside 0 to 5, such as 6.
    return "Unknown";
}

}  // namespace KVT::Events::Holiday
