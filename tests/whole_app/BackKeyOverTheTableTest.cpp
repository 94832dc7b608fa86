// The back key (Escape) at the table in the real executable, headless at
// 1280x720: with the emote wheel open over the person's seat, one press
// closes the wheel and asks nothing; the next press asks whether to leave,
// in a box whose first (blue) button leaves and whose grey one stays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

constexpr int kHeight = 720;
// The person's seat (origin bottom left), which opens the emote wheel.
constexpr int kSeatX = 640, kSeatY = 350;
// The quit box's two buttons (origin top left, as the picture reads).
constexpr int kFirstButtonX = 470, kSecondButtonX = 810, kButtonsY = 480;

// The wheel's yellow emote faces around the seat (the seat's own yellow
// turn frame left out), in the picture's rows.
int YellowAboveTheSeat(const Engine::Texture& shot) {
    int count = 0;
    const int seatTop = kHeight - kSeatY;
    for (int y = seatTop - 230; y < seatTop + 40; ++y)
        for (int x = kSeatX - 260; x < kSeatX + 260; ++x) {
            if (std::abs(x - kSeatX) < 50 && y > seatTop - 30) continue;
            const auto c = shot.GetPixel(x, y);
            count += c.r > 220 && c.g > 180 && c.b < 90;
        }
    return count;
}

bool Blue(Engine::Color32 c) {
    return c.b > 200 && c.r < 90;
}
bool Grey(Engine::Color32 c) {
    return c.r > 120 && std::abs(c.r - c.b) < 30 && std::abs(c.g - c.b) < 30;
}

TEST(BackKeyOverTheTable, OnePressClosesTheEmoteWheelTheNextAsksWithLeavingFirst) {
    ShotFolder shots("rummy-back-key-");
    const fs::path data = shots.path() / "data";
    // A game dealt and saved first: the resumed table has no opening
    // greeting whose reply bubble would keep the wheel shut for a while.
    {
        PlayAppProcess first({"--headless", "--size", "1280x720", "--seed", "3", "--app-time",
                              "2026-06-10T10:00", "--data-dir", data.string(), "--frames", "400"},
                             (shots.path() / "stderr-first.txt").string());
        first.ReadUntil({}, std::chrono::seconds(150));
        ASSERT_EQ(first.Wait(), 0);
    }
    const fs::path script = shots.path() / "input.txt";
    std::ofstream(script) << PlayAppTest::ClickScript(5.0, kSeatX, kSeatY) << "7.0 back\n"
                          << "9.0 back\n";
    const auto shot = [&](int frame, const char* name) {
        return std::to_string(frame) + ":" + (shots.path() / (std::string(name) + ".png")).string();
    };
    PlayAppProcess app({"--headless", "--size", "1280x720", "--app-time", "2026-06-10T10:05",
                        "--data-dir", data.string(), "--input-script", script.string(), "--frames",
                        "700", "--screenshot", shot(400, "wheel"), "--screenshot",
                        shot(500, "closed"), "--screenshot", shot(680, "asked")},
                       (shots.path() / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(150));
    ASSERT_EQ(app.Wait(), 0);
    const auto& lines = app.lines();
    const auto box = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.rfind("rummy: message box: ", 0) == 0;
    });
    // One box in the run, from the second press: Leave first, Cancel second.
    ASSERT_NE(box, lines.end());
    EXPECT_EQ(*box,
              "rummy: message box: Leave | Are you sure you want to leave the game? | "
              "Leave | Cancel");
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.rfind("rummy: message box: ", 0) == 0; }),
        1);
    const auto wheel = shots.Shot("wheel");
    const auto closed = shots.Shot("closed");
    const auto asked = shots.Shot("asked");
    ASSERT_TRUE(wheel && closed && asked);
    EXPECT_GT(YellowAboveTheSeat(*wheel), 3000);
    EXPECT_LT(YellowAboveTheSeat(*closed), 1000);
    // Before the second press nothing asked yet: no box over the table.
    EXPECT_FALSE(Blue(closed->GetPixel(kFirstButtonX, kButtonsY)));
    EXPECT_TRUE(Blue(asked->GetPixel(kFirstButtonX, kButtonsY)));
    EXPECT_TRUE(Grey(asked->GetPixel(kSecondButtonX, kButtonsY)));
}

}  // namespace
