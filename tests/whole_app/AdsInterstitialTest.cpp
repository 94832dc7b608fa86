// Ads in the real executable on the desktop's stand-in ad library: ad params
// that make an interstitial due show one at the deal, full screen, and the
// deal goes on once it has played; the ad counters are in the save and
// survive a restart.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

std::vector<std::string> RunApp(const std::vector<std::string>& args, const fs::path& folder) {
    PlayAppProcess app(args, (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(250));
    EXPECT_EQ(app.Wait(), 0);
    return app.lines();
}

// The share of pixels near the colour in a box around a point (by default
// the middle of the screen; dy counts up from the middle).
double ShareNear(const Engine::Texture& shot, int r, int g, int b, int dy = 0, int halfWidth = 200,
                 int halfHeight = 60) {
    int near = 0, total = 0;
    const int cy = shot.Height() / 2 - dy;
    for (int y = cy - halfHeight; y < cy + halfHeight; ++y)
        for (int x = shot.Width() / 2 - halfWidth; x < shot.Width() / 2 + halfWidth; ++x) {
            const auto c = shot.GetPixel(x, y);
            ++total;
            near += std::abs(c.r - r) < 30 && std::abs(c.g - g) < 30 && std::abs(c.b - b) < 30;
        }
    return total ? static_cast<double>(near) / total : 0.0;
}

std::int32_t StoredInt(const std::string& data, const char* key) {
    if (!PlayAppTest::InstallRunConfiguration(data)) return -1;
    KVT::Common::KVTStorageManager storage;
    return storage.GetAndReloadStorageReader(data).GetInt(key, -1);
}

}  // namespace

TEST(AdsInterstitial, ADueInterstitialPlaysFullScreenThenTheDealGoesOnAndTheCountersAreKept) {
    const fs::path folder = fs::temp_directory_path() / ("rummy-ads-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const fs::path data = folder / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "AdParamsFile = ads.json\n";
    std::ofstream(data / "ads.json")
        << R"({"client": {"interstitialSeconds": 3, "minSecondsBetweenInterstitials": 0},
               "params": {"minAdTimeAfterRV": 30}})";
    const std::vector<std::string> common{"--headless",  "--size",      "1280x720", "--data-dir",
                                          data.string(), "--bot-delay", "0"};
    auto first = common;
    for (const char* a : {"--auto-person", "--seed", "7", "--players", "2", "--shot-at"})
        first.push_back(a);
    first.push_back("ad:" + (folder / "ad.png").string());
    first.push_back("--shot-at");
    first.push_back("dealt-after-ad:" + (folder / "after.png").string());
    const auto lines = RunApp(first, folder);
    bool adShot = false, dealtShot = false;
    for (const auto& l : lines) {
        adShot |= l.rfind("rummy: layout ad ", 0) == 0;
        dealtShot |= l.rfind("rummy: layout dealt-after-ad ", 0) == 0;
    }
    EXPECT_TRUE(adShot);
    EXPECT_TRUE(dealtShot) << "the deal goes on after the ad";

    // The ad covers the table: its blue panel fills the middle; the deal
    // after it shows the table there.
    auto ad = Engine::Texture::LoadFile((folder / "ad.png").string());
    auto after = Engine::Texture::LoadFile((folder / "after.png").string());
    ASSERT_TRUE(ad && after);
    EXPECT_GT(ShareNear(*ad, 56, 92, 199), 0.5);
    // Its title is written in white across the panel's top, its countdown
    // in yellow below the middle.
    EXPECT_GT(ShareNear(*ad, 255, 255, 255, 145, 220, 30), 0.05);
    EXPECT_GT(ShareNear(*ad, 255, 230, 102, -70, 100, 20), 0.05);
    EXPECT_LT(ShareNear(*after, 56, 92, 199), 0.05);

    const std::int32_t lifetime = StoredInt(data.string(), "ADMANAGER_adsShownLifetime");
    EXPECT_GE(lifetime, 1);
    EXPECT_GE(StoredInt(data.string(), "ADMANAGER_interstitialAdsShownLifetime"), 1);
    // A restart with a long pause between ads shows none and keeps the counts.
    std::ofstream(data / "ads.json") << R"({"client": {"minSecondsBetweenInterstitials": 3000}})";
    auto second = common;
    for (const char* a : {"--frames", "300"}) second.push_back(a);
    RunApp(second, folder);
    EXPECT_EQ(StoredInt(data.string(), "ADMANAGER_adsShownLifetime"), lifetime);
    if (!HasFailure()) fs::remove_all(folder);
}
