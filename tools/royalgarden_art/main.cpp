// Draws the royal garden's pictures as 64 x 64 PNGs (one world unit at 64
// pixels per unit) from simple shapes: the soil tile under a cell, weeds over
// an unwatered cell, the cleared soil and the grass of a watered one, a
// flower for each shape (red, yellow, violet) with grass and alone, a
// fountain and a path stone,
// a hedge border piece for each of the fourteen corner masks, the
// watering can, the three tier pots and the two layers of the garden-complete
// burst (golden rays and a ring of sparkles, 128 x 128), and the header
// buttons' white icons (close, badge, settings, information; 96 x 96).
// Deterministic.
#include <filesystem>
#include <string>

#include "tools/art_common/ButtonIcons.h"
#include "tools/art_common/IconShapes.h"
#include "tools/art_common/SavePicture.h"

namespace {

namespace fs = std::filesystem;
using namespace ArtTools;

constexpr int kSide = 64;

Texture Plain(Color32 c) {
    Texture t(kSide, kSide);
    Fill(t, RoundRect(0, 0, kSide, kSide, 0), c);
    return t;
}

Texture Tile() {
    Texture t = Plain({150, 104, 62, 255});
    Fill(t, RoundRect(3, 3, 61, 61, 6), {164, 116, 70, 255});
    return t;
}

Texture Weeds() {
    Texture t(kSide, kSide);
    Fill(t, RoundRect(2, 2, 62, 62, 8), {96, 122, 44, 255});
    for (int i = 0; i < 5; ++i) {
        const float x = 10.0f + 11.0f * static_cast<float>(i);
        Fill(t, Polygon({{x - 5, 54}, {x, 14.0f + 6.0f * static_cast<float>(i % 3)}, {x + 5, 54}}),
             {58, 92, 28, 255});
    }
    return t;
}

Texture Cleared() {
    Texture t(kSide, kSide);
    Fill(t, RoundRect(4, 4, 60, 60, 8), {120, 80, 46, 255});
    Fill(t, Disc(22, 24, 3), {100, 66, 36, 255});
    Fill(t, Disc(42, 40, 3), {100, 66, 36, 255});
    return t;
}

Texture Grass() {
    Texture t(kSide, kSide);
    Fill(t, RoundRect(2, 2, 62, 62, 8), {112, 180, 72, 255});
    Fill(t, RoundRect(8, 8, 56, 56, 8), {126, 196, 84, 255});
    return t;
}

Texture Flower(Color32 petal) {
    Texture t = Grass();
    for (int i = 0; i < 5; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 5.0f;
        Fill(t, Disc(32 + 13 * std::cos(a), 32 + 13 * std::sin(a), 10), petal);
    }
    Fill(t, Disc(32, 32, 8), {250, 220, 90, 255});
    return t;
}

// A flower alone on a clear ground: the small flowers a flower cell grows
// over its grass.
Texture Blossom(Color32 petal) {
    Texture t(kSide, kSide);
    for (int i = 0; i < 5; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 5.0f;
        Fill(t, Disc(32 + 15 * std::cos(a), 32 + 15 * std::sin(a), 12), petal);
    }
    Fill(t, Disc(32, 32, 10), {250, 220, 90, 255});
    return t;
}

Texture Fountain() {
    Texture t = Grass();
    Fill(t, Disc(32, 32, 26), {170, 170, 180, 255});
    Fill(t, Disc(32, 32, 18), {80, 150, 230, 255});
    return t;
}

Texture PathStone() {
    Texture t(kSide, kSide);
    Fill(t, RoundRect(0, 0, kSide, kSide, 0), {206, 192, 160, 255});
    Fill(t, RoundRect(6, 6, 58, 58, 10), {222, 210, 180, 255});
    return t;
}

// A hedge along the lines from the corner point (the picture's centre) that
// separate a playable cell from one that is not. Bits: 8 up-left, 4
// up-right, 2 down-left, 1 down-right.
Texture Border(int mask) {
    Texture t(kSide, kSide);
    const bool ul = mask & 8, ur = mask & 4, dl = mask & 2, dr = mask & 1;
    const Color32 hedge{34, 84, 30, 255};
    const float c = kSide / 2.0f, w = 12.0f;
    if (ul != ur) Fill(t, Line(c, 0, c, c, w), hedge);
    if (dl != dr) Fill(t, Line(c, c, c, kSide, w), hedge);
    if (ul != dl) Fill(t, Line(0, c, c, c, w), hedge);
    if (ur != dr) Fill(t, Line(c, c, kSide, c, w), hedge);
    Fill(t, Disc(c, c, w / 2), hedge);
    return t;
}

Texture Can() {
    Texture t(kSide, kSide);
    Fill(t, RoundRect(14, 22, 46, 54, 6), {70, 130, 200, 255});
    Fill(t, Line(46, 30, 60, 18, 6), {70, 130, 200, 255});
    Fill(t, Arc(24, 22, 10, 4, 0, 180), {50, 100, 170, 255});
    return t;
}

// The lawn behind the board: mown stripes with a lighter border of flowers.
Texture Lawn() {
    Texture t(256, 256);
    Fill(t, RoundRect(0, 0, 256, 256, 0), {98, 160, 80, 255});
    for (int i = 0; i < 8; i += 2)
        Fill(t, RoundRect(static_cast<float>(i * 32), 0, static_cast<float>(i * 32 + 32), 256, 0),
             {108, 172, 88, 255});
    return t;
}

Texture Pot(Color32 body, Color32 rim) {
    Texture t(kSide, kSide);
    Fill(t, Polygon({{14, 26}, {50, 26}, {44, 58}, {20, 58}}), body);
    Fill(t, RoundRect(10, 20, 54, 30, 3), rim);
    Fill(t, Disc(24, 16, 7), {220, 50, 60, 255});
    Fill(t, Disc(40, 14, 7), {240, 200, 40, 255});
    Fill(t, Disc(32, 10, 6), {150, 80, 210, 255});
    return t;
}

// The garden-complete burst's back layer: golden rays around a warm glow,
// on a clear ground so that the bloomed garden shows between them.
Texture CelebrationRays() {
    constexpr int kBig = 128;
    constexpr float c = kBig / 2.0f;
    Texture t(kBig, kBig);
    constexpr int kRays = 12;
    for (int i = 0; i < kRays; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / kRays;
        const float half = kPi / kRays * 0.55f;
        Fill(t,
             Polygon({{c, c},
                      {c + 62 * std::cos(a - half), c + 62 * std::sin(a - half)},
                      {c + 62 * std::cos(a + half), c + 62 * std::sin(a + half)}}),
             {255, 214, 80, 170});
    }
    Fill(t, Disc(c, c, 22), {255, 236, 150, 200});
    Fill(t, Disc(c, c, 12), {255, 248, 210, 230});
    return t;
}

// A four-pointed star: two thin diamonds crossed.
Shape Star(float cx, float cy, float r) {
    const float w = r * 0.28f;
    return Union({Polygon({{cx, cy - r}, {cx + w, cy}, {cx, cy + r}, {cx - w, cy}}),
                  Polygon({{cx - r, cy}, {cx, cy - w}, {cx + r, cy}, {cx, cy + w}})});
}

// The burst's front layer: a ring of sparkles, large and small by turns,
// with petals of the three flower colours between them.
Texture CelebrationSparkles() {
    constexpr int kBig = 128;
    constexpr float c = kBig / 2.0f;
    Texture t(kBig, kBig);
    const Color32 petals[] = {{220, 50, 60, 255}, {240, 200, 40, 255}, {150, 80, 210, 255}};
    constexpr int kStars = 8;
    for (int i = 0; i < kStars; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / kStars;
        const float r = i % 2 ? 7.0f : 12.0f;
        Fill(t, Star(c + 50 * std::cos(a), c + 50 * std::sin(a), r), {255, 252, 230, 255});
        const float b = a + kPi / kStars;
        Fill(t, Disc(c + 40 * std::cos(b), c + 40 * std::sin(b), 4), petals[i % 3]);
    }
    return t;
}

// A header button's icon, white on clear.
Texture HeaderIcon(const Shape& icon) {
    Texture t(96, 96);
    t.Fill(Color32(0, 0, 0, 0));
    Fill(t, icon, {255, 255, 255, 255});
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const fs::path folder(argv[1]);
    if (!MakeOutputFolder(folder)) return 1;
    bool ok = SavePicture(Tile(), folder / "garden_tile.png");
    ok = SavePicture(Lawn(), folder / "garden_lawn.png") && ok;
    ok = SavePicture(Weeds(), folder / "garden_weeds.png") && ok;
    ok = SavePicture(Cleared(), folder / "garden_cleared.png") && ok;
    ok = SavePicture(Grass(), folder / "garden_grass.png") && ok;
    ok = SavePicture(Flower({220, 50, 60, 255}), folder / "garden_flower_0.png") && ok;
    ok = SavePicture(Flower({240, 200, 40, 255}), folder / "garden_flower_1.png") && ok;
    ok = SavePicture(Flower({150, 80, 210, 255}), folder / "garden_flower_2.png") && ok;
    ok = SavePicture(Blossom({220, 50, 60, 255}), folder / "garden_blossom_0.png") && ok;
    ok = SavePicture(Blossom({240, 200, 40, 255}), folder / "garden_blossom_1.png") && ok;
    ok = SavePicture(Blossom({150, 80, 210, 255}), folder / "garden_blossom_2.png") && ok;
    ok = SavePicture(Fountain(), folder / "garden_fountain.png") && ok;
    ok = SavePicture(PathStone(), folder / "garden_path.png") && ok;
    ok = SavePicture(Can(), folder / "garden_can.png") && ok;
    ok = SavePicture(CelebrationRays(), folder / "garden_celebration_rays.png") && ok;
    ok = SavePicture(CelebrationSparkles(), folder / "garden_celebration_sparkles.png") && ok;
    ok = SavePicture(Pot({176, 112, 60, 255}, {140, 84, 40, 255}),
                     folder / "garden_pot_bronze.png") &&
         ok;
    ok = SavePicture(Pot({190, 196, 206, 255}, {150, 156, 170, 255}),
                     folder / "garden_pot_silver.png") &&
         ok;
    ok = SavePicture(Pot({236, 190, 60, 255}, {200, 150, 30, 255}),
                     folder / "garden_pot_gold.png") &&
         ok;
    namespace Icons = ButtonIcons;
    ok = SavePicture(HeaderIcon(Icons::Cross(0, 0, 96)), folder / "header_icon_close.png") && ok;
    ok = SavePicture(HeaderIcon(Icons::Star(0, 0, 96)), folder / "header_icon_badge.png") && ok;
    ok = SavePicture(HeaderIcon(Icons::Gear(0, 0, 96)), folder / "header_icon_settings.png") && ok;
    ok = SavePicture(HeaderIcon(Icons::Info(0, 0, 96)), folder / "header_icon_info.png") && ok;
    for (int mask = 1; mask < 15; ++mask)
        ok = SavePicture(Border(mask),
                         folder / ("garden_border_" + std::to_string(mask) + ".png")) &&
             ok;
    return ok ? 0 : 1;
}
