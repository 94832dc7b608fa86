// The settings list of the real executable, opened and scrolled with the
// mouse headless at 1280x720: one wheel notch moves the list by three rows,
// the chosen option of a choice row carries a light label on its dark cell
// with room on both sides of the text ("Automatic" of the orientation row);
// the Information section's links at the list's end each open what they name.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/whole_app/HeardSounds.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
// The header's settings button and a point over the list (screen pixels,
// origin at the bottom left).
constexpr int kSettingsX = 39, kSettingsY = 687, kListX = 640, kListY = 360;

// A section header's band and a chosen option's cell: the same dark blue.
bool DarkBlue(Engine::Color32 c) {
    return std::abs(c.r - 41) < 12 && std::abs(c.g - 84) < 12 && std::abs(c.b - 140) < 12;
}
bool Light(Engine::Color32 c) {
    return c.r > 200 && c.g > 200 && c.b > 200;
}

bool Printed(const PlayAppProcess& app, const std::string& start) {
    for (const auto& line : app.lines())
        if (line.rfind(start, 0) == 0) return true;
    return false;
}

class SettingsByMouse : public ::testing::Test {
protected:
    std::shared_ptr<Engine::Texture> Shot(const std::string& name) { return shots.Shot(name); }
    ShotFolder shots{"rummy-settings-"};
    const fs::path& folder = shots.path();
};

// The top row (image rows, from the top) of the first section header band
// below the title, along a column left of the rows' controls; -1 when none.
int FirstHeaderBand(const Engine::Texture& shot) {
    for (int y = 70; y < kHeight - 100; ++y)
        if (DarkBlue(shot.GetPixel(300, y)) && DarkBlue(shot.GetPixel(900, y))) return y;
    return -1;
}

struct Cell {
    int left = -1, right = -1, top = -1, bottom = -1;
};

// The dark cell of a chosen option that crosses the image row y: its left
// edge is the first dark blue on that row, its top found up that edge, its
// right edge along a row just under the top (above the label's letters).
Cell ChosenCellOnRow(const Engine::Texture& shot, int y) {
    Cell c;
    for (int x = 0; x < kWidth && c.left < 0; ++x)
        if (DarkBlue(shot.GetPixel(x, y))) c.left = x;
    if (c.left < 0) return {};
    const int edge = c.left + 2;
    c.top = c.bottom = y;
    while (c.top > 0 && DarkBlue(shot.GetPixel(edge, c.top - 1))) --c.top;
    while (c.bottom < kHeight - 1 && DarkBlue(shot.GetPixel(edge, c.bottom + 1))) ++c.bottom;
    c.right = c.left;
    while (c.right + 1 < kWidth && DarkBlue(shot.GetPixel(c.right + 1, c.top + 2))) ++c.right;
    if (c.right - c.left > kWidth / 2) return {};  // a header band
    return c;
}

TEST_F(SettingsByMouse, AWheelNotchScrollsThreeRowsAndTheChosenOptionReads) {
    const fs::path script = folder / "input.txt";
    std::ofstream(script) << PlayAppTest::ClickScript(7.0, kSettingsX, kSettingsY)
                          << "9.0 mouse move " << kListX << " " << kListY << "\n9.1 wheel 0 -1\n";
    auto shot = [&](int frame, const char* name) {
        return std::to_string(frame) + ":" + (folder / (std::string(name) + ".png")).string();
    };
    PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
         (folder / "data").string(), "--input-script", script.string(), "--frames", "640",
         "--screenshot", shot(530, "settings"), "--screenshot", shot(630, "scrolled")},
        (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(240));
    ASSERT_EQ(app.Wait(), 0);
    auto before = Shot("settings");
    auto after = Shot("scrolled");
    ASSERT_TRUE(before && after);

    // The Preferences header moves up by three rows of about 55 pixels.
    const int from = FirstHeaderBand(*before), to = FirstHeaderBand(*after);
    ASSERT_GT(from, 0);
    ASSERT_GT(to, 0);
    EXPECT_GT(from - to, 140) << "from row " << from << " to " << to;
    EXPECT_LT(from - to, 190) << "from row " << from << " to " << to;

    // Under it: Sound Effects, then the orientation row with Automatic chosen.
    const Cell cell = ChosenCellOnRow(*after, to + 120);
    ASSERT_GE(cell.left, 0) << "no chosen option below the header at row " << to + 120;
    int light = 0, firstLightX = kWidth, lastLightX = -1;
    for (int y = cell.top; y <= cell.bottom; ++y)
        for (int x = cell.left; x <= cell.right; ++x)
            if (Light(after->GetPixel(x, y))) {
                ++light;
                firstLightX = std::min(firstLightX, x);
                lastLightX = std::max(lastLightX, x);
            }
    EXPECT_GT(light, 60) << "the chosen option's label does not stand out from its cell";
    // The word keeps clear of both edges of its cell.
    EXPECT_GE(firstLightX - cell.left, 6) << "cell " << cell.left << ".." << cell.right;
    EXPECT_GE(cell.right - lastLightX, 6) << "cell " << cell.left << ".." << cell.right;
}

// The list's "All Done" button under it.
constexpr int kAllDoneX = 640, kAllDoneY = 39;

// Settings scrolled down, closed with All Done and opened again: the list
// starts at its top, as on its first opening.
TEST_F(SettingsByMouse, SettingsOpenedAgainAfterScrollingStartAtTheTop) {
    const fs::path script = folder / "input.txt";
    {
        std::ofstream in(script);
        in << PlayAppTest::ClickScript(7.0, kSettingsX, kSettingsY) << "9.0 mouse move " << kListX
           << " " << kListY << "\n";
        in << "9.1 wheel 0 -1\n"
           << PlayAppTest::ClickScript(11.0, kAllDoneX, kAllDoneY)
           << PlayAppTest::ClickScript(12.5, kSettingsX, kSettingsY);
    }
    auto shot = [&](int frame, const char* name) {
        return std::to_string(frame) + ":" + (folder / (std::string(name) + ".png")).string();
    };
    PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                        (folder / "data").string(), "--input-script", script.string(), "--frames",
                        "900", "--screenshot", shot(530, "first"), "--screenshot",
                        shot(640, "scrolled"), "--screenshot", shot(890, "again")},
                       (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(240));
    ASSERT_EQ(app.Wait(), 0);
    auto first = Shot("first"), scrolled = Shot("scrolled"), again = Shot("again");
    ASSERT_TRUE(first && scrolled && again);
    const int top = FirstHeaderBand(*first), down = FirstHeaderBand(*scrolled),
              reopened = FirstHeaderBand(*again);
    ASSERT_GT(top, 0);
    ASSERT_GT(down, 0);
    ASSERT_GT(top - down, 140) << "the wheel did not scroll the list";
    EXPECT_NEAR(reopened, top, 3) << "opened again at row " << reopened << ", first at row " << top
                                  << ", scrolled to row " << down;
}

// The orientation row's "Portrait" (screen pixels, origin at the bottom left).
constexpr int kPortraitX = 459, kPortraitY = 205;

// Whether the chosen option of the choice row that crosses the image row y
// is its first: the row's control begins with the dark cell.
bool FirstOptionChosen(const Engine::Texture& shot, int y) {
    for (int x = 100; x < shot.Width() * 3 / 4; ++x) {
        const auto c = shot.GetPixel(x, y);
        if (DarkBlue(c)) return true;
        if (std::abs(c.r - 217) < 6 && std::abs(c.g - 224) < 6 && std::abs(c.b - 237) < 6)
            return false;  // a light cell first: another option is chosen
    }
    return false;
}

// Portrait chosen, the list closed with All Done and opened again: Portrait
// is still the chosen orientation, kept in the engine preferences, and so
// again after the app starts anew.
TEST_F(SettingsByMouse, TheOrientationChosenIsKeptWhenTheListOpensAgainAndAfterARestart) {
    auto shot = [&](int frame, const char* name) {
        return std::to_string(frame) + ":" + (folder / (std::string(name) + ".png")).string();
    };
    const fs::path script = folder / "input.txt";
    std::ofstream(script) << PlayAppTest::ClickScript(7.0, kSettingsX, kSettingsY)
                          << PlayAppTest::ClickScript(9.5, kPortraitX, kPortraitY)
                          << PlayAppTest::ClickScript(11.0, kAllDoneX, kAllDoneY)
                          << PlayAppTest::ClickScript(12.5, kSettingsX, kSettingsY);
    {
        // Outside the seasons, so that no new-theme notice comes up.
        PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--app-time",
                            "2026-06-15T12:00", "--data-dir", (folder / "data").string(),
                            "--input-script", script.string(), "--frames", "900", "--screenshot",
                            shot(530, "automatic"), "--screenshot", shot(890, "reopened")},
                           (folder / "stderr.txt").string());
        app.ReadUntil({}, std::chrono::seconds(240));
        ASSERT_EQ(app.Wait(), 0);
    }
    const fs::path again = folder / "again.txt";
    std::ofstream(again) << PlayAppTest::ClickScript(7.0, kSettingsX, kSettingsY);
    {
        PlayAppProcess app(
            {"--headless", "--size", "1280x720", "--app-time", "2026-06-15T13:00", "--data-dir",
             (folder / "data").string(), "--input-script", again.string(), "--frames", "560",
             "--screenshot", shot(530, "restarted")},
            (folder / "stderr.txt").string());
        app.ReadUntil({}, std::chrono::seconds(240));
        ASSERT_EQ(app.Wait(), 0);
    }
    auto automatic = Shot("automatic"), reopened = Shot("reopened"), restarted = Shot("restarted");
    ASSERT_TRUE(automatic && reopened && restarted);
    // The orientation row stands under the Preferences header.
    const int row = kHeight - kPortraitY;
    ASSERT_GT(FirstHeaderBand(*automatic), 0);
    EXPECT_FALSE(FirstOptionChosen(*automatic, row)) << "a new player's orientation is automatic";
    EXPECT_TRUE(FirstOptionChosen(*reopened, row)) << "Portrait was not kept in the list";
    EXPECT_TRUE(FirstOptionChosen(*restarted, row)) << "Portrait was not kept across a restart";
    std::ifstream prefs(folder / "data" / "engine-preferences.txt");
    const std::string stored((std::istreambuf_iterator<char>(prefs)), {});
    EXPECT_NE(stored.find("SupportedUserOrientations\t0"), std::string::npos) << stored;
}

// Five wheel notches down the list put "Hints When Idle" and "Highlight
// Melds" in view, their switches at these points (with no "Opponent Chat"
// row above them: the opponents' chat is off in the runs below).
constexpr int kIdleHintsX = 1245, kIdleHintsY = 302, kHighlightMeldsX = 1245,
              kHighlightMeldsY = 407;
// A point of the bare felt left of the piles.
constexpr int kFeltX = 250, kFeltY = 420;

// The idle reminders a run of the seeded game hears after the list, opened at
// 7 s and closed at 13 s, and a tap on the felt at 14 s; with `switchOff` its idle-hints and meld
// highlight switches are turned off on the way. The person does nothing; the
// opponents do not chat (a chat bubble would hold the reminders back too).
std::vector<PlayAppTest::HeardSound> RemindersAfterTheList(const fs::path& folder,
                                                           const std::string& name,
                                                           bool switchOff) {
    const fs::path script = folder / (name + ".txt");
    {
        std::ofstream in(script);
        in << PlayAppTest::ClickScript(7.0, kSettingsX, kSettingsY) << "8.9 mouse move " << kListX
           << " " << kListY << "\n";
        for (int notch = 0; notch < 5; ++notch) in << 9.0 + notch * 0.5 << " wheel 0 -1\n";
        if (switchOff)
            in << PlayAppTest::ClickScript(12.0, kIdleHintsX, kIdleHintsY)
               << PlayAppTest::ClickScript(12.4, kHighlightMeldsX, kHighlightMeldsY);
        // Closed, then a tap on the bare felt: the table's touch asks for the
        // idle hint anew.
        in << PlayAppTest::ClickScript(13.0, kAllDoneX, kAllDoneY)
           << PlayAppTest::ClickScript(14.0, kFeltX, kFeltY);
    }
    PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--launch-url",
                        "rummy://launch?abtest=ab_FriendlyBanter&abbucket=banter_off", "--data-dir",
                        (folder / (name + "-data")).string(), "--input-script", script.string(),
                        "--frames", "2900", "--report-sounds", "--screenshot",
                        "760:" + (folder / (name + "-list.png")).string()},
                       (folder / (name + "-stderr.txt")).string());
    app.ReadUntil({}, std::chrono::seconds(240));
    EXPECT_EQ(app.Wait(), 0) << name;
    std::vector<PlayAppTest::HeardSound> reminders;
    for (const auto& s : PlayAppTest::HeardSounds(app.lines()))
        if (s.hook == "hintReminderSounds" && s.at > 14.0) reminders.push_back(s);
    return reminders;
}

// Idle hints switched off in the list stay off: the person's turn waits past
// the idle delay with no reminder, where the same wait with the switch left
// on brings one.
TEST_F(SettingsByMouse, IdleHintsSwitchedOffStayOff) {
    const auto on = RemindersAfterTheList(folder, "left-on", false);
    ASSERT_FALSE(on.empty()) << "no idle reminder came with the switch on";
    const auto off = RemindersAfterTheList(folder, "off", true);
    EXPECT_TRUE(off.empty()) << "a reminder at " << off.front().at << " s with idle hints off";
}

// The yellow-white rim of the hint glows, over the person's hand (image rows
// of the cards, the hand's width): how many pixels show it.
int HandGlowPixels(const Engine::Texture& shot) {
    int n = 0;
    for (int y = 470; y < 635; ++y)
        for (int x = 300; x < 1000; ++x) {
            const auto c = shot.GetPixel(x, y);
            n += c.r > 150 && c.g > 140 && c.b < 110 && std::abs(c.r - c.g) < 60 ? 1 : 0;
        }
    return n;
}

// Meld highlighting switched off in the list stays off: seed 25 deals the
// person 8 and 10 of diamonds with the 9 on the discard pile, so that at the
// person's draw the three glow as a meld to be had. The list is visited in
// the first start (the switch turned off, or left on); the second start
// takes the game up again at that draw, glowing only with the switch on.
TEST_F(SettingsByMouse, MeldHighlightingSwitchedOffStaysOff) {
    auto glowAfterRestart = [&](const std::string& name, bool switchOff) {
        const fs::path script = folder / (name + ".txt");
        {
            std::ofstream in(script);
            in << PlayAppTest::ClickScript(7.0, kSettingsX, kSettingsY) << "8.9 mouse move "
               << kListX << " " << kListY << "\n";
            for (int notch = 0; notch < 5; ++notch) in << 9.0 + notch * 0.5 << " wheel 0 -1\n";
            if (switchOff) in << PlayAppTest::ClickScript(12.0, kHighlightMeldsX, kHighlightMeldsY);
            in << PlayAppTest::ClickScript(13.0, kAllDoneX, kAllDoneY);
        }
        const std::string data = (folder / (name + "-data")).string();
        {
            PlayAppProcess app(
                {"--headless", "--size", "1280x720", "--seed", "25", "--app-time",
                 "2026-06-15T12:00", "--launch-url",
                 "rummy://launch?abtest=ab_FriendlyBanter&abbucket=banter_off", "--data-dir", data,
                 "--input-script", script.string(), "--frames", "900"},
                (folder / (name + "-stderr.txt")).string());
            app.ReadUntil({}, std::chrono::seconds(240));
            EXPECT_EQ(app.Wait(), 0) << name;
        }
        PlayAppProcess app({"--headless", "--size", "1280x720", "--app-time", "2026-06-15T13:00",
                            "--data-dir", data, "--frames", "320", "--screenshot",
                            "300:" + (folder / (name + "-resumed.png")).string()},
                           (folder / (name + "-stderr.txt")).string());
        app.ReadUntil({}, std::chrono::seconds(240));
        EXPECT_EQ(app.Wait(), 0) << name;
        auto shot = Shot(name + "-resumed");
        return shot ? HandGlowPixels(*shot) : -1;
    };
    const int on = glowAfterRestart("glow-on", false);
    ASSERT_GT(on, 500) << "no meld glow over the hand with the switch on";
    const int off = glowAfterRestart("glow-off", true);
    EXPECT_LT(off, 100) << "the hand glows with meld highlighting off";
}

// The list scrolled to its end shows the Information section's last four
// links, above the data-rights block, at these heights (screen pixels,
// origin at the bottom left).
constexpr int kSupportY = 481, kMoreGamesY = 376, kLegalY = 323, kRowX = 105;
// The data-rights block under them: a row of its header band (image rows from the
// top) and the Delete My Data row.
constexpr int kDataHeaderRow = 447, kDeleteMyDataY = 171;
// The bundled FAQ list's All Done button.
constexpr int kFaqOkayX = 640, kFaqOkayY = 43;

// The share of pixels that differ between two shots over the list's area.
double ListChange(const Engine::Texture& a, const Engine::Texture& b) {
    int changed = 0, all = 0;
    for (int y = 70; y < 620; y += 2)
        for (int x = 0; x < kWidth; x += 2, ++all) {
            const auto p = a.GetPixel(x, y), q = b.GetPixel(x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30) ++changed;
        }
    return static_cast<double>(changed) / all;
}

TEST_F(SettingsByMouse, TheInformationLinksAtTheListsEndOpenWhatTheyName) {
    const fs::path script = folder / "input.txt";
    {
        std::ofstream in(script);
        in << PlayAppTest::SettingsListEndScript(kSettingsX, kSettingsY, kListX, kListY);
        in << PlayAppTest::ClickScript(12.5, kRowX, kSupportY)
           << PlayAppTest::ClickScript(14.0, kFaqOkayX, kFaqOkayY)
           << PlayAppTest::ClickScript(15.0, kRowX, kMoreGamesY)
           << PlayAppTest::ClickScript(16.0, kRowX, kLegalY) << "16.5 mouse move " << kListX << " "
           << kListY << "\n";
    }
    auto shot = [&](int frame, const char* name) {
        return std::to_string(frame) + ":" + (folder / (std::string(name) + ".png")).string();
    };
    PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
         (folder / "data").string(), "--input-script", script.string(), "--frames", "1100",
         "--screenshot", shot(740, "end"), "--screenshot", shot(820, "support"), "--screenshot",
         shot(930, "closed"), "--screenshot", shot(1090, "legal")},
        (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(240));
    ASSERT_EQ(app.Wait(), 0);
    auto end = Shot("end"), support = Shot("support"), closed = Shot("closed"),
         legal = Shot("legal");
    ASSERT_TRUE(end && support && closed && legal);

    // Support without a helpdesk service: the FAQ that ships with the app,
    // closed by its OK.
    std::ifstream err(folder / "stderr.txt");
    const std::string log((std::istreambuf_iterator<char>(err)), {});
    EXPECT_TRUE(Printed(app, "rummy: list screen: Frequently Asked Questions"))
        << "Help & Support showed no FAQ";
    EXPECT_GT(ListChange(*end, *support), 0.05) << "Help & Support showed nothing";
    EXPECT_LT(ListChange(*end, *closed), 0.01) << "the FAQ did not close";
    // More Games hands the store's page to the link opener (headless: a line).
    EXPECT_NE(log.find("rummy: open link https://play.google.com"), std::string::npos) << log;
    // Privacy and Terms: the legal list in place of the settings.
    EXPECT_GT(ListChange(*closed, *legal), 0.05) << "Privacy and Terms showed nothing";
}

// No country known: the EU's rules apply, so the list ends with the
// data-rights block; without a data-rights service a deletion still begins
// with its warning (it is done on the device alone).
TEST_F(SettingsByMouse, TheListEndsWithTheDataRightsBlockWhoseDeletionWarnsFirstWithoutAService) {
    const fs::path script = folder / "input.txt";
    {
        std::ofstream in(script);
        in << PlayAppTest::SettingsListEndScript(kSettingsX, kSettingsY, kListX, kListY);
        in << PlayAppTest::ClickScript(12.5, kRowX, kDeleteMyDataY);
    }
    auto shot = [&](int frame, const char* name) {
        return std::to_string(frame) + ":" + (folder / (std::string(name) + ".png")).string();
    };
    PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
         (folder / "data").string(), "--input-script", script.string(), "--frames", "860",
         "--screenshot", shot(740, "end"), "--screenshot", shot(850, "error")},
        (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(240));
    ASSERT_EQ(app.Wait(), 0);
    auto end = Shot("end"), error = Shot("error");
    ASSERT_TRUE(end && error);
    EXPECT_TRUE(DarkBlue(end->GetPixel(300, kDataHeaderRow)) &&
                DarkBlue(end->GetPixel(900, kDataHeaderRow)))
        << "no data-rights header under the Information links";
    EXPECT_GT(ListChange(*end, *error), 0.5) << "Delete My Data showed nothing";
    EXPECT_TRUE(Printed(app, "rummy: message box: Delete Your Data?"));
    EXPECT_FALSE(Printed(app, "Something Went Wrong"));
}

// A choice row's cell: the light one of an option not chosen, the dark blue
// one of the chosen option.
bool SegmentCell(Engine::Color32 c) {
    const bool light =
        std::abs(c.r - 217) < 6 && std::abs(c.g - 224) < 6 && std::abs(c.b - 237) < 6;
    return light || DarkBlue(c);
}

// The left edges of the choice rows' controls in view: for each run of image
// rows where a cell begins right of white (past the rows' icons), the x it
// begins at (left of the rows' switches and arrows at the right).
std::vector<int> ChoiceRowLefts(const Engine::Texture& shot) {
    std::vector<int> lefts;
    bool inRow = false;
    for (int y = 70; y < shot.Height() - 100; ++y) {
        int left = -1;
        for (int x = 100; x < shot.Width() * 3 / 4 && left < 0; ++x)
            if (SegmentCell(shot.GetPixel(x, y)) && shot.GetPixel(x - 1, y).r == 255 &&
                SegmentCell(shot.GetPixel(x + 1, y)))
                left = x;
        if (left >= 0 && !inRow) lefts.push_back(left);
        inRow = left >= 0;
    }
    return lefts;
}

// The settings list in both orientations: every choice row's control starts
// at the same x, whatever its name and its options; choosing three players
// says so in a statement over its single Okay, not as a question.
TEST_F(SettingsByMouse, ChoiceRowsStartAtOneXAndAChangedPlayerCountIsStated) {
    struct Size {
        const char* name;
        int width, height;
        int threeX, threeY;  // the Players row's "3", screen pixels from the bottom left
    };
    for (const Size& size :
         {Size{"landscape", 1280, 720, 532, 106}, Size{"portrait", 720, 1280, 345, 666}}) {
        SCOPED_TRACE(size.name);
        const fs::path script = folder / (std::string(size.name) + "-input.txt");
        std::ofstream(script) << PlayAppTest::ClickScript(7.0, kSettingsX, size.height - 33)
                              << PlayAppTest::ClickScript(9.5, size.threeX, size.threeY);
        auto shot = [&](int frame, const char* what) {
            return std::to_string(frame) + ":" +
                   (folder / (std::string(size.name) + "-" + what + ".png")).string();
        };
        PlayAppProcess app(
            {"--headless", "--size", std::to_string(size.width) + "x" + std::to_string(size.height),
             "--seed", "3", "--data-dir", (folder / (std::string(size.name) + "-data")).string(),
             "--input-script", script.string(), "--frames", "700", "--screenshot",
             shot(530, "settings"), "--screenshot", shot(690, "players")},
            (folder / "stderr.txt").string());
        app.ReadUntil({}, std::chrono::seconds(240));
        ASSERT_EQ(app.Wait(), 0);
        auto settings = Shot(std::string(size.name) + "-settings");
        ASSERT_TRUE(settings && Shot(std::string(size.name) + "-players"));
        const std::vector<int> lefts = ChoiceRowLefts(*settings);
        ASSERT_GE(lefts.size(), 2u) << "the choice rows in view";
        for (int left : lefts) EXPECT_NEAR(left, lefts.front(), 1);
        std::string box;
        for (const auto& line : app.lines())
            if (line.rfind("rummy: message box: ", 0) == 0) box = line;
        EXPECT_EQ(
            box.rfind("rummy: message box: Players Changed | From the next game: 3 players", 0), 0u)
            << box;
        EXPECT_EQ(box.find('?'), std::string::npos) << box;
    }
}

}  // namespace
