// The rematch paid by a rewarded video in the real executable, on the
// desktop's stand-in ad library and a test rematch manager in place of the
// leagues' one: a lost game's results offer the rematch with the video
// sign; the first video is skipped and the no-skipping message shows, the
// results stay; the second is watched to its reward and the rematch deal
// follows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// The share of pixels near the colour in a box around the middle of the
// screen (dy counts up from the middle).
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

int CountLines(const std::vector<std::string>& lines, const std::string& prefix) {
    int n = 0;
    for (const auto& l : lines) n += l.rfind(prefix, 0) == 0;
    return n;
}

}  // namespace

TEST(RematchVideo, ALostGamesRematchIsPaidByAWatchedVideoAndASkipShowsTheNoSkippingMessage) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-rematch-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const fs::path data = folder / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "AdParamsFile = ads.json\n";
    // No interstitial in this run: the only ads are the rematch's videos.
    std::ofstream(data / "ads.json")
        << R"({"client": {"rewardedSeconds": 2, "minSecondsBetweenInterstitials": 100000},
               "params": {}})";
    std::vector<std::string> args{
        "--headless",  "--size", "1280x720",       "--data-dir", data.string(),
        "--bot-delay", "0",      "--auto-person",  "--seed",     "3",
        "--players",   "2",      "--target-score", "40",         "--test-rematch"};
    for (const char* shot : {"rematch-offered", "ad", "message-after-ad", "dealt-after-ad"}) {
        args.push_back("--shot-at");
        args.push_back(std::string(shot) + ":" + (folder / (std::string(shot) + ".png")).string());
    }
    PlayAppProcess app(args, (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(280));
    ASSERT_EQ(app.Wait(), 0);
    const auto& lines = app.lines();
    for (const char* shot : {"rematch-offered", "ad", "message-after-ad", "dealt-after-ad"})
        EXPECT_EQ(CountLines(lines, std::string("rummy: layout ") + shot + " "), 1) << shot;

    const auto offered = Engine::Texture::LoadFile((folder / "rematch-offered.png").string());
    const auto video = Engine::Texture::LoadFile((folder / "ad.png").string());
    const auto message = Engine::Texture::LoadFile((folder / "message-after-ad.png").string());
    const auto rematch = Engine::Texture::LoadFile((folder / "dealt-after-ad.png").string());
    ASSERT_TRUE(offered && video && message && rematch);
    // The video covers the screen with the stand-in's blue panel; the
    // rematch deal shows the table there again.
    EXPECT_GT(ShareNear(*video, 56, 92, 199), 0.5);
    EXPECT_LT(ShareNear(*rematch, 56, 92, 199), 0.05);
    EXPECT_LT(ShareNear(*message, 56, 92, 199), 0.05) << "the video has gone";
    if (!HasFailure()) fs::remove_all(folder);
}
