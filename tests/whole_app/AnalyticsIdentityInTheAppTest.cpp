// The analytics manager's identity and conversion events as the real
// executable reports them: the support summary that the crash reports carry
// names the event service as on once the ad params switch it on, and a level
// crossed in a played game is the level's conversion milestone at the
// analytics and attribution services and at the event service; an award
// that crosses two levels at once is each level's milestone.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

void WriteConfiguration(const fs::path& data) {
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "AdParamsFile = ad-params.json\n";
    std::ofstream(data / "ad-params.json") << R"({"params": {"treasuredata": true}})";
}

int RunApp(const fs::path& folder, const std::vector<std::string>& arguments) {
    PlayAppProcess app(arguments, (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(280));
    return app.Wait();
}

// The last value the crash reports were given for the key.
std::string LastCrashKey(const fs::path& data, const std::string& key) {
    std::ifstream in(data / "crash_reports.log");
    const std::string prefix = "key: " + key + " = ";
    std::string line, value;
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0) value = line.substr(prefix.size());
    return value;
}

// The sinks that received the event.
std::vector<std::string> SinksOf(const fs::path& data, const std::string& name) {
    std::vector<std::string> sinks;
    std::ifstream in(data / "analytics.log");
    std::string text;
    while (std::getline(in, text)) {
        const auto line = nlohmann::json::parse(text, nullptr, false);
        if (!line.is_discarded() && line.value("name", "") == name)
            sinks.push_back(line.value("sink", ""));
    }
    return sinks;
}

TEST(AnalyticsIdentityInTheApp, TheSupportSummaryNamesTheEventServiceOnceItIsSwitchedOn) {
    ShotFolder folder("rummy-identity-summary-");
    const fs::path data = folder.path() / "data";
    WriteConfiguration(data);
    // The first start receives the ad params that switch the event service
    // on; the second starts with them and writes its summary.
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(RunApp(folder.path(), {"--headless", "--data-dir", data.string(), "--seed", "3",
                                         "--players", "2", "--frames", "300"}),
                  0);
    const std::string summary = LastCrashKey(data, "customer_info");
    ASSERT_FALSE(summary.empty()) << "no support summary reached the crash reports";
    EXPECT_NE(summary.find("TD=True"), std::string::npos) << summary;
    // The direct client's user id is the empty text here: no "TD_UUID" key.
    EXPECT_NE(summary.find("TD UUID= "), std::string::npos) << summary;
    EXPECT_TRUE(LastCrashKey(data, "TD_UUID").empty());
}

TEST(AnalyticsIdentityInTheApp, EachLevelCrossedInAGameIsItsConversionMilestone) {
    ShotFolder folder("rummy-identity-level-");
    const fs::path data = folder.path() / "data";
    WriteConfiguration(data);
    // A first start makes the save the test then changes.
    ASSERT_EQ(RunApp(folder.path(), {"--headless", "--data-dir", data.string(), "--seed", "5",
                                     "--players", "2", "--frames", "40"}),
              0);
    {
        // Level 2 holding 299 XP, one short of the 140 + 160 that levels 3
        // and 4 need together: the first award, whatever its size, crosses
        // both at once.
        ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
        KVT::Common::KVTStorageManager storage;
        storage.GetAndReloadStorageReader(data.string());
        auto& w = storage.GetStorageWriter(data.string());
        w.SetUInt("Profile_Progression_Level", 2);
        w.SetUInt("Profile_Progression_Exp", 299);
        w.SetInt("Profile_Progression_Title_ID", 2);
        w.SetBool("KVTThemeEvents_EnableInGameNotificationKey", false);
        ASSERT_TRUE(storage.WriteStorageValues(data.string()));
        KVT::Common::KVTSaveWriter::WaitForAll();
    }
    ASSERT_TRUE(SinksOf(data, "Level_3").empty());
    ASSERT_TRUE(SinksOf(data, "Level_4").empty());
    ASSERT_EQ(
        RunApp(folder.path(), {"--headless", "--size", "1280x720", "--data-dir", data.string(),
                               "--auto-person", "--seed", "5", "--players", "2", "--target-score",
                               "10", "--bot-delay", "0", "--frames", "30000"}),
        0);
    for (const char* level : {"Level_3", "Level_4"}) {
        const auto sinks = SinksOf(data, level);
        for (const char* sink : {"app_analytics", "attribution", "event_service"})
            EXPECT_NE(std::find(sinks.begin(), sinks.end(), sink), sinks.end())
                << level << " did not reach " << sink;
    }
}

}  // namespace
