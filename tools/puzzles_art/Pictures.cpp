/*
 * Computes each landscape pixel by pixel from a fixed palette and a few sine waves, with no random
 * source, so an index gives the same picture each time. For each pixel DrawPicture starts from the
 * sky gradient, then lets sun, stars, lake and hills replace or tint that colour in turn, so the
 * later layers cover the earlier ones. Positions are fractions of the picture, with y running
 * down.
 */
#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Texture.h"

namespace PuzzlesArt {
namespace {

struct Rgb {
    float r, g, b;
};

// The clamp lets callers pass a raw ratio: the sky's v / 0.55 exceeds 1 in the lower part and
// simply stays at the horizon colour.
Rgb Mix(Rgb a, Rgb b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Hills run from the farthest range to the nearest.
struct Palette {
    Rgb skyTop, skyHorizon, sun;
    Rgb hills[3];
    Rgb water;
    float sunX, sunY;
};

// The order matters: DrawPicture adds stars only for index 2, the night entry.
const Palette kPalettes[kPictureCount] = {
    // Dusk over orange hills.
    {{0.16f, 0.18f, 0.45f},
     {0.98f, 0.62f, 0.36f},
     {1.0f, 0.9f, 0.55f},
     {{0.55f, 0.3f, 0.42f}, {0.38f, 0.2f, 0.36f}, {0.2f, 0.12f, 0.25f}},
     {0.3f, 0.25f, 0.5f},
     0.7f,
     0.42f},
    // Midday over green hills.
    {{0.25f, 0.55f, 0.92f},
     {0.78f, 0.9f, 1.0f},
     {1.0f, 1.0f, 0.85f},
     {{0.45f, 0.72f, 0.42f}, {0.28f, 0.58f, 0.3f}, {0.15f, 0.4f, 0.2f}},
     {0.2f, 0.45f, 0.75f},
     0.25f,
     0.2f},
    // Night over blue mountains.
    {{0.02f, 0.03f, 0.12f},
     {0.18f, 0.22f, 0.42f},
     {0.92f, 0.94f, 1.0f},
     {{0.22f, 0.28f, 0.45f}, {0.14f, 0.18f, 0.32f}, {0.07f, 0.09f, 0.18f}},
     {0.1f, 0.14f, 0.3f},
     0.5f,
     0.25f},
};

// Returns the height of a range's crest; a smaller value is higher up. Bases are 0.45, 0.57 and
// 0.69, and the waves move them by at most 0.09.
float Ridge(float x, int layer, int index) {
    const float f = 2.0f + layer * 1.7f + index * 0.6f;
    const float base = 0.45f + layer * 0.12f;
    return base + 0.06f * std::sin(x * f * 3.1416f + index + layer * 2.1f) +
           0.03f * std::sin(x * f * 7.3f + layer);
}

// Unsigned products wrap, whereas a signed x * 73856093 would overflow from x = 30.
int StarHash(int x, int y) {
    const std::uint32_t h =
        (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u);
    return static_cast<std::int32_t>(h);
}

}  // namespace

std::shared_ptr<Engine::Texture> DrawPicture(int index) {
    // The index must not be negative, as the remainder would then fall outside the table.
    const Palette& p = kPalettes[index % kPictureCount];
    auto t = std::make_shared<Engine::Texture>(kPictureWidth, kPictureHeight,
                                               "Puzzle_" + std::to_string(index));
    const float aspect = static_cast<float>(kPictureWidth) / kPictureHeight;
    for (int y = 0; y < kPictureHeight; ++y) {
        const float v = (y + 0.5f) / kPictureHeight;
        for (int x = 0; x < kPictureWidth; ++x) {
            const float u = (x + 0.5f) / kPictureWidth;
            Rgb c = Mix(p.skyTop, p.skyHorizon, v / 0.55f);
            // Scaling by the aspect keeps the sun round.
            const float dx = (u - p.sunX) * aspect, dy = v - p.sunY;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < 0.07f)
                c = p.sun;
            else if (d < 0.2f)
                c = Mix(c, p.sun, (0.2f - d) / 0.13f * 0.45f);
            // Stars on the night sky: a hash of the pixel, multiplied without
            // signed overflow and read back as the signed value it always was,
            // so the pattern stays the same.
            if (index == 2 && v < 0.45f && StarHash(x, y) % 997 == 0) c = {1, 1, 1};
            if (v > 0.78f) {
                // The lake mirrors the sky, darker with depth, with ripples.
                const float ripple = 0.04f * std::sin(v * 160.0f + u * 9.0f);
                c = Mix(p.water, p.skyHorizon, 0.35f - (v - 0.78f) + ripple);
            }
            // Far to near, so nearer ranges hide those behind.
            for (int layer = 0; layer < 3; ++layer) {
                const float top = Ridge(u, layer, index);
                if (v > top && v < 0.8f + layer * 0.02f)
                    c = Mix(p.hills[layer], p.hills[std::min(layer + 1, 2)], (v - top) * 2.0f);
            }
            t->SetPixel(x, y, Engine::Color32(Engine::Color(c.r, c.g, c.b, 1.0f)));
        }
    }
    return t;
}

}  // namespace PuzzlesArt
