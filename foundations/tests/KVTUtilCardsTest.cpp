/*
 * Checks the card numbering, the random picks and a few small templates. A card number is (suit -
 * 1) * 13 + rank, with 100 added per deck, and the reverse functions must recover the same parts.
 * The random functions draw from one shared generator, so the tests reseed it before drawing to
 * get the same sequence on each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <list>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTUtil.h"

namespace KVTUtil = KVT::Common::KVTUtil;

namespace {
enum class Suit : int { None = 0, Spades = 1, Diamonds = 2, Clubs = 3, Hearts = 4 };
// Declared by the test itself, so MapCardToNumber has to accept it as a template argument; the
// cast on nullptr below gives it a type to deduce.
struct Card {
    int rank;
    Suit suit;
};
}  // namespace

TEST(KVTUtilCards, CardNumbers) {
    const Card kingOfHearts{13, Suit::Hearts}, aceOfDiamonds{1, Suit::Diamonds};
    EXPECT_EQ(KVTUtil::MapCardToNumber(static_cast<const Card*>(nullptr)), -1);
    // Hearts is suit 4, so the king maps to 3 * 13 + 13 = 52; the ace of diamonds maps to 1 * 13 +
    // 1 = 14.
    EXPECT_EQ(KVTUtil::MapCardToNumber(&kingOfHearts), 52);
    EXPECT_EQ(KVTUtil::MapCardToNumber(&aceOfDiamonds), 14);
    // 13 and 14 sit on either side of a suit boundary. A plain number % 13 would turn the king
    // into rank 0.
    EXPECT_EQ(KVTUtil::GetRankSuitFromMappedNumber(13), (KVT::Common::KVTTuple<int, int>(13, 1)));
    EXPECT_EQ(KVTUtil::GetRankSuitFromMappedNumber(14), (KVT::Common::KVTTuple<int, int>(1, 2)));
    EXPECT_EQ(KVTUtil::MapRankSuitDeckToNumber(1, 1, 1), 101);
    EXPECT_EQ(KVTUtil::MapRankSuitDeckToNumber(13, 4, 1), 152);
    // 2 * 100 + 4 * 13 + 3 = 255. Even suit 5 ends at 65, below the 100 that separates decks, so
    // numbers of different decks can't overlap.
    EXPECT_EQ(KVTUtil::MapRankSuitDeckToNumber(3, 5, 2), 255);

    // Every rank, suit 1 to 5 and several decks map back exactly.
    for (int deck = 0; deck < 4; ++deck) {
        for (int suit = 1; suit <= 5; ++suit) {
            for (int rank = 1; rank <= 13; ++rank) {
                int backDeck = -1;
                const auto back = KVTUtil::GetRankSuitDeckFromMappedNumber(
                    KVTUtil::MapRankSuitDeckToNumber(rank, suit, deck), backDeck);
                EXPECT_EQ(back, (KVT::Common::KVTTuple<int, int>(rank, suit)));
                EXPECT_EQ(backDeck, deck);
                // The functions without a deck are compared just for deck 0 and the four real
                // suits.
                if (deck == 0 && suit <= 4) {
                    EXPECT_EQ(KVTUtil::GetRankSuitFromMappedNumber(
                                  KVTUtil::MapRankSuitToNumber(rank, suit)),
                              (KVT::Common::KVTTuple<int, int>(rank, suit)));
                }
            }
        }
    }
}

TEST(KVTUtilCards, RandomPicksStayInTheirRanges) {
    KVTUtil::GetSharedRandom().Reseed(12345);
    std::set<int> ranks, suits, colours, red, black;
    // 2000 draws make it practically certain that each value of these small ranges turns up, so
    // the sets show that all values are reachable as well as that none lies outside.
    for (int i = 0; i < 2000; ++i) {
        ranks.insert(KVTUtil::GetRandomCardRank(1, 13));
        suits.insert(KVTUtil::GetRandomCardSuit());
        colours.insert(KVTUtil::GetRandomCardSuitColor());
        red.insert(KVTUtil::GetRandomCardSuitByColor(2));
        black.insert(KVTUtil::GetRandomCardSuitByColor(1));
    }
    EXPECT_EQ(*ranks.begin(), 1);
    EXPECT_EQ(*ranks.rbegin(), 13);  // both bounds reachable, never 14
    EXPECT_EQ(ranks.size(), 13u);
    EXPECT_EQ(suits, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(colours, (std::set<int>{1, 2}));
    // Colour 2 yields diamonds and hearts, colour 1 spades and clubs.
    EXPECT_EQ(red, (std::set<int>{2, 4}));
    EXPECT_EQ(black, (std::set<int>{1, 3}));
    EXPECT_EQ(KVTUtil::GetValidCardSuits(), (std::vector<int>{3, 2, 4, 1}));
    auto shuffled = KVTUtil::GetRandomizedCardSuit();
    // The shuffled order depends on the generator, so sorting first leaves just the check that no
    // suit is lost or doubled.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4}));
}

TEST(KVTUtilCards, SmallGenericFunctions) {
    EXPECT_EQ(KVTUtil::GetFirstOrDefaultFromEnumerable<int>(std::list<int>{}), 0);
    // The result type is named by the caller and may differ from the element type: the int 4 comes
    // back as a long. An empty range gives the zero value of the result type, which is null for
    // pointers.
    EXPECT_EQ(KVTUtil::GetFirstOrDefaultFromEnumerable<long>(std::vector<int>{4, 5}), 4L);
    EXPECT_EQ(KVTUtil::GetFirstOrDefaultFromEnumerable<const char*>(std::vector<const char*>{}),
              nullptr);
    std::string a = "a", b = "b";
    KVTUtil::Swap(a, b);
    EXPECT_EQ(a + b, "ba");
}

TEST(KVTUtilCards, RandomEnumValuesComeFromTheListInUnsignedOrder) {
    enum class Side : int { Left = -1, None = 0, Right = 1 };
    KVTUtil::GetSharedRandom().Reseed(99);
    std::set<Side> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(KVTUtil::GetRandomEnumValue({Side::Right, Side::Left}));
    EXPECT_EQ(seen, (std::set<Side>{Side::Left, Side::Right}));

    // The pick depends on the values, not on the order they were listed in:
    // unsigned, -1 sorts after 0 and 1.
    for (int seed : {1, 2, 3, 4, 5}) {
        KVTUtil::GetSharedRandom().Reseed(seed);
        const int index = KVTUtil::GetRandomIndex(3);
        const Side byIndex = std::array{Side::None, Side::Right, Side::Left}[index];
        // Reseeding with the same value makes the enum pick use the same draw as GetRandomIndex(3)
        // above. An index of 2 must therefore give Left, though Left is listed first in the call.
        KVTUtil::GetSharedRandom().Reseed(seed);
        EXPECT_EQ(KVTUtil::GetRandomEnumValue({Side::Left, Side::Right, Side::None}), byIndex);
    }
    EXPECT_THROW(KVTUtil::GetRandomEnumValue(std::span<const Side>()), std::invalid_argument);
}
