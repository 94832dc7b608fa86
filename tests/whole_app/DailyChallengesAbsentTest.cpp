// The daily challenges in the real executable: the game keeps no manager of
// them, so a run that deals, plays and saves writes none of the manager's keys
// nor any archive, schedules no reminder on the daily channel and logs no
// badge; only the introduction's next show date is saved, and a later run
// loads it and keeps it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "foundations/storage/KVTStorageManager.h"
#include "foundations/time/DateTime.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/RunZone.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using KVT::System::DateTime;
using PlayAppTest::PlayAppProcess;

namespace {

// The run's log lines (its output and then its error stream).
std::string RunLog(const fs::path& folder, const fs::path& data, const std::string& appTime) {
    const fs::path log = folder / ("stderr-" + appTime.substr(0, 10) + ".txt");
    PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                        data.string(), "--app-time", appTime, "--auto-person", "--bot-delay", "0",
                        "--players", "2", "--frames", "1500"},
                       log.string());
    app.ReadUntil({}, std::chrono::seconds(240));
    EXPECT_EQ(app.Wait(), 0);
    std::string text;
    for (const auto& line : app.lines()) text += line + "\n";
    std::ifstream in(log);
    return text + std::string((std::istreambuf_iterator<char>(in)), {});
}

DateTime SavedIntroDate(const fs::path& data) {
    KVT::Common::KVTStorageManager storage;
    auto& r = storage.GetAndReloadStorageReader(data.string());
    for (const char* key :
         {"HasViewedDailyChallengeMenu", "DailyChallengeNotificationsEnabled",
          "DailyChallengeLastDealtAtTime", "DailyChallengeBadgeRemovedCount",
          "DailyChallengesArchivesOldestMonthArchiveCode",
          "DailyChallengesArchivesNewestMonthArchiveCode", "OldestMonthArchiveCode",
          "DailyChallengeCampaignCurrentDailyChallengeCampaignID"})
        EXPECT_FALSE(r.HasKey(key)) << key;
    EXPECT_TRUE(r.HasKey("DailyChallengeIntro_StartDate"));
    return r.GetDateTime("DailyChallengeIntro_StartDate", DateTime::MinValue());
}

}  // namespace

TEST(DailyChallengesAbsent, NothingOfTheFeatureRunsButTheIntroDateIsKept) {
    // The runs' zone is UTC, so that the saved UTC date is the app clock's.
    PlayAppTest::RunZone zone;
    ShotFolder shots{"rummy-dailychallenges-"};
    const fs::path data = shots.path() / "data";
    const std::string first = RunLog(shots.path(), data, "2027-03-20T09:00");
    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    const DateTime saved = SavedIntroDate(data);
    EXPECT_EQ(saved.Date(), DateTime(2027, 3, 20));

    // A week later the saved date is loaded and written back unchanged.
    const std::string second = RunLog(shots.path(), data, "2027-03-27T09:00");
    EXPECT_EQ(SavedIntroDate(data), saved);

    for (const std::string* log : {&first, &second}) {
        EXPECT_NE(log->find("driver:"), std::string::npos) << "the run played through the table";
        EXPECT_EQ(log->find("DailyChallengeBadge"), std::string::npos);
    }
    std::ifstream in(data / "notifications.json");
    const auto file = nlohmann::json::parse(in, nullptr, false);
    if (file.is_object()) {
        for (const auto& n : file["scheduled"])
            EXPECT_NE(n.value("channelId", ""), "DailyNotificationChannelID") << n.dump();
    }
}
