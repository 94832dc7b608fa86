// Draws the arrow that marks the person's score box on the round results as
// PNGs: a golden arrow (a shaft and a triangular head) with a dark outline
// and a soft edge, 160 x 100 pointing down (short and wide) and pointing
// right (long and narrow); and the game results' trophies, 256 x 256: a cup
// with two handles on a stem and a base, a dark rim, a light stripe down the
// bowl, in gold (a won game), silver (a lost one) and blue (a won online
// game). Deterministic.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"
#include "tools/art_common/IconShapes.h"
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

// The trophy's outline on a 256 x 256 picture (y down), grown by `grow`
// pixels: the bowl (straight sides down to a round bottom), the handles, the
// stem and the base.
ArtTools::Shape Trophy(float grow) {
    using namespace ArtTools;
    const float g = grow;
    const Shape bowl =
        Union({RoundRect(68 - g, 28 - g, 188 + g, 100, 4 + g), Disc(128, 100, 60 + g)});
    const Shape handles =
        Union({Arc(68, 78, 30, 16 + 2 * g, 90, 270), Arc(188, 78, 30, 16 + 2 * g, -90, 90)});
    return Union({Minus(bowl, [g](float, float y) { return y > 158 + g; }), handles,
                  RoundRect(112 - g, 150 - g, 144 + g, 196 + g, 3 + g),
                  RoundRect(76 - g, 192 - g, 180 + g, 228 + g, 8 + g)});
}

bool DrawTrophy(const fs::path& file, Color32 fill, Color32 rim) {
    using namespace ArtTools;
    Texture t(256, 256);
    Fill(t, Trophy(5), rim);
    Fill(t, Trophy(0), fill);
    // The light stripe down the bowl's left side.
    const Color32 shine(255, 255, 255, 110);
    Fill(
        t, [](float x, float y) { return x > 90 && x < 106 && y > 40 && y < 130; }, shine);
    return ArtTools::SavePicture(t, file);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path results =
        argc > 1 ? fs::path(argv[1]) : fs::path(RUMMY_SOURCE_DIR) / "assets" / "results";
    const fs::path arrows = results / "arrows", trophies = results / "trophies";
    if (!ArtTools::MakeOutputFolder(arrows) || !ArtTools::MakeOutputFolder(trophies)) return 1;
    bool ok = Draw(arrows / "arrow_down.png", false) && Draw(arrows / "arrow_right.png", true);
    ok = DrawTrophy(trophies / "trophy_first.png", {255, 200, 40, 255}, {130, 80, 0, 255}) && ok;
    ok = DrawTrophy(trophies / "trophy_second.png", {200, 205, 215, 255}, {90, 95, 110, 255}) && ok;
    ok =
        DrawTrophy(trophies / "trophy_first_online.png", {90, 200, 255, 255}, {20, 70, 130, 255}) &&
        ok;
    return ok ? 0 : 1;
}
