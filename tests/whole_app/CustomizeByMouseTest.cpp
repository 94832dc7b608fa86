// The table dressed by mouse in the running app, headless at 1280x720: the
// header's settings button, the settings list's Background entry, a tap on
// the red felt's tile of the picker (which opens the preview), the preview's
// set button and the list's "All Done"; the table then lies on the red felt,
// the choice is in the saves, and a second start shows it again. Screenshots
// of the picker, the preview and the table are kept on failure.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Texture.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

std::string Click(double at, int x, int y) {
    return PlayAppTest::ClickScript(at, x, y);
}

Engine::Color32 Pixel(const fs::path& file, int x, int y) {
    std::string error;
    auto shot = Engine::Texture::LoadFile(file, &error);
    EXPECT_TRUE(shot) << error;
    return shot ? shot->GetPixel(x, y) : Engine::Color32{};
}

// The felt is darker at its edges and carries a little noise.
bool Felt(Engine::Color32 c, int r, int g, int b) {
    return std::abs(c.r - r) < 30 && std::abs(c.g - g) < 30 && std::abs(c.b - b) < 30;
}
std::string Text(Engine::Color32 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Window pixels (origin at the bottom left) at 1280x720.
constexpr int kSettingsX = 39, kSettingsY = 687;
constexpr int kBackgroundRowX = 200, kBackgroundRowY = 631;
constexpr int kRedFeltTileX = 939, kRedFeltTileY = 449;
constexpr int kSetButtonX = 1056, kSetButtonY = 65;
constexpr int kAllDoneX = 640, kAllDoneY = 39;
// A point of the table's felt clear of cards, seats and start-up boxes (image
// rows from the top).
constexpr int kFeltX = 100, kFeltY = 300;

}  // namespace

TEST(CustomizeByMouse, ThePickedBackgroundIsPreviewedSetSavedAndKeptAfterARestart) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-customize-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "clicks.txt")
        << Click(7.0, kSettingsX, kSettingsY) << Click(8.0, kBackgroundRowX, kBackgroundRowY)
        << Click(9.5, kRedFeltTileX, kRedFeltTileY) << Click(11.0, kSetButtonX, kSetButtonY)
        << Click(13.0, kAllDoneX, kAllDoneY);
    const fs::path data = folder / "data";
    const auto shot = [&](int frame, const char* name) {
        return std::to_string(frame) + ":" + (folder / (std::string(name) + ".png")).string();
    };
    {
        PlayAppProcess app(
            {"--headless", "--size", "1280x720", "--seed", "3", "--data-dir", data.string(),
             "--input-script", (folder / "clicks.txt").string(), "--frames", "900", "--screenshot",
             shot(400, "before"), "--screenshot", shot(540, "picker"), "--screenshot",
             shot(640, "preview"), "--screenshot", shot(880, "table")},
            (folder / "stderr.txt").string());
        app.ReadUntil({}, std::chrono::seconds(150));
        ASSERT_EQ(app.Wait(), 0);
    }
    const Engine::Color32 before = Pixel(folder / "before.png", kFeltX, kFeltY);
    const Engine::Color32 after = Pixel(folder / "table.png", kFeltX, kFeltY);
    EXPECT_TRUE(Felt(before, 24, 96, 52)) << Text(before);
    EXPECT_TRUE(Felt(after, 104, 30, 36)) << Text(after);

    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    {
        KVT::Common::KVTStorageManager storage;
        auto& reader = storage.GetAndReloadStorageReader(data.string());
        EXPECT_EQ(reader.GetInt("KVTGameLogic.CurrentBackgroundID", -1), 3);
    }
    // A second start lies on the red felt again.
    {
        PlayAppProcess app(
            {"--headless", "--size", "1280x720", "--seed", "3", "--data-dir", data.string(),
             "--frames", "420", "--screenshot", shot(400, "restarted")},
            (folder / "stderr2.txt").string());
        app.ReadUntil({}, std::chrono::seconds(120));
        ASSERT_EQ(app.Wait(), 0);
    }
    // The start-up's theme box dims the table then: the felt is a dark red.
    const Engine::Color32 restarted = Pixel(folder / "restarted.png", kFeltX, kFeltY);
    EXPECT_TRUE(restarted.r > 12 && restarted.r > 2 * restarted.g && restarted.r > 2 * restarted.b)
        << Text(restarted);
    if (!HasFailure()) fs::remove_all(folder);
}
