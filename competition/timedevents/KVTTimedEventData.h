#pragma once
// One timed event's state over its definition: its status (computed from
// the app clock's date and the definition's dates, rising only unless
// overridden), whether the player joined it and whether it is its
// manager's active event. The event kinds derive it with their own data.
#include <cstdint>
#include <memory>

#include "competition/timedevents/KVTTimedEventDefinition.h"
#include "competition/timedevents/KVTTimedEventStatus.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/TimeSpan.h"

namespace KVT::TimedEvents {

class KVTITimedEventData : public virtual Common::KVTISaveable {
public:
    virtual const KVTITimedEventDefinition* GetDefinition() const = 0;
    virtual void HandleAdParamsReady() = 0;
    // A value of 0 or more sets that status; a negative one recomputes it.
    virtual void SetTimedEventStatus(std::int32_t statusOverride) = 0;
    virtual System::TimeSpan GetCountdownTimeSpan(System::DateTime now) const = 0;
    virtual System::DateTime GetStartDate() const = 0;
    virtual System::DateTime GetEndDate() const = 0;
    virtual void SetIsActive(bool active) = 0;
};

// The status the dates give for the day (the date part of `today`), before
// the rule that a status never falls.
KVTTimedEventStatus ComputeTimedEventStatus(const KVTITimedEventDefinition& definition,
                                            System::DateTime today);
// The time from `now` to the start (announced), the end (playable) or none.
System::TimeSpan TimedEventCountdown(KVTTimedEventStatus status,
                                     const KVTITimedEventDefinition& definition,
                                     System::DateTime now);
// The app clock's today.
System::DateTime TimedEventToday();

template <typename Definition>
class KVTTimedEventData : public KVTITimedEventData {
public:
    static constexpr const char* EVENT_HAS_PLAYER_PARTICIPATED = "HasPlayerParticipated";
    static constexpr const char* EVENT_IS_ACTIVE = "IsActive";

    KVTTimedEventStatus currentEventStatus = KVTTimedEventStatus::NotStarted;
    std::shared_ptr<Definition> eventDefinition;
    bool hasParticipatedInEvent = false;
    bool isActiveEvent = false;

    const KVTITimedEventDefinition* GetDefinition() const override { return eventDefinition.get(); }
    System::DateTime GetStartDate() const override {
        return eventDefinition ? eventDefinition->GetStartDate() : System::DateTime();
    }
    System::DateTime GetEndDate() const override {
        return eventDefinition ? eventDefinition->GetEndDate() : System::DateTime();
    }
    void SetIsActive(bool active) override { isActiveEvent = active; }
    void LoadMyData(Common::KVTIStorageReader& reader) override {
        hasParticipatedInEvent = reader.GetBool(EVENT_HAS_PLAYER_PARTICIPATED, false);
        isActiveEvent = reader.GetBool(EVENT_IS_ACTIVE, false);
    }
    void SaveMyData(Common::KVTIStorageWriter& writer) override {
        writer.SetBool(EVENT_HAS_PLAYER_PARTICIPATED, hasParticipatedInEvent);
        writer.SetBool(EVENT_IS_ACTIVE, isActiveEvent);
    }
    virtual void SetTimedEventDefinition(std::shared_ptr<Definition> definition) {
        eventDefinition = std::move(definition);
    }
    void SetTimedEventStatus(std::int32_t statusOverride) override {
        if (statusOverride >= 0) {
            currentEventStatus = static_cast<KVTTimedEventStatus>(statusOverride);
            return;
        }
        if (currentEventStatus == KVTTimedEventStatus::Elapsed || !eventDefinition) return;
        const auto computed = ComputeTimedEventStatus(*eventDefinition, TimedEventToday());
        if (computed >= currentEventStatus) currentEventStatus = computed;
    }
    System::TimeSpan GetCountdownTimeSpan(System::DateTime now) const override {
        if (!eventDefinition) return {};
        return TimedEventCountdown(currentEventStatus, *eventDefinition, now);
    }
};

}  // namespace KVT::TimedEvents
