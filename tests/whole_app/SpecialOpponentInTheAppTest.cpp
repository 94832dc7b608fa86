// The month's special opponent as a person meets it in the real executable,
// headless, from a fresh data folder, with the app clock inside a cycle and a
// loopback time server that vouches for it: a signed support link raises the
// person to the opponents' lowest tier and starts a leagues game with no
// interstitial; the driver plays it and starts each next game from the hub;
// the hub announces the opponent, which joins the next game; the person loses
// to it, the game results offer the rematch, a watched video pays it and the
// rematch is dealt against the same opponent; each deal against it opens
// with its intro text's sound. A restart keeps tier, points,
// roster and the opponent's archive. Past the month's end the hub after the
// next game changes the season and awards the month's badge, which the saves
// then hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "foundations/util/KVTUtil.h"
#include "services/rest/tests/ScriptedHttpServer.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/RunZone.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;
using Services::Testing::ScriptedHttpServer;
using Services::Testing::ScriptedReply;

namespace {

constexpr const char* kSalt = "5f4e3d2c1b0a99";
// March's opponent of the authored list, the opponents' lowest tier.
constexpr int kMarchOpponent = 100018;
constexpr int kOpponentsTier = 2;

// The Unix seconds of a UTC wall time.
long long UnixSeconds(int year, int month, int day, int hour) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    return static_cast<long long>(timegm(&t));
}

std::string Text(const fs::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

int Count(const std::vector<std::string>& lines, const std::string& start) {
    int n = 0;
    for (const auto& l : lines) n += l.rfind(start, 0) == 0;
    return n;
}

// What a restart must keep, read from the saves.
struct Kept {
    int tier = -1, opponent = -1, archiveWins = -1;
    bool archive = false;
    std::vector<int> roster, points;
    bool operator==(const Kept&) const = default;
};

Kept Read(KVT::Common::KVTIStorageReader& r) {
    Kept k;
    k.tier = r.GetInt("CurrentTierIndex", -1);
    k.opponent = r.GetInt("LEAGUES_SPECIAL_OPPONENT_ACTIVE_UNIQUE_ID", -1);
    const std::string marker =
        "LEAGUES_SPECIAL_OPPONENT_PROGRESS_ARCHIVE_" + std::to_string(kMarchOpponent);
    k.archive = r.GetBool(marker, false);
    k.archiveWins = r.GetInt(marker + "_TOTAL_WINS", -1);
    for (int i = 0; i < 20; ++i) {
        const std::string prefix = "CurrentTierParticipantData_" + std::to_string(i);
        if (!r.HasKey(prefix + "ParticipantID")) break;
        k.roster.push_back(r.GetInt(prefix + "ParticipantID", 0));
        k.points.push_back(r.GetInt(prefix + "CurrentPoints", 0));
    }
    return k;
}

// How many colours make up a part of a screenshot (x0 to x1, y0 to y1 from
// the top left): the colours quantised to 32 levels a channel, each counted
// when it covers at least 2% of the part. A blank picture is one colour and
// the leagues silhouette two or three, also under a popup's dimmer; a
// portrait (tile, skin, hair, shirt, face) five or more.
int ColourCount(const Engine::Texture& shot, int x0, int y0, int x1, int y1) {
    std::map<int, int> bins;
    int pixels = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++pixels) {
            const Engine::Color32 c = shot.GetPixel(x, y);
            ++bins[(c.r / 8) * 1024 + (c.g / 8) * 32 + c.b / 8];
        }
    int colours = 0;
    for (const auto& [bin, count] : bins) colours += count * 100 >= pixels * 2;
    return colours;
}

class SpecialOpponentRun {
public:
    SpecialOpponentRun() : folder_("rummy-special-opponent-") {
        data_ = folder_.path() / "data";
        fs::create_directories(data_);
        server_.Answer("/time", [this](const Services::Testing::RecordedRequest&) {
            return ScriptedReply{
                200, "<string>" + std::to_string(serverSeconds_.load()) + "</string>", "text/xml"};
        });
        std::ofstream(data_ / "app-configuration.txt")
            << "SaveStoreCipherKey = 0123456789abcdef\n"
            << "LeaguesRestoreMD5Salt = " << kSalt << "\n"
            << "ServerTimeUrl = " << server_.BaseUrl() << "/time\n"
            << "AdParamsFile = ads.json\n";
        // Rewarded videos of two seconds; no interstitial in these runs.
        std::ofstream(data_ / "ads.json")
            << R"({"client": {"rewardedSeconds": 2, "minSecondsBetweenInterstitials": 1000000},
                   "params": {}})";
    }

    // One start of the app at a local time (the time server says the same).
    std::vector<std::string> Run(const std::string& name, const std::string& appTime,
                                 long long serverSeconds, std::vector<std::string> extra,
                                 std::chrono::seconds limit) {
        serverSeconds_ = serverSeconds;
        std::vector<std::string> args{
            "--headless", "--size",      "1280x720",  "--data-dir", data_.string(),
            "--seed",     "3",           "--players", "2",          "--target-score",
            "20",         "--bot-delay", "0.05",      "--app-time", appTime};
        args.insert(args.end(), extra.begin(), extra.end());
        PlayAppProcess app(args, (folder_.path() / (name + "-stderr.txt")).string(), false,
                           /*leagues=*/true);
        app.ReadUntil({}, limit);
        EXPECT_EQ(app.Wait(), 0) << name;
        return app.lines();
    }
    std::string Shot(const std::string& event, const std::string& file) const {
        return event + ":" + (folder_.path() / file).string();
    }
    Kept Saved() const {
        if (!PlayAppTest::InstallRunConfiguration(data_)) return {};
        KVT::Common::KVTStorageManager storage;
        return Read(storage.GetAndReloadStorageReader(data_.string()));
    }
    int SavedInt(const std::string& key, int fallback) const {
        if (!PlayAppTest::InstallRunConfiguration(data_)) return fallback;
        KVT::Common::KVTStorageManager storage;
        return storage.GetAndReloadStorageReader(data_.string()).GetInt(key, fallback);
    }
    bool SavedBool(const std::string& key, bool fallback) const {
        if (!PlayAppTest::InstallRunConfiguration(data_)) return fallback;
        KVT::Common::KVTStorageManager storage;
        return storage.GetAndReloadStorageReader(data_.string()).GetBool(key, fallback);
    }
    std::string Analytics() const { return Text(data_ / "analytics.log"); }
    const fs::path& folder() const { return folder_.path(); }
    ShotFolder& shots() { return folder_; }

private:
    ShotFolder folder_;
    fs::path data_;
    ScriptedHttpServer server_;
    std::atomic<long long> serverSeconds_{0};
};

}  // namespace

// The driver plays a person who never lays down (it draws from the stock and
// discards its highest card), so every game is lost whatever the deals.
TEST(SpecialOpponentInTheApp,
     TheMonthsOpponentArrivesBeatsThePersonIsRematchedAndTheSeasonEndsWithItsBadge) {
    PlayAppTest::RunZone zone;
    SpecialOpponentRun run;

    // 20 March: the signed link, the first game, the hub's announcement, the
    // game against the opponent, its rematch offer, the video, the rematch.
    const std::string link = "rummy://launch?lrst=" + std::to_string(kOpponentsTier) + "&lrsth=" +
                             KVT::Common::KVTUtil::CalcMD5(std::to_string(kOpponentsTier) + kSalt);
    const auto march = run.Run(
        "march", "2026-03-20T10:00", UnixSeconds(2026, 3, 20, 10),
        {"--launch-url", link, "--auto-person-loses", "--auto-leagues-play", "--frames", "200000",
         "--report-sounds", "--shot-at", run.Shot("special-opponent", "arrival.png"), "--shot-at",
         run.Shot("rematch-offered", "rematch-offered.png"), "--shot-at",
         run.Shot("ad", "video.png"), "--shot-at", run.Shot("dealt-after-ad", "rematch.png")},
        std::chrono::seconds(280));
    const std::string all = Joined(march);
    for (const char* event : {"special-opponent", "rematch-offered", "ad", "dealt-after-ad"})
        EXPECT_EQ(Count(march, std::string("rummy: layout ") + event + " "), 1) << event << "\n"
                                                                                << all;
    // The opponent's intro text opens each deal against it with its sound,
    // after the shuffle and before the cards are dealt; the games before its
    // arrival are dealt without it.
    {
        bool arrived = false, shuffled = false;
        int intros = 0;
        for (const std::string& line : march) {
            arrived = arrived || line.rfind("rummy: layout special-opponent ", 0) == 0;
            if (line.rfind("rummy: sound shuffleSound ", 0) == 0) shuffled = true;
            if (line.rfind("rummy: sound dealSound ", 0) == 0) shuffled = false;
            if (line.rfind("rummy: sound specialOpponentMatchInfoShow ", 0) != 0) continue;
            ++intros;
            EXPECT_TRUE(arrived) << "an intro before the opponent arrived";
            EXPECT_TRUE(shuffled) << "an intro outside a deal's start";
        }
        EXPECT_GE(intros, 1) << all;
    }
    // The announcement's popup was logged with the opponent's name.
    EXPECT_NE(run.Analytics().find("SO Announcement - Major Sequence"), std::string::npos);

    const Kept afterMarch = run.Saved();
    EXPECT_EQ(afterMarch.tier, kOpponentsTier);
    EXPECT_EQ(afterMarch.opponent, kMarchOpponent);
    EXPECT_TRUE(afterMarch.archive);
    EXPECT_EQ(afterMarch.archiveWins, 0);
    EXPECT_NE(std::find(afterMarch.roster.begin(), afterMarch.roster.end(), kMarchOpponent),
              afterMarch.roster.end());
    // The archive holds the lost game; the rematch is dealt against the same
    // opponent, its ticket used up.
    const std::string archive =
        "LEAGUES_SPECIAL_OPPONENT_PROGRESS_ARCHIVE_" + std::to_string(kMarchOpponent) + "_SO_";
    EXPECT_EQ(run.SavedBool(archive + "LAST_MATCH_RESULTS_DID_WIN", true), false);
    EXPECT_EQ(run.SavedInt("CurrentLeaguesGamePlayerIDs_1", 0), kMarchOpponent);
    EXPECT_EQ(run.SavedBool("RematchHasFreeTicket", true), false);

    // Later that day (no new day, so the rivals do not move on offline): a
    // restart keeps tier, points, roster and the archive.
    run.Run("restart", "2026-03-20T14:00", UnixSeconds(2026, 3, 20, 14), {"--frames", "300"},
            std::chrono::seconds(150));
    EXPECT_EQ(run.Saved(), afterMarch);

    // 16 April: the driver finishes the rematch; the hub after it changes
    // the season and shows March's badge, which the saves then hold.
    const auto april = run.Run("april", "2026-04-16T10:00", UnixSeconds(2026, 4, 16, 10),
                               {"--auto-person-loses", "--frames", "20000", "--shot-at",
                                run.Shot("season-badge", "april-badge.png")},
                               std::chrono::seconds(250));
    EXPECT_EQ(Count(april, "rummy: layout season-badge "), 1) << Joined(april);
    EXPECT_NE(run.Analytics().find(R"("parameter_SeasonBadgeType":"2026MARBronze III")"),
              std::string::npos);
    // March 2026 (month index 2) holds the badge of the tier the person reached.
    EXPECT_EQ(run.SavedInt("SeasonsBadgeArchives20262TIER", -1), kOpponentsTier);
    EXPECT_EQ(run.SavedInt("CurrentTierIndex", -1), kOpponentsTier);

    for (const char* name : {"arrival", "rematch-offered", "video", "rematch", "april-badge"})
        EXPECT_TRUE(run.shots().Shot(name)) << name;
    // The opponent's portrait in the arrival popup, its row on the hub and
    // an ordinary rival's row there, and the winner's box of the results.
    if (const auto arrival = run.shots().Shot("arrival")) {
        EXPECT_GE(ColourCount(*arrival, 290, 200, 386, 300), 5) << "popup portrait";
        EXPECT_GE(ColourCount(*arrival, 120, 482, 162, 524), 5) << "opponent's row";
        EXPECT_GE(ColourCount(*arrival, 120, 243, 162, 285), 5) << "rival's row";
    }
    if (const auto results = run.shots().Shot("rematch-offered")) {
        EXPECT_GE(ColourCount(*results, 405, 372, 481, 450), 5) << "winner's box";
    }
}
