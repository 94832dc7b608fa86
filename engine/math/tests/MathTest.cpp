#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"

using namespace Engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST(QuaternionTest, EulerAnglesTurnTheBasisAxesByTheLeftHandRule) {
    // Positive z turns x toward y; positive x turns y toward z; positive y
    // turns z toward x.
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Up(), Vector3::Forward());
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    const Vector3 e{25, 140, -70};
    Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::Up()) *
                          Quaternion::AngleAxis(e.x, Vector3::Right()) *
                          Quaternion::AngleAxis(e.z, Vector3::Forward());
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Euler(e), composed));
    // A card turned to its back: first turned in the table plane, then about
    // the vertical axis, so its right edge ends up on the left.
    ExpectNear(Quaternion::Euler(0, 180, -90) * Vector3::Right(), Vector3(0, -1, 0));
    ExpectNear(Quaternion::Euler(0, 180, 0) * Vector3::Right(), -Vector3::Right());
    ExpectNear(Quaternion::Euler(0, 180, 0) * Vector3::Forward(), -Vector3::Forward());
}

TEST(QuaternionTest, ToEulerGivesBackCanonicalAnglesAndEquivalentRotations) {
    struct Case {
        Vector3 in;
        Vector3 expected;  // canonical [0, 360) form
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{0, 0, 30}, {0, 0, 30}},
        {{0, 0, -90}, {0, 0, 270}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-45, 200, 359}, {315, 200, 359}},
        {{0, 180, 330}, {0, 180, 330}},
        {{80, 10, 5}, {80, 10, 5}},
    };
    for (const auto& c : cases) {
        Vector3 out = Quaternion::Euler(c.in).ToEuler();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(Math::DeltaAngle(out[i], c.expected[i]), 0.0f, 2e-3f)
                << "axis " << i << " of " << c.in.x << "," << c.in.y << "," << c.in.z;
            EXPECT_GE(out[i], 0.0f);
            EXPECT_LT(out[i], 360.0f);
        }
    }
    // Out-of-range x and the straight-up/down case: any triple that gives the
    // same rotation is right.
    for (Vector3 e : {Vector3{120, 30, 40}, Vector3{90, 30, 20}, Vector3{-90, 10, 70}}) {
        Quaternion q = Quaternion::Euler(e);
        EXPECT_TRUE(Quaternion::Approximately(Quaternion::Euler(q.ToEuler()), q, 0.05f));
    }
}

TEST(QuaternionTest, LookFromToAndSlerp) {
    Quaternion look = Quaternion::LookRotation(Vector3::Right(), Vector3::Up());
    ExpectNear(look * Vector3::Forward(), Vector3::Right());
    ExpectNear(look * Vector3::Up(), Vector3::Up());
    for (Vector3 to : {Vector3{0, 1, 0}, Vector3{-1, 0, 0}, Vector3{0.3f, -0.2f, 0.9f}}) {
        ExpectNear(Quaternion::FromToRotation(Vector3::Right(), to) * Vector3::Right(),
                   to.Normalized());
    }
    Quaternion a = Quaternion::Euler(0, 0, 10), b = Quaternion::Euler(0, 0, 90);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 0, 50)), 0.0f,
                1e-2f);
    EXPECT_NEAR(Quaternion::Angle(a, b), 80.0f, 1e-3f);
}

TEST(Matrix4x4Test, TrsMapsPointsAndItsInverseUndoesIt) {
    const Vector3 t{1, -2, 3};
    const Quaternion r = Quaternion::Euler(30, 60, -15);
    const Vector3 s{2, 0.5f, 3};
    Matrix4x4 m = Matrix4x4::TRS(t, r, s);
    const Vector3 p{0.7f, -1.1f, 4};
    ExpectNear(m.MultiplyPoint3x4(p), t + r * Vector3::Scale(s, p));
    ExpectNear(m.MultiplyVector(p), r * Vector3::Scale(s, p));
    ExpectNear(m.MultiplyPoint(p), m.MultiplyPoint3x4(p));
    Matrix4x4 id = m.Inverse() * m;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(id(i, j), i == j ? 1.0f : 0.0f, 1e-5f);
    EXPECT_NEAR(m.Determinant(), 3.0f, 1e-4f);
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
}

TEST(Matrix4x4Test, ProjectionsMapNearAndFarToTheClipRange) {
    Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.5f, 100);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 0.5f}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 100}).z, 1.0f, 1e-4f);
    // The top edge of the field of view at distance 10.
    EXPECT_NEAR(p.MultiplyPoint({0, 10 * std::tan(30 * Math::DegToRad), 10}).y, 1.0f, 1e-5f);
    Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 0, 10);
    ExpectNear(o.MultiplyPoint({4, -3, 10}), {1, -1, 1});
    ExpectNear(o.MultiplyPoint({0, 0, 0}), {0, 0, -1});
}

TEST(GeometryTest, RectBoundsPlaneAndColour) {
    Rect r(1, 2, 3, 4);
    EXPECT_TRUE(r.Contains({1, 2}));
    EXPECT_FALSE(r.Contains({4, 2}));
    EXPECT_TRUE(r.Overlaps(Rect(3.5f, 5.5f, 1, 1)));
    EXPECT_FALSE(r.Overlaps(Rect(4, 2, 1, 1)));
    EXPECT_EQ(Rect::MinMax(1, 2, 4, 6), r);

    Bounds b({0, 0, 0}, {2, 2, 2});
    b.Encapsulate(Vector3{3, 0, 0});
    ExpectNear(b.Min(), {-1, -1, -1});
    ExpectNear(b.Max(), {3, 1, 1});
    float d = -1;
    EXPECT_TRUE(b.IntersectRay(Ray({-5, 0, 0}, {1, 0, 0}), d));
    EXPECT_NEAR(d, 4.0f, 1e-5f);
    EXPECT_FALSE(b.IntersectRay(Ray({-5, 2, 0}, {1, 0, 0}), d));
    EXPECT_FALSE(b.IntersectRay(Ray({-5, 0, 0}, {-1, 0, 0}), d));

    Plane table(Vector3{0, 0, -1}, Vector3{0, 0, 2});
    EXPECT_TRUE(table.Raycast(Ray({1, 1, -10}, {0, 0, 1}), d));
    EXPECT_NEAR(d, 12.0f, 1e-5f);
    EXPECT_FALSE(table.Raycast(Ray({1, 1, -10}, {1, 0, 0}), d));
    EXPECT_EQ(d, 0.0f);
    EXPECT_FALSE(table.Raycast(Ray({1, 1, -10}, {0, 0, -1}), d));
    EXPECT_NEAR(Plane({0, 0, 0}, {1, 0, 0}, {0, 1, 0}).normal.z, 1.0f, 1e-6f);

    EXPECT_EQ(Color32(Color(1, 0.5f, -2, 3)), Color32(255, 128, 0, 255));
    EXPECT_EQ(Color32::FromRgba(0x11223344).ToRgba(), 0x11223344u);
}
