// Draws the victory banner's shine (256 x 256: a white glow fading to clear at
// its rim, brighter along twelve soft rays) and its star (128 x 128: a white
// five-pointed star, its edges smoothed by 4 x 4 samples per pixel), both on
// a clear ground. Deterministic.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/render/Texture.h"
#include "tools/art_common/SavePicture.h"

namespace {

namespace fs = std::filesystem;
using Engine::Color32;
using Engine::Texture;
constexpr float kPi = 3.14159265f;

std::uint8_t Alpha(float a) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
}

bool DrawShine(const fs::path& file) {
    constexpr int kSize = 256;
    Texture t(kSize, kSize);
    const float c = kSize / 2.0f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - c) / c;
            const float dy = (static_cast<float>(y) + 0.5f - c) / c;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float fall = std::clamp(1.0f - r, 0.0f, 1.0f);
            const float rays = 0.5f + 0.5f * std::cos(12.0f * std::atan2(dy, dx));
            t.SetPixel(x, y, {255, 255, 255, Alpha(std::pow(fall, 1.2f) * (0.55f + 0.45f * rays))});
        }
    return ArtTools::SavePicture(t, file);
}

// Whether a point (in units of the outer radius, from the centre) lies in a
// five-pointed star whose inner corners sit at 0.42 of the outer radius.
bool InStar(float x, float y) {
    const float r = std::sqrt(x * x + y * y);
    if (r > 1.0f) return false;
    // The angle from the upward point, folded into one tenth of the turn.
    float a = std::atan2(x, -y);
    const float step = 2.0f * kPi / 5.0f;
    a = std::fmod(a + 10.0f * kPi, step);
    if (a > step / 2) a = step - a;
    // The edge from the outer point (angle 0, radius 1) to the inner corner
    // (angle step / 2, radius 0.42), as a straight line.
    const float inner = 0.42f;
    const float px = std::sin(a) * r, py = std::cos(a) * r;
    const float ix = std::sin(step / 2) * inner, iy = std::cos(step / 2) * inner;
    // The point is inside when it lies on the centre's side of that line.
    const float cross = (ix - 0.0f) * (py - 1.0f) - (iy - 1.0f) * (px - 0.0f);
    return cross <= 0.0f;
}

bool DrawStar(const fs::path& file) {
    constexpr int kSize = 128, kSamples = 4;
    Texture t(kSize, kSize);
    const float c = kSize / 2.0f, radius = c - 2.0f;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float fx = static_cast<float>(x) + (sx + 0.5f) / kSamples - c;
                    const float fy = static_cast<float>(y) + (sy + 0.5f) / kSamples - c;
                    hits += InStar(fx / radius, fy / radius) ? 1 : 0;
                }
            t.SetPixel(x, y,
                       {255, 255, 255, Alpha(static_cast<float>(hits) / (kSamples * kSamples))});
        }
    return ArtTools::SavePicture(t, file);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path out =
        argc > 1 ? fs::path(argv[1]) : fs::path(RUMMY_SOURCE_DIR) / "assets" / "results";
    if (!ArtTools::MakeOutputFolder(out)) return 1;
    const bool ok = DrawShine(out / "victory_shine.png") && DrawStar(out / "victory_star.png");
    return ok ? 0 : 1;
}
