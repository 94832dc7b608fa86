// The toolbar's Hint and Undo pressed with the mouse during a driven game:
// while the driver plays the person's first turns, clicks on Undo and Hint
// alternate. An Undo that lands after a table play takes that play back
// (the table returns to the state before it, and the driver plays again);
// a Hint during the person's turn is shown and counted. Both counts are in
// the saves, which read back with the configured key.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTStorageManager.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

// The toolbar's buttons at 1280x720 (pixels, origin at the bottom left).
constexpr int kHintX = 896, kUndoX = 1152, kToolbarY = 48;

std::string Click(double at, int x, int y) {
    return PlayAppTest::ClickScript(at, x, y);
}

// A reported table state with each hand's and meld's cards in a fixed
// order: an undo puts the cards back but may sort the hand anew.
std::string Unordered(const std::string& state) {
    std::istringstream in(state);
    std::string part, out;
    while (in >> part) {
        if (part[0] == 'h' || part[0] == 'm') {
            std::vector<std::string> cards;
            for (std::size_t i = 1; i + 1 < part.size(); i += 2) cards.push_back(part.substr(i, 2));
            std::sort(cards.begin(), cards.end());
            part = part.substr(0, 1);
            for (const auto& c : cards) part += c;
        }
        out += part + " ";
    }
    return out;
}

// The person's hand (the first hand) of a reported state, in its order.
std::string PersonHand(const std::string& state) {
    std::istringstream in(state);
    std::string part;
    while (in >> part)
        if (part[0] == 'h') return part;
    return {};
}

// The number of cards on the table's melds in a reported state.
int MeldedCards(const std::string& state) {
    std::istringstream in(state);
    std::string part;
    int cards = 0;
    while (in >> part)
        if (part[0] == 'm') cards += static_cast<int>(part.size() - 1) / 2;
    return cards;
}

}  // namespace

TEST(ToolbarHintUndo, PressedWithTheMouseDuringADrivenGame) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-hint-undo-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    // From the end of the deal and the loading screen (four seconds and a
    // bit, the game manager starting once the loading screen has settled
    // consent): Hint five times while the person's first turn begins, then
    // for twenty seconds Undo every 0.3 seconds (a table play stays undoable
    // for about a second), Hint between every third pair of them. An undone
    // play is played again by the driver, and undone again.
    std::string script;
    for (int k = 0; k < 5; ++k) script += Click(4.3 + 0.2 * k, kHintX, kToolbarY);
    for (int k = 0; k < 64; ++k) {
        script += Click(5.3 + 0.3 * k, kUndoX, kToolbarY);
        if (k % 3 == 0) script += Click(5.45 + 0.3 * k, kHintX, kToolbarY);
    }
    std::ofstream(folder / "clicks.txt") << script;
    const fs::path data = folder / "data";
    PlayAppProcess app(
        {"--headless", "--size", "1280x720", "--data-dir", data.string(), "--auto-person", "--seed",
         "5", "--players", "2", "--bot-delay", "0", "--report-saves", "--frames", "1500",
         "--input-script", (folder / "clicks.txt").string()},
        (folder / "stderr.txt").string());
    app.ReadUntil({}, std::chrono::seconds(120));
    ASSERT_EQ(app.Wait(), 0);

    // The table states in order ("state N <cards>").
    std::vector<std::string> states;
    for (const auto& line : app.lines())
        if (line.rfind("rummy: state ", 0) == 0)
            states.push_back(line.substr(line.find(' ', 13) + 1));
    ASSERT_GT(states.size(), 5u);
    // A table play undone: a state with more melded cards, followed by the
    // state before it again. The person's hand takes back the order it had
    // (the driver's hand is arranged by hand, so no sorting restores it).
    bool undone = false;
    for (std::size_t i = 1; i + 1 < states.size() && !undone; ++i) {
        undone = MeldedCards(states[i]) > MeldedCards(states[i - 1]) &&
                 Unordered(states[i + 1]) == Unordered(states[i - 1]);
        if (undone) {
            EXPECT_EQ(PersonHand(states[i + 1]), PersonHand(states[i - 1]))
                << "the undone hand's order";
        }
    }
    EXPECT_TRUE(undone) << "no table play was undone";

    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    KVT::Common::KVTStorageManager storage;
    auto& reader = storage.GetAndReloadStorageReader(data.string());
    ASSERT_TRUE(reader.HasKey("FreshInstallTime"));
    // The game in progress keeps its logic state under its own prefix.
    reader.AddKeyPrefix("LogicState");
    const auto counted = [&](const char* key) {
        return reader.GetInt(key, 0) + reader.GetInt(std::string(key) + "InPreviousRounds", 0);
    };
    EXPECT_GE(counted("HintsUsed"), 1) << "a hint was shown";
    EXPECT_GE(counted("UndosUsed"), 1);
    reader.RemoveKeyPrefix("LogicState");
    if (!HasFailure()) fs::remove_all(folder);
}
