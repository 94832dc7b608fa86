// A start whose newest save is damaged: the load runs before the analytics
// manager exists, and its failures still reach the event service, once each,
// after the consent, as every event does.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;
using PlayAppTest::ReadAll;

namespace {

// The load failure events of the log, each (type, description) with its count.
std::map<std::pair<std::string, std::string>, int> LoadFailureEvents(const fs::path& log) {
    // Keyed by the pair, so a failure reported twice shows as a count of 2 instead of vanishing as
    // a duplicate.
    std::map<std::pair<std::string, std::string>, int> events;
    std::ifstream in(log);
    for (std::string text; std::getline(in, text);) {
        // With exceptions turned off, a line that is not JSON comes back as a discarded value.
        // That has to be tested first, because value() throws on anything but an object.
        const auto line = nlohmann::json::parse(text, nullptr, false);
        if (line.is_discarded() || line.value("sink", "") != "event_service" ||
            line.value("name", "") != "load_save_failed")
            continue;
        const auto& p = line.value("parameters", nlohmann::json::object());
        ++events[{p.value("parameter_load_save_fail_type", ""),
                  p.value("parameter_load_save_fail_desc", "")}];
    }
    return events;
}

}  // namespace

TEST(LoadFailuresReachAnalytics, ADamagedNewestSaveIsReportedOnceEachAfterTheStart) {
    // The process id keeps test runs going on at the same time apart; a folder left behind under
    // the same id is cleared first.
    const fs::path data =
        fs::temp_directory_path() / ("rummy-load-failures-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    // Both files are closed at the end of their statements, so they are complete on disk before
    // the first start reads the folder.
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "AdParamsFile = ad-params.json\n";
    std::ofstream(data / "ad-params.json") << R"({"params": {"treasuredata": true}})";
    const std::string errors = data.string() + "-stderr.txt";
    const std::vector<std::string> args{"--headless",  "--size", "320x180",  "--data-dir",
                                        data.string(), "--seed", "6",        "--auto-person",
                                        "--bot-delay", "0",      "--frames", "400"};
    {
        // The first start has to end before its saves are checked and one of them is overwritten.
        PlayAppProcess first(args, errors);
        first.ReadUntil({}, std::chrono::seconds(120));
        ASSERT_EQ(first.Wait(), 0);
    }
    // Both files are needed: one is damaged below, and the other is left for the second start to
    // fall back on.
    ASSERT_TRUE(fs::exists(data / "KVTPlayerPrefsA.txt") &&
                fs::exists(data / "KVTPlayerPrefsB.txt"));
    // The save written last, as the engine preferences record it, is damaged.
    const std::string prefs = ReadAll(data / "engine-preferences.txt");
    const auto record = prefs.find("KVT_LastSaveFile");
    ASSERT_NE(record, std::string::npos) << prefs;
    // Only the record's own line is searched, so a save name elsewhere in the preferences cannot
    // decide which file is damaged. If the line is the last and has no newline, substr stops at
    // the end of the text.
    const std::string recordLine = prefs.substr(record, prefs.find('\n', record) - record);
    const char* newest = recordLine.find("KVTPlayerPrefsB.txt") != std::string::npos
                             ? "KVTPlayerPrefsB.txt"
                             : "KVTPlayerPrefsA.txt";
    std::ofstream(data / newest, std::ios::trunc) << "not a save of this game";
    // With the first start's log gone, the counts below are those of the second start alone.
    fs::remove(data / "analytics.log");

    PlayAppProcess second(args, errors);
    second.ReadUntil({}, std::chrono::seconds(120));
    ASSERT_EQ(second.Wait(), 0);
    const auto events = LoadFailureEvents(data / "analytics.log");
    bool damagedFile = false, alternate = false;
    for (const auto& [event, count] : events) {
        EXPECT_EQ(count, 1) << event.first << ": " << event.second;
        // An event of type FileFoundInAltLocation does not count as the damaged file's failure,
        // even if its description names that file, so the two flags need two separate events.
        if (event.second.find(newest) != std::string::npos &&
            event.first != "FileFoundInAltLocation")
            damagedFile = true;
        if (event.first == "FileFoundInAltLocation") alternate = true;
    }
    EXPECT_TRUE(damagedFile) << "the damaged save's failure is not in the analytics log\n"
                             << ReadAll(data / "analytics.log").substr(0, 4000);
    EXPECT_TRUE(alternate);
    // After a failure the folder and the error file stay for inspection; a failed ASSERT returns
    // before this point and leaves them too.
    if (!HasFailure()) {
        fs::remove_all(data);
        fs::remove(errors);
    }
}
