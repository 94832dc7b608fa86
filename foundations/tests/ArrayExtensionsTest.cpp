#include "foundations/extensions/ArrayExtensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "foundations/time/KVTDateTime.h"

namespace AE = KVT::Extensions;

TEST(ArrayExtensions, FillWithWritesEveryElement) {
    std::array<int, 3> a{};
    EXPECT_EQ(&AE::FillWith(a, 4), &a);
    EXPECT_EQ(a, (std::array<int, 3>{4, 4, 4}));
    std::vector<int> empty;
    EXPECT_TRUE(AE::FillWith(empty, 1).empty());
}

TEST(ArrayExtensions, NextRandomElementCycles) {
    // A moving clock, so each reshuffle gets a new seed.
    long long tick = 630'000'000'000'000'000;
    KVT::Common::KVTDateTime::SetUtcSourceForTests(
        [&] { return KVT::System::DateTime(tick += 7919, KVT::System::DateTimeKind::Utc); });

    const std::vector<std::string> sounds{"a", "b", "c"};
    auto cycle = [&](const std::vector<std::string>& arr, bool reshuffle) {
        std::vector<std::string> got;
        for (int i = 0; i < 3; ++i) got.push_back(AE::GetNextRandomElement(arr, reshuffle, false));
        return got;
    };
    auto first = cycle(sounds, false);
    auto sorted = first;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, sounds);
    EXPECT_EQ(cycle(sounds, false), first);  // no reshuffle: the same order again

    // With reshuffles a cycle never starts with the element that ended the last.
    const std::vector<std::string> other{"a", "b", "c"};
    std::string last = AE::GetNextRandomElement(other, true, true);
    last = AE::GetNextRandomElement(other, true, false);
    last = AE::GetNextRandomElement(other, true, false);
    for (int round = 0; round < 50; ++round) {
        auto c = cycle(other, true);
        EXPECT_NE(c.front(), last);
        std::sort(c.begin(), c.end());
        EXPECT_EQ(c, sounds);
        last = AE::GetNextRandomElement(other, true, true);  // fresh cycle
        for (int i = 0; i < 2; ++i) last = AE::GetNextRandomElement(other, true, false);
    }
    // The equal-content array kept its own cycle throughout.
    EXPECT_EQ(cycle(sounds, false), first);

    EXPECT_EQ(AE::GetNextRandomElement(std::vector<int>{}, true, false), 0);
    EXPECT_EQ(AE::GetNextRandomElement(std::vector<int>{5}, true, false), 5);
    EXPECT_EQ(AE::GetNextRandomElement(static_cast<const std::vector<int>*>(nullptr), true, false),
              0);
    KVT::Common::KVTDateTime::SetUtcSourceForTests({});
}

TEST(ArrayExtensions, ARecordForAnotherLengthIsStartedAfresh) {
    // A vector that grows at the same address must not read stale indices.
    std::vector<int> v{10, 20, 30, 40, 50};
    for (int i = 0; i < 3; ++i) AE::GetNextRandomElement(v, false, false);
    v.resize(2);
    for (int i = 0; i < 10; ++i) {
        const int e = AE::GetNextRandomElement(v, false, false);
        EXPECT_TRUE(e == 10 || e == 20) << e;
    }
}
