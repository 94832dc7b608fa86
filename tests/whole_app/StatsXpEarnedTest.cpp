// Settings > Stats of a fresh profile, in the real executable, headless at
// 1280x720 by mouse: the Levels section counts the XP earned, so a profile
// that has played nothing reads level 1, 0 XP earned and the whole of level
// 1's bar still to go.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// Window pixels (origin bottom left): the header's settings button and the
// settings' Stats row.
constexpr int kSettingsX = 39, kSettingsY = 687, kStatsX = 200, kStatsY = 357;

TEST(StatsXpEarned, AFreshProfileHasEarnedNoXp) {
    ShotFolder shots("rummy-stats-xp-");
    const fs::path script = shots.path() / "clicks.txt";
    std::ofstream(script) << PlayAppTest::ClickScript(7.0, kSettingsX, kSettingsY)
                          << PlayAppTest::ClickScript(8.5, kStatsX, kStatsY);
    PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--seed", "3", "--data-dir",
         (shots.path() / "data").string(), "--input-script", script.string(), "--frames", "700"},
        (shots.path() / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(120));
    ASSERT_EQ(app.Wait(), 0);
    std::string all;
    for (const auto& l : app.lines()) all += l + "\n";
    std::smatch m;
    ASSERT_TRUE(
        std::regex_search(all, m,
                          std::regex(R"(\| Levels \| Level \| (\d+) \| XP earned in all \| )"
                                     R"((\d+) \| XP to the next level \| (\d+))")))
        << all;
    EXPECT_EQ(m[1], "1") << m[0];
    EXPECT_EQ(m[2], "0") << m[0];
    EXPECT_GT(std::stoi(m[3]), 0) << m[0];
}

}  // namespace
