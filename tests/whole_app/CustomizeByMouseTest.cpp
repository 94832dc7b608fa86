// The table dressed by mouse in the running app, headless at 1280x720: the
// header's settings button, the settings list's Background entry, a tap on
// the red felt's tile of the picker (which opens the preview), the preview's
// set button and the list's "All Done"; the table then lies on the red felt,
// the choice is in the saves, and a second start shows it again. Screenshots
// of the picker, the preview and the table are kept on failure.
// A second test starts with a support restore link made with the
// configured salt: the card back its reward hid is then offered in the
// Card Back tab, and the saves hold it unlocked and still to be seen.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Texture.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "foundations/util/KVTUtil.h"
#include "platform/crypto/KVTCrypto.h"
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
constexpr int kBackgroundRowX = 200, kBackgroundRowY = 0;  // set below from a screenshot
constexpr int kRedFeltTileX = 0, kRedFeltTileY = 0;
constexpr int kSetButtonX = 0, kSetButtonY = 0;
constexpr int kAllDoneX = 640, kAllDoneY = 39;
constexpr int kCardBackRowX = 200, kCardBackRowY = 0;
constexpr int kGoldBackTileX = 0, kGoldBackTileY = 0;  // image rows from the top
// A point of the table's felt clear of cards and seats (image rows from the top).
constexpr int kFeltX = 640, kFeltY = 330;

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
    const Engine::Color32 restarted = Pixel(folder / "restarted.png", kFeltX, kFeltY);
    EXPECT_TRUE(Felt(restarted, 104, 30, 36)) << Text(restarted);
    if (!HasFailure()) fs::remove_all(folder);
}

// A restore link made with the configured salt unlocks the gold card back:
// the Card Back tab offers it, and the saves hold it unlocked and its
// option still to be seen.
TEST(CustomizeByMouse, ARestoreLinkOffersTheCardBackItsRewardHid) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-restore-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const fs::path data = folder / "data";
    fs::create_directories(data);
    constexpr const char* kSalt = "test-salt-12345";
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "RewardsRestoreSalt = " << kSalt << "\n";
    const std::string code =
        KVT::Platform::Base64Encode(KVT::Platform::GzipCompress("CardBackReward_Gold"));
    const std::string hash = KVT::Common::KVTUtil::CalcMD5(code + kSalt);
    std::string encoded;
    for (char c : code) {
        if (c == '+')
            encoded += "%2B";
        else if (c == '/')
            encoded += "%2F";
        else if (c == '=')
            encoded += "%3D";
        else
            encoded += c;
    }
    std::ofstream(folder / "clicks.txt")
        << Click(7.0, kSettingsX, kSettingsY) << Click(8.0, kCardBackRowX, kCardBackRowY);
    PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--seed", "3", "--data-dir", data.string(),
         "--launch-url", "rummy://restore?urwd=" + encoded + "&urwdh=" + hash, "--input-script",
         (folder / "clicks.txt").string(), "--frames", "640", "--screenshot",
         "620:" + (folder / "backs.png").string()},
        (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(150));
    ASSERT_EQ(app.Wait(), 0);
    // The gold back's tile (the fifth back, after the photo tile and three).
    const Engine::Color32 tile = Pixel(folder / "backs.png", kGoldBackTileX, kGoldBackTileY);
    EXPECT_TRUE(Felt(tile, 196, 150, 40)) << Text(tile);

    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& reader = storage.GetAndReloadStorageReader(data.string());
    const std::string unlocked =
        reader.GetString("KVTVisualCustomizationUnlockableRewards", std::string()).value_or("");
    const std::string seen =
        reader.GetString("NeedsToBeSeenRewardsKey", std::string()).value_or("");
    EXPECT_NE(unlocked.find("CardBackReward_Gold=1"), std::string::npos) << unlocked;
    EXPECT_NE(seen.find("11=1"), std::string::npos) << seen;
    if (!HasFailure()) fs::remove_all(folder);
}
