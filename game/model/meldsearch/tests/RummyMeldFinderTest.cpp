#include "game/model/meldsearch/RummyMeldFinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/rummy/RummyModelStackHand.h"
#include "game/model/tests/ModelLogCapture.h"

using Rummy::Model::RummyCard;
using Rummy::Model::RummyCardList;
using Rummy::Model::RummyModelStackHand;
using Rummy::Model::RummyUtil::MeldArrangement;
namespace Util = Rummy::Model::RummyUtil;

namespace {

RummyCardList L(const char* text) {
    return RummyCardList::UnitTestFromString(text);
}

struct Found {
    std::string melds;
    std::string deadwood;
};

Found Find(const RummyCardList& cards, bool inOrder, bool ignoreJokers) {
    RummyCardList deadwood;
    const MeldArrangement melds =
        Util::IdentifyMaxValueMelds(cards, deadwood, inOrder, ignoreJokers);
    return {RummyCardList::ListToString(melds), deadwood.ToString()};
}

}  // namespace

TEST(RummyMeldFinderTest, BestArrangements) {
    const struct {
        const char* cards;
        bool inOrder;
        bool ignoreJokers;
        const char* melds;
        const char* deadwood;
    } cases[] = {
        // The run outscores the set of sevens: 3 x 15 + 24 against 66.
        {"7s 7h 7d 8d 9d Kc", false, false, "7d 8d 9d", "7s 7h Kc"},
        // The nines take the only joker: their cards are worth more.
        {"5s 6s At 9h 9c Kd", false, false, "9h 9c At", "5s 6s Kd"},
        {"5s 6s At 9h 9c Kd", false, true, "", "5s 6s At 9h 9c Kd"},
        // In the player's order only neighbours meld.
        {"4h 5h 6h Kc 7h", true, false, "4h 5h 6h", "Kc 7h"},
        {"4h 5h 6h Kc 7h", false, false, "4h 5h 6h 7h", "Kc"},
        // Free jokers extend runs, then sets. A run ending in joker 1 (rank 1,
        // so an ace to IsAce) takes the next joker in front.
        {"9c Tc Jc At 2t", false, false, "2t 9c Tc Jc At", ""},
        {"Qc Kc Ac At", false, false, "At Qc Kc Ac", ""},
        {"5h 5s 5d At 2t", false, false, "5h 5s 5d At", "2t"},
        // Six cards of one rank from two decks, all dealt: two sets of three.
        {"7h 7s 7d 7c 7h 7s", false, false, "7h 7s 7d; 7h 7s 7c", ""},
        {"", false, false, "", ""},
        {"At 2t", false, false, "", "At 2t"},
    };
    for (const auto& c : cases) {
        const Found found = Find(L(c.cards), c.inOrder, c.ignoreJokers);
        EXPECT_EQ(found.melds, c.melds) << c.cards;
        EXPECT_EQ(found.deadwood, c.deadwood) << c.cards;
    }
}

TEST(RummyMeldFinderTest, DualUseCards) {
    EXPECT_EQ(
        Util::GetCardsWhichCanBeUsedInSetsAndSequences(L("7s 7h 7d 8d 9d Kc"), 0, false).ToString(),
        "7d");
    // With jokers a card of the suit further away counts; second copies never do.
    EXPECT_EQ(Util::GetCardsWhichCanBeUsedInSetsAndSequences(L("7s 7h 9h 7h"), 1, false).ToString(),
              "7h 7h");
    EXPECT_EQ(Util::GetCardsWhichCanBeUsedInSetsAndSequences(L("7s 7h 9h"), 0, false).ToString(),
              "");
    EXPECT_TRUE(Util::GetCardsWhichCanBeUsedInSetsAndSequences(L("7s 7h 8h"), 0, true).empty());
}

TEST(RummyMeldFinderTest, SearchLimitsAndOddInput) {
    ModelLogCapture log;
    // 32 dual-use cards cannot be enumerated: no melds, and every card in the
    // deadwood.
    RummyCardList many;
    for (int deck = 0; deck < 2; ++deck) {
        for (int suit = 1; suit <= 4; ++suit) {
            for (int rank = 2; rank <= 5; ++rank) many.push_back(RummyCard(rank, suit, deck));
        }
    }
    RummyCardList deadwood;
    EXPECT_TRUE(Util::IdentifyMaxValueMelds(many, deadwood, false, false).empty());
    EXPECT_EQ(deadwood, many);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0],
              "Cannot generate subsets for 32 or more elements using an int bitmask.");

    // A card listed twice is melded once; the other entry stays in the
    // deadwood, so no card is lost.
    const RummyCardList twice{RummyCard(5, 4), RummyCard(6, 4), RummyCard(7, 4), RummyCard(6, 4)};
    EXPECT_EQ(
        RummyCardList::ListToString(Util::IdentifyMaxValueMelds(twice, deadwood, false, false)),
        "5h 6h 7h");
    EXPECT_EQ(deadwood, RummyCardList{RummyCard(6, 4)});
}

TEST(RummyMeldFinderTest, Subsets) {
    const RummyCardList three = L("As 2s 3s");
    std::vector<std::string> visited;
    Util::ForEachSubset(
        three, [&](const RummyCardList& s) { visited.push_back(s.ToString()); }, 1, 2);
    EXPECT_EQ(visited, (std::vector<std::string>{"As", "2s", "As 2s", "3s", "As 3s", "2s 3s"}));
    int empty = 0;
    Util::ForEachSubset(
        RummyCardList(), [&](const RummyCardList& s) { empty += s.empty(); }, 0, 31);
    EXPECT_EQ(empty, 1);

    ModelLogCapture log;
    RummyCardList big;
    big.assign(32, RummyCard(2, 1));
    int calls = 0;
    Util::ForEachSubset(
        big, [&](const RummyCardList&) { ++calls; }, 0, 31);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(RummyMeldFinderTest, ChoosingAndRepairs) {
    ModelLogCapture log;
    const MeldArrangement run{L("7d 8d 9d")};
    const MeldArrangement set{L("7s 7h 7d")};
    EXPECT_EQ(Util::GetPreferenceScore(run), 69);
    EXPECT_EQ(Util::GetPreferenceScore(set), 66);
    EXPECT_EQ(Util::GetPreferredMelds({set, run, run}), run);
    // Nothing to choose from gives no melds.
    EXPECT_TRUE(Util::GetPreferredMelds({}).empty());
    EXPECT_EQ(Util::FindBestMeldOptionsFromVariations({{}, set, {L("At 2t 3s 4s")}, run}).size(),
              1u);

    // Two copies of one meld are both dropped, and the repair is reported.
    const RummyCardList hand = L("7d 8d 9d Kc");
    EXPECT_TRUE(Util::FixAnyDoubleUsedCardsInMelds({run[0], run[0]}, hand).empty());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0].rfind("AUTO SORTING ERROR: (DOUBLE USE) bad melds 7d 8d 9d, accepted "
                                  "melds  : 7d 8d 9d Kc",
                                  0),
              0u);
    EXPECT_EQ(Util::FixAnyInvalidMelds({L("7d 8d Kc"), run[0]}, hand), run);
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_EQ(
        log.errors[1].rfind("AUTO SORTING ERROR: (INVALID) bad melds 7d 8d Kc, accepted melds "
                            "7d 8d 9d : 7d 8d 9d Kc",
                            0),
        0u);
    EXPECT_EQ(Util::GetUnusedCards(hand, run), L("Kc"));
}

TEST(RummyMeldFinderTest, HandSortingSettings) {
    RummyModelStackHand hand(0);
    hand.AddCards(L("4h 5h 6h Kc 7h"), true);
    RummyCardList deadwood;
    EXPECT_EQ(RummyCardList::ListToString(
                  Util::IdentifyMaxValueMeldsWithHandSortingSettings(hand, deadwood)),
              "4h 5h 6h 7h");
    hand.SetSortingOverrideEnabled(true, true);
    EXPECT_EQ(RummyCardList::ListToString(
                  Util::IdentifyMaxValueMeldsWithHandSortingSettings(hand, deadwood)),
              "4h 5h 6h");
    EXPECT_EQ(deadwood, L("Kc 7h"));
}
