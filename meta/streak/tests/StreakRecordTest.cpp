// The stored record, damaged records, the remote schedule rules, the cloud
// merge, the account reset, the restore link and the card game's rules.
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/util/KVTUtil.h"
#include "meta/streak/tests/StreakFixture.h"
#include "platform/config/KVTAppConfiguration.h"

namespace StreakTest {
namespace {

using KVT::Common::KVTDateTime;
using KVT::Common::KVTDictionaryStorage;
using KVT::Platform::KVTAppConfiguration;

// Checks what the streak manager keeps and accepts from outside: its stored record, remote
// settings, a cloud copy, restore links and the card game's hooks. Each test starts with a fresh
// manager, gives it wins or raw stored text, runs one entry point, and then compares the public
// fields and the logged errors. Bad input is expected to cost as little as possible: a damaged
// piece, list or setting is dropped or replaced by a default, and the rest still takes effect.
// Dates are held as yyyymmdd numbers, and today is 10 June 2026.
class StreakRecord : public StreakFixture {};

TEST_F(StreakRecord, SavesEveryKeyAndLoadsItBack) {
    WinDays(Day(2026, 6, 8), 2);
    // The freeze day lies apart from the two wins, so mixing up the two date lists on saving or
    // loading would show.
    m.freezeDates = {Code(Day(2026, 6, 5))};
    m.streakFreezeInventory->freezesAvailable = 2;
    m.highestWinStreak = 9;
    m.seenStreakPopUps = {3, 7};
    m.lastPopupStreakShown = 7;
    m.seenFreezePrompt = true;
    m.shouldShowDailyStreakNewFeaturePopup = false;
    // Each field set here differs from what an empty store gives, so a key that is not saved or
    // not read back fails below.
    m.lastSavedGoldTextureInfo = "GoldBadgeWithNumber_3";
    KVTDictionaryStorage store;
    m.SaveMyData(store);
    EXPECT_EQ(store.GetString("dailyWinStreakWeekData", "").value_or(""), "20260608,20260609");
    EXPECT_EQ(store.GetString("dailyWinStreakFreezeWeekData", "").value_or(""), "20260605");
    // The fallback values in these reads differ from the expected ones, so a missing key cannot
    // pass for a stored one.
    EXPECT_EQ(store.GetInt("StreakFreezeFreezesAvailable", -1), 2);
    EXPECT_FALSE(store.HasKey("StreakSubscriptionActiveDuration")) << "written only with an item";
    EXPECT_EQ(store.GetString("seenStreakNotificationPopUps", "").value_or(""), "3,7");
    // Despite its name, this key holds shouldShowDailyStreakNewFeaturePopup unchanged: false is
    // stored as false, not inverted. Turning it round on one side only would bring the popup back
    // after a restart.
    EXPECT_FALSE(store.GetBool("SeenDailyStreakNewFeaturePopup", true));

    // A second manager does the loading, so nothing left in the first can hide a key that was not
    // read.
    Rummy::DailyStreak::RummyDailyStreakManager loaded;
    loaded.LoadMyData(store);
    EXPECT_EQ(loaded.activityDates, m.activityDates);
    EXPECT_EQ(loaded.freezeDates, m.freezeDates);
    EXPECT_EQ(loaded.lastWinDate, m.lastWinDate);
    EXPECT_EQ(loaded.highestWinStreak, 9);
    EXPECT_EQ(loaded.GetFreezesAvailable(), 2);
    EXPECT_EQ(loaded.seenStreakPopUps, (std::vector<std::int32_t>{3, 7}));
    EXPECT_EQ(loaded.lastPopupStreakShown, 7);
    EXPECT_TRUE(loaded.seenFreezePrompt);
    EXPECT_FALSE(loaded.shouldShowDailyStreakNewFeaturePopup);
    EXPECT_EQ(loaded.lastSavedGoldTextureInfo, "GoldBadgeWithNumber_3");
}

TEST_F(StreakRecord, AnEmptyStoreGivesTheDefaultsAndAPopupForStreakOneCanShow) {
    KVTDictionaryStorage empty;
    m.LoadMyData(empty);
    // With nothing stored the last shown popup is -1, below any real streak, so the popup for a
    // streak of one is not taken as already shown.
    EXPECT_EQ(m.lastPopupStreakShown, -1);
    EXPECT_TRUE(m.shouldShowDailyStreakNewFeaturePopup);
    EXPECT_EQ(m.lastWinDate, DateTime::MinValue());
    EXPECT_TRUE(m.activityDates.empty());
    m.dailyStreakPopupConfig = {{1, "", 0, "DAILY_STREAK_POP_UP_NOTIFICATION_STREAK_GENERIC"}};
    // Today's win alone makes the streak one, the length the configured popup asks for.
    m.activityDates.insert(Code(Day(2026, 6, 10)));
    EXPECT_TRUE(m.PassesStreakNotificationRules(1));
}

TEST_F(StreakRecord, DamagedListsKeepTheirGoodPiecesAndLogOneLinePerList) {
    struct Case {
        std::string stored;
        std::size_t kept;
        bool logged;
    };
    std::string huge;
    // The repeated date is valid, so reading this list would keep one day. Keeping none shows that
    // an oversized list, here 180,000 characters, is refused as a whole.
    for (int i = 0; i < 20000; ++i) huge += "20260101,";
    // Pieces that are not numbers, and empty ones, are skipped without a log line. Numbers that
    // are no calendar day, such as month 13, 30 February or 99, are dropped and logged once for
    // the list, however many there are. The third list adds a negative number, the largest 32-bit
    // integer and one that does not fit in 32 bits.
    for (const Case& c :
         {Case{"20260608,x,,20260609", 2, false}, Case{"20260608,20261332,20260230,99", 1, true},
          Case{"-5,2147483647,99999999999", 0, true}, Case{huge, 0, true}}) {
        KVT::Testing::LogCapture capture;
        KVTDictionaryStorage store;
        store.SetString("dailyWinStreakWeekData", c.stored);
        store.SetInt("highestWinStreak", 4);
        // The same manager loads every case, so each load must replace the earlier days: the third
        // case expects none although the second kept one.
        m.LoadMyData(store);
        EXPECT_EQ(m.activityDates.size(), c.kept) << c.stored.substr(0, 40);
        EXPECT_EQ(capture.errors.size(), c.logged ? 1u : 0u) << c.stored.substr(0, 40);
        EXPECT_EQ(m.highestWinStreak, 4) << "the rest of the record loads";
    }
}

TEST_F(StreakRecord, AStoredNoAdsItemOfZeroLengthIsDropped) {
    KVTDictionaryStorage store;
    // Both keys are present, so it is the zero length that drops the item. With 600 seconds and
    // the same time of use it has ten minutes left and stays.
    store.SetFloat("StreakSubscriptionActiveDuration", 0.0f);
    store.SetDateTime("StreakSubscriptionActiveTimeUsed", KVTDateTime::UtcNow());
    m.LoadMyData(store);
    EXPECT_FALSE(m.IsSubscriptionItemActive());
    store.SetFloat("StreakSubscriptionActiveDuration", 600.0f);
    m.LoadMyData(store);
    EXPECT_TRUE(m.IsSubscriptionItemActive());
}

TEST_F(StreakRecord, RemoteValuesThatBreakTheRulesFallBackToTheDefaults) {
    struct Case {
        std::map<std::string, std::string> values;
        const char* error;
        // The expected values in the order the cases list them; the error is null where the
        // settings must be accepted without any log line.
        int frequency, freezeOffset, unlock, capacity, subscriptionOffset;
    };
    // Besides single values out of range, the schedule may not clash with itself. By default
    // freezes come at 3, then 7, 14, 21, so a no-ads offset of 14 meets a regular freeze and 3
    // meets the unlock. An unlock at 9 would come after the first regular freeze at 7. The last
    // case is valid: freezes at 7, 17, 27 miss both the unlock at 3 and the no-ads offset 5.
    const Case cases[] = {
        {{{"daily_streak_reward_frequency", "0"}},
         "Streak reward frequency cannot be <= 0, resetting to default",
         7,
         7,
         3,
         3,
         5},
        {{{"daily_streak_freeze_reward_offset", "-1"}},
         "Freeze reward offset must be >= 0, resetting to defaults",
         7,
         7,
         3,
         3,
         5},
        {{{"daily_streak_freeze_capacity", "0"}},
         "Streak freeze capacity is less than 1, resetting freeze capacity to default",
         7,
         7,
         3,
         3,
         5},
        {{{"daily_streak_subscription_time_2", "0"}},
         "Invalid temporary subscription time, resetting to defaults",
         7,
         7,
         3,
         3,
         5},
        {{{"daily_streak_subscription_offset", "14"}},
         "Streak freeze and temporary subscription are configured for the same day",
         7,
         7,
         3,
         3,
         5},
        {{{"daily_streak_subscription_offset", "3"}},
         "Streak freeze unlock and temporary subscription are configured for the same day",
         7,
         7,
         3,
         3,
         5},
        {{{"daily_streak_freeze_unlock", "9"}},
         "First streak freeze cannot be awarded before streak freezes are unlocked",
         7,
         7,
         3,
         3,
         5},
        {{{"daily_streak_reward_frequency", "10"}, {"daily_streak_freeze_capacity", "5"}},
         nullptr,
         10,
         7,
         3,
         5,
         5},
    };
    for (const Case& c : cases) {
        KVT::Testing::LogCapture capture;
        // The whole map is replaced, so a bad value from one case does not reach the next, and
        // settings absent from it take their defaults.
        remote.values = c.values;
        m.ActivateRemoteConfigValues();
        const auto& f = *m.streakFreezeInventory;
        EXPECT_EQ(f.streakFrequency, c.frequency);
        EXPECT_EQ(f.streakOffset, c.freezeOffset);
        EXPECT_EQ(f.streakRequiredToUnlock, c.unlock);
        EXPECT_EQ(f.maxNormalFreezes, c.capacity);
        EXPECT_EQ(m.streakSubscriptionInventory->streakOffset, c.subscriptionOffset);
        if (c.error)
            EXPECT_TRUE(HasError(capture, c.error)) << c.error;
        else
            EXPECT_TRUE(capture.errors.empty());
    }
    // Both times are bad, so the whole list returns to 60 and 120 minutes, and the cap is 120
    // again.
    remote.values = {{"daily_streak_subscription_time_1", "-3"},
                     {"daily_streak_subscription_time_2", "0"}};
    KVT::Testing::LogCapture capture;
    m.ActivateRemoteConfigValues();
    EXPECT_EQ(capture.errors.size(), 2u) << "one line per bad element";
    EXPECT_EQ(m.streakSubscriptionInventory->subscriptionTimes,
              (std::vector<std::int32_t>{60, 120}));
    EXPECT_EQ(m.streakSubscriptionInventory->maxSubscriptionTime, 120);
    remote.values = {{"daily_streak_enabled", "false"}};
    m.ActivateRemoteConfigValues();
    EXPECT_FALSE(KVT::DailyStreak::KVTDailyStreakManager::IsFeatureAvailable());
}

TEST_F(StreakRecord, TheCloudMergeTakesUnionsAndNeverLowersTheFreezes) {
    WinDays(Day(2026, 6, 8), 2);
    m.streakFreezeInventory->freezesAvailable = 2;
    KVTDictionaryStorage cloud;
    cloud.SetDateTime("lastWinDate", DateTime(2026, 6, 5, 10, 0, 0));
    // The local days are 8 and 9 June. The cloud adds 4 and 5 June, while the word and the
    // impossible date are dropped, which makes four.
    cloud.SetString("dailyWinStreakWeekData", "20260604,20260605,bad,20261340");
    cloud.SetInt("StreakFreezeFreezesAvailable", 1);
    cloud.SetInt("highestWinStreak", 12);
    cloud.SetBool("seenNoAdsPrompt", true);
    KVTDictionaryStorage previous;
    m.MergeNewDataFromCloud(cloud, previous);
    EXPECT_EQ(m.activityDates.size(), 4u);
    EXPECT_EQ(Freezes(), 2) << "a lower cloud count keeps the local one";
    EXPECT_EQ(m.highestWinStreak, 12);
    EXPECT_TRUE(m.seenNoAdsPrompt);
    // The later of the two last wins is kept, here the local one, together with its time of day.
    EXPECT_EQ(m.lastWinDate, DateTime(2026, 6, 9, 12, 0, 0));

    // Merging the same cloud again adds no days. This time its count is higher than the local 2,
    // so it is taken, but only up to the capacity of 3.
    cloud.SetInt("StreakFreezeFreezesAvailable", 99);
    cloud.SetBool("showUiTrackerBadge", true);
    m.MergeNewDataFromCloud(cloud, previous);
    EXPECT_EQ(Freezes(), 3) << "a cloud count is clamped to the capacity";
    EXPECT_TRUE(m.showUiTrackerBadge);
}

TEST_F(StreakRecord, ACloudWinOfTodayIsLoggedAndSharedFreezeDaysCountOnce) {
    WinDays(Day(2026, 6, 6), 2);  // last win 7 June
    m.freezeDates = {Code(Day(2026, 6, 8)), Code(Day(2026, 6, 9))};
    m.streakFreezeInventory->freezesAvailable = 0;
    KVTDictionaryStorage cloud, previous;
    // The cloud stores no list of won days here, so its last win date is the only sign of today's
    // win, and the merge has to log the day from it.
    cloud.SetDateTime("lastWinDate", DateTime(2026, 6, 10, 8, 0, 0));
    cloud.SetString("dailyWinStreakFreezeWeekData", "20260608,20260609");
    cloud.SetInt("StreakFreezeFreezesAvailable", 3);
    m.MergeNewDataFromCloud(cloud, previous);
    EXPECT_TRUE(m.IsActivityLogged(KVTDateTime::Now()));
    // The merged last win is today, so the shared days lie before it: no discount.
    EXPECT_EQ(Freezes(), 3);
}

TEST_F(StreakRecord, TheAccountResetClearsTheStreak) {
    WinDays(Day(2026, 6, 8), 2);
    m.streakFreezeInventory->freezesAvailable = 2;
    m.highestWinStreak = 5;
    m.lastPopupStreakShown = 3;
    m.showUiTrackerBadge = true;
    // Everything checked after the reset is first given a value other than its default, including
    // a running no-ads item, so a field the reset misses cannot pass unnoticed.
    m.streakSubscriptionInventory->AwardSubscriptionTime(30);
    m.ResetPlayerAccountData();
    EXPECT_TRUE(m.activityDates.empty());
    EXPECT_EQ(Freezes(), 0);
    EXPECT_EQ(m.highestWinStreak, 0);
    // Back to -1 and not 0, the same as for an empty store, so the popups can start again from a
    // streak of one.
    EXPECT_EQ(m.lastPopupStreakShown, -1);
    EXPECT_EQ(m.lastWinDate, DateTime::MinValue());
    EXPECT_FALSE(m.showUiTrackerBadge);
    EXPECT_FALSE(m.IsSubscriptionItemActive());
}

class StreakRestore : public StreakFixture {
protected:
    // The configuration is installed for the whole process, not for this fixture, so the
    // destructor has to put an empty one back or later tests would run with this salt.
    StreakRestore() {
        auto configuration =
            KVTAppConfiguration::FromText("DailyStreakRestoreMD5Salt = 0a1b2c3d4e5\n");
        KVTAppConfiguration::Install(configuration);
    }
    ~StreakRestore() override { KVTAppConfiguration::Install(KVTAppConfiguration()); }
    // The hash covers the value exactly as the link carries it, followed by the salt, so blanks
    // and signs are part of what is hashed.
    static std::string Hash(const std::string& value) {
        return KVT::Common::KVTUtil::CalcMD5(value + "0a1b2c3d4e5");
    }
};

TEST_F(StreakRestore, ALinkRaisesTheStreakWithTheFreezesOfTheNewLengths) {
    WinDays(Day(2026, 5, 29), 12);  // streak 12, last win yesterday
    // The restored streak ends yesterday, since today has not been won: 30 days back from 9 June
    // start on 11 May. Only lengths above the old 12 can bring freezes, so 3 and 7 are not awarded
    // again.
    m.AttemptRestoreStreakFromUrl("30", Hash("30"));
    EXPECT_EQ(m.GetCurrentStreak(), 30);
    EXPECT_FALSE(m.IsActivityLogged(KVTDateTime::Now()));
    EXPECT_TRUE(m.IsActivityLogged(Day(2026, 5, 11)));
    EXPECT_FALSE(m.IsActivityLogged(Day(2026, 5, 10)));
    EXPECT_EQ(Freezes(), 3) << "lengths 14, 21 and 28 award, up to the capacity";
    EXPECT_EQ(m.lastWinDate.Date(), DateTime(2026, 6, 9));
    EXPECT_EQ(m.highestWinStreak, 30);
    // The hash is right, so the link is turned down only because 10 is less than the current 30.
    m.AttemptRestoreStreakFromUrl("10", Hash("10"));
    EXPECT_EQ(m.GetCurrentStreak(), 30) << "a restore never lowers a streak";
}

// The value is read as the framework reads an integer: blanks around it and a
// plus sign are allowed.
TEST_F(StreakRestore, TheValueReadsAsTheFrameworksIntegers) {
    WinDays(Day(2026, 6, 8), 2);
    // The hash is taken over the text with its blanks and plus sign; hashing the bare number would
    // not match.
    m.AttemptRestoreStreakFromUrl(" +30 ", Hash(" +30 "));
    EXPECT_EQ(m.GetCurrentStreak(), 30);
}

TEST_F(StreakRestore, BadLinksChangeNothingAndAreLogged) {
    WinDays(Day(2026, 6, 8), 2);
    struct Case {
        std::string value, hash;
        const char* error;
    };
    // The first two fail on the hash: one belongs to another value, one is empty. The others carry
    // a matching hash so that they get as far as the number check, where a letter O in place of a
    // zero, a zero streak and a number too large for 32 bits are turned down.
    const Case cases[] = {
        {"30", Hash("31"), "Streak restore hash code does not match"},
        {"30", "", "Streak restore hash code does not match"},
        {"3O", Hash("3O"), "Streak restore value is not a streak"},
        {"0", Hash("0"), "Streak restore value is not a streak"},
        {"99999999999", Hash("99999999999"), "Streak restore value is not a streak"},
    };
    for (const Case& c : cases) {
        KVT::Testing::LogCapture capture;
        m.AttemptRestoreStreakFromUrl(c.value, c.hash);
        EXPECT_EQ(m.GetCurrentStreak(), 2) << c.value;
        EXPECT_TRUE(HasError(capture, c.error)) << c.value;
    }
    // The salt is removed from the configuration, but Hash still uses it, so even a link that was
    // good before must be refused now.
    KVTAppConfiguration::Install(KVTAppConfiguration());
    KVT::Testing::LogCapture capture;
    m.AttemptRestoreStreakFromUrl("30", Hash("30"));
    EXPECT_EQ(m.GetCurrentStreak(), 2) << "without the salt every restore is refused";
    EXPECT_EQ(capture.errors.size(), 1u);
    EXPECT_EQ(capture.All().find("0a1b2c3d4e5"), std::string::npos) << "the salt is never logged";
}

TEST_F(StreakRestore, TheLargestStreakIsCappedBelowTheSetLimit) {
    // Too large a value is cut down, not refused. The number of stored days equals the streak, so
    // the days are consecutive and none lies outside it.
    m.AttemptRestoreStreakFromUrl("100000", Hash("100000"));
    EXPECT_EQ(m.GetCurrentStreak(), 7304);
    EXPECT_EQ(m.activityDates.size(), 7304u);
}

TEST_F(StreakRecord, TheCardGameLogsOnlyCompletedGamesUnlessRoundsActivate) {
    bool won = false;
    // The hook captures the local by reference, so changing won later changes what the manager is
    // told.
    m.hooks.hasGameBeenWon = [&won] { return won; };
    EXPECT_TRUE(m.ShouldAvoidLoggingStreakForCurrentDeal(nullptr));
    won = true;
    EXPECT_FALSE(m.ShouldAvoidLoggingStreakForCurrentDeal(nullptr))
        << "no current deal does not matter in the card game";
    EXPECT_EQ(m.dailyStreakEndResultText(), "Another day played: your streak keeps growing!");
    // With this setting an unfinished game counts too, so won goes back to false below and the day
    // is still logged. The result text changes with it.
    remote.values = {{"daily_streak_multi_deal_activation", "true"}};
    m.ActivateRemoteConfigValues();
    won = false;
    EXPECT_FALSE(m.ShouldAvoidLoggingStreakForCurrentDeal(nullptr));
    EXPECT_EQ(m.dailyStreakEndResultText(), "You're on a roll this game!");
    EXPECT_TRUE(KVT::DailyStreak::KVTDailyStreakManager::IsFeatureAvailable())
        << "the card game switches the streak on by default";
}

// The button counts as handled even when neither screen is showing: the call returns true but
// opens nothing. From the play menu and from the game results the hub opens with the same PlayMenu
// entry point, the one that plays no freeze flight.
TEST_F(StreakRecord, TheTrackerButtonOpensTheHubOnlyWhereTheCardGameAllowsIt) {
    int opened = 0;
    bool menu = false, results = false;
    m.hooks.showDailyStreakHub = [&opened](auto entry) {
        EXPECT_EQ(entry,
                  KVT::DailyStreak::KVTDailyStreakManager::DailyStreakHubEntryPoint::PlayMenu);
        ++opened;
    };
    m.hooks.isPlayMenuVisible = [&menu] { return menu; };
    m.hooks.isGameResultsShowing = [&results] { return results; };
    EXPECT_TRUE(m.ShouldOverrideOnUITrackerButton());
    EXPECT_TRUE(m.CallOverrideUITrackerButtonAction());
    EXPECT_EQ(opened, 0);
    menu = true;
    m.CallOverrideUITrackerButtonAction();
    EXPECT_EQ(opened, 1);
    // This has to be checked before the results click, which logs the event; after that the log
    // could not tell which click it came from.
    EXPECT_FALSE(Logged("StreakGameResultsClick"));
    menu = false;
    results = true;
    m.CallOverrideUITrackerButtonAction();
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(Logged("StreakGameResultsClick"));
}

}  // namespace
}  // namespace StreakTest
