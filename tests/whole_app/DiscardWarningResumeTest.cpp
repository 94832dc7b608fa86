// A game resumed where the driven person's only discard is one the table asks
// about ("Swap for the Joker?"): the driver answers the warning as the person
// who chose that discard would, the card goes, and the game plays on. The
// saved round is composed here: a run of the app makes the data folder, and
// its saved deal and moves are replaced through the save store.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/storage/KVTSaveWriter.h"
#include "foundations/storage/KVTStorageManager.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/data/KVTGameState.h"
#include "game/base/data/KVTMoveData.h"
#include "tests/whole_app/ComposedDeals.h"
#include "tests/whole_app/PlayAppProcess.h"

namespace fs = std::filesystem;
using KVT::Common::KVTMoveData;
using PlayAppTest::PlayAppProcess;

namespace {

// Stacks of a two-seat table: the hands, the stock, the discard pile and the
// first meld place.
constexpr int kPerson = 0, kOpponent = 1, kStock = 4, kPile = 5, kFirstMeld = 6;

using Moves = PlayAppTest::ComposedMoves;

// The person holds 7c and the 9c just taken from the discard pile, after
// drawing; every meld on the table is a full set, one of them 7s 7d 7h and
// a joker. The joker cannot go anywhere else, so the hint bot swaps nothing
// and lays off nothing, and its only discard is the 7c, which could swap the
// joker: the table asks first.
void ComposeRound(KVT::Common::KVTIStorageWriter& save) {
    // The person's ten cards, the opponent's ten, the upcard, then the stock
    // from the top.
    const std::vector<std::string> deal{
        "Ks", "Kd", "Kc", "Kh", "Qs", "Qd", "Qc", "Qh", "7c", "Jc",  // person
        "7s", "7d", "7h", "X1", "Js", "Jd", "Jh", "3d", "5h", "9c",  // opponent
        "Ad",                                                        // upcard
        "2s", "Tc", "6s", "2d", "8h", "3s", "4s", "5s", "8s", "9s",  // stock
        "Ts", "As", "3c", "4c", "5c", "6c", "8c", "Ac", "2c", "4d", "5d", "6d",
        "8d", "9d", "Td", "Ah", "2h", "3h", "4h", "6h", "9h", "Th", "X2"};
    Moves m;
    // The person melds the kings and queens and throws away the 2s drawn.
    m.Search();
    m.Card(kStock, kPerson, "2s");
    m.Meld(kPerson, kFirstMeld, {"Ks", "Kd", "Kc", "Kh"});
    m.Meld(kPerson, kFirstMeld + 1, {"Qs", "Qd", "Qc", "Qh"});
    m.Card(kPerson, kPile, "2s");
    // The opponent melds the sevens with the joker and three jacks.
    m.Search();
    m.Card(kStock, kOpponent, "Tc");
    m.Meld(kOpponent, kFirstMeld + 2, {"7s", "7d", "7h", "X1"});
    m.Meld(kOpponent, kFirstMeld + 3, {"Js", "Jd", "Jh"});
    m.Card(kOpponent, kPile, "3d");
    // The person lays the Jc off on the jacks and throws away the 6s drawn.
    m.Search();
    m.Card(kStock, kPerson, "6s");
    m.Card(kPerson, kFirstMeld + 3, "Jc", 4);
    m.Card(kPerson, kPile, "6s");
    // The opponent draws and lets the 9c go; the person takes it.
    m.Search();
    m.Card(kStock, kOpponent, "2d");
    m.Card(kOpponent, kPile, "9c");
    m.Search();
    m.Card(kPile, kPerson, "9c");

    PlayAppTest::SaveComposedRound(save, deal, m, kOpponent);
}

// The person's hand and the discard pile of a "state" line: its first h and
// d fields.
bool HandAndPile(const std::string& line, std::string& hand, std::string& pile) {
    if (line.rfind("rummy: state ", 0) != 0) return false;
    hand.clear(), pile.clear();
    bool handSeen = false, pileSeen = false;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string::npos) end = line.size();
        const std::string field = line.substr(start, end - start);
        if (!handSeen && !field.empty() && field[0] == 'h') handSeen = true, hand = field.substr(1);
        if (!pileSeen && !field.empty() && field[0] == 'd') pileSeen = true, pile = field.substr(1);
        start = end + 1;
    }
    return handSeen && pileSeen;
}

}  // namespace

TEST(DiscardWarningResume, TheDriverAnswersTheJokerSwapWarningAndTheGamePlaysOn) {
    const fs::path folder =
        fs::temp_directory_path() / ("rummy-discard-warning-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path data = folder / "data";
    const std::vector<std::string> common{"--headless",  "--size",      "320x180", "--data-dir",
                                          data.string(), "--bot-delay", "0"};
    // A first run makes the data folder with a round of its own in it.
    {
        auto args = common;
        for (const char* a : {"--seed", "3", "--players", "2", "--frames", "200"})
            args.push_back(a);
        PlayAppProcess first(args, (folder / "first.txt").string());
        first.ReadUntil({}, std::chrono::seconds(120));
        ASSERT_EQ(first.Wait(), 0);
    }
    {
        ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
        KVT::Common::KVTStorageManager storage;
        storage.GetAndReloadStorageReader(data.string());
        ComposeRound(storage.GetStorageWriter(data.string()));
        ASSERT_TRUE(storage.WriteStorageValues(data.string()));
        KVT::Common::KVTSaveWriter::WaitForAll();
    }

    auto args = common;
    for (const char* a : {"--auto-person", "--report-saves", "--frames", "6000"}) args.push_back(a);
    PlayAppProcess app(args, (folder / "resumed.txt").string());
    std::string resumed;
    bool warned = false, discarded = false;
    int statesAfter = 0;
    std::string hand, pile;
    // The warning, the 7c on the pile with only the 9c left in the hand, then
    // the turns that follow. A driver that keeps the card is asked again until
    // the run's frames end; the time bound only stops a run that stalls.
    app.ReadUntil(
        [&](const std::string& line) {
            if (line.rfind("rummy: resumed ", 0) == 0) resumed = line;
            if (line.rfind("rummy: message box: Swap for the Joker?", 0) == 0) warned = true;
            if (!HandAndPile(line, hand, pile)) return false;
            if (discarded) return ++statesAfter >= 3;
            discarded = hand == "9c" && pile.size() >= 2 && pile.substr(pile.size() - 2) == "7c";
            return false;
        },
        std::chrono::seconds(150));
    if (!app.ended()) app.Kill();
    EXPECT_NE(resumed.find(" h7c9c "), std::string::npos)
        << "the composed round was not resumed: " << resumed;
    EXPECT_TRUE(warned) << "no joker-swap warning";
    EXPECT_TRUE(discarded) << "the 7c never went; last hand " << hand << ", pile " << pile;
    EXPECT_GE(statesAfter, 3) << "the game did not play on after the discard";
    if (!HasFailure()) fs::remove_all(folder);
}
