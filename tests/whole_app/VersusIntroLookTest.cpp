// The versus intro of the first leagues game (the tutorial's, a new player's
// first start), headless at landscape and portrait phone sizes: while "VS"
// stands alone on the table, nothing of an avatar lies under it, and the two
// seats wait in view on either side of it (the person below, the rival
// above) before they fly to their places.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

using PlayAppTest::PlayAppProcess;

namespace {

bool White(Engine::Color32 c) {
    return c.r > 220 && c.g > 220 && c.b > 220;
}
// An avatar's colours (its tile, face and clothes), unlike the dark felt and
// the white text.
bool Colourful(Engine::Color32 c) {
    const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return hi > 120 && hi - lo > 80;
}

struct Box {
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    bool Empty() const { return x1 < x0; }
};

}  // namespace

TEST(VersusIntroLook, NoAvatarLiesUnderVsAndBothWaitInViewAroundIt) {
    ShotFolder shots("rummy-versus-look-");
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        PlayAppProcess app(
            {"--headless", "--size", size, "--data-dir", (shots.path() / ("data-" + size)).string(),
             "--frames", "320", "--shot-at", "versus:" + (shots.path() / (size + ".png")).string()},
            (shots.path() / "stderr.txt").string(), false, true);
        app.ReadUntil({}, std::chrono::seconds(120));
        ASSERT_EQ(app.Wait(), 0);
        auto shot = shots.Shot(size);
        ASSERT_TRUE(shot);
        // "VS": the white letters in the table's middle band.
        const int cx = width / 2, cy = height / 2, reach = std::min(width, height) / 8;
        Box vs;
        for (int y = cy - reach; y < cy + reach; ++y)
            for (int x = cx - reach; x < cx + reach; ++x)
                if (White(shot->GetPixel(x, y))) {
                    vs.x0 = std::min(vs.x0, x), vs.x1 = std::max(vs.x1, x);
                    vs.y0 = std::min(vs.y0, y), vs.y1 = std::max(vs.y1, y);
                }
        ASSERT_FALSE(vs.Empty()) << "no VS in the middle";
        int under = 0, above = 0, below = 0;
        for (int y = 0; y < height; ++y)
            for (int x = cx - reach; x < cx + reach; ++x) {
                if (!Colourful(shot->GetPixel(x, y))) continue;
                if (y >= vs.y0 - 4 && y <= vs.y1 + 4 && x >= vs.x0 - 4 && x <= vs.x1 + 4)
                    ++under;
                else if (y < vs.y0 && y > height / 10)
                    ++above;
                else if (y > vs.y1 && y < height * 85 / 100)
                    ++below;
            }
        EXPECT_EQ(under, 0) << "avatar pixels under VS";
        EXPECT_GT(above, 300) << "the rival waits above VS";
        EXPECT_GT(below, 300) << "the person waits below VS";
    }
}
