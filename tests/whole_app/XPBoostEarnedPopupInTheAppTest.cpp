// The XP boost won from the month's special opponent, as a person meets it
// in the real executable, headless, from a fresh data folder, with the app
// clock inside March and a loopback time server that vouches for it: a
// signed support link raises the person to the opponents' lowest tier and the
// driver plays each leagues game from the hub. The person beats the opponent
// once (its emote), and, after the cooldown of the opponent's free games, a
// second time: the results then show the boosts' own popup over the XP bar
// (its header, the boost badge, the explanation and its button), not a plain
// message box.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "foundations/util/KVTUtil.h"
#include "services/rest/tests/ScriptedHttpServer.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/RunZone.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;
using Services::Testing::ScriptedReply;

namespace {

constexpr const char* kSalt = "5f4e3d2c1b0a99";
constexpr const char* kMarchOpponentName = "Major Sequence";
constexpr int kOpponentsTier = 2;

long long UnixSeconds(int day, int hour) {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = day;
    t.tm_hour = hour;
    return static_cast<long long>(timegm(&t));
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

// "won" or "lost" for every game played against the opponent, in order.
std::vector<std::string> GamesAgainst(const std::vector<std::string>& lines,
                                      const std::string& opponent) {
    std::vector<std::string> results;
    bool against = false;
    for (const auto& l : lines) {
        if (l.rfind("rummy: seats versus ", 0) == 0)
            against = l.find("rivals YOU|" + opponent) != std::string::npos;
        if (against && l.rfind("rummy: game over: winner seat ", 0) == 0) {
            results.push_back(l.rfind("rummy: game over: winner seat 0", 0) == 0 ? "won" : "lost");
            against = false;
        }
    }
    return results;
}

}  // namespace

TEST(XPBoostEarnedPopupInTheApp, TheSecondWinAgainstTheOpponentShowsTheBoostPopupOverTheResults) {
    PlayAppTest::RunZone zone;
    ShotFolder folder("rummy-xp-boost-popup-");
    const fs::path data = folder.path() / "data";
    fs::create_directories(data);
    std::atomic<long long> serverSeconds{UnixSeconds(20, 10)};
    Services::Testing::ScriptedHttpServer server;
    server.Answer("/time", [&serverSeconds](const Services::Testing::RecordedRequest&) {
        return ScriptedReply{200, "<string>" + std::to_string(serverSeconds.load()) + "</string>",
                             "text/xml"};
    });
    std::ofstream(data / "app-configuration.txt")
        << "SaveStoreCipherKey = 0123456789abcdef\n"
        << "LeaguesRestoreMD5Salt = " << kSalt << "\n"
        << "ServerTimeUrl = " << server.BaseUrl() << "/time\n"
        << "AdParamsFile = ads.json\n";
    // No interstitial between the games.
    std::ofstream(data / "ads.json")
        << R"({"client": {"minSecondsBetweenInterstitials": 1000000}, "params": {}})";
    const auto run = [&](const std::string& name, const std::string& appTime,
                         std::vector<std::string> extra) {
        std::vector<std::string> args{"--headless",
                                      "--size",
                                      "1280x720",
                                      "--data-dir",
                                      data.string(),
                                      "--seed",
                                      "3",
                                      "--players",
                                      "2",
                                      "--target-score",
                                      "20",
                                      "--bot-delay",
                                      "0.05",
                                      "--app-time",
                                      appTime,
                                      "--auto-person",
                                      "--auto-leagues-play",
                                      "--frames",
                                      "30000"};
        args.insert(args.end(), extra.begin(), extra.end());
        PlayAppProcess app(args, (folder.path() / (name + "-stderr.txt")).string(), false,
                           /*leagues=*/true);
        app.ReadUntil({}, std::chrono::seconds(200));
        EXPECT_EQ(app.Wait(), 0) << name;
        return app.lines();
    };
    const auto versus = [&](int i) {
        return "versus:" + (folder.path() / ("versus" + std::to_string(i) + ".png")).string();
    };

    // 10:00: the link, two games, the opponent's arrival and a first win
    // against it; the run ends when the fourth game is dealt.
    const std::string link = "rummy://launch?lrst=" + std::to_string(kOpponentsTier) + "&lrsth=" +
                             KVT::Common::KVTUtil::CalcMD5(std::to_string(kOpponentsTier) + kSalt);
    const auto morning = run("morning", "2026-03-20T10:00",
                             {"--launch-url", link, "--shot-at", versus(1), "--shot-at", versus(2),
                              "--shot-at", versus(3), "--shot-at", versus(4)});
    ASSERT_EQ(GamesAgainst(morning, kMarchOpponentName), std::vector<std::string>{"won"})
        << Joined(morning);

    // 15:00, past the opponent's cooldown: the fourth game, then the
    // opponent again, beaten a second time; its results show the boost.
    serverSeconds = UnixSeconds(20, 15);
    const auto afternoon = run("afternoon", "2026-03-20T15:00",
                               {"--shot-at", versus(5), "--shot-at",
                                "xp-boost:" + (folder.path() / "xp-boost.png").string()});
    const std::string all = Joined(afternoon);
    // (The run ends at the popup's picture, before the game-over line.)
    const auto dealt = all.rfind("rummy: seats versus ");
    ASSERT_NE(dealt, std::string::npos) << all;
    EXPECT_NE(all.find(std::string("rivals YOU|") + kMarchOpponentName, dealt), std::string::npos)
        << all;
    EXPECT_NE(all.find("rummy: layout xp-boost "), std::string::npos) << all;
    EXPECT_EQ(all.find("rummy: message box: Double XP"), std::string::npos) << all;

    // The popup in the middle: its purple header, white body, the boost
    // badge's purple disc and the blue button below the text.
    const auto shot = folder.Shot("xp-boost");
    ASSERT_TRUE(shot);
    const auto purple = [](Engine::Color32 c) { return c.b > 150 && c.r > 90 && c.g < 80; };
    const auto white = [](Engine::Color32 c) { return c.r > 240 && c.g > 240 && c.b > 240; };
    const auto blue = [](Engine::Color32 c) { return c.b > 200 && c.r < 60 && c.g > 90; };
    EXPECT_TRUE(purple(shot->GetPixel(450, 216)));
    EXPECT_TRUE(white(shot->GetPixel(450, 300)));
    EXPECT_TRUE(purple(shot->GetPixel(600, 300)));
    EXPECT_TRUE(blue(shot->GetPixel(560, 493)));
}
