// Nothing leaves the real executable before the consent answer, the server
// time included: a first start against a loopback server that records every
// request, with the time server and the consent postbacks set to it, left at
// the consent popup, sends only the start postback; once accepted, the time
// is asked for.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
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

// The consent notice's Okay on a device in Japan (window pixels, origin at
// the bottom left).
constexpr int kOkayX = 640, kOkayY = 240;

bool IsStartPostback(const Services::Testing::RecordedRequest& r) {
    return r.path.rfind("/postback", 0) == 0 &&
           r.body.find(R"("trigger":"start")") != std::string::npos;
}

}  // namespace

TEST(NothingBeforeConsent, AStartLeftAtThePopupSendsOnlyTheStartPostback) {
    ScriptedHttpServer server;
    server.Answer("*", [](const auto& r) {
        return r.path == "/time" ? ScriptedReply{200, "<string>1700000000</string>", "text/xml"}
                                 : ScriptedReply{200, "{}"};
    });
    ShotFolder shots{"rummy-before-consent-"};
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt")
        << "SaveStoreCipherKey = 0123456789abcdef\n"
        << "ServerTimeUrl = " << server.BaseUrl() << "/time\n"
        << "PostbackAnalyticsEndpoint = " << server.BaseUrl() << "/postback\n"
        << "PostbackAnalyticsApiKey = 1234/abcdef\n"
        << "DesktopDeviceSettingsFile = device.json\n";
    std::ofstream(data / "device.json") << R"({"countryCode": "JP", "localeCountryCode": "JP"})";
    const auto run = [&](const std::vector<std::string>& more, const char* name) {
        std::vector<std::string> args{
            "--headless", "--size",     "1280x720",    "--seed",
            "3",          "--data-dir", data.string(), "--wait-for-replies"};
        args.insert(args.end(), more.begin(), more.end());
        PlayAppProcess app(args, (shots.path() / (std::string(name) + ".txt")).string(), true);
        app.ReadUntil({}, std::chrono::seconds(240));
        EXPECT_EQ(app.Wait(), 0) << name;
    };

    // Left at the popup for five seconds of frames.
    run({"--frames", "300"}, "popup");
    std::vector<std::string> before;
    for (const auto& r : server.Requests())
        if (!IsStartPostback(r)) before.push_back(r.method + " " + r.target);
    EXPECT_EQ(before, std::vector<std::string>{}) << "sent before the consent answer";
    ASSERT_FALSE(server.Requests().empty()) << "no start postback";

    // Accepted: the server time is asked for.
    const fs::path script = shots.path() / "accept.txt";
    std::ofstream(script) << PlayAppTest::ClickScript(1.5, kOkayX, kOkayY);
    run({"--input-script", script.string(), "--frames", "400"}, "accepted");
    bool timeAsked = false;
    for (const auto& r : server.Requests()) timeAsked = timeAsked || r.path == "/time";
    EXPECT_TRUE(timeAsked);
}
