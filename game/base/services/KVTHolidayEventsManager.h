#pragma once
// The holiday events.
#include "game/base/services/KVTEventManagerKind.h"

namespace KVT::Common {

class KVTHolidayEventsManager : public KVTEventManagerKind<KVTHolidayEventsManager> {
public:
    virtual void ShowEventFailedPopup() = 0;
    // Set when the event has just replaced a weekly-events deal after taking
    // the weekly events over; the next deal then offers no prompt.
    bool hasReplacedWeeklyEventsDealAfterMigration = false;
};

}  // namespace KVT::Common
