// The first start of the real executable, headless at 1280x720 on a desktop
// that reports no country (so the consent rules of the EU apply): the
// consent popup stands over the loading screen, its links open the legal
// pages, a decline shows the revoked popup until Back, and Accept lets the
// game start; the second start shows no popup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

constexpr int kHeight = 720;
// Window pixels, origin at the bottom left: the popup's two buttons, the
// revoked popup's Back and the body's "Terms of Service" link.
constexpr int kDeclineX = 517, kAcceptX = 763, kButtonsY = 241, kBackX = 640;
constexpr int kTermsX = 635, kTermsY = 403;

bool White(Engine::Color32 c) {
    return c.r > 240 && c.g > 240 && c.b > 240;
}
// The grey of the Decline and Back buttons.
bool Grey(Engine::Color32 c) {
    return c.r > 100 && c.r < 200 && std::abs(c.r - c.g) < 20 && std::abs(c.b - c.r) < 40;
}
// The popup's white panel: its corners inside the panel's edges (image rows
// from the top).
bool PanelShown(const Engine::Texture& shot) {
    return White(shot.GetPixel(345, 200)) && White(shot.GetPixel(935, 200)) &&
           White(shot.GetPixel(345, 525)) && White(shot.GetPixel(935, 525));
}
bool ButtonAt(const Engine::Texture& shot, int x) {
    return Grey(shot.GetPixel(x - 80, kHeight - kButtonsY));
}

bool Printed(const PlayAppProcess& app, const std::string& start) {
    for (const auto& line : app.lines())
        if (line.rfind(start, 0) == 0) return true;
    return false;
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

class ConsentFirstStart : public ::testing::Test {
protected:
    std::shared_ptr<Engine::Texture> Shot(const std::string& name) { return shots.Shot(name); }
    std::string ShotArg(int frame, const char* name) const {
        return std::to_string(frame) + ":" + (folder / (std::string(name) + ".png")).string();
    }
    ShotFolder shots{"rummy-consent-"};
    const fs::path& folder = shots.path();
};

TEST_F(ConsentFirstStart, ThePopupClosesOnlyByAcceptingAndTheSecondStartShowsNone) {
    const fs::path script = folder / "input.txt";
    std::ofstream(script) << PlayAppTest::ClickScript(1.8, kTermsX, kTermsY)
                          << PlayAppTest::ClickScript(2.2, kDeclineX, kButtonsY)
                          << PlayAppTest::ClickScript(3.2, kBackX, kButtonsY)
                          << PlayAppTest::ClickScript(3.8, kAcceptX, kButtonsY);
    const fs::path data = folder / "data";
    {
        PlayAppProcess app(
            {"--headless", "--size", "1280x720", "--seed", "3", "--data-dir", data.string(),
             "--input-script", script.string(), "--frames", "440", "--screenshot",
             ShotArg(90, "popup"), "--screenshot", ShotArg(170, "revoked"), "--screenshot",
             ShotArg(215, "back"), "--screenshot", ShotArg(420, "started")},
            (folder / "stderr-first.txt").string(), true);
        app.ReadUntil({}, std::chrono::seconds(240));
        ASSERT_EQ(app.Wait(), 0);
        // Accept: the game started behind the loading screen.
        EXPECT_TRUE(Printed(app, "rummy: new game"));
    }
    auto popup = Shot("popup"), revoked = Shot("revoked"), back = Shot("back"),
         started = Shot("started");
    ASSERT_TRUE(popup && revoked && back && started);
    const std::string log = ReadText(folder / "stderr-first.txt");

    // The consent popup: its panel with Decline and Accept.
    EXPECT_TRUE(PanelShown(*popup)) << "no consent popup at the first start";
    EXPECT_TRUE(ButtonAt(*popup, kDeclineX)) << "no Decline button";
    // Its terms link went to the link opener (headless: a line naming the site).
    EXPECT_NE(log.find("rummy: open link https://"), std::string::npos) << log;
    // Decline: the revoked popup, with Back alone where Decline stood.
    EXPECT_TRUE(PanelShown(*revoked)) << "the decline closed every popup";
    EXPECT_FALSE(ButtonAt(*revoked, kDeclineX)) << "the revoked popup did not show";
    EXPECT_TRUE(ButtonAt(*revoked, kBackX)) << "the revoked popup has no Back";
    // Back: the consent popup again.
    EXPECT_TRUE(PanelShown(*back) && ButtonAt(*back, kDeclineX)) << "Back did not return";
    // Accept: the popup is gone.
    EXPECT_FALSE(PanelShown(*started)) << "the popup stayed after Accept";
    // The consent was stored.
    EXPECT_NE(ReadText(data / "engine-preferences.txt").find("UserDataRightsConsentAccepted"),
              std::string::npos);

    // The second start asks nothing: the table comes without a tap.
    {
        PlayAppProcess app({"--headless", "--size", "1280x720", "--data-dir", data.string(),
                            "--frames", "200", "--screenshot", ShotArg(90, "second")},
                           (folder / "stderr-second.txt").string(), true);
        app.ReadUntil({}, std::chrono::seconds(240));
        ASSERT_EQ(app.Wait(), 0);
        // The first start's decline deleted the game data, so a new game.
        EXPECT_TRUE(Printed(app, "rummy: new game") || Printed(app, "rummy: resumed"));
    }
    auto second = Shot("second");
    ASSERT_TRUE(second);
    EXPECT_FALSE(PanelShown(*second) && ButtonAt(*second, kDeclineX))
        << "the consent popup showed again";
}

}  // namespace
