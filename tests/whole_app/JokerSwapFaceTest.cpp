// A joker the person swaps off the table shows the swapped joker's face (the
// red one), headless at 1280x720: a composed two-seat round in which the
// opponent has laid down 7s 7d 7h with a joker, and the driven person holds
// the 7c and a pair of nines the joker completes. The picture is read within
// the joker's own face in the person's hand, whose neighbours are black.
// Before, the joker came into the hand with its first, black face.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "game/base/data/KVTDealBase.h"
#include "game/base/data/KVTGameState.h"
#include "tests/whole_app/ComposedDeals.h"
#include "tests/whole_app/PlayAppProcess.h"
#include "tests/whole_app/ShotFolder.h"
#include "tests/whole_app/TableCoverRects.h"

namespace fs = std::filesystem;
using PlayAppTest::PlayAppProcess;

namespace {

constexpr int kPerson = 0, kOpponent = 1, kStock = 4, kPile = 5, kFirstMeld = 6;

// Every card of the deck in a fixed order: the named ones first, then the
// rest of the 52 and the two jokers.
std::vector<std::string> DeckStartingWith(const std::vector<std::string>& first) {
    std::vector<std::string> deck = first;
    for (char suit : std::string("sdch"))
        for (char rank : std::string("A23456789TJQK")) {
            const std::string card{rank, suit};
            if (std::find(deck.begin(), deck.end(), card) == deck.end()) deck.push_back(card);
        }
    for (const char* joker : {"X1", "X2"})
        if (std::find(deck.begin(), deck.end(), joker) == deck.end()) deck.push_back(joker);
    return deck;
}

void ComposeRound(KVT::Common::KVTIStorageWriter& save) {
    // The person's ten (all black), the opponent's ten, the upcard, then the
    // stock from the top (the person draws the 5d).
    const auto deal =
        DeckStartingWith({"7c", "9s", "9c", "2s", "4s", "6c", "8s", "Js", "Qc", "Kc",  // person
                          "7s", "7d", "7h", "X1", "3d", "5h", "Td", "Jh", "Ad", "4d",  // opponent
                          "Ah",                                                        // upcard
                          "2d", "3h", "5d", "6h"});                                    // stock
    PlayAppTest::ComposedMoves m;
    m.Search();
    m.Card(kStock, kPerson, "2d");
    m.Card(kPerson, kPile, "2d");
    m.Search();
    m.Card(kStock, kOpponent, "3h");
    m.Meld(kOpponent, kFirstMeld, {"7s", "7d", "7h", "X1"});
    m.Card(kOpponent, kPile, "3h");
    PlayAppTest::SaveComposedRound(save, deal, m, kOpponent);
}

}  // namespace

TEST(JokerSwapFace, TheJokerThePersonSwapsShowsTheSwappedJokersRedFace) {
    const ShotFolder run("rummy-joker-swap-face-");
    const fs::path data = run.path() / "data";
    const std::vector<std::string> common{"--headless",  "--size",      "1280x720", "--data-dir",
                                          data.string(), "--bot-delay", "0"};
    {
        auto args = common;
        for (const char* a : {"--seed", "3", "--players", "2", "--frames", "200"})
            args.push_back(a);
        PlayAppProcess first(args, (run.path() / "first.txt").string());
        first.ReadUntil({}, std::chrono::seconds(120));
        ASSERT_EQ(first.Wait(), 0);
    }
    ASSERT_TRUE(PlayAppTest::InstallRunConfiguration(data));
    ASSERT_TRUE(PlayAppTest::ComposeIntoSave(data, ComposeRound));

    auto args = common;
    for (const char* a : {"--auto-person", "--frames", "3000", "--shot-at"}) args.push_back(a);
    args.push_back("joker-swap:" + (run.path() / "swap.png").string());
    PlayAppProcess app(args, (run.path() / "resumed.txt").string());
    app.ReadUntil({}, std::chrono::seconds(200));
    ASSERT_EQ(app.Wait(), 0);
    const auto events = PlayAppTest::TableRectsByEvent(app.lines());
    ASSERT_TRUE(events.count("joker-swap")) << "the person swapped no joker";
    const auto& rects = events.at("joker-swap");
    ASSERT_TRUE(rects.count("joker0")) << "no joker in the person's hand";
    const Engine::Rect joker = rects.at("joker0");
    const auto shot = run.Shot("swap");
    ASSERT_TRUE(shot);
    // The red of the swapped joker's face (its index, its star and its
    // name) among the person's black cards; the meld bar along the card's
    // bottom edge is left out.
    int red = 0;
    const int top = shot->Height() - static_cast<int>(joker.y + joker.height);
    const int bottom = shot->Height() - static_cast<int>(joker.y + joker.height * 0.2f);
    for (int py = std::max(0, top); py < std::min(shot->Height(), bottom); ++py)
        for (int px = std::max(0, static_cast<int>(joker.x));
             px < std::min(shot->Width(), static_cast<int>(joker.x + joker.width)); ++px) {
            const Engine::Color32 c = shot->GetPixel(px, py);
            red += c.r > 150 && c.g < 90 && c.b < 90 ? 1 : 0;
        }
    EXPECT_GT(red, 40) << "the joker in the hand shows no red face at " << joker.x << "," << joker.y
                       << " " << joker.width << "x" << joker.height;
}
