#include "foundations/core/KVTTimeVals.h"

#include <gtest/gtest.h>

#include <algorithm>

using KVT::Common::KVTTimeVals;

TEST(KVTTimeVals, KeepsItsStepsAndMultipliesComponentwise) {
    // A 0.5 s frame as the game manager builds it: the game step is clamped, the real one not.
    const float frame = 0.5f;
    const KVTTimeVals tv(std::min(frame, 0.2f), frame);
    EXPECT_FLOAT_EQ(tv.deltaGameTime(), 0.2f);
    EXPECT_FLOAT_EQ(tv.deltaRealTime(), 0.5f);

    const KVTTimeVals zeroed = KVTTimeVals::ZERO * tv;
    EXPECT_EQ(zeroed.deltaGameTime(), 0.0f);
    EXPECT_EQ(zeroed.deltaRealTime(), 0.0f);
    const KVTTimeVals same = KVTTimeVals::ONE * tv;
    EXPECT_EQ(same.deltaGameTime(), tv.deltaGameTime());
    EXPECT_EQ(same.deltaRealTime(), tv.deltaRealTime());

    const KVTTimeVals scaled = tv * KVTTimeVals(2.0f, 3.0f);
    EXPECT_FLOAT_EQ(scaled.deltaGameTime(), 0.4f);
    EXPECT_FLOAT_EQ(scaled.deltaRealTime(), 1.5f);

    // No clamping of its own: a large or negative step is kept as given.
    const KVTTimeVals raw(5.0f, -1.0f);
    EXPECT_EQ(raw.deltaGameTime(), 5.0f);
    EXPECT_EQ(raw.deltaRealTime(), -1.0f);
}
