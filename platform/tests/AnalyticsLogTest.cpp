// The desktop analytics log and the desktop sink clients that write to it.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/analytics/KVTAnalyticsLog.h"
#include "platform/analytics/KVTDesktopAppAnalyticsClient.h"
#include "platform/analytics/KVTDesktopAttributionClient.h"
#include "platform/events/KVTDesktopQVESClient.h"

namespace KVT::Platform {
namespace {

// Gives each test an empty log file. The process id in the name keeps test processes that run at
// the same time apart, and the file is removed both before and after, so leftovers of a broken run
// are not counted as lines.
struct AnalyticsLogFile : ::testing::Test {
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("rummy-analytics-" + std::to_string(::getpid()) + ".log");
    void SetUp() override { std::filesystem::remove(file); }
    void TearDown() override { std::filesystem::remove(file); }
    // Reads the file afresh at each call and parses every line as a JSON document of its own; a
    // line that is not valid JSON throws and so fails the test.
    std::vector<nlohmann::json> Lines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(file);
        std::string text;
        while (std::getline(in, text)) lines.push_back(nlohmann::json::parse(text));
        return lines;
    }
    // The fixed time makes whole lines comparable. `file` has to be declared above `log`, since
    // members are initialised in that order and the log is built from the path.
    KVTAnalyticsLog log{file, [] { return std::string("2026-01-02T03:04:05.006Z"); }};
};

TEST_F(AnalyticsLogFile, EachSinkWritesOneLineAnEvent) {
    KVTDesktopAppAnalyticsClient app(log);
    const std::vector<KVTAppAnalyticsParameter> p{{"n", std::int64_t{3}},
                                                  {"t", std::optional<std::string>("x")}};
    app.LogEvent("Game_won", &p);
    // Two of the events sent in this test must leave no line: the one logged after collection is
    // switched off and the one sent before StartSDK.
    app.SetAnalyticsCollectionEnabled(false);
    app.LogEvent("Dropped", nullptr);
    KVTDesktopAttributionClient attribution(log, [] { return true; });
    attribution.SendEvent("NotStarted", {});
    attribution.StartSDK();
    attribution.SendEvent("QVID_Set", {{"k", "v"}});
    Events::KVTDesktopQVESClient service({}, &log);
    // The event service takes its event as JSON text and finds the name inside it; the line's
    // "name" is "Start", while the other key ends up under "parameters".
    service.AddEvent(R"({"qves_session_event":"Start","parameter_Games":"0"})", "t");
    EXPECT_EQ(Lines().size(), 2u);  // held until the upload
    service.UploadEvents();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"sink":"app_analytics","name":"Game_won",
        "parameters":{"n":3,"t":"x"},"time":"2026-01-02T03:04:05.006Z"})"));
    EXPECT_EQ(lines[1].at("sink"), "attribution");
    EXPECT_EQ(lines[1].at("parameters").at("k"), "v");
    EXPECT_EQ(lines[2].at("sink"), "event_service");
    EXPECT_EQ(lines[2].at("name"), "Start");
    EXPECT_EQ(lines[2].at("parameters").at("parameter_Games"), "0");
}

TEST_F(AnalyticsLogFile, TheDesktopAttributionAnswersAnOrganicOrAScriptedLaunch) {
    // A null link is recorded as an Error status, so every deep-link callback adds an entry and
    // can be counted.
    struct Listener : KVTIAttributionListener {
        void onConversionDataSuccess(const std::string& data) override { conversion = data; }
        void OnUnifiedDeepLinkReceived(const KVTAttributionDeepLink* link) override {
            links.push_back(link ? link->status : KVTAttributionDeepLink::Status::Error);
        }
        std::string conversion;
        std::vector<KVTAttributionDeepLink::Status> links;
    };
    // A scripted link counts only on a first launch: the second row has both and is "Non-organic",
    // the third has the link but is a later launch and stays "Organic".
    const struct {
        bool first;
        std::optional<std::string> link;
        const char* status;
    } cases[] = {{true, std::nullopt, "Organic"},
                 {true, "welcomeback", "Non-organic"},
                 {false, "welcomeback", "Organic"}};
    for (const auto& c : cases) {
        Listener listener;
        int asked = 0;
        KVTDesktopAttributionClient client(
            log,
            [&asked, first = c.first] {
                // Counts how often the first-launch question is put; two InitSDK calls must put it
                // once, and the constructor not at all.
                ++asked;
                return first;
            },
            c.link);
        EXPECT_EQ(asked, 0) << "the first launch is asked only when the client is initialised";
        client.InitSDK("key", "app", &listener);
        client.InitSDK("key", "app", &listener);
        EXPECT_EQ(asked, 1);
        client.Poll();
        EXPECT_TRUE(listener.conversion.empty());  // nothing before the start
        // Results are handed over by Poll, and only after the start. The same Poll before StartSDK
        // left the listener empty.
        client.StartSDK();
        client.Poll();
        const auto data = nlohmann::json::parse(listener.conversion);
        EXPECT_EQ(data.at("af_status"), c.status);
        EXPECT_EQ(data.at("is_first_launch"), c.first);
        // The campaign key is there just for the non-organic launch, while the deep-link callback
        // comes once in all three cases.
        EXPECT_EQ(data.contains("campaign"), std::string(c.status) == "Non-organic");
        EXPECT_EQ(listener.links.size(), 1u);
    }
}

TEST(DesktopEventService, AnEventsNameIsReadFromItsJsonKey) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("rummy-qves-" + std::to_string(::getpid()) + ".log");
    {
        KVTAnalyticsLog log(file);
        // Declared after the log, so it is destroyed first, and its last upload still finds the
        // log alive. The file is read only once both are gone.
        Events::KVTDesktopQVESClient service({}, &log);
        // A value that holds the key's text does not pass for the key.
        service.AddEvent(
            R"({"x":"\"qves_session_event\":\"fake\"","qves_session_event":"Real \"one\""})", "t");
    }  // the client's end uploads what it holds
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    // The escaped quotes of the real value come back as plain ones; a search for the bare key text
    // would have found "fake" first.
    EXPECT_EQ(nlohmann::json::parse(text).at("name"), "Real \"one\"");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace KVT::Platform
