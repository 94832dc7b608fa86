// Draws the brain-training event's pictures as PNGs from simple shapes: the
// card-game and mini-game point brains, the blank badge and the four tier
// badges (a rosette whose ring count is the tier), the light-bulb brain with
// its rays, the section icons, the hub icons and the page background.
// Deterministic.
#include <cmath>
#include <filesystem>
#include <string>

#include "tools/art_common/IconShapes.h"
#include "tools/art_common/SavePicture.h"

namespace {

namespace fs = std::filesystem;
using namespace ArtTools;

// Two side lobes and a smaller crown. The outline reaches 1.07 r to the left and right (0.45 +
// 0.62), 0.85 r up and 0.62 r down, so it sits a little high around (cx, cy). With r = 52 that is
// about 56 to each side, inside the 64 available on a 128 picture.
Shape Brain(float cx, float cy, float r) {
    return Union({Disc(cx - r * 0.45f, cy, r * 0.62f), Disc(cx + r * 0.45f, cy, r * 0.62f),
                  Disc(cx, cy - r * 0.3f, r * 0.55f)});
}

// The order of the fills is the order of the layers: the folds have to come after the lobes to be
// seen.
Texture Point(Color32 lobe, Color32 fold) {
    Texture t(128, 128);
    Fill(t, Brain(64, 64, 52), lobe);
    Fill(t, Line(64, 28, 64, 100, 5), fold);
    Fill(t, Arc(40, 64, 18, 4, 28, 154), fold);
    Fill(t, Arc(88, 64, 18, 4, 211, 331), fold);
    return t;
}

// tier indexes the colour table directly and must be 0 to 4; main's loop keeps to that range.
Texture Badge(int tier) {
    static const Color32 colours[] = {{150, 150, 160, 255},
                                      {205, 127, 50, 255},
                                      {192, 192, 200, 255},
                                      {240, 196, 40, 255},
                                      {120, 200, 240, 255}};
    Texture t(256, 256);
    const Color32 c = colours[tier];
    // Twelve discs, 30 degrees apart, make the scalloped rim. They reach 92 + 26 = 118 from the
    // centre, inside the half side of 128, and stand out 18 beyond the body of radius 100.
    for (int i = 0; i < 12; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 12.0f;
        Fill(t, Disc(128 + 92 * std::cos(a), 128 + 92 * std::sin(a), 26), c);
    }
    Fill(t, Disc(128, 128, 100), c);
    // Leaves a band 20 wide of the tier's colour around the dark middle.
    Fill(t, Disc(128, 128, 80), {40, 36, 70, 255});
    // Tier 0 is the blank badge: a plain disc, with neither rings nor brain.
    if (tier == 0) {
        Fill(t, Disc(128, 128, 56), {70, 66, 96, 255});
        return t;
    }
    // Ring radii go down in steps of 10, so tier 4 has 70, 60, 50 and 40. The brain drawn next
    // reaches about 36 to each side, which still fits within the innermost ring; a fifth ring
    // would run into it.
    for (int ring = 0; ring < tier; ++ring)
        Fill(t, Arc(128, 128, 70.0f - 10.0f * static_cast<float>(ring), 4, 0, 360), c);
    Fill(t, Brain(128, 128, 34), {240, 120, 160, 255});
    return t;
}

// The socket goes first because the glass overlaps it: the glass ends at y = 110 + 84 = 194 and
// the socket starts at 190, so no gap shows between them.
Texture Bulb() {
    Texture t(256, 256);
    Fill(t, RoundRect(100, 190, 156, 236, 8), {120, 120, 130, 255});
    Fill(t, Disc(128, 110, 84), {255, 255, 255, 255});
    Fill(t, Brain(128, 110, 56), {230, 230, 240, 255});
    return t;
}

// Sixteen lines from the centre, 22.5 degrees apart. Their end points lie 250 out, 6 short of the
// picture's edge, and the colour is partly transparent.
Texture Rays() {
    Texture t(512, 512);
    for (int i = 0; i < 16; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 16.0f;
        Fill(t, Line(256, 256, 256 + 250 * std::cos(a), 256 + 250 * std::sin(a), 22),
             {255, 240, 150, 160});
    }
    return t;
}

Texture CardIcon() {
    Texture t(256, 256);
    Fill(t, RoundRect(60, 30, 196, 226, 16), {250, 250, 250, 255});
    Fill(t, RoundRect(66, 36, 190, 220, 12), {200, 40, 50, 255});
    Fill(t, Disc(128, 128, 34), {250, 250, 250, 255});
    return t;
}

// Tiles of 84 on a pitch of 92 leave gaps of 8 and an even margin of 40 all round. The x == y test
// gives the two tiles on a diagonal the same colour.
Texture MemoryIcon() {
    Texture t(256, 256);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            Fill(t, RoundRect(40.0f + x * 92, 40.0f + y * 92, 124.0f + x * 92, 124.0f + y * 92, 12),
                 x == y ? Color32{90, 140, 230, 255} : Color32{240, 120, 160, 255});
    return t;
}

Texture Background() {
    Texture t(512, 1024);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 512; ++x) {
            // Multiplying before dividing matters in whole numbers, as y / 1024 would be 0 on
            // every row. v runs from 40 at the top to 89 at the bottom, so blue goes from 80 to
            // 129 and no channel overflows.
            const auto v = static_cast<std::uint8_t>(40 + y * 50 / 1024);
            t.SetPixel(x, y,
                       {static_cast<std::uint8_t>(v / 2), static_cast<std::uint8_t>(v / 2),
                        static_cast<std::uint8_t>(v + 40), 255});
        }
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const fs::path folder(argv[1]);
    if (!MakeOutputFolder(folder)) return 1;
    // In the chain below, SavePicture stands to the left of && ok, so it runs even after an
    // earlier failure: one bad file doesn't hold back the rest, and ok stays false once it is
    // false.
    bool ok = SavePicture(Point({240, 120, 160, 255}, {180, 60, 100, 255}),
                          folder / "brain_point_card.png");
    ok = SavePicture(Point({120, 170, 250, 255}, {60, 90, 180, 255}),
                     folder / "brain_point_mini.png") &&
         ok;
    for (int tier = 0; tier <= 4; ++tier)
        ok = SavePicture(Badge(tier), folder / ("brain_badge_" + std::to_string(tier) + ".png")) &&
             ok;
    ok = SavePicture(Bulb(), folder / "brain_bulb.png") && ok;
    ok = SavePicture(Rays(), folder / "brain_rays.png") && ok;
    ok = SavePicture(CardIcon(), folder / "brain_card_icon.png") && ok;
    ok = SavePicture(MemoryIcon(), folder / "brain_memory_icon.png") && ok;
    ok = SavePicture(Background(), folder / "brain_page_background.png") && ok;
    ok = SavePicture(Point({250, 200, 80, 255}, {200, 140, 40, 255}),
                     folder / "brain_hub_icon.png") &&
         ok;
    return ok ? 0 : 1;
}
