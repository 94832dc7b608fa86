// The how-to-play pages of a first start at 1280x720, which stay open until
// their last page: the close button looks shut (faded into the panel) until
// it works, and then looks like a button; the button to press next pulses
// once the person has lingered on a page, Next before the last page, Close
// on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

using PlayAppTest::PlayAppProcess;

namespace {

// Window pixels (origin bottom left) of the pages' Next; image pixels (from
// the top left) inside the close button's face and the Next button's face,
// clear of their icons.
constexpr int kNextX = 935, kNextY = 360;
constexpr int kCloseFaceX = 945, kCloseFaceY = 207, kNextFaceX = 935, kNextFaceY = 330;

TEST(HowToPlayButtonsLook, TheCloseLooksShutUntilTheLastPageAndTheButtonToPressPulses) {
    const ShotFolder run("rummy-how-to-play-buttons-");
    // The pages are up by seven seconds; Next twice shows the last one.
    std::ofstream(run.path() / "clicks.txt") << PlayAppTest::ClickScript(7.0, kNextX, kNextY)
                                             << PlayAppTest::ClickScript(7.6, kNextX, kNextY);
    // Page 1 over a pulse's cycle (1.5 s) before the first click; the last
    // page at once, and over a cycle after its four seconds' wait.
    std::vector<int> firstPage, lastPage;
    for (int frame = 300; frame < 390; frame += 5) firstPage.push_back(frame);
    for (int frame = 720; frame < 810; frame += 5) lastPage.push_back(frame);
    std::vector<std::string> args{"--headless",
                                  "--size",
                                  "1280x720",
                                  "--data-dir",
                                  (run.path() / "data").string(),
                                  "--input-script",
                                  (run.path() / "clicks.txt").string(),
                                  "--frames",
                                  "820",
                                  "--screenshot",
                                  "510:" + (run.path() / "last.png").string()};
    const auto shootAt = [&](int frame, const std::string& name) {
        args.push_back("--screenshot");
        args.push_back(std::to_string(frame) + ":" + (run.path() / (name + ".png")).string());
    };
    for (const int frame : firstPage) shootAt(frame, "first-" + std::to_string(frame));
    for (const int frame : lastPage) shootAt(frame, "last-" + std::to_string(frame));
    PlayAppProcess app(args, (run.path() / "stderr.txt").string(), false, /*leagues=*/true,
                       /*howToPlay=*/true);
    app.ReadUntil({}, std::chrono::seconds(120));
    ASSERT_EQ(app.Wait(), 0);

    // The close button's face, shut on page 1 (nearly the panel's white) and
    // a grey button on the last page.
    int shutFace = 0, brightestNext = 0;
    for (const int frame : firstPage) {
        const auto shot = run.Shot("first-" + std::to_string(frame));
        ASSERT_TRUE(shot) << frame;
        shutFace = std::max(shutFace, 255 - int(shot->GetPixel(kCloseFaceX, kCloseFaceY).r));
        brightestNext = std::max(brightestNext, int(shot->GetPixel(kNextFaceX, kNextFaceY).r));
    }
    EXPECT_LT(shutFace, 30) << "the shut close button looks like a working one";
    EXPECT_GT(brightestNext, 150) << "Next did not pulse on page 1";
    const auto last = run.Shot("last");
    ASSERT_TRUE(last);
    EXPECT_LT(last->GetPixel(kCloseFaceX, kCloseFaceY).r, 170)
        << "the working close button looks shut";
    int brightestClose = 0;
    for (const int frame : lastPage) {
        const auto shot = run.Shot("last-" + std::to_string(frame));
        ASSERT_TRUE(shot) << frame;
        brightestClose = std::max(brightestClose, int(shot->GetPixel(kCloseFaceX, kCloseFaceY).r));
    }
    EXPECT_GT(brightestClose, 200) << "Close did not pulse on the last page";
}

}  // namespace
