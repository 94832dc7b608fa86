// The shared shapes where they are easy to get wrong: which part of a ring
// an arc covers, for start angles anywhere and spans up to the whole ring.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tools/art_common/IconShapes.h"

namespace ArtTools {
namespace {

// Whether the arc covers its ring at the angle (degrees, counter-clockwise
// on screen from the right).
bool Covers(const Shape& arc, float degrees) {
    const float a = degrees * kPi / 180.0f;
    return arc(32 + 20 * std::cos(a), 32 - 20 * std::sin(a));
}

TEST(IconShapesArc, CoversExactlyItsAnglesWhereverItStarts) {
    struct Case {
        float a0, a1;
        const char* covered;  // of 45, 135, 225 and 315 degrees
    };
    for (const Case c : {Case{0, 180, "1100"}, Case{-90, 90, "1001"}, Case{90, 270, "0110"},
                         Case{180, 360, "0011"}, Case{270, 450, "1001"}, Case{-270, -90, "0110"},
                         Case{-450, -270, "1001"}, Case{60, 330, "0111"}, Case{0, 360, "1111"},
                         Case{-30, 400, "1111"}, Case{100, 120, "0000"}}) {
        const Shape arc = Arc(32, 32, 20, 4, c.a0, c.a1);
        std::string got;
        for (float d : {45.0f, 135.0f, 225.0f, 315.0f}) got += Covers(arc, d) ? '1' : '0';
        EXPECT_EQ(got, c.covered) << c.a0 << ".." << c.a1;
    }
}

TEST(IconShapesArc, DrawsOnlyItsRingWidthAndItsEnds) {
    const Shape arc = Arc(32, 32, 20, 4, 0, 90);
    EXPECT_TRUE(arc(32 + 20 * std::cos(0.1f), 32 - 20 * std::sin(0.1f)));
    EXPECT_TRUE(arc(32 + 21.5f * std::cos(0.7f), 32 - 21.5f * std::sin(0.7f)));
    EXPECT_FALSE(arc(32 + 23 * std::cos(0.7f), 32 - 23 * std::sin(0.7f)));
    EXPECT_FALSE(arc(32, 32));
    // Just past each end, on the ring.
    EXPECT_FALSE(arc(32 + 20 * std::cos(-0.05f), 32 - 20 * std::sin(-0.05f)));
    EXPECT_FALSE(arc(32 + 20 * std::cos(1.62f), 32 - 20 * std::sin(1.62f)));
}

}  // namespace
}  // namespace ArtTools
