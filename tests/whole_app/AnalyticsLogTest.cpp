// The app's analytics as a person's play leaves them: a driven game headless
// writes the analytics log (one JSON line per event and sink) and the crash
// file. The start and deal events reach the sinks their flags name, the
// event-service ones with the common player parameters and a sync id; a
// second run with the event service switched off in the ad params leaves
// that sink silent while the others go on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;

namespace {

using PlayAppTest::PlayAppProcess;

struct Line {
    std::string sink;
    std::string name;
    nlohmann::json parameters;
};

std::vector<Line> ReadLog(const fs::path& file) {
    std::vector<Line> lines;
    std::ifstream in(file);
    std::string text;
    while (std::getline(in, text)) {
        const auto line = nlohmann::json::parse(text, nullptr, false);
        if (line.is_discarded()) {
            ADD_FAILURE() << "not JSON: " << text;
            continue;
        }
        EXPECT_TRUE(line.contains("time")) << text;
        lines.push_back({line.value("sink", ""), line.value("name", ""),
                         line.value("parameters", nlohmann::json())});
    }
    return lines;
}

const Line* Find(const std::vector<Line>& lines, std::string_view sink, std::string_view name) {
    for (const auto& l : lines)
        if (l.sink == sink && l.name == name) return &l;
    return nullptr;
}

int RunGame(const fs::path& folder, const fs::path& data) {
    PlayAppProcess app({"--headless", "--data-dir", data.string(), "--auto-person", "--seed", "11",
                        "--players", "2", "--target-score", "40", "--bot-delay", "0.05"},
                       (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(240));
    return app.Wait();
}

TEST(AnalyticsLog, APlayedGameReachesTheSinksItsFlagsNameAndAKillSwitchSilencesOne) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-analytics-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const fs::path data = folder / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "AdParamsFile = ad-params.json\n"
                                                  << "RemoteConfigFile = remote-config.json\n"
                                                  << "InstalledApps = com.quorvant.Rummy, "
                                                     "com.quorvant.freecell\n";
    // The report card's highlights popup shows at the game's end.
    std::ofstream(data / "remote-config.json") << R"({"player_profile_highlights_viewable": true})";
    std::ofstream(data / "ad-params.json") << R"({"params": {"treasuredata": true}})";
    ASSERT_EQ(RunGame(folder, data), 0);
    const auto first = ReadLog(data / "analytics.log");
    ASSERT_FALSE(first.empty());

    // The start event at the event service only, with the common parameters.
    const Line* start = Find(first, "event_service", "Start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(Find(first, "app_analytics", "Start"), nullptr);
    EXPECT_EQ(Find(first, "attribution", "Start"), nullptr);
    const auto& p = start->parameters;
    EXPECT_EQ(p.value("parameter_Games", ""), "0");
    EXPECT_EQ(p.value("parameter_game_start_state", ""), "no_game");
    EXPECT_EQ(p.value("td_session_event", ""), "Start");
    EXPECT_TRUE(std::regex_match(p.value("td_qves_sync_id", ""),
                                 std::regex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}")))
        << p.dump();
    EXPECT_EQ(p.value("DataSource_Name", ""), "BOTH_TD_QVES_ON");
    for (const char* key : {"eventsequence", "idfa", "game_version", "localtime", "data_rights",
                            "setting_players", "setting_endscore", "local_device_time"})
        EXPECT_TRUE(p.contains(key)) << key << " in " << p.dump();
    EXPECT_EQ(p.value("setting_players", 0), 2);

    // The first update's installed-game check names the maker's other app
    // that the configuration installs, never this one.
    const Line* check = Find(first, "event_service", "InstalledGameCheck");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->parameters.value("parameter_freecell", ""), "Yes");
    EXPECT_FALSE(check->parameters.contains("parameter_rummy")) << check->parameters.dump();
    EXPECT_FALSE(check->parameters.contains("parameter_nogames"));

    // A deal: at the event service (with its parameters) and at app analytics.
    const Line* dealt = Find(first, "event_service", "RoundDealt");
    ASSERT_NE(dealt, nullptr);
    EXPECT_TRUE(dealt->parameters.contains("eventsequence"));
    EXPECT_NE(Find(first, "app_analytics", "RoundDealt"), nullptr);
    EXPECT_EQ(Find(first, "attribution", "RoundDealt"), nullptr);
    // The game's own deal and end events reach app analytics (under its
    // names, spaces made underscores) as well as the event service.
    EXPECT_NE(Find(first, "event_service", "Game dealt"), nullptr);
    EXPECT_TRUE(Find(first, "event_service", "Game won") ||
                Find(first, "event_service", "Game lost"));
    EXPECT_NE(Find(first, "app_analytics", "Game_dealt"), nullptr);
    EXPECT_TRUE(Find(first, "app_analytics", "Game_won") ||
                Find(first, "app_analytics", "Game_lost"));

    // The first game dealt is the games-dealt conversion milestone at the
    // analytics and attribution services, never an event of its own.
    EXPECT_NE(Find(first, "app_analytics", "games_dealt_1"), nullptr);
    EXPECT_NE(Find(first, "attribution", "games_dealt_1"), nullptr);
    for (const auto& l : first) EXPECT_NE(l.name, "GamesDealt") << l.sink;

    // Popups go to the event service only, each with its name (the game has
    // no report card, so no highlight popup among them).
    for (const auto& l : first) {
        if (l.name != "PopupShown") continue;
        EXPECT_EQ(l.sink, "event_service");
        EXPECT_FALSE(l.parameters.value("parameter_popup_name", "").empty());
        EXPECT_TRUE(l.parameters.contains("td_qves_sync_id"));
        EXPECT_NE(l.parameters.value("parameter_popup_name", ""), "Game_Highlight");
    }

    // The crash file holds the analytics breadcrumbs.
    std::ifstream crash(data / "crash_reports.log");
    const std::string crashText((std::istreambuf_iterator<char>(crash)), {});
    EXPECT_NE(crashText.find("log: [Analytics] Start"), std::string::npos)
        << crashText.substr(0, 2000);
    EXPECT_NE(crashText.find("log: [Analytics] RoundDealt"), std::string::npos);

    // The next run with the event service switched off: that sink is silent.
    std::ofstream(data / "ad-params.json") << R"({"params": {"treasuredata": false}})";
    fs::rename(data / "analytics.log", folder / "first.log");
    ASSERT_EQ(RunGame(folder, data), 0);
    // The stored switch was still on when this run's sinks started: what was
    // logged before the ad params arrived (from the ad library's thread, a
    // few frames into the run: the start, the first deal) may have gone out;
    // from then on nothing does.
    const auto second = ReadLog(data / "analytics.log");
    const auto deals = [&](std::string_view sink) {
        int n = 0;
        for (const auto& l : second) n += l.sink == sink && l.name == "RoundDealt" ? 1 : 0;
        return n;
    };
    EXPECT_EQ(Find(second, "event_service", "PopupShown"), nullptr);
    EXPECT_LE(deals("event_service"), 1);
    EXPECT_GE(deals("app_analytics"), 2);
    if (!HasFailure()) fs::remove_all(folder);
}

}  // namespace
