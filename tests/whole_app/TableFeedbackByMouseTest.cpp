// The table's answers to the person's mouse, from the real executable
// headless at 1280x720 (seed 5, two seats, the settings as a new install has
// them: lay-offs are confirmed). The person draws and discards; the opponent
// lays down three fours; the person draws again, and a click on the four of
// spades, away from the middle of the hand, raises it under its Lay Off
// button. The button lays it off; the seat's undo button shows (and the
// toolbar's Undo lights) only while that lay-off can be taken back, and the
// undo button takes it back. The same card dragged onto the fours is laid
// off at once: a drop asks nothing.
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

// Screen pixels, origin at the bottom left.
constexpr int kHeight = 720;
constexpr int kStockX = 1166, kStockY = 393;
constexpr int kTenOfClubsX = 765, kHandY = 180;  // the first turn's discard
constexpr int kFourOfSpadesX = 575;              // fifth of eleven, left of the middle
constexpr int kRaisedTopY = 258;                 // above the resting hand's top edge
constexpr int kLayOffX = 560, kLayOffY = 298;  // the raised four's Lay Off button, below its label
constexpr int kSeatUndoX = 1100, kSeatUndoY = 288;
constexpr int kToolbarUndoX = 1110, kToolbarUndoY = 20;
constexpr int kLeftEndX = 385;               // where the undone four comes back
constexpr int kFoursX = 270, kFoursY = 470;  // the opponent's three fours

std::string Drag(double at, int x0, int y0, int x1, int y1) {
    std::string s = std::to_string(at) + " mouse move " + std::to_string(x0) + " " +
                    std::to_string(y0) + "\n" + std::to_string(at + 0.05) + " mouse down " +
                    std::to_string(x0) + " " + std::to_string(y0) + " left\n";
    for (int i = 1; i <= 10; ++i)
        s += std::to_string(at + 0.05 + 0.03 * i) + " mouse move " +
             std::to_string(x0 + (x1 - x0) * i / 10) + " " +
             std::to_string(y0 + (y1 - y0) * i / 10) + "\n";
    return s + std::to_string(at + 0.45) + " mouse up " + std::to_string(x1) + " " +
           std::to_string(y1) + " left\n";
}

bool Felt(Engine::Color32 c) {
    return c.g > c.r + 40 && c.g > c.b + 30;
}
bool CardWhite(Engine::Color32 c) {
    return c.r > 200 && c.g > 200 && c.b > 190;
}
bool Gold(Engine::Color32 c) {
    return c.r > 180 && c.g > 130 && c.g < 190 && c.b < 90;
}
// The toolbar's purple Undo at full strength, not dimmed as a button that
// cannot be pressed.
bool BrightPurple(Engine::Color32 c) {
    return c.r > 140 && c.b > 170;
}

}  // namespace

TEST(TableFeedbackByMouse,
     AConfirmedLayOffRisesUnderItsButtonUndoShowsWhileItCanAndADropAsksNothing) {
    ShotFolder shots("rummy-table-feedback-");
    const auto& folder = shots.path();
    std::string script = PlayAppTest::ClickScript(7.0, kStockX, kStockY) +
                         PlayAppTest::ClickScript(8.0, kTenOfClubsX, kHandY) +
                         PlayAppTest::ClickScript(15.0, kStockX, kStockY) +
                         PlayAppTest::ClickScript(16.5, kFourOfSpadesX, kHandY) +
                         PlayAppTest::ClickScript(17.5, kLayOffX, kLayOffY) +
                         PlayAppTest::ClickScript(19.0, kSeatUndoX, kSeatUndoY) +
                         Drag(21.0, kLeftEndX, kHandY, kFoursX, kFoursY);
    std::ofstream(folder / "input.txt") << script;
    std::vector<std::string> args{"--headless",
                                  "--size",
                                  "1280x720",
                                  "--data-dir",
                                  (folder / "data").string(),
                                  "--seed",
                                  "5",
                                  "--players",
                                  "2",
                                  "--bot-delay",
                                  "0",
                                  "--report-saves",
                                  "--frames",
                                  "1330",
                                  "--input-script",
                                  (folder / "input.txt").string()};
    for (auto [frame, name] : {std::pair{985, "drawn"},
                               {1020, "raised"},
                               {1138, "laid_off"},
                               {1230, "undone"},
                               {1320, "dropped"}}) {
        args.push_back("--screenshot");
        args.push_back(std::to_string(frame) + ":" +
                       (folder / (std::string(name) + ".png")).string());
    }
    PlayAppProcess app(args, (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(180));
    ASSERT_EQ(app.Wait(), 0);

    // The table states in order: the fours on the table, with the person's
    // four of spades after the lay-off.
    std::vector<std::string> melds;
    for (const auto& line : app.lines())
        if (line.rfind("rummy: state ", 0) == 0) {
            const auto at = line.find(" m4d");
            melds.push_back(at == std::string::npos
                                ? ""
                                : line.substr(at + 1, line.find(' ', at + 1) - at - 1));
        }
    const auto laidOff = [&](std::size_t from) {
        return std::find(melds.begin() + static_cast<long>(std::min(from, melds.size())),
                         melds.end(), "m4d4c4h4s") != melds.end();
    };

    const auto at = [&](const char* name, int x, int y) {
        auto shot = shots.Shot(name);
        return shot ? shot->GetPixel(x, kHeight - 1 - y) : Engine::Color32{};
    };
    // Drawn, before any table play: nothing to take back.
    EXPECT_TRUE(Felt(at("drawn", kSeatUndoX, kSeatUndoY))) << "no seat undo button yet";
    EXPECT_FALSE(BrightPurple(at("drawn", kToolbarUndoX, kToolbarUndoY)));
    // The click raises the card, and its Lay Off button stands beside it.
    EXPECT_TRUE(CardWhite(at("raised", kFourOfSpadesX, kRaisedTopY))) << "the four is raised";
    EXPECT_TRUE(Gold(at("raised", kLayOffX, kLayOffY))) << "its Lay Off button";
    // Laid off by the button: both undo buttons offer to take it back.
    EXPECT_TRUE(CardWhite(at("laid_off", kSeatUndoX - 15, kSeatUndoY + 17)))
        << "the seat's undo button";
    EXPECT_TRUE(BrightPurple(at("laid_off", kToolbarUndoX, kToolbarUndoY)));
    // Undone: the four is back in the hand, and nothing is left to undo.
    EXPECT_TRUE(Felt(at("undone", kSeatUndoX, kSeatUndoY)));
    EXPECT_FALSE(BrightPurple(at("undone", kToolbarUndoX, kToolbarUndoY)));
    ASSERT_GE(melds.size(), 2u);
    const auto first = std::find(melds.begin(), melds.end(), "m4d4c4h4s");
    ASSERT_NE(first, melds.end()) << "the Lay Off button laid the four off";
    const auto back = std::find(first, melds.end(), "m4d4c4h");
    ASSERT_NE(back, melds.end()) << "the undo took it back";
    // Dropped on the fours: laid off again, without a button to press.
    EXPECT_TRUE(laidOff(static_cast<std::size_t>(back - melds.begin())))
        << "the drop laid the four off at once";
    EXPECT_FALSE(Gold(at("dropped", kLayOffX, kLayOffY)));
}
