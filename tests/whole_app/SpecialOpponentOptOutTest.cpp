// Dropping the month's special opponent from the next game, as a person does
// it in the real executable, headless, from a fresh data folder: a signed
// support link raises the person to the opponents' lowest tier; the driver
// loses the leagues games and starts each next one from the hub. After the
// second game the hub announces the opponent, who joins the next game; the
// panel's button asks whether to skip the match, the person confirms, and
// the game the hub then deals is against a plain rival, while the opponent
// stays the month's.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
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
// March's opponent of the authored list and the opponents' lowest tier.
constexpr int kMarchOpponent = 100018;
constexpr const char* kMarchOpponentName = "Major Sequence";
constexpr int kOpponentsTier = 2;

std::string Text(const fs::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The rivals of each versus intro, in order ("YOU|Leo A.").
std::vector<std::string> VersusRivals(const std::vector<std::string>& lines) {
    std::vector<std::string> rivals;
    for (const auto& l : lines) {
        if (l.rfind("rummy: seats versus ", 0) != 0) continue;
        const auto at = l.rfind(" rivals ");
        rivals.push_back(at == std::string::npos ? std::string() : l.substr(at + 8));
    }
    return rivals;
}

}  // namespace

TEST(SpecialOpponentOptOut, TheHubsSkipButtonDealsTheNextGameAgainstAPlainRival) {
    PlayAppTest::RunZone zone;
    ShotFolder folder("rummy-special-opt-out-");
    const fs::path data = folder.path() / "data";
    fs::create_directories(data);
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 20;
    t.tm_hour = 10;
    const long long seconds = static_cast<long long>(timegm(&t));
    Services::Testing::ScriptedHttpServer server;
    server.Answer("/time", [seconds](const Services::Testing::RecordedRequest&) {
        return ScriptedReply{200, "<string>" + std::to_string(seconds) + "</string>", "text/xml"};
    });
    std::ofstream(data / "app-configuration.txt")
        << "SaveStoreCipherKey = 0123456789abcdef\n"
        << "LeaguesRestoreMD5Salt = " << kSalt << "\n"
        << "ServerTimeUrl = " << server.BaseUrl() << "/time\n"
        << "AdParamsFile = ads.json\n";
    // No interstitial between the games.
    std::ofstream(data / "ads.json")
        << R"({"client": {"minSecondsBetweenInterstitials": 1000000}, "params": {}})";
    const std::string link = "rummy://launch?lrst=" + std::to_string(kOpponentsTier) + "&lrsth=" +
                             KVT::Common::KVTUtil::CalcMD5(std::to_string(kOpponentsTier) + kSalt);
    const auto shot = [&](const char* file) {
        return std::string("versus:") + (folder.path() / file).string();
    };
    // The run ends once the third game's versus intro is taken.
    PlayAppProcess app({"--headless",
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
                        "2026-03-20T10:00",
                        "--launch-url",
                        link,
                        "--auto-person-loses",
                        "--auto-leagues-play",
                        "--auto-special-opponent-opt-out",
                        "--frames",
                        "60000",
                        "--shot-at",
                        shot("first.png"),
                        "--shot-at",
                        shot("second.png"),
                        "--shot-at",
                        shot("third.png")},
                       (folder.path() / "stderr.txt").string(), false, /*leagues=*/true);
    app.ReadUntil({}, std::chrono::seconds(200));
    ASSERT_EQ(app.Wait(), 0);
    std::string all;
    for (const auto& l : app.lines()) all += l + "\n";

    const auto rivals = VersusRivals(app.lines());
    ASSERT_EQ(rivals.size(), 3u) << all;
    EXPECT_EQ(rivals[2].find(kMarchOpponentName), std::string::npos) << all;
    EXPECT_EQ(rivals[2].rfind("YOU|", 0), 0u) << all;

    // The popup asked and the person said yes.
    const std::string analytics = Text(data / "analytics.log");
    EXPECT_NE(analytics.find(R"("name":"PopupSelection","parameters":{"parameter_popup_name":)"
                             R"("Skip Special Match","parameter_popup_option":"Yes")"),
              std::string::npos);

    // The opponent is still the month's; the game dealt has a plain rival.
    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& reader = storage.GetAndReloadStorageReader(data.string());
    EXPECT_EQ(reader.GetInt("LEAGUES_SPECIAL_OPPONENT_ACTIVE_UNIQUE_ID", -1), kMarchOpponent);
    const int rival = reader.GetInt("CurrentLeaguesGamePlayerIDs_1", 0);
    EXPECT_NE(rival, 0);
    EXPECT_NE(rival, kMarchOpponent);
}
