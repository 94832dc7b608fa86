// A downloaded table background in the running app, headless at 1280x720,
// against a loopback server: with the configuration's switch
// "DownloadableBackgrounds" on and the ad params naming the server's
// manifest, a first start fetches and keeps the manifest and the thumbnail;
// a second start offers the background at the end of the picker's
// backgrounds (its tile says "tap to download"), a tap downloads its main
// image, a second tap previews it, Set and All Done lay it on the table; a
// third start shows it again. A promotion of the manifest, declined with
// its badge switch on, badges the picker's backgrounds tab until the person
// opens that tab. Screenshots are kept on failure.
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

std::string Manifest(const DlcTest::DlcServer& server, bool promotion = false) {
    const std::string promotions =
        promotion ? R"("promotions":[{"promoId":"sunset_promo","popupMinDate":"2020-01-01",)"
                    R"("popupMaxDate":"2099-12-31","popupTitle":"New Backgrounds",)"
                    R"("popupBody":"A sunset for your table.","popupImage":")" +
                        server.Url("/img/promo.png") +
                        R"(","badgeSettings":true,"targetBackgrounds":[900]}],)"
                  : std::string();
    return "{" + promotions +
           R"("backgrounds":[{"name":"Sunset","uniqueId":900,"isActive":true,"displayOrder":900,)"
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
// The third start's promotion box: its Not Right Now button, its picture.
constexpr int kNotRightNowX = 523, kNotRightNowY = 231;
// The settings' Card Face row; the picker's Background tab, the badge on
// it (image rows from the top) and the picker's Cancel.
constexpr int kCardFaceRowX = 200, kCardFaceRowY = 576;
constexpr int kBackgroundTabX = 432, kBackgroundTabY = 585;
constexpr int kTabBadgeX = 515, kTabBadgeY = 120;
constexpr int kPickerCancelX = 204, kPickerCancelY = 80;
constexpr int kAllDoneX = 640, kAllDoneY = 39;
// A point of the table clear of cards, seats and start-up boxes (image rows
// from the top): the upper, orange half of the background.
constexpr int kFeltX = 100, kFeltY = 300;
constexpr int kPromoPictureX = 640, kPromoPictureY = 276;

}  // namespace

// A data folder whose configuration switches the feature on and whose ad
// params name the loopback server's manifest, and the app run on it.
class DownloadedBackground : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(folder);
        fs::create_directories(data);
        server.Set("/img/sunset_thumb.png", {200, Png(256, 256, true), "image/png"});
        server.Set("/img/sunset.png", {200, Png(640, 360, false), "image/png"});
        std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                      << "AdParamsFile = ads.json\n"
                                                      << "DownloadableBackgrounds = true\n";
        std::ofstream(data / "ads.json")
            << R"({"params": {"DlcEndpointUrl": ")" << server.Url("/manifest")
            << R"(", "DlcEndpointUrlSecret": "s", "DlcRefreshId": "1"}})";
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(folder);
    }
    std::string Shot(int frame, const char* name) const {
        return std::to_string(frame) + ":" + (folder / (std::string(name) + ".png")).string();
    }
    int Run(std::vector<std::string> extra, const char* log) const {
        std::vector<std::string> args{"--headless", "--size",     "1280x720",   "--seed",
                                      "3",          "--data-dir", data.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        PlayAppProcess app(args, (folder / log).string());
        app.ReadUntil({}, std::chrono::seconds(200));
        return app.Wait();
    }
    std::string Stored(const char* key) const {
        KVT::Common::KVTStorageManager storage;
        auto& reader = storage.GetAndReloadStorageReader(data.string());
        return reader.GetString(key, "").value_or("<none>");
    }

    const fs::path folder = fs::temp_directory_path() /
                            ("rummy-dlc-" + std::to_string(::getpid()) + "-" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const fs::path data = folder / "data";
    DlcTest::DlcServer server;
};

TEST_F(DownloadedBackground, IsOfferedInThePickerDownloadedByATapAndLaidOnTheTable) {
    server.Set("/manifest", {200, Manifest(server), "application/json"});
    // First start: the manifest and the thumbnail arrive and are kept.
    ASSERT_EQ(Run({"--frames", "300"}, "stderr1.txt"), 0);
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
    ASSERT_EQ(Run({"--input-script", (folder / "clicks.txt").string(), "--frames", "1300",
                   "--screenshot", Shot(590, "picker"), "--screenshot", Shot(630, "downloading"),
                   "--screenshot", Shot(810, "downloaded"), "--screenshot", Shot(900, "preview"),
                   "--screenshot", Shot(1250, "table")},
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
    }
    EXPECT_EQ(Stored("dlc_downloaded_bgs"), "900 ");
    // Third start: the saved choice lies on the table again, from the cache.
    ASSERT_EQ(Run({"--frames", "420", "--screenshot", Shot(400, "restarted")}, "stderr3.txt"), 0);
    EXPECT_EQ(server.Count("/img/sunset.png"), 1) << "the main image comes from the cache";
    const Engine::Color32 restarted = Pixel(folder / "restarted.png", kFeltX, kFeltY);
    // The start-up's theme box may dim the table: orange, darker.
    EXPECT_TRUE(restarted.r > 2 * restarted.b && restarted.r > restarted.g) << Text(restarted);
}

TEST_F(DownloadedBackground, ADeclinedPromotionBadgesTheBackgroundsTabUntilItIsOpened) {
    server.Set("/manifest", {200, Manifest(server, true), "application/json"});
    server.Set("/img/promo.png", {200, Png(200, 100, false), "image/png"});
    // First start: manifest, thumbnail and the promotion's picture arrive;
    // the second shows the theme box, the one start-up box of that start.
    ASSERT_EQ(Run({"--frames", "300"}, "stderr1.txt"), 0);
    EXPECT_EQ(server.Count("/img/promo.png"), 1);
    std::ofstream(folder / "close.txt") << Click(6.0, kThemeBoxCloseX, kThemeBoxCloseY);
    ASSERT_EQ(
        Run({"--input-script", (folder / "close.txt").string(), "--frames", "500"}, "stderr2.txt"),
        0);
    // Third start: the promotion, declined; the picker opened on card faces
    // badges its backgrounds tab; opening that tab takes the badge away.
    std::ofstream(folder / "clicks.txt")
        << Click(6.0, kNotRightNowX, kNotRightNowY) << Click(7.5, kSettingsX, kSettingsY)
        << Click(8.5, kCardFaceRowX, kCardFaceRowY) << Click(10.0, kBackgroundTabX, kBackgroundTabY)
        << Click(12.0, kPickerCancelX, kPickerCancelY) << Click(13.5, kAllDoneX, kAllDoneY);
    ASSERT_EQ(Run({"--input-script", (folder / "clicks.txt").string(), "--frames", "900",
                   "--screenshot", Shot(340, "promotion"), "--screenshot", Shot(590, "badged"),
                   "--screenshot", Shot(720, "opened")},
                  "stderr3.txt"),
              0);
    const Engine::Color32 promotion =
        Pixel(folder / "promotion.png", kPromoPictureX, kPromoPictureY);
    EXPECT_TRUE(Near(promotion, kOrange)) << Text(promotion);
    const Engine::Color32 badged = Pixel(folder / "badged.png", kTabBadgeX, kTabBadgeY);
    EXPECT_TRUE(badged.r > 180 && badged.g < 80 && badged.b < 80) << Text(badged);
    const Engine::Color32 opened = Pixel(folder / "opened.png", kTabBadgeX, kTabBadgeY);
    EXPECT_FALSE(opened.r > 180 && opened.g < 80 && opened.b < 80) << Text(opened);
    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    EXPECT_EQ(Stored("dlc_displayed_promos"), std::string("sunset_promo\x02"));
    EXPECT_EQ(Stored("dlc_new_bgs"), "");
}
