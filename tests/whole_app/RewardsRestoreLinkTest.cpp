// A support restore link the app is opened with, made here with the
// configured salt: the gold card back its reward hid is then offered in the
// picker's Card Back tab with its New mark, and the saves hold the reward
// unlocked and its card back still to be seen until its tile was shown. Screenshots are kept on
// failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Texture.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "foundations/util/KVTUrlEncode.h"
#include "foundations/util/KVTUtil.h"
#include "platform/crypto/KVTCrypto.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

constexpr const char* kSalt = "0f1e2d3c4b5a697";

std::string Click(double at, int x, int y) {
    return PlayAppTest::ClickScript(at, x, y);
}

// The link's code is Base64 of the gzipped key list; its check the MD5 of
// the code and the salt.
std::string RestoreLink(const std::string& keys) {
    const std::string code = KVT::Platform::Base64Encode(KVT::Platform::GzipCompress(keys));
    return "rummy://launch?urwd=" + KVT::Common::UrlEncode(code) +
           "&urwdh=" + KVT::Common::KVTUtil::CalcMD5(code + kSalt);
}

// Window pixels (origin at the bottom left) at 1280x720: the start-up box's
// Close, the settings button, the settings list's Card Back row.
constexpr int kCloseX = 523, kCloseY = 231;
constexpr int kSettingsX = 39, kSettingsY = 687;
constexpr int kCardBackRowX = 200, kCardBackRowY = 521;

}  // namespace

TEST(RewardsRestoreLink, TheRestoredCardBackIsOfferedAndSavedUnlockedAndToBeSeen) {
    ShotFolder shots("rummy-restore-");
    const fs::path data = shots.path() / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt")
        << "SaveStoreCipherKey = 0123456789abcdef\nRewardsRestoreSalt = " << kSalt << "\n";
    {
        PlayAppProcess app(
            {"--headless", "--size", "1280x720", "--seed", "3", "--data-dir", data.string(),
             "--launch-url", RestoreLink("CardBackReward_Gold|"), "--frames", "200"},
            (shots.path() / "stderr.txt").string());
        app.ReadUntil({}, std::chrono::seconds(150));
        ASSERT_EQ(app.Wait(), 0);
    }
    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    {
        KVT::Common::KVTStorageManager storage;
        auto& reader = storage.GetAndReloadStorageReader(data.string());
        EXPECT_NE(reader.GetString("KVTVisualCustomizationUnlockableRewards", "")
                      .value_or("")
                      .find("CardBackReward_Gold=1"),
                  std::string::npos);
        EXPECT_NE(reader.GetString("NeedsToBeSeenRewardsKey", "").value_or("").find("11=1"),
                  std::string::npos);
    }
    // A second start (the start-up box closed) offers the gold back.
    std::ofstream(shots.path() / "clicks.txt")
        << Click(7.0, kCloseX, kCloseY) << Click(8.0, kSettingsX, kSettingsY)
        << Click(9.0, kCardBackRowX, kCardBackRowY);
    {
        PlayAppProcess app(
            {"--headless", "--size", "1280x720", "--seed", "3", "--data-dir", data.string(),
             "--input-script", (shots.path() / "clicks.txt").string(), "--frames", "660",
             "--screenshot", "650:" + (shots.path() / "card_backs.png").string()},
            (shots.path() / "stderr2.txt").string());
        app.ReadUntil({}, std::chrono::seconds(150));
        ASSERT_EQ(app.Wait(), 0);
    }
    std::string error;
    const auto shot = Engine::Texture::LoadFile(shots.path() / "card_backs.png", &error);
    ASSERT_TRUE(shot) << error;
    // The tiles' row holds a gold tile (the plain backs are blue, red and
    // green), wherever the centred row puts it (image rows from the top).
    int gold = 0, goldRight = -1, goldTop = shot->Height();
    for (int y = 200; y <= 400; y += 2)
        for (int x = 0; x < shot->Width(); ++x) {
            const Engine::Color32 c = shot->GetPixel(x, y);
            if (c.r > 150 && c.g > 110 && c.b < 110 && c.r > c.b + 80) {
                gold += y >= 230 && y <= 340 && y % 10 == 0;
                goldRight = std::max(goldRight, x);
                goldTop = std::min(goldTop, y);
            }
        }
    EXPECT_GT(gold, 300) << "no gold card back among the tiles";
    // Its tile carries the red New mark at its top right.
    int mark = 0;
    for (int y = goldTop - 40; y <= goldTop + 40; ++y)
        for (int x = goldRight - 120; x <= goldRight + 20; ++x) {
            if (x < 0 || y < 0 || x >= shot->Width() || y >= shot->Height()) continue;
            const Engine::Color32 c = shot->GetPixel(x, y);
            mark += c.r > 190 && c.g < 70 && c.b < 70;
        }
    EXPECT_GT(mark, 150) << "the restored card back's tile shows no New mark";
    // Once its tile was shown, the back counts as seen.
    KVT::Common::KVTStorageManager storage;
    auto& reader = storage.GetAndReloadStorageReader(data.string());
    EXPECT_NE(reader.GetString("NeedsToBeSeenRewardsKey", "").value_or("").find("11=0"),
              std::string::npos);
}
