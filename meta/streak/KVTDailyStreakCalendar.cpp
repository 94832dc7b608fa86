/*
 * Paints the row of week days from the streak manager's records: past days as completed, frozen or
 * empty, and the days from today on as gift boxes or empty. Configure has to run first, because it
 * fetches the manager, without which the marking of past days and of today does nothing.
 * UpdateCalendarStatus paints the whole week and then puts today's result over it.
 */
#include "meta/streak/KVTDailyStreakCalendar.h"

#include "foundations/time/KVTDateTime.h"
#include "meta/streak/KVTDailyStreakManager.h"

namespace KVT::DailyStreak {

using Common::KVTDateTime;

namespace {

int TodayWeekDay() {
    return static_cast<int>(KVTDateTime::Today().DayOfWeek());
}

}  // namespace

KVTDailyStreakCalendarDay* KVTDailyStreakCalendar::Day(int weekDay) const {
    if (weekDay < 0 || weekDay >= static_cast<int>(_streakDays.size())) return nullptr;
    return _streakDays[static_cast<std::size_t>(weekDay)].Get();
}

void KVTDailyStreakCalendar::Configure() {
    dailyStreakManager = KVTDailyStreakManager::instance();
    for (auto& day : _streakDays)
        if (auto* d = day.Get()) d->Init();
}

// Here n is the number of past days shown. On week day 3 with one day to skip, days 0 and 1 come
// from the records, day 2 is left empty and days 3 to 6 are previewed.
void KVTDailyStreakCalendar::MarkPreviousCompletedStreakDays(int priorDaysToSkip,
                                                             bool shouldAnimateYesterday) {
    auto* m = dailyStreakManager;
    if (!m) return;
    const int w = TodayWeekDay();
    int n = w;
    if (priorDaysToSkip >= 1 && w == 0) {
        // On the first day of the week yesterday lies in the week before, so that week is shown
        // instead and the preview of coming days is left out.
        n = 7;  // the whole previous week
        if (!shouldAnimateYesterday) priorDaysToSkip = 0;
    }
    const std::int32_t s = m->GetCurrentStreak();
    for (int i = 0; i < n - priorDaysToSkip; ++i) {
        auto* day = Day(i);
        if (!day) continue;
        const auto date = n == 7 ? m->GetDateOfPreviousWeekDay(i) : m->GetDateOfCurrentWeekDay(i);
        if (m->IsActivityLogged(date)) {
            day->SetState(StreakDayState::Completed, false);
        } else if (m->IsDateFrozen(date)) {
            if (auto* ice = day->iceCubeCanvas.Get()) ice->SetAlpha(1.0f);
            day->FadeBackground(0.0f, KVTDailyStreakCalendarDay::BACKGROUND_FADE_SECONDS);
            // The frozen look is set by hand here instead of through SetState, so the state has to
            // be recorded too.
            day->currentState = StreakDayState::Frozen;
        } else {
            day->SetState(StreakDayState::Empty, false);
        }
    }
    // Skipping more days than have passed would give a negative start, hence the lower bound of 0.
    for (int i = std::max(n - priorDaysToSkip, 0); i < n; ++i)
        if (auto* day = Day(i)) day->SetState(StreakDayState::Empty, false);
    if (n >= 7) return;
    const bool todayLogged = m->IsActivityLogged(KVTDateTime::Now());
    // The streak length that day i would reach. With a streak of 5 and today not yet logged, today
    // previews 6 and tomorrow 7; once today is logged it stands for 5 itself. It advances in the
    // loop header, so a missing day view does not shift the later ones.
    std::int32_t length = todayLogged ? s : s + 1;
    for (int i = n; i <= 6; ++i, ++length) {
        auto* day = Day(i);
        if (!day) continue;
        const bool pendingToday = i == w && (m->pendingFreezeAward || m->pendingSubscriptionAward);
        if (pendingToday || m->ShouldShowGiftBoxForStreak(length))
            day->SetState(StreakDayState::Reward, false);
        else
            day->SetState(StreakDayState::Empty, false);
    }
}

void KVTDailyStreakCalendar::MarkCurrentCompletedStreakDay(bool rewardEarned,
                                                           std::function<void()> onComplete) {
    auto* m = dailyStreakManager;
    if (!m) return;
    const int last = m->GetLastStreakDayIndex();
    auto* day = Day(last);
    // Only a streak that reaches today is marked; otherwise nothing changes and onComplete is not
    // run.
    if (!day || last != TodayWeekDay()) return;
    // Today's cell may already show the gift box or empty state from the preview, so that is
    // removed first.
    day->ClearState(false);
    day->SetState(rewardEarned ? StreakDayState::RewardCompleted : StreakDayState::Completed, true,
                  std::move(onComplete));
}

void KVTDailyStreakCalendar::MarkYesterdayFrozenDay(bool animate) {
    if (auto* day = GetYesterdayDayPosition()) day->SetState(StreakDayState::Frozen, animate);
}

void KVTDailyStreakCalendar::UpdateCalendarStatus() {
    MarkPreviousCompletedStreakDays(0, false);
    MarkCurrentCompletedStreakDay(false);
}

KVTDailyStreakCalendarDay* KVTDailyStreakCalendar::GetYesterdayDayPosition() const {
    const int w = TodayWeekDay();
    // Before the first day of the week comes the last cell, index 6.
    return Day(w == 0 ? 6 : w - 1);
}

bool KVTDailyStreakCalendar::IsMilestone() const {
    if (!dailyStreakManager) return false;
    const std::int32_t s = dailyStreakManager->GetCurrentStreak();
    return s == 7 || s == 14 || s == 30 || s == 100 || s == 365;
}

void KVTDailyStreakCalendar::CancelTweeners() {
    for (auto& day : _streakDays)
        if (auto* d = day.Get()) d->CancelTweeners();
}

}  // namespace KVT::DailyStreak
