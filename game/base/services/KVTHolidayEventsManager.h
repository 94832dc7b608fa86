#pragma once
// The holiday events.
#include <cstdint>

#include "game/base/services/KVTEventManagerKind.h"

namespace KVT::Common {

class KVTHolidayEventsManager : public KVTEventManagerKind<KVTHolidayEventsManager> {
public:
    virtual void ShowEventFailedPopup() = 0;
    // The deals completed in holiday events (the statistics' games won
    // outside the events leave them out).
    virtual std::int32_t GetNumDealsCompleted() const = 0;
    // Set when the event has just replaced a weekly-events deal after taking
    // the weekly events over; the next deal then offers no prompt.
    bool hasReplacedWeeklyEventsDealAfterMigration = false;
};

}  // namespace KVT::Common
