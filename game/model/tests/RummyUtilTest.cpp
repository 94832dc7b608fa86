/*
 * Checks the random helpers against independent generators of the same seed, and the log helpers
 * against a capture of what reaches the app logger and the crash reporter. The random helpers
 * share one seed, offset and generator across the process, so tests that use them set or reset
 * that state first and reset it at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "ModelLogCapture.h"
#include "foundations/util/KVTRandom.h"
#include "game/model/rummy/RummyCardList.h"
#include "game/model/rummy/RummyUtilLog.h"
#include "game/model/rummy/RummyUtilRandom.h"

namespace RummyUtil = Rummy::Model::RummyUtil;

namespace {

// The seeded shuffle written straight from its definition.
std::vector<int> ReferenceShuffle(std::vector<int> list, std::int32_t seed) {
    // Unsigned arithmetic wraps modulo 2^32, so a negative seed such as -7 is well defined and the
    // multiplication cannot hit signed overflow.
    std::uint32_t state = static_cast<std::uint32_t>(seed);
    for (std::size_t i = 0; i < list.size(); ++i) {
        state = state * 214013u + 2531011u;
        std::uint32_t r = (state >> 16) & 0x7FFFu;
        // Picks from the part not yet fixed, i to the end. With seed 0 the first r is 38, so in a
        // list of 13 element 0 swaps with 38 % 13 = 12. The divisor is at least 1, as i stays
        // below the size.
        std::size_t j = i + r % (list.size() - i);
        std::swap(list[i], list[j]);
    }
    return list;
}

std::vector<int> Iota(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

}  // namespace

TEST(RummyUtilTest, SeededShuffleIsTheCardShuffle) {
    for (std::int32_t seed : {0, 1, 42, -7, 2147483647}) {
        for (int n : {0, 1, 2, 13, 130}) {
            std::vector<int> list = Iota(n);
            RummyUtil::ShuffleListInPlace(list, seed);
            EXPECT_EQ(list, ReferenceShuffle(Iota(n), seed)) << seed << " " << n;
        }
    }
    std::vector<int> one = {9};
    RummyUtil::ShuffleListInPlace(one, 1234);
    EXPECT_EQ(one, std::vector<int>{9});

    Rummy::Model::RummyCardList deck = Rummy::Model::RummyCard::GetFullDeck();
    Rummy::Model::RummyCardList again = deck;
    RummyUtil::ShuffleListInPlace(deck, 77);
    RummyUtil::ShuffleListInPlace(again, 77);
    EXPECT_EQ(deck, again);
    EXPECT_NE(deck, Rummy::Model::RummyCard::GetFullDeck());
}

TEST(RummyUtilTest, UnseededShufflesUseConsecutiveSeeds) {
    RummyUtil::SetRandomSeed(1000);
    RummyUtil::SetRandomSeedOffset(0);
    std::vector<int> a = Iota(20), b = Iota(20);
    RummyUtil::ShuffleListInPlace(a);
    RummyUtil::ShuffleListInPlace(b);
    // Each unseeded shuffle uses seed plus offset and then moves the offset on by one: 1000, then
    // 1001, leaving 2.
    EXPECT_EQ(a, ReferenceShuffle(Iota(20), 1000));
    EXPECT_EQ(b, ReferenceShuffle(Iota(20), 1001));
    EXPECT_EQ(RummyUtil::GetRandomSeedOffset(), 2);
    RummyUtil::ResetRandomSeed();
    EXPECT_EQ(RummyUtil::GetRandomSeedOffset(), 0);
}

TEST(RummyUtilTest, SharedGeneratorIsCreatedOnFirstUseAndSeedable) {
    RummyUtil::ResetRandomSeed();
    std::int32_t v = RummyUtil::GetNextRandom(3, 9);
    EXPECT_GE(v, 3);
    EXPECT_LT(v, 9);
    // The generator made on first use is the one of the seed it reports.
    std::int32_t seed = RummyUtil::GetRandomSeed();
    // The draw above already moved the shared generator on, so it is seeded again to start level
    // with the expected one.
    RummyUtil::SetRandomSeed(seed);
    KVT::Common::KVTRandom expected(seed);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(RummyUtil::GetNextRandom(0, 100), expected.Next(0, 100));

    RummyUtil::SetRandomSeed(5);
    std::vector<int> items = {4, 8, 15, 16, 23, 42};
    // A twin generator shows that each pick costs exactly one draw over the list's size.
    KVT::Common::KVTRandom picks(5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(RummyUtil::GetRandomItem(items),
                  items[static_cast<std::size_t>(picks.Next(0, 6))]);
    }
    int removed = RummyUtil::RemoveRandomItem(items);
    EXPECT_EQ(items.size(), 5u);
    // This works because the items are distinct; a duplicate of the removed value would still be
    // found.
    EXPECT_EQ(std::find(items.begin(), items.end(), removed), items.end());

    std::vector<int> none;
    EXPECT_THROW(RummyUtil::GetRandomItem(none), std::out_of_range);
    RummyUtil::ResetRandomSeed();
}

TEST(RummyUtilTest, ModelLogReachesTheAppLoggerOnlyForErrors) {
    ModelLogCapture log;
    RummyUtil::Log("trace {0}", 1);
    RummyUtil::LogNotFormatted("plain");
    RummyUtil::LogWarning("warn {0}", 2);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_TRUE(log.crash->breadcrumbs.empty());

    RummyUtil::LogError("bad card {0} at {1}", "Xs", 3);
    EXPECT_EQ(log.errors, std::vector<std::string>{"bad card Xs at 3"});
    EXPECT_TRUE(log.crash->reports.empty());

    // Unlike LogError, this call also files a crash report besides the logged error.
    RummyUtil::LogErrorFormatAsException("lost {0}", "rank");
    EXPECT_EQ(log.errors.back(), "lost rank");
    ASSERT_EQ(log.crash->reports.size(), 1u);
}
