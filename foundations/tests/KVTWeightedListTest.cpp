/*
 * Checks random picks in which an item's chance is its weight divided by the total weight. A pick
 * first takes out the excluded items, then makes one draw below the total and finds the item whose
 * stretch holds it. The tests follow the number of draws with a second generator of the same seed,
 * since later results depend on it. Picks without a seed take one from the app clock, which the
 * fixture freezes.
 */
#include "foundations/containers/KVTWeightedList.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "foundations/containers/KVTWeightedContainer.h"
#include "foundations/time/KVTDateTime.h"

using KVT::Common::KVTIWeightedItem;
using KVT::Common::KVTRandom;
using KVT::Common::KVTWeightedList;
using KVT::System::DateTime;

namespace {

// The lists hold pointers to these records, so two items of equal weight can still be told apart
// by address.
struct Record : KVTIWeightedItem {
    explicit Record(int w) : w(w) {}
    std::int32_t weight() const override { return w; }
    int w;
};
using List = KVTWeightedList<const Record*>;

// Freezes the app clock so that automatic seeds repeat.
struct WeightedListClock : ::testing::Test {
    void SetUp() override {
        KVT::Common::KVTDateTime::SetUtcSourceForTests(
            [] { return DateTime(638'000'000'000'000'000, KVT::System::DateTimeKind::Utc); });
    }
    // The clock source is global, so the frozen one has to be cleared or it would carry over into
    // later tests.
    void TearDown() override { KVT::Common::KVTDateTime::SetUtcSourceForTests({}); }
};

}  // namespace

TEST(KVTWeightedList, NothingToPickGivesTheEmptyValueWithoutADraw) {
    Record a(3);
    List empty;
    KVTRandom g(1), reference(1);
    EXPECT_EQ(empty.GetRandomItem(g, nullptr), nullptr);
    List one{&a};
    const List::ListType all{&a};
    // Excluding the only item leaves nothing to pick, which gives the same null as an empty list.
    EXPECT_EQ(one.GetRandomItem(g, &all), nullptr);
    EXPECT_EQ(g.NextU32(), reference.NextU32());  // g was not advanced
}

TEST(KVTWeightedList, ItemsOwnTheirStretchOfTheTotal) {
    Record z1(0), five1(5), z2(0), five2(5);
    List list{&z1, &five1, &z2, &five2};
    std::map<const Record*, int> picks;
    KVTRandom g(99);
    for (int i = 0; i < 2000; ++i) ++picks[list.GetRandomItem(g, nullptr)];
    EXPECT_EQ(picks.count(&z1), 0u);
    EXPECT_EQ(picks.count(&z2), 0u);
    // Each item of weight 5 should win about 1000 of the 2000 picks, so 850 leaves ample room for
    // chance. The seed is fixed, so the result repeats.
    EXPECT_GT(picks[&five1], 850);
    EXPECT_GT(picks[&five2], 850);

    // The same draw lands the same way: a draw r in [0, 5) is the second item,
    // in [5, 10) the fourth.
    for (int seed = 0; seed < 50; ++seed) {
        // The weights 0, 5, 0 and 5 add up to 10. A generator with the same seed makes the same
        // draw as the pick, which allows the winner to be predicted.
        KVTRandom probe(seed);
        const int r = probe.Next(10);
        EXPECT_EQ(list.GetRandomItem(seed, nullptr), r < 5 ? &five1 : &five2) << seed;
    }
}

TEST(KVTWeightedList, AllZeroWeightsGiveTheFirstRemainingItemAfterOneDraw) {
    Record a(0), b(0), c(0);
    List list{&a, &b, &c};
    const List::ListType excludeA{&a};
    KVTRandom g(5), reference(5);
    EXPECT_EQ(list.GetRandomItem(g, nullptr, true), &a);
    // With a excluded, b is the first item left.
    EXPECT_EQ(list.GetRandomItem(g, &excludeA, false), &b);
    reference.NextU32();
    reference.NextU32();
    EXPECT_EQ(g.NextU32(), reference.NextU32());  // exactly one draw per pick
}

TEST(KVTWeightedList, ExclusionsRemoveOneOccurrenceEach) {
    Record a(1), b(1000000), missing(7);
    List twice{&b, &a, &b};
    const List::ListType excludeB{&b}, excludeMissing{&missing}, excludeBothB{&b, &b};
    // With the first b excluded, the second b keeps its weight and wins nearly always.
    int bPicks = 0;
    // One b is taken out, leaving weights 1 and 1000000. Had every b gone, a would win all 200
    // picks.
    for (int seed = 0; seed < 200; ++seed) bPicks += twice.GetRandomItem(seed, &excludeB) == &b;
    EXPECT_GT(bPicks, 190);
    for (int seed = 0; seed < 20; ++seed) {
        // Naming b twice removes both, so only a remains whatever the seed.
        EXPECT_EQ(twice.GetRandomItem(seed, &excludeBothB), &a);
        EXPECT_EQ(twice.GetRandomItem(seed, &excludeMissing), twice.GetRandomItem(seed, nullptr));
    }
    // Without a, both items left are b, so the result is certain even with a seed from the clock.
    EXPECT_EQ(twice.GetRandomItem(&a), &b);  // overload 1 excludes the single item
}

TEST(KVTWeightedList, NegativeTotalThrows) {
    Record neg(-3), pos(1);
    List list{&neg, &pos};
    // The total is -3 + 1 = -2, and there is no draw below a negative limit.
    EXPECT_THROW(list.GetRandomItem(1, nullptr), std::out_of_range);
}

TEST_F(WeightedListClock, ClockSeededPicksWithinOneTickAgree) {
    std::vector<Record> records;
    for (int i = 1; i <= 20; ++i) records.emplace_back(i);
    List list;
    // Pointers are taken only once the vector is full, because its growth moves the records and
    // would leave earlier pointers dangling.
    for (const auto& r : records) list.Add(&r);
    const Record* first = list.GetRandomItem();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(list.GetRandomItem(), first);
        // The cast selects the overload for a single excluded item, and null there excludes
        // nothing.
        EXPECT_EQ(list.GetRandomItem(static_cast<const Record*>(nullptr), true), first);
    }
    EXPECT_EQ(list.GetRandomItem(KVT::Extensions::GetAutomaticSeed(), nullptr), first);
}

TEST(KVTWeightedList, ConversionGivesTheInnerListAndForwardsFail) {
    Record a(1), b(2);
    List list{&a};
    List::ListType& inner = list;
    // The conversion gives a reference and not a copy, so an item added here counts in the list
    // itself.
    inner.push_back(&b);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.IndexOf(&b), 1);
    EXPECT_TRUE(list.Remove(&a));
    EXPECT_FALSE(list.Remove(&a));
    EXPECT_THROW(list[5], std::out_of_range);
    EXPECT_THROW(list.RemoveAt(3), std::out_of_range);

    // Here the list holds its items by value, and the pick returns the container with its payload.
    KVTWeightedList<KVT::Common::KVTWeightedContainer<int>> values;
    KVT::Common::KVTWeightedContainer<int> c;
    c.weight(4);
    c.item = 9;
    values.Add(c);
    KVTRandom g(3);
    EXPECT_EQ(values.GetRandomItem(g, nullptr).item, 9);
}
