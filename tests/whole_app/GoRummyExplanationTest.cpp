// The Go Rummy explanation in the real executable, on a fresh profile: the
// leagues' introduction game is resumed at its sixth round, composed through
// the save store, with the person holding eight cards in melds and two that
// fit nothing. At the person's first turn the explanation comes up before
// the person draws, and the driver closes it; the same round composed again
// and resumed, the person's turn starts with that hand and nothing shows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/whole_app/ComposedDeals.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

bool StartsWith(const std::string& line, const std::string& prefix) {
    return line.rfind(prefix, 0) == 0;
}

constexpr const char* kDealtHand = "hKsKdKcKhQsQdQcQh2d9h";
constexpr const char* kExplanation = "rummy: first-time popup: Go Rummy!";

// What a resumed run showed of the composed round: whether it resumed at the
// sixth round with the composed hand, the explanation's lines, and how many
// of them came before the person's hand first changed (the first draw).
struct Resumed {
    bool atTheComposedRound = false;
    bool personDrew = false;
    int explanations = 0, explanationsBeforeTheDraw = 0;
};

Resumed Read(const std::vector<std::string>& lines) {
    Resumed r;
    for (const auto& line : lines) {
        if (StartsWith(line, "rummy: resumed "))
            r.atTheComposedRound =
                StartsWith(line, "rummy: resumed r6 ") &&
                line.find(std::string(" ") + kDealtHand + " ") != std::string::npos;
        if (line == kExplanation) {
            ++r.explanations;
            if (!r.personDrew) ++r.explanationsBeforeTheDraw;
        }
        if (StartsWith(line, "rummy: state ") && line.find(kDealtHand) == std::string::npos)
            r.personDrew = true;
    }
    return r;
}

}  // namespace

TEST(GoRummyExplanation, AQualifyingHandShowsItOnceOnAFreshProfile) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-go-rummy-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path data = folder / "data";
    const std::vector<std::string> common{"--headless",  "--size",      "320x180", "--data-dir",
                                          data.string(), "--bot-delay", "0"};
    // A first start deals the leagues' introduction game and saves it.
    ASSERT_TRUE(PlayAppTest::StartIntroductionGame(folder, data, common));
    // The sixth round composed into the save, then played by the driver.
    auto resume = [&](const std::string& name) {
        EXPECT_TRUE(PlayAppTest::ComposeIntoSave(data, PlayAppTest::ComposeIntroductionSixthRound));
        auto args = common;
        for (const char* a : {"--auto-person", "--report-saves", "--frames", "600"})
            args.push_back(a);
        PlayAppProcess app(args, (folder / (name + ".txt")).string(), false, /*leagues=*/true);
        app.ReadUntil({}, std::chrono::seconds(120));
        EXPECT_EQ(app.Wait(), 0);
        std::ofstream out(folder / (name + "-lines.txt"));
        for (const auto& l : app.lines()) out << l << "\n";
        return Read(app.lines());
    };

    const Resumed first = resume("resumed");
    ASSERT_TRUE(first.atTheComposedRound) << "the composed round was not resumed";
    EXPECT_TRUE(first.personDrew) << "the person never drew";
    EXPECT_EQ(first.explanationsBeforeTheDraw, 1) << "no explanation at the first turn";
    EXPECT_EQ(first.explanations, 1) << "the explanation did not come exactly once";

    const Resumed again = resume("again");
    ASSERT_TRUE(again.atTheComposedRound) << "the composed round was not resumed again";
    EXPECT_TRUE(again.personDrew) << "the person's turn never came";
    EXPECT_EQ(again.explanations, 0) << "the explanation came again after it was closed";
    if (!HasFailure()) fs::remove_all(folder);
}
