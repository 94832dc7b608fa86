// Draws the crown's gem pictures as PNGs of 64 x 64: a faceted diamond of a
// light and a dark half with a soft edge, blue-green for a crown won on time
// and violet for a perfect game. Deterministic.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"
#include "tools/art_common/SavePicture.h"

namespace {

namespace fs = std::filesystem;
using Engine::Color32;
using Engine::Texture;
constexpr int kSize = 64;

std::uint8_t Shade(std::uint8_t v, float k) {
    return static_cast<std::uint8_t>(std::clamp(v * k, 0.0f, 255.0f));
}

bool Draw(const fs::path& file, Color32 colour) {
    Texture t(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = (x + 0.5f) / kSize - 0.5f, v = (y + 0.5f) / kSize - 0.5f;
            // A diamond: |u| + |v| below 0.45, with a one-pixel soft edge.
            const float d = (std::abs(u) + std::abs(v) - 0.45f) * kSize;
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            // Facets: the upper left lit, the lower right in shade.
            const float k = u + v < 0 ? 1.25f : 0.8f;
            t.SetPixel(x, y,
                       Color32(Shade(colour.r, k), Shade(colour.g, k), Shade(colour.b, k),
                               static_cast<std::uint8_t>(cover * 255)));
        }
    }
    return ArtTools::SavePicture(t, file);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path out =
        argc > 1 ? fs::path(argv[1]) : fs::path(RUMMY_SOURCE_DIR) / "assets" / "results" / "gems";
    if (!ArtTools::MakeOutputFolder(out)) return 1;
    const bool ok = Draw(out / "gem_on_time.png", Color32(40, 190, 170)) &&
                    Draw(out / "gem_perfect.png", Color32(150, 80, 220));
    return ok ? 0 : 1;
}
