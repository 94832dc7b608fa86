// The table between a round's end and the next deal, headless at 1280x720:
// the person played by the app's driver goes Rummy on the tutorial's
// scripted deal, and while the XP award stands over the emptied table
// nothing marks the stock's place. Before, the draw counter showed its red
// out-of-cards mark there, as if a round were still being played without
// cards.
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "tests/whole_app/ShotFolder.h"
#include "tests/whole_app/TutorialScriptedDeal.h"

TEST(RoundEndTable, TheEmptiedTableShowsNoOutOfCardsMark) {
    const ShotFolder run("rummy-round-end-table-");
    PlayAppTest::PlayTutorialScriptedDeal(run, {"--auto-person", "--frames", "1710"}, {"1700:xp"});
    auto shot = run.Shot("xp");
    ASSERT_TRUE(shot);
    // The mark's red strokes (about 210, 50, 60) where the stock stood.
    int red = 0;
    for (int y = 350; y < 470; ++y)
        for (int x = 950; x < 1070; ++x) {
            const Engine::Color32 c = shot->GetPixel(x, y);
            red += c.r > 150 && c.g < 80 && c.b < 80 ? 1 : 0;
        }
    EXPECT_EQ(red, 0) << "the out-of-cards mark stands on the emptied table";
}
