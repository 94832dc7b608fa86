#pragma once
// The windows of a daily schedule: from one reset hour of the day to the
// next, with reset hours that can change at run time. A change takes over at
// the next reset (the hand-off): the window running at the change keeps its
// end, and the hand-off day uses the old hours up to the hand-off hour and
// the new ones after it.
#include <cstdint>
#include <tuple>
#include <utility>
#include <vector>

#include "competition/dynamicevents/TBXDayEventSchedule.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace TBX::DynamicEvent {

class TBXDynamicEventDailyResetSchedule : public KVT::Common::KVTISaveable {
public:
    static constexpr std::int32_t HOURS_IN_DAY = 24;
    static constexpr const char* SCHEDULE_CHANGE_HANDOFF_DATE = "OLD_SCHEDULE_HANDOFF_DATE_KEY";
    static constexpr const char* CURRENT_SCHEDULE_SAVE_LOAD_PREFIX = "CURRENT_";
    static constexpr const char* OLD_SCHEDULE_SAVE_LOAD_PREFIX = "OLD_";

    struct RelevantResetTimes {
        std::vector<std::int32_t> yesterday;
        std::vector<std::int32_t> today;
        std::vector<std::int32_t> tomorrow;
    };

    TBXDayEventSchedule originalSchedule;
    TBXDayEventSchedule currentSchedule;
    TBXDayEventSchedule oldSchedule;
    // Unset (the minimum date) while no change is pending.
    KVT::System::DateTime scheduleChangeHandoffDate;

    // The old hours not after the hand-off hour, then the new ones after it.
    static std::vector<std::int32_t> GetCompositeDailyResetHours(std::int32_t handoffHour,
                                                                 const TBXDayEventSchedule& old,
                                                                 const TBXDayEventSchedule& next);
    RelevantResetTimes GetRelevantResetTimes(KVT::System::DateTime now) const;
    void TryClearExpiredScheduleChangeData(KVT::System::DateTime now);
    // The previous and the next reset around now (unset when none matches).
    std::pair<KVT::System::DateTime, KVT::System::DateTime> GetNextAndLastResetTimes(
        KVT::System::DateTime now);
    // The window of the event after the one running now.
    std::pair<KVT::System::DateTime, KVT::System::DateTime> GetNextWindow(
        KVT::System::DateTime now);

    void ChangeCurrentSchedule(KVT::System::DateTime now, std::int32_t argDailyResetHour,
                               std::int32_t argResetPeriodInHours);
    void ChangeCurrentSchedule(KVT::System::DateTime now,
                               const TBXDayEventSchedule& argNewSchedule);
    void ResetCurrentScheduleToOriginalValues(KVT::System::DateTime now);

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    // Nothing stored gives the original values; a hand-off that has passed
    // by the collection's server time is cleared.
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;

private:
    bool HasPendingChange() const { return scheduleChangeHandoffDate != KVT::System::DateTime(); }
};

}  // namespace TBX::DynamicEvent
