// Draws the arrow that marks the person's score box on the round results as
// PNGs: a golden arrow (a shaft and a triangular head) with a dark outline
// and a soft edge, 160 x 100 pointing down (short and wide) and pointing
// right (long and narrow).
// Deterministic.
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

// Signed distance, in pixels, from (x, y) to the arrow pointing down in a box
// of w x h: negative inside. The head fills the lower 55 %, the shaft is a
// third of the width.
float ArrowDistance(float x, float y, float w, float h) {
    const float headTop = h * 0.45f;
    const float inset = 3.0f;  // room for the outline and the soft edge
    // The shaft: a rectangle from the top well into the head, so no outline
    // shows where they join.
    const float shaftHalf = w / 6.0f;
    const float dxShaft = std::abs(x - w / 2) - shaftHalf;
    const float dyShaft = std::max(inset - y, y - (headTop + h * 0.2f));
    const float shaft = std::max(dxShaft, dyShaft);
    // The head: a triangle from (inset, headTop), (w - inset, headTop) to (w / 2, h - inset).
    const float halfBase = w / 2 - inset;
    const float height = h - inset - headTop;
    const float slope = std::sqrt(halfBase * halfBase + height * height);
    // Distance to the slanted sides (a point below the apex line counts outside).
    const float side =
        (std::abs(x - w / 2) * height + (y - headTop) * halfBase - halfBase * height) / slope;
    const float top = headTop - y;
    const float head = std::max(side, top);
    return std::min(shaft, head);
}

bool Draw(const fs::path& file, bool pointRight) {
    const int w = 160, h = 100;
    Texture t(w, h);
    const Color32 fill(255, 204, 26), outline(120, 70, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The right-pointing arrow is a downward one, 100 wide and 160
            // long, turned a quarter.
            const float px = x + 0.5f, py = y + 0.5f;
            const float d =
                pointRight ? ArrowDistance(py, px, static_cast<float>(h), static_cast<float>(w))
                           : ArrowDistance(px, py, static_cast<float>(w), static_cast<float>(h));
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            // A two-pixel outline inside the edge; lighter towards the tip.
            const float k = std::clamp(-d - 2.0f, 0.0f, 1.0f);
            const float along = pointRight ? px / w : py / h;
            const float light = 0.9f + 0.2f * along;
            auto mix = [&](std::uint8_t a, std::uint8_t b) {
                return static_cast<std::uint8_t>(
                    std::clamp((a + (b - a) * k) * light, 0.0f, 255.0f));
            };
            t.SetPixel(x, y,
                       Color32(mix(outline.r, fill.r), mix(outline.g, fill.g),
                               mix(outline.b, fill.b), static_cast<std::uint8_t>(cover * 255)));
        }
    }
    return ArtTools::SavePicture(t, file);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path out =
        argc > 1 ? fs::path(argv[1]) : fs::path(RUMMY_SOURCE_DIR) / "assets" / "results" / "arrows";
    if (!ArtTools::MakeOutputFolder(out)) return 1;
    const bool ok = Draw(out / "arrow_down.png", false) && Draw(out / "arrow_right.png", true);
    return ok ? 0 : 1;
}
