// The person's picture avatar chosen by mouse in the running app: the
// header's settings button, the settings list's "Choose Your Avatar", a tap
// on the right of the selector's carousel and Done make the next picture
// the person's; the person's seat on the table shows it, and the choice is
// in the saves, which read back with the configured key.
// With the profile page offered, the page's XP bar shows the person's picture.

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

// The drawn pictures' tiles: the first choosable picture's blue and the
// second one's coral, beside the face in the person's seat picture.
bool Near(Engine::Color32 c, int r, int g, int b) {
    return std::abs(c.r - r) < 20 && std::abs(c.g - g) < 20 && std::abs(c.b - b) < 20;
}

}  // namespace

TEST(AvatarSelectorByMouse, TheChosenPictureShowsInThePersonsSeatAndIsSaved) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-avatar-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // At 1280x720 (origin bottom left): settings, "Choose Your Avatar", the
    // carousel's right side, Done, then the settings list's "All Done".
    std::ofstream(folder / "clicks.txt")
        << Click(7.0, 39, 687) << Click(8.0, 200, 466) << Click(9.0, 850, 381)
        << Click(10.0, 640, 150) << Click(11.0, 640, 39);
    const fs::path data = folder / "data";
    const auto shot = [&](int frame, const char* name) {
        return std::to_string(frame) + ":" + (folder / (std::string(name) + ".png")).string();
    };
    PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--seed", "3", "--data-dir", data.string(),
         "--input-script", (folder / "clicks.txt").string(), "--frames", "820", "--screenshot",
         shot(400, "before"), "--screenshot", shot(800, "after")},
        (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(120));
    ASSERT_EQ(app.Wait(), 0);

    // The person's seat picture, left of the face inside its round tile (y from
    // the top).
    const auto seatTile = [&](const char* name) {
        std::string error;
        auto s = Engine::Texture::LoadFile(folder / (std::string(name) + ".png"), &error);
        EXPECT_TRUE(s) << error;
        return s ? s->GetPixel(613, 356) : Engine::Color32{};
    };
    const Engine::Color32 before = seatTile("before"), after = seatTile("after");
    EXPECT_TRUE(Near(before, 70, 130, 200))
        << int(before.r) << "," << int(before.g) << "," << int(before.b);
    EXPECT_TRUE(Near(after, 220, 110, 80))
        << int(after.r) << "," << int(after.g) << "," << int(after.b);

    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& reader = storage.GetAndReloadStorageReader(data.string());
    EXPECT_EQ(reader.GetInt("UsersCurrAvatarID", -1), 1);
    if (!HasFailure()) fs::remove_all(folder);
}

// With the profile page offered, the settings list's "My Profile" opens the
// page, and its XP bar shows the person's picture (the first choosable one's
// blue beside the face), not the template's plain button.
TEST(AvatarSelectorByMouse, TheProfilePageShowsThePersonsPicture) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-profile-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const fs::path data = folder / "data";
    fs::create_directories(data);
    // The profile page is offered by the remote values (the desktop's file).
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "RemoteConfigFile = remote-config.json\n";
    std::ofstream(data / "remote-config.json") << R"({"player_profile_screen_viewable": true})";
    // At 1280x720 (origin bottom left): settings, then "My Profile".
    std::ofstream(folder / "clicks.txt") << Click(7.0, 39, 687) << Click(8.0, 71, 422);
    PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--seed", "3", "--data-dir", data.string(),
         "--input-script", (folder / "clicks.txt").string(), "--frames", "600", "--screenshot",
         "590:" + (folder / "profile.png").string()},
        (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(120));
    ASSERT_EQ(app.Wait(), 0);
    std::string error;
    auto shot = Engine::Texture::LoadFile(folder / "profile.png", &error);
    ASSERT_TRUE(shot) << error;
    const Engine::Color32 c = shot->GetPixel(247, 280);  // y from the top
    EXPECT_TRUE(Near(c, 70, 130, 200)) << int(c.r) << "," << int(c.g) << "," << int(c.b);
    if (!HasFailure()) fs::remove_all(folder);
}

// With the profile page offered, "Choose Your Avatar" opens the
// customizations page on its picture-avatar tab: the person's picture is
// outlined, a tap on the second tile moves the outline there and Save makes
// that picture the person's, in the saves; the Emotes tab and back show the
// tiles again with the saved one outlined.
TEST(AvatarSelectorByMouse, ThePictureAvatarPageSavesTheTappedPicture) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-avatar-page-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    const fs::path data = folder / "data";
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n"
                                                  << "RemoteConfigFile = remote-config.json\n";
    std::ofstream(data / "remote-config.json") << R"({"player_profile_screen_viewable": true})";
    // At 1280x720 (origin bottom left): settings, "Choose Your Avatar", the
    // second tile, Save, the Emotes tab and the picture tab again.
    std::ofstream(folder / "clicks.txt")
        << Click(7.0, 39, 687) << Click(8.0, 200, 317) << Click(9.5, 320, 440)
        << Click(10.5, 640, 97) << Click(11.5, 780, 596) << Click(12.5, 499, 596);
    PlayAppProcess app({"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
                        data.string(), "--input-script", (folder / "clicks.txt").string(),
                        "--frames", "860", "--screenshot", "560:" + (folder / "page.png").string(),
                        "--screenshot", "680:" + (folder / "tapped.png").string(), "--screenshot",
                        "730:" + (folder / "emotes.png").string(), "--screenshot",
                        "840:" + (folder / "back.png").string()},
                       (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(120));
    ASSERT_EQ(app.Wait(), 0);
    // The outline's yellow left of the first and the second tile (y from the top).
    const auto outlined = [&](const char* name, int x) {
        std::string error;
        auto s = Engine::Texture::LoadFile(folder / (std::string(name) + ".png"), &error);
        EXPECT_TRUE(s) << error;
        return s && Near(s->GetPixel(x, 280), 250, 217, 64);
    };
    EXPECT_TRUE(outlined("page", 154));
    EXPECT_FALSE(outlined("page", 270));
    EXPECT_FALSE(outlined("tapped", 154));
    EXPECT_TRUE(outlined("tapped", 270));
    EXPECT_FALSE(outlined("emotes", 270)) << "the tiles are hidden on the Emotes tab";
    EXPECT_TRUE(outlined("back", 270));
    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& reader = storage.GetAndReloadStorageReader(data.string());
    EXPECT_EQ(reader.GetInt("UsersCurrAvatarID", -1), 1);
    if (!HasFailure()) fs::remove_all(folder);
}
