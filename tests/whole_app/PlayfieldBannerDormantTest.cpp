// Playfield banners stay off in this game, in the real executable on the
// desktop's stand-in ad library: with banners available, the ad params'
// playfield banner switch on and the remote playfield-banner switch on, the
// table late in the round shows no banner strip along the bottom: the game
// does not support playfield banners, so no banner room is granted.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// The share of a band of rows (counted from the bottom) near the desktop
// banner strip's colour (assets/ads/DesktopAd.json).
double StripShare(const Engine::Texture& shot, int fromBottom, int rows) {
    int near = 0, total = 0;
    for (int y = shot.Height() - fromBottom - rows; y < shot.Height() - fromBottom; ++y)
        for (int x = 0; x < shot.Width(); x += 2) {
            const auto c = shot.GetPixel(x, y);
            ++total;
            near +=
                std::abs(c.r - 242) < 12 && std::abs(c.g - 242) < 12 && std::abs(c.b - 230) < 12;
        }
    return total ? static_cast<double>(near) / total : 0.0;
}

}  // namespace

TEST(PlayfieldBannerDormant, TheRemoteSwitchOnLeavesTheTableWithoutABannerStrip) {
    ShotFolder folder{"rummy-banner-"};
    const fs::path data = folder.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "AdParamsFile = ads.json\n"
                                                  << "RemoteConfigFile = remote-config.json\n";
    std::ofstream(data / "ads.json")
        << R"({"client": {"bannersAvailable": true, "minSecondsBetweenInterstitials": 100000},
               "params": {"PlayfieldBannerAdEnabled": true}})";
    std::ofstream(data / "remote-config.json") << R"({"playfield_banner_enabled": true})";
    PlayAppProcess app({"--headless", "--size", "1280x720", "--data-dir", data.string(), "--seed",
                        "3", "--players", "2", "--bot-delay", "0", "--auto-person", "--shot-at",
                        "late:" + (folder.path() / "late.png").string()},
                       (folder.path() / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(240));
    ASSERT_EQ(app.Wait(), 0);
    const auto late = folder.Shot("late");
    ASSERT_TRUE(late);
    // The strip would lie along the bottom, 100 units of the ad's canvas.
    EXPECT_LT(StripShare(*late, 0, 60), 0.05) << "a banner strip along the bottom";
}
