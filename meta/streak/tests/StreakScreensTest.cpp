// The pieces of the streak's screens that decide what they show: the hub's
// next-reward lines and the no-ads countdown.
#include "meta/streak/KVTDailyStreakHubElements.h"
#include "meta/streak/KVTDailyStreakNoAdsTimer.h"
#include "meta/streak/tests/StreakFixture.h"

namespace StreakTest {
namespace {

using KVT::KVTDailyStreakHubElements;
using KVT::UI::KVTDailyStreakNoAdsTimer;

class StreakScreens : public StreakFixture {};

TEST_F(StreakScreens, TheNextRewardLineCountsTodayAsADayStillToWin) {
    // Streak 5, next freeze at 7, today not yet won: 1 day; after today's win (streak 6) still 1.
    EXPECT_EQ(KVTDailyStreakHubElements::GetNextEarnedValue(7, 5, false), 1);
    EXPECT_EQ(KVTDailyStreakHubElements::GetNextEarnedValue(7, 6, true), 1);
    EXPECT_EQ(KVTDailyStreakHubElements::GetNextEarnedValue(14, 7, true), 7);
    EXPECT_STREQ(KVTDailyStreakHubElements::GetNextEarnedInDaysLocKey(1),
                 "DAILY_STREAK_NEXT_EARNED");
    EXPECT_STREQ(KVTDailyStreakHubElements::GetNextEarnedInDaysLocKey(3),
                 "DAILY_STREAK_NEXT_EARNED_PLURAL");
}

TEST_F(StreakScreens, TheNoAdsCountdownSyncsAtOnceAndReadsHoursMinutesSeconds) {
    Rummy::DailyStreak::RummyDailyStreakManager* framework = &m;
    framework->streakSubscriptionInventory->Configure(10, 5, {120}, 120);
    framework->streakSubscriptionInventory->AwardSubscriptionTime(3725.0f / 60.0f);
    KVTDailyStreakNoAdsTimer timer;
    EXPECT_EQ(timer.DoUpdateAndUpdateTimer({0.0f, 0.0f}), 3725) << "the first update syncs";
    EXPECT_EQ(timer.timerStringBuilder, "01:02:05");
    EXPECT_EQ(timer.DoUpdateAndUpdateTimer({0.0f, 2.5f}), 3722) << "counted locally between syncs";
    EXPECT_EQ(timer.DoUpdateAndUpdateTimer({0.0f, 5000.0f}), 0);
    EXPECT_EQ(timer.timerStringBuilder, "00:00:00");
}

}  // namespace
}  // namespace StreakTest
