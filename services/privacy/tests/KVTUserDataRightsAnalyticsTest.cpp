/*
 * Runs the consent analytics against a scripted HTTP server and a test device, and checks which
 * postbacks go out, to which table and with which columns. The fixture points the endpoint setting
 * at its own server, supplies the asset text and resets the analytics' static state, so a test
 * begins like a new launch. Log sends one trigger, pumps until the requests have arrived and
 * returns the bodies received so far, so event counts grow through a test. Designation and consent
 * are static or stored state and must be in place before a trigger is logged.
 */
#include "services/privacy/KVTUserDataRightsAnalytics.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundations/engine_bound/KVTEngineContext.h"
#include "platform/config/KVTAppConfiguration.h"
#include "services/privacy/tests/PrivacyTestDevice.h"
#include "services/rest/tests/RESTTestFixture.h"
#include "services/rest/tests/ScriptedHttpServer.h"

using namespace KVT::Common;
using Designation = KVTUserDataRightsFlags::UserDataRightsDesignation;
using Trigger = KVTUserDataRightsAnalytics::Trigger;
using Services::Testing::PrivacyTestDevice;
using Services::Testing::RESTTestFixture;
using Services::Testing::ScriptedHttpServer;

namespace {

class ConsentPostbacks : public RESTTestFixture {
protected:
    // The members are built before this body runs, so the server's base URL is already known when
    // the configuration is installed. The reset comes last, after the settings and the loader are
    // in place.
    ConsentPostbacks() {
        KVT::Platform::KVTAppConfiguration config;
        config.SetString(KVTUserDataRightsAnalytics::ENDPOINT_SETTING, server.BaseUrl());
        config.SetString(KVTUserDataRightsAnalytics::WRITE_KEY_SETTING, "1234/abcdef");
        KVT::Platform::KVTAppConfiguration::Install(config);
        // The lambda reads assetText when it is called, not now, so a test changes the asset by
        // assigning the member. It ignores the resource name and holds this, which ties it to the
        // fixture's lifetime.
        KVTUserDataRightsAnalytics::loadResourceText = [this](std::string_view) {
            return assetText;
        };
        KVTUserDataRightsAnalytics::ResetForTests();
    }
    // Configuration, loader and analytics state are static and would outlive the fixture. The body
    // runs before the members are destroyed, so the loader is dropped while assetText still
    // exists.
    ~ConsentPostbacks() override {
        KVT::Platform::KVTAppConfiguration::Install({});
        KVTUserDataRightsAnalytics::loadResourceText = nullptr;
        KVTUserDataRightsAnalytics::ResetForTests();
    }
    // Logs and waits until the server has seen `expected` events in all.
    std::vector<nlohmann::json> Log(Trigger trigger, std::size_t expected) {
        KVTUserDataRightsAnalytics::LogEventIfSupported(trigger);
        // Waiting for the count alone would not notice a surplus request. When no new event is
        // expected, the count is met at once and the wait lasts until nothing is pending, so an
        // unwanted event still shows up in the returned size.
        EXPECT_TRUE(PumpUntil(
            [&] { return server.RequestCount() >= expected && client.PendingCount() == 0; }));
        std::vector<nlohmann::json> events;
        for (const auto& r : server.Requests()) events.push_back(nlohmann::json::parse(r.body));
        return events;
    }
    // A new launch: the designation is set again, the providers start afresh.
    void Relaunch() {
        // The stored preferences are left alone, so the consent, the flow id and the counters
        // carry over into the next launch as they would on a device.
        KVTUserDataRightsAnalytics::ResetForTests();
        KVTUserDataRightsFlags::currentUserDataRightsDesignation = Designation::CCPA;
    }

    PrivacyTestDevice device{"US"};
    ScriptedHttpServer server;
    // An empty optional plays an asset that cannot be loaded. With this default the table name
    // contains "rummy".
    std::optional<std::string> assetText = std::string(R"({"gameIdentifier":"rummy"})");
};

}  // namespace

TEST_F(ConsentPostbacks, ACcpaFlowReportsStartThenThreeCompletionsAndForgets) {
    KVTUserDataRightsFlags::currentUserDataRightsDesignation = Designation::CCPA;
    // The app's package identifier, not its product name, is the bundle.
    const auto systemBefore = KVT::Common::KVTEngineContext::SystemInfo();
    // The system info is global. It is put back before the first ASSERT, because a failing ASSERT
    // leaves the test body and would hand the changed values to later tests.
    auto system = systemBefore;
    system.productName = "Card Game";
    system.packageIdentifier = "com.example.cardgame";
    KVT::Common::KVTEngineContext::SetSystemInfo(system);
    auto events = Log(Trigger::start, 1);
    KVT::Common::KVTEngineContext::SetSystemInfo(systemBefore);
    ASSERT_EQ(events.size(), 1u);
    const auto request = server.Requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/postback/v3/event/ccpa_analytics_v5/postback_events_rummy_prod");
    EXPECT_EQ(request.Header("X-TD-Write-Key"), "1234/abcdef");
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    const nlohmann::json start = events[0];
    EXPECT_EQ(start["trigger"], "start");
    EXPECT_EQ(start["bundle_id"], "com.example.cardgame");
    EXPECT_EQ(start["count_start"], 1);
    EXPECT_EQ(start["count_complete"], 0);
    EXPECT_EQ(start["device_designation"], "CCPA");
    EXPECT_EQ(start["fresh_install"], true);
    EXPECT_EQ(start["device_country"], "US");
    EXPECT_EQ(start["device_platform"], "android");
    EXPECT_EQ(start["session_id"].get<std::string>().size(), 36u);
    std::vector<std::string> columns;
    // A plain nlohmann::json object sorts its keys, so the column order can only be checked by
    // parsing the raw body again as ordered_json.
    const auto ordered = nlohmann::ordered_json::parse(request.body);
    for (const auto& [k, v] : ordered.items()) columns.push_back(k);
    // This test sets no installer name on the device, and the list accordingly has no
    // diag_application_installer_name column; the diagnostics test below sets one and expects it.
    EXPECT_EQ(columns,
              (std::vector<std::string>{
                  "session_id", "device_time", "bundle_id", "app_version", "fresh_install",
                  "trigger", "count_start", "count_complete", "device_country", "device_model",
                  "device_designation", "device_flow_id", "device_platform", "device_os",
                  "diag_android_os_build_board", "diag_android_os_build_brand",
                  "diag_android_os_build_device", "diag_android_os_build_display"}));

    // Not consented yet: no completion.
    events = Log(Trigger::complete, 1);
    EXPECT_EQ(events.size(), 1u);
    KVTUserDataRightsFlags::UserConsentApproved();
    // The app saves; fresh_install keeps the first report's value.
    device.prefs().SetString("KVT_LastSaveFile", "x");
    // The start event was request 1, so completion n is request 1 + n: the loop waits for 2, 3 and
    // 4 requests. The second and third completions each follow a relaunch, and the shared flow id
    // shows that they belong to the same stored flow.
    for (int n = 1; n <= 3; ++n) {
        if (n > 1) Relaunch();
        events = Log(Trigger::complete, 1 + n);
        ASSERT_EQ(events.size(), 1u + n);
        EXPECT_EQ(events.back()["count_complete"], n);
        EXPECT_EQ(events.back()["fresh_install"], true);
        EXPECT_EQ(events.back()["device_flow_id"], start["device_flow_id"]);
    }
    // The third completion ends the flow and removes its stored keys. A further launch with
    // consent still given then sends nothing, and the total stays at 4: one start and three
    // completions.
    EXPECT_FALSE(device.prefs().HasKey("device_ccpa_v5_flow_id"));
    EXPECT_FALSE(device.prefs().HasKey("device_ccpa_v5_trigger_count_complete"));
    EXPECT_FALSE(device.prefs().HasKey("device_ccpa_v5_fresh_install"));
    Relaunch();
    KVTUserDataRightsAnalytics::LogEventIfSupported(Trigger::complete);
    EXPECT_EQ(client.PendingCount(), 0u);
    EXPECT_EQ(server.RequestCount(), 4u);
}

TEST_F(ConsentPostbacks, GdprAndUndecidedUsersReportNothing) {
    for (Designation d : {Designation::GDPR, Designation::NONE}) {
        KVTUserDataRightsFlags::currentUserDataRightsDesignation = d;
        KVTUserDataRightsAnalytics::LogEventIfSupported(Trigger::start);
    }
    // Nothing is pumped here: a postback handed to the client would still be pending. The absent
    // flow id shows that no flow was begun in the preferences either.
    EXPECT_EQ(client.PendingCount(), 0u);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_FALSE(device.prefs().HasKey("device_ccpa_v5_flow_id"));
}

TEST_F(ConsentPostbacks, TheTableNamesTheGameOnlyWhenTheAssetDoes) {
    struct Case {
        std::optional<std::string> asset;
        const char* table;
    };
    // A blank identifier, a missing asset and text that is not JSON all lead to the same table
    // without a game name; only "gin" adds its own part.
    for (const Case& c :
         {Case{R"({"gameIdentifier":"  "})", "ccpa_analytics_v5/postback_events_prod"},
          Case{std::nullopt, "ccpa_analytics_v5/postback_events_prod"},
          Case{"not json", "ccpa_analytics_v5/postback_events_prod"},
          Case{R"({"gameIdentifier":"gin"})", "ccpa_analytics_v5/postback_events_gin_prod"}}) {
        assetText = c.asset;
        // Follows the new asset text, so that the table name is worked out afresh for this case.
        KVTUserDataRightsAnalytics::ResetForTests();
        KVTUserDataRightsFlags::currentUserDataRightsDesignation = Designation::ROW;
        // The server keeps the requests of earlier cases, so each pass waits for one more than it
        // found: 1, 2, 3, then 4.
        const std::size_t before = server.RequestCount();
        Log(Trigger::start, before + 1);
        EXPECT_EQ(KVTUserDataRightsAnalytics::databaseAndTable(), c.table);
        EXPECT_EQ(server.Requests().back().path, "/postback/v3/event/" + std::string(c.table));
    }
}

TEST_F(ConsentPostbacks, DiagnosticColumnsAreReadOnceAndKeepWhatPrecededAFailure) {
    device.system->installerPackageName = "com.android.vending";
    device.system->board = "panther";
    device.system->brand = "google";
    // The failing call splits the columns: installer, board and brand were read before it and are
    // kept, while device and display are missing from the event.
    device.system->failing.insert("GetBuildDevice");
    KVTUserDataRightsFlags::currentUserDataRightsDesignation = Designation::ROW;
    KVTUserDataRightsFlags::UserConsentApproved();
    Log(Trigger::start, 1);
    // Both changes would be visible in the second event if the columns were read again: the board
    // would be "changed" and the device column would appear.
    device.system->board = "changed";
    device.system->failing.clear();
    const auto events = Log(Trigger::complete, 2);
    ASSERT_EQ(events.size(), 2u);
    for (const auto& event : events) {
        EXPECT_EQ(event["diag_application_installer_name"], "com.android.vending");
        EXPECT_EQ(event["diag_android_os_build_board"], "panther");
        EXPECT_EQ(event["diag_android_os_build_brand"], "google");
        EXPECT_FALSE(event.contains("diag_android_os_build_device"));
        EXPECT_FALSE(event.contains("diag_android_os_build_display"));
    }
    EXPECT_EQ(device.system->CountOf("GetBuildBoard"), 1);

    // Off a device there are no diagnostic columns at all.
    KVT::Platform::Android::KVTAndroidBridge::Uninstall();
    // Drops the columns already read; the two events before this still carry them, so only the
    // last one is examined.
    KVTUserDataRightsAnalytics::ResetForTests();
    KVTUserDataRightsFlags::currentUserDataRightsDesignation = Designation::ROW;
    const auto offDevice = Log(Trigger::start, 3);
    for (const auto& [key, value] : offDevice.back().items()) {
        // With a start position of 0, rfind can only match at the beginning of the key, so 0 means
        // that the key has the prefix.
        EXPECT_NE(key.rfind("diag_", 0), 0u) << key;
    }
}
