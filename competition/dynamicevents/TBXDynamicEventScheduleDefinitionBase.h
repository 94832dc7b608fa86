#pragma once
// The data asset that says which event of a kind runs and in which window:
// whether one should run at a time, with which start and end, and when the
// next begins. Times are the collection's server time, a local wall-clock
// time of the device; every start and end is a whole hour built from the
// calendar fields, so windows step by calendar date and a daylight-saving
// change neither skips nor doubles one.
#include <string>
#include <vector>

#include "competition/dynamicevents/TBXDynamicEventDefinitionBase.h"
#include "foundations/time/DateTime.h"

namespace TBX::DynamicEvent {

struct ScheduledEventOccurrence {
    const TBXDynamicEventDefinitionBase* eventDefinition = nullptr;
    KVT::System::DateTime eventStartDate;
    KVT::System::DateTime eventEndDate;
};

// The schedule as the manager base sees it, whatever its definition class.
class TBXIDynamicEventSchedule {
public:
    virtual ~TBXIDynamicEventSchedule() = default;
    virtual TBXDynamicEventDefinitionBase* FindEventDefinitionById(const std::string& id) const = 0;
    virtual TBXDynamicEventDefinitionBase* FindEventToBeActivated(
        KVT::System::DateTime currentTime, KVT::System::DateTime& startDate,
        KVT::System::DateTime& endDate) = 0;
    virtual std::vector<ScheduledEventOccurrence> GetUpcomingEvents(
        KVT::System::DateTime currentTime) = 0;
    virtual void GetStartAndEndDatesOfNextEventInSchedule(KVT::System::DateTime currentTime,
                                                          KVT::System::DateTime& startDate,
                                                          KVT::System::DateTime& endDate) = 0;
    virtual std::vector<TBXDynamicEventDefinitionBase*> FindAllEventDefinitions() const = 0;

    KVT::System::DateTime GetStartDateOfNextEvent(KVT::System::DateTime currentTime) {
        KVT::System::DateTime start, end;
        GetStartAndEndDatesOfNextEventInSchedule(currentTime, start, end);
        return start;
    }
    KVT::System::DateTime GetEndDateOfNextEvent(KVT::System::DateTime currentTime) {
        KVT::System::DateTime start, end;
        GetStartAndEndDatesOfNextEventInSchedule(currentTime, start, end);
        return end;
    }
};

template <typename EventDefinition>
class TBXDynamicEventScheduleDefinitionBase : public TBXIDynamicEventSchedule {
public:
    virtual EventDefinition* GetEventDefinitionById(const std::string& id) const = 0;
    virtual EventDefinition* AttemptToFindEventToBeActivated(KVT::System::DateTime currentTime,
                                                             KVT::System::DateTime& startDate,
                                                             KVT::System::DateTime& endDate) = 0;
    virtual std::vector<EventDefinition*> GetAllEventDefinitions() const = 0;

    TBXDynamicEventDefinitionBase* FindEventDefinitionById(const std::string& id) const final {
        return GetEventDefinitionById(id);
    }
    TBXDynamicEventDefinitionBase* FindEventToBeActivated(KVT::System::DateTime currentTime,
                                                          KVT::System::DateTime& startDate,
                                                          KVT::System::DateTime& endDate) final {
        return AttemptToFindEventToBeActivated(currentTime, startDate, endDate);
    }
    std::vector<TBXDynamicEventDefinitionBase*> FindAllEventDefinitions() const final {
        auto typed = GetAllEventDefinitions();
        return {typed.begin(), typed.end()};
    }
};

}  // namespace TBX::DynamicEvent
