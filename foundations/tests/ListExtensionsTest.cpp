/*
 * Checks the helpers for vectors: shuffling, random selection, removal, ranges, reads with a
 * default, and swaps. The random ones take a seed, a generator or nothing, and with nothing the
 * seed comes from the clock ticks. The fixture stops that clock, so calls without a seed can be
 * compared with seeded ones. Out-of-range input mostly gives a default or a shorter result, but
 * selecting from an empty vector throws.
 */
#include "foundations/extensions/ListExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/time/KVTDateTime.h"

namespace LE = KVT::Extensions;
using KVT::Common::KVTRandom;
using KVT::System::DateTime;

namespace {

struct ListExtensionsClock : ::testing::Test {
    void SetUp() override {
        KVT::Common::KVTDateTime::SetUtcSourceForTests(
            [] { return DateTime(638'123'456'789'012'345, KVT::System::DateTimeKind::Utc); });
    }
    // Clearing the source ends the freeze, which is global and would otherwise reach later tests.
    void TearDown() override { KVT::Common::KVTDateTime::SetUtcSourceForTests({}); }
};

// Gives 0 to n-1 in order, so a sorted permutation can be compared with it directly. n must not be
// negative, because it is converted to an unsigned size.
std::vector<int> Iota(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

}  // namespace

TEST_F(ListExtensionsClock, AutomaticSeedIsTheLowBitsOfTheClockTicks) {
    EXPECT_EQ(LE::GetUTCTimeNowTicks(), 638'123'456'789'012'345);
    // The ticks need 64 bits and the seed has 32. The upper half is dropped and the rest is read
    // as signed, so a seed can be negative.
    EXPECT_EQ(LE::GetAutomaticSeed(),
              static_cast<std::int32_t>(static_cast<std::uint32_t>(638'123'456'789'012'345ll)));

    auto a = Iota(30), b = Iota(30), seeded = Iota(30);
    LE::Shuffle(a);
    LE::Shuffle(b);
    LE::Shuffle(seeded, LE::GetAutomaticSeed());
    // Within one tick two shuffles without a seed give the same order; they differ only when the
    // clock moves on.
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, seeded);

    auto s1 = Iota(30), s2 = Iota(30);
    LE::SortShuffle(s1);
    LE::SortShuffle(s2, LE::GetAutomaticSeed());
    EXPECT_EQ(s1, s2);
    EXPECT_EQ(LE::SelectRandom(a), LE::SelectRandom(a, LE::GetAutomaticSeed()));
}

TEST(ListExtensions, SortShuffleIsAPermutationFixedByTheSeed) {
    auto a = Iota(52), b = Iota(52);
    LE::SortShuffle(a, 77);
    LE::SortShuffle(b, 77);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, Iota(52));
    std::sort(a.begin(), a.end());
    // Sorting brings back 0 to 51, so the shuffle lost and doubled nothing.
    EXPECT_EQ(a, Iota(52));

    // One draw per element.
    KVTRandom g(3), reference(3);
    auto c = Iota(7);
    LE::SortShuffle(c, g);
    // Seven elements use seven draws, after which both generators must stand at the same point.
    for (int i = 0; i < 7; ++i) reference.Next();
    EXPECT_EQ(g.Next(), reference.Next());
}

TEST(ListExtensions, SelectRandomOfOneElementAndOfNone) {
    const std::vector<std::string> one{"only"};
    for (int seed = 0; seed < 5; ++seed) EXPECT_EQ(LE::SelectRandom(one, seed), "only");
    // There is no element to return and no default to fall back on, so an empty input throws.
    EXPECT_THROW(LE::SelectRandom(std::vector<int>{}, 1), std::out_of_range);
}

TEST(ListExtensions, RemoveAllTakesOneOccurrencePerElement) {
    const std::vector<int> twice{4, 4};
    std::vector<int> hasTwo{1, 4, 2, 4, 3}, hasOne{4, 5};
    // Both 4s go from the first vector, one for each 4 in the list. The second vector has a single
    // 4, and the unmatched request is ignored.
    LE::RemoveAll(hasTwo, twice);
    LE::RemoveAll(hasOne, twice);
    EXPECT_EQ(hasTwo, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(hasOne, std::vector<int>{5});
    // The cast selects the pointer overload, where a null list removes nothing.
    LE::RemoveAll(hasOne, static_cast<const std::vector<int>*>(nullptr));
    EXPECT_EQ(hasOne, std::vector<int>{5});
}

TEST(ListExtensions, SubRangesAndReadsWithADefault) {
    const auto five = Iota(5);
    struct Case {
        std::size_t start, count;
        std::vector<int> expected;
    };
    // The count is cut at the end, so 10 from index 3 gives only 3 and 4. A start at the size or
    // past it gives an empty result and does not throw.
    const Case cases[] = {{3, 10, {3, 4}}, {5, 1, {}}, {6, 1, {}}, {0, 2, {0, 1}}, {1, 0, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(LE::GetSubRange(five, c.start, c.count), c.expected) << c.start << "," << c.count;

    EXPECT_EQ(LE::GetIndexOrDefault(five, -1, 99), 99);
    EXPECT_EQ(LE::GetIndexOrDefault(five, 5, 99), 99);
    EXPECT_EQ(LE::GetIndexOrDefault(five, 4, 99), 4);
    EXPECT_EQ(LE::GetIndexOrDefault(static_cast<const std::vector<int>*>(nullptr), 0, 7), 7);
    // Without an explicit default the result is the type's own empty value: 0 for int, and null
    // for the shared pointer below.
    EXPECT_EQ(LE::GetFirstOrDefault(static_cast<const std::vector<int>*>(nullptr)), 0);
    EXPECT_EQ(LE::GetFirstOrDefault(five), 0);
    EXPECT_EQ(LE::GetLastOrDefault(five), 4);
    EXPECT_EQ(LE::GetLastOrDefault(std::vector<std::shared_ptr<int>>{}), nullptr);
    EXPECT_EQ(LE::GetLastOrDefault(std::vector<int>{}, -1), -1);
}

TEST(ListExtensions, SwapLogsBadIndicesAndChangesNothing) {
    KVT::Testing::LogCapture log;
    auto& errors = log.errors;
    std::vector<int> v{1, 2, 3};
    LE::Swap(v, 0, 2);
    EXPECT_EQ(v, (std::vector<int>{3, 2, 1}));
    // Index 3 equals the size and is already out of range. The bad call is logged with both
    // indices and the vector stays as it was.
    LE::Swap(v, 0, 3);
    LE::Swap(v, -1, 1);
    EXPECT_EQ(v, (std::vector<int>{3, 2, 1}));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Index out of range while attempting to swap array entries, "
                             "indices are: 0 and 3"),
              std::string::npos);
    EXPECT_NE(errors[1].find("indices are: -1 and 1"), std::string::npos);
}

TEST(ListExtensions, AddRangeStopsAtTheSourceEnd) {
    const auto src = Iota(5);
    std::vector<int> dest{9};
    // Ten elements are asked for from index 3, but the source ends after 3 and 4. They are
    // appended behind the 9.
    LE::AddRange(dest, 3, 10, src);
    EXPECT_EQ(dest, (std::vector<int>{9, 3, 4}));
    // A start beyond the source adds nothing.
    LE::AddRange(dest, 7, 2, src);
    EXPECT_EQ(dest.size(), 3u);
    LE::AddRange(static_cast<std::vector<int>*>(nullptr), 0, 2, src);  // no effect
}
