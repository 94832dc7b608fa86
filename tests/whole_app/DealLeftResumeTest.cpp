// A game left while its cards were still being dealt: started again, the
// person's hand stands as a finished deal leaves it (closed up in the sort
// setting's order, its melds together) with the melds' coloured bars under
// their cards, not in the raw order of the deal.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

std::vector<std::string> RunApp(const std::vector<std::string>& args, const fs::path& folder) {
    PlayAppProcess app(args, (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(200));
    EXPECT_EQ(app.Wait(), 0);
    return app.lines();
}

// The person's hand (the first "h" field) of a table line.
std::string PersonsHand(const std::string& line) {
    std::istringstream in(line);
    std::string field;
    while (in >> field)
        if (field[0] == 'h' && field.rfind("h#", 0) != 0) return field;
    return {};
}

std::vector<std::string> LinesStarting(const std::vector<std::string>& lines,
                                       const std::string& start) {
    std::vector<std::string> found;
    for (const auto& l : lines)
        if (l.rfind(start, 0) == 0) found.push_back(l);
    return found;
}

// The widest run of one row's pixels in a single pure bar colour (red, green
// or blue, dimmed or not by a box over the table) in the lower third of the
// picture, where the person's hand lies. A card's pips are narrow and never
// pure; a meld bar runs under all of its cards.
int WidestBarRun(const Engine::Texture& shot) {
    int widest = 0;
    for (int y = shot.Height() * 2 / 3; y < shot.Height(); ++y) {
        int run = 0, channel = -1;
        for (int x = 0; x < shot.Width(); ++x) {
            const auto c = shot.GetPixel(x, y);
            const int v[3] = {c.r, c.g, c.b};
            int pure = -1;
            for (int k = 0; k < 3; ++k)
                if (v[k] >= 100 && v[(k + 1) % 3] * 8 <= v[k] && v[(k + 2) % 3] * 8 <= v[k])
                    pure = k;
            run = pure >= 0 && pure == channel ? run + 1 : (pure >= 0 ? 1 : 0);
            channel = pure;
            widest = std::max(widest, run);
        }
    }
    return widest;
}

}  // namespace

TEST(DealLeftResume, AGameLeftDuringTheDealResumesSortedWithItsMeldBars) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-deal-left-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::vector<std::string> common{"--headless", "--size",        "1280x720", "--seed",
                                          "5",          "--players",     "2",        "--bot-delay",
                                          "0",          "--report-saves"};
    // The same deal played through its deal: the hand it leaves.
    auto through = common;
    for (const std::string& a : {std::string("--frames"), std::string("400"),
                                 std::string("--data-dir"), (folder / "through").string()})
        through.push_back(a);
    const auto dealt = LinesStarting(RunApp(through, folder), "rummy: state ");
    ASSERT_GE(dealt.size(), 2u);
    const std::string sorted = PersonsHand(dealt[1]);

    // Left a third of a second into the deal, the hand still as dealt.
    const std::string data = (folder / "left").string();
    auto left = common;
    for (const char* a : {"--frames", "20", "--data-dir"}) left.push_back(a);
    left.push_back(data);
    const auto leftStates = LinesStarting(RunApp(left, folder), "rummy: state ");
    ASSERT_EQ(leftStates.size(), 1u) << "left before the deal ended";
    ASSERT_NE(PersonsHand(leftStates[0]), sorted) << "the deal's own order differs";

    auto again = common;
    for (const char* a : {"--frames", "300", "--data-dir"}) again.push_back(a);
    again.push_back(data);
    again.push_back("--shot-at");
    again.push_back("dealt:" + (folder / "resumed.png").string());
    const auto resumed = LinesStarting(RunApp(again, folder), "rummy: resumed ");
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_EQ(PersonsHand(resumed[0]), sorted);
    auto shot = Engine::Texture::LoadFile((folder / "resumed.png").string());
    ASSERT_TRUE(shot);
    EXPECT_GE(WidestBarRun(*shot), 80) << "a meld bar under the hand's meld";
    fs::remove_all(folder);
}
