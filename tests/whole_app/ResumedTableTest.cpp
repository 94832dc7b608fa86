// A game restarted from its data folder: the table looks as it was left
// (every laid meld in its own place, pixel for pixel where the melds stand)
// and what the app prints on resuming shows the stock and the opponent's
// hand only by their counts, never their cards.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

struct Place {
    int x = -1, y = -1;
};

// The "meldN x,y" places of a "layout EVENT ..." line.
std::map<std::string, Place> MeldPlaces(const std::string& line) {
    std::map<std::string, Place> places;
    std::istringstream in(line);
    std::string name, value;
    while (in >> name) {
        if (name.rfind("meld", 0) != 0 || !(in >> value)) continue;
        Place p;
        if (std::sscanf(value.c_str(), "%d,%d", &p.x, &p.y) == 2) places[name] = p;
    }
    return places;
}

std::vector<std::string> RunApp(const std::vector<std::string>& args, const fs::path& folder) {
    PlayAppProcess app(args, (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(200));
    EXPECT_EQ(app.Wait(), 0);
    return app.lines();
}

std::string LineStarting(const std::vector<std::string>& lines, const std::string& start) {
    for (const auto& l : lines)
        if (l.rfind(start, 0) == 0) return l;
    return {};
}

}  // namespace

TEST(ResumedTable, MeldsStandWhereTheyWereAndTheLogKeepsTheHiddenCardsHidden) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-resumed-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string data = (folder / "data").string();
    const std::vector<std::string> common{"--headless", "--size",      "1280x720", "--data-dir",
                                          data,         "--bot-delay", "0"};
    // A driven game until the person's turn with three melds on the table;
    // the run then leaves, saved.
    auto first = common;
    for (const char* a : {"--auto-person", "--seed", "7", "--players", "2", "--shot-at"})
        first.push_back(a);
    first.push_back("melds:" + (folder / "before.png").string());
    const auto left = RunApp(first, folder);
    // The seasonal new-theme notice, which depends on the date, stays away.
    {
        ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
        KVT::Common::KVTStorageManager storage;
        storage.GetAndReloadStorageReader(data);
        storage.GetStorageWriter(data).SetBool("KVTThemeEvents_EnableInGameNotificationKey", false);
        ASSERT_TRUE(storage.WriteStorageValues(data));
        KVT::Common::KVTSaveWriter::WaitForAll();
    }
    // Started again from the folder, nobody playing.
    auto second = common;
    for (const char* a : {"--frames", "2000", "--shot-at"}) second.push_back(a);
    second.push_back("dealt:" + (folder / "after.png").string());
    const auto resumed = RunApp(second, folder);

    const auto before = MeldPlaces(LineStarting(left, "rummy: layout melds"));
    const auto after = MeldPlaces(LineStarting(resumed, "rummy: layout dealt"));
    ASSERT_GE(before.size(), 3u) << LineStarting(left, "rummy: layout");
    // Each meld at its own place, and the same places after the restart.
    std::map<std::pair<int, int>, int> taken;
    for (const auto& [name, p] : before) {
        const int uses = ++taken[std::make_pair(p.x, p.y)];
        EXPECT_EQ(uses, 1) << name;
    }
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, p] : before) {
        EXPECT_EQ(after.at(name).x, p.x) << name;
        EXPECT_EQ(after.at(name).y, p.y) << name;
    }
    // The resumed picture shows a card face at each of those places (the
    // card's middle is light where the felt is dark green), as the picture
    // before the restart does where nothing stood over the meld.
    auto shotBefore = Engine::Texture::LoadFile((folder / "before.png").string());
    auto shotAfter = Engine::Texture::LoadFile((folder / "after.png").string());
    ASSERT_TRUE(shotBefore && shotAfter);
    auto lightShare = [](const Engine::Texture& shot, Place p) {
        const int cx = p.x, cy = shot.Height() - 1 - p.y;
        int light = 0, total = 0;
        for (int y = cy - 25; y <= cy + 25; ++y)
            for (int x = cx - 25; x <= cx + 25; ++x) {
                if (x < 0 || y < 0 || x >= shot.Width() || y >= shot.Height()) continue;
                const auto c = shot.GetPixel(x, y);
                ++total;
                light += c.r > 180 && c.g > 180 && c.b > 180;
            }
        return total ? static_cast<float>(light) / static_cast<float>(total) : 0.0f;
    };
    int litBefore = 0;
    for (const auto& [name, p] : before) {
        EXPECT_GT(lightShare(*shotAfter, p), 0.25f) << name << " at " << p.x << "," << p.y;
        litBefore += lightShare(*shotBefore, p) > 0.25f;
    }
    EXPECT_GE(litBefore, 2) << "the picture before the restart shows the melds";

    // The resumed line: the stock and the opponent's hand by count only.
    const std::string line = LineStarting(resumed, "rummy: resumed ");
    ASSERT_FALSE(line.empty());
    std::istringstream fields(line.substr(15));
    std::string field;
    int hands = 0;
    while (fields >> field) {
        if (field[0] == 's') {
            EXPECT_EQ(field.rfind("s#", 0), 0u) << line;
        }
        if (field[0] == 'h' && hands++ > 0) {
            EXPECT_EQ(field.rfind("h#", 0), 0u) << line;
        }
    }
    EXPECT_EQ(hands, 2) << line;
    if (!HasFailure()) fs::remove_all(folder);
}
