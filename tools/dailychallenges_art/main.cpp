// Draws the daily challenges' pictures as PNGs from simple shapes: the four
// crowns of a solved day (plain, jeweled, perfect, perfect on its day), the
// trophy room's plain trophy pictures (none, selected none and the three
// colours), the grey trophy, wreath and crown that a material colours (as
// the default asset bundle of the month trophies), the day cell, the
// current-day ring and twelve month backgrounds. Deterministic.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "CardPainter.h"
#include "engine/render/Texture.h"
#include "tools/art_common/IconShapes.h"
#include "tools/art_common/SavePicture.h"

namespace {

namespace fs = std::filesystem;
using namespace ArtTools;

// Each drawing function makes its own Texture, fills it with shapes from back to front and returns
// it, so the order of the Fill calls decides what stays visible. CrownShape and CupShape only
// describe outlines; Crown, GreyCrown and Trophy give them size and colour. Main checks its two
// folder arguments, creates the output folders, then draws and saves one picture at a time, and
// its exit code tells whether all were written.
const Color32 kWhite{255, 255, 255, 255};

// A three-pointed crown on a band, the points topped by balls.
Shape CrownShape(float cx, float cy, float w) {
    // The outer balls are centred on x0 and x1 and stick out by 0.07 w on each side, so the whole
    // crown is 1.14 w wide. At w = 112 that is 127.68, which just fits the 128 pixel texture.
    const float h = w * 0.62f;
    const float x0 = cx - w / 2, x1 = cx + w / 2, top = cy - h / 2, bottom = cy + h / 2;
    return Union({Polygon({{x0, bottom},
                           {x0, top + h * 0.25f},
                           {cx - w * 0.25f, top + h * 0.55f},
                           {cx, top + h * 0.1f},
                           {cx + w * 0.25f, top + h * 0.55f},
                           {x1, top + h * 0.25f},
                           {x1, bottom}}),
                  Disc(x0, top + h * 0.22f, w * 0.07f), Disc(cx, top + h * 0.07f, w * 0.08f),
                  Disc(x1, top + h * 0.22f, w * 0.07f)});
}

Texture Crown(Color32 body, Color32 band, bool jewels, bool star) {
    Texture t(128, 128);
    Fill(t, CrownShape(64, 66, 112), {90, 60, 10, 255});
    // The smaller crown over the larger dark one leaves a dark rim, 6 pixels wide at the sides.
    // The band below uses fixed numbers that match this w = 100 crown (x from 14 to 114, bottom at
    // 97), so they must change together.
    Fill(t, CrownShape(64, 66, 100), body);
    Fill(t, RoundRect(14, 80, 114, 96, 3), band);
    if (jewels) {
        Fill(t, Disc(40, 88, 6), {220, 40, 60, 255});
        Fill(t, Disc(64, 88, 7), {40, 120, 230, 255});
        Fill(t, Disc(88, 88, 6), {40, 190, 90, 255});
    }
    if (star) {
        std::vector<std::pair<float, float>> pts;
        // Ten corners, 36 degrees apart, alternate between radius 16 and 7, which gives five
        // points. Starting at -90 degrees puts the first tip straight up at (64, 44), since y
        // grows downwards; the lowest tips end near y = 73, above the band at 80.
        for (int i = 0; i < 10; ++i) {
            const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5.0f;
            const float r = i % 2 == 0 ? 16.0f : 7.0f;
            pts.emplace_back(64 + std::cos(a) * r, 60 + std::sin(a) * r);
        }
        Fill(t, Polygon(std::move(pts)), kWhite);
    }
    return t;
}

// A cup on a stem and a base, in one colour with a darker outline.
Shape CupShape(float s) {
    // All measures are fractions of the side s. The stem starts at 0.56 s, inside the bowl that
    // ends at 0.58 s, so no gap shows between them.
    return Union({Polygon({{0.22f * s, 0.12f * s},
                           {0.78f * s, 0.12f * s},
                           {0.70f * s, 0.45f * s},
                           {0.56f * s, 0.58f * s},
                           {0.44f * s, 0.58f * s},
                           {0.30f * s, 0.45f * s}}),
                  Arc(0.22f * s, 0.26f * s, 0.1f * s, 0.04f * s, 90, 270),
                  Arc(0.78f * s, 0.26f * s, 0.1f * s, 0.04f * s, -90, 90),
                  RoundRect(0.46f * s, 0.56f * s, 0.54f * s, 0.74f * s, 0),
                  RoundRect(0.32f * s, 0.74f * s, 0.68f * s, 0.86f * s, 0.03f * s)});
}

Texture Trophy(Color32 body, Color32 edge) {
    Texture t(128, 128);
    Fill(t, Turned(CupShape(128), 64, 64, 0), edge);
    // The bowl again, drawn a few pixels smaller and in pixels for a side of 128, so it doesn't
    // follow CupShape's s. Handles, stem and base lie outside it and keep the edge colour.
    std::vector<std::pair<float, float>> inner = {{34, 20}, {94, 20}, {86, 54},
                                                  {70, 70}, {58, 70}, {42, 54}};
    Fill(t, Polygon(inner), body);
    return t;
}

// The greyscale art a material colours: the trophy, one wreath half (the
// template mirrors the right one) and the crown above.
Texture GreyTrophy() {
    return Trophy({230, 230, 230, 255}, {150, 150, 150, 255});
}

Texture Wreath() {
    Texture t(96, 192);
    std::vector<Shape> leaves;
    for (int i = 0; i < 7; ++i) {
        // The angles run from 111.6 to 230.4 degrees, where the cosine is negative, so every leaf
        // lies left of x = 80. Subtracting the sine puts the first leaf at the top, about (54,
        // 26), and the last at the bottom, about (35, 162).
        const float a = kPi * (0.62f + 0.11f * static_cast<float>(i));
        const float x = 80 + std::cos(a) * 70, y = 100 - std::sin(a) * 80;
        leaves.push_back(Turned(RoundRect(x - 9, y - 18, x + 9, y + 18, 9), x, y,
                                -40.0f + 15.0f * static_cast<float>(i)));
    }
    leaves.push_back(Arc(80, 100, 70, 6, 110, 250));
    Fill(t, Union(std::move(leaves)), {215, 215, 215, 255});
    return t;
}

Texture GreyCrown() {
    Texture t(96, 72);
    Fill(t, CrownShape(48, 36, 84), {225, 225, 225, 255});
    return t;
}

Texture DayCell() {
    Texture t(96, 96);
    Fill(t, RoundRect(2, 2, 94, 94, 14), kWhite);
    return t;
}

Texture TodayRing() {
    Texture t(96, 96);
    // Cutting the inner box out leaves a real hole in the ring instead of a painted middle.
    Fill(t, Minus(RoundRect(0, 0, 96, 96, 16), RoundRect(7, 7, 89, 89, 11)), kWhite);
    return t;
}

// A month background: two colours of the season in diagonal bands.
Texture MonthBackground(int month) {
    static const Color32 kSeason[12][2] = {
        {{40, 70, 130, 255}, {70, 110, 170, 255}},  {{90, 40, 90, 255}, {140, 70, 130, 255}},
        {{30, 110, 70, 255}, {70, 150, 100, 255}},  {{60, 130, 150, 255}, {110, 170, 190, 255}},
        {{50, 120, 50, 255}, {120, 170, 70, 255}},  {{180, 120, 30, 255}, {220, 170, 60, 255}},
        {{30, 110, 160, 255}, {60, 160, 200, 255}}, {{170, 80, 40, 255}, {210, 130, 60, 255}},
        {{130, 70, 30, 255}, {180, 110, 50, 255}},  {{110, 50, 20, 255}, {160, 80, 30, 255}},
        {{80, 60, 50, 255}, {120, 95, 80, 255}},    {{20, 60, 60, 255}, {40, 100, 90, 255}}};
    // Month counts from 1: 12 gives row 11 and 13 wraps to row 0, but 0 would give index -1,
    // outside the table.
    const auto& c = kSeason[(month - 1) % 12];
    Texture t(256, 256);
    Fill(
        t, [](float, float) { return true; }, c[0]);
    // Even bands take the second colour and odd ones keep the first: x + y = 40 is band 1, 70 is
    // band 2. A side of 256 spans eight bands, an even number, so copies laid side by side join
    // without a seam.
    Fill(
        t, [](float x, float y) { return static_cast<int>((x + y) / 32.0f) % 2 == 0; }, c[1]);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const fs::path images(argv[1]);
    const fs::path bundle = fs::path(argv[2]) / "dailychallenges_trophies_def.bundle" / "Default";
    if (!MakeOutputFolder(images) || !MakeOutputFolder(images / "Themes") ||
        !MakeOutputFolder(bundle))
        return 1;
    const Color32 gold{250, 200, 50, 255}, band{200, 150, 30, 255};
    const Color32 silver{210, 215, 225, 255}, bronze{200, 120, 60, 255};
    bool ok = SavePicture(Crown(gold, band, false, false), images / "crown_plain.png");
    // SavePicture stands before "&& ok" so that it still runs after an earlier failure; the other
    // way round, one failed file would skip all later ones.
    ok = SavePicture(Crown(gold, band, true, false), images / "crown_jeweled.png") && ok;
    ok = SavePicture(Crown({120, 200, 240, 255}, {60, 140, 200, 255}, false, true),
                     images / "crown_perfect.png") &&
         ok;
    ok = SavePicture(Crown({120, 200, 240, 255}, {60, 140, 200, 255}, true, true),
                     images / "crown_perfect_ontime.png") &&
         ok;
    ok = SavePicture(Trophy({120, 120, 130, 255}, {80, 80, 90, 255}), images / "trophy_none.png") &&
         ok;
    ok = SavePicture(Trophy({235, 235, 240, 255}, {180, 180, 190, 255}),
                     images / "trophy_selected_none.png") &&
         ok;
    ok = SavePicture(Trophy(bronze, {140, 80, 40, 255}), images / "trophy_bronze.png") && ok;
    ok = SavePicture(Trophy(silver, {150, 155, 165, 255}), images / "trophy_silver.png") && ok;
    ok = SavePicture(Trophy(gold, {190, 140, 20, 255}), images / "trophy_gold.png") && ok;
    ok = SavePicture(DayCell(), images / "day_cell.png") && ok;
    ok = SavePicture(TodayRing(), images / "day_today.png") && ok;
    for (int m = 1; m <= 12; ++m)
        ok = SavePicture(MonthBackground(m),
                         images / "Themes" / ("month_" + std::to_string(m) + ".png")) &&
             ok;
    ok = SavePicture(GreyTrophy(), bundle / "trophy_def.png") && ok;
    ok = SavePicture(Wreath(), bundle / "wreath_def.png") && ok;
    ok = SavePicture(GreyCrown(), bundle / "crown_def.png") && ok;
    return ok ? 0 : 1;
}
