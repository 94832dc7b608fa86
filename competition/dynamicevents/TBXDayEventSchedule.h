#pragma once
// A daily schedule's reset hour and period: windows change at the hour and
// every period later within the day.
#include <cstdint>
#include <vector>

#include "foundations/core/KVTISaveable.h"

namespace TBX::DynamicEvent {

class TBXDayEventSchedule : public KVT::Common::KVTISaveable {
public:
    static constexpr const char* DAILY_RESET_HOUR_KEY = "DAILY_RESET_HOUR";
    static constexpr const char* RESET_PERIOD_IN_HOURS_KEY = "RESET_PERIOD_IN_HOURS";

    TBXDayEventSchedule() = default;
    TBXDayEventSchedule(std::int32_t hour, std::int32_t period)
        : dailyResetHour(hour), resetPeriodInHours(period) {}

    std::int32_t dailyResetHour = -1;
    std::int32_t resetPeriodInHours = -1;

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    // Both default to -1; a stored hour outside the day is refused (logged)
    // and reads as -1, so the caller falls back to its original values.
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void CopyGivenSchedule(const TBXDayEventSchedule& other) {
        dailyResetHour = other.dailyResetHour;
        resetPeriodInHours = other.resetPeriodInHours;
    }
    // The reset hours of a day, earliest first: [hour] for a period below 1,
    // else hour modulo period and every period later below 24.
    std::vector<std::int32_t> GetDailyResetHours() const;
};

}  // namespace TBX::DynamicEvent
