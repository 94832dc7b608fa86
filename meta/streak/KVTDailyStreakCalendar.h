#pragma once
// The streak's week calendar, Sunday to Saturday: the days won, frozen and
// still to come (with gift boxes on the days whose streak length earns a
// reward), used by the end-of-game step and the hub.
//
// Data fields: "streakDays" (seven KVTDailyStreakCalendarDay ids, Sunday first).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "meta/streak/KVTDailyStreakCalendarDay.h"

namespace KVT::DailyStreak {

class KVTDailyStreakManager;

class KVTDailyStreakCalendar : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTDailyStreakCalendar>& t) {
        t.Field("streakDays", &KVTDailyStreakCalendar::_streakDays);
    }

    // Takes the manager and starts every day empty.
    void Configure();
    void MarkPreviousCompletedStreakDays(int priorDaysToSkip, bool shouldAnimateYesterday);
    void MarkCurrentCompletedStreakDay(bool rewardEarned, std::function<void()> onComplete = {});
    void MarkYesterdayFrozenDay(bool animate);
    void UpdateCalendarStatus();
    // Yesterday's day (Saturday's on a Sunday); none without it.
    KVTDailyStreakCalendarDay* GetYesterdayDayPosition() const;
    bool IsMilestone() const;
    KVTDailyStreakCalendarDay* Day(int weekDay) const;
    const std::vector<Engine::Handle<KVTDailyStreakCalendarDay>>& streakDays() const {
        return _streakDays;
    }
    void CancelTweeners();

    std::vector<Engine::Handle<KVTDailyStreakCalendarDay>> _streakDays;
    KVTDailyStreakManager* dailyStreakManager = nullptr;
};

}  // namespace KVT::DailyStreak
