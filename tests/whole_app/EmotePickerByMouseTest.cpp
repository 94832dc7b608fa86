// The emote picker by mouse in the running app, headless at 1280x720: the
// header's settings button, the settings list's Emotes entry, a tap on the
// first header slot and a tap on the skull of the grid (the slot takes the
// skull), a long press on the grid's angry face dragged onto the second
// slot (the slot takes it), then Save. The saves hold the new order, and a
// second start shows it in the picker again and in the table's emote menu
// (opened from the person's seat). With the profile page offered, the same
// entry opens the profile's customizations page on its emote tab, whose
// embedded picker saves a tap swap. Screenshots are kept on failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Texture.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// Window points (origin at the bottom left) at 1280x720.
constexpr int kSettingsX = 39, kSettingsY = 687;
constexpr int kEmotesRowX = 200, kEmotesRowY = 411;
constexpr int kSlot1X = 438, kSlot2X = 519, kSlotY = 553;
// The grid lists the emotes in the catalogue's order, twelve to a row: the
// angry face and the skull are the second row's fourth and eighth.
constexpr int kSkullX = 767, kAngryX = 429, kGridRowY = 272;
constexpr int kSaveX = 1075, kSaveY = 80;
constexpr int kThemeCloseX = 523, kThemeCloseY = 230;
// The person's seat, which opens the emote menu around it.
constexpr int kSeatX = 640, kSeatY = 350;
constexpr int kHeight = 720;

constexpr int kSkull = 1020, kAngry = 1016;

bool White(Engine::Color32 c) {
    return c.r > 225 && c.g > 225 && c.b > 225;
}
// White as the table's emote menu shows it over its own dimmed backdrop
// (drawn once, a shade under the picker's white).
bool Light(Engine::Color32 c) {
    return c.r > 210 && c.g > 210 && c.b > 210;
}
bool Red(Engine::Color32 c) {
    return c.r > 200 && c.g < 120 && c.b < 110;
}

// Pixels of a kind in a 50-pixel box around a window point.
int CountAround(const Engine::Texture& shot, int centreX, int windowY,
                bool (*kind)(Engine::Color32)) {
    const int centreY = kHeight - windowY;
    int n = 0;
    for (int y = centreY - 25; y < centreY + 25; ++y)
        for (int x = centreX - 25; x < centreX + 25; ++x) n += kind(shot.GetPixel(x, y)) ? 1 : 0;
    return n;
}
// Pixels of a kind in a box given in image pixels (rows from the top).
int CountInBox(const Engine::Texture& shot, int x0, int y0, int x1, int y1,
               bool (*kind)(Engine::Color32)) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += kind(shot.GetPixel(x, y)) ? 1 : 0;
    return n;
}
// Inside a header slot's picture (x of the slot's centre).
int CountInSlot(const Engine::Texture& shot, int centreX, bool (*kind)(Engine::Color32)) {
    return CountAround(shot, centreX, kSlotY, kind);
}

std::string Press(double at, int x, int y) {
    const std::string xy = std::to_string(x) + " " + std::to_string(y);
    return std::to_string(at) + " mouse move " + xy + "\n" + std::to_string(at + 0.1) +
           " mouse down " + xy + " left\n";
}
std::string MoveTo(double at, int x, int y) {
    return std::to_string(at) + " mouse move " + std::to_string(x) + " " + std::to_string(y) + "\n";
}
std::string Release(double at, int x, int y) {
    return std::to_string(at) + " mouse up " + std::to_string(x) + " " + std::to_string(y) +
           " left\n";
}

std::string OpenPicker() {
    return PlayAppTest::ClickScript(7.0, kSettingsX, kSettingsY) +
           PlayAppTest::ClickScript(8.0, kEmotesRowX, kEmotesRowY);
}

}  // namespace

TEST(EmotePickerByMouse, TapsAndADragReorderTheEmotesAndTheOrderIsKeptAfterARestart) {
    ShotFolder shots("rummy-emote-picker-");
    const fs::path& folder = shots.path();
    const fs::path data = folder / "data";
    // The tap swap takes 1.4 s, the drag swap 0.7 s; the long press 0.75 s.
    std::ofstream(folder / "reorder.txt")
        << OpenPicker() << PlayAppTest::ClickScript(9.0, kSlot1X, kSlotY)
        << PlayAppTest::ClickScript(10.0, kSkullX, kGridRowY) << Press(12.5, kAngryX, kGridRowY)
        << MoveTo(13.7, 250, 400) << MoveTo(13.8, 350, 450) << MoveTo(13.9, 450, 500)
        << MoveTo(14.0, kSlot2X, kSlotY) << Release(14.4, kSlot2X, kSlotY)
        << PlayAppTest::ClickScript(16.0, kSaveX, kSaveY);
    const auto shot = [&](int frame, const char* name) {
        return std::to_string(frame) + ":" + (folder / (std::string(name) + ".png")).string();
    };
    {
        PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                            data.string(), "--input-script", (folder / "reorder.txt").string(),
                            "--frames", "1020", "--screenshot", shot(570, "opened"), "--screenshot",
                            shot(836, "dragging"), "--screenshot", shot(950, "reordered")},
                           (folder / "stderr.txt").string());
        app.ReadUntil({}, std::chrono::seconds(150));
        ASSERT_EQ(app.Wait(), 0);
    }
    auto opened = shots.Shot("opened");
    auto dragging = shots.Shot("dragging");
    auto reordered = shots.Shot("reordered");
    ASSERT_TRUE(opened && dragging && reordered);
    // The default order has neither the skull nor the angry face up front
    // (the first face has white eyes).
    EXPECT_LT(CountInSlot(*opened, kSlot1X, White), 400);
    EXPECT_EQ(CountInSlot(*opened, kSlot2X, Red), 0);
    // The tap swap is done; the dragged copy follows the pointer.
    EXPECT_GT(CountInSlot(*dragging, kSlot1X, White), 800);
    EXPECT_GT(CountAround(*dragging, 450, 500, Red), 1000);
    EXPECT_GT(CountInSlot(*reordered, kSlot1X, White), 800);
    EXPECT_GT(CountInSlot(*reordered, kSlot2X, Red), 1000);

    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    {
        KVT::Common::KVTStorageManager storage;
        auto& reader = storage.GetAndReloadStorageReader(data.string());
        EXPECT_EQ(reader.GetInt("EquippedEmote_0_0", -1), kSkull);
        EXPECT_EQ(reader.GetInt("EquippedEmote_0_1", -1), kAngry);
    }
    // A second start shows the saved order in the picker (after the start-up's
    // theme box is closed).
    std::ofstream(folder / "reopen.txt")
        << PlayAppTest::ClickScript(6.0, kThemeCloseX, kThemeCloseY) << OpenPicker();
    {
        PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                            data.string(), "--input-script", (folder / "reopen.txt").string(),
                            "--frames", "620", "--screenshot", shot(600, "reopened")},
                           (folder / "stderr2.txt").string());
        app.ReadUntil({}, std::chrono::seconds(150));
        ASSERT_EQ(app.Wait(), 0);
    }
    auto reopened = shots.Shot("reopened");
    ASSERT_TRUE(reopened);
    EXPECT_GT(CountInSlot(*reopened, kSlot1X, White), 800);
    EXPECT_GT(CountInSlot(*reopened, kSlot2X, Red), 1000);
    // The table's emote menu shows the skull and the angry face on its arc
    // above the seat; the default first page has neither. The friendly
    // banter's bucket is fixed (a fresh profile draws it at random), so that
    // the menu's text lines stand beside the arc in every run.
    std::ofstream(folder / "menu.txt") << PlayAppTest::ClickScript(5.0, kThemeCloseX, kThemeCloseY)
                                       << PlayAppTest::ClickScript(6.5, kSeatX, kSeatY);
    const auto openMenu = [&](const fs::path& dataDir, const char* name) {
        PlayAppProcess app(
            {"--headless", "--size", "1280x720", "--seed", "3", "--data-dir", dataDir.string(),
             "--input-script", (folder / "menu.txt").string(), "--launch-url",
             "rummy://launch?abtest=ab_FriendlyBanter&abbucket=banter_on", "--frames", "480",
             "--screenshot", shot(460, name)},
            (folder / (std::string(name) + "-stderr.txt")).string());
        app.ReadUntil({}, std::chrono::seconds(150));
        EXPECT_EQ(app.Wait(), 0);
        return shots.Shot(name);
    };
    auto menu = openMenu(data, "menu");
    auto defaultMenu = openMenu(folder / "fresh-data", "default-menu");
    ASSERT_TRUE(menu && defaultMenu);
    const int top = kHeight - kSeatY - 260, bottom = kHeight - kSeatY + 20;
    EXPECT_GT(CountInBox(*menu, kSeatX - 300, top, kSeatX + 300, bottom, Light), 800);
    EXPECT_GT(CountInBox(*menu, kSeatX - 300, top, kSeatX + 300, bottom, Red), 1000);
    EXPECT_LT(CountInBox(*defaultMenu, kSeatX - 300, top, kSeatX + 300, bottom, Red), 100);
}

// The profile's customizations page hosts the picker on its emote tab: a tap
// on the first header slot, a tap on the skull, Save.
TEST(EmotePickerByMouse, TheProfileCustomizationsPageHostsThePickerOnItsEmoteTab) {
    ShotFolder shots("rummy-emote-page-");
    const fs::path& folder = shots.path();
    const fs::path data = folder / "data";
    fs::create_directories(data);
    // The profile page is offered by the remote values (the desktop's file).
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "RemoteConfigFile = remote-config.json\n";
    std::ofstream(data / "remote-config.json") << R"({"player_profile_screen_viewable": true})";
    // Window points at 1280x720: the Emotes row sits below the profile rows.
    constexpr int kPageEmotesRowY = 264, kPageSlot1X = 498, kPageSlotY = 450;
    constexpr int kPageSkullX = 551, kPageGridRow2Y = 253, kPageSaveX = 986, kPageSaveY = 118;
    std::ofstream(folder / "page.txt")
        << PlayAppTest::ClickScript(7.0, kSettingsX, kSettingsY)
        << PlayAppTest::ClickScript(8.0, kEmotesRowX, kPageEmotesRowY)
        << PlayAppTest::ClickScript(9.5, kPageSlot1X, kPageSlotY)
        << PlayAppTest::ClickScript(10.5, kPageSkullX, kPageGridRow2Y)
        << PlayAppTest::ClickScript(13.5, kPageSaveX, kPageSaveY);
    const auto shot = [&](int frame, const char* name) {
        return std::to_string(frame) + ":" + (folder / (std::string(name) + ".png")).string();
    };
    {
        PlayAppProcess app(
            {"--headless", "--size", "1280x720", "--seed", "3", "--data-dir", data.string(),
             "--input-script", (folder / "page.txt").string(), "--frames", "900", "--screenshot",
             shot(560, "page"), "--screenshot", shot(780, "page-swapped")},
            (folder / "stderr.txt").string());
        app.ReadUntil({}, std::chrono::seconds(150));
        ASSERT_EQ(app.Wait(), 0);
    }
    auto page = shots.Shot("page");
    auto swapped = shots.Shot("page-swapped");
    ASSERT_TRUE(page && swapped);
    // The first slot shows the grinning face, then the skull.
    EXPECT_LT(CountAround(*page, kPageSlot1X, kPageSlotY, White), 200);
    EXPECT_GT(CountAround(*swapped, kPageSlot1X, kPageSlotY, White), 400);
    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& reader = storage.GetAndReloadStorageReader(data.string());
    EXPECT_EQ(reader.GetInt("EquippedEmote_0_0", -1), kSkull);
}
