/*
 * Paints shapes and text by working out how much of each pixel is covered and mixing the colour in
 * by that share. Circle is a call to RoundedRect, and both RoundedRect and Text hand their pixels
 * to Blend, the one place that reads and writes the texture. Blend also drops pixels outside the
 * texture, so shapes may hang over its edge. The painter keeps just a reference, so the texture
 * has to outlive it, and later calls paint over earlier ones.
 */
#include "CardPainter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

namespace CardArt {

void CardPainter::Blend(int x, int y, Engine::Color32 c, float coverage) {
    if (x < 0 || y < 0 || x >= target_.Width() || y >= target_.Height() || coverage <= 0) return;
    const Engine::Color32 d = target_.GetPixel(x, y);
    // Source-over blending with colours that are not premultiplied, hence the division by outA in
    // mix. Half-covered white on opaque black: a = 0.5, outA = 1, v = 127.5, stored as 128.
    const float a = std::min(1.0f, coverage) * static_cast<float>(c.a) / 255.0f;
    const float da = static_cast<float>(d.a) / 255.0f;
    const float outA = a + da * (1 - a);
    auto mix = [&](std::uint8_t s, std::uint8_t t) {
        // Both pixels fully transparent: returning 0 avoids dividing zero by zero.
        if (outA <= 0) return std::uint8_t{0};
        const float v = (static_cast<float>(s) * a + static_cast<float>(t) * da * (1 - a)) / outA;
        return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
    };
    target_.SetPixel(x, y,
                     {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b),
                      static_cast<std::uint8_t>(std::clamp(outA * 255.0f + 0.5f, 0.0f, 255.0f))});
}

void CardPainter::RoundedRect(float x0, float y0, float x1, float y1, float r,
                              Engine::Color32 colour) {
    // Sixteen sample points per pixel, so the edges have steps of 1/16 in coverage.
    constexpr int kSamples = 4;
    // Rounds outwards so that pixels the shape only partly covers are visited too.
    const int ix0 = static_cast<int>(std::floor(x0)), iy0 = static_cast<int>(std::floor(y0));
    const int ix1 = static_cast<int>(std::ceil(x1)), iy1 = static_cast<int>(std::ceil(y1));
    for (int y = iy0; y < iy1; ++y) {
        for (int x = ix0; x < ix1; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float px =
                        static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / kSamples;
                    const float py =
                        static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / kSamples;
                    if (px < x0 || px > x1 || py < y0 || py > y1) continue;
                    // Finds the nearest point of the rectangle shrunk by r; a sample within r of
                    // it is inside. Beside a straight edge this holds anyway, so just the corners
                    // get cut. r may be at most half the shorter side, or the clamp's bounds would
                    // cross.
                    const float cx = std::clamp(px, x0 + r, x1 - r);
                    const float cy = std::clamp(py, y0 + r, y1 - r);
                    if ((px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r) ++inside;
                }
            }
            Blend(x, y, colour, static_cast<float>(inside) / (kSamples * kSamples));
        }
    }
}

// With r at half the side the shrunk rectangle becomes the centre point, which leaves a plain
// distance test.
void CardPainter::Circle(float cx, float cy, float radius, Engine::Color32 colour) {
    RoundedRect(cx - radius, cy - radius, cx + radius, cy + radius, radius, colour);
}

void CardPainter::Text(const Engine::Text::FontFace& face, std::u32string_view text, int pixelSize,
                       float cx, float cy, Engine::Color32 colour, bool upsideDown) {
    struct Placed {
        Engine::Text::GlyphBitmap bitmap;
        int x = 0;
    };
    // Two passes: the ink box of the whole text must be known before the first pixel can be
    // placed.
    std::vector<Placed> glyphs;
    float pen = 0;
    int minX = INT_MAX, maxX = INT_MIN, minTop = INT_MAX, maxBottom = INT_MIN;
    for (char32_t cp : text) {
        Placed p;
        // A character that can't be rasterised is left out and takes up no room.
        if (!face.Rasterize(cp, pixelSize, p.bitmap)) continue;
        p.x = static_cast<int>(std::lround(pen)) + p.bitmap.left;
        pen += face.Metrics(cp).advance * static_cast<float>(pixelSize);
        // A glyph without ink, such as a space, moves the pen but doesn't widen the box.
        if (p.bitmap.width > 0) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x + p.bitmap.width);
            // bitmap.top counts upwards from the baseline while rows count downwards, hence the
            // minus.
            minTop = std::min(minTop, -p.bitmap.top);
            maxBottom = std::max(maxBottom, -p.bitmap.top + p.bitmap.height);
        }
        glyphs.push_back(std::move(p));
    }
    // Still at the starting values: nothing with ink was found.
    if (minX > maxX) return;
    // Centre the ink box of the whole text, not its advance box.
    const int originX = static_cast<int>(std::lround(cx - static_cast<float>(maxX + minX) / 2));
    const int originY =
        static_cast<int>(std::lround(cy - static_cast<float>(maxBottom + minTop) / 2));
    for (const Placed& p : glyphs) {
        for (int row = 0; row < p.bitmap.height; ++row) {
            for (int col = 0; col < p.bitmap.width; ++col) {
                const float coverage =
                    p.bitmap.coverage[static_cast<std::size_t>(row * p.bitmap.width + col)] /
                    255.0f;
                int x = originX + p.x + col, y = originY - p.bitmap.top + row;
                // A half turn about (cx, cy) sends x to 2cx - x: with cx = 50, column 47 lands on
                // 53. Pixels map one to one, so nothing is resampled.
                if (upsideDown) {
                    x = static_cast<int>(std::lround(2 * cx)) - x;
                    y = static_cast<int>(std::lround(2 * cy)) - y;
                }
                Blend(x, y, colour, coverage);
            }
        }
    }
}

}  // namespace CardArt
