// The leagues as a person meets them in the real executable, headless, from a
// fresh data folder: the first start deals the leagues' starting game, whose
// versus intro shows the rivals' names at their seats; the play menu's new
// game leaves that tutorial for a leagues game; the toolbar's leagues button
// opens the hub, the menu's leagues entry asks before giving the game up; the
// driver plays the game to its end through the table's input and leaves its
// results, which applies the placement points and opens the hub after the
// game. The saves then hold the updated roster.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/HeardSounds.h"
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
// The menu's second button: with the relaxed mode, the relaxed game's.
constexpr int kRelaxedX = 640, kRelaxedY = 400;
// The toolbar's Undo button, the leagues entry in a leagues game, and the
// close button of the leagues' first-time info over the hub.
constexpr int kLeaguesX = 1152, kLeaguesY = 48;
constexpr int kInfoCloseX = 956, kInfoCloseY = 582;
// The hub's Play (Resume while a game waits) in its next-game panel.
constexpr int kResumeX = 1017, kResumeY = 93;

// The authored ladder's points for the winner of a game, and its two
// tables of points by placement (the usual and the alternative one).
constexpr int kWinnerPoints = 100;
constexpr int kPlacementPoints[][4] = {{100, 60, 30, 10}, {100, 50, 10, -10}};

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

// The names at the seats and the rivals the leagues put there, from the
// "seats <event>" line of an event: "undo '<label>' on|off seats a|b|-|-
// [hub '<Play or Resume>'] [rivals a|b]" (the person's own seat and entry first).
struct Seats {
    std::string undoLabel, hubPlay;
    bool undoOn = false;
    std::vector<std::string> names, rivals;
    bool found = false;
};

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, '|');) parts.push_back(part);
    return parts;
}

Seats SeatsAt(const std::string& all, const std::string& event) {
    Seats s;
    std::smatch m;
    const std::regex line("rummy: seats " + event +
                          R"( undo '([^']*)' (on|off) seats ([^\n]*?)(?: hub '([^']*)')?)"
                          R"((?: rivals ([^\n]*))?\n)");
    if (!std::regex_search(all, m, line)) return s;
    s.found = true;
    s.undoLabel = m[1];
    s.undoOn = m[2] == "on";
    for (const auto& name : Split(m[3]))
        if (name != "-") s.names.push_back(name);
    if (m[4].matched) s.hubPlay = m[4];
    if (m[5].matched) s.rivals = Split(m[5]);
    return s;
}

// In a 4-seat leagues game from a fresh start: the tutorial's "Start a New
// Game" leaves the tutorial for a leagues game; the toolbar's Undo button is
// the leagues entry, labelled and usable, and opens the hub at once; the play
// menu's leagues entry during that game asks before giving it up, and the
// driver's "No" keeps it; the game played to its end had at its seats the
// rivals the leagues drew, and exactly those rivals scored for it.
TEST(LeaguesInTheApp, AFirstStartLeadsThroughThePlayMenuToAPlayedLeaguesGameAndItsRoster) {
    ShotFolder shots("rummy-leagues-");
    const fs::path& folder = shots.path();
    const fs::path data = folder / "data";
    fs::remove_all(data);
    const fs::path script = folder / "clicks.txt";
    // The starting game is on the table a few seconds in: Play, the
    // tutorial's new game; the toolbar's leagues button, the close of the
    // leagues' first-time info over the hub and the hub's Resume;
    // then Play again and the menu's leagues entry, whose forfeit question
    // the driver answers with its first button (No).
    std::ofstream(script) << PlayAppTest::ClickScript(8.0, kPlayX, kPlayY)
                          << PlayAppTest::ClickScript(9.0, kMenuX, kMenuY)
                          << PlayAppTest::ClickScript(13.0, kLeaguesX, kLeaguesY)
                          << PlayAppTest::ClickScript(15.0, kInfoCloseX, kInfoCloseY)
                          << PlayAppTest::ClickScript(16.5, kResumeX, kResumeY)
                          << PlayAppTest::ClickScript(18.0, kPlayX, kPlayY)
                          << PlayAppTest::ClickScript(19.0, kMenuX, kMenuY);
    auto shot = [&](const char* event) {
        return std::string(event) + ":" + (folder / (std::string(event) + ".png")).string();
    };
    PlayAppProcess app({"--headless",     "--size",
                        "1280x720",       "--data-dir",
                        data.string(),    "--auto-person",
                        "--seed",         "5",
                        "--players",      "4",
                        "--target-score", "60",
                        "--bot-delay",    "0.05",
                        "--app-time",     "2026-03-10T10:00",
                        "--input-script", script.string(),
                        "--frames",       "60000",
                        "--shot-at",      shot("versus"),
                        "--shot-at",      "versus:" + (folder / "versus-left.png").string(),
                        "--shot-at",      shot("leagues-hub"),
                        "--shot-at",      shot("game-results"),
                        "--shot-at",      shot("leagues-hub-end")},
                       (folder / "stderr.txt").string(), false, /*leagues=*/true);
    app.ReadUntil({}, std::chrono::seconds(280));
    ASSERT_EQ(app.Wait(), 0);
    const auto& lines = app.lines();
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    EXPECT_TRUE(Has(lines, "rummy: new game (leagues tutorial)")) << all;
    for (const char* event : {"versus", "leagues-hub", "game-results", "leagues-hub-end"})
        EXPECT_TRUE(Has(lines, std::string("rummy: layout ") + event)) << event << "\n" << all;
    // The menus: the tutorial's single new game, then the leagues entry.
    EXPECT_TRUE(Has(lines, "rummy: play menu: NumberedDeal 'Start a New Game'")) << all;
    EXPECT_TRUE(Has(lines, "rummy: play menu: RandomDeal 'Start a New Game'")) << all;

    // The toolbar's leagues form in the leagues game, and the hub it opened
    // with no question asked; its rivals are the ones at the seats of the
    // game's versus intro (the hub covers the table, whose seats it hides).
    const Seats hub = SeatsAt(all, "leagues-hub");
    ASSERT_TRUE(hub.found) << all;
    EXPECT_EQ(hub.undoLabel, "Leagues");
    EXPECT_TRUE(hub.undoOn);
    EXPECT_TRUE(hub.names.empty()) << all;
    const auto hubAt = all.find("rummy: layout leagues-hub");
    const auto left = all.rfind("rummy: seats versus ", hubAt);
    ASSERT_NE(left, std::string::npos) << all;
    const Seats game = SeatsAt(all.substr(left), "versus");
    ASSERT_EQ(game.names.size(), 4u) << all;
    ASSERT_EQ(hub.rivals.size(), 4u) << all;
    for (std::size_t seat = 1; seat < 4; ++seat) EXPECT_EQ(game.names[seat], hub.rivals[seat]);
    const auto asked = all.find("rummy: message box: Forfeit the Game?");
    ASSERT_NE(asked, std::string::npos) << all;
    EXPECT_GT(asked, hubAt) << all;
    EXPECT_NE(all.find("rummy: message box: Forfeit the Game? | If you leave now, this game "
                       "counts as a loss. Are you sure? | No | Yes"),
              std::string::npos)
        << all;

    // The game the driver kept is the one played to its end, with the same
    // rivals (the seats are hidden behind the results).
    const Seats end = SeatsAt(all, "game-results");
    ASSERT_TRUE(end.found) << all;
    EXPECT_EQ(end.rivals, hub.rivals) << all;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(all, m, std::regex(R"(game over: winner seat (\d+))"))) << all;
    const int winner = std::stoi(m[1]);

    // The roster after the game: every rank 1..10 once, the person's points
    // by the placement, the game's three rivals (and no one else) gained.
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
    EXPECT_EQ(person->previousPoints, 0);
    if (winner == 0) {
        EXPECT_EQ(person->points, kWinnerPoints);
    } else {
        // A rival won: the person has the points of their own placement (the
        // opponents with a strictly higher total), from one of the authored
        // ladder's placement tables, and never below none.
        ASSERT_TRUE(std::regex_search(
            all, m, std::regex(R"(game over: winner seat \d+, totals ([-\d ]+) )")))
            << all;
        std::istringstream totals(m[1].str());
        std::vector<int> scores{std::istream_iterator<int>(totals), std::istream_iterator<int>()};
        ASSERT_EQ(scores.size(), 4u) << m[0];
        const int placement = static_cast<int>(
            std::count_if(scores.begin() + 1, scores.end(), [&](int s) { return s > scores[0]; }));
        ASSERT_GT(placement, 0) << m[0];
        const bool fromATable = std::any_of(
            std::begin(kPlacementPoints), std::end(kPlacementPoints),
            [&](const auto& table) { return person->points == std::max(0, table[placement]); });
        EXPECT_TRUE(fromATable) << "placement " << placement << ": " << person->points;
        EXPECT_LT(person->points, kWinnerPoints);
    }
    const auto gained = [](const Row& r) { return !r.human && r.points != r.previousPoints; };
    EXPECT_EQ(std::count_if(roster.begin(), roster.end(), gained), 3) << all;
    EXPECT_EQ(reader.GetInt("CurrentLeaguesGamePlayerIDs_0", 0), 1);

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

    // The versus intro with the seats in place, the hub over the table, the
    // results and the hub after the game each came up on the screen.
    for (const char* name : {"versus", "leagues-hub", "game-results", "leagues-hub-end"})
        EXPECT_TRUE(shots.Shot(name)) << name;
}

// Giving the game up from the menu's leagues entry: confirmed, the game is
// forfeited and the hub opens with a new game to play (not the tutorial
// back); its Play deals a game whose seats hold the rivals the hub drew.
TEST(LeaguesInTheApp, AConfirmedForfeitOpensTheHubWhosePlayDealsTheRivalsItShows) {
    ShotFolder shots("rummy-leagues-forfeit-");
    const fs::path& folder = shots.path();
    const fs::path data = folder / "data";
    fs::remove_all(data);
    const fs::path script = folder / "clicks.txt";
    // The driver answers the forfeit question's Yes and plays from the hub.
    std::ofstream(script) << PlayAppTest::ClickScript(8.0, kPlayX, kPlayY)
                          << PlayAppTest::ClickScript(9.0, kMenuX, kMenuY)
                          << PlayAppTest::ClickScript(13.0, kPlayX, kPlayY)
                          << PlayAppTest::ClickScript(14.0, kMenuX, kMenuY);
    auto shot = [&](const char* event, const char* file) {
        return std::string(event) + ":" + (folder / (std::string(file) + ".png")).string();
    };
    // The versus intro of the tutorial, of the game that leaves it and of
    // the game the hub deals.
    PlayAppProcess app({"--headless",
                        "--size",
                        "1280x720",
                        "--data-dir",
                        data.string(),
                        "--auto-person-confirms",
                        "--auto-leagues-play",
                        "--seed",
                        "5",
                        "--players",
                        "4",
                        "--bot-delay",
                        "0.05",
                        "--app-time",
                        "2026-03-10T10:00",
                        "--input-script",
                        script.string(),
                        "--frames",
                        "4000",
                        "--shot-at",
                        shot("versus", "versus-tutorial"),
                        "--shot-at",
                        shot("versus", "versus-left"),
                        "--shot-at",
                        shot("leagues-hub", "leagues-hub"),
                        "--shot-at",
                        shot("versus", "versus-after-hub")},
                       (folder / "stderr.txt").string(), false, /*leagues=*/true);
    app.ReadUntil({}, std::chrono::seconds(150));
    ASSERT_EQ(app.Wait(), 0);
    std::string all;
    for (const auto& l : app.lines()) all += l + "\n";
    EXPECT_NE(all.find("rummy: message box: Forfeit the Game?"), std::string::npos) << all;
    const Seats hub = SeatsAt(all, "leagues-hub");
    ASSERT_TRUE(hub.found) << all;
    EXPECT_EQ(hub.hubPlay, "Play") << all;
    // The last versus line is the game the hub dealt.
    const auto last = all.rfind("rummy: seats versus ");
    ASSERT_NE(last, std::string::npos) << all;
    const Seats dealt = SeatsAt(all.substr(last), "versus");
    ASSERT_EQ(dealt.names.size(), 4u) << all;
    ASSERT_EQ(dealt.rivals.size(), 4u) << all;
    for (std::size_t seat = 1; seat < 4; ++seat) EXPECT_EQ(dealt.names[seat], dealt.rivals[seat]);
    EXPECT_TRUE(shots.Shot("versus-after-hub"));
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
                          << PlayAppTest::ClickScript(11.0, kLeaguesX, kLeaguesY)
                          << PlayAppTest::ClickScript(13.0, kInfoCloseX, kInfoCloseY)
                          << PlayAppTest::ClickScript(14.5, kResumeX, kResumeY);
    const fs::path promoted = folder / "promoted.png";
    PlayAppProcess app({"--headless",
                        "--size",
                        "1280x720",
                        "--data-dir",
                        data.string(),
                        "--auto-person",
                        "--seed",
                        "5",
                        "--players",
                        "2",
                        "--target-score",
                        "60",
                        "--bot-delay",
                        "0.05",
                        "--app-time",
                        "2026-03-10T10:00",
                        "--leagues-config",
                        (ladder / "LeaguesConfiguration.json").string(),
                        "--input-script",
                        script.string(),
                        "--frames",
                        "30000",
                        "--report-sounds",
                        "--screenshot",
                        "29990:" + promoted.string()},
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
    // Leaving the results for the hub plays the leagues' next sound, and the
    // promotion popup its new-tier sound, after it.
    const auto heard = PlayAppTest::HeardSounds(app.lines());
    const auto next = PlayAppTest::FirstHeard(heard, "nextButtonPressed", 0);
    EXPECT_TRUE(next) << "no leagues next sound as the results closed";
    EXPECT_TRUE(next && PlayAppTest::FirstHeard(heard, "newTierPopupSound", next->at))
        << "no new-tier sound with the promotion popup after it";
    // The tier reached is its conversion milestone, named after the tier's
    // title, at the analytics and attribution services, and remembered.
    for (const char* sink : {"app_analytics", "attribution"})
        EXPECT_NE(log.find(std::string(R"("sink":")") + sink + R"(","name":"Bronze_II")"),
                  std::string::npos)
            << sink;
    EXPECT_EQ(reader.GetString("CVA_LeaguesTierReached_LoggedValues", "").value_or(""), "1 ");
    // The popup's blue button sits at the middle of the screen's lower part.
    const auto shot = shots.Shot("promoted");
    ASSERT_TRUE(shot);
    const Engine::Color32 button = shot->GetPixel(560, 610);
    EXPECT_TRUE(button.b > 200 && button.r < 120) << int(button.r) << " " << int(button.b);
}

}  // namespace

// The third play menu: a returning player whose saves carry the relaxed mode
// ("relaxedMode", which no screen of the game sets: it comes with the saves
// of a player who has it). The tutorial's menu still holds its single new
// game; the leagues game that leaves it has the menu's leagues entry and the
// relaxed game's button, which deals a new leagues game at once, asking
// nothing although a leagues game is in progress.
TEST(LeaguesInTheApp, WithTheRelaxedModeThePlayMenuAddsTheRelaxedGameThatAsksNothing) {
    ShotFolder shots("rummy-leagues-relaxed-");
    const fs::path& folder = shots.path();
    const fs::path data = folder / "data";
    fs::remove_all(data);
    {
        // The first start's saves (the tutorial dealt), then the setting.
        PlayAppProcess first(
            {"--headless", "--size", "1280x720", "--data-dir", data.string(), "--seed", "5",
             "--players", "4", "--app-time", "2026-03-10T10:00", "--frames", "40"},
            (folder / "stderr0.txt").string(), false, /*leagues=*/true);
        first.ReadUntil({}, std::chrono::seconds(120));
        ASSERT_EQ(first.Wait(), 0);
    }
    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    {
        KVT::Common::KVTStorageManager storage;
        storage.GetAndReloadStorageReader(data.string());
        storage.GetStorageWriter(data.string()).SetBool("relaxedMode", true);
        ASSERT_TRUE(storage.WriteStorageValues(data.string()));
        KVT::Common::KVTSaveWriter::WaitForAll();
    }
    const fs::path script = folder / "clicks.txt";
    // Play and the tutorial's new game; Play again over the leagues game and
    // the relaxed game's button.
    std::ofstream(script) << PlayAppTest::ClickScript(8.0, kPlayX, kPlayY)
                          << PlayAppTest::ClickScript(9.0, kMenuX, kMenuY)
                          << PlayAppTest::ClickScript(13.0, kPlayX, kPlayY)
                          << PlayAppTest::ClickScript(14.5, kRelaxedX, kRelaxedY);
    auto shot = [&](const char* event, const char* file) {
        return std::string(event) + ":" + (folder / (std::string(file) + ".png")).string();
    };
    // The versus intro of the tutorial, of the leagues game that leaves it
    // and of the game the relaxed button deals.
    PlayAppProcess app({"--headless",     "--size",
                        "1280x720",       "--data-dir",
                        data.string(),    "--auto-person",
                        "--seed",         "5",
                        "--players",      "4",
                        "--bot-delay",    "0.05",
                        "--app-time",     "2026-03-10T10:05",
                        "--input-script", script.string(),
                        "--frames",       "1500",
                        "--screenshot",   "860:" + (folder / "relaxed-menu.png").string(),
                        "--shot-at",      shot("versus", "versus-tutorial"),
                        "--shot-at",      shot("versus", "versus-left"),
                        "--shot-at",      shot("versus", "versus-relaxed")},
                       (folder / "stderr.txt").string(), false, /*leagues=*/true);
    app.ReadUntil({}, std::chrono::seconds(150));
    ASSERT_EQ(app.Wait(), 0);
    const auto& lines = app.lines();
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    // The tutorial's menu, then the leagues entry beside the relaxed game.
    EXPECT_TRUE(Has(lines, "rummy: play menu: NumberedDeal 'Start a New Game'")) << all;
    EXPECT_TRUE(Has(lines,
                    "rummy: play menu: RandomDeal 'Start a New Game' NumberedDeal "
                    "'Relaxed Game'"))
        << all;
    // The relaxed game's button dealt a third game, with no question asked.
    std::size_t intros = 0;
    for (std::size_t at = all.find("rummy: layout versus "); at != std::string::npos;
         at = all.find("rummy: layout versus ", at + 1))
        ++intros;
    EXPECT_EQ(intros, 3u) << all;
    EXPECT_EQ(all.find("rummy: message box:"), std::string::npos) << all;
    // The menu's relaxed game in its green under the leagues entry.
    if (const auto menu = shots.Shot("relaxed-menu")) {
        const Engine::Color32 c = menu->GetPixel(kRelaxedX - 120, 720 - kRelaxedY);
        EXPECT_TRUE(c.g > 120 && c.g > c.r + 40) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    }
}
