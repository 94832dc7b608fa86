/*
 * Judges an event's status by whole days and its countdown by exact times, in free functions that
 * take the moment to judge from the caller.
 */
#include "competition/timedevents/KVTTimedEventData.h"

#include "foundations/time/KVTDateTime.h"

namespace KVT::TimedEvents {

using System::DateTime;

DateTime TimedEventToday() {
    return Common::KVTDateTime::Now().Date();
}

KVTTimedEventStatus ComputeTimedEventStatus(const KVTITimedEventDefinition& definition,
                                            DateTime today) {
    const DateTime zero;
    const DateTime day = today.Date();
    const DateTime start = definition.GetStartDate().Date();
    const DateTime end = definition.GetEndDate().Date();
    // A date equal to the default DateTime counts as not set and gives NotStarted.
    if (today == zero || definition.GetStartDate() == zero || definition.GetEndDate() == zero)
        return KVTTimedEventStatus::NotStarted;
    if (day < start)
        return day >= start.AddDays(-definition.GetEventBeforePlayableDayCount())
                   ? KVTTimedEventStatus::BeforePlayable
                   : KVTTimedEventStatus::NotStarted;
    // With the start on the 10th, the end on the 13th and both day counts 1, the 9th is
    // BeforePlayable, the 10th to 12th Playable, the 13th and 14th AfterPlayable and the 15th
    // Elapsed.
    if (day < end) return KVTTimedEventStatus::Playable;
    return day <= end.AddDays(definition.GetEventAfterPlayableDayCount())
               ? KVTTimedEventStatus::AfterPlayable
               : KVTTimedEventStatus::Elapsed;
}

System::TimeSpan TimedEventCountdown(KVTTimedEventStatus status,
                                     const KVTITimedEventDefinition& definition, DateTime now) {
    // For the other statuses the target stays now, which gives a zero span.
    DateTime target = now;
    if (status == KVTTimedEventStatus::BeforePlayable) target = definition.GetStartDate();
    if (status == KVTTimedEventStatus::Playable) target = definition.GetEndDate();
    return target - now;
}

}  // namespace KVT::TimedEvents
