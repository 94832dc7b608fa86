// Sprite masks: triangles cut to the inside or the outside of the masks'
// union (the two parts always make the whole, overlapping masks never count
// twice), and renderers in a scene drawn only inside or only outside a mask.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteMaskClip.h"
#include "engine/render/Texture.h"
#include "engine/render/tests/PixelStage.h"

namespace Engine {
namespace {

using Interaction = SpriteMaskInteraction;

float Area(const std::vector<ScreenVertex>& v, const std::vector<int>& idx) {
    float area = 0;
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        const ScreenVertex &a = v[idx[t]], &b = v[idx[t + 1]], &c = v[idx[t + 2]];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
}

MaskTriangle Tri(float x0, float y0, float x1, float y1, float x2, float y2) {
    return {Vector2(x0, y0), Vector2(x1, y1), Vector2(x2, y2)};
}

// The 10 x 10 square at the origin as two triangles.
std::vector<ScreenVertex> Square() {
    std::vector<ScreenVertex> v(4);
    const float xy[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int i = 0; i < 4; ++i) {
        v[i].x = xy[i][0];
        v[i].y = xy[i][1];
        v[i].u = xy[i][0] / 10;
        v[i].colour = Color32(255, 255, 255, 255);
    }
    return v;
}

TEST(SpriteMaskClipTest, InsideAndOutsideAlwaysMakeTheWholeAndOverlapsCountOnce) {
    const std::vector<int> square = {0, 1, 2, 0, 2, 3};
    struct Case {
        const char* what;
        std::vector<MaskTriangle> masks;
        float inside;
    };
    const std::vector<Case> cases = {
        {"no mask", {}, 0},
        {"covering all", {Tri(-5, -5, 40, -5, -5, 40)}, 100},
        {"far away", {Tri(50, 50, 60, 50, 50, 60)}, 0},
        {"left half, clockwise", {Tri(0, 0, 0, 10, 5, 10), Tri(0, 0, 5, 10, 5, 0)}, 50},
        {"the same half twice",
         {Tri(0, 0, 5, 0, 5, 10), Tri(0, 0, 5, 10, 0, 10), Tri(0, 0, 5, 0, 5, 10)},
         50},
        {"a corner triangle", {Tri(0, 0, 4, 0, 0, 4)}, 8},
        {"degenerate", {Tri(0, 0, 5, 5, 10, 10)}, 0},
    };
    const auto vertices = Square();
    SpriteMaskClipper clipper;
    for (const Case& c : cases) {
        std::vector<ScreenVertex> inV, outV, allV;
        std::vector<int> inI, outI, allI;
        clipper.Clip(vertices, square, c.masks, Interaction::VisibleInsideMask, inV, inI);
        clipper.Clip(vertices, square, c.masks, Interaction::VisibleOutsideMask, outV, outI);
        clipper.Clip(vertices, square, c.masks, Interaction::None, allV, allI);
        EXPECT_NEAR(Area(inV, inI), c.inside, 1e-3f) << c.what;
        EXPECT_NEAR(Area(outV, outI), 100 - c.inside, 1e-3f) << c.what;
        EXPECT_NEAR(Area(allV, allI), 100, 1e-3f) << c.what;
        // Texture coordinates follow the cut: u stays x / 10.
        for (const ScreenVertex& v : inV) EXPECT_NEAR(v.u, v.x / 10, 1e-5f) << c.what;
    }
    // Indices out of range are skipped, not read.
    std::vector<ScreenVertex> v;
    std::vector<int> i;
    clipper.Clip(vertices, std::vector<int>{0, 1, 7}, {}, Interaction::None, v, i);
    EXPECT_TRUE(i.empty());
}

struct MaskStage : Testing::PixelStage {
    MaskStage() : PixelStage("mask") {}
    // A band across the whole target, drawn as the interaction says.
    LineRenderer& Band(Color colour, Interaction interaction, int order) {
        auto& line = world.CreateObject("Band").Add<LineRenderer>();
        line.SetWidth(40);
        line.AddLine({-20, 0, 0}, {20, 0, 0}, colour);
        line.SetMaskInteraction(interaction);
        line.SetSortingOrder(order);
        return line;
    }
    Color32 At(int x, int y) {
        Render();
        return PixelStage::At(x, y);
    }
};

TEST(SpriteMaskTest, RenderersDrawOnlyInsideOrOnlyOutsideTheirCamerasMasks) {
    MaskStage s;
    s.Band(Color(1, 0, 0, 1), Interaction::VisibleOutsideMask, 0);  // locked
    s.Band(Color(0, 1, 0, 1), Interaction::VisibleInsideMask, 1);   // filled
    // No mask yet: the outside band everywhere, the inside one nowhere.
    EXPECT_EQ(s.At(-10, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(s.At(10, 0), Color32(255, 0, 0, 255));

    Object& holder = s.world.CreateObject("Mask");
    auto& mask = holder.Add<SpriteMask>();
    mask.SetSize({20, 40});
    holder.GetTransform().SetLocalPosition({-10, 0, 0});  // the left half
    EXPECT_EQ(s.At(-10, 0), Color32(0, 255, 0, 255));
    EXPECT_EQ(s.At(10, 0), Color32(255, 0, 0, 255));

    // A shape of its own: a triangle over the right half's top corner.
    const std::vector<Vector3> corner = {{10, 20, 0}, {30, 20, 0}, {30, 0, 0}};
    mask.SetShape(corner, std::vector<int>{0, 1, 2});
    EXPECT_EQ(s.At(-10, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(s.At(17, 15), Color32(0, 255, 0, 255));
    // An empty shape gives the rectangle back.
    mask.SetShape({}, {});
    EXPECT_FALSE(mask.HasCustomShape());
    EXPECT_EQ(s.At(-10, 0), Color32(0, 255, 0, 255));
}

// A quad cut by masks (a triangle, a quad of two as a sweeping fill's, or
// both) whose edges cross its diagonal: the pieces of its two triangles meet
// there as the triangles did, and nothing is cut along a mask quad's own
// diagonal, so the inside and the outside drawn together (translucently: a
// pixel drawn twice comes out lighter) draw every pixel of the quad once.
// Quads and mask quads upright on whole pixels (their diagonals may run
// through pixel centres) and turned, seeded.
TEST(SpriteMaskClipTest, PiecesOfAQuadsTwoTrianglesMeetAlongItsDiagonal) {
    constexpr int kW = 96, kH = 96;
    const Color32 back(0, 0, 0, 255), half(255, 255, 255, 128), once(128, 128, 128, 255);
    std::uint32_t seed = 11;
    const auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1 << 24);
    };
    int missed = 0, twice = 0, quads = 0;
    std::string first;
    for (int q = 0; q < 2000; ++q) {
        // A convex quad around the middle, and masks across it.
        std::vector<ScreenVertex> v(4);
        if (q % 2 == 0) {
            // Upright on whole pixels (a sprite on the UI): its diagonal runs
            // through pixel centres when it is square.
            const float x0 = std::floor(8 + 20 * next()), y0 = std::floor(8 + 20 * next());
            const float side = std::floor(30 + 40 * next());
            const float x1 = x0 + side,
                        y1 = y0 + (q % 4 == 0 ? side : std::floor(30 + 40 * next()));
            const float xy[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            for (int k = 0; k < 4; ++k) v[k].x = xy[k][0], v[k].y = xy[k][1];
        } else {
            const float cx = 48 + 8 * next(), cy = 48 + 8 * next();
            for (int k = 0; k < 4; ++k) {
                const float angle = (static_cast<float>(k) + 0.5f * next()) * 1.5707964f;
                const float r = 20 + 20 * next();
                v[k].x = cx + r * std::cos(angle);
                v[k].y = cy + r * std::sin(angle);
            }
        }
        for (ScreenVertex& corner : v) corner.colour = half;
        std::vector<MaskTriangle> masks;
        const auto corner = [&] { return Vector2(20 + 56 * next(), 20 + 56 * next()); };
        if (q % 3 != 1) {
            const Vector2 a = corner(), b = corner(), c = corner();
            masks.push_back({a, b, c});
        }
        if (q % 3 != 0) {
            Vector2 a, b, c, d;
            if (q % 2 == 0) {
                // Upright on whole pixels and square: its diagonal runs
                // through pixel centres.
                const float x = std::floor(10 + 30 * next()), y = std::floor(10 + 30 * next());
                const float side = std::floor(20 + 40 * next());
                a = {x, y}, b = {x + side, y}, c = {x + side, y + side}, d = {x, y + side};
            } else {
                const Vector2 at = corner(), along(20 * next() - 10, 20 * next() - 10);
                const Vector2 across(-along.y * 1.7f, along.x * 1.7f);
                a = at - across, b = at + along * 2 - across, c = at + along * 2 + across;
                d = at + across;
            }
            masks.push_back({a, b, c});
            masks.push_back({a, c, d});
        }
        Texture target(kW, kH);
        target.Fill(back);
        SoftwareRenderDevice device(target);
        SpriteMaskClipper clipper;
        const std::vector<int> quad = {0, 1, 2, 0, 2, 3};
        for (Interaction side : {Interaction::VisibleInsideMask, Interaction::VisibleOutsideMask}) {
            std::vector<ScreenVertex> pieces;
            std::vector<int> indices;
            clipper.Clip(v, quad, masks, side, pieces, indices);
            // Each piece alone: no batch order to lean on.
            for (std::size_t t = 0; t + 2 < indices.size(); t += 3)
                ASSERT_TRUE(device.Draw(nullptr, BlendMode::Alpha, pieces,
                                        std::span<const int>(indices).subspan(t, 3)));
        }
        const auto distance = [&](int k, double px, double py) {
            const ScreenVertex &a = v[k], &b = v[(k + 1) % 4];
            const double cross = (static_cast<double>(b.x) - a.x) * (py - a.y) -
                                 (static_cast<double>(b.y) - a.y) * (px - a.x);
            return cross /
                   std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
        };
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                bool inside = true;
                for (int k = 0; k < 4 && inside; ++k) inside = distance(k, x + 0.5, y + 0.5) > 0.01;
                const Color32 p = target.GetPixel(x, y);
                if (!inside) continue;
                if (p == back && missed++ == 0)
                    first = std::to_string(q) + ": " + std::to_string(x) + ", " + std::to_string(y);
                twice += !(p == back) && !(p == once);
            }
        ++quads;
    }
    EXPECT_EQ(missed, 0) << "first in quad " << first;
    EXPECT_EQ(twice, 0);
}

}  // namespace
}  // namespace Engine
