/*
 * Pins the card shuffle's generator to fixed numbers and the shuffle to fixed orders, so that a
 * seed keeps giving the same deal. Each element costs one draw.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundations/extensions/ListExtensions.h"

using KVT::Common::KVTCardShuffleRandomGenerator;

TEST(CardShuffleGenerator, FirstDrawsMatchTheCLibraryRecurrence) {
    struct Case {
        int seed;
        std::vector<int> draws;
    };
    // The numbers fit the recurrence x * 214013 + 2531011, read from bit 16 up. For seed 1 that is
    // 2745024, and 2745024 / 65536 gives 41.
    const Case cases[] = {{1, {41, 18467, 6334, 26500, 19169}},
                          {0, {38, 7719, 21238, 2437, 8855}},
                          {-1, {35, 29739, 3374, 11141, 31308}}};
    for (const auto& c : cases) {
        KVTCardShuffleRandomGenerator g(c.seed);
        for (int expected : c.draws) EXPECT_EQ(g.GetNext(), expected) << "seed " << c.seed;
    }
}

TEST(CardShuffleGenerator, SeededShuffleGivesTheKnownOrders) {
    std::vector<int> five{0, 1, 2, 3, 4};
    KVT::Extensions::Shuffle(five, 1);
    // Step i swaps with i + draw % (5 - i). The draws 41, 18467 and 6334 give the swaps 0-1, 1-4
    // and 2-3; the last two change nothing.
    EXPECT_EQ(five, (std::vector<int>{1, 4, 3, 2, 0}));

    std::vector<int> ten{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto ten2 = ten;
    KVT::Extensions::Shuffle(ten, 1);
    EXPECT_EQ(ten, (std::vector<int>{1, 9, 8, 2, 0, 4, 3, 7, 6, 5}));
    KVT::Extensions::Shuffle(ten2, 12345);
    EXPECT_EQ(ten2, (std::vector<int>{4, 0, 5, 8, 6, 2, 7, 3, 1, 9}));
}

TEST(CardShuffleGenerator, OneDrawPerElement) {
    KVTCardShuffleRandomGenerator a(7), b(7);
    std::vector<int> empty, one{5}, three{1, 2, 3};
    KVT::Extensions::Shuffle(empty, a);
    EXPECT_EQ(a.randomSeed, b.randomSeed);
    // A single element can't move but still uses a draw.
    KVT::Extensions::Shuffle(one, a);
    b.GetNext();
    EXPECT_EQ(a.randomSeed, b.randomSeed);
    EXPECT_EQ(one, std::vector<int>{5});
    KVT::Extensions::Shuffle(three, a);
    b.GetNext(), b.GetNext(), b.GetNext();
    EXPECT_EQ(a.randomSeed, b.randomSeed);
}
