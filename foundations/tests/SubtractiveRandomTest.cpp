// The subtractive generator against a transcription of its recurrence in
// 32-bit two's-complement arithmetic (as the platform's generator runs it),
// over plain seeds, negative ones, the integer limits and month seeds.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "foundations/util/KVTSubtractiveRandom.h"

namespace {

// 32-bit wrapping subtraction, written with 64-bit values.
std::int64_t Wrap(std::int64_t v) {
    v &= 0xFFFFFFFFll;
    return v >= 0x80000000ll ? v - 0x100000000ll : v;
}

// The recurrence written out again, independently of the class: every step
// wraps to 32 bits, explicit modular steps.
std::vector<std::int64_t> ReferenceSamples(std::int64_t seed, int count) {
    const std::int64_t m = (std::int64_t{1} << 31) - 1;
    std::int64_t t[56] = {};
    const std::int64_t s = seed < 0 ? (seed == INT32_MIN ? m : -seed) : seed;
    std::int64_t mj = Wrap(161803398 - s), mk = 1;
    t[55] = mj;
    for (std::int64_t i = 1; i <= 54; ++i) {
        const std::int64_t k = 21 * i % 55;
        t[k] = mk;
        mk = Wrap(mj - mk);
        if (mk < 0) mk = Wrap(mk + m);
        mj = t[k];
    }
    for (int round = 0; round < 4; ++round)
        for (std::int64_t i = 1; i <= 55; ++i) {
            t[i] = Wrap(t[i] - t[1 + (i + 30) % 55]);
            if (t[i] < 0) t[i] = Wrap(t[i] + m);
        }
    std::vector<std::int64_t> out;
    std::int64_t a = 0, b = 21;
    for (int n = 0; n < count; ++n) {
        a = a == 55 ? 1 : a + 1;
        b = b == 55 ? 1 : b + 1;
        std::int64_t r = Wrap(t[a] - t[b]);
        if (r == m) r = m - 1;
        if (r < 0) r = Wrap(r + m);
        t[a] = r;
        out.push_back(r);
    }
    return out;
}

TEST(SubtractiveRandom, FollowsTheRecurrenceForEverySeed) {
    // Month seeds are the year plus the month times 10,000.
    for (const std::int32_t seed :
         {0, 1, 42, -42, 161803398, 2147483647, INT32_MIN, 2026 + 3 * 10000, 2024 + 12 * 10000}) {
        SCOPED_TRACE(seed);
        KVT::Common::KVTSubtractiveRandom random(seed);
        const auto expected = ReferenceSamples(seed, 500);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const std::int64_t sample = random.NextSample();
            ASSERT_EQ(sample, expected[i]) << "draw " << i;
            ASSERT_TRUE(sample >= 0 && sample < 2147483647);
        }
    }
}

TEST(SubtractiveRandom, DrawsBelowABoundAreTheScaledSamples) {
    KVT::Common::KVTSubtractiveRandom random(2025 + 7 * 10000);
    const auto samples = ReferenceSamples(2025 + 7 * 10000, 300);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const int bound = 1 + static_cast<int>(i % 31);
        const auto expected =
            static_cast<std::int32_t>(static_cast<double>(samples[i]) / 2147483647.0 * bound);
        const std::int32_t drawn = random.Next(bound);
        ASSERT_EQ(drawn, expected) << "draw " << i;
        ASSERT_GE(drawn, 0);
        ASSERT_LT(drawn, bound);
    }
    EXPECT_EQ(random.Next(0), 0);
}

}  // namespace
