#pragma once
// What a timed event is: its internal name, its playable days (from the
// start date up to the day before the end date) and the days around them
// during which it is announced and can still be looked at.
#include <cstdint>
#include <string>

#include "foundations/time/DateTime.h"

namespace KVT::TimedEvents {

class KVTITimedEventDefinition {
public:
    virtual ~KVTITimedEventDefinition() = default;
    virtual std::string GetInternalName() const = 0;
    virtual System::DateTime GetStartDate() const = 0;
    virtual void SetStartDate(System::DateTime date) = 0;
    virtual System::DateTime GetEndDate() const = 0;
    virtual void SetEndDate(System::DateTime date) = 0;
    virtual std::int32_t GetEventBeforePlayableDayCount() const = 0;
    virtual std::int32_t GetEventAfterPlayableDayCount() const = 0;
};

class KVTTimedEventDefinition : public KVTITimedEventDefinition {
public:
    std::string eventId;
    std::int32_t eventBeforePlayableDayCount = 1;
    std::int32_t eventAfterPlayableDayCount = 1;
    System::DateTime startDate;
    System::DateTime endDate;

    std::string GetInternalName() const override { return eventId; }
    System::DateTime GetStartDate() const override { return startDate; }
    void SetStartDate(System::DateTime date) override { startDate = date; }
    System::DateTime GetEndDate() const override { return endDate; }
    void SetEndDate(System::DateTime date) override { endDate = date; }
    std::int32_t GetEventBeforePlayableDayCount() const override {
        return eventBeforePlayableDayCount;
    }
    std::int32_t GetEventAfterPlayableDayCount() const override {
        return eventAfterPlayableDayCount;
    }
};

}  // namespace KVT::TimedEvents
