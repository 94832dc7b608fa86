// A downloaded table background in the running app, headless at 1280x720,
// against a loopback server: with the configuration's switch
// "DownloadableBackgrounds" on and the ad params naming the server's
// manifest, a first start fetches and keeps the manifest and the thumbnail;
// a second start offers the background at the end of the picker's
// backgrounds (its tile says "tap to download"), a tap downloads its main
// image, a second tap previews it, Set and All Done lay it on the table; a
// third start shows it again. Screenshots are kept on failure.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Texture.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "services/remoteconfig/dlc/tests/DlcServer.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// The main image: orange above, magenta below; the thumbnail a checker of both.
constexpr Engine::Color32 kOrange{230, 120, 30, 255}, kMagenta{200, 60, 160, 255};

std::string Png(int width, int height, bool checker) {
    Engine::Texture texture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool first = checker ? ((x / 32 + y / 32) % 2 == 0) : y < height / 2;
            texture.SetPixel(x, y, first ? kOrange : kMagenta);
        }
    const auto bytes = texture.EncodePng();
    return std::string(bytes.begin(), bytes.end());
}

std::string Manifest(const DlcTest::DlcServer& server) {
    return R"({"backgrounds":[{"name":"Sunset","uniqueId":900,"isActive":true,"displayOrder":900,)"
           R"("thumbnailImage":")" +
           server.Url("/img/sunset_thumb.png") + R"(","mainAsset":{"asset1x":")" +
           server.Url("/img/sunset.png") +
           R"("},"scaleMode":"Crop","rotationMode":"DontRotate","portraitCropMode":"Center",)"
           R"("cropPortrait":{"xOffset":0,"yOffset":0,"xScale":1,"yScale":1},)"
           R"("landscapeCropMode":"Center",)"
           R"("cropLandscape":{"xOffset":0,"yOffset":0,"xScale":1,"yScale":1}}]})";
}

std::string Click(double at, int x, int y) {
    return PlayAppTest::ClickScript(at, x, y);
}

Engine::Color32 Pixel(const fs::path& file, int x, int y) {
    std::string error;
    auto shot = Engine::Texture::LoadFile(file, &error);
    EXPECT_TRUE(shot) << error;
    return shot ? shot->GetPixel(x, y) : Engine::Color32{};
}

bool Near(Engine::Color32 c, Engine::Color32 want, int by = 40) {
    return std::abs(c.r - want.r) < by && std::abs(c.g - want.g) < by &&
           std::abs(c.b - want.b) < by;
}
std::string Text(Engine::Color32 c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

// Window pixels (origin at the bottom left) at 1280x720.
constexpr int kSettingsX = 39, kSettingsY = 687;
constexpr int kBackgroundRowX = 200, kBackgroundRowY = 631;
// The downloaded tile comes last, after the red felt's.
constexpr int kSunsetTileX = 1039, kSunsetTileY = 449;
// A second start shows the theme box first: its Close button.
constexpr int kThemeBoxCloseX = 523, kThemeBoxCloseY = 231;
constexpr int kSetButtonX = 1056, kSetButtonY = 65;
constexpr int kAllDoneX = 640, kAllDoneY = 39;
// A point of the table clear of cards, seats and start-up boxes (image rows
// from the top): the upper, orange half of the background.
constexpr int kFeltX = 100, kFeltY = 300;

}  // namespace

TEST(DownloadedBackground, IsOfferedInThePickerDownloadedByATapAndLaidOnTheTable) {
    const fs::path folder = fs::temp_directory_path() / ("rummy-dlc-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const fs::path data = folder / "data";
    fs::create_directories(data);
    DlcTest::DlcServer server;
    server.Set("/manifest", {200, Manifest(server), "application/json"});
    server.Set("/img/sunset_thumb.png", {200, Png(256, 256, true), "image/png"});
    server.Set("/img/sunset.png", {200, Png(640, 360, false), "image/png"});
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "AdParamsFile = ads.json\n"
                                                  << "DownloadableBackgrounds = true\n";
    std::ofstream(data / "ads.json")
        << R"({"params": {"DlcEndpointUrl": ")" << server.Url("/manifest")
        << R"(", "DlcEndpointUrlSecret": "s", "DlcRefreshId": "1"}})";
    const auto shot = [&](int frame, const char* name) {
        return std::to_string(frame) + ":" + (folder / (std::string(name) + ".png")).string();
    };
    const auto run = [&](std::vector<std::string> extra, const char* log) {
        std::vector<std::string> args{"--headless", "--size",     "1280x720",   "--seed",
                                      "3",          "--data-dir", data.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        PlayAppProcess app(args, (folder / log).string());
        app.ReadUntil({}, std::chrono::seconds(200));
        return app.Wait();
    };
    // First start: the manifest and the thumbnail arrive and are kept.
    ASSERT_EQ(run({"--frames", "300"}, "stderr1.txt"), 0);
    EXPECT_TRUE(fs::exists(data / "dlc" / "dlc_manifest.json"));
    EXPECT_EQ(server.Count("/manifest"), 1);
    EXPECT_EQ(server.Count("/img/sunset_thumb.png"), 1);
    EXPECT_EQ(server.Count("/img/sunset.png"), 0);

    // Second start: the picker offers it; a tap downloads, a second previews.
    std::ofstream(folder / "clicks.txt")
        << Click(6.0, kThemeBoxCloseX, kThemeBoxCloseY) << Click(7.5, kSettingsX, kSettingsY)
        << Click(8.5, kBackgroundRowX, kBackgroundRowY) << Click(10.0, kSunsetTileX, kSunsetTileY)
        << Click(14.0, kSunsetTileX, kSunsetTileY) << Click(15.5, kSetButtonX, kSetButtonY)
        << Click(17.5, kAllDoneX, kAllDoneY);
    ASSERT_EQ(run({"--input-script", (folder / "clicks.txt").string(), "--frames", "1300",
                   "--screenshot", shot(590, "picker"), "--screenshot", shot(630, "downloading"),
                   "--screenshot", shot(810, "downloaded"), "--screenshot", shot(900, "preview"),
                   "--screenshot", shot(1250, "table")},
                  "stderr2.txt"),
              0);
    EXPECT_EQ(server.Count("/img/sunset.png"), 1);
    const Engine::Color32 table = Pixel(folder / "table.png", kFeltX, kFeltY);
    EXPECT_TRUE(Near(table, kOrange)) << Text(table);
    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    {
        KVT::Common::KVTStorageManager storage;
        auto& reader = storage.GetAndReloadStorageReader(data.string());
        EXPECT_EQ(reader.GetInt("KVTGameLogic.CurrentBackgroundID", -1), 900);
        EXPECT_EQ(reader.GetString("dlc_downloaded_bgs", "").value_or(""), "900 ");
    }
    // Third start: the saved choice lies on the table again, from the cache.
    ASSERT_EQ(run({"--frames", "420", "--screenshot", shot(400, "restarted")}, "stderr3.txt"), 0);
    EXPECT_EQ(server.Count("/img/sunset.png"), 1) << "the main image comes from the cache";
    const Engine::Color32 restarted = Pixel(folder / "restarted.png", kFeltX, kFeltY);
    // The start-up's theme box may dim the table: orange, darker.
    EXPECT_TRUE(restarted.r > 2 * restarted.b && restarted.r > restarted.g) << Text(restarted);
    if (!HasFailure()) fs::remove_all(folder);
}
