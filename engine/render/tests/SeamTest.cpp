#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/CameraProjection.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTarget.h"

namespace Engine {
namespace {

constexpr Color32 kBackground(10, 20, 30);

// Quads tilted away from a perspective camera are cut into pieces of nearly
// constant depth, each of their triangles by how much its own depth varies
// (so the two may be cut into different numbers, whose corners along the
// diagonal do not match). The pieces must still meet along the diagonal and
// each other: every pixel whose centre lies inside the quad as projected (a
// fiftieth of a pixel in from its edges) is drawn. Named poses, some cut
// alike and some not, then seeded random ones.
TEST(DrawList, QuadsTiltedInPerspectiveAreCutIntoPiecesWithoutCracks) {
    struct Tilt {
        const char* what;
        Vector3 position;
        Vector3 euler;  // degrees
        float width, height;
    };
    std::vector<Tilt> tilts = {
        {"leaning back", {0, 0, 6}, {60, 0, 0}, 8, 8},
        {"turned and leaning", {0.3f, -0.2f, 5}, {50, 35, 10}, 6, 9},
        {"almost edge-on", {0, 0.4f, 7}, {80, 20, 0}, 10, 10},
        {"a long strip off centre", {-1.5f, 1, 9}, {70, -15, 30}, 3, 20},
        {"tilted a little", {0, 0, 12}, {8, 9, 0}, 9, 9},
        {"tilted a little more", {0.2f, 0.1f, 10}, {14, -12, 3}, 9, 8},
        {"tilted about a diagonal", {-0.1f, 0.3f, 9}, {20, 20, 0}, 8, 8},
    };
    std::uint32_t seed = 7;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1 << 24);
    };
    for (int i = 0; i < 200; ++i)
        tilts.push_back({"random",
                         {next() * 2 - 1, next() * 2 - 1, 6 + next() * 8},
                         {next() * 80 - 40, next() * 80 - 40, next() * 90},
                         3 + next() * 6,
                         3 + next() * 6});
    CameraSettings s;
    s.orthographic = false;
    s.fieldOfView = 60;
    s.nearClip = 0.3f;
    constexpr int kW = 160, kH = 120;
    CameraProjection camera;
    camera.Update(s, {}, Quaternion::Identity(), kW, kH);
    for (std::size_t i = 0; i < tilts.size(); ++i) {
        const Tilt& t = tilts[i];
        SCOPED_TRACE(std::string(t.what) + " " + std::to_string(i));
        RenderTarget target(kW, kH);
        DrawList list;
        list.Begin(camera);
        const Mesh quad = Mesh::Quad(t.width, t.height);
        const Matrix4x4 place = Matrix4x4::TRS(t.position, Quaternion::Euler(t.euler), {1, 1, 1});
        Material white;
        ASSERT_TRUE(list.AddMesh(quad, place, white, {}));
        target.Device().Clear(kBackground);
        list.Sort();
        list.Submit(target.Device());
        target.FinishDrawing();
        // The quad's corners on the target, rows from the top.
        double cx[4], cy[4];
        const float hw = t.width / 2, hh = t.height / 2;
        const Vector3 corners[4] = {{-hw, -hh, 0}, {hw, -hh, 0}, {hw, hh, 0}, {-hw, hh, 0}};
        for (int k = 0; k < 4; ++k) {
            const Vector3 p = camera.WorldToScreenPoint(place.MultiplyPoint3x4(corners[k]));
            ASSERT_GT(p.z, s.nearClip);
            cx[k] = p.x;
            cy[k] = kH - p.y;
        }
        double area = 0;
        for (int k = 0; k < 4; ++k) area += cx[k] * cy[(k + 1) % 4] - cx[(k + 1) % 4] * cy[k];
        const auto inside = [&](double px, double py) {
            for (int k = 0; k < 4; ++k) {
                const int j = (k + 1) % 4;
                const double cross =
                    (cx[j] - cx[k]) * (py - cy[k]) - (cy[j] - cy[k]) * (px - cx[k]);
                const double distance = cross / std::hypot(cx[j] - cx[k], cy[j] - cy[k]);
                if ((area > 0 ? distance : -distance) < 0.02) return false;
            }
            return true;
        };
        int covered = 0, missed = 0;
        std::string first;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                if (!inside(x + 0.5, y + 0.5)) continue;
                ++covered;
                if (target.ReadPixel(x, y) == kBackground) {
                    if (missed++ == 0) first = std::to_string(x) + ", " + std::to_string(y);
                }
            }
        EXPECT_GT(covered, 200);
        EXPECT_EQ(missed, 0) << "first at " << first;
    }
}

}  // namespace
}  // namespace Engine
