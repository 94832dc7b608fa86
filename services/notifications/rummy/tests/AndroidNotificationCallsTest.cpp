// The game's notification service on an Android device: every call reaches
// the maker's plug-in or the platform's notification service by name, with
// its arguments in order, as the recording bridge logs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTNotificationRequestCodes.h"
#include "platform/notifications/KVTAndroidLocalNotifications.h"
#include "platform/tests/recorders/RecordingAndroidCallBridge.h"
#include "services/notifications/rummy/RummyAndroidNotificationService.h"

namespace {

using KVT::Platform::KVTAndroidLocalNotifications;
using KVT::Platform::Android::KVTAndroidValue;
using KVT::Platform::Android::Testing::RecordingAndroidCallBridge;
using Rummy::Notifications::RummyAndroidNotificationService;

// Kept as std::string so the tests can join class names and call texts with +.
const std::string kPlugin = KVTAndroidLocalNotifications::NATIVE_MANAGER_CLASS_NAME;
const std::string kService = KVTAndroidLocalNotifications::PLATFORM_SERVICE_CLASS_NAME;

// A device of an API level whose plug-in and service the bridge answers.
struct AndroidDevice {
    // The order matters: answers are scripted and the error listener added before Initialize,
    // because that is where the plug-in is fetched and a missing one is reported.
    explicit AndroidDevice(int api, bool pluginThere = true) : apiLevel(api) {
        // Left unscripted, instance() has no object to give, which stands for a device without the
        // plug-in.
        if (pluginThere) bridge.Script(kPlugin + ".instance()", bridge.Make(kPlugin));
        // Status 1 is "Allowed", so tests start with the permission granted unless they script
        // another status.
        bridge.Script(kService + ".getPermissionStatus()", 1);
        // Both lambdas capture this and look up their member when called, so the struct must stay
        // where it was built, and a device emplaced later is picked up.
        device.emplace(bridge, [this] { return apiLevel; });
        service.emplace([this] { return &*device; });
        errors = KVT::Common::KVTLogger::AddErrorListener([this](const std::string& e) {
            // The logger's prefix is cut off when present, so tests compare the bare message:
            // "[QVError] Failed" is stored as "Failed".
            const std::string prefix = "[QVError] ";
            logged.push_back(e.rfind(prefix, 0) == 0 ? e.substr(prefix.size()) : e);
        });
        service->Initialize();
    }
    // The listener writes into this object, so it has to go before the members do.
    ~AndroidDevice() { KVT::Common::KVTLogger::RemoveErrorListener(errors); }
    // Static calls are logged with a leading "static ", calls on an object with the class name
    // first. The prefix therefore also picks the kind: Calls(kPlugin) leaves out the static
    // instance() call.
    std::vector<std::string> Calls(const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& line : bridge.Log())
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }
    // A channel the device answers for that id.
    void Channel(const std::string& id, bool enabled) {
        // The script key holds the argument's type, not its value, so this channel is the answer
        // for whatever id is asked, until the next call of this helper replaces it.
        const auto channel = bridge.Make("android.app.NotificationChannel");
        bridge.Script(kService + ".getNotificationChannel(s)", channel);
        bridge.Script("android.app.NotificationChannel.getId()", id);
        bridge.Script("android.app.NotificationChannel.isEnabled()", enabled);
    }

    int apiLevel;
    RecordingAndroidCallBridge bridge;
    std::optional<KVTAndroidLocalNotifications> device;
    std::optional<RummyAndroidNotificationService> service;
    std::vector<std::string> logged;
    int errors = 0;
};

TEST(AndroidNotificationCalls, ThePluginIsObtainedOnceAndTheGamesChannelsCreatedFromApi26) {
    struct Case {
        int api;
        std::vector<std::string> channels;
    };
    const std::string create = kPlugin + ".createNotificationChannel(";
    // The two cases sit on either side of the limit: API 25 creates nothing, API 26 creates the
    // come-back and goals channels in that order.
    for (const auto& c :
         {Case{25, {}}, Case{26,
                             {create + "s:ComeBackNotificationChannelID,s:Rummy Notifications,s:"
                                       "Notifications for Rummy,i:2)",
                              create + "s:NewGoalsNotificationChannelID,s:Rummy Goals,s:Goals "
                                       "reminder,i:2)"}}}) {
        AndroidDevice a(c.api);
        // Holds for both levels: the plug-in is fetched exactly once even where no channel is
        // created.
        EXPECT_EQ(a.Calls("static " + kPlugin),
                  std::vector<std::string>{"static " + kPlugin + ".instance()"});
        EXPECT_EQ(a.Calls(create), c.channels) << c.api;
        EXPECT_TRUE(a.logged.empty());
    }
}

// Fire dates are local times: the test runs in UTC.
struct UtcZone {
    // Changing TZ alone is not enough; tzset makes the C library's local time conversions follow
    // it.
    UtcZone() {
        if (const char* old = std::getenv("TZ")) saved = old;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~UtcZone() {
        // An empty saved value means TZ was not set before (or was empty), so it is removed, not
        // set to an empty text.
        if (saved.empty())
            unsetenv("TZ");
        else
            setenv("TZ", saved.c_str(), 1);
        tzset();
    }
    std::string saved;
};

TEST(AndroidNotificationCalls, ScheduleCancelClearAndDeleteReachThePluginWithTheirArguments) {
    // Set before anything is scheduled, because the expected milliseconds below hold only if local
    // midnight is midnight UTC.
    UtcZone zone;
    AndroidDevice a(33);
    KVT::Common::KVTNotification n(7, 12, "ComeBackNotificationChannelID", "Title", "Body",
                                   KVT::System::DateTime(2027, 1, 1, 0, 0, 0), "small", "large",
                                   KVT::Common::KVTNotificationUserInfo{{"k", std::string("v")}});
    // A daily repeat reaches the plug-in as its length in milliseconds: 24 x 3600 x 1000 =
    // 86400000.
    n.interval = KVT::Common::RepeatInterval::Day;
    a.bridge.ClearLog();
    a.service->ScheduleLocalNotification(n);
    // The second call covers the absent values: no user info is sent as an empty text, and no
    // repeat as an interval of 0.
    n.userInfo.reset();
    n.interval = KVT::Common::RepeatInterval::NoRepeat;
    a.service->ScheduleLocalNotification(n);
    // Midnight of 1 January 2027 is 20819 days after the epoch, so the fire time is 20819 x
    // 86400000 = 1798761600000. The body is sent twice in a row, and the user info goes last as
    // JSON.
    EXPECT_EQ(
        a.Calls(kPlugin),
        (std::vector<std::string>{
            kPlugin + ".scheduleNotification(l:1798761600000,l:86400000,i:7,i:12,s:"
                      "ComeBackNotificationChannelID,s:Title,s:Body,s:Body,s:small,s:large,s:{"
                      "\"k\":\"v\"})",
            kPlugin + ".scheduleNotification(l:1798761600000,l:0,i:7,i:12,s:"
                      "ComeBackNotificationChannelID,s:Title,s:Body,s:Body,s:small,s:large,s:)"}));

    // Emptied before each step, so the counts and lists below hold that step's calls alone.
    a.bridge.ClearLog();
    a.service->CancelAllLocalNotifications();
    const auto cancels = a.Calls(kPlugin + ".cancelNotification(");
    // An ASSERT, because the loop indexes the code table by the number of cancels and would run
    // past its end if there were more.
    ASSERT_EQ(cancels.size(), KVT::Common::ALL_REQUEST_CODES.size());
    for (std::size_t i = 0; i < cancels.size(); ++i)
        EXPECT_EQ(cancels[i],
                  kPlugin + ".cancelNotification(i:" +
                      std::to_string(static_cast<int>(KVT::Common::ALL_REQUEST_CODES[i])) + ")");
    // A minus sign right after the type mark can only come from a negative code.
    EXPECT_TRUE(std::any_of(cancels.begin(), cancels.end(), [](const auto& c) {
        return c.find("(i:-") != std::string::npos;
    })) << "negative request codes are cancelled too";

    a.bridge.ClearLog();
    a.service->ClearAllLocalNotifications();
    a.service->DeleteNotificationChannel("NewGoalsNotificationChannelID");
    EXPECT_EQ(a.Calls(kPlugin),
              (std::vector<std::string>{
                  kPlugin + ".clearAllNotifications()",
                  kPlugin + ".deleteNotificationChannel(s:NewGoalsNotificationChannelID)"}));
}

TEST(AndroidNotificationCalls, ThePermissionAndChannelsAreReadFromThePlatformService) {
    AndroidDevice a(33);
    struct Case {
        int status;
        bool enabled, denied;
        const char* name;
    };
    // Enabled and denied are not opposites: statuses 0 and 4 are neither, since the player has not
    // decided yet. Only 1 is enabled, while 2, 3 and 5 are denied.
    for (const auto& c :
         {Case{0, false, false, "NotRequested"}, Case{1, true, false, "Allowed"},
          Case{2, false, true, "Denied"}, Case{3, false, true, "DeniedDontAskAgain"},
          Case{4, false, false, "RequestPending"},
          Case{5, false, true, "NotificationsBlockedForApp"}}) {
        a.bridge.Script(kService + ".getPermissionStatus()", c.status);
        EXPECT_EQ(a.service->localNotificationsEnabled(), c.enabled) << c.name;
        EXPECT_EQ(a.service->localNotificationsDenied(), c.denied) << c.name;
        EXPECT_EQ(a.service->notificationStatus(), c.name);
    }
    // The loop ended on status 5; going back to allowed leaves the channel as the only thing that
    // can turn the next answers off.
    a.bridge.Script(kService + ".getPermissionStatus()", 1);
    a.Channel("NewGoalsNotificationChannelID", false);
    EXPECT_FALSE(a.service->AreChannelNotificationsEnabled("NewGoalsNotificationChannelID"));
    a.Channel("ComeBackNotificationChannelID", true);
    // Drops the lookup of the goals channel, so that exactly one lookup is expected below.
    a.bridge.ClearLog();
    EXPECT_TRUE(a.service->AreChannelNotificationsEnabled("ComeBackNotificationChannelID"));
    EXPECT_EQ(a.Calls("static " + kService + ".getNotificationChannel"),
              std::vector<std::string>{"static " + kService +
                                       ".getNotificationChannel(s:ComeBackNotificationChannelID)"});
    // The device answers a channel with an empty id: there is none.
    a.Channel("", true);
    EXPECT_FALSE(a.service->AreChannelNotificationsEnabled("LeaguesSeasonsNotificationChannelID"));
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // logged.
    ASSERT_FALSE(a.logged.empty());
    EXPECT_EQ(a.logged.back(),
              "Failed to find Android notification channel with ID "
              "LeaguesSeasonsNotificationChannelID");
    // An unreadable status is reported and counts as not enabled.
    a.bridge.throwing.insert(kService + ".getPermissionStatus");
    EXPECT_FALSE(a.service->localNotificationsEnabled());
}

TEST(AndroidNotificationCalls, FromApi33ThePermissionIsAskedAndAnsweredOnceThePlayerDecides) {
    AndroidDevice a(33);
    // Replaces the granted status from the constructor; with nothing decided yet, the service has
    // to ask.
    a.bridge.Script(kService + ".getPermissionStatus()", 0);
    const auto request = a.bridge.Make("PermissionRequest");
    a.bridge.Script(kService + ".requestPermission()", request);
    a.bridge.Script("PermissionRequest.getStatus()", 4);
    std::vector<bool> answers;
    // Two callers register while the same request is open: both must be answered, but the player
    // may be asked only once.
    a.service->RegisterForLocalNotifications([&](bool allowed) { answers.push_back(allowed); });
    a.service->RegisterForLocalNotifications([&](bool allowed) { answers.push_back(allowed); });
    EXPECT_EQ(a.Calls("static " + kService + ".requestPermission").size(), 1u);
    // Update polls the request. While its status stays 4 (pending), no callback may run, however
    // many frames pass.
    for (int frame = 0; frame < 3; ++frame) a.service->Update();
    EXPECT_TRUE(answers.empty());
    // Once the player allows it, a single Update answers both waiting callers.
    a.bridge.Script("PermissionRequest.getStatus()", 1);
    a.service->Update();
    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    const auto released = a.bridge.released;
    // The finished request object must also be given back to the bridge, matched here by its id.
    EXPECT_NE(std::find(released.begin(), released.end(), request.id), released.end());
    // Below 33 the answer comes at once from the status, with no request.
    AndroidDevice older(32);
    bool answered = false;
    older.service->RegisterForLocalNotifications([&](bool allowed) { answered = allowed; });
    // It started as false and Update was never called, so the callback ran inside the
    // registration, with the status 1 scripted by the constructor.
    EXPECT_TRUE(answered);
    EXPECT_TRUE(older.Calls("static " + kService + ".requestPermission").empty());
}

TEST(AndroidNotificationCalls, WithoutThePluginNothingIsSentButThePermissionIsStillRead) {
    // The plug-in can be absent in two ways, an instance() that gives no object and a class that
    // cannot be found, and both must behave alike.
    for (const bool throws : {false, true}) {
        AndroidDevice a(33, /*pluginThere=*/false);
        if (throws) {
            // The same device, whose plug-in class is missing altogether.
            a.bridge.missingClasses.insert(kPlugin);
            // The constructor has already initialized a service with the class present, so device
            // and service are built anew to meet the missing class from the start.
            a.device.emplace(a.bridge, [] { return 33; });
            a.service.emplace([&] { return &*a.device; });
            // Forgets the error from the constructor's Initialize, so that one message is expected
            // in both rounds.
            a.logged.clear();
            a.service->Initialize();
        }
        // An ASSERT, since the next check reads the first message.
        ASSERT_EQ(a.logged.size(), 1u) << throws;
        EXPECT_EQ(a.logged[0].rfind("Failed to get the Android Notification Manager!\n", 0), 0u)
            << a.logged[0];
        a.bridge.ClearLog();
        a.service->ScheduleLocalNotification(KVT::Common::KVTNotification("t", "b"));
        a.service->CancelAllLocalNotifications();
        a.service->ClearAllLocalNotifications();
        a.service->DeleteNotificationChannel("ComeBackNotificationChannelID");
        EXPECT_TRUE(a.Calls(kPlugin).empty()) << throws;
        // The permission is read from the platform service, whose scripted status is 1, so it does
        // not depend on the plug-in.
        EXPECT_TRUE(a.service->localNotificationsEnabled());
    }
}

}  // namespace
