// "Do Not Sell or Share My Personal Information" in the real executable on a
// device in the United States, headless at 1280x720, every service on a
// loopback server that records each request: the first start accepts the
// consent and plays, its event lines naming the advertising id ("idfa") and
// the attribution id ("AppsFlyerId") and the backgrounds' manifest request
// the advertising id; the second ticks the box on Settings'
// California screen and leaves it with Done; from the next start no line of
// the analytics log and no request holds either id, though the person plays
// and events flow, but the data-rights service's own requests, which name
// the person by them.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "services/rest/tests/ScriptedHttpServer.h"
#include "tests/whole_app/DataRightsScripts.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::ClickScript;
using PlayAppTest::PlayAppProcess;
using Services::Testing::RecordedRequest;
using Services::Testing::ScriptedHttpServer;
using Services::Testing::ScriptedReply;

namespace {

// Window pixels, origin at the bottom left: the consent popup's Okay, the
// California screen's tick box and its Done button.
constexpr int kOkayX = 640, kOkayY = 240, kTickX = 418, kTickY = 273, kDoneX = 640, kDoneY = 163;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::vector<nlohmann::json> Lines(const fs::path& log) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(ReadText(log));
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line, nullptr, false));
    return lines;
}

}  // namespace

TEST(CaliforniaOptOut, AfterTheTickTheSharingIdsLeaveInNoLineAndNoRequest) {
    ScriptedHttpServer server;
    PlayAppTest::AnswerAsTheServices(server);
    ShotFolder shots{"rummy-california-"};
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    const fs::path params = shots.path() / "ad-params.json";
    // The downloadable backgrounds' manifest is asked for with the device's
    // id, again whenever the ad params name another manifest.
    const auto adParams = [&](int refresh) {
        std::ofstream(params, std::ios::trunc) << nlohmann::json{
            {"treasuredata", true},
            {"DlcEndpointUrl", server.BaseUrl() + "/dlc/" + std::to_string(refresh)},
            {"DlcEndpointUrlSecret", "dlc-secret"},
            {"DlcRefreshId", refresh}}.dump();
    };
    adParams(1);
    const std::string base = server.BaseUrl();
    std::ofstream(data / "app-configuration.txt")
        << PlayAppTest::ServiceSettings(base, base + "/rights", params)
        << "AttributionDevKey = dev-key\nDesktopDeviceSettingsFile = device.json\n"
        << "DownloadableBackgrounds = true\n";
    std::ofstream(data / "device.json") << R"({"countryCode": "US", "localeCountryCode": "US"})";
    const auto run = [&](std::vector<std::string> args, const std::string& script,
                         const std::string& name) {
        return PlayAppTest::RunDataRightsStart(shots.path(), data, std::move(args), script, name);
    };
    const fs::path log = data / "analytics.log";

    // First start: Okay, then the person plays; the event lines name both ids.
    run({"--auto-person", "--bot-delay", "0", "--frames", "700"}, ClickScript(3.8, kOkayX, kOkayY),
        "first");
    // (The attribution id is the empty text until its client has started.)
    std::string advertisingId, attributionId;
    bool attributionNamed = false;
    for (const auto& line : Lines(log)) {
        if (!line.is_object() || line.value("sink", "") != "event_service") continue;
        const auto& p = line["parameters"];
        if (p.contains("idfa") && p["idfa"].is_string()) advertisingId = p["idfa"];
        if (p.contains("AppsFlyerId") && p["AppsFlyerId"].is_string()) {
            attributionNamed = true;
            if (!p["AppsFlyerId"].get<std::string>().empty()) attributionId = p["AppsFlyerId"];
        }
    }
    ASSERT_FALSE(advertisingId.empty());
    ASSERT_NE(advertisingId, "n/a");
    ASSERT_TRUE(attributionNamed);
    bool manifestNamedTheDevice = false;
    for (const auto& r : server.Requests())
        if (r.path.rfind("/dlc/", 0) == 0 && r.target.find(advertisingId) != std::string::npos)
            manifestNamedTheDevice = true;
    ASSERT_TRUE(manifestNamedTheDevice) << "no manifest request named the advertising id";
    // The attribution client's own id, kept in the engine preferences.
    if (attributionId.empty()) {
        std::istringstream prefs(ReadText(data / "engine-preferences.txt"));
        for (std::string line; std::getline(prefs, line);)
            if (const auto at = line.find("\tdesktop_attribution_id\t"); at != std::string::npos)
                attributionId = line.substr(at + std::string("\tdesktop_attribution_id\t").size());
    }

    // Second start: Settings, Your California Privacy Rights, the tick, Done.
    const auto second =
        run({"--frames", "900"},
            PlayAppTest::SettingsRowScript(PlayAppTest::kLastDataRightsRowY) +
                ClickScript(10.5, kTickX, kTickY) + ClickScript(11.5, kDoneX, kDoneY),
            "second");
    bool told = false;
    for (const auto& line : second->lines())
        if (line.find("message box: Your California Privacy Rights") != std::string::npos)
            told = true;
    ASSERT_TRUE(told) << "the choice was not taken";

    // The next start: the person plays, events flow without either id.
    fs::remove(log);
    adParams(2);
    const std::size_t before = server.Requests().size();
    run({"--auto-person", "--bot-delay", "0", "--frames", "700"}, "", "third");
    int eventLines = 0;
    for (const auto& line : Lines(log)) {
        ASSERT_TRUE(line.is_object());
        const std::string text = line.dump();
        EXPECT_EQ(text.find(advertisingId), std::string::npos) << text;
        if (!attributionId.empty()) {
            EXPECT_EQ(text.find(attributionId), std::string::npos) << text;
        }
        const auto& p = line["parameters"];
        EXPECT_FALSE(p.contains("idfa")) << text;
        EXPECT_FALSE(p.contains("AppsFlyerId")) << text;
        if (line.value("sink", "") == "event_service") {
            ++eventLines;
            EXPECT_EQ(p.value("data_rights", ""), "CCPAOptOut") << text;
        }
    }
    EXPECT_GT(eventLines, 0) << "no events flowed";
    const auto requests = server.Requests();
    bool manifestAskedFor = false;
    for (std::size_t i = before; i < requests.size(); ++i) {
        if (requests[i].path.rfind("/dlc/", 0) == 0) manifestAskedFor = true;
        const RecordedRequest& r = requests[i];
        if (r.path.rfind("/rights/", 0) == 0) continue;
        std::string text = r.target + "\n" + r.body;
        for (const auto& [name, value] : r.headers) text += "\n" + name + ": " + value;
        EXPECT_EQ(text.find(advertisingId), std::string::npos) << text;
        if (!attributionId.empty()) {
            EXPECT_EQ(text.find(attributionId), std::string::npos) << text;
        }
    }
    EXPECT_TRUE(manifestAskedFor);
}
