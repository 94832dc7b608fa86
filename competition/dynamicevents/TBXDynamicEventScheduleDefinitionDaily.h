/*
 * Answers the schedule's questions for a single event definition: which event runs now, which
 * comes next and which exist. The windows come from the daily reset base, and this class only
 * pairs them with the definition. The untyped lookups of TBXIDynamicEventSchedule reach these
 * overrides through the typed base class.
 */
#pragma once
// The daily schedule: every window runs its one event, from one reset hour
// to the next (see TBXDynamicEventDailyResetSchedule for the hours and the
// run-time change).
#include <memory>
#include <string>
#include <vector>

#include "competition/dynamicevents/TBXDynamicEventDailyResetSchedule.h"
#include "competition/dynamicevents/TBXDynamicEventScheduleDefinitionBase.h"

namespace TBX::DynamicEvent {

template <typename EventDefinition>
class TBXDynamicEventScheduleDefinitionDaily
    : public TBXDynamicEventScheduleDefinitionBase<EventDefinition>,
      public TBXDynamicEventDailyResetSchedule {
public:
    using DayEventSchedule = TBXDayEventSchedule;

    // The schedule shares ownership here, but the methods below hand out raw pointers, which stay
    // valid only while some shared_ptr still holds the definition.
    std::shared_ptr<EventDefinition> eventDefinition;

    EventDefinition* GetEventDefinitionById(const std::string& id) const override {
        return eventDefinition && eventDefinition->eventId == id ? eventDefinition.get() : nullptr;
    }
    EventDefinition* AttemptToFindEventToBeActivated(KVT::System::DateTime now,
                                                     KVT::System::DateTime& startDate,
                                                     KVT::System::DateTime& endDate) override {
        // Both dates are written even when no definition is set, so the returned pointer, not the
        // dates, tells whether there is an event to activate.
        std::tie(startDate, endDate) = GetNextAndLastResetTimes(now);
        return eventDefinition.get();
    }
    std::vector<ScheduledEventOccurrence> GetUpcomingEvents(KVT::System::DateTime now) override {
        const auto [start, end] = GetNextWindow(now);
        return {ScheduledEventOccurrence{eventDefinition.get(), start, end}};
    }
    void GetStartAndEndDatesOfNextEventInSchedule(KVT::System::DateTime now,
                                                  KVT::System::DateTime& startDate,
                                                  KVT::System::DateTime& endDate) override {
        std::tie(startDate, endDate) = GetNextWindow(now);
    }
    std::vector<EventDefinition*> GetAllEventDefinitions() const override {
        return {eventDefinition.get()};
    }
};

}  // namespace TBX::DynamicEvent
