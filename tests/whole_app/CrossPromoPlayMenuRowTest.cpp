// The play menu's promotion row in the real executable, headless at
// 1280x720: a game the person wins first, then the next start's play menu
// shows the row with its message and its button's text (read from the
// string tables, never a key's name), the row's showing is counted, and a
// click on its button counts the download (the store page it names is a
// phone store's, which a desktop does not open).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// Window pixels (origin bottom left): the toolbar's Play, then the row's
// Start Playing button (the row stands above the menu's new-game button).
constexpr int kPlayX = 640, kPlayY = 48;
constexpr int kRowButtonX = 742, kRowButtonY = 473;

std::string Lines(const PlayAppProcess& app) {
    std::string all;
    for (const auto& l : app.lines()) all += l + "\n";
    return all;
}

std::string FileText(const fs::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A data folder whose person has won a short two-seat game, so that the
// next start's play menu offers the promotion row.
void PlayAWonGame(const ShotFolder& shots, const fs::path& data) {
    fs::create_directories(data);
    std::ofstream(data / "app-configuration.txt") << "SaveStoreCipherKey = 0123456789abcdef\n";
    // A short two-seat game that this seed's person wins.
    PlayAppProcess won({"--headless",
                        "--size",
                        "1280x720",
                        "--data-dir",
                        data.string(),
                        "--app-time",
                        "2026-06-01T10:00",
                        "--seed",
                        "2",
                        "--players",
                        "2",
                        "--target-score",
                        "10",
                        "--bot-delay",
                        "0",
                        "--frames",
                        "20000",
                        "--auto-person",
                        "--shot-at",
                        "game-results:" + (shots.path() / "won.png").string()},
                       (shots.path() / "stderr1.txt").string());
    won.ReadUntil({}, std::chrono::seconds(200));
    ASSERT_EQ(won.Wait(), 0);
    ASSERT_NE(Lines(won).find("game over: winner seat 0"), std::string::npos) << Lines(won);
}

}  // namespace

TEST(CrossPromoPlayMenuRow, AfterAWonGameTheRowShowsItsTextsAndItsButtonCountsTheDownload) {
    ShotFolder shots("rummy-crosspromo-row-");
    const fs::path data = shots.path() / "data";
    PlayAWonGame(shots, data);
    if (HasFatalFailure()) return;
    const fs::path script = shots.path() / "clicks.txt";
    std::ofstream(script) << PlayAppTest::ClickScript(7.0, kPlayX, kPlayY)
                          << PlayAppTest::ClickScript(9.5, kRowButtonX, kRowButtonY);
    PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--data-dir", data.string(), "--app-time",
         "2026-06-01T12:00", "--seed", "5", "--players", "2", "--input-script", script.string(),
         "--frames", "720", "--screenshot", "540:" + (shots.path() / "row.png").string()},
        (shots.path() / "stderr2.txt").string());
    app.ReadUntil({}, std::chrono::seconds(150));
    ASSERT_EQ(app.Wait(), 0);
    const std::string all = Lines(app);
    std::smatch row;
    ASSERT_TRUE(
        std::regex_search(all, row, std::regex(R"(play menu: .*CrossPromo '([^']*)' '([^']*)')")))
        << all;
    EXPECT_EQ(row[1], "More Games") << all;
    EXPECT_EQ(row[2], "Start Playing") << all;
    // Shown once and pressed once, as the analytics log has them.
    const std::string analytics = FileText(data / "analytics.log");
    EXPECT_NE(analytics.find(R"("name":"TBX_Shown")"), std::string::npos);
    EXPECT_NE(analytics.find(R"("name":"TBX_Download")"), std::string::npos);
    // The row's yellow button with its dark text at the row's right end.
    const auto shot = shots.Shot("row");
    ASSERT_TRUE(shot);
    const auto button = shot->GetPixel(kRowButtonX + 25, 720 - kRowButtonY - 12);
    EXPECT_TRUE(button.r > 200 && button.g > 150 && button.b < 100)
        << int(button.r) << "," << int(button.g) << "," << int(button.b);
}

// The row's icon is the promoted app's own picture, at either orientation:
// the first promoted app, a card game, shows its cards with a dark suit pip
// (ink no placeholder shape holds), on its white card face.
TEST(CrossPromoPlayMenuRow, TheRowsIconShowsTheAppsCardsAtEitherOrientation) {
    ShotFolder shots("rummy-crosspromo-icon-");
    const fs::path won = shots.path() / "won";
    PlayAWonGame(shots, won);
    if (HasFatalFailure()) return;
    struct Size {
        const char* name;
        int width, height;
        // The toolbar's Play (origin bottom left) and the icon's square in
        // the shot (origin top left).
        int playX, playY, left, top, right, bottom;
    };
    for (const Size& size : {Size{"landscape", 1280, 720, 640, 48, 505, 219, 563, 276},
                             Size{"portrait", 720, 1280, 360, 48, 225, 499, 283, 556}}) {
        SCOPED_TRACE(size.name);
        const fs::path data = shots.path() / size.name;
        fs::copy(won, data, fs::copy_options::recursive);
        const fs::path script = shots.path() / (std::string(size.name) + ".txt");
        std::ofstream(script) << PlayAppTest::ClickScript(7.0, size.playX, size.playY);
        const std::string shot = std::string("icon_") + size.name;
        PlayAppProcess app(
            {"--headless", "--size", std::to_string(size.width) + "x" + std::to_string(size.height),
             "--data-dir", data.string(), "--app-time", "2026-06-01T12:00", "--seed", "5",
             "--players", "2", "--input-script", script.string(), "--frames", "560", "--screenshot",
             "540:" + (shots.path() / (shot + ".png")).string()},
            (shots.path() / (std::string(size.name) + "-stderr.txt")).string());
        app.ReadUntil({}, std::chrono::seconds(150));
        ASSERT_EQ(app.Wait(), 0);
        ASSERT_NE(Lines(app).find("CrossPromo 'More Games'"), std::string::npos) << Lines(app);
        const auto picture = shots.Shot(shot);
        ASSERT_TRUE(picture);
        int ink = 0, face = 0;
        for (int y = size.top; y <= size.bottom; ++y)
            for (int x = size.left; x <= size.right; ++x) {
                const auto c = picture->GetPixel(x, y);
                ink += c.r < 50 && c.g < 50 && c.b < 60;
                face += c.r > 240 && c.g > 240 && c.b > 240;
            }
        EXPECT_GT(ink, 20) << "the suit pip";
        EXPECT_GT(face, 200) << "the card face";
    }
}
