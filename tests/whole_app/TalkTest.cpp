// The table's talk in the app headless: in a first game's first round the
// reply bubble stands beside the person's seat (the seat's own button waits
// meanwhile); a click on the bubble opens the emote menu over the dimmed
// table, its emote pictures standing on the arc above the seat.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;

namespace {

bool EmoteYellow(Engine::Color32 c) {
    return c.r > 220 && c.g > 160 && c.b < 110;
}

TEST(Talk, AClickOnTheReplyBubbleBesideThePersonsSeatOpensTheEmoteMenu) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-talk-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The person's seat stands in the middle of a dealt three-seat table at
    // 1280x720 with the reply bubble beside it, on the piles' side, shifted
    // by the layout's offset (y from the bottom); the deal is over after six
    // seconds.
    std::ofstream(folder / "click.txt") << "6.0 mouse move 754 298\n"
                                           "6.1 mouse down 754 298 left\n"
                                           "6.2 mouse up 754 298 left\n";
    PlayAppTest::PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--data-dir", (folder / "data").string(), "--seed",
         "7", "--players", "3", "--frames", "420", "--input-script",
         (folder / "click.txt").string(), "--screenshot", "300:" + (folder / "before.png").string(),
         "--screenshot", "400:" + (folder / "menu.png").string()},
        (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(120));
    ASSERT_EQ(app.Wait(), 0);
    std::string error;
    auto before = Engine::Texture::LoadFile(folder / "before.png", &error);
    auto menu = Engine::Texture::LoadFile(folder / "menu.png", &error);
    ASSERT_TRUE(before && menu) << error;
    // Above the seat: the table before, emote pictures after.
    auto yellowAbove = [](const Engine::Texture& shot) {
        int count = 0;
        for (int y = 150; y < 330; y += 4)
            for (int x = 400; x < 880; x += 4) count += EmoteYellow(shot.GetPixel(x, y)) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(yellowAbove(*before), 0);
    EXPECT_GT(yellowAbove(*menu), 50);
    // The table's green is dimmed behind the menu.
    const Engine::Color32 open = before->GetPixel(640, 560), dimmed = menu->GetPixel(640, 560);
    EXPECT_LT(dimmed.g + 20, open.g);
    if (const char* keep = std::getenv("RUMMY_SHOTS"))
        for (const char* f : {"before.png", "menu.png"})
            fs::copy_file(folder / f, fs::path(keep) / (std::string("talk-") + f),
                          fs::copy_options::overwrite_existing);
    if (!HasFailure()) fs::remove_all(folder);
}

}  // namespace
