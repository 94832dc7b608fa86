/*
 * Answers which event runs now and when the next one runs, for a kind with a single definition.
 * The date arithmetic is left to the day schedule held here, and this class pairs its dates with
 * the definition. The query for the next start and end is built on the list of upcoming events, so
 * both give the same window.
 */
#pragma once
// The single-day-range schedule: each week one window from the midnight that
// starts one day of the week to the midnight that starts another.
#include <memory>
#include <string>
#include <vector>

#include "competition/dynamicevents/TBXDaySingleEventSchedule.h"
#include "competition/dynamicevents/TBXDynamicEventScheduleDefinitionBase.h"

namespace TBX::DynamicEvent {

template <typename EventDefinition>
class TBXDynamicEventScheduleDefinitionSingularDay
    : public TBXDynamicEventScheduleDefinitionBase<EventDefinition> {
public:
    using DaySingleEventSchedule = TBXDaySingleEventSchedule;

    DaySingleEventSchedule schedule;
    std::shared_ptr<EventDefinition> eventDefinition;

    EventDefinition* GetEventDefinitionById(const std::string& id) const override {
        return eventDefinition && eventDefinition->eventId == id ? eventDefinition.get() : nullptr;
    }
    EventDefinition* AttemptToFindEventToBeActivated(KVT::System::DateTime now,
                                                     KVT::System::DateTime& startDate,
                                                     KVT::System::DateTime& endDate) override {
        if (!schedule.IsDayWithinSchedule(now.DayOfWeek())) {
            // Both dates are reset so that the caller does not go on with values from an earlier
            // query.
            startDate = endDate = KVT::System::DateTime();
            return nullptr;
        }
        startDate = schedule.GetStartDateForEventTimeWithinSchedule(now);
        endDate = schedule.GetEndDateForEventTimeWithinSchedule(now);
        return eventDefinition.get();
    }
    std::vector<ScheduledEventOccurrence> GetUpcomingEvents(KVT::System::DateTime now) override {
        const auto start = schedule.GetNextUpcomingStartDateForSchedule(now);
        // The end is asked for at the start just found, not at now, so both dates belong to one
        // occurrence even when now lies outside a window.
        return {ScheduledEventOccurrence{eventDefinition.get(), start,
                                         schedule.GetEndDateForEventTimeWithinSchedule(start)}};
    }
    void GetStartAndEndDatesOfNextEventInSchedule(KVT::System::DateTime now,
                                                  KVT::System::DateTime& startDate,
                                                  KVT::System::DateTime& endDate) override {
        // The list built above holds exactly one entry, so front() has something to read; on an
        // empty list it would be undefined behaviour.
        const auto upcoming = GetUpcomingEvents(now).front();
        startDate = upcoming.eventStartDate;
        endDate = upcoming.eventEndDate;
    }
    std::vector<EventDefinition*> GetAllEventDefinitions() const override {
        return {eventDefinition.get()};
    }
};

}  // namespace TBX::DynamicEvent
