// Draws the report card's statistic icons as PNGs of 128 x 128 on a
// transparent ground: a gold cup for games won, a flame for the win streak
// and a star for the best round score. Each shape is a coverage function
// sampled 4 x 4 times per pixel for soft edges, lit from the upper left.
// Deterministic.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>

#include "engine/render/Texture.h"
#include "tools/art_common/SavePicture.h"

namespace {

namespace fs = std::filesystem;
using Engine::Color32;
using Engine::Texture;
constexpr int kSize = 128;
constexpr int kSamples = 4;

// Inside test over the unit square (u, v in -0.5 .. 0.5, v grows downwards);
// the colour of a covered sample.
using Inside = std::function<bool(float u, float v)>;
using Paint = std::function<Color32(float u, float v)>;

std::uint8_t Shade(std::uint8_t c, float k) {
    return static_cast<std::uint8_t>(std::clamp(c * k, 0.0f, 255.0f));
}
Color32 Lit(Color32 c, float u, float v) {
    const float k = 1.2f - 0.6f * (u + v + 1.0f) / 2.0f;  // upper left bright
    return Color32(Shade(c.r, k), Shade(c.g, k), Shade(c.b, k), 255);
}

bool Draw(const fs::path& file, const Inside& inside, const Paint& paint) {
    Texture t(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            float r = 0, g = 0, b = 0;
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float u = (x + (sx + 0.5f) / kSamples) / kSize - 0.5f;
                    const float v = (y + (sy + 0.5f) / kSamples) / kSize - 0.5f;
                    if (!inside(u, v)) continue;
                    const Color32 c = paint(u, v);
                    r += c.r;
                    g += c.g;
                    b += c.b;
                    ++covered;
                }
            }
            if (covered == 0) {
                t.SetPixel(x, y, Color32(0, 0, 0, 0));
                continue;
            }
            const auto avg = [covered](float sum) {
                return static_cast<std::uint8_t>(sum / static_cast<float>(covered));
            };
            t.SetPixel(x, y,
                       Color32(avg(r), avg(g), avg(b),
                               static_cast<std::uint8_t>(255 * covered / (kSamples * kSamples))));
        }
    }
    return ArtTools::SavePicture(t, file);
}

// A cup: a bowl (lower half of an ellipse), two handles, a stem and a base.
bool Cup(float u, float v) {
    const bool bowl =
        v >= -0.36f && v <= 0.06f &&
        (u * u) / (0.27f * 0.27f) + ((v + 0.36f) * (v + 0.36f)) / (0.42f * 0.42f) <= 1;
    const float hx = std::abs(u) - 0.27f, hy = v + 0.2f;
    const float ring = std::sqrt(hx * hx + hy * hy);
    const bool handle = std::abs(u) > 0.2f && ring >= 0.07f && ring <= 0.12f;
    const bool stem = std::abs(u) <= 0.05f && v > 0.0f && v <= 0.26f;
    const bool base = std::abs(u) <= 0.2f && v > 0.26f && v <= 0.38f;
    return bowl || handle || stem || base;
}

// A flame: a teardrop whose point leans up, with a notch cut from its top.
bool Flame(float u, float v) {
    const float cy = 0.12f, r = 0.27f;
    const float dx = u, dy = v - cy;
    if (dx * dx + dy * dy <= r * r) return true;
    // Above the circle the outline narrows to the tip at v = -0.42.
    if (v < cy && v >= -0.42f) {
        const float t = (cy - v) / (cy + 0.42f);  // 0 at the circle's middle, 1 at the tip
        const float half = r * (1.0f - t) * (1.0f - 0.35f * t);
        const float lean = 0.06f * t * t;
        return std::abs(u - lean) <= half;
    }
    return false;
}
Color32 FlamePaint(float u, float v) {
    // A smaller flame of yellow inside the orange one, resting on its bottom.
    const bool core = Flame(u * 1.9f, (v - 0.19f) * 1.9f);
    return core ? Lit(Color32(255, 220, 80, 255), u, v) : Lit(Color32(240, 105, 25, 255), u, v);
}

// A five-pointed star: the polygon of its ten corners, by the even-odd rule.
bool Star(float u, float v) {
    constexpr int kCorners = 10;
    float xs[kCorners], ys[kCorners];
    for (int i = 0; i < kCorners; ++i) {
        const float r = i % 2 == 0 ? 0.47f : 0.2f;
        const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 5;  // 0 straight up
        xs[i] = r * std::sin(a);
        ys[i] = -r * std::cos(a) + 0.03f;
    }
    bool inside = false;
    for (int i = 0, j = kCorners - 1; i < kCorners; j = i++) {
        if ((ys[i] > v) != (ys[j] > v) &&
            u < (xs[j] - xs[i]) * (v - ys[i]) / (ys[j] - ys[i]) + xs[i])
            inside = !inside;
    }
    return inside;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path out = argc > 1 ? fs::path(argv[1])
                                  : fs::path(RUMMY_SOURCE_DIR) / "assets" / "reportcard" / "icons";
    if (!ArtTools::MakeOutputFolder(out)) return 1;
    const Color32 gold(240, 185, 40, 255);
    const bool ok =
        Draw(out / "games_won.png", Cup, [&](float u, float v) { return Lit(gold, u, v); }) &&
        Draw(out / "win_streak.png", Flame, FlamePaint) &&
        Draw(out / "best_round_score.png", Star,
             [](float u, float v) { return Lit(Color32(90, 170, 255, 255), u, v); });
    return ok ? 0 : 1;
}
