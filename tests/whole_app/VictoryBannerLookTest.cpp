// The round's victory banner as it stands over the table, headless at
// 1280x720: the person played by the app's driver goes Rummy on the
// tutorial's scripted deal, and 26 seconds in the "Excellent!" banner is up.
// Its stars are five-pointed (the corners of a star's box show the felt,
// its middle is gold) and its shine is a round glow (a point inside the
// shine's square but outside its disc shows the felt as beside it). Before,
// both were bare squares: gold boxes at the ribbon's corners and a pale
// square over the middle of the table.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Texture.h"
#include "tests/whole_app/ShotFolder.h"
#include "tests/whole_app/TutorialScriptedDeal.h"

using Engine::Color32;

namespace {

bool Gold(Color32 c) {
    return c.r > 230 && c.g > 200 && c.b < 120;
}

// Two colours within a few steps of each other on every channel.
bool Alike(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) < 12 && std::abs(a.g - b.g) < 12 && std::abs(a.b - b.b) < 12;
}

}  // namespace

TEST(VictoryBannerLook, StarsAreStarsAndTheShineIsRound) {
    const ShotFolder run("rummy-victory-banner-");
    PlayAppTest::PlayTutorialScriptedDeal(run, {"--auto-person", "--frames", "1570"},
                                          {"1560:banner"});
    auto shot = run.Shot("banner");
    ASSERT_TRUE(shot);
    // The upper left star: its middle, then its box's upper corners.
    ASSERT_TRUE(Gold(shot->GetPixel(288, 243))) << "no star at the ribbon's upper left";
    EXPECT_FALSE(Gold(shot->GetPixel(270, 230))) << "the star is a box";
    EXPECT_FALSE(Gold(shot->GetPixel(305, 230))) << "the star is a box";
    // The lower left star's box corner.
    EXPECT_FALSE(Gold(shot->GetPixel(312, 440))) << "the star is a box";
    // Above the ribbon, inside the shine's square, against the felt outside it.
    EXPECT_TRUE(Alike(shot->GetPixel(330, 100), shot->GetPixel(300, 100)))
        << "the shine is a square";
}
