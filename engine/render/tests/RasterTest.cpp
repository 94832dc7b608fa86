#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/RasterAvx2.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RowCoverage.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr Color32 kBack(0, 0, 0, 255);

ScreenVertex V(float x, float y, Color32 c = Color32(255, 255, 255, 255), float u = 0,
               float v = 0) {
    return {x, y, c, u, v};
}

// A quad from (x0, y0) to (x1, y1) as two triangles sharing a diagonal.
void Quad(RenderDevice& d, float x0, float y0, float x1, float y1, Color32 c, BlendMode blend,
          const Texture* tex = nullptr) {
    const ScreenVertex v[] = {V(x0, y0, c, 0, 0), V(x1, y0, c, 1, 0), V(x1, y1, c, 1, 1),
                              V(x0, y1, c, 0, 1)};
    const int idx[] = {0, 1, 2, 0, 2, 3};
    ASSERT_TRUE(d.Draw(tex, blend, v, idx));
}

int CountNot(const Texture& t, Color32 c) {
    int n = 0;
    for (Color32 p : t.Pixels()) n += !(p == c);
    return n;
}

TEST(SoftwareRaster, CoversPixelCentresAndDrawsSharedEdgesOnce) {
    RenderTarget target(16, 16);
    target.Device().Clear(kBack);
    // Half-transparent white: a pixel blended twice would come out brighter.
    Quad(target.Device(), 2, 3, 10, 7, Color32(255, 255, 255, 128), BlendMode::Alpha);
    EXPECT_EQ(CountNot(target, kBack), 8 * 4);  // exactly x 2..9, y 3..6
    for (int y = 3; y < 7; ++y)
        for (int x = 2; x < 10; ++x)
            EXPECT_EQ(target.GetPixel(x, y), Color32(128, 128, 128, 255)) << x << "," << y;
    // A fan of triangles around a centre: every pixel once.
    target.Device().Clear(kBack);
    const ScreenVertex fan[] = {
        V(8, 8, Color32(255, 255, 255, 128)), V(1.3f, 1.7f, Color32(255, 255, 255, 128)),
        V(14.6f, 2.2f, Color32(255, 255, 255, 128)), V(13.9f, 14.1f, Color32(255, 255, 255, 128)),
        V(2.1f, 13.4f, Color32(255, 255, 255, 128))};
    const int idx[] = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1};
    target.Device().Draw(nullptr, BlendMode::Alpha, fan, idx);
    for (Color32 p : target.Pixels()) EXPECT_TRUE(p == kBack || p == Color32(128, 128, 128, 255));
}

// The corners' order does not change which pixels a triangle covers, also
// when a horizontal top edge comes after a sloped one.
TEST(SoftwareRaster, CoverageIgnoresCornerOrder) {
    const ScreenVertex tri[] = {V(1, 2.2f), V(12, 2.2f), V(3, 13.7f), V(14.5f, 9.3f)};
    const int triangles[][3] = {{0, 1, 2}, {1, 3, 2}};
    for (const auto& t : triangles) {
        std::vector<Color32> first;
        for (int turn = 0; turn < 3; ++turn) {
            const int order[] = {t[turn], t[(turn + 1) % 3], t[(turn + 2) % 3]};
            RenderTarget target(16, 16);
            target.Device().Clear(kBack);
            ASSERT_TRUE(target.Device().Draw(nullptr, BlendMode::Opaque, tri, order));
            const std::vector<Color32> pixels(target.Pixels().begin(), target.Pixels().end());
            if (turn == 0) first = pixels;
            EXPECT_TRUE(pixels == first) << t[0] << t[1] << t[2] << " turned " << turn;
        }
    }
}

TEST(SoftwareRaster, ClipWindingAndBadInput) {
    RenderTarget target(16, 16);
    target.Device().Clear(kBack);
    target.Device().SetClip(4, 4, 4, 4);
    Quad(target.Device(), -10, -10, 30, 30, Color32(255, 0, 0, 255), BlendMode::Opaque);
    EXPECT_EQ(CountNot(target, kBack), 16);
    EXPECT_EQ(target.GetPixel(4, 4), Color32(255, 0, 0, 255));
    EXPECT_EQ(target.GetPixel(8, 8), kBack);
    target.Device().ResetClip();
    // Either winding draws (culling is the draw list's business).
    target.Device().Clear(kBack);
    const ScreenVertex ccw[] = {V(0, 0), V(0, 8), V(8, 0)};
    const int one[] = {0, 1, 2};
    target.Device().Draw(nullptr, BlendMode::Opaque, ccw, one);
    EXPECT_GT(CountNot(target, kBack), 20);
    // Out-of-range indices refuse the batch; degenerate and non-finite triangles draw nothing.
    const int bad[] = {0, 1, 7};
    EXPECT_FALSE(target.Device().Draw(nullptr, BlendMode::Opaque, ccw, bad));
    // A batch refused for a bad index draws none of it, good triangles before it neither.
    target.Device().Clear(kBack);
    const int goodThenBad[] = {0, 1, 2, 0, 1, 9};
    EXPECT_FALSE(target.Device().Draw(nullptr, BlendMode::Opaque, ccw, goodThenBad));
    EXPECT_EQ(CountNot(target, kBack), 0);
    target.Device().Clear(kBack);
    const ScreenVertex flat[] = {V(0, 0), V(4, 4), V(8, 8), V(NAN, 1), V(3, 3), V(1e30f, -1e30f)};
    const int tris[] = {0, 1, 2, 3, 4, 5};
    EXPECT_TRUE(target.Device().Draw(nullptr, BlendMode::Opaque, flat, tris));
    EXPECT_EQ(CountNot(target, kBack), 0);
}

TEST(SoftwareRaster, SamplingAndBlending) {
    // A 4x1 texture: black, white, black, white; drawn 8 pixels wide.
    auto tex = std::make_shared<Texture>(4, 1);
    for (int x = 0; x < 4; ++x)
        tex->SetPixel(x, 0, x % 2 ? Color32(255, 255, 255) : Color32(0, 0, 0));
    RenderTarget target(8, 1);
    tex->SetFilter(TextureFilter::Point);
    Quad(target.Device(), 0, 0, 8, 1, Color32(255, 255, 255, 255), BlendMode::Opaque, tex.get());
    const int nearest[] = {0, 0, 255, 255, 0, 0, 255, 255};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(target.GetPixel(x, 0).r, nearest[x]) << x;
    tex->SetFilter(TextureFilter::Bilinear);
    Quad(target.Device(), 0, 0, 8, 1, Color32(255, 255, 255, 255), BlendMode::Opaque, tex.get());
    // Pixel 1's centre lies a quarter of the way from texel 0's centre to texel 1's.
    EXPECT_NEAR(target.GetPixel(1, 0).r, 64, 2);
    EXPECT_NEAR(target.GetPixel(2, 0).r, 191, 2);
    EXPECT_EQ(target.GetPixel(0, 0).r, 0);  // clamped at the edge

    // Inside a larger texture (no edge clamping on the way): a 4x4 ramp in x,
    // its middle half drawn 8 pixels wide.
    auto ramp4 = std::make_shared<Texture>(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            ramp4->SetPixel(x, y, Color32(static_cast<std::uint8_t>(x * 80), 0, 0));
    RenderTarget eight(8, 8);
    const Color32 w(255, 255, 255, 255);
    const ScreenVertex mid[] = {V(0, 0, w, 0.25f, 0.25f), V(8, 0, w, 0.75f, 0.25f),
                                V(8, 8, w, 0.75f, 0.75f), V(0, 8, w, 0.25f, 0.75f)};
    const int quad[] = {0, 1, 2, 0, 2, 3};
    eight.Device().Draw(ramp4.get(), BlendMode::Alpha, mid, quad);
    // Pixel 3: u = 1.875 texels, 0.375 of the way from texel 1 (80) to texel 2 (160).
    EXPECT_NEAR(eight.GetPixel(3, 3).r, 110, 2);
    EXPECT_NEAR(eight.GetPixel(0, 5).r, 50, 2);   // u = 1.125: 0.625 of texel 0 -> 1
    EXPECT_NEAR(eight.GetPixel(7, 1).r, 190, 2);  // u = 2.875: 0.375 of texel 2 -> 3

    // Vertex colours interpolate; additive adds and saturates.
    RenderTarget wide(9, 1);
    wide.Device().Clear(kBack);
    const ScreenVertex ramp[] = {V(0, 0, Color32(0, 0, 0, 255)), V(9, 0, Color32(255, 0, 0, 255)),
                                 V(9, 1, Color32(255, 0, 0, 255)), V(0, 1, Color32(0, 0, 0, 255))};
    const int idx[] = {0, 1, 2, 0, 2, 3};
    wide.Device().Draw(nullptr, BlendMode::Opaque, ramp, idx);
    EXPECT_NEAR(wide.GetPixel(4, 0).r, 128, 2);
    EXPECT_LT(wide.GetPixel(0, 0).r, 20);
    Quad(wide.Device(), 0, 0, 9, 1, Color32(200, 10, 0, 255), BlendMode::Additive);
    EXPECT_EQ(wide.GetPixel(8, 0).r, 255);
    EXPECT_EQ(wide.GetPixel(8, 0).g, 10);
}

// Every pixel of a wide textured quad, which the rasteriser draws several
// pixels at a time, against the per-pixel rule: point takes the texel the
// centre falls in, bilinear blends its four neighbours (each step rounding
// down, edges clamped); translucent and clear texels blend over black.
TEST(SoftwareRaster, WideSpansMatchThePerPixelRule) {
    constexpr int kW = 16, kH = 8;  // drawn twice as wide
    auto tex = std::make_shared<Texture>(kW, kH);
    std::uint32_t seed = 12345;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const auto byte = [&](int shift) { return static_cast<std::uint8_t>(seed >> shift); };
            const int kind = (x * 7 + y * 3) % 11;  // mostly opaque, some clear or translucent
            const std::uint8_t a = kind == 0 ? 0 : kind == 1 ? byte(0) : 255;
            tex->SetPixel(x, y, Color32(byte(24), byte(16), byte(8), a));
        }
    auto at = [&](int x, int y) {
        return tex->GetPixel(std::clamp(x, 0, kW - 1), std::min(y, kH - 1));
    };
    auto lerp = [](int p, int q, int w) { return (p * (256 - w) + q * w) >> 8; };
    auto over = [](Color32 s) {  // alpha blend over opaque black
        if (s.a == 0) return kBack;
        const auto mix = [&](int c) { return static_cast<std::uint8_t>((c * s.a + 127) / 255); };
        return s.a == 255 ? s : Color32(mix(s.r), mix(s.g), mix(s.b), 255);
    };
    // Pixel (i, j)'s centre lands at texel coordinates (i / 2 + 0.1, j + 1.1).
    const Color32 w(255, 255, 255, 255);
    const ScreenVertex v[] = {
        V(0, 0, w, -0.15f / kW, 0.6f / kH), V(2 * kW, 0, w, 15.85f / kW, 0.6f / kH),
        V(2 * kW, kH, w, 15.85f / kW, 8.6f / kH), V(0, kH, w, -0.15f / kW, 8.6f / kH)};
    const int quad[] = {0, 1, 2, 0, 2, 3};
    for (TextureFilter filter : {TextureFilter::Point, TextureFilter::Bilinear}) {
        tex->SetFilter(filter);
        RenderTarget target(2 * kW, kH);
        target.Device().Clear(kBack);
        ASSERT_TRUE(target.Device().Draw(tex.get(), BlendMode::Alpha, v, quad));
        for (int j = 0; j < kH; ++j)
            for (int i = 0; i < 2 * kW; ++i) {
                Color32 src = at(i / 2, j + 1);
                if (filter == TextureFilter::Bilinear) {
                    // Less half a texel: (i / 2 - 0.4, j + 0.6), weights in 256ths.
                    const int x = i % 2 ? i / 2 : i / 2 - 1, wx = i % 2 ? 25 : 153, wy = 153;
                    const Color32 q[] = {at(x, j), at(x + 1, j), at(x, j + 1), at(x + 1, j + 1)};
                    auto channel = [&](std::uint8_t Color32::*c) {
                        return static_cast<std::uint8_t>(
                            lerp(lerp(q[0].*c, q[1].*c, wx), lerp(q[2].*c, q[3].*c, wx), wy));
                    };
                    src = Color32(channel(&Color32::r), channel(&Color32::g), channel(&Color32::b),
                                  channel(&Color32::a));
                }
                EXPECT_EQ(target.GetPixel(i, j), over(src))
                    << (filter == TextureFilter::Point ? "point " : "bilinear ") << i << "," << j;
            }
    }
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// A scatter of overlapping rotated, scaled quads in one batch: opaque ones
// (which hide what the batch drew under them), translucent ones and some
// with vertex colours, over an opaque or a partly clear texture, every
// sampling and blend. The batch must come out exactly as the same triangles
// drawn one call each (where nothing can hide anything), also under a clip.
TEST(SoftwareRaster, HiddenPixelsOfABatchAreSkippedWithoutChangingAny) {
    constexpr int kW = 97, kH = 61;
    std::uint32_t seed = 777;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    auto unit = [&] { return static_cast<float>(next() % 10000) / 10000.0f; };
    Texture opaque(40, 24), holes(40, 24);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x) {
            const auto r = static_cast<std::uint8_t>(next()), g = static_cast<std::uint8_t>(next());
            opaque.SetPixel(x, y, Color32(r, g, static_cast<std::uint8_t>(x * 6), 255));
            holes.SetPixel(x, y, Color32(r, g, 9, (x / 4 + y / 4) % 5 == 0 ? 0 : 255));
        }
    struct Scene {
        std::vector<ScreenVertex> vertices;
        std::vector<int> indices;
    };
    // kind 0: opaque white corners; 1: one translucent corner; 2: varying opaque colours.
    auto build = [&](const std::vector<int>& kinds, float size) {
        Scene s;
        for (int kind : kinds) {
            const float cx = unit() * kW, cy = unit() * kH, angle = unit() * 6.283f;
            const float hw = size * (4 + unit() * 20), hh = size * (4 + unit() * 14);
            const float u0 = unit() * 0.5f, v0 = unit() * 0.5f, du = 0.1f + unit() * 0.5f,
                        dv = 0.1f + unit() * 0.5f;
            const float c = std::cos(angle), sn = std::sin(angle);
            const int base = static_cast<int>(s.vertices.size());
            const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
            const float uvs[4][2] = {{u0, v0}, {u0 + du, v0}, {u0 + du, v0 + dv}, {u0, v0 + dv}};
            for (int k = 0; k < 4; ++k) {
                Color32 colour(255, 255, 255, 255);
                if (kind == 1 && k == 2) colour = Color32(200, 180, 90, 120);
                if (kind == 2) colour = Color32(static_cast<std::uint8_t>(60 * k), 200, 90, 255);
                s.vertices.push_back({cx + corners[k][0] * c - corners[k][1] * sn,
                                      cy + corners[k][0] * sn + corners[k][1] * c, colour,
                                      uvs[k][0], uvs[k][1]});
            }
            for (int k : {0, 1, 2, 0, 2, 3}) s.indices.push_back(base + k);
        }
        return s;
    };
    auto fill = [](RenderTarget& t) {
        for (int y = 0; y < t.Height(); ++y)
            for (int x = 0; x < t.Width(); ++x)
                t.SetPixel(x, y,
                           Color32(static_cast<std::uint8_t>(x * 2), 40,
                                   static_cast<std::uint8_t>(y * 4), 200));
    };
    struct Mix {
        std::vector<int> kinds;
        float size;
    };
    const Mix mixes[] = {
        {std::vector<int>(24, 0), 1},                                 // all hide
        {{1, 0, 2, 0, 1, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0}, 1},        // a hiding tail
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 1},  // the last shows through
        {std::vector<int>(300, 0), 0.2f},  // many small ones: rows of many pieces
    };
    int mixNumber = 0;
    for (const Mix& mix : mixes) {
        const Scene scene = build(mix.kinds, mix.size);
        for (Texture* tex : {&opaque, &holes, static_cast<Texture*>(nullptr)}) {
            for (TextureFilter filter : {TextureFilter::Point, TextureFilter::Bilinear}) {
                if (tex) tex->SetFilter(filter);
                for (BlendMode blend : {BlendMode::Alpha, BlendMode::Opaque}) {
                    for (bool clipped : {false, true}) {
                        RenderTarget batch(kW, kH), single(kW, kH);
                        fill(batch);
                        fill(single);
                        if (clipped) {
                            batch.Device().SetClip(7, 5, 70, 41);
                            single.Device().SetClip(7, 5, 70, 41);
                        }
                        ASSERT_TRUE(batch.Device().Draw(tex, blend, scene.vertices, scene.indices));
                        for (size_t t = 0; t < scene.indices.size(); t += 3) {
                            ASSERT_TRUE(single.Device().Draw(
                                tex, blend, scene.vertices,
                                std::span<const int>(scene.indices).subspan(t, 3)));
                        }
                        int differing = 0;
                        for (int y = 0; y < kH; ++y)
                            for (int x = 0; x < kW; ++x)
                                differing += !(batch.GetPixel(x, y) == single.GetPixel(x, y));
                        EXPECT_EQ(differing, 0)
                            << "mix " << mixNumber << (tex == &opaque ? " opaque" : " holes")
                            << (tex ? "" : " untextured") << " filter " << static_cast<int>(filter)
                            << " blend " << static_cast<int>(blend) << (clipped ? " clipped" : "");
                    }
                }
            }
        }
        ++mixNumber;
    }
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// Solid fills, drawn several pixels at a time, against the straight-alpha
// rule for every source alpha over a row of varied destinations.
TEST(SoftwareRaster, SolidFillsBlendExactly) {
    for (bool wide : {true, false}) {
        Texture target(259, 1);  // not a multiple of four: the last pixels go one by one
        SoftwareRenderDevice device(target);
        device.AllowWideInstructions(wide);
        auto destination = [](int x) {
            return Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(255 - x),
                           static_cast<std::uint8_t>(x * 37),
                           static_cast<std::uint8_t>(x * 11 + 3));
        };
        const auto div255 = [](int v) { return (v + 127) / 255; };
        for (int a = 0; a < 256; ++a) {
            const Color32 src(200, static_cast<std::uint8_t>(a), 13, static_cast<std::uint8_t>(a));
            for (int x = 0; x < 259; ++x) target.SetPixel(x, 0, destination(x));
            Quad(device, 0, 0, 259, 1, src, BlendMode::Alpha);
            for (int x = 0; x < 259; ++x) {
                const Color32 d = destination(x);
                const int k = 255 - a;
                const Color32 expected =
                    a == 0 ? d
                           : Color32(static_cast<std::uint8_t>(div255(src.r * a + d.r * k)),
                                     static_cast<std::uint8_t>(div255(src.g * a + d.g * k)),
                                     static_cast<std::uint8_t>(div255(src.b * a + d.b * k)),
                                     static_cast<std::uint8_t>(a + div255(d.a * k)));
                ASSERT_EQ(target.GetPixel(x, 0), expected)
                    << (wide ? "wide " : "narrow ") << "alpha " << a << " at " << x;
            }
        }
    }
}

// The AVX2 bilinear loop, where the processor has it, draws what the SSE2 one
// draws: rotated quads over a texture of opaque, clear and translucent texels.
TEST(SoftwareRaster, OpaqueTexturesDrawnOpaquelyMatchThePerPixelRule) {
    // An opaque texture scaled and turned over the target, drawn opaquely:
    // under white corners it takes the blended spans' fast paths, under
    // corners of alpha 254 the per-pixel rule; the colours must agree (the
    // tint leaves them) and only the alpha tells them apart. A texture with a
    // clear texel still replaces the target, alpha and all.
    Texture tex(37, 23);
    std::uint32_t seed = 7;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) {
            seed = seed * 1664525u + 1013904223u;
            tex.SetPixel(
                x, y,
                Color32(static_cast<std::uint8_t>(seed >> 8), static_cast<std::uint8_t>(seed >> 16),
                        static_cast<std::uint8_t>(seed), 255));
        }
    tex.SetFilter(TextureFilter::Bilinear);
    auto draw = [&](const Texture& t, std::uint8_t alpha, bool wide) {
        Texture target(120, 90);
        target.Fill(Color32(10, 200, 30, 255));
        SoftwareRenderDevice device(target);
        device.AllowWideInstructions(wide);
        const Color32 c(255, 255, 255, alpha);
        const ScreenVertex v[] = {V(-3.5f, 2.2f, c, 0, 0), V(118.3f, -4.1f, c, 1, 0),
                                  V(121.7f, 87.9f, c, 1, 1), V(1.1f, 92.6f, c, 0, 1)};
        const int idx[] = {0, 1, 2, 0, 2, 3};
        EXPECT_TRUE(device.Draw(&t, BlendMode::Opaque, v, idx));
        return target;
    };
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide" : "narrow");
        const Texture fast = draw(tex, 255, wide), rule = draw(tex, 254, wide);
        int differing = 0, drawn = 0;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 120; ++x) {
                const Color32 a = fast.GetPixel(x, y), b = rule.GetPixel(x, y);
                differing += a.r != b.r || a.g != b.g || a.b != b.b;
                drawn += b.a == 254;
                if (b.a == 254) {
                    EXPECT_EQ(a.a, 255);
                }
            }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(drawn, 100 * 80);
    }
    Texture clear = tex;
    clear.SetPixel(18, 11, Color32(1, 2, 3, 0));
    const Texture replaced = draw(clear, 255, true);
    int seeThrough = 0;
    for (Color32 p : replaced.Pixels()) seeThrough += p.a < 255;
    EXPECT_GT(seeThrough, 0);
}

TEST(SoftwareRaster, WideAndNarrowBilinearLoopsAgree) {
    if (!Raster::Avx2Available()) GTEST_SKIP() << "no AVX2 here";
    Texture tex(64, 48);
    std::uint32_t seed = 99;
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int kind = (x / 8 + y / 8) % 4;  // whole areas of each kind, and mixed ones
            const auto a = static_cast<std::uint8_t>(kind == 0 ? 0 : kind == 1 ? seed >> 24 : 255);
            tex.SetPixel(
                x, y,
                Color32(static_cast<std::uint8_t>(seed >> 8), static_cast<std::uint8_t>(seed >> 16),
                        static_cast<std::uint8_t>(seed), a));
        }
    tex.SetFilter(TextureFilter::Bilinear);
    std::vector<ScreenVertex> v;
    std::vector<int> idx;
    for (int q = 0; q < 12; ++q) {
        const float cx = 20.0f + 13.0f * q, cy = 30.0f + 5.0f * (q % 5), angle = 0.37f * q;
        const float hw = 14 + q, hh = 20, c = std::cos(angle), s = std::sin(angle);
        const float corners[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
        const float uvs[4][2] = {{0.05f, 0.1f}, {0.9f, 0.02f}, {0.95f, 0.97f}, {0.0f, 0.9f}};
        const int base = static_cast<int>(v.size());
        for (int k = 0; k < 4; ++k)
            v.push_back({cx + corners[k][0] * c - corners[k][1] * s,
                         cy + corners[k][0] * s + corners[k][1] * c, Color32(255, 255, 255, 255),
                         uvs[k][0], uvs[k][1]});
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    }
    auto draw = [&](bool wide, Color32 tint) {
        for (ScreenVertex& corner : v) corner.colour = tint;
        Texture target(180, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 180; ++x)
                target.SetPixel(x, y,
                                Color32(static_cast<std::uint8_t>(x), 90,
                                        static_cast<std::uint8_t>(y * 3), 255));
        SoftwareRenderDevice device(target);
        device.AllowWideInstructions(wide);
        EXPECT_TRUE(device.Draw(&tex, BlendMode::Alpha, v, idx));
        return std::vector<Color32>(target.Pixels().begin(), target.Pixels().end());
    };
    // Untinted, and tinted opaquely and translucently.
    for (Color32 tint :
         {Color32(255, 255, 255, 255), Color32(255, 237, 115, 255), Color32(200, 90, 30, 140)}) {
        const std::vector<Color32> wide = draw(true, tint), narrow = draw(false, tint);
        int differing = 0;
        for (size_t i = 0; i < wide.size(); ++i) differing += !(wide[i] == narrow[i]);
        EXPECT_EQ(differing, 0) << static_cast<int>(tint.g) << "," << static_cast<int>(tint.a);
    }
}

// A bilinear texture drawn at its size, texel centres on pixel centres,
// shows each texel unblended with its neighbours, translucent ones blended
// over what is under them, under any offset of whole pixels.
TEST(SoftwareRaster, BilinearAtTheTexturesSizeShowsEachTexel) {
    Texture tex(24, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 24; ++x)
            tex.SetPixel(
                x, y,
                Color32(static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 40), 77,
                        static_cast<std::uint8_t>(x % 3 == 0   ? 255
                                                  : x % 3 == 1 ? 0
                                                               : 100)));
    tex.SetFilter(TextureFilter::Bilinear);
    for (int offset : {0, 3}) {
        RenderTarget target(32, 8);
        target.Device().Clear(kBack);
        const float x0 = static_cast<float>(offset), x1 = x0 + 24;
        const Color32 w(255, 255, 255, 255);
        const ScreenVertex v[] = {V(x0, 1, w, 0, 0), V(x1, 1, w, 1, 0), V(x1, 7, w, 1, 1),
                                  V(x0, 7, w, 0, 1)};
        const int quad[] = {0, 1, 2, 0, 2, 3};
        ASSERT_TRUE(target.Device().Draw(&tex, BlendMode::Alpha, v, quad));
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 24; ++x) {
                const Color32 t = tex.GetPixel(x, y);
                const auto mix = [&](int c) {
                    return static_cast<std::uint8_t>((c * t.a + 127) / 255);
                };
                const Color32 expected = t.a == 255 ? t
                                         : t.a == 0 ? kBack
                                                    : Color32(mix(t.r), mix(t.g), mix(t.b), 255);
                EXPECT_EQ(target.GetPixel(x + offset, y + 1), expected) << x << "," << y;
            }
    }
}

// A texture drawn at its size reads its texels side by side: runs of opaque,
// clear and translucent texels longer and shorter than the wide loops take,
// over a translucent, varied destination, every filter, blend and offset,
// wide loops or not, against the straight-alpha rule pixel by pixel.
TEST(SoftwareRaster, ATextureAtItsSizeBlendsEachTexelOverTheTarget) {
    constexpr int kW = 45, kH = 3;  // not a multiple of eight: the last texels go one by one
    Texture tex(kW, kH);
    std::uint32_t seed = 99;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const auto byte = [&](int shift) { return static_cast<std::uint8_t>(seed >> shift); };
            // Opaque for 11 texels, clear for 9, then translucent or mixed.
            const int run = (x + y * 5) % 30;
            const std::uint8_t a = run < 11 ? 255 : run < 20 ? 0 : run % 3 == 0 ? 255 : byte(0);
            tex.SetPixel(x, y, Color32(byte(24), byte(16), byte(8), a));
        }
    const auto under = [](int x, int y) {
        return Color32(static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(200 - y * 9),
                       static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(x * 11 + 40));
    };
    const auto div255 = [](int v) { return static_cast<std::uint8_t>((v + 127) / 255); };
    const auto over = [&](Color32 s, Color32 d) {
        const int k = 255 - s.a;
        if (s.a == 0) return d;
        return Color32(div255(s.r * s.a + d.r * k), div255(s.g * s.a + d.g * k),
                       div255(s.b * s.a + d.b * k),
                       static_cast<std::uint8_t>(s.a + div255(d.a * k)));
    };
    struct Case {
        TextureFilter filter;
        BlendMode blend;
        int offset;
    };
    const Case cases[] = {
        {TextureFilter::Point, BlendMode::Alpha, 0},
        {TextureFilter::Point, BlendMode::Alpha, 5},
        {TextureFilter::Bilinear, BlendMode::Alpha, 3},
        {TextureFilter::Point, BlendMode::Opaque, 2},
        {TextureFilter::Bilinear, BlendMode::Opaque, 0},
    };
    for (const Case& c : cases)
        for (bool wide : {true, false}) {
            tex.SetFilter(c.filter);
            Texture target(kW + 8, kH + 2);
            for (int y = 0; y < kH + 2; ++y)
                for (int x = 0; x < kW + 8; ++x) target.SetPixel(x, y, under(x, y));
            SoftwareRenderDevice device(target);
            device.AllowWideInstructions(wide);
            const float x0 = static_cast<float>(c.offset), x1 = x0 + kW;
            const Color32 w(255, 255, 255, 255);
            const ScreenVertex v[] = {V(x0, 1, w, 0, 0), V(x1, 1, w, 1, 0), V(x1, 1 + kH, w, 1, 1),
                                      V(x0, 1 + kH, w, 0, 1)};
            const int quad[] = {0, 1, 2, 0, 2, 3};
            ASSERT_TRUE(device.Draw(&tex, c.blend, v, quad));
            for (int y = 0; y < kH + 2; ++y)
                for (int x = 0; x < kW + 8; ++x) {
                    const int tx = x - c.offset, ty = y - 1;
                    const bool inside = tx >= 0 && tx < kW && ty >= 0 && ty < kH;
                    const Color32 t = inside ? tex.GetPixel(tx, ty) : Color32();
                    const Color32 expected = !inside                        ? under(x, y)
                                             : c.blend == BlendMode::Opaque ? t
                                                                            : over(t, under(x, y));
                    ASSERT_EQ(target.GetPixel(x, y), expected)
                        << (wide ? "wide " : "narrow ") << static_cast<int>(c.filter) << " "
                        << static_cast<int>(c.blend) << " offset " << c.offset << " at " << x << ","
                        << y;
                }
        }
}

// A texture whose rows' clear ends are known (as a bake records them) draws
// exactly what the same texels draw unknown: upright quads shrunk, at size and
// magnified at fractional positions, rows wholly clear, a turned quad, every
// filter and tint, over a varied destination.
TEST(SoftwareRaster, KnownClearEndsOfRowsDrawAsTheTexelsDo) {
    constexpr int kW = 30, kH = 12;
    Texture known(kW, kH);
    std::vector<Texture::DrawnColumns> drawn;
    std::uint32_t seed = 7;
    for (int y = 0; y < kH; ++y) {
        // A lens: wider in the middle rows, rows 0 and 11 clear.
        const int half = y == 0 || y == kH - 1 ? 0 : 4 + std::min(y, kH - 1 - y) * 2;
        const int first = kW / 2 - half, end = kW / 2 + half;
        for (int x = 0; x < kW; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const auto byte = [&](int shift) { return static_cast<std::uint8_t>(seed >> shift); };
            const bool inside = x >= first && x < end;
            // The ends themselves are shown; some texels between are clear.
            const std::uint8_t a = !inside                      ? 0
                                   : x == first || x == end - 1 ? 255
                                   : (x + y) % 7 == 0           ? 0
                                                                : byte(0) | 0x80;
            known.SetPixel(x, y, Color32(byte(24), byte(16), byte(8), a));
        }
        drawn.push_back({first, end});
    }
    Texture plain(known);  // the same texels, their ends unknown
    known.SetDrawnColumns(drawn);
    ASSERT_EQ(known.RowsDrawnColumns().size(), static_cast<size_t>(kH));
    const auto under = [](int x, int y) {
        return Color32(static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(y * 5), 90,
                       static_cast<std::uint8_t>(x + y * 2));
    };
    struct Case {
        float x0, y0, scale, turn;
    };
    const Case cases[] = {{3.3f, 2.6f, 0.7f, 0}, {4, 3, 1, 0},       {2.5f, 1.5f, 1, 0},
                          {1.3f, 0.4f, 1.6f, 0}, {0.2f, 0.7f, 3, 0}, {20, 2, 1.4f, 0.3f}};
    const Color32 tints[] = {Color32(255, 255, 255, 255), Color32(200, 150, 100, 180)};
    for (const Case& c : cases)
        for (TextureFilter filter : {TextureFilter::Point, TextureFilter::Bilinear})
            for (const Color32 tint : tints) {
                known.SetFilter(filter);
                plain.SetFilter(filter);
                auto draw = [&](const Texture& tex) {
                    auto target = std::make_unique<Texture>(100, 40);
                    for (int y = 0; y < 40; ++y)
                        for (int x = 0; x < 100; ++x) target->SetPixel(x, y, under(x, y));
                    SoftwareRenderDevice device(*target);
                    const float w = kW * c.scale, h = kH * c.scale;
                    const float cs = std::cos(c.turn), sn = std::sin(c.turn);
                    auto corner = [&](float px, float py, float u, float v) {
                        return V(c.x0 + px * cs - py * sn, c.y0 + px * sn + py * cs, tint, u, v);
                    };
                    const ScreenVertex v[] = {corner(0, 0, 0, 0), corner(w, 0, 1, 0),
                                              corner(w, h, 1, 1), corner(0, h, 0, 1)};
                    const int quad[] = {0, 1, 2, 0, 2, 3};
                    EXPECT_TRUE(device.Draw(&tex, BlendMode::Alpha, v, quad));
                    return target;
                };
                const auto got = draw(known), want = draw(plain);
                int wrong = 0;
                for (int y = 0; y < 40; ++y)
                    for (int x = 0; x < 100; ++x)
                        if (got->GetPixel(x, y) != want->GetPixel(x, y) && ++wrong <= 3)
                            ADD_FAILURE() << "scale " << c.scale << " at " << c.x0 << " filter "
                                          << static_cast<int>(filter) << " pixel " << x << "," << y;
                EXPECT_EQ(wrong, 0);
            }
    // Writing the texels forgets what was known of them.
    known.SetPixel(0, 0, Color32(1, 2, 3, 255));
    EXPECT_TRUE(known.RowsDrawnColumns().empty());
}

// Batches the rasteriser draws without its hiding order, one call against
// each triangle drawn alone: a frame of overlapping bars in one opaque colour
// (opaquely and blended), the same with one bar translucent, and the halves of
// quads lying apart.
TEST(SoftwareRaster, BatchesDrawnInOrderMatchTheirTrianglesDrawnAlone) {
    const Color32 gold(245, 214, 133, 255), glass(245, 214, 133, 120);
    struct Case {
        const char* name;
        BlendMode blend;
        Color32 last;             // the last bar's colour
        std::vector<float> bars;  // x0, y0, x1, y1 each
    };
    const Case cases[] = {
        {"frame, opaque",
         BlendMode::Opaque,
         gold,
         {2, 2, 30, 5.5f, 2, 2, 5.3f, 20, 27, 2, 30, 20, 2, 17, 30, 20}},
        {"frame, blended",
         BlendMode::Alpha,
         gold,
         {2, 2, 30, 5.5f, 2, 2, 5.3f, 20, 27, 2, 30, 20, 2, 17, 30, 20}},
        {"frame, one bar see-through",
         BlendMode::Alpha,
         glass,
         {2, 2, 30, 5.5f, 2, 2, 5.3f, 20, 27, 2, 30, 20, 2, 17, 30, 20}},
        {"quads apart",
         BlendMode::Alpha,
         glass,
         {1.5f, 1.5f, 9.5f, 6, 9.5f, 1.5f, 20, 6, 3, 6, 12.7f, 19}},
    };
    for (const Case& c : cases) {
        std::vector<ScreenVertex> v;
        std::vector<int> idx;
        for (size_t b = 0; b + 3 < c.bars.size(); b += 4) {
            const Color32 colour = b + 4 == c.bars.size() ? c.last : gold;
            const int first = static_cast<int>(v.size());
            v.push_back(V(c.bars[b], c.bars[b + 1], colour));
            v.push_back(V(c.bars[b + 2], c.bars[b + 1], colour));
            v.push_back(V(c.bars[b + 2], c.bars[b + 3], colour));
            v.push_back(V(c.bars[b], c.bars[b + 3], colour));
            for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(first + k);
        }
        Texture batch(32, 22), alone(32, 22);
        for (Texture* t : {&batch, &alone})
            for (int y = 0; y < 22; ++y)
                for (int x = 0; x < 32; ++x)
                    t->SetPixel(x, y,
                                Color32(static_cast<std::uint8_t>(x * 8), 40,
                                        static_cast<std::uint8_t>(y * 11), 200));
        SoftwareRenderDevice batched(batch), single(alone);
        ASSERT_TRUE(batched.Draw(nullptr, c.blend, v, idx));
        for (size_t t = 0; t < idx.size(); t += 3)
            ASSERT_TRUE(single.Draw(nullptr, c.blend, v, std::span<const int>(idx).subspan(t, 3)));
        for (int y = 0; y < 22; ++y)
            for (int x = 0; x < 32; ++x)
                ASSERT_EQ(batch.GetPixel(x, y), alone.GetPixel(x, y))
                    << c.name << " " << x << "," << y;
    }
}

TEST(RowCoverage, GapsAreWhatWasNotAdded) {
    RowCoverage cover;
    cover.Reset(200, 3);
    auto gaps = [&](int row, int x0, int x1) {
        std::vector<std::pair<int, int>> out;
        cover.ForEachGap(row, x0, x1, [&](int a, int b) { out.emplace_back(a, b); });
        return out;
    };
    using Gaps = std::vector<std::pair<int, int>>;
    EXPECT_EQ(gaps(1, 0, 200), (Gaps{{0, 200}}));
    cover.Add(1, 10, 70);    // across a word boundary
    cover.Add(1, 64, 130);   // overlapping it, ending in the third word
    cover.Add(1, 150, 151);  // a single pixel
    cover.Add(1, 190, 200);  // up to the row's end
    EXPECT_EQ(gaps(1, 0, 200), (Gaps{{0, 10}, {130, 150}, {151, 190}}));
    EXPECT_EQ(gaps(1, 20, 140), (Gaps{{130, 140}}));
    EXPECT_EQ(gaps(1, 20, 100), Gaps{});
    EXPECT_EQ(gaps(0, 5, 9), (Gaps{{5, 9}}));  // other rows untouched
    EXPECT_EQ(gaps(2, 0, 200), (Gaps{{0, 200}}));
    cover.Reset(200, 3);
    EXPECT_EQ(gaps(1, 0, 200), (Gaps{{0, 200}}));
    cover.Reset(70, 2);  // another width
    cover.Add(0, 0, 70);
    EXPECT_EQ(gaps(0, 0, 70), Gaps{});
    EXPECT_EQ(gaps(1, 0, 70), (Gaps{{0, 70}}));
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// A background batch drawn frame after frame by one device: each time over
// other pixels, and between times its texels rewritten (with no new version),
// its corners moved, its clip narrowed or its tile swapped for an opaque
// one drawn opaquely. Every frame must come out as a fresh device draws it.
TEST(SoftwareRaster, ARepeatedBackgroundComesOutAsDrawnAfresh) {
    constexpr int kW = 70, kH = 44;
    Texture tile(16, 12), solid(8, 8);
    std::uint32_t seed = 4242;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<std::uint8_t>(seed >> 16);
    };
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x) tile.SetPixel(x, y, Color32(next(), next(), next(), 255));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) solid.SetPixel(x, y, Color32(next(), next(), next(), 255));
    tile.SetFilter(TextureFilter::Bilinear);
    const Color32 w(255, 255, 255, 255);
    const std::vector<ScreenVertex> full = {V(-2, -1, w, 0, 0), V(kW + 1, -1, w, 1, 0),
                                            V(kW + 1, kH + 2, w, 1, 1), V(-2, kH + 2, w, 0, 1)};
    std::vector<ScreenVertex> moved = full;
    for (ScreenVertex& v : moved) v.x += 3;  // leaves a strip on the left undrawn
    const std::vector<int> quad = {0, 1, 2, 0, 2, 3};
    struct Frame {
        const char* what;
        const Texture* texture;
        const std::vector<ScreenVertex>* vertices;
        BlendMode blend;
        bool clipped;
        bool rewrite;  // a texel of the tile changes before the frame
    };
    const Frame frames[] = {
        {"first", &tile, &full, BlendMode::Opaque, false, false},
        {"again", &tile, &full, BlendMode::Opaque, false, false},
        {"kept", &tile, &full, BlendMode::Opaque, false, false},
        {"texel rewritten", &tile, &full, BlendMode::Opaque, false, true},
        {"rewritten again", &tile, &full, BlendMode::Opaque, false, false},
        {"moved", &tile, &moved, BlendMode::Opaque, false, false},
        {"moved again", &tile, &moved, BlendMode::Opaque, false, false},
        {"back", &tile, &full, BlendMode::Opaque, false, false},
        {"clipped", &tile, &full, BlendMode::Opaque, true, false},
        {"unclipped", &tile, &full, BlendMode::Opaque, false, false},
        {"alpha", &tile, &full, BlendMode::Alpha, false, false},
        {"alpha again", &tile, &full, BlendMode::Alpha, false, false},
        {"other tile", &solid, &full, BlendMode::Opaque, false, false},
        {"other tile again", &solid, &full, BlendMode::Opaque, false, false},
    };
    // A target that keeps no copy draws every frame afresh all the same.
    RenderTarget kept(kW, kH), lean(kW, kH);
    lean.KeepNoRepeatedDraws();
    int number = 0;
    for (const Frame& f : frames) {
        if (f.rewrite) tile.SetPixel(5, 7, Color32(next(), next(), next(), 255));
        RenderTarget fresh(kW, kH);
        for (RenderTarget* t : {&kept, &lean, &fresh}) {
            // Something else on the target before the background.
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    t->SetPixel(x, y,
                                Color32(static_cast<std::uint8_t>(x * 3 + number), 60,
                                        static_cast<std::uint8_t>(y * 5), 255));
            if (f.clipped)
                t->Device().SetClip(4, 3, 50, 30);
            else
                t->Device().ResetClip();
            ASSERT_TRUE(t->Device().Draw(f.texture, f.blend, *f.vertices, quad));
        }
        int differing = 0, leanDiffering = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                differing += !(kept.GetPixel(x, y) == fresh.GetPixel(x, y));
                leanDiffering += !(lean.GetPixel(x, y) == fresh.GetPixel(x, y));
            }
        EXPECT_EQ(differing, 0) << f.what;
        EXPECT_EQ(leanDiffering, 0) << f.what;
        ++number;
    }
}

// A card seen edge-on as it turns is a sliver narrower than a pixel that
// can still cover pixel centres: across a wide texture its texels step by
// more than a fixed-point int holds, from a read left of the first texel.
// Every filter and tint draws the covered pixels from the texture (its reads
// clamped) and nothing beside them.
TEST(SoftwareRaster, ASliverCoveringPixelCentresDrawsThemFromTheTexture) {
    Texture tex(4096, 2);
    const Color32 red(255, 0, 0, 255);
    tex.Fill(red);
    for (TextureFilter filter : {TextureFilter::Point, TextureFilter::Bilinear})
        for (Color32 tint : {Color32(255, 255, 255, 255), Color32(255, 255, 255, 254)})
            for (BlendMode blend : {BlendMode::Alpha, BlendMode::Opaque}) {
                tex.SetFilter(filter);
                RenderTarget target(16, 8);
                target.Device().Clear(kBack);
                // 0.1 pixel wide at its foot, its left edge just left of the
                // pixel centres x = 4.5: about 41,000 texels a pixel.
                const float x0 = 4.499999f, x1 = 4.599999f;
                const ScreenVertex v[] = {V(x0, 0, tint, 0, 0), V(x1, 8, tint, 1, 1),
                                          V(x0, 8, tint, 0, 1)};
                const int one[] = {0, 1, 2};
                ASSERT_TRUE(target.Device().Draw(&tex, blend, v, one));
                int drawn = 0;
                for (int y = 0; y < 8; ++y)
                    for (int x = 0; x < 16; ++x) {
                        const Color32 p = target.GetPixel(x, y);
                        if (x == 4 && !(p == kBack)) {
                            EXPECT_GE(p.r, 250) << x << "," << y;
                            EXPECT_EQ(p.g, 0) << x << "," << y;
                            ++drawn;
                        } else {
                            EXPECT_EQ(p, kBack) << x << "," << y;
                        }
                    }
                EXPECT_GE(drawn, 4);
            }
}
}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// Two triangles sharing an edge cover each pixel of their quad once: none
// left out along the shared edge, none drawn by both, and (pixel centres a
// hundredth of a pixel inside the outer edges) none left out beside them.
// Quads of fractional corners, upright and turned, small and as large as a
// portrait screen, drawn each triangle on its own.
TEST(SoftwareRaster, TwoTrianglesSharingAnEdgeCoverEveryPixelOfTheirQuadOnce) {
    struct Size {
        int width, height, quads;
    };
    std::uint32_t seed = 5;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1 << 24);
    };
    for (const Size& size : {Size{64, 64, 300}, Size{720, 1280, 6}}) {
        const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
        int missedBeside = 0, missedAlong = 0, twice = 0, unlikeTogether = 0;
        for (int q = 0; q < size.quads; ++q) {
            // A convex quad: corners around the middle at growing angles, the
            // first one upright and a little beyond the target.
            ScreenVertex v[4];
            if (q == 0) {
                const float x0 = -0.37f, y0 = -0.61f, x1 = w + 0.29f, y1 = h + 0.43f;
                v[0] = V(x0, y0), v[1] = V(x1, y0), v[2] = V(x1, y1), v[3] = V(x0, y1);
            } else {
                const float cx = w * (0.35f + 0.3f * next()), cy = h * (0.35f + 0.3f * next());
                for (int k = 0; k < 4; ++k) {
                    const float angle = (static_cast<float>(k) + 0.6f * next()) * 1.5707964f +
                                        static_cast<float>(q) * 0.37f;
                    const float r = (0.1f + 0.3f * next()) * std::min(w, h);
                    v[k] = V(cx + r * std::cos(angle), cy + r * std::sin(angle));
                }
            }
            Texture halves[2] = {Texture(size.width, size.height),
                                 Texture(size.width, size.height)};
            const int corners[2][3] = {{0, 1, 2}, {0, 2, 3}};
            for (int k = 0; k < 2; ++k) {
                halves[k].Fill(kBack);
                SoftwareRenderDevice device(halves[k]);
                ASSERT_TRUE(device.Draw(nullptr, BlendMode::Opaque, v, corners[k]));
            }
            // Drawn together, translucently (a pixel drawn twice comes out
            // lighter), the quad takes the same pixels.
            Texture whole(size.width, size.height);
            whole.Fill(kBack);
            SoftwareRenderDevice device(whole);
            const Color32 half(255, 255, 255, 128);
            for (ScreenVertex& corner : v) corner.colour = half;
            const int both[] = {0, 1, 2, 0, 2, 3};
            ASSERT_TRUE(device.Draw(nullptr, BlendMode::Alpha, v, both));
            // Signed distance of a point from the edge a -> b.
            const auto distance = [](const ScreenVertex& a, const ScreenVertex& b, double px,
                                     double py) {
                const double cross = (static_cast<double>(b.x) - a.x) * (py - a.y) -
                                     (static_cast<double>(b.y) - a.y) * (px - a.x);
                return cross /
                       std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
            };
            const auto inside = [&](double px, double py) {
                for (int k = 0; k < 4; ++k)
                    if (distance(v[k], v[(k + 1) % 4], px, py) < 0.01) return false;
                return true;
            };
            for (int y = 0; y < size.height; ++y)
                for (int x = 0; x < size.width; ++x) {
                    const int n =
                        !(halves[0].GetPixel(x, y) == kBack) + !(halves[1].GetPixel(x, y) == kBack);
                    twice += n > 1;
                    const Color32 together = whole.GetPixel(x, y);
                    unlikeTogether += !(together == (n == 0 ? kBack : Color32(128, 128, 128, 255)));
                    if (n == 0 && inside(x + 0.5, y + 0.5)) {
                        const bool along = std::fabs(distance(v[0], v[2], x + 0.5, y + 0.5)) < 1;
                        (along ? missedAlong : missedBeside) += 1;
                    }
                }
        }
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        EXPECT_EQ(missedAlong, 0);
        EXPECT_EQ(twice, 0);
        EXPECT_EQ(missedBeside, 0);
        EXPECT_EQ(unlikeTogether, 0);
    }
}

}  // namespace
}  // namespace Engine
