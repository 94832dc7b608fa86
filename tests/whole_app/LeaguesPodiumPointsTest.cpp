// The Final Results of a four-seat leagues game, in the real executable,
// headless at 1280x720 from a fresh data folder: the person leaves the
// tutorial from the play menu for a leagues game at four seats, which the
// driver plays to its end; once the podium's points are in, each of the
// three places and the fourth-place row carries its plate of leagues points.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"
#include "tests/whole_app/LeaguesGameStart.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

bool Bright(Engine::Color32 c) {
    return c.r > 235 && c.g > 235 && c.b > 235;
}

TEST(LeaguesPodiumPoints, EachPlaceOfAFourSeatLeaguesGameShowsItsPoints) {
    ShotFolder shots("rummy-leagues-podium-");
    const fs::path& folder = shots.path();
    PlayAppProcess app(PlayAppTest::LeaguesGameStart(
                           folder, 4, "game-results-points:" + (folder / "results.png").string()),
                       (folder / "stderr.txt").string(), false, /*leagues=*/true);
    app.ReadUntil({}, std::chrono::seconds(240));
    ASSERT_EQ(app.Wait(), 0);
    std::string all;
    for (const auto& l : app.lines()) all += l + "\n";
    // A leagues game at four seats reached its Final Results.
    const auto at = all.find("rummy: layout game-results-points ");
    ASSERT_NE(at, std::string::npos) << all;
    const std::string layout = all.substr(at, all.find('\n', at) - at);
    for (const char* seat : {"seat0 ", "seat1 ", "seat2 ", "seat3 "})
        EXPECT_NE(layout.find(seat), std::string::npos) << seat << " " << layout;
    const auto shot = shots.Shot("results");
    ASSERT_TRUE(shot);
    // The plates' places (image pixels from the top left): at the feet of
    // the second, first and third places, and at the fourth-place row's end.
    struct Plate {
        const char* place;
        int x, y;
    };
    for (const Plate& p : {Plate{"second", 429, 504}, Plate{"first", 640, 504},
                           Plate{"third", 851, 504}, Plate{"fourth", 823, 571}}) {
        SCOPED_TRACE(p.place);
        int ink = 0, plate = 0;
        for (int y = p.y - 22; y <= p.y + 22; ++y)
            for (int x = p.x - 70; x <= p.x + 70; ++x) {
                const Engine::Color32 c = shot->GetPixel(x, y);
                if (Bright(c)) ++ink;
                if (c.b > c.r + 20 && c.r < 60) ++plate;
            }
        EXPECT_GT(ink, 150) << "no points on the plate";
        EXPECT_GT(plate, 1500) << "no plate under the points";
    }
}

}  // namespace
