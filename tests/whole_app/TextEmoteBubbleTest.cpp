// The person's text emote in the app headless at 1280x720 with 2 and with 4
// seats: in a first game's first round a click on the reply bubble opens the
// emote menu, a click on one of its lines sends it, and the person's bubble
// with the line stands right above the person's seat, not at an opponent's.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/TableCoverRects.h"
#include "tests/whole_app/TalkShotPixels.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWidth = 1280, kHeight = 720;

using PlayAppTest::LineBlue;
using PlayAppTest::White;

constexpr auto* Count = &PlayAppTest::CountInShot;

std::string Click(double at, int x, int y) {
    return PlayAppTest::ClickScript(at, x, y);
}

class TextEmoteBubble : public ::testing::TestWithParam<int> {};

TEST_P(TextEmoteBubble, StandsAboveThePersonsSeat) {
    const int seats = GetParam();
    const fs::path folder =
        fs::temp_directory_path() /
        ("rummy-text-emote-" + std::to_string(::getpid()) + "-" + std::to_string(seats));
    fs::remove_all(folder);
    fs::create_directories(folder);
    auto run = [&](const std::string& tag, std::vector<std::string> extra, int frames) {
        std::vector<std::string> args = {
            "--headless",
            "--size",
            "1280x720",
            "--data-dir",
            (folder / (tag + "-data")).string(),
            "--seed",
            "7",
            "--players",
            std::to_string(seats),
            "--frames",
            std::to_string(frames),
            "--launch-url",
            "rummy://launch?abtest=ab_FriendlyBanter&abbucket=banter_on"};
        args.insert(args.end(), extra.begin(), extra.end());
        auto app = std::make_unique<PlayAppTest::PlayAppProcess>(
            args, (folder / (tag + "-stderr.txt")).string());
        app->ReadUntil({}, std::chrono::seconds(120));
        EXPECT_EQ(app->Wait(), 0);
        return app;
    };
    // Where the seat and the reply bubble stand once the deal is over.
    auto first = run("look", {"--shot-at", "dealt:" + (folder / "dealt.png").string()}, 480);
    const auto events = PlayAppTest::TableRectsByEvent(first->lines());
    ASSERT_TRUE(events.count("dealt"));
    const auto& rects = events.at("dealt");
    ASSERT_TRUE(rects.count("seat0") && rects.count("reply"));
    const Engine::Rect seat = rects.at("seat0"), reply = rects.at("reply");
    const int replyX = static_cast<int>(reply.x + reply.width / 2);
    const int replyY = static_cast<int>(reply.y + reply.height / 2);
    // The menu, to find a line button (input counts y from the bottom).
    std::ofstream(folder / "open.txt") << Click(6.0, replyX, replyY);
    run("menu",
        {"--input-script", (folder / "open.txt").string(), "--screenshot",
         "410:" + (folder / "menu.png").string()},
        420);
    std::string error;
    auto menu = Engine::Texture::LoadFile(folder / "menu.png", &error);
    ASSERT_TRUE(menu) << error;
    int lineX = -1, lineY = -1;
    for (int y = 0; y < kHeight && lineX < 0; y += 4) {
        int run = 0;
        for (int x = 0; x < kWidth; ++x) {
            run = LineBlue(menu->GetPixel(x, y)) ? run + 1 : 0;
            if (run == 120) {
                lineX = x - 60;
                lineY = y + 10;
                break;
            }
        }
    }
    ASSERT_GE(lineX, 0) << "no line button in the menu";
    std::ofstream(folder / "send.txt")
        << Click(6.0, replyX, replyY) << Click(7.0, lineX, kHeight - lineY);
    run("send",
        {"--input-script", (folder / "send.txt").string(), "--screenshot",
         "460:" + (folder / "sent.png").string()},
        470);
    auto sent = Engine::Texture::LoadFile(folder / "sent.png", &error);
    ASSERT_TRUE(sent) << error;
    // The bubble's white body right above the seat (image rows from the top).
    const int seatTop = kHeight - static_cast<int>(seat.YMax());
    const int seatLeft = static_cast<int>(seat.x), seatRight = static_cast<int>(seat.XMax());
    const int band = static_cast<int>(seat.height * 1.6f);
    EXPECT_GT(Count(*sent, seatLeft - 40, seatTop - band, seatRight + 40, seatTop, White), 300)
        << "the person's line does not stand above the person's seat";
    if (const char* keep = std::getenv("RUMMY_SHOTS"))
        fs::copy_file(folder / "sent.png",
                      fs::path(keep) / ("text-emote-" + std::to_string(seats) + ".png"),
                      fs::copy_options::overwrite_existing);
    if (!HasFailure()) fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Seats, TextEmoteBubble, ::testing::Values(2, 4),
                         [](const auto& info) { return std::to_string(info.param) + "Seats"; });

}  // namespace
