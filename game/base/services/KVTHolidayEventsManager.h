#pragma once
// The holiday events.
#include <cstdint>

#include "game/base/services/KVTEventManagerKind.h"

namespace KVT::Common {

class KVTHolidayEventsManager : public KVTEventManagerKind<KVTHolidayEventsManager> {
public:
    virtual void ShowEventFailedPopup() = 0;
    // The running holiday event's week index.
    virtual std::int32_t GetCurrentWeekIndex() const = 0;
    // The deals completed in holiday events (the statistics' games won
    // outside the events leave them out).
    virtual std::int32_t GetNumDealsCompleted() const = 0;
    // True when the event has just replaced a weekly-events deal after
    // taking the weekly events over; the next deal then offers no prompt and
    // clears it.
    virtual bool HasReplacedWeeklyEventsDealAfterMigration() const = 0;
    virtual void ClearReplacedWeeklyEventsDealAfterMigration() = 0;
};

}  // namespace KVT::Common
