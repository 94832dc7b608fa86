#include "competition/dynamicevents/TBXDayEventSchedule.h"

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/util/KVTStoredKeyTable.h"

namespace TBX::DynamicEvent {

namespace {
// The hour of the day (-1: none stored) and the hours between resets (below
// 1: one reset a day; far fewer than this).
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "TBXDayEventSchedule",
    {{TBXDayEventSchedule::DAILY_RESET_HOUR_KEY, -1, 23},
     {TBXDayEventSchedule::RESET_PERIOD_IN_HOURS_KEY, -1, 100000}}};
}  // namespace

void TBXDayEventSchedule::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetInt(DAILY_RESET_HOUR_KEY, dailyResetHour);
    writer.SetInt(RESET_PERIOD_IN_HOURS_KEY, resetPeriodInHours);
}

void TBXDayEventSchedule::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    // -1 is what an absent value reads as; any other hour outside the day
    // is refused aloud, so that no window is built from it.
    const std::int32_t hour = reader.GetInt(DAILY_RESET_HOUR_KEY, -1);
    dailyResetHour = kStoredKeys.InRange(DAILY_RESET_HOUR_KEY, hour) ? hour : -1;
    resetPeriodInHours = kStoredKeys.Clamp(RESET_PERIOD_IN_HOURS_KEY,
                                           reader.GetInt(RESET_PERIOD_IN_HOURS_KEY, -1), -1);
}

std::vector<std::int32_t> TBXDayEventSchedule::GetDailyResetHours() const {
    if (resetPeriodInHours < 1) return {dailyResetHour};
    // Counted in 64 bits: a stored period near the top of the int range
    // would overflow the step and wrap round into the day again.
    std::vector<std::int32_t> hours;
    for (std::int64_t hour = dailyResetHour % resetPeriodInHours; hour < 24;
         hour += resetPeriodInHours)
        hours.push_back(static_cast<std::int32_t>(hour));
    if (hours.empty()) hours.push_back(dailyResetHour);
    return hours;
}

}  // namespace TBX::DynamicEvent
