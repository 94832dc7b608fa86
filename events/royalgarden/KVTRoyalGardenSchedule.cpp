// The royal garden schedule: refresh moments, the definition of a week, and
// the expired, active and upcoming checks. Every window is computed from
// latestDateTimeEver, which never moves back, so a clock set back does not
// move the windows; the in-progress and expiry tests use the clock itself.
#include "events/royalgarden/KVTRoyalGardenEventsManager.h"
#include "foundations/util/KVTUtil.h"

namespace KVT::Events::RoyalGarden {

using System::DateTime;
using System::DayOfWeek;
namespace Util = Common::KVTUtil;

DateTime KVTRoyalGardenEventsManager::GetNextRefreshDate(DateTime date) const {
    const DateTime day = Util::FindNextDayAfterDate(date.Date(), eventRefreshDayOfWeek);
    return day.AddHours(eventRefreshHour);
}

std::int32_t KVTRoyalGardenEventsManager::GetWeekIndexForDate(DateTime date) const {
    const auto rule = Util::CalendarWeekRule::FirstFullWeek;
    const std::int32_t w = Util::GetWeekOfYear(date, rule, DayOfWeek::Sunday);
    std::int32_t y = date.Year();
    if (w - 1 == WEEK_INDEX_FOR_YEAR_DECREMENT) --y;
    const std::int32_t n = Util::GetWeekOfYear(DateTime(y, 12, 31), rule, DayOfWeek::Sunday);
    return n == 0 ? w : ((w - 1) % n) + 1;
}

std::shared_ptr<KVTRoyalGardenEventDefinition>
KVTRoyalGardenEventsManager::GetEventDefinitionByDate(DateTime date,
                                                      bool includeBadgeCollectionOnly) const {
    auto allowed = [&](const std::shared_ptr<KVTRoyalGardenEventDefinition>& d) {
        return d && (includeBadgeCollectionOnly || !d->badgeCollectionOnly);
    };
    const DateTime sunday = Util::FindNextDayAfterDate(date.Date(), DayOfWeek::Sunday).AddDays(-7);
    auto found = GetEventDefinitionByIdTyped(Util::ConvertDateToInt(sunday));
    if (allowed(found)) return found;
    // The week's place in the list; a week beyond the list has no definition.
    const auto list = GetEventDefinitionsTyped();
    const std::int32_t index = GetWeekIndexForDate(date) - 1;
    if (index < 0 || index >= static_cast<std::int32_t>(list.size()) || !list[index])
        return nullptr;
    found = GetEventDefinitionByIdTyped(list[index]->definitionId());
    return allowed(found) ? found : nullptr;
}

void KVTRoyalGardenEventsManager::CheckForExpiredEvents() {
    auto active = activeEvent();
    if (!active || !active->IsEventExpired()) return;
    expiredEvents.clear();
    expiredEvents.push_back(active);
    activeEvents.erase(activeEvents.begin());
    HandleEventExpired(*active);
}

void KVTRoyalGardenEventsManager::CheckForActiveEvents() {
    auto active = activeEvent();
    if (active && active->IsEventInProgress()) return;
    auto upcoming = upcomingEvent();
    auto expired = expiredEvent();
    if (upcoming && upcoming->IsEventInProgress() &&
        !(expired && expired->eventDefinitionId() == upcoming->eventDefinitionId())) {
        activeEvents.clear();
        activeEvents.push_back(upcoming);
        upcomingEvents.erase(upcomingEvents.begin());
        HandleEventStarted(*upcoming);
        return;
    }
    if (active) return;
    const auto days = [this](DateTime start) { return start.AddDays(eventDurationInDays); };
    DateTime start = GetNextRefreshDate(latestDateTimeEver.AddDays(-NUM_DAYS_IN_WEEK));
    DateTime end = days(start);
    if (expired && expired->GetEventEndTime() == end) {
        start = GetNextRefreshDate(start);
        end = days(start);
    }
    if (start < latestDateTimeEver && latestDateTimeEver < end) {
        auto definition = GetEventDefinitionByDate(start, false);
        if (definition &&
            !(expired && expired->eventDefinitionId() == definition->definitionId())) {
            auto e = CreateEventInstance(definition);
            e->SetEventStartTime(start);
            e->SetEventEndTime(end);
            activeEvents.push_back(e);
            HandleEventStarted(*e);
        }
    }
    active = activeEvent();
    upcoming = upcomingEvent();
    if ((!active && !upcoming) ||
        (active && upcoming && active->eventDefinitionId() == upcoming->eventDefinitionId()))
        upcomingEvents.clear();
}

void KVTRoyalGardenEventsManager::CheckForUpcomingEvents() {
    std::erase_if(upcomingEvents, [](const auto& e) { return !e->IsEventUpcoming(); });
    if (!upcomingEvents.empty()) return;
    AttemptToCreateUpcomingEvent();
}

void KVTRoyalGardenEventsManager::AttemptToCreateUpcomingEvent() {
    const DateTime start = GetNextUpcomingEventRefreshDate();
    auto definition = GetEventDefinitionByDate(start, false);
    if (!definition) return;
    auto e = CreateEventInstance(definition);
    e->SetEventStartTime(start);
    e->SetEventEndTime(start.AddDays(eventDurationInDays));
    auto active = activeEvent();
    auto expired = expiredEvent();
    if ((active && active->eventDefinitionId() == e->eventDefinitionId()) ||
        (expired && expired->eventDefinitionId() == e->eventDefinitionId()))
        return;
    upcomingEvents.push_back(e);
    HandleEventQueued(*e);
}

void KVTRoyalGardenEventsManager::ResetForEventStart(Instance& e) const {
    e.HandleEventStarted();
}

void KVTRoyalGardenEventsManager::HandleEventStarted(Instance& e) {
    ResetForEventStart(e);
    Base::HandleEventStarted(e);
    hasViewedActiveEventGameScreen = false;
}

void KVTRoyalGardenEventsManager::HandleEventExpired(Instance& e) {
    e.SetEventProgress(e.currentTierIndex);
    if (gardenServices.isGameInProgress &&
        !KVTRoyalGardenServices::Ask(gardenServices.isWinningSequencePlaying)) {
        DismissRoyalGardenScreen(true);
        if (!gardenServices.isGameInProgress())
            KVTRoyalGardenServices::Run(gardenServices.setUIForAfterGame);
    }
    Base::HandleEventExpired(e);
}

}  // namespace KVT::Events::RoyalGarden
