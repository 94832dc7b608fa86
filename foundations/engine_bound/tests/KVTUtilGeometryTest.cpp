#include "foundations/engine_bound/KVTUtilGeometry.h"

#include <gtest/gtest.h>

namespace {

namespace U = KVT::Common::KVTUtil;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

TEST(KVTUtilGeometryTest, Rectangles) {
    Rect a(0, 0, 2, 2);
    U::ExpandRectToContainRect(a, Rect(-1, 1, 1, 4));
    EXPECT_EQ(a, Rect(-1, 0, 3, 5));
    U::ExpandRectToContainRect(a, Rect(0, 0, 1, 1));  // already inside
    EXPECT_EQ(a, Rect(-1, 0, 3, 5));

    EXPECT_EQ(U::CreateRectWithSizeAndCenter(Vector2(4, 2), Vector2(1, 1)), Rect(-1, 0, 4, 2));
    EXPECT_EQ(U::CreateRectWithSizeAndCenter(4, 2, 1, 1), Rect(-1, 0, 4, 2));

    const Rect r(0, 0, 4, 2);
    struct Case {
        Vector2 point;
        float distance;
    };
    for (const Case c : {Case{{1, 1}, 0}, Case{{4, 2}, 0}, Case{{7, 6}, 5}, Case{{-2, 1}, 2}}) {
        EXPECT_FLOAT_EQ(U::DistPointRect(c.point, r), c.distance) << c.point.x << "," << c.point.y;
    }
}

TEST(KVTUtilGeometryTest, ComparisonsAndRanges) {
    EXPECT_TRUE(U::Approximately(1.0f, 1.05f, 0.1f));
    EXPECT_FALSE(U::Approximately(1.0f, 1.5f, 0.5f));  // strictly below
    EXPECT_TRUE(U::Approximately(Vector3(1, 2, 3), Vector3(1.01f, 2, 2.99f), 0.02f));
    EXPECT_FALSE(U::Approximately(Vector3(1, 2, 3), Vector3(1, 2, 3.5f), 0.1f));
    EXPECT_EQ(U::Abs(Vector3(-1, 2, -3)), Vector3(1, 2, 3));

    struct Case {
        const char* name;
        float got;
        float expected;
    };
    const Case cases[] = {
        {"TranslateRange", U::TranslateRange(5, 0, 10, 100, 200), 150},
        {"TranslateRange unclamped", U::TranslateRange(20, 0, 10, 100, 200), 300},
        {"TranslateRange empty source", U::TranslateRange(5, 3, 3, 100, 200), 100},
        {"InverseLerpUnclamped", U::InverseLerpUnclamped(2, 4, 5), 1.5f},
        {"InverseLerpUnclamped equal", U::InverseLerpUnclamped(2, 2, 5), 0},
        {"MapValueUnclamped", U::MapValueUnclamped(15, 10, 20, 0, -1), -0.5f},
        {"MapValueUnclamped beyond", U::MapValueUnclamped(30, 10, 20, 0, 1), 2},
        {"MapValueUnclamped equal", U::MapValueUnclamped(30, 10, 10, 7, 9), 7},
        {"MapValueClamped beyond", U::MapValueClamped(30, 10, 20, 0, 1), 1},
        {"MapValueClamped before", U::MapValueClamped(0, 10, 20, 5, 6), 5},
        {"MapValueClamped equal", U::MapValueClamped(30, 10, 10, 7, 9), 7},
        {"field of view", U::CalculateCameraVerticalFieldOfView(10, 20), 90},
        {"distance", U::CalculateCameraDistance(90, 20), 10},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-4f) << c.name;
    // The two camera functions are inverses.
    EXPECT_NEAR(U::CalculateCameraDistance(U::CalculateCameraVerticalFieldOfView(7, 3), 3), 7,
                1e-4f);
}

}  // namespace
