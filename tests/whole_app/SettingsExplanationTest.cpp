// The settings explanation as a new player meets it, headless at 1280x720
// from a fresh data folder: the tutorial game is played to its end by the
// driver, and when the leagues hub has counted the person's points up, the
// explanation comes up over the hub (its page drawn: the cream panel and
// its green OK), once; the driver's OK closes it, the hub goes on, and the
// saves hold it as shown so that it never comes again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

TEST(SettingsExplanation, ComesUpOnceOverTheHubAfterTheFirstGameAndIsSavedAsShown) {
    ShotFolder shots("rummy-settings-explanation-");
    const fs::path& folder = shots.path();
    const fs::path data = folder / "data";
    auto shot = [&](const char* event) {
        return std::string(event) + ":" + (folder / (std::string(event) + ".png")).string();
    };
    PlayAppProcess app({"--headless",     "--size",
                        "1280x720",       "--data-dir",
                        data.string(),    "--auto-person",
                        "--seed",         "5",
                        "--players",      "2",
                        "--target-score", "60",
                        "--bot-delay",    "0.05",
                        "--app-time",     "2026-03-10T10:00",
                        "--frames",       "60000",
                        "--shot-at",      shot("first-time-popup"),
                        "--shot-at",      shot("leagues-hub-count")},
                       (folder / "stderr.txt").string(), false, /*leagues=*/true);
    app.ReadUntil({}, std::chrono::seconds(250));
    ASSERT_EQ(app.Wait(), 0);
    std::string all;
    for (const auto& l : app.lines()) all += l + "\n";
    const auto& lines = app.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "rummy: first-time popup: Make it yours"), 1)
        << all;
    // Over the hub that the game's end opened, and the hub went on after it.
    const auto shown = all.find("rummy: first-time popup: Make it yours");
    ASSERT_NE(shown, std::string::npos) << all;
    EXPECT_LT(all.find("game over: winner seat"), shown) << all;
    EXPECT_GT(all.find("rummy: layout leagues-hub-count"), shown) << all;

    // The page as drawn: the cream panel left of the text, the green OK
    // under it, the hub dimmed at the edge.
    const auto popup = shots.Shot("first-time-popup");
    ASSERT_TRUE(popup);
    const Engine::Color32 panel = popup->GetPixel(400, 230);
    EXPECT_GT(panel.r, 220);
    EXPECT_GT(panel.b, 200);
    const Engine::Color32 ok = popup->GetPixel(600, 527);
    EXPECT_GT(ok.g, 120);
    EXPECT_LT(ok.r, 90);

    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& reader = storage.GetAndReloadStorageReader(data.string());
    EXPECT_TRUE(reader.HasKey("SettingsExplanationPromptShown"));
    EXPECT_TRUE(reader.GetBool("SettingsExplanationPromptShown", false));
}
