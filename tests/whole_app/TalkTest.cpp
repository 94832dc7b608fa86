// The table's talk in the app headless, at a landscape and a portrait phone
// size: in a first game's first round the reply bubble stands beside the
// person's seat (the seat's own button waits meanwhile); a click on the
// bubble opens the emote menu around the seat over the dimmed table, its
// emote pictures on the arc above the seat and its lines whole on the
// screen, and the seat hides while it is open. A click on a picture sends
// it: the menu closes, the seat comes back and the person's bubble shows
// the picture right above the seat. The menu's page button is its drawn
// arrow on a blue disc, and the menu's opening reaches the analytics log
// with the deal's kind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/TableCoverRects.h"
#include "tests/whole_app/TalkShotPixels.h"

namespace fs = std::filesystem;

namespace {

// The page button's disc and arrow as drawn (the menu's buttons stand over
// its backdrop, undimmed).
bool DiscBlue(Engine::Color32 c) {
    return std::abs(c.r - 41) < 14 && std::abs(c.g - 84) < 14 && std::abs(c.b - 140) < 14;
}
bool ArrowWhite(Engine::Color32 c) {
    return c.r > 235 && c.g > 235 && c.b > 235;
}
// Rows between top and bottom (picture rows) where disc blue, then the
// arrow's white, then disc blue again follow each other closely: the page
// button's arrow inside its disc.
int ArrowInDiscRows(const Engine::Texture& shot, int top, int bottom) {
    int rows = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, shot.Height()); ++y) {
        bool found = false;
        for (int x = 0; x + 30 < shot.Width() && !found; ++x) {
            if (!DiscBlue(shot.GetPixel(x, y))) continue;
            for (int d = 2; d < 12 && !found; ++d) {
                if (!ArrowWhite(shot.GetPixel(x + d, y))) continue;
                for (int e = d + 3; e < d + 18 && !found; ++e)
                    found = DiscBlue(shot.GetPixel(x + e, y));
            }
        }
        rows += found ? 1 : 0;
    }
    return rows;
}

// The analytics log's events of that name, with their parameters.
std::vector<nlohmann::json> LoggedEvents(const fs::path& log, const std::string& name) {
    std::vector<nlohmann::json> found;
    std::ifstream in(log);
    std::string text;
    while (std::getline(in, text)) {
        const auto line = nlohmann::json::parse(text, nullptr, false);
        if (!line.is_discarded() && line.value("name", "") == name)
            found.push_back(line.value("parameters", nlohmann::json()));
    }
    return found;
}

bool EmoteYellow(Engine::Color32 c) {
    return c.r > 220 && c.g > 160 && c.b < 110;
}
// The person's avatar's background.
bool AvatarBlue(Engine::Color32 c) {
    return c.r > 55 && c.r < 85 && c.g > 115 && c.g < 145 && c.b > 185 && c.b < 215;
}
using PlayAppTest::LineBlue;
using PlayAppTest::White;

constexpr auto* Count = &PlayAppTest::CountInShot;

struct Size {
    int width, height;
};

class Talk : public ::testing::TestWithParam<Size> {};

TEST_P(Talk, TheEmoteMenuOpensAroundTheHiddenSeatAndThePersonsBubbleStandsAboveIt) {
    const Size size = GetParam();
    const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-talk-" + std::to_string(::getpid()) + "-" + name);
    fs::create_directories(folder);
    auto run = [&](const std::string& tag, std::vector<std::string> extra) {
        std::vector<std::string> args = {
            "--headless", "--size", name, "--data-dir", (folder / (tag + "-data")).string(),
            "--seed", "7", "--players", "3", "--frames", "480",
            // The person is in the friendly-banter test's bucket that shows it.
            "--launch-url", "rummy://launch?abtest=ab_FriendlyBanter&abbucket=banter_on"};
        args.insert(args.end(), extra.begin(), extra.end());
        auto app = std::make_unique<PlayAppTest::PlayAppProcess>(
            args, (folder / (tag + "-stderr.txt")).string());
        app->ReadUntil({}, std::chrono::seconds(120));
        EXPECT_EQ(app->Wait(), 0);
        return app;
    };
    // Where the seat and the reply bubble stand once the deal is over.
    auto first = run("look", {"--shot-at", "dealt:" + (folder / "dealt.png").string()});
    const auto events = PlayAppTest::TableRectsByEvent(first->lines());
    ASSERT_TRUE(events.count("dealt"));
    const auto& rects = events.at("dealt");
    ASSERT_TRUE(rects.count("seat0") && rects.count("reply") && rects.count("stock"));
    const Engine::Rect seat = rects.at("seat0"), reply = rects.at("reply");
    // The menu's arc has a fixed size on the table, whatever the seat's: its
    // lengths are taken in heights of the stock's card.
    const float unit = rects.at("stock").height;
    // Input and rectangles count y from the bottom, pictures from the top.
    const int seatX = static_cast<int>(seat.x + seat.width / 2);
    const int seatY = static_cast<int>(seat.y + seat.height / 2);
    const int seatTop = size.height - static_cast<int>(seat.YMax());
    const int seatBottom = size.height - static_cast<int>(seat.YMin());
    auto click = [](double at, int x, int y) {
        const std::string xy = std::to_string(x) + " " + std::to_string(y);
        return std::to_string(at) + " mouse move " + xy + "\n" + std::to_string(at + 0.1) +
               " mouse down " + xy + " left\n" + std::to_string(at + 0.2) + " mouse up " + xy +
               " left\n";
    };
    // The reply bubble, then the picture at the top of the arc.
    std::ofstream(folder / "clicks.txt")
        << click(6.0, static_cast<int>(reply.x + reply.width / 2),
                 static_cast<int>(reply.y + reply.height / 2))
        << click(7.0, seatX, seatY + static_cast<int>(unit * 1.87f));
    run("play", {"--input-script", (folder / "clicks.txt").string(), "--screenshot",
                 "300:" + (folder / "before.png").string(), "--screenshot",
                 "400:" + (folder / "menu.png").string(), "--screenshot",
                 "445:" + (folder / "sent.png").string()});
    std::string error;
    auto before = Engine::Texture::LoadFile(folder / "before.png", &error);
    auto menu = Engine::Texture::LoadFile(folder / "menu.png", &error);
    auto sent = Engine::Texture::LoadFile(folder / "sent.png", &error);
    ASSERT_TRUE(before && menu && sent) << error;
    const int w = size.width;
    const int seatLeft = static_cast<int>(seat.x), seatRight = static_cast<int>(seat.XMax());
    // High above the seat (clear of its glow and the piles'): the table
    // before, emote pictures with the menu open.
    const int arcTop = seatTop - static_cast<int>(unit * 2.26f);
    const int arcLow = seatTop - static_cast<int>(unit * 0.87f);
    EXPECT_EQ(Count(*before, seatLeft - 200, arcTop, seatRight + 200, arcLow, EmoteYellow), 0);
    EXPECT_GT(Count(*menu, seatLeft - 200, arcTop, seatRight + 200, arcLow, EmoteYellow), 50);
    // The lines stand whole on the screen: none at its edges.
    EXPECT_GT(Count(*menu, 0, 0, w, size.height, LineBlue), 400);
    EXPECT_EQ(Count(*menu, 0, 0, 4, size.height, LineBlue), 0);
    EXPECT_EQ(Count(*menu, w - 4, 0, w, size.height, LineBlue), 0);
    // The table's green is dimmed behind the menu (high above its arc).
    const Engine::Color32 open = before->GetPixel(w / 2, 110), dimmed = menu->GetPixel(w / 2, 110);
    EXPECT_LT(dimmed.g + 20, open.g);
    // The seat hides while the menu is open and is back once it closes.
    auto avatar = [&](const Engine::Texture& shot) {
        return Count(shot, seatLeft, seatTop, seatRight, seatBottom, AvatarBlue);
    };
    EXPECT_GT(avatar(*before), 50);
    EXPECT_EQ(avatar(*menu), 0);
    EXPECT_GT(avatar(*sent), 50);
    // The page button: its arrow inside its disc on the arc, nowhere before.
    const int arcBand = seatTop - static_cast<int>(unit * 3.0f);
    EXPECT_EQ(ArrowInDiscRows(*before, arcBand, seatBottom), 0);
    EXPECT_GT(ArrowInDiscRows(*menu, arcBand, seatBottom), 10) << "no drawn page button";
    // The opening, logged with the deal's kind.
    const auto opened = LoggedEvents(folder / "play-data" / "analytics.log", "EmoteWheelClick");
    ASSERT_FALSE(opened.empty()) << "the menu's opening was not logged";
    for (const auto& parameters : opened)
        EXPECT_FALSE(parameters.value("parameter_deal_type", "").empty()) << parameters.dump();
    // The person's bubble with the picture stands right above the seat
    // (where, with the menu open, nothing white stands).
    const int band = static_cast<int>(seat.height);
    EXPECT_EQ(Count(*menu, seatLeft, seatTop - band, seatRight, seatTop, White), 0);
    EXPECT_GT(Count(*sent, seatLeft, seatTop - band, seatRight, seatTop, White), 100);
    if (const char* keep = std::getenv("RUMMY_SHOTS"))
        for (const char* f : {"before.png", "menu.png", "sent.png"})
            fs::copy_file(folder / f, fs::path(keep) / ("talk-" + name + "-" + f),
                          fs::copy_options::overwrite_existing);
    if (!HasFailure()) fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, Talk, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
