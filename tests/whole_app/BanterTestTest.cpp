// The friendly-banter A/B test in the app: two seeded runs of the same deal,
// each with a launch link forcing one bucket, stopped when the cards are
// dealt (the opponents' greeting is due). With banter on an opponent's line
// and the person's reply invitation stand on the table; with it off neither
// does, and the table there is bare.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/TableCoverRects.h"

namespace {

namespace fs = std::filesystem;

bool White(Engine::Color32 c) {
    return c.r > 245 && c.g > 245 && c.b > 245;
}

int CountWhite(const Engine::Texture& shot, const Engine::Rect& r) {
    // Rectangles count y from the bottom, pictures from the top.
    const int x0 = static_cast<int>(r.x), x1 = static_cast<int>(r.XMax());
    const int y0 = shot.Height() - static_cast<int>(r.YMax());
    const int y1 = shot.Height() - static_cast<int>(r.YMin());
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(y1, shot.Height()); y += 2)
        for (int x = std::max(0, x0); x < std::min(x1, shot.Width()); x += 2)
            n += White(shot.GetPixel(x, y)) ? 1 : 0;
    return n;
}

TEST(BanterTest, TheForcedBucketDecidesWhetherTheOpponentsBanter) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-banter-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    auto run = [&](const std::string& bucket) {
        const fs::path shot = folder / (bucket + ".png");
        PlayAppTest::PlayAppProcess app(
            {"--headless", "--size", "1280x720", "--data-dir", (folder / bucket).string(), "--seed",
             "7", "--players", "3", "--frames", "480", "--launch-url",
             "rummy://launch?abtest=ab_FriendlyBanter&abbucket=" + bucket, "--shot-at",
             "dealt:" + shot.string()},
            (folder / (bucket + "-stderr.txt")).string());
        app.ReadUntil({}, std::chrono::seconds(120));
        EXPECT_EQ(app.Wait(), 0);
        const auto events = PlayAppTest::TableRectsByEvent(app.lines());
        EXPECT_TRUE(events.count("dealt")) << bucket;
        std::string error;
        auto picture = Engine::Texture::LoadFile(shot, &error);
        EXPECT_TRUE(picture) << error;
        return std::make_pair(
            events.count("dealt") ? events.at("dealt") : PlayAppTest::TableRects{}, picture);
    };
    const auto [onRects, onShot] = run("banter_on");
    const auto [offRects, offShot] = run("banter_off");
    ASSERT_TRUE(onShot && offShot);
    ASSERT_TRUE(onRects.count("reply")) << "no reply invitation with banter on";
    EXPECT_FALSE(offRects.count("reply"));
    int onBubbles = 0, offBubbles = 0;
    for (const auto& [name, rect] : onRects) onBubbles += name.rfind("bubble", 0) == 0;
    for (const auto& [name, rect] : offRects) offBubbles += name.rfind("bubble", 0) == 0;
    EXPECT_GT(onBubbles, 0);
    EXPECT_EQ(offBubbles, 0);
    // Where the invitation stands with banter on, the table is bare without it.
    const auto& reply = onRects.at("reply");
    EXPECT_GT(CountWhite(*onShot, reply), 50);
    EXPECT_LT(CountWhite(*offShot, reply), CountWhite(*onShot, reply) / 4);
    if (!HasFailure()) fs::remove_all(folder);
}

}  // namespace
