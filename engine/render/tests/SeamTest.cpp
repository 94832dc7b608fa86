#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/render/CameraProjection.h"
#include "engine/render/DrawList.h"
#include "engine/render/GleamBand.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"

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

// The gleam's band cut out of a quad's two triangles: the pieces of the two
// meet along the diagonal, and each triangle's rising and falling halves
// along the band's centre, so drawn together (translucently: a pixel drawn
// twice comes out lighter) they draw every pixel of the quad inside the band
// once. Quads upright on whole pixels (a button, its diagonal running
// through pixel centres) and a turned one, the band at several places.
TEST(GleamBand, PiecesOfAQuadsTwoTrianglesMeetAlongItsDiagonalAndTheCentre) {
    struct Quad {
        float x[4], y[4];
    };
    const Quad quads[] = {
        {{10, 70, 70, 10}, {10, 10, 70, 70}},
        {{3, 77, 77, 3}, {20, 20, 60, 60}},
        {{21, 41, 41, 21}, {5, 5, 75, 75}},
        {{12.3f, 66.8f, 71.1f, 8.4f}, {9.7f, 14.2f, 69.5f, 73.3f}},
    };
    constexpr int kSize = 80;
    const Color32 back(0, 0, 0, 255), once(128, 128, 128, 255);
    int missed = 0, twice = 0, inBand = 0;
    for (const Quad& q : quads) {
        ScreenVertex v[4];
        GleamBand::Frame frame;
        frame.minX = frame.minY = INFINITY;
        float maxX = -INFINITY, maxY = -INFINITY;
        for (int k = 0; k < 4; ++k) {
            v[k] = {q.x[k], q.y[k], Color32(255, 255, 255, 255), 0, 0};
            frame.minX = std::min(frame.minX, q.x[k]);
            frame.minY = std::min(frame.minY, q.y[k]);
            maxX = std::max(maxX, q.x[k]);
            maxY = std::max(maxY, q.y[k]);
        }
        frame.extent = maxX - frame.minX + (maxY - frame.minY);
        frame.halfWidth = 0.15f;
        for (int step = 0; step < 40; ++step) {
            const float centre = 0.05f + 0.0227f * static_cast<float>(step);
            frame.centre = centre;
            Texture target(kSize, kSize);
            target.Fill(back);
            SoftwareRenderDevice device(target);
            const int halves[2][3] = {{0, 1, 2}, {0, 2, 3}};
            for (const auto& corners : halves) {
                const ScreenVertex triangle[3] = {v[corners[0]], v[corners[1]], v[corners[2]]};
                GleamBand::Piece pieces[2];
                const int count = GleamBand::Clip(triangle, frame, pieces);
                for (int p = 0; p < count; ++p) {
                    // One light all over, so each pixel shows how often it was drawn.
                    for (ScreenVertex& corner : pieces[p].corners)
                        corner.colour = Color32(255, 255, 255, 128);
                    for (int i = 1; i + 1 < pieces[p].count; ++i) {
                        const int fan[] = {0, i, i + 1};
                        ASSERT_TRUE(device.Draw(nullptr, BlendMode::Alpha,
                                                std::span<const ScreenVertex>(pieces[p].corners, 5),
                                                fan));
                    }
                }
            }
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    const double px = x + 0.5, py = y + 0.5;
                    bool inside = true;
                    for (int k = 0; k < 4 && inside; ++k) {
                        const ScreenVertex &a = v[k], &b = v[(k + 1) % 4];
                        const double cross = (static_cast<double>(b.x) - a.x) * (py - a.y) -
                                             (static_cast<double>(b.y) - a.y) * (px - a.x);
                        inside = cross / std::hypot(static_cast<double>(b.x) - a.x,
                                                    static_cast<double>(b.y) - a.y) >
                                 0.01;
                    }
                    // Clear of the band's outer edges by a hundredth of a pixel.
                    const double s = (px - frame.minX + (py - frame.minY)) / frame.extent;
                    const double margin = 0.01 * 2 / frame.extent;
                    if (!inside || std::fabs(s - centre) > frame.halfWidth - margin) continue;
                    ++inBand;
                    const Color32 p = target.GetPixel(x, y);
                    missed += p == back;
                    twice += !(p == back) && !(p == once);
                }
        }
    }
    EXPECT_GT(inBand, 1000);
    EXPECT_EQ(missed, 0);
    EXPECT_EQ(twice, 0);
}

}  // namespace
}  // namespace Engine
