// Counting the streak, logging wins, spending freezes, the week questions and
// the start-up hub, on the pinned clock.
#include "meta/streak/tests/StreakFixture.h"

#include <vector>

namespace StreakTest {
namespace {

using KVT::Testing::RecordingNotificationManager;

class StreakDays : public StreakFixture {};

TEST_F(StreakDays, CountsBackFromTodayAndBridgesFrozenDays) {
    // Wins on the two days before today, none today.
    WinDays(Day(2026, 6, 8), 2);
    // The clock stands at Wednesday 10 June, so the wins fall on 8 and 9 June.
    EXPECT_EQ(m.GetCurrentStreak(), 2) << "an unplayed today leaves yesterday's streak standing";
    m.LogDailyWinStreak(KVT::Common::KVTDateTime::Now(), true, true);
    EXPECT_EQ(m.GetCurrentStreak(), 3);
    // The win logged today makes three days, which equals the unlock length of 3, so the first
    // freeze is granted along with the pending flag and the badge.
    EXPECT_EQ(Freezes(), 1) << "streak 3 unlocks freezes";
    EXPECT_TRUE(m.pendingFreezeAward);
    EXPECT_TRUE(m.showUiTrackerBadge);
    EXPECT_EQ(m.highestWinStreak, 3);

    // Wins three days ago and yesterday, the day between frozen.
    m.activityDates = {Code(Day(2026, 6, 7)), Code(Day(2026, 6, 9))};
    m.freezeDates = {Code(Day(2026, 6, 8))};
    EXPECT_EQ(m.GetCurrentStreak(), 2) << "a frozen day bridges without counting";
    // Now 7, 8 and 9 June are all logged, but the 8th is also frozen; the freeze takes precedence,
    // so the count stays at the 7th and the 9th.
    m.activityDates.insert(Code(Day(2026, 6, 8)));
    EXPECT_EQ(m.GetCurrentStreak(), 2) << "a day both logged and frozen only bridges";
}

TEST_F(StreakDays, ASecondWinOnTheSameDayNeitherAwardsNorRefreshes) {
    RecordingNotificationManager notifications;
    WinDays(Day(2026, 6, 8), 2);
    m.LogDailyWinStreak(KVT::Common::KVTDateTime::Now(), true, true);
    // WinDays writes the dates straight into the set, so the single refresh comes from the logged
    // win.
    EXPECT_EQ(notifications.refreshes, 1);
    // Cleared by hand so that a repeated award would show up as the flag turning true again.
    m.pendingFreezeAward = false;
    m.LogDailyWinStreak(KVT::Common::KVTDateTime::Now(), true, true);
    EXPECT_EQ(notifications.refreshes, 1);
    EXPECT_EQ(Freezes(), 1);
    EXPECT_FALSE(m.pendingFreezeAward);
    EXPECT_FALSE(m.shouldShowDailyStreakNewFeaturePopup) << "every logged win clears it";
}

TEST_F(StreakDays, RewardsFollowTheScheduleAndAFullInventoryEarnsNothing) {
    // Unlock 3, offset 7, frequency 7, capacity 3: streaks 3, 7 and 14 each
    // award; 21 awards nothing while three are held; after one is spent 28 does.
    struct Case {
        int streak;
        int freezesBefore;
        int freezesAfter;
    };
    // Each case sets its own held count, so the cases don't build on each other. With capacity 3,
    // streak 21 is on the schedule (7 + 2 * 7) but stays at 3, while 28 goes from 2 to 3. Streak 5
    // is on no freeze step and leaves 0.
    for (const Case c : {Case{3, 0, 1}, {7, 1, 2}, {14, 2, 3}, {21, 3, 3}, {28, 2, 3}, {5, 0, 0}}) {
        m.streakFreezeInventory->freezesAvailable = c.freezesBefore;
        m.AwardRewardsForStreak(c.streak, true);
        EXPECT_EQ(Freezes(), c.freezesAfter) << "streak " << c.streak;
    }
    float amount = 0;
    EXPECT_EQ(m.GetRewardForStreak(5, amount),
              KVT::DailyStreak::KVTDailyStreakManager::RewardType::None)
        << "the card game never awards no-ads time";
    EXPECT_FALSE(m.ShouldShowGiftBoxForStreak(5));
    m.streakFreezeInventory->freezesAvailable = 0;
    // Streak 7 is a freeze length and the inventory is empty, so a gift is due; at 5 neither kind
    // of reward applies.
    EXPECT_TRUE(m.ShouldShowGiftBoxForStreak(7));
}

TEST_F(StreakDays, TheFrameworkAwardsTheFreezeWhereBothRewardsFall) {
    // The base manager is used here because the card game turns no-ads rewards off, so the two
    // kinds could never fall on the same day there.
    KVT::DailyStreak::KVTDailyStreakManager framework;
    Configure(framework);
    framework.defaultStreakSubscriptionOffset = 5;
    // Activation follows the defaults it falls back on; the unlock length is then changed directly
    // on the inventory.
    framework.ActivateRemoteConfigValues();
    // Make streak 12 a no-ads length (5 + 7) and a freeze length by unlock.
    framework.streakFreezeInventory->streakRequiredToUnlock = 12;
    float amount = 0;
    EXPECT_EQ(framework.GetRewardForStreak(12, amount),
              KVT::DailyStreak::KVTDailyStreakManager::RewardType::Freeze);
    EXPECT_EQ(framework.GetRewardForStreak(5, amount),
              KVT::DailyStreak::KVTDailyStreakManager::RewardType::Subscription);
    // Streak 5 is the first no-ads length, and its amount is the first entry of the configured
    // times {60, 120}.
    EXPECT_EQ(amount, 60.0f);
    framework.AwardRewardsForStreak(5, true);
    EXPECT_TRUE(framework.pendingSubscriptionAward);
    EXPECT_TRUE(framework.IsSubscriptionItemActive());
}

TEST_F(StreakDays, AFreezeCoversTheOldestMissedDayAndTheGapEndsTheStreak) {
    RecordingNotificationManager notifications;
    // Last win four days ago, one freeze held.
    WinDays(Day(2026, 6, 4), 3);
    m.streakFreezeInventory->freezesAvailable = 1;
    m.showUiTrackerBadge = true;
    EXPECT_TRUE(m.TryUseAvailableStreakFreezes());
    // The wins are 4 to 6 June, so 7, 8 and 9 June were missed. The single freeze goes to the 7th,
    // the day right after the last win, and not to yesterday.
    EXPECT_TRUE(m.IsDateFrozen(Day(2026, 6, 7)));
    EXPECT_FALSE(m.IsDateFrozen(Day(2026, 6, 8)));
    EXPECT_EQ(Freezes(), 0);
    EXPECT_TRUE(Logged("StreakFreezeUsed"));
    EXPECT_FALSE(m.showUiTrackerBadge) << "no freeze left hides the badge";
    EXPECT_EQ(notifications.refreshes, 1);
    // The 8th and 9th stay uncovered, so counting back from today meets a gap before it reaches
    // the wins.
    EXPECT_EQ(m.GetCurrentStreak(), 0);
}

TEST_F(StreakDays, FreezesBridgeUpToYesterdayButNeverToday) {
    WinDays(Day(2026, 6, 5), 3);  // last win 7 June
    m.streakFreezeInventory->freezesAvailable = 3;
    // Wins on 5, 6 and 7 June leave the 8th and 9th missed: two of the three freezes are spent in
    // one call. Today can still be played, so it takes none.
    EXPECT_TRUE(m.TryUseAvailableStreakFreezes());
    EXPECT_TRUE(m.IsDateFrozen(Day(2026, 6, 8)));
    EXPECT_TRUE(m.IsDateFrozen(Day(2026, 6, 9)));
    EXPECT_FALSE(m.IsDateFrozen(Day(2026, 6, 10)));
    EXPECT_EQ(Freezes(), 1);
    // The two frozen days keep the run connected but add nothing to its three wins.
    EXPECT_EQ(m.GetCurrentStreak(), 3);
    EXPECT_TRUE(m.WasStreakFreezeUsedYesterday());
    EXPECT_FALSE(m.TryUseAvailableStreakFreezes()) << "nothing new to cover";
    EXPECT_EQ(Freezes(), 1);
}

TEST_F(StreakDays, NoFreezeIsSpentWhileNoWinWasEverLogged) {
    m.streakFreezeInventory->freezesAvailable = 3;
    // Without a logged win there is no streak to bridge and no day to count missed days from.
    EXPECT_FALSE(m.TryUseAvailableStreakFreezes());
    EXPECT_EQ(Freezes(), 3);
    EXPECT_TRUE(m.freezeDates.empty());
}

TEST_F(StreakDays, TheFullActivitySetDropsItsOldestDaysInOnePass) {
    const DateTime first = Day(2000, 1, 1);
    // Twenty years of days, 1 January 2000 to 31 December 2019, are inserted directly so that the
    // next logged win is the one that triggers the trimming.
    for (int i = 0; i < 7305; ++i) m.activityDates.insert(Code(first.AddDays(i)));
    m.LogDailyWinStreak(KVT::Common::KVTDateTime::Now(), false, false);
    // The 7305 days and today's win make 7306; the 730 oldest, at offsets 0 to 729, are dropped,
    // which leaves 6576.
    EXPECT_EQ(m.activityDates.size(), 6576u);
    EXPECT_FALSE(m.IsActivityLogged(first.AddDays(729)));
    EXPECT_TRUE(m.IsActivityLogged(first.AddDays(730)));
    EXPECT_TRUE(m.IsActivityLogged(KVT::Common::KVTDateTime::Now()));
}

TEST_F(StreakDays, PerfectAndAlmostPerfectWeeks) {
    // Saturday 13 June 2026 completes Sunday 7 to Saturday 13, streak 7.
    SetNow(2026, 6, 13, 20);
    WinDays(Day(2026, 6, 7), 7);
    m.lastWinDate = DateTime(2026, 6, 13, 20, 0, 0);
    EXPECT_TRUE(m.IsPerfectWeek());
    // All seven wins are still stored; only the clock has moved, into the week that begins on
    // Sunday the 14th.
    SetNow(2026, 6, 14, 10);
    EXPECT_FALSE(m.IsPerfectWeek()) << "the following Sunday starts a new week";

    m.activityDates.clear();
    SetNow(2026, 6, 13, 10);  // Saturday, not yet won
    WinDays(Day(2026, 6, 7), 6);
    // Sunday to Friday are won and only Saturday, today, is open.
    EXPECT_TRUE(m.IsAlmostPerfectWeek());
    m.activityDates.insert(Code(Day(2026, 6, 13)));
    EXPECT_FALSE(m.IsAlmostPerfectWeek()) << "Saturday already won: the week is perfect";
    SetNow(2026, 6, 12, 10);  // Friday, won
    // On Friday the days won so far are enough. The win inserted for Saturday the 13th is still in
    // the set, one day ahead of the clock.
    EXPECT_TRUE(m.IsAlmostPerfectWeek());
    // Removing Tuesday breaks the run from Sunday, so the week can no longer become perfect.
    m.activityDates.erase(Code(Day(2026, 6, 9)));
    EXPECT_FALSE(m.IsAlmostPerfectWeek());
}

TEST_F(StreakDays, WeekDaysAndDaysSinceTheStreakWasCovered) {
    // Weeks run from Sunday, index 0, to Saturday, index 6. Today is Wednesday 10 June, so this
    // week starts on the 7th and index 3 of the previous week is Wednesday the 3rd.
    EXPECT_EQ(m.GetDateOfCurrentWeekDay(0), DateTime(2026, 6, 7));
    EXPECT_EQ(m.GetDateOfCurrentWeekDay(6), DateTime(2026, 6, 13));
    EXPECT_EQ(m.GetDateOfPreviousWeekDay(3), DateTime(2026, 6, 3));
    // With no win logged there is no last streak day, and the index is -1.
    EXPECT_EQ(m.GetLastStreakDayIndex(), -1);
    WinDays(Day(2026, 6, 7), 2);  // last win Monday 8 June
    EXPECT_EQ(m.GetLastStreakDayIndex(), 1);
    // Counted in calendar days: from Monday the 8th to Wednesday the 10th is 2. A freeze on the
    // 9th then brings it to 1, and a win today to 0.
    EXPECT_EQ(m.GetDaysSinceLastStreakOrFreeze(), 2);
    m.freezeDates.insert(Code(Day(2026, 6, 9)));
    EXPECT_EQ(m.GetDaysSinceLastStreakOrFreeze(), 1);
    m.activityDates.insert(Code(Day(2026, 6, 10)));
    m.lastWinDate = DateTime(2026, 6, 10, 12, 0, 0);
    EXPECT_EQ(m.GetDaysSinceLastStreakOrFreeze(), 0);
}

TEST_F(StreakDays, TheFrameCheckSpendsAFreezeOnceAfterMidnightAndMarksTheHub) {
    WinDays(Day(2026, 6, 8), 2);  // last win yesterday
    m.streakFreezeInventory->freezesAvailable = 1;
    // The 9th was won and the 10th is still open, so this call finds nothing to cover and the
    // freeze is kept for the next day.
    m.TryUseAvailableStreakFreezes();
    EXPECT_EQ(Freezes(), 1);
    SetNow(2026, 6, 11, 0, 5);  // past midnight: the 10th was missed
    m.DoUpdate({1.0f, 1.0f});
    EXPECT_EQ(Freezes(), 1) << "the check waits for 2 s of real time";
    // The two frames add up to 2.5 s, past the 2 s wait, so the check runs now and covers the
    // 10th.
    m.DoUpdate({1.5f, 1.5f});
    EXPECT_EQ(Freezes(), 0);
    EXPECT_TRUE(m.IsDateFrozen(Day(2026, 6, 10)));
    EXPECT_TRUE(m.HasSeenStreakHubStartupToday()) << "the hub is not offered again today";
    EXPECT_FALSE(m.ShouldShowStreakHubStartup());
}

TEST_F(StreakDays, TheHubOpensAtStartUpTheDayAfterAFreezeWasSpent) {
    WinDays(Day(2026, 6, 6), 3);  // last win 8 June
    m.streakFreezeInventory->freezesAvailable = 1;
    m.DoFirstUpdate();
    EXPECT_TRUE(m.IsDateFrozen(Day(2026, 6, 9)));
    // A freeze spent by the first update leaves the hub due, unlike one spent by the frame check
    // during play, which marks the hub as seen for the day.
    EXPECT_TRUE(m.ShouldShowStreakHubStartup());
    m.SetLastDayAttemptedShowStreakHubStartup(KVT::Common::KVTDateTime::Today());
    EXPECT_FALSE(m.ShouldShowStreakHubStartup());
}

TEST_F(StreakDays, TheFirstUpdateKeepsTodaysStepFromReplaying) {
    m.activityDates.insert(Code(Day(2026, 6, 10)));
    // The win was logged at 9:00 and the clock stands at 12:00, as when the app is started again
    // later on the same day.
    m.lastWinDate = DateTime(2026, 6, 10, 9, 0, 0);
    EXPECT_FALSE(m.HasSeenDailyStreakAnimationsToday());
    m.DoFirstUpdate();
    EXPECT_TRUE(m.HasSeenDailyStreakAnimationsToday());
}

TEST_F(StreakDays, AFreshInstallNeverGetsTheNewFeaturePopup) {
    m.hooks.isFreshInstall = [] { return true; };
    m.DoFirstUpdate();
    EXPECT_FALSE(m.shouldShowDailyStreakNewFeaturePopup);
}

TEST_F(StreakDays, TheProviderIsRegisteredOnceAndGoneWithTheManager) {
    RecordingNotificationManager notifications;
    {
        Rummy::DailyStreak::RummyDailyStreakManager second;  // not the instance; fine for this
        Configure(second);
        second.ActivateRemoteConfigValues();
        EXPECT_TRUE(second.RegisterNotificationProvider());
        // A repeated call still reports success but adds no second provider.
        EXPECT_TRUE(second.RegisterNotificationProvider());
        EXPECT_EQ(notifications.providers.size(), 1u);
    }
    // The inner scope destroyed the manager while the recorder, declared outside it, was still
    // alive to see the provider removed.
    EXPECT_TRUE(notifications.providers.empty());
}

// A zone with daylight saving: stepping by calendar date neither skips nor
// repeats a day across the changes.
class StreakAcrossDaylightSaving : public StreakFixture {
protected:
    // A POSIX zone rule: five hours behind UTC, with summer time from the second Sunday of March
    // to the first Sunday of November.
    StreakAcrossDaylightSaving() : StreakFixture("EST5EDT,M3.2.0,M11.1.0") {}
};

TEST_F(StreakAcrossDaylightSaving, DaysStepByCalendarDate) {
    // 8 March 2026 has 23 hours, 1 November 25; wins just after midnight.
    for (const DateTime first : {DateTime(2026, 3, 7), DateTime(2026, 10, 31)}) {
        m.activityDates.clear();
        m.freezeDates.clear();
        // Steps the calendar date first and only then pins it as local time, so 00:30 stays 00:30
        // on both sides of a change. The change falls on offset 1 in both passes.
        const auto at = [&](int day, int h, int mi) {
            const DateTime d = first.AddDays(day);
            SetNow(d.Year(), d.Month(), d.Day(), h, mi);
        };
        for (int i = 0; i < 3; ++i) {
            at(i, 0, 30);
            m.LogDailyWinStreak(KVT::Common::KVTDateTime::Now(), false, false);
        }
        EXPECT_EQ(m.activityDates.size(), 3u);
        EXPECT_EQ(m.GetCurrentStreak(), 3) << first.Month();
        // The next day is missed; one freeze covers it, late the day after.
        m.streakFreezeInventory->freezesAvailable = 1;
        // The last win was at 00:30 on offset 2, which is 71 hours ago, yet only one whole date,
        // offset 3, was missed. Counting elapsed hours instead of dates could give another number.
        at(4, 23, 30);
        EXPECT_TRUE(m.TryUseAvailableStreakFreezes());
        EXPECT_TRUE(m.IsDateFrozen(first.AddDays(3)));
        EXPECT_EQ(m.freezeDates.size(), 1u);
        EXPECT_EQ(m.GetCurrentStreak(), 3) << first.Month();
    }
}

// Days played (a finished game, won or lost, logs the day), days missed and
// a clock set back once, each followed by the check for freezes that the
// manager runs as the day begins: one freeze bridges one missed day after
// the last day played, and is never spent on a day already played.
TEST_F(StreakDays, FreezesBridgeMissedDaysAfterTheLatestDayPlayedWhateverTheClockDid) {
    struct Step {
        int day;  // of June 2026 (Monday 1 June)
        bool played;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int streak;
        std::vector<int> frozen;
        int freezesLeft;
    };
    // In the fifth case the clock goes from the 3rd back to the 2nd and then on to the 4th: the
    // repeated 2nd adds nothing, the latest day played becomes the 4th, and on the 6th the freeze
    // covers the 5th, for a streak of 4.
    const Case cases[] = {
        {"a missed day is bridged", {{1, true}, {2, true}, {3, true}, {5, false}}, 3, {4}, 0},
        {"played again after it", {{1, true}, {2, true}, {3, true}, {5, true}}, 4, {4}, 0},
        {"two missed days, one freeze", {{1, true}, {2, true}, {3, true}, {6, false}}, 0, {4}, 0},
        {"the clock set back to a day played",
         {{1, true}, {2, true}, {3, true}, {1, true}, {5, false}},
         3,
         {4},
         0},
        {"the clock set back, played, then on",
         {{1, true}, {2, true}, {3, true}, {2, true}, {4, true}, {6, false}},
         4,
         {5},
         0},
        {"nothing missed", {{1, true}, {2, true}, {3, true}, {4, false}}, 3, {}, 1},
    };
    for (const auto& c : cases) {
        m.activityDates.clear();
        m.freezeDates.clear();
        m.lastWinDate = DateTime::MinValue();
        m.streakFreezeInventory->freezesAvailable = 1;
        for (const auto& step : c.steps) {
            SetNow(2026, 6, step.day, 10, 0);
            // The check comes before the day's win. In the second case it freezes the 4th on the
            // 5th, and the win then raises the streak from 3 to 4.
            m.TryUseAvailableStreakFreezes();
            // With these arguments a third day awards no freeze; otherwise the last case would end
            // with 2 held, not 1.
            if (step.played) m.LogDailyWinStreak(KVT::Common::KVTDateTime::Now(), false, false);
        }
        EXPECT_EQ(m.GetCurrentStreak(), c.streak) << c.what;
        std::vector<int> frozen;
        // The last two digits of a date code are the day of the month, which is enough as every
        // step is in June 2026.
        for (const int code : m.freezeDates) frozen.push_back(code % 100);
        EXPECT_EQ(frozen, c.frozen) << c.what;
        EXPECT_EQ(Freezes(), c.freezesLeft) << c.what;
    }
}

}  // namespace
}  // namespace StreakTest
