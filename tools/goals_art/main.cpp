// Draws the goals screen's pictures as PNGs on a clear ground, from simple
// shapes: the summary bar's cell (an open ring) and its ticked face (a green
// disc with a white check mark), the radial glow and the star glow that
// burst behind a ticked cell, the bonus panel's XP coin, the card's check
// mark, the skip (a circular arrow) and play (a triangle) icons. Deterministic.
#include <cmath>
#include <filesystem>
#include <vector>

#include "CardPainter.h"
#include "engine/render/Texture.h"
#include "tools/art_common/IconShapes.h"
#include "tools/art_common/SavePicture.h"

namespace {

namespace fs = std::filesystem;
using namespace ArtTools;

Shape Check(float cx, float cy, float size, float width) {
    return Union(
        {Line(cx - size * 0.42f, cy, cx - size * 0.12f, cy + size * 0.3f, width),
         Line(cx - size * 0.12f, cy + size * 0.3f, cx + size * 0.45f, cy - size * 0.32f, width)});
}

Texture CellIncomplete() {
    Texture t(128, 128);
    Fill(t, Disc(64, 64, 60), {40, 56, 92, 255});
    Fill(t, Minus(Disc(64, 64, 56), Disc(64, 64, 44)), {140, 156, 190, 255});
    return t;
}

Texture CellComplete() {
    Texture t(128, 128);
    Fill(t, Disc(64, 64, 60), {30, 150, 70, 255});
    Fill(t, Disc(64, 64, 52), {70, 200, 100, 255});
    Fill(t, Check(64, 64, 72, 14), {255, 255, 255, 255});
    return t;
}

Texture CheckMark() {
    Texture t(96, 96);
    Fill(t, Check(48, 48, 72, 16), {255, 255, 255, 255});
    return t;
}

// A soft disc: concentric discs of rising opacity towards the middle.
Texture RadialGlow() {
    Texture t(128, 128);
    for (int i = 0; i < 8; ++i) {
        const float r = 62.0f - static_cast<float>(i) * 7.0f;
        Fill(t, Disc(64, 64, r), {255, 255, 255, static_cast<std::uint8_t>(28)});
    }
    return t;
}

// Eight thin rays around the middle.
Texture StarGlow() {
    Texture t(128, 128);
    std::vector<Shape> rays;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4.0f;
        rays.push_back(Line(64, 64, 64 + std::cos(a) * 60, 64 + std::sin(a) * 60, 6));
    }
    Fill(t, Union(std::move(rays)), {255, 255, 255, 200});
    Fill(t, Disc(64, 64, 10), {255, 255, 255, 255});
    return t;
}

// The XP coin: a gold disc with a rim and a star.
Texture Coin() {
    Texture t(96, 96);
    Fill(t, Disc(48, 48, 46), {180, 120, 20, 255});
    Fill(t, Disc(48, 48, 39), {250, 200, 60, 255});
    std::vector<std::pair<float, float>> star;
    for (int i = 0; i < 10; ++i) {
        const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5.0f;
        const float r = i % 2 == 0 ? 26.0f : 11.0f;
        star.emplace_back(48 + std::cos(a) * r, 49 + std::sin(a) * r);
    }
    Fill(t, Polygon(std::move(star)), {255, 244, 200, 255});
    return t;
}

Texture SkipIcon() {
    Texture t(96, 96);
    Fill(t, Arc(48, 50, 28, 10, 60, 330), {255, 255, 255, 255});
    Fill(t, Polygon({{70, 14}, {84, 38}, {58, 40}}), {255, 255, 255, 255});
    return t;
}

Texture PlayIcon() {
    Texture t(96, 96);
    Fill(t, Polygon({{30, 18}, {78, 48}, {30, 78}}), {255, 255, 255, 255});
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const fs::path folder(argv[1]);
    if (!MakeOutputFolder(folder)) return 1;
    bool ok = SavePicture(CellIncomplete(), folder / "goal_cell_incomplete.png");
    ok = SavePicture(CellComplete(), folder / "goal_cell_complete.png") && ok;
    ok = SavePicture(CheckMark(), folder / "goal_checkmark.png") && ok;
    ok = SavePicture(RadialGlow(), folder / "goal_glow_radial.png") && ok;
    ok = SavePicture(StarGlow(), folder / "goal_glow_star.png") && ok;
    ok = SavePicture(Coin(), folder / "goal_xp_coin.png") && ok;
    ok = SavePicture(SkipIcon(), folder / "goal_skip.png") && ok;
    ok = SavePicture(PlayIcon(), folder / "goal_play.png") && ok;
    return ok ? 0 : 1;
}
