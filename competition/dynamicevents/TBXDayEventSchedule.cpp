#include "competition/dynamicevents/TBXDayEventSchedule.h"

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace TBX::DynamicEvent {

void TBXDayEventSchedule::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    writer.SetInt(DAILY_RESET_HOUR_KEY, dailyResetHour);
    writer.SetInt(RESET_PERIOD_IN_HOURS_KEY, resetPeriodInHours);
}

void TBXDayEventSchedule::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    dailyResetHour = reader.GetInt(DAILY_RESET_HOUR_KEY, -1);
    resetPeriodInHours = reader.GetInt(RESET_PERIOD_IN_HOURS_KEY, -1);
    // -1 is what an absent value reads as; any other hour outside the day
    // is refused, so that no window is built from it.
    if (dailyResetHour < -1 || dailyResetHour >= 24) {
        KVT::Common::KVTLogger::LogErrorFormat("Stored daily reset hour {0} is outside the day",
                                               dailyResetHour);
        dailyResetHour = -1;
    }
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
