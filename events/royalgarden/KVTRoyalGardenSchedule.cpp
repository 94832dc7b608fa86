// The royal garden schedule beyond the weekly base's: the week index, and
// starting and expiring an event.
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Events::RoyalGarden {

using System::DateTime;
using System::DayOfWeek;
namespace Util = Common::KVTUtil;

// Folds the week number into 1 to n, n being the week that holds 31 December of year y. With n at
// 52, week 10 stays 10 and week 53 becomes 1. The test for 0 keeps the modulo from dividing by
// zero.
std::int32_t KVTRoyalGardenEventsManager::GetWeekIndexForDate(DateTime date) const {
    const auto rule = Util::CalendarWeekRule::FirstFullWeek;
    const std::int32_t w = Util::GetWeekOfYear(date, rule, DayOfWeek::Sunday);
    std::int32_t y = date.Year();
    if (w - 1 == WEEK_INDEX_FOR_YEAR_DECREMENT) --y;
    const std::int32_t n = Util::GetWeekOfYear(DateTime(y, 12, 31), rule, DayOfWeek::Sunday);
    return n == 0 ? w : ((w - 1) % n) + 1;
}

void KVTRoyalGardenEventsManager::ResetForEventStart(Instance& e) const {
    e.HandleEventStarted();
}

void KVTRoyalGardenEventsManager::HandleEventStarted(Instance& e) {
    ResetForEventStart(e);
    Base::HandleEventStarted(e);
    hasViewedActiveEventGameScreen = false;
}

// The tier reached is stored as the event's progress before the base runs its own expiry handling.
void KVTRoyalGardenEventsManager::HandleEventExpired(Instance& e) {
    e.SetEventProgress(e.currentTierIndex);
    Base::HandleEventExpired(e);
}

}  // namespace KVT::Events::RoyalGarden
