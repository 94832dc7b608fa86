// Magnified upright bilinear textures drawn from texel rows blended across
// once and reused down the rows, against the same drawn pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/RasterAvx2.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/TexelRows.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

enum class Kind {
    Opaque,       // every texel opaque, colours varied
    Holes,        // areas opaque, clear and translucent, and mixed ones
    RowGradient,  // each row one colour, alpha growing down (a gradient)
    Dot,          // one texel
    Column,       // one texel wide
};

Texture Make(Kind kind, int w, int h) {
    if (kind == Kind::Dot) w = h = 1;
    if (kind == Kind::Column) w = 1;
    Texture t(w, h);
    std::uint32_t seed = 17;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const auto byte = [&](int shift) { return static_cast<std::uint8_t>(seed >> shift); };
            Color32 c(byte(8), byte(16), byte(24), 255);
            if (kind == Kind::Holes) {
                const int area = (x / 4 + y / 3) % 4;
                c.a = area == 0 ? 0 : area == 1 ? byte(2) : area == 2 ? 255 : (x + y) % 2 * 255;
            } else if (kind == Kind::RowGradient) {
                c = Color32(static_cast<std::uint8_t>(40 + y * 3), 120, 200,
                            static_cast<std::uint8_t>(y * 255 / std::max(h - 1, 1)));
            }
            t.SetPixel(x, y, c);
        }
    t.SetFilter(TextureFilter::Bilinear);
    return t;
}

struct Quad {
    float x0, y0, x1, y1;  // on the target
    float u0, v0, u1, v1;  // on the texture
    float drift = 0;       // added to u at the bottom corners
};

struct Case {
    const char* what;
    Kind kind;
    Color32 tint;
    BlendMode blend;
    std::vector<Quad> quads;  // one batch
    bool clipped = false;     // the device's clip cuts the quads
    int texW = 13, texH = 9;
};

constexpr int kW = 150, kH = 110;

Color32 Under(int x, int y) {
    return Color32(static_cast<std::uint8_t>(x * 3), static_cast<std::uint8_t>(200 - y),
                   static_cast<std::uint8_t>(x * y), static_cast<std::uint8_t>(90 + x % 7 * 20));
}

struct Options {
    bool reuse = true, wide = true;
    // Writes restricted to bands of rows and columns, one draw each.
    bool bands = false;
};

std::vector<Color32> Draw(const Case& c, const Texture& tex, Options o) {
    Texture target(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) target.SetPixel(x, y, Under(x, y));
    SoftwareRenderDevice device(target);
    device.AllowTexelRowReuse(o.reuse);
    device.AllowWideInstructions(o.wide);
    device.SetKeepsRepeatedDraws(false);
    if (c.clipped) device.SetClip(13, 9, 101, 77);
    std::vector<ScreenVertex> v;
    std::vector<int> idx;
    for (const Quad& q : c.quads) {
        const int base = static_cast<int>(v.size());
        v.push_back({q.x0, q.y0, c.tint, q.u0, q.v0});
        v.push_back({q.x1, q.y0, c.tint, q.u1, q.v0});
        v.push_back({q.x1, q.y1, c.tint, q.u1 + q.drift, q.v1});
        v.push_back({q.x0, q.y1, c.tint, q.u0 + q.drift, q.v1});
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    }
    if (!o.bands) {
        EXPECT_TRUE(device.Draw(&tex, c.blend, v, idx));
    } else {
        for (int y = 0; y < kH; y += 23)
            for (int x = 0; x < kW; x += 37) {
                device.RestrictWrites(x, y, x + 37, y + 23);
                EXPECT_TRUE(device.Draw(&tex, c.blend, v, idx));
            }
    }
    return {target.Pixels().begin(), target.Pixels().end()};
}

int Difference(Color32 a, Color32 b) {
    return std::max(
        {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

// One background-like quad: the texture magnified over a rectangle.
std::vector<Quad> One(float x0, float y0, float x1, float y1, float u0 = 0, float v0 = 0,
                      float u1 = 1, float v1 = 1) {
    return {{x0, y0, x1, y1, u0, v0, u1, v1}};
}

std::vector<Case> Cases() {
    const Color32 white(255, 255, 255, 255), warm(255, 220, 140, 255), faded(200, 90, 30, 140);
    // A repeating texture cut into one piece per repeat, each moved back
    // into the texture, as the draw list cuts it.
    std::vector<Quad> tiles;
    for (int ty = 0; ty < 3; ++ty)
        for (int tx = 0; tx < 3; ++tx) {
            const float x = -20.3f + 61.7f * static_cast<float>(tx),
                        y = -7.6f + 47.9f * static_cast<float>(ty);
            const float u0 = tx == 0 ? 0.37f : 0.0f, v0 = ty == 0 ? 0.21f : 0.0f;
            tiles.push_back({x + u0 * 61.7f, y + v0 * 47.9f, x + 61.7f, y + 47.9f, u0, v0, 1, 1});
        }
    return {
        {"opaque over the whole target", Kind::Opaque, white, BlendMode::Alpha,
         One(-4.5f, -3.25f, 160.2f, 117.7f)},
        {"opaque drawn opaquely", Kind::Opaque, white, BlendMode::Opaque,
         One(-4.5f, -3.25f, 160.2f, 117.7f)},
        {"translucent and clear texels", Kind::Holes, white, BlendMode::Alpha,
         One(3.3f, 2.6f, 141.8f, 104.1f)},
        {"tinted opaquely", Kind::Opaque, warm, BlendMode::Alpha, One(0, 0, 150, 110)},
        {"tinted translucently", Kind::Holes, faded, BlendMode::Alpha,
         One(7.7f, 5.5f, 133.1f, 97.4f)},
        {"a gradient down the rows", Kind::RowGradient, warm, BlendMode::Alpha,
         One(-1, -1, 151, 111)},
        {"reads beyond the edges, clamped", Kind::Holes, white, BlendMode::Alpha,
         One(10.2f, 8.9f, 139.4f, 101.3f, -0.3f, -0.25f, 1.4f, 1.2f)},
        {"flipped both ways", Kind::Holes, warm, BlendMode::Alpha,
         One(5.5f, 4.5f, 144.5f, 105.5f, 1, 1, 0, 0)},
        {"a repeating texture's pieces", Kind::Holes, white, BlendMode::Alpha, tiles},
        {"barely magnified", Kind::Holes, white, BlendMode::Alpha,
         One(30.5f, 20.25f, 44.5f, 29.75f)},
        {"shrunk across, magnified down", Kind::Holes, warm, BlendMode::Alpha,
         One(60.2f, 3.3f, 66.9f, 98.1f)},
        {"a wide texture near its size across", Kind::Holes, white, BlendMode::Alpha,
         One(1.5f, 0.5f, 148.5f, 109.5f, 0.02f, 0, 0.97f, 1), false, 120, 40},
        {"the same flipped across", Kind::Holes, faded, BlendMode::Alpha,
         One(1.5f, 0.5f, 148.5f, 109.5f, 0.97f, 0, 0.02f, 1), false, 120, 40},
        {"nearly upright (a cut piece's rounding)",
         Kind::Holes,
         warm,
         BlendMode::Alpha,
         {{4.5f, 3.5f, 140.5f, 100.5f, 0, 0, 1, 1, 1e-5f}}},
        {"slanting a little",
         Kind::Holes,
         warm,
         BlendMode::Alpha,
         {{4.5f, 3.5f, 140.5f, 100.5f, 0, 0, 1, 1, 3e-3f}}},
        {"a single texel", Kind::Dot, faded, BlendMode::Alpha, One(20.5f, 10.5f, 90.5f, 60.5f)},
        {"one texel wide", Kind::Column, white, BlendMode::Alpha, One(-3, 2.5f, 120, 100)},
        {"edges cut by the clip", Kind::Holes, faded, BlendMode::Alpha,
         One(-8.1f, 1.9f, 131.3f, 99.6f), true},
        {"an opaque quad hiding part of an earlier one",
         Kind::Opaque,
         white,
         BlendMode::Alpha,
         {{2.5f, 3.5f, 100.5f, 80.5f, 0, 0, 1, 1}, {40.25f, 30.75f, 148.5f, 108.5f, 0, 0, 1, 1}}},
    };
}

// Against each pixel sampled on its own, the reused rows differ by at most
// two steps of a channel, in a few pixels: a column's coordinate is stepped
// from the triangle's first column instead of from the row's first pixel,
// which moves a blend weight by one 256th now and then (one step of each
// channel of a texel, two once blended over the target).
TEST(TexelRows, MagnifiedUprightTexturesDrawAsSampledPixelByPixel) {
    for (const Case& c : Cases()) {
        const Texture tex = Make(c.kind, c.texW, c.texH);
        for (bool wide : {true, false}) {
            if (wide && !Raster::Avx2Available()) continue;
            SCOPED_TRACE(std::string(c.what) + (wide ? " wide" : " narrow"));
            const auto reused = Draw(c, tex, {true, wide}), sampled = Draw(c, tex, {false, wide});
            int differing = 0, worst = 0, drawn = 0;
            for (int i = 0; i < kW * kH; ++i) {
                const int d = Difference(reused[i], sampled[i]);
                differing += d != 0;
                worst = std::max(worst, d);
                drawn += !(sampled[i] == Under(i % kW, i / kW));
            }
            EXPECT_LE(worst, 2);
            EXPECT_LE(differing, kW * kH / 16);
            EXPECT_GT(drawn, 0);
        }
    }
}

// The wide loops draw exactly what the narrow ones draw, and a frame drawn
// in bands of restricted writes exactly what one draw of it gives.
TEST(TexelRows, WideNarrowAndBandedDrawsAgreeExactly) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        const Texture tex = Make(c.kind, c.texW, c.texH);
        const auto narrow = Draw(c, tex, {true, false});
        if (Raster::Avx2Available()) {
            EXPECT_TRUE(Draw(c, tex, {true, true}) == narrow);
        }
        EXPECT_TRUE(Draw(c, tex, {true, false, true}) == narrow);
    }
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

// A texture whose rows are in turn one colour throughout, two colours (a
// half each) and varied texels, some translucent.
Texture Banded(int w, int h) {
    Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const auto c = static_cast<std::uint8_t>(17 * y + 5);
            const Color32 varied(static_cast<std::uint8_t>(x * 31 + y), c, 60,
                                 static_cast<std::uint8_t>(x * 47 % 256));
            const Color32 one(c, 90, 200, 255), other(c, 200, 90, 128);
            t.SetPixel(x, y, y % 3 == 0 ? one : y % 3 == 1 ? (x < w / 2 ? one : other) : varied);
        }
    return t;
}

// Rows asked for over a few columns at a time, in any order of rows and
// columns (a triangle's rows widening and narrowing, rows revisited), hold
// in those columns what the bilinear blend across gives: the texels at the
// column's coordinate and the next, each clamped to the row, blended by its
// fraction. A pair said to be of one colour is, over the columns asked.
TEST(TexelRows, RowsBlendedOverTheColumnsAskedHoldTheBlendAcross) {
    struct Setup {
        const char* what;
        Texture texture;
        int x0, x1, reference;
        std::int64_t u;  // 16.16, at the centre of column `reference`
        int du;
    };
    const Setup setups[] = {
        {"magnified inside the texture", Make(Kind::Holes, 13, 9), 5, 140, 3, 20000, 5300},
        {"reads beyond both ends", Make(Kind::Holes, 13, 9), 0, 150, 0, -70000, 7000},
        {"flipped across", Make(Kind::Holes, 13, 9), 10, 130, 10, 12 << 16, -6100},
        {"shrunk across", Make(Kind::Holes, 40, 9), 2, 60, 2, 1000, 40000},
        {"rows of one colour", Make(Kind::RowGradient, 13, 9), 0, 150, 0, -9000, 5000},
        {"rows of one colour, of two and varied", Banded(11, 10), 3, 147, 0, 3000, 4600},
        {"at the texture's size", Banded(32, 9), 4, 36, 4, 0, 1 << 16},
        {"one texel wide", Make(Kind::Column, 1, 9), 0, 100, 0, -30000, 900},
        {"the same coordinate all across", Make(Kind::Holes, 13, 9), 0, 90, 0, 5 << 16, 0},
    };
    for (const Setup& s : setups) {
        const Texture& t = s.texture;
        const int tw = t.Width(), th = t.Height();
        const Color32* tex = t.Pixels().data();
        const auto expected = [&](int row, int column) {
            const std::int64_t u = s.u + static_cast<std::int64_t>(s.du) * (column - s.reference);
            const auto ix = static_cast<int>(u >> 16);
            const auto texel = [&](int x) {
                return std::bit_cast<std::uint32_t>(tex[row * tw + std::clamp(x, 0, tw - 1)]);
            };
            return std::bit_cast<Color32>(TexelRows::Lerp(
                texel(ix), texel(ix + 1), static_cast<std::uint32_t>((u >> 8) & 255)));
        };
        for (bool wide : {true, false}) {
            if (wide && !Raster::Avx2Available()) continue;
            SCOPED_TRACE(std::string(s.what) + (wide ? " wide" : " narrow"));
            std::vector<Color32> storage;
            TexelRows rows(storage, tex, tw, th, s.x0, s.x1, s.reference, s.u, s.du, wide);
            std::uint32_t seed = 3;
            const auto next = [&](int n) {
                seed = seed * 1664525u + 1013904223u;
                return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
            };
            int wrong = 0, notOneColour = 0;
            const int width = s.x1 - s.x0;
            for (int ask = 0; ask < 400; ++ask) {
                // Mostly sliding down the rows, now and then back up or beyond the texture.
                const int iy = next(5) == 0 ? next(th + 4) - 2 : ask / 40 - 1;
                int from = s.x0 + next(width), to = from + 1 + next(s.x1 - from);
                if (ask % 9 == 0) from = s.x0, to = s.x1;
                const TexelRows::Pair pair = rows.At(iy, from, to);
                const int top = std::clamp(iy, 0, th - 1);
                const int bottom = std::clamp(iy, -1, th - 2) + 1;
                for (int c = from; c < to; ++c) {
                    wrong += !(pair.top[c - s.x0] == expected(top, c));
                    wrong += !(pair.bottom[c - s.x0] == expected(bottom, c));
                    if (pair.uniform)
                        notOneColour += !(pair.top[c - s.x0] == pair.top[from - s.x0]) ||
                                        !(pair.bottom[c - s.x0] == pair.bottom[from - s.x0]);
                }
            }
            EXPECT_EQ(wrong, 0);
            EXPECT_EQ(notOneColour, 0);
        }
    }
}

}  // namespace
}  // namespace Engine
