// The helpdesk and e-mail providers over a recording helpdesk service and a
// recording link opener: the start, what each opening passes, the unread
// count and its badge cycle, events from another thread, the notification
// prompts after a conversation, and the prepared e-mail.
#include <gtest/gtest.h>

#include <algorithm>

#include <thread>

#include "foundations/dispatch/KVTThreadManager.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "game/base/tests/recorders/RecordingNotificationManager.h"
#include "platform/android/KVTAndroidBridge.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "platform/tests/recorders/RecordingAndroidPlugin.h"
#include "platform/tests/recorders/RecordingAndroidSystem.h"
#include "platform/tests/recorders/RecordingHelpshiftService.h"
#include "platform/tests/recorders/RecordingUrlOpener.h"
#include "services/support/KVTEmailCustomerServiceProvider.h"
#include "services/support/KVTHelpshiftProvider.h"

namespace {

using namespace KVT::Common;
using KVT::Platform::RecordingHelpshiftService;

// A device of an API level (the bridge's system reports it).
struct Device {
    // The caches are reset after the new system is installed, so that facts KVTUtil remembered
    // from an earlier test don't hide this API level.
    explicit Device(int sdk) {
        auto system = std::make_shared<KVT::Platform::Android::RecordingAndroidSystem>();
        system->sdkInt = sdk;
        KVT::Platform::Android::KVTAndroidBridge::Install(
            std::make_shared<KVT::Platform::Android::RecordingAndroidPlugin>(), system);
        KVTUtil::ResetPlatformCaches();
    }
    // Undoes the constructor in the same order: the device goes first, then what was remembered of
    // it, so the next test starts without one.
    ~Device() {
        KVT::Platform::Android::KVTAndroidBridge::Uninstall();
        KVTUtil::ResetPlatformCaches();
    }
};

// Records the two hooks a game would use to show and clear its badge; the base class decides when
// to call them.
struct Provider : KVTHelpshiftProvider {
    void ReceivedCustomerServiceResponseNotification(std::int32_t count) override {
        badges.push_back(count);
    }
    void ViewedResponse() override { ++viewed; }
    std::vector<int> badges;
    int viewed = 0;
};

// Sets up a provider whose service, analytics and message boxes are all recorders. The device
// defaults to API level 34, and derived fixtures pass a lower level to get the behaviour of older
// systems.
struct HelpdeskFixture : ::testing::Test {
    explicit HelpdeskFixture(int sdk = 34) : device(sdk) {
        KVT::Platform::KVTIHelpshiftService::SetInstance(&service);
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        provider.config = {"key", "example.helpdesk.test", "app_1"};
        provider.services.showMessageBox = [this](KVTMessageBoxConfig b) { boxes.push_back(b); };
    }
    // The destructor body runs before the members are destroyed, so both process-wide pointers are
    // cleared while the objects they name still exist.
    ~HelpdeskFixture() override {
        KVT::Platform::KVTIHelpshiftService::SetInstance(nullptr);
        KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
    }
    // Feeds an event straight to the provider's handler on the calling thread. Without data it
    // passes an empty JSON object, not a JSON null.
    void Event(const std::string& name, nlohmann::json data = nlohmann::json::object()) {
        provider.HandleHelpshiftEvent(name, data);
    }
    // Keeps only the "Support_Click" events, in the order they were logged. A click without a
    // "Type" parameter makes at() throw and so fails the test.
    std::vector<std::string> Clicks() const {
        std::vector<std::string> types;
        for (const auto& e : analytics.events)
            if (e.name == "Support_Click") types.push_back(e.parameters.at("Type"));
        return types;
    }

    // The order of these members matters: the device is installed before the provider is built,
    // and since destruction runs backwards, the provider goes before the service, the analytics
    // and the device.
    Device device;
    KVTThreadManager threads;
    RecordingHelpshiftService service;
    KVT::Platform::RecordingAnalyticsManager analytics;
    Provider provider;
    std::vector<KVTMessageBoxConfig> boxes;
};

TEST_F(HelpdeskFixture, StartInstallsWithTheConfigurationAndOpeningsCarryTheSupportData) {
    provider.serviceDataCenter =
        std::make_unique<KVTServiceDataCenter>(KVTServiceDataCenter::Sources{});
    provider.Start();
    // The install has to come before the listener, and Start makes no other call to the service.
    ASSERT_EQ(service.Names(), (std::vector<std::string>{"Install", "SetHelpshiftEventsListener"}));
    EXPECT_EQ(service.calls[0].argument, "app_1 example.helpdesk.test");
    EXPECT_EQ(service.calls[0].configuration.at("enableContactUs"), "ALWAYS");
    EXPECT_EQ(service.calls[0].configuration.at("notificationLargeIcon"), "app_icon");
    EXPECT_EQ(service.calls[0].configuration.at("enableInAppNotification"), true);

    provider.ShowFaqs();
    provider.ShowFaqSection("basics");
    provider.ShowFaqPage("42");
    provider.ContactUs();
    // Start accounts for calls 0 and 1, so the four openings are calls 2 to 5: the FAQ list, the
    // section, the page and the contact form.
    ASSERT_EQ(service.calls.size(), 6u);
    EXPECT_EQ(service.calls[3].argument, "basics");
    EXPECT_EQ(service.calls[4].argument, "42");
    // The metadata is the helpdesk channel's data: it has "tags", which e-mail leaves out, and
    // lacks "Language", which goes to e-mail only.
    const auto& meta = service.calls[5].configuration.at("customMetadata");
    EXPECT_TRUE(meta.contains("tags"));
    EXPECT_FALSE(meta.contains("Language"));
    // Four openings log two clicks: going directly to a section or a page is not counted as one.
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"HelpshiftFAQ", "HelpshiftContactUs"}));
}

TEST_F(HelpdeskFixture, WithoutItsIdentifiersTheServiceIsNotInstalledButStillHeard) {
    provider.config = {};
    provider.Start();
    EXPECT_EQ(service.Names(), std::vector<std::string>{"SetHelpshiftEventsListener"});
}

TEST_F(HelpdeskFixture, WhileEnabledEveryNewDealAsksTheServiceForTheUnreadCount) {
    std::function<void()> dealt;
    int stopped = 0;
    // Stands in for the game's subscription: it keeps the provider's callback so the test can
    // deal, and returns the function the provider must call to unsubscribe.
    provider.services.watchNewDeals = [&](std::function<void()> onDealt) {
        dealt = std::move(onDealt);
        return std::function<void()>([&stopped] { ++stopped; });
    };
    provider.Start();
    provider.OnEnable();
    provider.OnEnable();  // enabled once: one subscription
    ASSERT_TRUE(dealt);
    const auto requests = [this] {
        const auto names = service.Names();
        return std::count(names.begin(), names.end(), "RequestUnreadMessageCount");
    };
    dealt();
    dealt();
    // Two deals make exactly two requests, so neither Start nor OnEnable asks for the count by
    // itself.
    EXPECT_EQ(requests(), 2);
    provider.OnDisable();
    EXPECT_EQ(stopped, 1);
    provider.OnDisable();
    // The second OnDisable finds no subscription left, so the stop function runs once only.
    EXPECT_EQ(stopped, 1);
}

TEST_F(HelpdeskFixture, TheBadgeFollowsChangedUnreadCountsAndABadEventAnswersZero) {
    provider.Start();
    provider.OnEnable();
    std::vector<int> answers;
    // Traced: 2 raises a badge, the repeated 2 does not, 3 does, 0 is remembered without raising
    // one, and the last 2 raises one again because it differs from that 0. The waiting callback is
    // answered all five times, changed or not.
    for (nlohmann::json count : {2, 2, 3, 0, 2}) {
        provider.GetUnreadMessagesCount([&answers](int n) { answers.push_back(n); });
        Event("receivedUnreadMessageCount", {{"count", count}});
    }
    EXPECT_EQ(answers, (std::vector<int>{2, 2, 3, 0, 2}));
    EXPECT_EQ(provider.badges, (std::vector<int>{2, 3, 2}));
    // Malformed: zero to the waiting callback, the remembered count kept.
    provider.GetUnreadMessagesCount([&answers](int n) { answers.push_back(n); });
    Event("receivedUnreadMessageCount", {{"count", "many"}});
    EXPECT_EQ(answers.back(), 0);
    EXPECT_EQ(provider.currentMessageCount, 2);
    Event("receivedUnreadMessageCount", {{"other", 1}});
    EXPECT_EQ(provider.currentMessageCount, 2);
    // A session start raises the viewed event (the game clears the badge).
    Event("helpshiftSessionStarted");
    EXPECT_EQ(provider.viewed, 1);
    provider.OnDisable();
    // After OnDisable the same event no longer reaches ViewedResponse, so the number of views
    // stays at 1.
    Event("helpshiftSessionStarted");
    EXPECT_EQ(provider.viewed, 1);
}

TEST_F(HelpdeskFixture, EventsFromAnotherThreadWaitForTheMainThread) {
    provider.Start();
    provider.OnEnable();
    // Joining first means the event has been fully delivered before the check, so an empty list
    // proves that it was queued and not merely late.
    std::thread([this] { Event("receivedUnreadMessageCount", {{"count", 4}}); }).join();
    EXPECT_TRUE(provider.badges.empty()) << "handled off the main thread";
    // The update runs the queued work on the test's own thread, which is where the badge list is
    // then read.
    threads.DoUpdate({0, 0});
    EXPECT_EQ(provider.badges, std::vector<int>{4});
}

TEST_F(HelpdeskFixture, AConversationEndedAsksForNotificationsAsThePermissionStands) {
    // The recorder isn't handed to the provider; the permission status set on it here still
    // decides which prompt appears.
    KVT::Testing::RecordingNotificationManager notifications;
    provider.Start();
    Event("helpshiftSessionEnded");
    EXPECT_TRUE(boxes.empty()) << "a session without a conversation asks nothing";
    notifications.permissionStatus = KVTINotificationManager::PermissionStatus::NotRequested;
    // "conversationStart" sets a flag that the session's end reads and clears, so one conversation
    // leads to at most one prompt and the second round has to send both events again.
    Event("conversationStart");
    Event("helpshiftSessionEnded");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "SUPPORT_ALLOW_NOTIFICATIONS_MESSAGE");
    EXPECT_FALSE(provider.hasStartedConversation);
    notifications.permissionStatus = KVTINotificationManager::PermissionStatus::Denied;
    Event("conversationStart");
    Event("helpshiftSessionEnded");
    ASSERT_EQ(boxes.size(), 2u);
    // The text depends on the permission: one never asked for gets the support message, one
    // already denied gets the general message.
    EXPECT_EQ(boxes[1].message, "ALLOW_NOTIFICATIONS_MESSAGE");
}

struct OldDevice : HelpdeskFixture {
    // Level 23 is below what the helpdesk requires, so Start doesn't touch the service at all.
    OldDevice() : HelpdeskFixture(23) {}
};

TEST_F(OldDevice, NothingIsInstalledAndTheCountIsZeroAtOnce) {
    provider.Start();
    EXPECT_TRUE(service.calls.empty());
    // Starts at -1 so that the answer 0 shows the callback really ran, and ran before
    // GetUnreadMessagesCount returned.
    int answer = -1;
    provider.GetUnreadMessagesCount([&answer](int n) { answer = n; });
    EXPECT_EQ(answer, 0);
    // No listener left behind: a later answer reaches nobody.
    provider.DidReceiveUnreadMessagesCount(5);
    EXPECT_EQ(answer, 0);
}

// A machine without device facts (a desktop) meets the helpdesk's
// requirement when its service answers as a current phone; a device's own
// level decides otherwise.
TEST(HelpdeskOnADesktop, TheServicesApiLevelStandsInForTheMissingDevice) {
    struct PhoneService : RecordingHelpshiftService {
        int DeviceApiLevel() const override { return 34; }
    } phone;
    // Clears what an earlier test's device may have left behind; the first check depends on there
    // being no known level.
    KVTUtil::ResetPlatformCaches();
    EXPECT_FALSE(Provider().DeviceMeetsOSRequirements()) << "no service, no device";
    KVT::Platform::KVTIHelpshiftService::SetInstance(&phone);
    EXPECT_TRUE(Provider().DeviceMeetsOSRequirements());
    {
        // The service is still set and still answers 34, yet the device's 23 wins. The inner scope
        // removes the device again at its closing brace.
        Device old(23);
        EXPECT_FALSE(Provider().DeviceMeetsOSRequirements()) << "the device's level decides";
    }
    KVT::Platform::KVTIHelpshiftService::SetInstance(nullptr);
}

struct OldDeviceConversation : HelpdeskFixture {
    // Level 32 is the last one before Android made showing notifications a permission to be asked
    // for at run time, which came with level 33.
    OldDeviceConversation() : HelpdeskFixture(32) {}
};

TEST_F(OldDeviceConversation, ThePermissionPromptNeedsApiLevel33) {
    KVT::Testing::RecordingNotificationManager notifications;
    // The same status brings up a box at level 34, so the level alone explains the silence here.
    notifications.permissionStatus = KVTINotificationManager::PermissionStatus::NotRequested;
    provider.Start();
    Event("conversationStart");
    Event("helpshiftSessionEnded");
    EXPECT_TRUE(boxes.empty());
}

// [SECTION] e-mail

struct Email : KVTEmailCustomerServiceProvider {
    // Supplies the data center on demand and counts how often it is asked to, which shows whether
    // later messages reuse the first center.
    void DoFirstUpdate() override {
        ++firstUpdates;
        serviceDataCenter = std::make_unique<KVTServiceDataCenter>(KVTServiceDataCenter::Sources{});
    }
    std::string GetEmailBody() const override { return body; }
    // A fixed body keeps the expected link predictable. It contains a space, a colon, an
    // ampersand, an equals sign and newlines, all of which must be encoded inside a link's query.
    std::string body = "Line one : 1\nA & B : x=y\n";
    int firstUpdates = 0;
};

TEST(EmailSupport, TheLinkCarriesTheEncodedSubjectAndBody) {
    // The subject gets " Support" appended before encoding. Spaces become %20 and not a plus sign,
    // "&" becomes %26 so it can't start a new field, the newline becomes %0A, and "é" becomes its
    // two UTF-8 bytes, %C3%A9.
    const std::string link = KVTEmailCustomerServiceProvider::BuildMailtoLink(
        "help@example.test", "Rummy & Co", "a\nb é");
    EXPECT_EQ(link,
              "mailto:help@example.test?subject=Rummy%20%26%20Co%20Support&body=a%0Ab%20%C3%A9");
    // An address needs exactly one "@" and nothing that could add fields or lines to the link;
    // otherwise the result is an empty string, not a partial link.
    for (const char* bad : {"", "help", "a@b@c", "help@example.test?cc=x@y", "help@example.test\n"})
        EXPECT_EQ(KVTEmailCustomerServiceProvider::BuildMailtoLink(bad, "R", "b"), "") << bad;
}

TEST(EmailSupport, ContactUsOpensTheMessageOrSaysSupportIsUnavailable) {
    KVT::Platform::RecordingUrlOpener opener;
    KVT::Platform::KVTIUrlOpener::SetInstance(&opener);
    Email email;
    int unavailable = 0;
    email.showUnavailable = [&unavailable] { ++unavailable; };
    EXPECT_EQ(KVTEmailCustomerServiceProvider::instance(), &email);
    email.ContactUs();
    EXPECT_EQ(unavailable, 1) << "no mailbox configured";
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_EQ(email.firstUpdates, 1) << "the center is built before the first message";
    KVT::Platform::KVTAppConfiguration config;
    config.SetString(KVTEmailCustomerServiceProvider::SUPPORT_ADDRESS_SETTING, "help@example.test");
    // The mailbox is installed after the first attempt and the second one finds it, so the address
    // is read at each ContactUs.
    KVT::Platform::KVTAppConfiguration::Install(config);
    email.ContactUs();
    // Both process-wide settings are restored before the ASSERT, which could otherwise leave the
    // test early with them still in place.
    KVT::Platform::KVTAppConfiguration::Install(KVT::Platform::KVTAppConfiguration());
    KVT::Platform::KVTIUrlOpener::SetInstance(nullptr);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0].rfind("mailto:help@example.test?subject=", 0), 0u);
    EXPECT_NE(opener.opened[0].find("&body=Line%20one%20%3A%201%0AA%20%26%20B%20%3A%20x%3Dy%0A"),
              std::string::npos);
    // The second message reuses the center built for the first.
    EXPECT_EQ(email.firstUpdates, 1);
}

}  // namespace
