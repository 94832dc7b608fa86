// The notification manager's refresh, come-back reminders, permission flow
// and received history, over the recording device.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/services/KVTNotificationRequestCodes.h"
#include "services/notifications/KVTNotificationReceivedHistoryArchive.h"
#include "services/notifications/tests/NotificationFixture.h"

namespace {

using KVT::Common::KVTNotification;
using KVT::Common::KVTNotificationManager;
using KVT::Platform::KVTNotificationPermission;
using KVT::System::DateTime;
using KVT::System::DateTimeKind;
using KVT::Testing::NotificationFixture;
using KVT::Testing::Provider;

DateTime Local(int y, int mo, int d, int h, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local);
}

// Converts to the unit of the device's fireTimeUtcMs by dividing the ticks since 1970 by the ticks
// in a millisecond. The argument has to be in UTC already, as nothing is converted here.
std::int64_t UtcMs(DateTime utc) {
    return (utc - DateTime::UnixEpoch()).Ticks() / KVT::System::TimeSpan::TicksPerMillisecond;
}

TEST(NotificationManager, WithoutPermissionARefreshCancelsEveryKindAndAsksNoProvider) {
    NotificationFixture fx;
    Provider provider;
    // Due tomorrow, so only the missing permission can keep it off the device.
    provider.list = {NotificationFixture::At(1, Local(2027, 6, 11, 10))};
    fx.manager.RegisterNotificationProvider(provider);
    fx.manager.OnAdParamsReady();
    fx.device.permission = KVTNotificationPermission::Denied;
    // Only the call log is emptied, so the counts below belong to the second refresh alone. The
    // notifications placed by the first one are still in device.scheduled.
    fx.device.calls.clear();
    EXPECT_TRUE(fx.manager.RefreshLocalNotifications().empty());
    EXPECT_EQ(provider.asked, 1);  // only the refresh of OnAdParamsReady
    // The bare name counts the calls whatever their argument, one for each known request code,
    // while the next check picks out a single code.
    EXPECT_EQ(fx.device.CountCalls("cancelNotification"), KVT::Common::ALL_REQUEST_CODES.size());
    EXPECT_EQ(fx.device.CountCalls("cancelNotification -5"), 1u);
    // This also proves that the cancel calls removed what the first refresh had scheduled.
    EXPECT_TRUE(fx.device.scheduled.empty());
    EXPECT_TRUE(fx.manager.previouslyScheduledNotifications().empty());
}

TEST(NotificationManager, ProvidersAreAskedInRegistrationOrderOnceEach) {
    NotificationFixture fx;
    Provider first, second;
    first.list = {NotificationFixture::At(1, Local(2027, 6, 11, 10)),
                  NotificationFixture::At(2, Local(2027, 6, 10, 12))};  // exactly now: kept
    second.list = {NotificationFixture::At(15, Local(2027, 6, 10, 11, 59, 59))};  // past
    fx.manager.RegisterNotificationProvider(first);
    fx.manager.RegisterNotificationProvider(second);
    // A repeated registration must not add a second entry, or first would be asked twice and its
    // notifications would appear twice in the result.
    fx.manager.RegisterNotificationProvider(first);
    const auto result = fx.manager.RefreshLocalNotifications();
    ASSERT_EQ(result.size(), 3u);  // the dropped one stays in the result
    EXPECT_EQ(result[0].requestCode, 1);
    EXPECT_EQ(result[2].requestCode, 15);
    EXPECT_EQ(first.asked, 1);
    // Code 15 was due at 11:59:59, one second before the pinned noon, so it is returned to the
    // caller but never reaches the device.
    EXPECT_EQ(fx.ScheduledCodes(), (std::vector<std::int32_t>{1, 2}));
    fx.manager.UnRegisterNotificationProvider(first);
    // The count staying at 1 shows that the removed provider is no longer asked.
    fx.manager.RefreshLocalNotifications();
    EXPECT_EQ(first.asked, 1);
}

TEST(NotificationManager, AThrowingProviderLosesOnlyItsOwnNotifications) {
    NotificationFixture fx;
    Provider failing, later;
    failing.throws = true;
    later.list = {NotificationFixture::At(1, Local(2027, 6, 11, 10))};
    // The failing provider is registered first on purpose: the later one is reached only if the
    // exception is caught for each provider and not around the whole loop.
    fx.manager.RegisterNotificationProvider(failing);
    fx.manager.RegisterNotificationProvider(later);
    fx.manager.OnAdParamsReady();
    // Provider notifications come first in registration order, followed by the three come-back
    // reminders.
    EXPECT_EQ(fx.ScheduledCodes(), (std::vector<std::int32_t>{1, 7, 8, 9}));
}

TEST(NotificationManager, ADeviceFailureIsLoggedAndTheRefreshGoesOn) {
    NotificationFixture fx;
    Provider provider;
    provider.list = {NotificationFixture::At(1, Local(2027, 6, 11, 10))};
    fx.manager.RegisterNotificationProvider(provider);
    // Makes the recorder fail on this one call, as a real device might.
    fx.device.failing.insert("scheduleNotification");
    // The result lists what the refresh meant to schedule, so its size does not tell whether the
    // device accepted anything.
    EXPECT_EQ(fx.manager.RefreshLocalNotifications().size(), 1u);
    ASSERT_FALSE(fx.errors.empty());
    // rfind with position 0 is a starts-with test; the rest of the message comes from the failure
    // itself and is left open.
    EXPECT_EQ(fx.errors[0].rfind("Failed to schedule notification: ", 0), 0u);
}

TEST(NotificationManager, ComeBackRemindersWaitForTheAdParams) {
    NotificationFixture fx;
    fx.manager.DoFirstUpdate();
    // Permission is there and no provider is registered, so the empty result comes from the
    // missing ad params alone.
    EXPECT_TRUE(fx.manager.RefreshLocalNotifications().empty());
    fx.ads.NotifyAdParamsReceived();  // runs the registered callback: a refresh
    EXPECT_TRUE(fx.manager.adParamsReady());
    ASSERT_EQ(fx.ScheduledCodes(), (std::vector<std::int32_t>{7, 8, 9}));
    const auto& first = fx.manager.previouslyScheduledNotifications()[0];
    // The default for the first reminder is 14 days: 10 June plus 14 gives 24 June, at 19:00 local
    // time. The same 14 appears in the user info below.
    EXPECT_EQ(first.fireDate, Local(2027, 6, 24, 19));
    EXPECT_EQ(first.notificationChannelID, "ComeBackNotificationChannelID");
    EXPECT_EQ(first.body, "COME_BACK_NOTIFICATION_MESSAGE_1");
    EXPECT_EQ(first.iconName, "ic_stat_onesignal_default");
    EXPECT_EQ(first.badgeCount, 0);
    // The whole text is compared, so the order of the keys counts too. The notification id in it
    // equals the request code 7.
    EXPECT_EQ(KVT::Common::UserInfoToJson(first.userInfo),
              R"({"comeBackNotificationDay":1,"parameter_notification_id":7,)"
              R"("parameter_notification_time_interval":14})");
    // The third reminder lies 60 days ahead: 20 days to the end of June, 31 in July and 9 in
    // August.
    EXPECT_EQ(fx.manager.previouslyScheduledNotifications()[2].fireDate, Local(2027, 8, 9, 19));
}

TEST(NotificationManager, TheAdParamsSwitchAndDayOverridesShapeTheReminders) {
    struct Case {
        const char* enabled;
        const char* day1;
        int hour;  // local time of the refresh
        std::vector<std::int32_t> scheduled;
    };
    // The day value is added to today's date and the hour is fixed at 19:00. So "3" gives 13 June
    // and "0" gives 10 June, which is still ahead at 12:00 but past at 20:00, where only code 7
    // drops out.
    const Case cases[] = {
        {"false", "3", 12, {}},
        {"true", "3", 12, {7, 8, 9}},
        {"true", "0", 12, {7, 8, 9}},  // today 19:00, still ahead
        {"true", "0", 20, {8, 9}},     // today 19:00 has passed
    };
    for (const auto& c : cases) {
        // A new fixture for each case keeps ad params and scheduled notifications from leaking
        // into the next one.
        NotificationFixture fx;
        fx.SetLocalNow(Local(2027, 6, 10, c.hour));
        fx.ads.adParams["ComeBackNotificationsEnabled"] = c.enabled;
        fx.ads.adParams["ComeBackNotificationsDay1"] = c.day1;
        // Clock and ad params must be set before this call, because it refreshes at once with the
        // values it finds.
        fx.manager.OnAdParamsReady();
        EXPECT_EQ(fx.ScheduledCodes(), c.scheduled) << c.enabled << " " << c.day1 << " " << c.hour;
    }
}

TEST(NotificationManager, RemindersFireAtSevenInTheEveningAcrossDaylightSavingChanges) {
    // Europe/Berlin: summer time starts 2027-03-28 and ends 2027-10-31.
    struct Case {
        DateTime now;
        DateTime expectedUtc;
    };
    // Each reminder is due 14 calendar days later at 19:00 local time. From 20 March that is 3
    // April in summer time, so 17:00 UTC; from 20 October it is 3 November in winter time, so
    // 18:00 UTC. The last case starts half an hour before the clocks go forward. Adding 14 times
    // 24 hours instead would shift the local hour.
    const Case cases[] = {
        {Local(2027, 3, 20, 9), DateTime(2027, 4, 3, 17, 0, 0, DateTimeKind::Utc)},
        {Local(2027, 10, 20, 9), DateTime(2027, 11, 3, 18, 0, 0, DateTimeKind::Utc)},
        {Local(2027, 3, 28, 1, 30), DateTime(2027, 4, 11, 17, 0, 0, DateTimeKind::Utc)},
    };
    for (const auto& c : cases) {
        NotificationFixture fx;
        fx.SetLocalNow(c.now);
        fx.manager.OnAdParamsReady();
        ASSERT_EQ(fx.device.scheduled.size(), 3u);
        // The device form is compared, since a wrong zone conversion would not show in the local
        // fireDate.
        EXPECT_EQ(fx.device.scheduled[0].fireTimeUtcMs, UtcMs(c.expectedUtc));
    }
}

TEST(NotificationManager, TheGenericPromptLeadsToTheSystemPrompt) {
    NotificationFixture fx;
    // Enabled already: nothing shown.
    EXPECT_FALSE(fx.manager.AttemptToShowGenericNotificationPermissionPrompt(
        "ComeBackNotificationChannelID", "", "", "", nullptr));
    fx.device.permission = KVTNotificationPermission::NotRequested;
    int callbacks = 0;
    EXPECT_TRUE(fx.manager.AttemptToShowGenericNotificationPermissionPrompt(
        "ComeBackNotificationChannelID", "", "", "", [&] { ++callbacks; }));
    // The callback has run although no button was pressed yet, so it reports that the prompt was
    // shown and not what the player chose.
    EXPECT_EQ(callbacks, 1);
    ASSERT_EQ(fx.ui.messageBoxes.size(), 1u);
    // A copy, so the button action stays valid even if the recorder's list changes while it runs.
    const auto box = fx.ui.messageBoxes[0];
    // Empty title and text arguments fall back to default texts, seen here as their keys.
    EXPECT_EQ(box.title, "GREAT_JOB");
    EXPECT_EQ(box.message, "ANDROID_COMEBACK_HOOK_PROMPT_BODY");
    EXPECT_EQ(box.button1.text, "NO_THANKS");
    EXPECT_EQ(box.button2.text, "YES");
    // Yes: the system prompt is requested, and the answer comes a frame later.
    box.button2.action();
    EXPECT_EQ(fx.device.CountCalls("RequestPermission"), 1u);
    // An update before the answer must not schedule anything.
    fx.manager.DoUpdate({});
    EXPECT_TRUE(fx.device.scheduled.empty());
    fx.device.AnswerPermissionRequest(true);
    fx.manager.OnAdParamsReady();  // reminders need the ad params
    // The line above may have scheduled the reminders itself. Clearing them makes sure that the
    // codes found below come from the refresh that DoUpdate runs on the answer.
    fx.device.scheduled.clear();
    fx.manager.DoUpdate({});
    EXPECT_EQ(fx.ScheduledCodes(), (std::vector<std::int32_t>{7, 8, 9}));
    std::vector<std::string> names;
    for (const auto& e : fx.analytics.events) names.push_back(e.name);
    EXPECT_EQ(names.back(), "ClickedAllowOSNotificationPrompt");
}

// Once permission is denied, Yes leads to the settings page through the openAppNotificationsPage
// callback, and no system prompt is requested.
TEST(NotificationManager, WithPermissionDeniedYesOpensTheSettingsPage) {
    NotificationFixture fx;
    fx.device.permission = KVTNotificationPermission::Denied;
    int opened = 0;
    fx.manager.openAppNotificationsPage = [&] { ++opened; };
    ASSERT_TRUE(fx.manager.AttemptToShowGenericNotificationPermissionPrompt(
        "ComeBackNotificationChannelID", "Title", "Text", "icon", nullptr));
    fx.ui.messageBoxes[0].button2.action();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(fx.device.CountCalls("RequestPermission"), 0u);
    // The event differs from the one sent on the system prompt path, so the two routes can be told
    // apart in analytics.
    EXPECT_EQ(fx.analytics.events.back().name, "GoToOSSettings");
}

TEST(NotificationManager, APendingPromptRunsOnceEvenWhenTheGenericPromptDeclines) {
    NotificationFixture fx;  // notifications enabled: the generic prompt declines
    // Nothing has been stored for this trigger yet, hence false.
    EXPECT_FALSE(fx.manager.AttemptToShowPendingNotificationPermissionPrompt("AfterGame"));
    fx.manager.SetPendingNotificationPermissionPrompt("AfterGame", "ComeBackNotificationChannelID",
                                                      "", "", "", nullptr);
    // True means that a stored prompt was found and used up, not that a box appeared. The call
    // after it finds nothing left.
    EXPECT_TRUE(fx.manager.AttemptToShowPendingNotificationPermissionPrompt("AfterGame"));
    EXPECT_FALSE(fx.manager.AttemptToShowPendingNotificationPermissionPrompt("AfterGame"));
    EXPECT_TRUE(fx.ui.messageBoxes.empty());
}

TEST(NotificationManager, TheReceivedHistoryReportsThePreviousRunsDueNotifications) {
    // Lives outside the block because it carries the saved history from the first run to the
    // second.
    KVT::Common::KVTDictionaryStorage store;
    {
        // The block ends the first run before the second fixture is built, as both install the
        // same process-wide clock and analytics.
        NotificationFixture fx(true);
        KVT::Common::KVTDictionaryStorage empty;
        fx.manager.LoadMyData(empty);
        Provider provider;
        for (int i = 0; i < 7; ++i)
            provider.list.push_back(NotificationFixture::At(20 + i, Local(2027, 6, 10 + i, 13)));
        fx.manager.RegisterNotificationProvider(provider);
        fx.manager.RefreshLocalNotifications();
        fx.manager.SaveMyData(store);
    }
    NotificationFixture fx(true);
    // Codes 20 to 26 are due at 13:00 on 10 to 16 June. At 14:00 on 13 June the first four have
    // passed, and they are reported newest first with the Berlin summer offset.
    fx.SetLocalNow(Local(2027, 6, 13, 14));
    fx.manager.LoadMyData(store);
    KVTNotificationManager::StartParameters parameters;
    fx.manager.AddOnStartParameters(parameters);
    EXPECT_EQ(parameters["notification_received"],
              "23: 2027-06-13 13:00:00 +02,22: 2027-06-12 13:00:00 +02,"
              "21: 2027-06-11 13:00:00 +02,20: 2027-06-10 13:00:00 +02,");

    // Five at most; an unreadable history starts empty and adds nothing.
    fx.SetLocalNow(Local(2027, 7, 1, 12));
    KVTNotificationManager::StartParameters later;
    fx.manager.AddOnStartParameters(later);
    // Each entry ends in a comma, so counting commas counts entries. All seven are due by now, and
    // reaching five shows that the entries reported before were not used up.
    EXPECT_EQ(std::count(later["notification_received"].begin(),
                         later["notification_received"].end(), ','),
              5);
    KVT::Common::KVTDictionaryStorage broken;
    broken.SetString("NoteReceived_SESSION_SCHEDULE", std::string_view("{not json"));
    // Loading replaces the history held so far, so nothing from the good store may survive the
    // broken text.
    fx.manager.LoadMyData(broken);
    KVTNotificationManager::StartParameters none;
    fx.manager.AddOnStartParameters(none);
    // The key is left out altogether; an empty value would not pass.
    EXPECT_FALSE(none.contains("notification_received"));
}

TEST(NotificationManager, WithoutTrackingNothingIsStored) {
    NotificationFixture fx;
    KVT::Common::KVTDictionaryStorage store;
    fx.manager.LoadMyData(store);
    fx.manager.RefreshLocalNotifications();
    fx.manager.SaveMyData(store);
    // The archive stays null even after a load, a refresh and a save, so each of these has to work
    // without it.
    EXPECT_EQ(fx.manager.notificationReceivedArchive(), nullptr);
    EXPECT_FALSE(store.HasKey("NoteReceived_SESSION_SCHEDULE"));
}

}  // namespace
