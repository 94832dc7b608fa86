// The layout of the data-rights screens and of the leagues introduction, in
// the real executable, headless at 1280x720, reached by mouse: each line of
// their texts stands centred in its panel; the typed confirmation shows the
// word to type between its explanation ("type the text below into the box")
// and the box; the final screen of a deletion holds its title and text with
// no empty band under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// The text's dark blue ink on a white panel.
bool Ink(Engine::Color32 c) {
    return c.r < 140 && c.b >= c.r && c.g < 170;
}
bool Field(Engine::Color32 c) {
    return std::abs(c.r - 235) < 6 && std::abs(c.g - 240) < 6 && std::abs(c.b - 247) < 6;
}

struct Line {
    int top, bottom, left, right;
    int centre() const { return (left + right) / 2; }
};

// The lines of ink within the columns [x0, x1] and rows [y0, y1): runs of
// rows holding ink, with their leftmost and rightmost ink.
std::vector<Line> Lines(const Engine::Texture& shot, int x0, int x1, int y0, int y1) {
    std::vector<Line> lines;
    bool open = false;
    for (int y = y0; y < y1; ++y) {
        int left = -1, right = -1;
        for (int x = x0; x <= x1; ++x)
            if (Ink(shot.GetPixel(x, y))) {
                if (left < 0) left = x;
                right = x;
            }
        if (left < 0) {
            open = false;
            continue;
        }
        if (!open) lines.push_back({y, y, left, right});
        open = true;
        Line& l = lines.back();
        l.bottom = y;
        l.left = std::min(l.left, left);
        l.right = std::max(l.right, right);
    }
    return lines;
}

void ExpectCentred(const std::vector<Line>& lines, int centre) {
    for (const Line& l : lines)
        EXPECT_NEAR(l.centre(), centre, 6) << "the line at rows " << l.top << "-" << l.bottom
                                           << " spans columns " << l.left << "-" << l.right;
}

std::string Click(double at, int x, int y) {
    return PlayAppTest::ClickScript(at, x, y);
}

// The popups' white panel at 1280x720 (image columns) and its middle.
constexpr int kPanelLeft = 486, kPanelRight = 794, kMiddle = 640;

TEST(PrivacyAndLeaguesIntroLayout,
     TheTypedConfirmationShowsTheWordAboveTheBoxAndTheFinalScreenIsCentred) {
    ShotFolder shots("rummy-privacy-layout-");
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n";
    // Settings, the list scrolled to its end, Delete My Data, the warning's
    // Delete My Data; the word typed into the box and confirmed (no
    // data-rights service: the deletion is done on the device).
    const fs::path script = shots.path() / "input.txt";
    {
        std::ofstream in(script);
        in << PlayAppTest::SettingsListEndScript(39, 687, 640, 360);
        in << Click(12.5, 105, 171) << Click(14.0, 755, 230) << Click(15.5, 640, 322);
        double at = 16.0;
        for (const char* key : {"D", "E", "L", "E", "T", "E"}) {
            in << at << " key down " << key << "\n" << at + 0.05 << " key up " << key << "\n";
            at += 0.15;
        }
        in << Click(17.5, 560, 200);
    }
    const auto shot = [&](int frame, const char* name) {
        return std::to_string(frame) + ":" + (shots.path() / (std::string(name) + ".png")).string();
    };
    PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                        data.string(), "--input-script", script.string(), "--frames", "1300",
                        "--screenshot", shot(900, "confirm"), "--screenshot", shot(1240, "final")},
                       (shots.path() / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(240));
    ASSERT_EQ(app.Wait(), 0);
    const auto confirm = shots.Shot("confirm"), final = shots.Shot("final");
    ASSERT_TRUE(confirm && final);

    // The box: the rows of its pale fill in the panel's middle.
    int boxTop = -1, boxBottom = -1;
    for (int y = 0; y < confirm->Height(); ++y)
        if (Field(confirm->GetPixel(530, y))) {
            if (boxTop < 0) boxTop = y;
            boxBottom = y;
        }
    ASSERT_GT(boxTop, 0) << "no box to type into";
    // Under the title: the explanation, then the word, then the box; nothing
    // between the box and the buttons.
    const auto above = Lines(*confirm, kPanelLeft, kPanelRight, 225, boxTop);
    ASSERT_GE(above.size(), 2u) << "the explanation and the word are not both above the box";
    EXPECT_LT(boxTop - above.back().bottom, 50) << "the word does not stand over the box";
    EXPECT_TRUE(Lines(*confirm, kPanelLeft, kPanelRight, boxBottom + 3, 485).empty())
        << "something stands between the box and the buttons";
    ExpectCentred(above, kMiddle);

    // The final screen: its lines centred, and no empty band under them.
    int panelTop = -1, panelBottom = -1;
    for (int y = 0; y < final->Height(); ++y)
        if (final->GetPixel(kPanelLeft, y).r > 240) {
            if (panelTop < 0) panelTop = y;
            panelBottom = y;
        }
    ASSERT_GT(panelTop, 0) << "no final screen";
    const auto lines = Lines(*final, kPanelLeft, kPanelRight, panelTop, panelBottom);
    ASSERT_GE(lines.size(), 2u) << "no title and text on the final screen";
    ExpectCentred(lines, kMiddle);
    EXPECT_LT(panelBottom - lines.back().bottom, 100) << "an empty band under the final text";
}

TEST(PrivacyAndLeaguesIntroLayout, TheLeaguesIntroductionsTitleAndTextsAreCentred) {
    ShotFolder shots("rummy-leagues-intro-layout-");
    // Play, the tutorial menu's new game, then the toolbar's leagues button:
    // the hub opens under its introduction.
    const fs::path script = shots.path() / "input.txt";
    std::ofstream(script) << Click(7.0, 640, 48) << Click(8.0, 640, 478) << Click(11.0, 1152, 48);
    PlayAppProcess app({"--headless",
                        "--size",
                        "1280x720",
                        "--seed",
                        "5",
                        "--data-dir",
                        (shots.path() / "data").string(),
                        "--auto-person",
                        "--players",
                        "2",
                        "--bot-delay",
                        "0.05",
                        "--app-time",
                        "2026-03-10T10:00",
                        "--input-script",
                        script.string(),
                        "--frames",
                        "800",
                        "--screenshot",
                        "760:" + (shots.path() / "intro.png").string()},
                       (shots.path() / "stderr.txt").string(), false, /*leagues=*/true);
    app.ReadUntil({}, std::chrono::seconds(240));
    ASSERT_EQ(app.Wait(), 0);
    const auto intro = shots.Shot("intro");
    ASSERT_TRUE(intro);
    // The panel between its page arrows: the title over the picture, and
    // the page's text, its counter and its dots under it.
    const auto title = Lines(*intro, 380, 900, 120, 200);
    const auto text = Lines(*intro, 380, 900, 400, 545);
    ASSERT_EQ(title.size(), 1u) << "no title";
    ASSERT_GE(text.size(), 2u) << "no page text";
    ExpectCentred(title, kMiddle);
    ExpectCentred(text, kMiddle);
}

}  // namespace
