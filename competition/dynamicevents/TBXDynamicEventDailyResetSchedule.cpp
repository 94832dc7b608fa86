/*
 * Works out the reset times on either side of a given moment, and lets the reset hours change
 * without moving the next reset already due. A change keeps the previous schedule beside the new
 * one until a hand-off date, which is the next reset under the hours in force when the change is
 * made. Around that date the hours are chosen per day, since the hand-off day mixes both
 * schedules. Asking for times also drops a change whose hand-off has passed, so these queries can
 * alter the stored state.
 */
#include "competition/dynamicevents/TBXDynamicEventDailyResetSchedule.h"

#include "competition/dynamicevents/TBXDynamicEventCollectionConfiguration.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace TBX::DynamicEvent {

using KVT::System::DateTime;

namespace {

DateTime AtHour(DateTime day, std::int32_t hour) {
    return day.Date().AddHours(hour);
}

// The hand-off of a schedule change; none is the date of no time.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXDynamicEventDailyResetSchedule",
    {{TBXDynamicEventDailyResetSchedule::SCHEDULE_CHANGE_HANDOFF_DATE,
      KVT::Common::kEarliestStoredDateTicks, KVT::Common::kLatestStoredDateTicks, true}}};

}  // namespace

// Old hours up to and including the hand-off hour come first, then the new hours after it. With
// old hours 6 and 18, new hours 0 and 12 and a hand-off at 6, the day resets at 6 and 12.
std::vector<std::int32_t> TBXDynamicEventDailyResetSchedule::GetCompositeDailyResetHours(
    std::int32_t handoffHour, const TBXDayEventSchedule& old, const TBXDayEventSchedule& next) {
    std::vector<std::int32_t> hours;
    for (auto hour : old.GetDailyResetHours())
        if (hour <= handoffHour) hours.push_back(hour);
    for (auto hour : next.GetDailyResetHours())
        if (hour > handoffHour) hours.push_back(hour);
    return hours;
}

TBXDynamicEventDailyResetSchedule::RelevantResetTimes
TBXDynamicEventDailyResetSchedule::GetRelevantResetTimes(DateTime now) const {
    const auto current = currentSchedule.GetDailyResetHours();
    const auto old = oldSchedule.GetDailyResetHours();
    const auto composite =
        GetCompositeDailyResetHours(scheduleChangeHandoffDate.Hour(), oldSchedule, currentSchedule);
    const DateTime handoff = scheduleChangeHandoffDate;
    // Whole calendar dates are compared: a hand-off months or years away
    // leaves every day of this month on the hours in force.
    const std::int64_t daysFromHandoff =
        (now.Date().Ticks() - handoff.Date().Ticks()) / KVT::System::TimeSpan::TicksPerDay;
    // Each result lists the hours of the day before, the day itself and the day after. For a
    // hand-off on the 10th, a call on the 9th finds the mixed day tomorrow, and a call on the 10th
    // finds it today.
    if (daysFromHandoff == -1) return {old, old, composite};
    if (daysFromHandoff == 0) return {old, composite, current};
    if (daysFromHandoff == 1) return {composite, current, current};
    if (now < handoff) return {old, old, old};
    return {current, current, current};
}

void TBXDynamicEventDailyResetSchedule::TryClearExpiredScheduleChangeData(DateTime now) {
    // The comparison is strict, so at the hand-off instant itself the mixed day still applies.
    if (HasPendingChange() && now > scheduleChangeHandoffDate) {
        scheduleChangeHandoffDate = DateTime();
        oldSchedule.CopyGivenSchedule(currentSchedule);
    }
}

// The pair holds the last reset first and the next one second.
std::pair<DateTime, DateTime> TBXDynamicEventDailyResetSchedule::GetNextAndLastResetTimes(
    DateTime now) {
    TryClearExpiredScheduleChangeData(now);
    RelevantResetTimes times;
    if (HasPendingChange()) {
        times = GetRelevantResetTimes(now);
    } else {
        const auto hours = currentSchedule.GetDailyResetHours();
        times = {hours, hours, hours};
    }
    // A damaged list falls back to the hours in force.
    for (auto* list : {&times.yesterday, &times.today, &times.tomorrow})
        if (list->empty()) *list = currentSchedule.GetDailyResetHours();

    const DateTime day = now.Date();
    const std::int32_t h = now.Hour();
    // Only the hour counts, and a reset hour belongs to the window it opens. With resets at 6 and
    // 18, 20:40 gives today 18:00 and tomorrow 6:00, while 3:00 gives yesterday 18:00 and today
    // 6:00.
    if (h >= times.today.back())
        return {AtHour(day, times.today.back()), AtHour(day.AddDays(1), times.tomorrow.front())};
    if (h < times.today.front())
        return {AtHour(day.AddDays(-1), times.yesterday.back()), AtHour(day, times.today.front())};
    for (std::size_t i = times.today.size() - 1; i > 0; --i) {
        const auto earlier = times.today[i - 1];
        const auto later = times.today[i];
        if (earlier <= h && h < later) return {AtHour(day, earlier), AtHour(day, later)};
    }
    return {DateTime(), DateTime()};
}

std::pair<DateTime, DateTime> TBXDynamicEventDailyResetSchedule::GetNextWindow(DateTime now) {
    // Asking again at the next reset itself yields the one after it, because a moment on a reset
    // hour counts as past that reset.
    const DateTime next = GetNextAndLastResetTimes(now).second;
    return {next, GetNextAndLastResetTimes(next).second};
}

void TBXDynamicEventDailyResetSchedule::ChangeCurrentSchedule(DateTime now,
                                                              std::int32_t argDailyResetHour,
                                                              std::int32_t argResetPeriodInHours) {
    ChangeCurrentSchedule(now, TBXDayEventSchedule(argDailyResetHour, argResetPeriodInHours));
}

void TBXDynamicEventDailyResetSchedule::ChangeCurrentSchedule(
    DateTime now, const TBXDayEventSchedule& argNewSchedule) {
    // The hand-off must be computed before the copies below, as it reads the schedules they
    // overwrite.
    const DateTime handoff = GetNextAndLastResetTimes(now).second;
    oldSchedule.CopyGivenSchedule(currentSchedule);
    currentSchedule.CopyGivenSchedule(argNewSchedule);
    scheduleChangeHandoffDate = handoff;
}

void TBXDynamicEventDailyResetSchedule::ResetCurrentScheduleToOriginalValues(DateTime now) {
    // The return to the original hours is an ordinary change, so it too waits for the next reset.
    ChangeCurrentSchedule(now, originalSchedule);
}

void TBXDynamicEventDailyResetSchedule::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SaveMyDataWithPrefix(currentSchedule, CURRENT_SCHEDULE_SAVE_LOAD_PREFIX);
    writer.SaveMyDataWithPrefix(oldSchedule, OLD_SCHEDULE_SAVE_LOAD_PREFIX);
    writer.SetDateTime(SCHEDULE_CHANGE_HANDOFF_DATE, scheduleChangeHandoffDate);
}

void TBXDynamicEventDailyResetSchedule::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    reader.LoadMyDataWithPrefix(currentSchedule, CURRENT_SCHEDULE_SAVE_LOAD_PREFIX);
    reader.LoadMyDataWithPrefix(oldSchedule, OLD_SCHEDULE_SAVE_LOAD_PREFIX);
    scheduleChangeHandoffDate = kStoredKeys.ClampDate(
        SCHEDULE_CHANGE_HANDOFF_DATE, reader.GetDateTime(SCHEDULE_CHANGE_HANDOFF_DATE, DateTime()),
        DateTime());
    // The current schedule is repaired first because the old one may then be copied from it.
    if (currentSchedule.dailyResetHour < 0) currentSchedule.CopyGivenSchedule(originalSchedule);
    if (oldSchedule.dailyResetHour < 0) oldSchedule.CopyGivenSchedule(currentSchedule);
    if (HasPendingChange() &&
        TBXDynamicEventCollectionConfiguration::CurrentServerTime() > scheduleChangeHandoffDate) {
        scheduleChangeHandoffDate = DateTime();
        oldSchedule.CopyGivenSchedule(currentSchedule);
    }
}

}  // namespace TBX::DynamicEvent
