// Draws the XP bar's pictures as PNGs on a clear ground, from simple shapes:
// the coin the XP flies into (a gold disc with a rim and a star), the
// particle that flies (a small glowing four-pointed spark), the fill's
// stripe (light diagonal bands, tileable across its width) and the XP
// boost's badge (a purple round badge with a gold double chevron pointing
// up). Deterministic.
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "CardPainter.h"
#include "engine/render/Texture.h"
#include "tools/art_common/IconShapes.h"
#include "tools/art_common/SavePicture.h"

namespace {

namespace fs = std::filesystem;
using namespace ArtTools;

// A five-pointed star around (cx, cy).
Shape Star(float cx, float cy, float outer, float inner) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return Polygon(std::move(pts));
}

Texture Coin() {
    Texture t(128, 128);
    Fill(t, Disc(64, 64, 60), {176, 120, 20, 255});
    Fill(t, Disc(64, 64, 52), {246, 196, 48, 255});
    Fill(t, Disc(58, 56, 40), {255, 222, 110, 110});
    Fill(t, Star(64, 66, 34, 15), {196, 132, 18, 255});
    Fill(t, Star(62, 63, 30, 13), {255, 240, 170, 255});
    return t;
}

Texture Particle() {
    Texture t(48, 48);
    Fill(t, Disc(24, 24, 16), {255, 236, 140, 90});
    Fill(t, Polygon({{24, 2}, {29, 19}, {46, 24}, {29, 29}, {24, 46}, {19, 29}, {2, 24}, {19, 19}}),
         {255, 246, 200, 255});
    Fill(t, Disc(24, 24, 6), {255, 255, 255, 255});
    return t;
}

// Bands at 45 degrees, 32 pixels apart, so the picture tiles sideways.
Texture Stripe() {
    Texture t(64, 32);
    Fill(t, [](float x, float y) { return std::fmod(x + y + 64.0f, 32.0f) < 12.0f; },
         {255, 255, 255, 150});
    return t;
}

Texture BoostBadge() {
    Texture t(128, 128);
    Fill(t, Disc(64, 64, 60), {70, 28, 120, 255});
    Fill(t, Disc(64, 64, 52), {132, 64, 200, 255});
    const Color32 gold{255, 208, 64, 255};
    Fill(t, Union({Line(36, 62, 64, 36, 14), Line(64, 36, 92, 62, 14)}), gold);
    Fill(t, Union({Line(36, 92, 64, 66, 14), Line(64, 66, 92, 92, 14)}), gold);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path progression =
        argc > 1 ? fs::path(argv[1])
                 : fs::path(RUMMY_SOURCE_DIR) / "assets" / "progression" / "art";
    const fs::path boosts =
        argc > 2 ? fs::path(argv[2]) : fs::path(RUMMY_SOURCE_DIR) / "assets" / "boosts";
    if (!MakeOutputFolder(progression) || !MakeOutputFolder(boosts)) return 1;
    bool ok = SavePicture(Coin(), progression / "xp_coin.png");
    ok = SavePicture(Particle(), progression / "xp_particle.png") && ok;
    ok = SavePicture(Stripe(), progression / "xp_stripe.png") && ok;
    ok = SavePicture(BoostBadge(), boosts / "XPBoostIcon.png") && ok;
    return ok ? 0 : 1;
}
