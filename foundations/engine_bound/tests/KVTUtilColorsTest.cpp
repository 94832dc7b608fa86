/*
 * Checks that random colours come from the shared generator, in a fixed channel order and within
 * the given limits.
 */
#include "foundations/engine_bound/KVTUtilColors.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundations/util/KVTRandom.h"
#include "foundations/util/KVTUtil.h"

namespace U = KVT::Common::KVTUtil;

TEST(KVTUtilColors, RandomColoursDrawRedGreenBlueInTheClosedRangeWithFullAlpha) {
    // Drawing three floats and then reseeding with the same number makes the colour repeat those
    // draws, which proves the order red, green, blue and that alpha uses no draw of its own value.
    U::GetSharedRandom().Reseed(7);
    const float a = U::GetRandomFloatInclusive(0.25f, 0.75f);
    const float b = U::GetRandomFloatInclusive(0.25f, 0.75f);
    const float c = U::GetRandomFloatInclusive(0.25f, 0.75f);
    U::GetSharedRandom().Reseed(7);
    EXPECT_EQ(U::GetRandomColor(0.25f, 0.75f), Engine::Color(a, b, c, 1.0f));

    float low = 1, high = 0;
    // 1500 draws should come within 0.01 of both limits. The seed above makes the run repeatable.
    for (int i = 0; i < 500; ++i) {
        const Engine::Color col = U::GetRandomColor(0.25f, 0.75f);
        for (float v : {col.r, col.g, col.b}) {
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    EXPECT_GE(low, 0.25f);
    EXPECT_LE(high, 0.75f);
    EXPECT_LT(low, 0.26f);
    EXPECT_GT(high, 0.74f);
    // An empty range gives its one value.
    EXPECT_EQ(U::GetRandomColor(0.5f, 0.5f), Engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}
