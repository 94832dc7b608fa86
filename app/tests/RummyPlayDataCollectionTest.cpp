// What a run may collect and send, over the app's own desktop clients and
// their files: while a withdrawal or deletion waits for the data-rights
// service, no event, app-analytics, attribution or crash line is written, no
// reminder is allowed and only the data-rights service and the token request
// are reached; collection stopped during a run drops what was held too; and
// a California opt-out keeps the sharing ids out of every line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "app/play/RummyPlayDataCollection.h"
#include "app/tests/GameManagerTestFolder.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "platform/analytics/KVTAnalyticsLog.h"
#include "platform/analytics/KVTDesktopAppAnalyticsClient.h"
#include "platform/analytics/KVTDesktopAttributionClient.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/crash/KVTDesktopCrashReportClient.h"
#include "platform/events/KVTDesktopQVESClient.h"
#include "platform/notifications/KVTDesktopLocalNotifications.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "services/privacy/KVTUserDataRightsFlags.h"
#include "services/privacy/KVTUserDataRightsManager.h"

namespace {

namespace fs = std::filesystem;
using KVT::Common::KVTUserDataRightsFlags;
using KVT::Common::KVTUserDataRightsManager;
using Rummy::App::RummyPlayDataCollection;

// A file that is missing or cannot be opened reads as an empty string, because the iterator over a
// failed stream is at its end at once. Tests that look for text then fail on their search, but a
// test that looks for the absence of text needs another check that something was written.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The app's four desktop clients over one data folder, with the collection's flags.
struct Clients {
    // Three of the clients share the one analytics log, while the crash client writes its own
    // file. Each client gets a pointer to the collection's flags, not a copy, so a later
    // Withhold() reaches clients that are already built. The collection must therefore outlive
    // this object.
    Clients(const fs::path& folder, RummyPlayDataCollection& collection)
        : log(folder / std::string(KVT::Platform::KVTAnalyticsLog::FILE_NAME)),
          events({}, &log, &collection.flags()),
          appAnalytics(log, &collection.flags()),
          attribution(
              log, [] { return false; }, std::nullopt, &collection.flags()),
          crashes(folder / KVT::Platform::KVTDesktopCrashReportClient::FILE_NAME,
                  &collection.flags()) {
        // Started in the withheld tests too, so that a missing attribution line there cannot be
        // put down to an SDK that was never started.
        attribution.StartSDK();
    }
    // One event to each client, each naming the sharing ids and one more value.
    void LogOneOfEach() {
        // AddEvent only holds the event and UploadEvents sends it on to the log. The event carries
        // both sharing ids, while the app-analytics call below carries only "idfa" and the
        // attribution call only "AppsFlyerId". All three carry "score", which gives three log
        // lines with a value that must survive an opt-out.
        events.AddEvent(R"({"qves_session_event":"game_won","idfa":"ad-1","AppsFlyerId":"af-1",)"
                        R"("score":"12"})",
                        "events");
        events.UploadEvents();
        std::vector<KVT::Platform::KVTAppAnalyticsParameter> parameters{
            {"idfa", std::string("ad-1")}, {"score", std::string("12")}};
        appAnalytics.LogEvent("game_won", &parameters);
        attribution.SendEvent("game_won", {{"AppsFlyerId", "af-1"}, {"score", "12"}});
        crashes.AddBreadcrumb("game won");
    }
    // Declared first because the clients below are built over it. Members are built in this order
    // and destroyed in reverse, so the log is there for as long as the clients are.
    KVT::Platform::KVTAnalyticsLog log;
    KVT::Platform::Events::KVTDesktopQVESClient events;
    KVT::Platform::KVTDesktopAppAnalyticsClient appAnalytics;
    KVT::Platform::KVTDesktopAttributionClient attribution;
    KVT::Platform::KVTDesktopCrashReportClient crashes;
};

class DataCollection : public ::testing::Test {
protected:
    void SetUp() override {
        folder = AppTest::MakeGameManagerTestFolder("rummy-data-collection-");
        // The setting ends in a slash, yet the first test also expects the address without it to
        // be let through, so the comparison must not depend on that last slash.
        configuration.SetString(KVTUserDataRightsManager::BASE_URL_SETTING,
                                "https://rights.example/v1/");
        configuration.SetString("IdentityServiceBaseUrl", "https://id.example");
        configuration.SetString("IdentityServiceAppTokenRequest", "/apptoken");
    }
    void TearDown() override {
        // The preferences and the designation belong to the process, not to the fixture. A pending
        // request left behind would make the next test's collection start withheld, and a
        // designation left behind could change which ids its lines carry.
        KVT::Platform::KVTEnginePreferences::Get().DeleteKey(
            KVTUserDataRightsManager::PENDING_REQUEST_KEY);
        KVTUserDataRightsFlags::currentUserDataRightsDesignation =
            KVTUserDataRightsFlags::UserDataRightsDesignation::NONE;
        fs::remove_all(folder);
    }
    KVT::Platform::KVTDesktopLocalNotifications Notifications() {
        return KVT::Platform::KVTDesktopLocalNotifications(folder / "notifications.json", true,
                                                           [] { return std::int64_t{0}; });
    }
    fs::path folder;
    KVT::Platform::KVTAppConfiguration configuration;
};

TEST_F(DataCollection, AWaitingRequestWithholdsEveryClientTheRemindersAndAllButItsOwnRequests) {
    // Stored before the collection is built, since the test expects withheld() to be true straight
    // after construction, with no call to Withhold().
    KVT::Platform::KVTEnginePreferences::Get().SetString(
        KVTUserDataRightsManager::PENDING_REQUEST_KEY, R"([{"name":"c","value":"DE","type":2}])");
    RummyPlayDataCollection collection(configuration);
    EXPECT_TRUE(collection.withheld());
    Engine::Net::HttpClient http;
    auto notifications = Notifications();
    collection.Attach(http, notifications);

    Clients clients(folder, collection);
    clients.LogOneOfEach();
    // The file must not exist at all, which is stricter than being empty: building the clients
    // must not create it either.
    EXPECT_FALSE(fs::exists(folder / "analytics.log"));
    EXPECT_FALSE(fs::exists(folder / "crash_reports.log"));
    EXPECT_NE(notifications.GetPermissionStatus(),
              KVT::Platform::KVTNotificationPermission::Allowed);

    // An address matches by whole path parts. With the base ending in /v1, /v1/revoke passes and
    // /v10/revoke does not, although both begin with the same characters. The last entry names the
    // service only in its query, which must not count.
    const std::map<std::string, bool> sent{
        {"https://rights.example/v1", true},
        {"https://rights.example/v1/revoke?c=DE&r=GDPR", true},
        {"https://rights.example/v1/version", true},
        {"https://id.example/apptoken?appId=1", true},
        {"https://rights.example/v10/revoke", false},
        {"https://rights.example/", false},
        {"https://id.example/other", false},
        {"https://time.example/time", false},
        {"https://cpx.example/config?rights.example/v1", false},
    };
    for (const auto& [url, allowed] : sent) {
        Engine::Net::HttpRequest request;
        request.url = url;
        // CheckRequest answers with a text: empty lets the request go, anything else refuses it.
        EXPECT_EQ(collection.CheckRequest(request).empty(), allowed) << url;
    }
}

// The counterpart of the test above. The same calls must leave lines in both files, which shows
// that the silence there comes from the waiting request and not from clients that never write.
TEST_F(DataCollection, WithNothingWaitingEverythingIsCollectedAndSent) {
    RummyPlayDataCollection collection(configuration);
    EXPECT_FALSE(collection.withheld());
    Clients clients(folder, collection);
    clients.LogOneOfEach();
    const std::string lines = ReadText(folder / "analytics.log");
    for (const char* sink : {"event_service", "app_analytics", "attribution"})
        EXPECT_NE(lines.find(sink), std::string::npos) << sink;
    // ReadSharingOptOut is not called here and no designation is set, so the sharing id goes out
    // with its value.
    EXPECT_NE(lines.find("ad-1"), std::string::npos);
    EXPECT_NE(ReadText(folder / "crash_reports.log").find("game won"), std::string::npos);
    Engine::Net::HttpRequest request;
    request.url = "https://time.example/time";
    EXPECT_TRUE(collection.CheckRequest(request).empty());
}

// Stopped during the run (a request kept at its confirmation): the events
// held for the next upload are dropped, nothing more is written, and the
// reminders' permission goes.
TEST_F(DataCollection, WithholdingDuringARunDropsWhatWasHeldAndStopsEverything) {
    RummyPlayDataCollection collection(configuration);
    Engine::Net::HttpClient http;
    auto notifications = Notifications();
    collection.Attach(http, notifications);
    Clients clients(folder, collection);
    // Held only, with no upload yet, so nothing is in the log when collection stops.
    clients.events.AddEvent(R"({"qves_session_event":"held"})", "events");
    // The order matters: the event is already held and the clients are already built. Had the
    // queue been kept, the upload on the next line would write the held event and create the log.
    collection.Withhold();
    clients.events.UploadEvents();
    clients.LogOneOfEach();
    EXPECT_FALSE(fs::exists(folder / "analytics.log"));
    EXPECT_FALSE(fs::exists(folder / "crash_reports.log"));
    EXPECT_NE(notifications.GetPermissionStatus(),
              KVT::Platform::KVTNotificationPermission::Allowed);
    Engine::Net::HttpRequest request;
    request.url = "https://time.example/time";
    EXPECT_FALSE(collection.CheckRequest(request).empty());
}

// The opt-out as the flags store it (a CCPA person who never chose counts as
// opted out): no line carries "idfa" or "AppsFlyerId", the other values stay.
TEST_F(DataCollection, ACaliforniaOptOutKeepsTheSharingIdsOutOfEveryLine) {
    using Designation = KVTUserDataRightsFlags::UserDataRightsDesignation;
    // The GDPR pass is the control. The ids must appear there, so their absence in the CCPA pass
    // comes from the opt-out.
    for (const auto& [designation, optedOut] :
         {std::pair{Designation::CCPA, true}, std::pair{Designation::GDPR, false}}) {
        SCOPED_TRACE(static_cast<int>(designation));
        // Each pass starts without a log, so the text and the line count below are its own.
        fs::remove(folder / "analytics.log");
        // Set before ReadSharingOptOut, which takes the opt-out from the flags as they stand when
        // it is called.
        KVTUserDataRightsFlags::currentUserDataRightsDesignation = designation;
        RummyPlayDataCollection collection(configuration);
        collection.ReadSharingOptOut();
        {
            // The inner block ends the clients, and the log with them, before the file is read.
            Clients clients(folder, collection);
            clients.LogOneOfEach();
        }
        const std::string text = ReadText(folder / "analytics.log");
        for (const char* id : {"idfa", "AppsFlyerId"})
            EXPECT_EQ(text.find(id) == std::string::npos, optedOut) << id << "\n" << text;
        std::istringstream lines(text);
        int count = 0;
        for (std::string line; std::getline(lines, line); ++count)
            EXPECT_NE(line.find("\"score\""), std::string::npos) << line;
        // One line each from the event service, app analytics and attribution. Without this count
        // an empty log would pass the CCPA checks, since no id is found in it and the loop never
        // runs.
        EXPECT_EQ(count, 3);
    }
}

}  // namespace
