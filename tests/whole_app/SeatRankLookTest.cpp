// The seats' leagues ranks at the tutorial's first deal (a leagues game, a
// new player's first start), headless at landscape and portrait phone sizes:
// each seat shows its rank as white digits on a dark badge inside its own
// avatar, so the header never hides the top seat's and the active seat's
// frame never crosses the person's.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"
#include "tests/whole_app/TableCoverRects.h"

using PlayAppTest::PlayAppProcess;

TEST(SeatRankLook, EachSeatsRankStandsOnABadgeInsideItsAvatar) {
    ShotFolder shots("rummy-seat-rank-");
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SCOPED_TRACE(size);
        PlayAppProcess app(
            {"--headless", "--size", size, "--data-dir", (shots.path() / ("data-" + size)).string(),
             "--frames", "460", "--shot-at", "dealt:" + (shots.path() / (size + ".png")).string()},
            (shots.path() / "stderr.txt").string(), false, true);
        app.ReadUntil({}, std::chrono::seconds(120));
        ASSERT_EQ(app.Wait(), 0);
        auto shot = shots.Shot(size);
        ASSERT_TRUE(shot);
        const auto events = PlayAppTest::TableRectsByEvent(app.lines());
        ASSERT_TRUE(events.count("dealt")) << "no rectangles of the dealt table";
        const auto& rects = events.at("dealt");
        for (const char* seat : {"seat0", "seat1"}) {
            SCOPED_TRACE(seat);
            ASSERT_TRUE(rects.count(seat));
            const Engine::Rect r = rects.at(seat);
            // The avatar's top right corner, in image rows from the top.
            const int x0 = static_cast<int>(r.x + r.width * 0.7f), x1 = static_cast<int>(r.XMax());
            const int y0 = height - static_cast<int>(r.YMax());
            const int y1 = y0 + static_cast<int>(r.height * 0.3f);
            int white = 0, dark = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const auto c = shot->GetPixel(x, y);
                    white += c.r > 170 && c.g > 170 && c.b > 170;
                    dark += c.r < 60 && c.g < 60 && c.b < 60;
                }
            EXPECT_GE(white, 6) << "no digits in the avatar's corner";
            EXPECT_GE(dark, 30) << "no badge in the avatar's corner";
        }
    }
}
