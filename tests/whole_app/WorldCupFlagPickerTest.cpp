// The world-cup link's flag picker in the real executable, at 1280x720 from a
// fresh data folder: a first start opened by the campaign link shows the
// flags, a click on the second flag (Germany) and Save make it the person's
// avatar, and the person's seat on the table then shows the flag's gold band.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"
#include "tests/whole_app/WorldCupGermanyStart.h"

using PlayAppTest::Gold;
using PlayAppTest::PlayAppProcess;

namespace {

// Gold pixels in the lower band of the person's seat picture (screenshot
// rows from the top), inside the seat's turn frame.
int GoldInThePersonsSeat(const Engine::Texture& shot) {
    int count = 0;
    for (int y = 378; y < 394; ++y)
        for (int x = 615; x < 665; ++x) count += Gold(shot.GetPixel(x, y)) ? 1 : 0;
    return count;
}

}  // namespace

TEST(WorldCupFlagPicker, TheSavedFlagIsThePersonsSeatPicture) {
    const ShotFolder run("rummy-world-cup-");
    std::vector<std::string> args = PlayAppTest::WorldCupGermanyStart(run.path());
    args.insert(args.end(),
                {"--frames", "700", "--screenshot", "690:" + (run.path() / "after.png").string()});
    PlayAppProcess app(args, (run.path() / "stderr.txt").string(), false, false,
                       /*howToPlay=*/true);
    app.ReadUntil({}, std::chrono::seconds(120));
    ASSERT_EQ(app.Wait(), 0);
    auto after = run.Shot("after");
    ASSERT_TRUE(after);
    EXPECT_GE(GoldInThePersonsSeat(*after), 200) << "the person's seat shows no German flag";
}
