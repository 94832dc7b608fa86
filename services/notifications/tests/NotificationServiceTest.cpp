// The notification service's channels, API-level rules and the device form
// of a notification.
#include <gtest/gtest.h>

#include "services/notifications/tests/NotificationFixture.h"

namespace {

using KVT::Common::KVTAndroidNotificationService;
using KVT::Platform::KVTNotificationPermission;
using KVT::Platform::RecordingLocalNotificationPlatform;

using ComeBackService = KVT::Testing::ComeBackNotificationService;

TEST(NotificationService, ChannelsAndPermissionFollowTheApiLevel) {
    struct Case {
        int apiLevel;
        std::size_t channelCalls;
        bool allowedByDefault;
        bool answersAtOnce;
    };
    // Notification channels exist from API level 26, so level 25 creates none. From level 33 the
    // user has to grant notifications at run time, so only that case is not allowed by default and
    // leaves the answer open.
    for (const Case c :
         {Case{25, 0, true, true}, Case{32, 1, true, true}, Case{33, 1, false, false}}) {
        RecordingLocalNotificationPlatform device;
        device.apiLevel = c.apiLevel;
        device.permission = KVTNotificationPermission::NotRequested;
        ComeBackService service([&] { return &device; });
        service.Initialize();
        EXPECT_EQ(device.CountCalls("createNotificationChannel"), c.channelCalls) << c.apiLevel;
        EXPECT_EQ(service.AreLocalNotificationsAllowedByDefault(), c.allowedByDefault);
        int answers = 0;
        service.RegisterForLocalNotifications([&](bool) { ++answers; });
        EXPECT_EQ(answers, c.answersAtOnce ? 1 : 0) << c.apiLevel;
        // At 25 and 32 the callback has already run and this answer must not run it again. At 33
        // the answer is delivered by Update, so the total is 1 in each case.
        device.AnswerPermissionRequest(true);
        service.Update();
        EXPECT_EQ(answers, 1) << c.apiLevel;
    }
}

TEST(NotificationService, AMissingChannelIsLoggedAndCountsAsDisabled) {
    KVT::Testing::NotificationFixture fx;
    // The fixture's service supports just the come-back channel, so this ID was never created. The
    // lookup answers false instead of throwing.
    EXPECT_FALSE(fx.manager.AreChannelNotificationsEnabled("LeaguesSeasonsNotificationChannelID"));
    ASSERT_FALSE(fx.errors.empty());
    EXPECT_EQ(fx.errors.back(),
              "Failed to find Android notification channel with ID "
              "LeaguesSeasonsNotificationChannelID");
}

TEST(NotificationService, WithoutADeviceNothingIsScheduledAndTheFailureIsLogged) {
    std::vector<std::string> errors;
    const auto id = KVT::Common::KVTLogger::AddErrorListener(
        [&](const std::string& e) { errors.push_back(e); });
    // The getter throws instead of returning null. Initialize has to catch that, log it once and
    // leave the service in a disabled state.
    KVTAndroidNotificationService service([]() -> KVT::Platform::KVTILocalNotificationPlatform* {
        throw std::runtime_error("gone");
    });
    service.Initialize();
    // The listener refers to the local errors vector and is removed before the checks, so later
    // calls cannot add to the count.
    KVT::Common::KVTLogger::RemoveErrorListener(id);
    ASSERT_EQ(errors.size(), 1u);
    // Searched for rather than compared, because this listener gets the raw text, without the
    // fixture's cutting of the log prefix. The exception's own message follows on a second line.
    EXPECT_NE(errors[0].find("Failed to get the Android Notification Manager!\ngone"),
              std::string::npos);
    EXPECT_FALSE(service.localNotificationsEnabled());
    // These two calls have no check of their own: the test passes if neither throws without a
    // device.
    service.ScheduleLocalNotification(KVT::Common::KVTNotification("a", "b"));
    service.CancelAllLocalNotifications();
}

TEST(NotificationService, TheDeviceFormCarriesUserInfoAsJsonOrNothing) {
    // The fire date is local time, so the expected value below holds only in this zone: 01:00 in
    // the Berlin winter is midnight UTC.
    KVT::Testing::PinnedZone zone("Europe/Berlin");
    KVT::Common::KVTNotification n(3, 5, "ch", "t", "b", KVT::System::DateTime(2027, 1, 1, 1, 0, 0),
                                   "s", "l", std::nullopt);
    auto p = KVTAndroidNotificationService::ToPlatform(n);
    EXPECT_EQ(p.userInfo, "");
    EXPECT_EQ(p.fireTimeUtcMs, 1798761600000);  // 2027-01-01 00:00 UTC
    // User info that is present but empty gives the same empty text as none at all, not a pair of
    // braces.
    n.userInfo = KVT::Common::KVTNotificationUserInfo{};
    EXPECT_EQ(KVTAndroidNotificationService::ToPlatform(n).userInfo, "");
    n.userInfo = KVT::Common::KVTNotificationUserInfo{{"a", true}, {"b", std::string("x")}};
    n.interval = KVT::Common::RepeatInterval::Week;
    p = KVTAndroidNotificationService::ToPlatform(n);
    EXPECT_EQ(p.userInfo, R"({"a":true,"b":"x"})");
    // A weekly repeat is 604,800,000 milliseconds.
    EXPECT_EQ(p.repeatIntervalMs, 7LL * 24 * 3600 * 1000);
}

TEST(NotificationService, TheRecordReadsAsText) {
    KVT::Common::KVTNotification n(7, -1, "ch", "Title", "Body",
                                   KVT::System::DateTime(2027, 4, 3, 19, 0, 0), "s", "large",
                                   KVT::Common::KVTNotificationUserInfo{{"k", std::int64_t{1}}});
    // The text leaves out the small icon "s" given above. No interval was set, so it reads
    // NoRepeat.
    EXPECT_EQ(n.ToString(),
              "Notifications:KVTNotification: title: Title body: Body largeIconName: large "
              "requestCode: 7 notificationID: -1 notificationChannelID: ch "
              "fireDate: 2027-04-03 19:00:00 interval: NoRepeat userInfo: {\"k\":1}");
    // With neither title nor body there is nothing to show but the badge.
    EXPECT_TRUE(KVT::Common::KVTNotification(std::string(), std::string()).IsBadgeNotification());
}

}  // namespace
