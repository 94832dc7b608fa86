// A game that ended before the app was closed, started again headless at
// 1280x720: its Final Results come back as shown at the start. A game closed
// while its Final Results stood shows them again (no longer the bare table),
// with the play menu offered after them; a game closed during its last
// round's scoring ends silently and shows its Final Results without the
// after-game prompts (no "Rate Us" over them).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// A day without a theme event, whose prompt would come up at a start.
constexpr const char* kDay = "2026-06-10T10:00";

// The arguments of a driven two-seat game of seed 11, which the person wins.
std::vector<std::string> GameArguments(const fs::path& data, const char* target) {
    return {"--headless", "--size",         "1280x720",   "--seed",      "11",   "--players",
            "2",          "--target-score", target,       "--bot-delay", "0.05", "--auto-person",
            "--data-dir", data.string(),    "--app-time", kDay};
}

// The next start on the same data, left alone for 15 seconds.
std::vector<std::string> StartAgain(const fs::path& data, const fs::path& folder) {
    PlayAppProcess app({"--headless", "--size", "1280x720", "--data-dir", data.string(), "--frames",
                        "900", "--app-time", kDay},
                       (folder / "again.txt").string());
    app.ReadUntil({}, std::chrono::seconds(150));
    EXPECT_EQ(app.Wait(), 0);
    return app.lines();
}

// The index of the first line that starts so; the number of lines without one.
std::size_t First(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<std::size_t>(
        std::find_if(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }) -
        lines.begin());
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
}

}  // namespace

TEST(GameEndAtLaunch, AGameClosedOnItsFinalResultsShowsThemAgainThenThePlayMenu) {
    const ShotFolder run("rummy-game-end-at-launch-");
    const fs::path data = run.path() / "data";
    {
        // The run ends a few frames after the Final Results have come in.
        PlayAppProcess first(GameArguments(data, "40"), (run.path() / "first.txt").string());
        first.ReadUntil({}, std::chrono::seconds(200));
        ASSERT_EQ(first.Wait(), 0);
        ASSERT_LT(First(first.lines(), "rummy: game over: winner seat "), first.lines().size());
    }
    const auto again = StartAgain(data, run.path());
    const std::size_t results = First(again, "rummy: game over: winner seat 0, totals 55 16");
    ASSERT_LT(results, again.size()) << "no Final Results at the start:\n" << Joined(again);
    EXPECT_LT(First(again, "rummy: play menu: NumberedDeal"), again.size()) << Joined(again);
    EXPECT_EQ(First(again, "rummy: new game"), again.size()) << "a game was dealt";
}

TEST(GameEndAtLaunch, AGameClosedDuringItsLastScoringShowsItsResultsWithoutAfterGamePrompts) {
    const ShotFolder run("rummy-game-end-in-scoring-");
    const fs::path data = run.path() / "data";
    {
        // A point ends the game: the person's first round won is the last.
        auto args = GameArguments(data, "1");
        args.push_back("--report-sounds");
        args.push_back("--report-saves");
        PlayAppProcess first(args, (run.path() / "first.txt").string());
        // Closed as soon as the scoring is heard: the save holds the round's
        // end by then.
        const bool stopped = first.ReadUntil(
            [](const std::string& l) {
                return l.rfind("rummy: sound playerWinsAnnouncement ", 0) == 0;
            },
            std::chrono::seconds(200));
        ASSERT_TRUE(stopped) << Joined(first.lines());
        first.Kill();
        ASSERT_EQ(First(first.lines(), "rummy: sound victorySound "), first.lines().size())
            << "closed after the scoring";
    }
    const auto again = StartAgain(data, run.path());
    ASSERT_LT(First(again, "rummy: game over: winner seat 0, totals "), again.size())
        << "no Final Results at the start:\n"
        << Joined(again);
    for (const auto& l : again)
        EXPECT_EQ(l.find("Rate"), std::string::npos) << "an after-game prompt: " << l;
}
