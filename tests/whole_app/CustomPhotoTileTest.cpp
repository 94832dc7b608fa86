// The person's own photo background, once set, has its tile in the
// backgrounds picker showing the photo's thumbnail: one run of the app drops
// a picture and uses it, the next opens the picker. Screenshots are kept on
// failure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::ClickScript;
using PlayAppTest::PlayAppProcess;

namespace {

// Window pixels (origin at the bottom left) at 1280x720.
constexpr int kSettingsX = 39, kSettingsY = 687;
constexpr int kBackgroundRowX = 200, kBackgroundRowY = 631;
constexpr int kBackgroundPhotoTileX = 340, kBackgroundPhotoTileY = 449;
constexpr int kUseThisLookX = 989, kUseThisLookY = 81;
constexpr int kAllDoneX = 640, kAllDoneY = 39;
constexpr const char* kAppTime = "2026-06-01T12:00";

void RunApp(const ShotFolder& run, const fs::path& data, const std::string& script, int frames,
            const std::string& shot = {}) {
    const fs::path input = run.path() / "input.txt";
    std::ofstream(input) << script;
    std::vector<std::string> args{"--headless",
                                  "--size",
                                  "1280x720",
                                  "--seed",
                                  "3",
                                  "--app-time",
                                  kAppTime,
                                  "--data-dir",
                                  data.string(),
                                  "--input-script",
                                  input.string(),
                                  "--frames",
                                  std::to_string(frames)};
    if (!shot.empty()) args.insert(args.end(), {"--screenshot", shot});
    PlayAppProcess app(args, (run.path() / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(150));
    ASSERT_EQ(app.Wait(), 0);
}

}  // namespace

TEST(CustomPhotoTile, ThePickerShowsThePhotoBackgroundsThumbnail) {
    const ShotFolder run("rummy-photo-tile-");
    Engine::Texture photo(400, 300);
    photo.Fill({230, 20, 200, 255});
    const fs::path picture = run.path() / "my photo.png";
    ASSERT_TRUE(photo.SavePng(picture));
    const fs::path data = run.path() / "data";
    RunApp(run, data,
           ClickScript(7.0, kSettingsX, kSettingsY) +
               ClickScript(8.0, kBackgroundRowX, kBackgroundRowY) +
               ClickScript(9.5, kBackgroundPhotoTileX, kBackgroundPhotoTileY) + "10.8 drop " +
               picture.string() + "\n" + ClickScript(12.5, kUseThisLookX, kUseThisLookY) +
               ClickScript(14.0, kAllDoneX, kAllDoneY),
           960);
    ASSERT_TRUE(fs::exists(data / "CustomBackground_por_thumb.jpg"));

    const fs::path shot = run.path() / "picker.png";
    RunApp(run, data,
           ClickScript(7.0, kSettingsX, kSettingsY) +
               ClickScript(8.0, kBackgroundRowX, kBackgroundRowY),
           700, "650:" + shot.string());
    std::string error;
    auto picker = Engine::Texture::LoadFile(shot, &error);
    ASSERT_TRUE(picker) << error;
    // The photo's tile comes first after the camera tile (the photo entry
    // orders before the felts).
    const Engine::Color32 tile = picker->GetPixel(440, 270);
    EXPECT_TRUE(tile.r > 200 && tile.g < 60 && tile.b > 170)
        << int(tile.r) << "," << int(tile.g) << "," << int(tile.b);
}
