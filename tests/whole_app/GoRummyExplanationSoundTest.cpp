// The Go Rummy explanation's sound in the real executable: the leagues'
// introduction game, resumed at its sixth round with the person holding
// eight cards in melds, starts the person's turn while the loading screen
// still covers the app, where nothing plays. The explanation comes up once
// the screen has gone, and its sound with it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/whole_app/ComposedDeals.h"
#include "tests/whole_app/HeardSounds.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

TEST(GoRummyExplanationSound, AResumedTurnPlaysItOnceTheLoadingScreenHasGone) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-go-rummy-sound-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path data = folder / "data";
    const std::vector<std::string> common{"--headless",  "--size",      "320x180", "--data-dir",
                                          data.string(), "--bot-delay", "0"};
    // A first start deals the leagues' introduction game and saves it.
    ASSERT_TRUE(PlayAppTest::StartIntroductionGame(folder, data, common));
    ASSERT_TRUE(PlayAppTest::ComposeIntoSave(data, PlayAppTest::ComposeIntroductionSixthRound));
    auto args = common;
    for (const char* a : {"--auto-person", "--report-sounds", "--frames", "600"}) args.push_back(a);
    PlayAppProcess app(args, (folder / "resumed.txt").string(), false, /*leagues=*/true);
    app.ReadUntil({}, std::chrono::seconds(120));
    EXPECT_EQ(app.Wait(), 0);
    std::ofstream(folder / "resumed-lines.txt") << [&] {
        std::string all;
        for (const auto& l : app.lines()) all += l + "\n";
        return all;
    }();

    const auto& lines = app.lines();
    int popups = 0;
    for (const auto& line : lines) {
        if (line.rfind("rummy: resumed ", 0) == 0) {
            ASSERT_EQ(line.rfind("rummy: resumed r6 ", 0), 0u) << line;
        }
        if (line == "rummy: first-time popup: Go Rummy!") ++popups;
    }
    ASSERT_EQ(popups, 1) << "the explanation did not come up once";
    int heard = 0;
    for (const auto& s : PlayAppTest::HeardSounds(lines))
        heard += s.hook == "goodRummyHandPopupShow";
    EXPECT_EQ(heard, 1) << "the explanation came up without its sound";
    if (!HasFailure()) fs::remove_all(folder);
}
