// The app's version in the real executable: a first start (consent accepted
// by mouse, then a played game) against a loopback server for the consent
// postbacks, on a device in Japan. Every place that carries the version carries the build's.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "services/rest/tests/ScriptedHttpServer.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;
using Services::Testing::ScriptedHttpServer;
using Services::Testing::ScriptedReply;

namespace {

// The consent notice's Okay (window pixels, origin at the bottom left).
constexpr int kOkayX = 640, kOkayY = 240;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Every value the pattern's first group takes in the text.
std::set<std::string> Values(const std::string& text, const std::string& pattern) {
    std::set<std::string> values;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
         ++it)
        values.insert((*it)[1].str());
    return values;
}

}  // namespace

TEST(AppVersion, EveryEventThePostbackAndTheCrashKeyCarryTheBuildsVersion) {
    ScriptedHttpServer server;
    server.Answer("*", [](const auto&) { return ScriptedReply{200, "{}"}; });
    ShotFolder shots{"rummy-version-"};
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt")
        << "SaveStoreCipherKey = 0123456789abcdef\n"
        << "PostbackAnalyticsEndpoint = " << server.BaseUrl() << "\n"
        << "PostbackAnalyticsApiKey = 1234/abcdef\n"
        << "DesktopDeviceSettingsFile = device.json\n";
    // A device in Japan: the consent postbacks go out outside the EU.
    std::ofstream(data / "device.json") << R"({"countryCode": "JP", "localeCountryCode": "JP"})";
    const fs::path script = shots.path() / "input.txt";
    std::ofstream(script) << PlayAppTest::ClickScript(3.8, kOkayX, kOkayY);
    PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                        data.string(), "--input-script", script.string(), "--auto-person",
                        "--bot-delay", "0", "--wait-for-replies", "--frames", "700"},
                       (shots.path() / "stderr.txt").string(), true);
    app.ReadUntil({}, std::chrono::seconds(240));
    ASSERT_EQ(app.Wait(), 0);

    std::string postbacks;
    for (const auto& r : server.Requests()) postbacks += r.body + "\n";
    const std::string analytics = ReadText(data / "analytics.log");
    const std::string crashes = ReadText(data / "crash_reports.log");
    const std::set<std::string> build{RUMMY_VERSION};
    struct Case {
        const char* where;
        const std::string& text;
        const char* pattern;
    };
    for (const Case& c : {
             Case{"every event's game_version", analytics, R"re("game_version":"([^"]*)")re"},
             Case{"the first version run", analytics, R"re("initial_install_version":"([^"]*)")re"},
             Case{"the postbacks' app_version", postbacks, R"re("app_version":"([^"]*)")re"},
             Case{"the crash key's customer info", crashes, R"(Free version (\S+))"},
         }) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(Values(c.text, c.pattern), build);
    }
}
