// A rewarded video watched to its reward counts in the game statistics, in
// the real executable on the desktop's stand-in ad library: a lost game's
// results offer the rematch paid by a video; the driver skips the first
// video (no reward, no count) and watches the second, which pays the rematch.
// The saved statistics then hold one watched video.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

TEST(RewardedVideoStatistics, OnlyTheVideoWatchedToItsRewardCountsInTheSavedStatistics) {
    ShotFolder folder("rummy-rv-statistics-");
    const fs::path data = folder.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "AdParamsFile = ads.json\n";
    // Videos of two seconds; no interstitial in this run.
    std::ofstream(data / "ads.json")
        << R"({"client": {"rewardedSeconds": 2, "minSecondsBetweenInterstitials": 100000},
               "params": {}})";
    // The run ends when the rematch the second video paid is dealt.
    PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--data-dir", data.string(), "--bot-delay", "0",
         "--auto-person", "--seed", "3", "--players", "2", "--target-score", "40", "--test-rematch",
         "--shot-at", "dealt-after-ad:" + (folder.path() / "rematch.png").string()},
        (folder.path() / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(200));
    ASSERT_EQ(app.Wait(), 0);
    std::string all;
    for (const auto& l : app.lines()) all += l + "\n";
    ASSERT_NE(all.find("rummy: layout dealt-after-ad "), std::string::npos) << all;

    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& reader = storage.GetAndReloadStorageReader(data.string());
    EXPECT_EQ(reader.GetInt("KVTStat.LifetimeRVWatched", -1), 1);
}
