// The masked-image bake against a plain reference written texel by texel
// with every coordinate clamped: the same bytes for pictures and masks that
// are sampled nearest and bilinear, filled, half filled and empty, shifted
// past their edges, stepped backwards and rotated.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/MaskedImage.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Builds a repeatable noise texture: the same seed gives the same texels on each run, so a
// mismatch can be reproduced. With holes set, alphas below 90 become 0 while the colour stays,
// which shows whether colour leaks out of clear texels.
std::shared_ptr<Texture> Noise(int w, int h, std::uint32_t seed, bool holes) {
    auto t = std::make_shared<Texture>(w, h);
    std::uint32_t s = seed;
    auto next = [&] {
        s = s * 1664525u + 1013904223u;
        // The top byte is used because the low bits of a generator that wraps at a power of two
        // repeat after a short cycle.
        return static_cast<std::uint8_t>(s >> 24);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Separate declarators run left to right; calls placed directly in the Color32
            // arguments would have no fixed order, and the noise could differ between compilers.
            const std::uint8_t r = next(), g = next(), b = next();
            std::uint8_t a = next();
            if (holes && a < 90) a = 0;
            t->SetPixel(x, y, Color32(r, g, b, a));
        }
    return t;
}

// Clamps before scaling, so out-of-range colour channels stay within a byte: 0.2 gives 51, and
// anything above 1 gives 255.
int Bytes(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// Texel (i, j) of the bake, rows from the top, as the effect defines it.
Color32 Reference(const MaskedImage::Inputs& in, int i, int j, int w, int h) {
    // Rows count from the top while t grows upwards, so the flip happens here, at the row's
    // centre: with h = 50, row 0 has t = 0.99.
    const float t = 1.0f - (static_cast<float>(j) + 0.5f) / static_cast<float>(h);
    const float fill = std::clamp(in.fill, 0.0f, 1.0f);
    // Weights are whole 256ths, so a fill of 0.7 becomes 179. Keeping the fraction would change
    // the resulting bytes.
    const int fill256 = static_cast<int>(std::lround(fill * 256));
    const int bevel256 = static_cast<int>(std::lround(std::clamp(in.bevel, 0.0f, 1.0f) * 256));
    int coverage = 255, bright = 256;
    if (in.mask) {
        const int mw = in.mask->Width(), mh = in.mask->Height();
        const float dsx = 1.0f / static_cast<float>(w);
        // Mask position at the centre of the row's first texel. maskDu spans the whole width and
        // maskDv the whole height.
        const Vector2 m0 = in.maskAtMin + in.maskDu * (0.5f * dsx) + in.maskDv * t;
        // 16.16 fixed point. Start and step are truncated separately and the step is then
        // multiplied by i; working out each position directly in floating point could pick another
        // texel near a boundary.
        const auto mx = static_cast<std::int64_t>(m0.x * mw * 65536.0f) +
                        i * static_cast<std::int64_t>(in.maskDu.x * dsx * mw * 65536.0f);
        // V is flipped to count from the top, so its step changes sign too. The step is nonzero
        // only for a turned mask.
        const auto my = static_cast<std::int64_t>((1.0f - m0.y) * mh * 65536.0f) +
                        i * static_cast<std::int64_t>(-in.maskDu.y * dsx * mh * 65536.0f);
        // The shift rounds down, so a position of -0.5 becomes -1 and is clamped to 0. Positions
        // past an edge repeat the edge texel.
        const int x = std::clamp(static_cast<int>(mx >> 16), 0, mw - 1);
        const int y = std::clamp(static_cast<int>(my >> 16), 0, mh - 1);
        const Color32 mt = in.mask->GetPixel(x, y);
        // Returns before the added colour is applied, so a flash does not light anything outside
        // the shape.
        if (mt.a == 0) return Color32(0, 0, 0, 0);
        coverage = mt.a;
        // Mid grey leaves the brightness almost alone. At full bevel a red of 64 gives 256 - 127 =
        // 129, about half, and 255 gives 512, which doubles it.
        bright = 256 + ((mt.r * 2 - 255) * bevel256) / 255;
    }
    // The empty colour is the starting point, and remains the result when there is no picture or
    // the fill is zero.
    const Color32 e(in.empty);
    int r = e.r, g = e.g, b = e.b, a = e.a;
    if (in.image && fill > 0) {
        const int iw = in.image->Width(), ih = in.image->Height();
        const float dsx = 1.0f / static_cast<float>(w);
        // Nearest needs at least one picture texel per output texel on both axes. The first case
        // has 0.3 * 97 / 20 = 1.455 across and 0.4 * 61 / 17 = 1.435 down; one axis below 1 is
        // enough to switch to bilinear.
        const bool nearest = in.imageSize.x * iw * dsx >= 1.0f &&
                             in.imageSize.y * ih / static_cast<float>(h) >= 1.0f;
        const float v = in.imageMin.y + in.imageSize.y * t;
        // Bilinear blends between texel centres, hence the half texel taken off; nearest just
        // truncates to the texel it falls in.
        const float fyf = std::clamp((1.0f - v) * static_cast<float>(ih) - (nearest ? 0 : 0.5f),
                                     0.0f, static_cast<float>(ih - 1));
        const int y0 = static_cast<int>(fyf), y1 = std::min(y0 + 1, ih - 1);
        const int fy = static_cast<int>((fyf - static_cast<float>(y0)) * 256);
        const auto ix0 = static_cast<std::int64_t>(
            ((in.imageMin.x + in.imageSize.x * 0.5f * dsx) * static_cast<float>(iw) -
             (nearest ? 0 : 0.5f)) *
            65536.0f);
        const auto step = static_cast<std::int64_t>(in.imageSize.x * dsx * iw * 65536.0f);
        // Clamped before it is split into texel and fraction, so past either edge the fraction is
        // 0 as well. For a width of 97 the limit is 96 << 16, texel 96 unblended.
        const std::int64_t cx =
            std::clamp<std::int64_t>(ix0 + i * step, 0, static_cast<std::int64_t>(iw - 1) << 16);
        const int x0 = static_cast<int>(cx >> 16);
        int ir, ig, ib, ia;
        if (nearest) {
            const Color32 p = in.image->GetPixel(x0, y0);
            ir = p.r, ig = p.g, ib = p.b, ia = p.a;
        } else {
            const int x1 = std::min(x0 + 1, iw - 1);
            const int fx = static_cast<int>((cx >> 8) & 0xFF);
            const Color32 p00 = in.image->GetPixel(x0, y0), p01 = in.image->GetPixel(x1, y0),
                          p10 = in.image->GetPixel(x0, y1), p11 = in.image->GetPixel(x1, y1);
            // Both passes keep their full precision and only the final shift rounds down. With 0
            // and 255 side by side, fx = 64 and fy = 0 give 63.75, stored as 63; rounding each row
            // first could change the byte.
            auto mix = [&](int c00, int c01, int c10, int c11) {
                const int top = c00 * 256 + (c01 - c00) * fx;
                const int bottom = c10 * 256 + (c11 - c10) * fx;
                return (top * 256 + (bottom - top) * fy) >> 16;
            };
            ir = mix(p00.r, p01.r, p10.r, p11.r);
            ig = mix(p00.g, p01.g, p10.g, p11.g);
            ib = mix(p00.b, p01.b, p10.b, p11.b);
            ia = mix(p00.a, p01.a, p10.a, p11.a);
        }
        if (fill256 >= 256) {
            r = ir, g = ig, b = ib, a = ia;
        } else {
            // The shift rounds down for negative differences too: going from 255 to 0 at weight
            // 128 gives 127, where a division would give 128.
            r += ((ir - r) * fill256) >> 8;
            g += ((ig - g) * fill256) >> 8;
            b += ((ib - b) * fill256) >> 8;
            a += ((ia - a) * fill256) >> 8;
        }
    }
    // The bevel scales the colour first, then the flash is added unscaled and capped at 255. Alpha
    // is scaled by the mask's coverage, rounded to nearest, and ignores add's alpha.
    return Color32(static_cast<std::uint8_t>(std::min(255, ((r * bright) >> 8) + Bytes(in.add.r))),
                   static_cast<std::uint8_t>(std::min(255, ((g * bright) >> 8) + Bytes(in.add.g))),
                   static_cast<std::uint8_t>(std::min(255, ((b * bright) >> 8) + Bytes(in.add.b))),
                   static_cast<std::uint8_t>((a * coverage + 127) / 255));
}

TEST(MaskedImageBake, MatchesThePlainReferenceTexelForTexel) {
    // Unequal, odd sizes, so that swapped axes or a step that only suits even sizes would show.
    const auto picture = Noise(97, 61, 1, false);
    const auto tiny = Noise(1, 1, 2, false);
    const auto mask = Noise(40, 40, 3, true);
    // A piece's shape: a disc, clear around it and in whole rows above and below.
    const auto shape = Noise(40, 40, 4, false);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            Color32 c = shape->GetPixel(x, y);
            const float dx = static_cast<float>(x) - 19.5f, dy = static_cast<float>(y) - 19.5f;
            // With the centre at 19.5 and a radius of 15, rows 0 to 4 and 35 to 39 are entirely
            // clear.
            if (dx * dx + dy * dy > 15.0f * 15.0f) c.a = 0;
            shape->SetPixel(x, y, c);
        }
    struct Case {
        const char* name;
        const Texture* image;
        const Texture* mask;
        Vector2 imageMin, imageSize, maskAtMin, maskDu, maskDv;
        float fill, bevel;
        Color add;
        int w, h;
    } cases[] = {
        {"nearest whole",
         picture.get(),
         mask.get(),
         {0.1f, 0.2f},
         {0.3f, 0.4f},
         {0.2f, 0.2f},
         {0.2f, 0},
         {0, 0.2f},
         1,
         1,
         {0, 0, 0, 0},
         20,
         17},
        {"nearest whole through a shape",
         picture.get(),
         shape.get(),
         {0.1f, 0.1f},
         {0.8f, 0.8f},
         {0, 0},
         {1, 0},
         {0, 1},
         1,
         0.37f,
         {0, 0, 0, 0},
         37,
         41},
        {"bilinear half filled through a shape",
         picture.get(),
         shape.get(),
         {0.1f, 0.2f},
         {0.1f, 0.1f},
         {0.05f, 0},
         {0.9f, 0},
         {0, 0.95f},
         0.7f,
         1,
         {0, 0.2f, 0, 0},
         60,
         50},
        {"bilinear magnified",
         picture.get(),
         mask.get(),
         {0.05f, 0.1f},
         {0.2f, 0.25f},
         {0.25f, 0.5f},
         {0.25f, 0},
         {0, 0.25f},
         1,
         0.5f,
         {0.1f, 0, 0.3f, 0},
         154,
         154},
        {"half filled, flashed",
         picture.get(),
         mask.get(),
         {0, 0},
         {1, 1},
         {0, 0},
         {1, 0},
         {0, 1},
         0.5f,
         1,
         {1, 1, 1, 1},
         64,
         40},
        {"empty",
         picture.get(),
         mask.get(),
         {0, 0},
         {1, 1},
         {0, 0},
         {1, 0},
         {0, 1},
         0,
         1,
         {0, 0, 0, 0},
         30,
         30},
        {"past every edge",
         picture.get(),
         mask.get(),
         {-0.3f, -0.2f},
         {1.6f, 1.5f},
         {-0.4f, -0.3f},
         {1.8f, 0},
         {0, 1.7f},
         1,
         1,
         {0, 0, 0, 0},
         91,
         77},
        {"mask stepped backwards and turned",
         picture.get(),
         mask.get(),
         {0.2f, 0.2f},
         {0.5f, 0.5f},
         {0.9f, 0.1f},
         {-0.6f, 0.3f},
         {0.2f, 0.7f},
         1,
         1,
         {0, 0, 0, 0},
         50,
         45},
        {"one texel picture",
         tiny.get(),
         mask.get(),
         {0, 0},
         {1, 1},
         {0, 0},
         {0.5f, 0},
         {0, 0.5f},
         1,
         1,
         {0, 0, 0, 0},
         33,
         12},
        {"no mask",
         picture.get(),
         nullptr,
         {0.3f, 0.1f},
         {0.4f, 0.8f},
         {},
         {},
         {},
         1,
         1,
         {0, 0, 0, 0},
         70,
         120},
        {"no picture",
         nullptr,
         mask.get(),
         {0, 0},
         {1, 1},
         {0, 0},
         {1, 0},
         {0, 1},
         1,
         1,
         {0, 0, 0, 0},
         25,
         25},
    };
    for (const Case& c : cases) {
        // The same inputs go to the bake and to the reference. No case sets the empty colour, so
        // both use its default.
        MaskedImage::Inputs in;
        in.image = c.image;
        in.mask = c.mask;
        in.imageMin = c.imageMin;
        in.imageSize = c.imageSize;
        in.maskAtMin = c.maskAtMin;
        in.maskDu = c.maskDu;
        in.maskDv = c.maskDv;
        in.fill = c.fill;
        in.bevel = c.bevel;
        in.add = c.add;
        in.width = c.w;
        in.height = c.h;
        // Filled beforehand, so a texel the bake leaves unwritten shows.
        Texture out(c.w, c.h);
        out.Fill(Color32(1, 2, 3, 4));
        MaskedImage::Bake(in, out);
        // Stops here on a changed size, because the loops below read c.w by c.h texels.
        ASSERT_EQ(out.Width(), c.w);
        ASSERT_EQ(out.Height(), c.h);
        int wrong = 0;
        for (int j = 0; j < c.h; ++j)
            for (int i = 0; i < c.w; ++i) {
                const Color32 got = out.GetPixel(i, j), want = Reference(in, i, j, c.w, c.h);
                // Counts every mismatch but reports only the first three of a case, so one broken
                // case does not flood the output.
                if (got != want && ++wrong <= 3) ADD_FAILURE() << c.name << " at " << i << "," << j;
            }
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

}  // namespace
}  // namespace Engine
