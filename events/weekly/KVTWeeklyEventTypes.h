#pragma once
// The small vocabulary of the weekly objective events.
#include <cstdint>
#include <string_view>

namespace KVT::Events {

// The number of badge thresholds a week's completed deals reached.
enum class KVTWeeklyEventBadgeStatus : std::int32_t {
    NONE = 0,
    FirstBadge = 1,
    SecondBadge = 2,
    ThirdBadge = 3,
    FourthBadge = 4,
    FifthBadge = 5,
};
inline constexpr std::int32_t WEEKLY_EVENT_BADGE_STATUS_MAX = 5;
std::string_view BadgeStatusName(KVTWeeklyEventBadgeStatus status);

enum class ObjectiveEventStatus : std::int32_t { NONE = 0, STARTED = 1, MIDWAY = 2, COMPLETE = 3 };
std::string_view ObjectiveEventStatusName(ObjectiveEventStatus status);

// The tag of a week archive.
enum class KVTWeeklyEventType : std::int32_t { TRAVEL = 1, HOLIDAY = 2 };

// How a badge of the map is tinted.
enum class BadgeRecolorMode : std::int32_t {
    NoRecolor = 0,
    RecolorLocked = 1,
    RecolorUnlocked = 2,
    RecolorBoth = 3,
};

}  // namespace KVT::Events
