/*
 * Turns the badge and objective status values into fixed names that match their enumerators.
 */
#include "events/weekly/KVTWeeklyEventTypes.h"

namespace KVT::Events {

// The views point at string literals, so they stay valid for the whole run. The return after the
// switch handles numbers cast to the enum without a matching enumerator, such as 7, which read as
// "NONE". A new enumerator needs its own case or it gets that name too.
std::string_view BadgeStatusName(KVTWeeklyEventBadgeStatus status) {
    switch (status) {
        case KVTWeeklyEventBadgeStatus::NONE:
            return "NONE";
        case KVTWeeklyEventBadgeStatus::FirstBadge:
            return "FirstBadge";
        case KVTWeeklyEventBadgeStatus::SecondBadge:
            return "SecondBadge";
        case KVTWeeklyEventBadgeStatus::ThirdBadge:
            return "ThirdBadge";
        case KVTWeeklyEventBadgeStatus::FourthBadge:
            return "FourthBadge";
        case KVTWeeklyEventBadgeStatus::FifthBadge:
            return "FifthBadge";
    }
    return "NONE";
}

std::string_view ObjectiveEventStatusName(ObjectiveEventStatus status) {
    switch (status) {
        case ObjectiveEventStatus::NONE:
            return "NONE";
        case ObjectiveEventStatus::STARTED:
            return "STARTED";
        case ObjectiveEventStatus::MIDWAY:
            return "MIDWAY";
        case ObjectiveEventStatus::COMPLETE:
            return "COMPLETE";
    }
    return "NONE";
}

}  // namespace KVT::Events
