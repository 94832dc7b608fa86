// The leagues as a person meets them in the real executable, headless, from a
// fresh data folder: the first start deals the leagues' starting game, whose
// versus intro shows the rivals' names at their seats; the play menu's new
// game leaves that tutorial for a leagues game; the menu's leagues entry
// opens the hub; the driver plays the game to its end through the table's
// input and leaves its results, which applies the placement points and opens
// the hub after the game. The saves then hold the updated roster.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// Window pixels (origin bottom left) at 1280x720: the toolbar's Play, and the
// play menu's first button (the only one shown: the tutorial's new game, or
// the leagues entry once the tutorial is left).
constexpr int kPlayX = 640, kPlayY = 48;
constexpr int kMenuX = 640, kMenuY = 478;
// The hub's Play (Resume while a game waits) in its next-game panel.
constexpr int kResumeX = 1017, kResumeY = 74;

// The authored ladder's points by placement, for two players: the winner
// takes the first entry, the other seat the last.
constexpr int kWinnerPoints = 100, kLoserPoints = 10;

struct Row {
    int id = 0, points = 0, previousPoints = 0, rank = 0, previousRank = 0;
    bool human = false;
};

std::string Key(const std::string& pattern, std::size_t i) {
    return std::regex_replace(pattern, std::regex(R"(\{0\})"), std::to_string(i));
}

std::vector<Row> Roster(KVT::Common::KVTIStorageReader& reader) {
    std::vector<Row> rows;
    for (std::size_t i = 0; i < 20; ++i) {
        const std::string prefix = Key("CurrentTierParticipantData_{0}", i);
        if (!reader.HasKey(prefix + "ParticipantID")) break;
        Row r;
        r.id = reader.GetInt(prefix + "ParticipantID", 0);
        r.points = reader.GetInt(prefix + "CurrentPoints", -1);
        r.previousPoints = reader.GetInt(prefix + "PreviousPoints", -1);
        r.rank = reader.GetInt(prefix + "CurrentRank", 0);
        r.previousRank = reader.GetInt(prefix + "PreviousRank", 0);
        r.human = reader.GetBool(prefix + "IsHumanPlayer", false);
        rows.push_back(r);
    }
    return rows;
}

bool Has(const std::vector<std::string>& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

TEST(LeaguesInTheApp, AFirstStartLeadsThroughThePlayMenuToAPlayedLeaguesGameAndItsRoster) {
    ShotFolder shots("rummy-leagues-");
    const fs::path& folder = shots.path();
    const fs::path data = folder / "data";
    fs::remove_all(data);
    const fs::path script = folder / "clicks.txt";
    // The starting game is on the table a few seconds in: Play, the
    // tutorial's new game; then Play again and the leagues entry, whose hub
    // the driver closes with its Play (the game goes on).
    std::ofstream(script) << PlayAppTest::ClickScript(7.0, kPlayX, kPlayY)
                          << PlayAppTest::ClickScript(8.0, kMenuX, kMenuY)
                          << PlayAppTest::ClickScript(11.0, kPlayX, kPlayY)
                          << PlayAppTest::ClickScript(12.0, kMenuX, kMenuY)
                          << PlayAppTest::ClickScript(14.0, kResumeX, kResumeY);
    auto shot = [&](const char* event) {
        return std::string(event) + ":" + (folder / (std::string(event) + ".png")).string();
    };
    PlayAppProcess app({"--headless",     "--size",
                        "1280x720",       "--data-dir",
                        data.string(),    "--auto-person",
                        "--seed",         "5",
                        "--players",      "2",
                        "--target-score", "60",
                        "--bot-delay",    "0.05",
                        "--app-time",     "2026-03-10T10:00",
                        "--input-script", script.string(),
                        "--frames",       "60000",
                        "--shot-at",      shot("versus"),
                        "--shot-at",      shot("leagues-hub"),
                        "--shot-at",      shot("game-results"),
                        "--shot-at",      shot("leagues-hub-end")},
                       (folder / "stderr.txt").string(), false, /*leagues=*/true);
    app.ReadUntil({}, std::chrono::seconds(250));
    ASSERT_EQ(app.Wait(), 0);
    const auto& lines = app.lines();
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    EXPECT_TRUE(Has(lines, "rummy: new game (leagues tutorial)")) << all;
    for (const char* event : {"versus", "leagues-hub", "game-results", "leagues-hub-end"})
        EXPECT_TRUE(Has(lines, std::string("rummy: layout ") + event)) << event << "\n" << all;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(all, m, std::regex(R"(game over: winner seat (\d+))"))) << all;
    const int winner = std::stoi(m[1]);

    // The roster after the game: the person's points and previous points by
    // the placement, one rival of the game likewise, every rank 1..10 once.
    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& reader = storage.GetAndReloadStorageReader(data.string());
    EXPECT_FALSE(reader.GetBool("LeaguesPendingResults", true));
    EXPECT_TRUE(reader.GetBool("LeaguesHasCompletedTutorialGame", false));
    const auto roster = Roster(reader);
    ASSERT_EQ(roster.size(), 10u);
    std::set<int> ranks;
    const Row* person = nullptr;
    for (const auto& r : roster) {
        ranks.insert(r.rank);
        if (r.human) person = &r;
    }
    EXPECT_EQ(ranks, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->points, winner == 0 ? kWinnerPoints : kLoserPoints);
    EXPECT_EQ(person->previousPoints, 0);
    // The rival of the game gained its placement's points over its
    // previous ones; the others' points stand.
    const int rivalPoints = winner == 0 ? kLoserPoints : kWinnerPoints;
    const auto gained = [&](const Row& r) {
        return !r.human && r.points - r.previousPoints == rivalPoints;
    };
    ASSERT_EQ(std::count_if(roster.begin(), roster.end(), gained), 1);
    for (const auto& r : roster)
        if (!r.human && !gained(r)) {
            EXPECT_EQ(r.points, r.previousPoints) << r.id;
        }
    // The next game's rival is drawn again, not the one just played.
    const int opponent = std::find_if(roster.begin(), roster.end(), gained)->id;
    EXPECT_EQ(reader.GetInt("CurrentLeaguesGamePlayerIDs_0", 0), 1);
    EXPECT_NE(reader.GetInt("CurrentLeaguesGamePlayerIDs_1", 0), opponent);

    // Analytics: the league tier as the app-analytics user property, and the
    // leagues' player data on the event service's events, the points after
    // the game among them.
    std::ifstream logFile(data / "analytics.log");
    const std::string log((std::istreambuf_iterator<char>(logFile)),
                          std::istreambuf_iterator<char>());
    EXPECT_NE(log.find(R"("name":"user_property","parameters":{"parameter_leaguetier":"0"})"),
              std::string::npos);
    EXPECT_NE(log.find(R"("parameter_competetivepoints":)" + std::to_string(person->points)),
              std::string::npos);
    EXPECT_NE(log.find(R"("parameter_leagueposition":)"), std::string::npos);

    // The versus intro shows its graphic with the seats in place; the hubs
    // are message boxes over the table.
    for (const char* name : {"versus", "leagues-hub", "game-results", "leagues-hub-end"})
        EXPECT_TRUE(shots.Shot(name)) << name;
}

// A ladder whose first tier is completed by any placement: the leagues'
// first real game promotes the person, the promotion screen comes up over
// the hub of the next tier (its analytics event, a screenshot of it), and
// the saves hold the next tier. The run takes no event shots, so it goes on
// past the hub's points animation to the promotion.
TEST(LeaguesInTheApp, ALowFirstThresholdPromotesThePersonAfterOneGameWithTheirPopup) {
    ShotFolder shots("rummy-leagues-promotion-");
    const fs::path& folder = shots.path();
    const fs::path data = folder / "data";
    const fs::path ladder = folder / "ladder";
    fs::remove_all(data);
    fs::create_directories(ladder);
    const fs::path leagues = fs::path(RUMMY_SOURCE_DIR) / "assets" / "leagues";
    fs::copy(leagues / "StartingDeals.json", ladder / "StartingDeals.json");
    fs::copy(leagues / "deals", ladder / "deals", fs::copy_options::recursive);
    {
        std::ifstream in(leagues / "LeaguesConfiguration.json");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The first tier's "pointsToCompleteTier" drops to 5, below the 10
        // of the last placement.
        const std::regex first(R"("pointsToCompleteTier":\s*\d+)");
        text = std::regex_replace(text, first, R"("pointsToCompleteTier": 5)",
                                  std::regex_constants::format_first_only);
        std::ofstream(ladder / "LeaguesConfiguration.json") << text;
    }
    const fs::path script = folder / "clicks.txt";
    std::ofstream(script) << PlayAppTest::ClickScript(7.0, kPlayX, kPlayY)
                          << PlayAppTest::ClickScript(8.0, kMenuX, kMenuY)
                          << PlayAppTest::ClickScript(11.0, kPlayX, kPlayY)
                          << PlayAppTest::ClickScript(12.0, kMenuX, kMenuY)
                          << PlayAppTest::ClickScript(14.0, kResumeX, kResumeY);
    const fs::path promoted = folder / "promoted.png";
    PlayAppProcess app({"--headless",       "--size",
                        "1280x720",         "--data-dir",
                        data.string(),      "--auto-person",
                        "--seed",           "5",
                        "--players",        "2",
                        "--target-score",   "60",
                        "--bot-delay",      "0.05",
                        "--app-time",       "2026-03-10T10:00",
                        "--leagues-config", (ladder / "LeaguesConfiguration.json").string(),
                        "--input-script",   script.string(),
                        "--frames",         "30000",
                        "--screenshot",     "29990:" + promoted.string()},
                       (folder / "stderr.txt").string(), false, /*leagues=*/true);
    app.ReadUntil({}, std::chrono::seconds(280));
    ASSERT_EQ(app.Wait(), 0);
    std::string all;
    for (const auto& l : app.lines()) all += l + "\n";
    ASSERT_TRUE(std::regex_search(all, std::regex(R"(game over: winner seat \d+)"))) << all;

    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& reader = storage.GetAndReloadStorageReader(data.string());
    EXPECT_FALSE(reader.GetBool("LeaguesPendingResults", true));
    EXPECT_EQ(reader.GetInt("CurrentTierIndex", 0), 1);
    std::ifstream logFile(data / "analytics.log");
    const std::string log((std::istreambuf_iterator<char>(logFile)),
                          std::istreambuf_iterator<char>());
    EXPECT_NE(log.find(R"("name":"LeaguesLevelUpShown")"), std::string::npos);
    // The popup's blue button sits at the middle of the screen's lower part.
    const auto shot = shots.Shot("promoted");
    ASSERT_TRUE(shot);
    const Engine::Color32 button = shot->GetPixel(560, 610);
    EXPECT_TRUE(button.b > 200 && button.r < 120) << int(button.r) << " " << int(button.b);
}

}  // namespace
