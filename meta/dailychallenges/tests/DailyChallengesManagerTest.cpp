// The daily challenges manager through a test subclass: the viewable months
// and playable days, reminders, links, records, the badge, storage, cloud
// merge, the account reset and the deal fetch against a loopback service.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/util/KVTCulture.h"
#include "meta/dailychallenges/tests/DailyChallengesTestSupport.h"
#include "services/rest/tests/RESTTestFixture.h"
#include "services/rest/tests/ScriptedHttpServer.h"

namespace DailyChallengesTest {
namespace {

using KVT::Common::KVTDailyChallengesManager;
using KVT::Common::KVTDictionaryStorage;
using KVT::Common::KVTLinkManager;

// The base fixture supplies the clock, the recorders for notifications, analytics and message
// boxes, and SetNow. The clock starts at noon on 15 March 2024, so a test that does not call
// SetNow runs at that moment.
class DailyChallengesManager : public DailyChallengesFixture {
protected:
    TestDailyChallenges dc;
};

// The rows fix two limits that differ: a month opens by whole months, a day by its distance from
// today. Two months are open without a campaign, and play reaches seven days ahead. With now on 15
// March, 22 March is playable while 23 March can be viewed but not played.
TEST_F(DailyChallengesManager, MonthsAndDaysOpenAroundTheFifteenthOfMarch) {
    struct Case {
        DateTime now, date;
        bool viewMonth, play;
    };
    const DateTime mid(2024, 3, 15, 12, 0, 0);
    // Neighbouring rows sit on each side of a limit, so an error of one day fails a row. 31
    // January and 1 February bound the past. For the future, 24 March plus seven days is 31 March,
    // which leaves April closed even at 23:00; 25 March plus seven is 1 April, which opens it. The
    // time of day plays no part. The last row crosses a year, from January back to December.
    for (const Case& c : {
             Case{mid, DateTime(2024, 1, 31), false, false},
             Case{mid, DateTime(2024, 2, 1), true, true},
             Case{mid, DateTime(2024, 3, 15), true, true},
             Case{mid, DateTime(2024, 3, 22), true, true},
             Case{mid, DateTime(2024, 3, 23), true, false},
             Case{mid, DateTime(2024, 4, 1), false, false},
             Case{DateTime(2024, 3, 24, 23, 0, 0), DateTime(2024, 4, 1), false, false},
             Case{DateTime(2024, 3, 25, 0, 0, 0), DateTime(2024, 4, 1), true, true},
             Case{DateTime(2024, 1, 10), DateTime(2023, 12, 5), true, true},
         }) {
        EXPECT_EQ(KVTDailyChallengesManager::CanViewMonth(c.date, c.now), c.viewMonth)
            << c.date.Ticks() << " at " << c.now.Ticks();
        EXPECT_EQ(KVTDailyChallengesManager::CanPlayChallenge(c.date, c.now), c.play)
            << c.date.Ticks();
        // The leaderboard follows the play rule and not the month rule: for 23 March the month is
        // viewable, yet the leaderboard is refused.
        EXPECT_EQ(dc.CanViewLeaderboardForChallenge(c.date, c.now), c.play);
    }
    EXPECT_EQ(dc.numViewableMonths(), 2);
    EXPECT_FALSE(dc.ShouldShowRVForDate(mid));
    EXPECT_FALSE(dc.ShouldShowFutureDCEndGamePopup(dc.DealDaily(mid)));
}

TEST_F(DailyChallengesManager, AnalyticsLabelsAndRegionalDates) {
    // The label compares calendar days, not moments: 23:00 on 15 March is eleven hours after the
    // clock's noon and still counts as current.
    EXPECT_EQ(dc.GetDCType(DateTime(2024, 3, 15, 23, 0, 0)), "Current");
    EXPECT_EQ(dc.GetDCType(DateTime(2024, 3, 14)), "Previous");
    EXPECT_EQ(dc.GetDCType(DateTime(2024, 3, 16)), "Future");
    // The culture is set before formatting because the result depends on it: en-US puts the month
    // first, drops leading zeros and shortens the year to two digits.
    KVT::Common::KVTCulture::SetCurrent(KVT::Common::KVTCulture("en-US"));
    EXPECT_EQ(KVTDailyChallengesManager::FormatDailyChallengeDateRegionAware(DateTime(2024, 3, 5)),
              "3/5/24");
}

TEST_F(DailyChallengesManager, RemindersFireOnTheFiveDaysAfterScheduling) {
    // 19:00 is an hour before the default reminder time of 20:00. The refresh stores the
    // scheduling day without its time, and the reminder days are counted from that stored day.
    SetNow(DateTime(2024, 3, 1, 19, 0, 0));
    dc.notificationsEnabled = true;
    dc.RefreshNotifications();
    EXPECT_EQ(dc.notificationsScheduledDate, DateTime(2024, 3, 1));
    EXPECT_EQ(notifications.refreshes, 1);
    // Refreshing after today's reminder time still schedules all five.
    SetNow(DateTime(2024, 3, 1, 21, 0, 0));
    // The list is built again from the stored day on each call, while the current time merely
    // filters it. At 21:00 on 1 March nothing is lost, because the first reminder falls on 2
    // March.
    const auto list = dc.GetLocalNotificationsToSchedule();
    ASSERT_EQ(list.size(), 5u);
    // Counted from 1 March these are 1, 2, 3, 7 and 30 days later.
    const int days[] = {2, 3, 4, 8, 31};
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& n = list[i];
        EXPECT_EQ(n.fireDate, DateTime(2024, 3, days[i], 20, 0, 0));
        // Request codes run 0, -1, -2, -3, -4. The cast has to come before the minus, since
        // negating the unsigned index would wrap to a huge value.
        EXPECT_EQ(n.requestCode, -static_cast<int>(i));
        EXPECT_EQ(n.notificationChannelID, "DailyNotificationChannelID");
        EXPECT_EQ(n.largeIconName, "icon_calendar_notification_large");
        EXPECT_EQ(n.iconName, notifications.DefaultSmallIconName());
        ASSERT_TRUE(n.userInfo.has_value());
        // std::get throws when the variant holds another alternative, so these three checks cover
        // the stored type as well as the value: a bool for the marker and 64-bit integers for the
        // two numbers.
        EXPECT_EQ(std::get<bool>(n.userInfo->at("isDailyChallengeReminder")), true);
        EXPECT_EQ(std::get<std::int64_t>(n.userInfo->at("parameter_notification_time_interval")),
                  KVTDailyChallengesManager::NOTIFICATION_DAYS[i]);
        EXPECT_EQ(std::get<std::int64_t>(n.userInfo->at("parameter_notification_id")),
                  n.requestCode);
    }
    // The question is asked by calendar day: 9:00 matches the reminder due at 20:00 on 8 March. 5
    // March lies four days after scheduling, which is not one of the reminder days.
    EXPECT_TRUE(dc.IsNotificationScheduledForDate(DateTime(2024, 3, 8, 9, 0, 0)));
    EXPECT_FALSE(dc.IsNotificationScheduledForDate(DateTime(2024, 3, 5)));
    // Days already past are dropped; reminders off schedule nothing.
    SetNow(DateTime(2024, 3, 5, 12, 0, 0));
    // At noon on 5 March the reminders of the 2nd, 3rd and 4th are over, which leaves those of the
    // 8th and the 31st.
    EXPECT_EQ(dc.GetLocalNotificationsToSchedule().size(), 2u);
    dc.DisableNotifications();
    EXPECT_TRUE(dc.GetLocalNotificationsToSchedule().empty());
    EXPECT_FALSE(dc.IsNotificationScheduledForDate(DateTime(2024, 3, 8)));
}

TEST_F(DailyChallengesManager, SwitchingRemindersOnFollowsThePermission) {
    // The optional tells a callback that answered false from one that was not called at all.
    std::optional<bool> answer;
    // grantOnRegister is the recorder's reply to the permission request. A refusal leaves
    // reminders off and still has to reach the callback, or a waiting screen would not learn the
    // outcome.
    notifications.grantOnRegister = false;
    dc.EnableNotifications([&](bool on) { answer = on; }, true);
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(dc.notificationsEnabled);
    notifications.grantOnRegister = true;
    dc.EnableNotifications([&](bool on) { answer = on; }, true);
    EXPECT_EQ(answer, true);
    EXPECT_TRUE(dc.notificationsEnabled);
    // The count is one after two attempts, so the refused attempt did not refresh the schedule.
    EXPECT_EQ(notifications.refreshes, 1);
    // The platform switched notifications off: so do the reminders, and the
    // showing screen is told.
    std::optional<bool> told;
    // The change is reported to the calendar screen, so the test has to say that this screen is on
    // top before the app resumes.
    dc.isDailyChallengesScreenOnTop = [] { return true; };
    dc.onNotificationsEnabledStateChanged = [&](bool on) { told = on; };
    notifications.permissionStatus = KVT::Common::KVTINotificationManager::PermissionStatus::Denied;
    // Resuming is where the manager compares its own switch with the platform's permission.
    // Nothing else here tells it that the permission was taken away.
    dc.OnAppResume();
    EXPECT_FALSE(dc.notificationsEnabled);
    EXPECT_EQ(told, false);
    // Switching off also goes through a refresh, which raises the count from one to two.
    EXPECT_EQ(notifications.refreshes, 2);
}

TEST_F(DailyChallengesManager, ReminderLinksOpenTheCalendarAtTheirDay) {
    using Status = KVTLinkManager::LinkStatus;
    // One link object serves the whole test; each step changes its value or its type and keeps the
    // rest.
    KVTLinkManager::PendingLink link;
    link.linkType = KVTLinkManager::LinkType::Notification;
    link.handledKey = "isdailychallengereminder";
    std::vector<std::string> shown;
    // The entry point arrives as a string_view, so it is copied into a string that outlives the
    // call.
    dc.showDailyChallengesScreen = [&](std::string_view entry) { shown.emplace_back(entry); };
    int dismissed = 0;
    dc.dismissPlayMenu = [&] { ++dismissed; };

    // The day is written month, day, year with leading zeros. Handling the link stores that day,
    // marks it for selection, opens the screen and closes the play menu. A notification link
    // passes an empty entry point.
    link.queryParameters[link.handledKey] = "03-15-2024";
    EXPECT_EQ(dc.AttemptHandleLink(link, KVTLinkManager::LinkReceived), Status::Handle);
    EXPECT_EQ(dc.selectedCalendarDate, DateTime(2024, 3, 15));
    EXPECT_TRUE(dc.shouldSelectDateFromDeeplink());
    EXPECT_EQ(shown, std::vector<std::string>{""});
    EXPECT_EQ(dismissed, 1);

    {
        // The inner scope ends the log capture before the later steps run.
        KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
        // A year-first value does not match the expected form. The link is handled all the same:
        // the screen opens, but no day is marked, so the selection left by the previous link has
        // to be cleared.
        link.queryParameters[link.handledKey] = "2024-03-15";
        link.linkType = KVTLinkManager::LinkType::DeepLink;
        EXPECT_EQ(dc.AttemptHandleLink(link, KVTLinkManager::LinkReceived), Status::Handle);
        EXPECT_TRUE(
            log.Contains("Failed to parse date \"2024-03-15\" from Daily Challenge deep link"));
        EXPECT_FALSE(dc.shouldSelectDateFromDeeplink());
        EXPECT_EQ(shown.back(), "DCDeepLink");
    }

    // Another view on top waits; the UI manager's refusal passes through.
    dc.isOtherViewThanPlayMenuOnTop = [] { return true; };
    EXPECT_EQ(dc.AttemptHandleLink(link, KVTLinkManager::ViewDismissed), Status::Wait);
    dc.isOtherViewThanPlayMenuOnTop = [] { return false; };
    dc.canDeepLinkToView = [] { return Status::Cancel; };
    EXPECT_EQ(dc.AttemptHandleLink(link, KVTLinkManager::ViewDismissed), Status::Cancel);
    // The count of two comes from the two handled links above; neither Wait nor Cancel opened the
    // screen.
    EXPECT_EQ(shown.size(), 2u);

    // The calendar on top selects a playable day and consumes the link.
    std::vector<DateTime> selected;
    dc.isDailyChallengesScreenOnTop = [] { return true; };
    dc.selectDateOnDailyChallengesScreen = [&](DateTime d) { selected.push_back(d); };
    // With the screen already showing there is nothing to open, so both links end as Cancel. 10
    // March is selected. 30 April is far more than seven days after 15 March, so it is dropped
    // without a selection.
    for (const char* value : {"03-10-2024", "04-30-2024"}) {
        link.queryParameters[link.handledKey] = value;
        EXPECT_EQ(dc.AttemptHandleLink(link, KVTLinkManager::LinkReceived), Status::Cancel);
    }
    EXPECT_EQ(selected, std::vector<DateTime>{DateTime(2024, 3, 10)});
    // MinValue stands for "no date". 30 February has the right form but does not exist, so
    // checking the form alone would not be enough.
    EXPECT_EQ(KVTDailyChallengesManager::ParseLinkDate(""), DateTime::MinValue());
    EXPECT_EQ(KVTDailyChallengesManager::ParseLinkDate("02-30-2024"), DateTime::MinValue());
}

TEST_F(DailyChallengesManager, OnlyTheFirstLateCrownAfterJeweledOnesAsksForItsPrompt) {
    // Crowns won on time do not raise the flag by themselves; they are the earlier wins that make
    // the first late one worth explaining.
    for (int d = 1; d <= 3; ++d)
        dc.SetDataForDay(DateTime(2024, 3, d), Status::CompletedOnTime, 10, 60, 30);
    EXPECT_FALSE(dc.needsToSeeNonJeweledPrompt);
    dc.SetDataForDay(DateTime(2024, 3, 4), Status::CompletedLate, 10, 60, 30);
    EXPECT_TRUE(dc.needsToSeeNonJeweledPrompt);
    // Showing the prompt clears the flag, and the next late day does not raise it again. That is
    // why 5 March gets no prompt and the box count stays at one.
    EXPECT_TRUE(dc.AttemptToShowLateCrownPrompt(DateTime(2024, 3, 4)));
    EXPECT_FALSE(dc.needsToSeeNonJeweledPrompt);
    dc.SetDataForDay(DateTime(2024, 3, 5), Status::CompletedLate, 10, 60, 30);
    EXPECT_FALSE(dc.needsToSeeNonJeweledPrompt);
    EXPECT_FALSE(dc.AttemptToShowLateCrownPrompt(DateTime(2024, 3, 5)));
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    EXPECT_TRUE(ui.messageBoxes[0].button2Hidden);
    // The late-crown prompt keeps the reminder prompt away for a day.
    EXPECT_EQ(dc.notificationPrompt->earliestDisplayDate, DateTime(2024, 3, 16, 12, 0, 0));
}

TEST_F(DailyChallengesManager, PlayingADailyClearsTheBadgeWhichStopsAfterThreeRemovals) {
    // Installing in January puts the install date well over a week back, so it cannot be what
    // hides the badge in the rounds below.
    dc.installTime = [] { return DateTime(2024, 1, 1); };
    EXPECT_TRUE(dc.ShouldBadgeFeature());
    // The rounds play on 25 March, 4 April and 14 April. Each marks the badge, moves the clock,
    // then deals that day's challenge. Ten days between deals keep the week of silence after one
    // deal from reaching into the next round.
    for (int i = 1; i <= 3; ++i) {
        dc.MarkFeatureBadged();
        SetNow(DateTime(2024, 3, 15).AddDays(10 * i));
        dc.DealDaily(DateTime(2024, 3, 15).AddDays(10 * i));
        EXPECT_FALSE(dc.featureIsBadged);
        EXPECT_EQ(dc.numTimesBadgeRemoved, i);
        EXPECT_EQ(dc.lastDailyChallengeDealtAtTime, serverTime.now);
        // Not while a daily challenge is dealt, nor in the week after one.
        EXPECT_FALSE(dc.ShouldBadgeFeature());
        // The dealt game blocks the badge as well, so it is removed to show that the recent deal
        // time is enough to hide it.
        dc.deal.reset();
        EXPECT_FALSE(dc.ShouldBadgeFeature());
        SetNow(serverTime.now.AddDays(7));
        // Exactly seven days after the deal the badge may return, so the limit itself counts as
        // passed. After the third removal it stays away although the week is over.
        EXPECT_EQ(dc.ShouldBadgeFeature(), i < 3);
    }
    // Each of the three rounds leaves one event.
    EXPECT_EQ(std::count_if(analytics.events.begin(), analytics.events.end(),
                            [](const auto& e) { return e.name == "DailyChallengeBadge"; }),
              3);
    // A fresh install waits a week.
    dc.numTimesBadgeRemoved = 0;
    dc.installTime = [this] { return serverTime.now.AddDays(-6); };
    EXPECT_FALSE(dc.ShouldBadgeFeature());
}

// Values are chosen to differ from their defaults, such as hour 9 against the default 20, so a
// field that was not saved or not read back shows up as a mismatch.
TEST_F(DailyChallengesManager, SavesEveryKeyAndLoadsDefaultsForMissingOnes) {
    KVTDictionaryStorage store;
    dc.hasViewedDailyChallengeMenu = true;
    dc.notificationsEnabled = true;
    dc.notificationHour = 9;
    dc.numTimesBadgeRemoved = 2;
    dc.needsToShowNonPerfectPrompt = true;
    dc.lastDailyChallengeDealtAtTime = DateTime(2024, 3, 14, 8, 0, 0);
    dc.notificationPrompt->numTimesDisplayed = 2;
    dc.stuckPrompt->hasBeenDismissed = true;
    dc.dailyChallengeCampaign->campaignID = "winter";
    dc.SetDataForDay(DateTime(2024, 3, 2), Status::CompletedOnTime, 10, 60, 30);
    auto cached = dc.CreateGameDeal();
    cached->LoadEncodedDealOrder("14T1");
    dc.AddWinningDealToCache(cached);
    // One call also writes the state of the parts the manager owns: the prompts, the campaign, the
    // archives and the deal cache all go into the same storage.
    dc.SaveMyData(store);
    // These strings are the format of a player's save. Renaming one would make existing saves look
    // as if the key were missing, and the field would fall back to its default. A failure prints
    // the key concerned.
    for (const char* key : {"HasViewedDailyChallengeMenu",
                            "DailyChallengeMenuLastShown",
                            "DailyChallengeCurrentDealIsReplay",
                            "DailyChallengeNumConsecutiveFailedHints",
                            "DailyChallengeHasShownStuckPromptThisDeal",
                            "DailyChallengeHasViewedFirstTrophy",
                            "DailyChallengeNeedToSeeNonJeweledPrompt",
                            "DailyChallengeNeedToSeePerfectPrompt",
                            "DailyChallengeLastDealtAtTime",
                            "DailyChallengeLastCalendarViewTime",
                            "DailyChallengeBadgeRemovedCount",
                            "DailyChallengeHasSeenCloudSavePromptForJeweledCrown",
                            "DailyChallengeHasSeenCloudSavePromptForTrophy",
                            "DailyChallengeNotificationsEnabled",
                            "DailyChallengeNotificationTime_Hour",
                            "DailyChallengeNotificationTime_Minute",
                            "DailyChallengeNotificationScheduledDate",
                            "DCDealCount",
                            "DailyChallengeNotificationPromptNumTimesDisplayed",
                            "DailyChallengeStuckPromptHasBeenDismissed",
                            "DailyChallengeCampaignCurrentDailyChallengeCampaignID",
                            "DailyChallengeInGameReminderLastDisplayedDate",
                            "DailyChallengesArchivesOldestMonthArchiveCode"})
        EXPECT_TRUE(store.HasKey(key)) << key;

    // A second manager shares nothing with the first but the storage, so whatever it holds after
    // loading came through the saved keys.
    TestDailyChallenges loaded;
    loaded.LoadMyData(store);
    EXPECT_TRUE(loaded.hasViewedDailyChallengeMenu);
    EXPECT_TRUE(loaded.notificationsEnabled);
    EXPECT_EQ(loaded.notificationHour, 9);
    EXPECT_EQ(loaded.numTimesBadgeRemoved, 2);
    EXPECT_TRUE(loaded.needsToShowNonPerfectPrompt);
    EXPECT_EQ(loaded.lastDailyChallengeDealtAtTime, DateTime(2024, 3, 14, 8, 0, 0));
    EXPECT_EQ(loaded.notificationPrompt->numTimesDisplayed, 2);
    EXPECT_TRUE(loaded.stuckPrompt->hasBeenDismissed);
    EXPECT_EQ(loaded.dailyChallengeCampaign->campaignID, "winter");
    EXPECT_EQ(loaded.archives().GetStatusForDay(DateTime(2024, 3, 2)), Status::CompletedOnTime);
    EXPECT_EQ(loaded.GetCurrentCacheSize(0), 1);

    // Missing keys take their defaults; the perfect prompt's follows the game.
    KVTDictionaryStorage empty;
    TestDailyChallenges fresh;
    // This has to be set before loading, because the default for the missing perfect-prompt key is
    // worked out during the load.
    fresh.perfectGames = true;
    fresh.LoadMyData(empty);
    EXPECT_FALSE(fresh.hasViewedDailyChallengeMenu);
    EXPECT_EQ(fresh.notificationHour, 20);
    EXPECT_EQ(fresh.notificationMinute, 0);
    EXPECT_EQ(fresh.uiLastShown, DateTime::MinValue());
    EXPECT_TRUE(fresh.needsToShowNonPerfectPrompt);
    EXPECT_FALSE(fresh.archives().hasPlayedAnyChallenges());
}

TEST_F(DailyChallengesManager, CloudMergeTakesTheArchivesAndTheFlagsThatOnlyTurnOneWay) {
    // This manager plays the other device: its saved cloud data is merged into the one under test.
    TestDailyChallenges other;
    other.SetDataForDay(DateTime(2024, 3, 3), Status::CompletedLate, 5, 60, 30);
    other.hasViewedDailyChallengeMenu = true;
    other.needsToSeeNonJeweledPrompt = false;
    KVTDictionaryStorage cloud;
    other.SaveFreeToGallionCloudData(cloud);
    EXPECT_TRUE(cloud.HasKey("HasViewedDailyChallengeMenu"));
    // The reminder switch stays with the device and is left out of the cloud data, unlike the
    // viewed flags and the archives.
    EXPECT_FALSE(cloud.HasKey("DailyChallengeNotificationsEnabled"));
    // Written straight into the storage, so the merge meets a flag that the other manager itself
    // did not have set.
    cloud.SetBool("DailyChallengeHasViewedFirstTrophy", true);

    dc.SetDataForDay(DateTime(2024, 3, 2), Status::CompletedOnTime, 10, 60, 30);
    // The local flag starts out true and the cloud's is false. After the merge it must be false,
    // because a prompt already dealt with on one device is not due on another.
    dc.needsToSeeNonJeweledPrompt = true;
    KVTDictionaryStorage previous;
    dc.MergeNewDataFromCloud(cloud, previous);
    // The two devices completed different days and both survive, so the merge joins the archives
    // instead of replacing one with the other.
    EXPECT_EQ(dc.archives().GetStatusForDay(DateTime(2024, 3, 3)), Status::CompletedLate);
    EXPECT_EQ(dc.archives().GetStatusForDay(DateTime(2024, 3, 2)), Status::CompletedOnTime);
    EXPECT_FALSE(dc.needsToSeeNonJeweledPrompt);
    EXPECT_TRUE(dc.hasViewedDailyChallengeMenu);
    EXPECT_TRUE(dc.hasViewedFirstTrophy);
    // A cloud copy with the flags the other way round changes nothing.
    KVTDictionaryStorage back;
    // Viewed flags turn from false to true and the prompt flag from true to false. A stale copy
    // carrying the opposite values must not undo either, or a finished introduction would come
    // back.
    back.SetBool("HasViewedDailyChallengeMenu", false);
    back.SetBool("DailyChallengeNeedToSeeNonJeweledPrompt", true);
    dc.MergeNewDataFromCloud(back, previous);
    EXPECT_TRUE(dc.hasViewedDailyChallengeMenu);
    EXPECT_FALSE(dc.needsToSeeNonJeweledPrompt);
}

TEST_F(DailyChallengesManager, AnAccountResetKeepsPromptsCampaignAndBadgeCount) {
    // Each field gets a value other than its default, for otherwise a reset that did nothing could
    // not be told from one that worked.
    dc.hasViewedDailyChallengeMenu = dc.notificationsEnabled = dc.hasViewedFirstTrophy = true;
    dc.numConsecutiveFailedHints = 2;
    dc.notificationHour = 7;
    dc.numTimesBadgeRemoved = 2;
    dc.needsToShowNonPerfectPrompt = true;
    dc.hasSeenCloudSavePromptForTrophy = true;
    dc.lastDailyChallengeDealtAtTime = DateTime(2024, 3, 1);
    dc.notificationPrompt->numTimesDisplayed = 1;
    dc.SetDataForDay(DateTime(2024, 3, 2), Status::CompletedOnTime, 10, 60, 30);
    dc.ResetPlayerAccountData();
    // The three flags are joined with "or", so a single one left set fails the check.
    EXPECT_FALSE(dc.hasViewedDailyChallengeMenu || dc.notificationsEnabled ||
                 dc.hasViewedFirstTrophy);
    EXPECT_EQ(dc.numConsecutiveFailedHints, 0);
    // The hour returns to 20, the same default that loading an empty storage gives.
    EXPECT_EQ(dc.notificationHour, 20);
    EXPECT_EQ(dc.lastDailyChallengeDealtAtTime, DateTime::MinValue());
    EXPECT_FALSE(dc.archives().hasPlayedAnyChallenges());
    // From here on the values must survive. They count what this player has already been shown,
    // and clearing them would bring those prompts and the badge round again.
    EXPECT_EQ(dc.numTimesBadgeRemoved, 2);
    EXPECT_TRUE(dc.needsToShowNonPerfectPrompt);
    EXPECT_TRUE(dc.hasSeenCloudSavePromptForTrophy);
    EXPECT_EQ(dc.notificationPrompt->numTimesDisplayed, 1);
}

TEST_F(DailyChallengesManager, TheCacheDropsDealsOfDaysNoLongerPlayableOrCompleted) {
    // Builds a deal for a chosen day without the network. It keeps a pointer to the manager's
    // deck, so the manager has to outlive it; here the fixture owns the manager.
    auto dealOn = [this](DateTime day, std::int32_t id) {
        auto deal = std::make_shared<KVT::Testing::PlainDeal>(DealType::Daily, &dc.deck, day);
        deal->gameId = id;
        return deal;
    };
    dc.AddWinningDealToCache(dealOn(DateTime(2024, 3, 14), 1));
    // The cache looks deals up by calendar day, so 18:00 finds the deal stored for midnight.
    EXPECT_TRUE(dc.CacheContainsDate(DateTime(2024, 3, 14, 18, 0, 0)));
    EXPECT_TRUE(dc.IsChallengeCached(DateTime(2024, 3, 14)));
    EXPECT_FALSE(dc.CacheContainsDate(DateTime(2024, 3, 13)));
    EXPECT_TRUE(dc.CheckIfCacheIsValid());
    // The result tells whether the cache was in order: true when nothing had to go, false when a
    // deal was dropped.
    EXPECT_TRUE(dc.ClearInvalidCachedDeals());
    // Completing the day is what makes its cached deal invalid; the deal itself has not changed.
    // CheckIfCacheIsValid merely reports this, and the deal stays until ClearInvalidCachedDeals
    // removes it.
    dc.SetDataForDay(DateTime(2024, 3, 14), Status::CompletedOnTime, 1, 1, 1);
    EXPECT_FALSE(dc.CheckIfCacheIsValid());
    EXPECT_FALSE(dc.ClearInvalidCachedDeals());
    EXPECT_FALSE(dc.HasCachedWinningDeals(0));
    // A whole cache is dropped by a fill when one deal is no longer valid.
    dc.AddWinningDealToCache(dealOn(DateTime(2023, 12, 1), 2));
    dc.ValidateCache();
    EXPECT_EQ(dc.GetCurrentCacheSize(0), 0);
}

// These tests send real requests to a server on the local machine, so the fixture builds on the
// network one and brings its own clock and manager.
class DailyChallengesDeals : public Services::Testing::RESTTestFixture {
protected:
    DailyChallengesDeals() {
        // Local time is fixed to UTC so the host's zone cannot move a date to a neighbouring day.
        // tzset makes the C library take up the changed variable.
        setenv("TZ", "UTC", 1);
        tzset();
        serverTime.now = DateTime(2024, 3, 15, 12, 0, 0);
        // The base address and the request path join to /dc/deal, the path for which the tests
        // script their replies.
        dc.baseURL = server.BaseUrl() + "/dc";
        dc.winningDealsRequestURL = "deal";
    }
    ~DailyChallengesDeals() override { unsetenv("TZ"); }
    // The deal the manager gives for the day, none when it gives none.
    std::optional<TestDailyChallenges::DealPtr> Fetch(DateTime day) {
        // Two levels of "nothing" are kept apart: an empty optional means no answer came, while an
        // optional holding a null pointer means the manager answered without a deal.
        std::optional<TestDailyChallenges::DealPtr> got;
        dc.GetChallengeForDay(day, serverTime.now, [&](auto deal) { got = deal; });
        EXPECT_TRUE(PumpUntil([&] { return got.has_value(); }));
        return got;
    }

    // Members are destroyed in reverse order, so the manager goes first, while the clock and the
    // server it uses still exist.
    Services::Testing::ScriptedHttpServer server;
    SettableServerTime serverTime;
    TestDailyChallenges dc;
};

TEST_F(DailyChallengesDeals, ADayIsFetchedAsASignedRequestAndOnlyAGoodReplyGivesADeal) {
    const std::string good = "<deal><id>42</id><deck>d</deck><solution>s</solution></deal>";
    struct Case {
        int status;
        std::string body;
        bool deal;
    };
    // The bad replies fail in different ways: XML without deck and solution, text that is no XML,
    // and a good body under status 500, which shows that the status counts even when the body
    // could be read.
    for (const Case& c : {Case{200, good, true}, Case{200, "<deal><id>1</id></deal>", false},
                          Case{200, "not xml", false}, Case{500, good, false}}) {
        server.Reply("/dc/deal", Services::Testing::ScriptedReply{c.status, c.body});
        const auto got = Fetch(DateTime(2024, 3, 10));
        // Stops here if no answer came, since the next line reads the optional.
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got != nullptr, c.deal) << c.status << " " << c.body;
        if (*got) {
            EXPECT_EQ((*got)->gameId, 42);
            EXPECT_EQ((*got)->date, DateTime(2024, 3, 10));
        }
        // Each round must send a new request for the same day. That holds because a deal fetched
        // this way is not put into the cache; otherwise the first good reply would answer the
        // later rounds.
        const auto seen = server.Requests().back();
        EXPECT_EQ(seen.method, "GET");
        // The request writes the date without leading zeros, unlike the dates in reminder links.
        EXPECT_EQ(seen.Query("date"), "3-10-2024");
        EXPECT_FALSE(seen.Query("signature").empty());
    }
    // A cached day answers at once, with no request.
    const auto requests = server.Requests().size();
    server.Reply("/dc/deal", Services::Testing::ScriptedReply{200, good});
    // Filling runs in the background, so the loop is pumped until the cache is full. One request
    // is enough, and it asks for today, 15 March.
    dc.FillCache();
    ASSERT_TRUE(PumpUntil([&] { return dc.IsCacheFull(); }));
    EXPECT_TRUE(dc.CacheContainsDate(DateTime(2024, 3, 15)));
    EXPECT_EQ(server.Requests().size(), requests + 1);
    bool answered = false;
    // No pumping follows this call: the callback has to run before GetChallengeForDay returns, and
    // the deal carries the mark of a cached one.
    dc.GetChallengeForDay(DateTime(2024, 3, 15), serverTime.now,
                          [&](auto deal) { answered = deal != nullptr && deal->isFromCache; });
    EXPECT_TRUE(answered);
    EXPECT_EQ(server.Requests().size(), requests + 1);
}

TEST_F(DailyChallengesDeals, TheRunningRequestIsHandedOutAndACancelledOneNeverAnswers) {
    server.Reply("/dc/deal",
                 Services::Testing::ScriptedReply{
                     200, "<deal><id>7</id><deck>d</deck><solution>s</solution></deal>"});
    int cancelledAnswers = 0;
    // The callback counts its calls instead of setting a flag, so even one late answer would be
    // seen at the end.
    KVT::Common::KVTNetworkRequestHandle cancelled = dc.GetChallengeForDay(
        DateTime(2024, 3, 9), serverTime.now, [&](auto) { ++cancelledAnswers; });
    EXPECT_TRUE(cancelled.IsPending());
    cancelled.Cancel();
    EXPECT_FALSE(cancelled.IsPending());

    // A second request starts right after the cancelled one, which shows that cancelling does not
    // block later fetches.
    std::optional<TestDailyChallenges::DealPtr> got;
    KVT::Common::KVTNetworkRequestHandle running =
        dc.GetChallengeForDay(DateTime(2024, 3, 10), serverTime.now, [&](auto d) { got = d; });
    EXPECT_TRUE(running.IsPending());
    ASSERT_TRUE(PumpUntil([&] { return got.has_value(); }));
    EXPECT_NE(*got, nullptr);
    EXPECT_FALSE(running.IsPending()) << "answered";
    // Pumping for another 100 milliseconds gives an answer to the cancelled request time to
    // arrive. Checking at once would pass even if it were still on its way.
    const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(100);
    PumpUntil([&] { return std::chrono::steady_clock::now() > settle; });
    EXPECT_EQ(cancelledAnswers, 0);

    // A cached day answers at once and hands out no request.
    dc.AddWinningDealToCache(*got);
    bool answered = false;
    KVT::Common::KVTNetworkRequestHandle none = dc.GetChallengeForDay(
        DateTime(2024, 3, 10), serverTime.now, [&](auto d) { answered = d != nullptr; });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(none.IsPending());
    // A handle without a request can still be cancelled, so a caller need not ask first whether
    // the day came from the cache.
    none.Cancel();
}

TEST_F(DailyChallengesDeals, ARequestInfoOfAnotherKindSendsNoParameters) {
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    // The function takes the base type by reference but needs the daily kind, which carries the
    // date. With a plain base object it logs an error and returns an empty optional rather than
    // parameters without a date.
    EXPECT_FALSE(dc.GetRequestParams(KVT::WinningDeals::KVTWinningDealRequestInfoBase(0)));
    EXPECT_TRUE(log.Contains("Info object is null or an incorrect type."));
    const auto params =
        dc.GetRequestParams(KVT::Common::KVTDailyChallengeRequestInfo(0, DateTime(2024, 2, 9)));
    ASSERT_TRUE(params.has_value());
    // The date is expected as the first parameter, so the order matters here as well as the form:
    // 9 February becomes 2-9-2024.
    EXPECT_EQ(params->front().second, "2-9-2024");
}

}  // namespace
}  // namespace DailyChallengesTest
