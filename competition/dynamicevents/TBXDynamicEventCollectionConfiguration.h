#pragma once
// The collection's two tuning values and the clock of every dynamic event:
// the server-time manager's current time, whether it is trusted, and whether
// online events can run.
#include <cstdint>

#include "foundations/time/DateTime.h"

namespace TBX::DynamicEvent {

class TBXDynamicEventCollectionConfiguration {
public:
    // Hours a finished event stays in the finished slot after its first viewing.
    std::int32_t numberOfHoursFinishedEventVisibleAfterViewing = 4;
    // Least real minutes between two server-time requests while it is not trusted.
    std::int32_t minutesBetweenServerTimeChecks = 1;

    // The server-time manager's time; the app clock's local time without one.
    static KVT::System::DateTime CurrentServerTime();
    static bool IsCurrentServerTimeTrusted();
    // Trusted server time and a network connection.
    static bool HasAccessToOnlineEvents();
};

}  // namespace TBX::DynamicEvent
