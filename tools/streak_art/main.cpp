// Draws the daily streak's pictures as PNGs on a clear ground, from simple
// shapes. The reminders' badge bases (a gold medal for a streak won today, a
// silver one otherwise, with room in the middle for the number) and the
// digits laid onto them; the screens' flame (lit and grey), the day box, the
// tick, the ice cube, the gift box, the streak medal, the freeze icon (a
// snowflake) and a confetti flake. Deterministic.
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

// A flame: a drop shape pointing up, with a tongue to one side.
Shape Flame(float cx, float cy, float h) {
    const float w = h * 0.62f;
    return Union({Polygon({{cx, cy - h * 0.55f},
                           {cx + w * 0.42f, cy - h * 0.05f},
                           {cx + w * 0.5f, cy + h * 0.22f},
                           {cx, cy + h * 0.45f},
                           {cx - w * 0.5f, cy + h * 0.22f},
                           {cx - w * 0.38f, cy - h * 0.18f},
                           {cx - w * 0.12f, cy + h * 0.02f}}),
                  Disc(cx, cy + h * 0.2f, w * 0.5f)});
}

Texture FlameIcon(bool lit) {
    Texture t(128, 128);
    const Color32 outer = lit ? Color32{236, 96, 20, 255} : Color32{120, 124, 132, 255};
    const Color32 inner = lit ? Color32{255, 196, 48, 255} : Color32{188, 192, 198, 255};
    Fill(t, Flame(64, 64, 116), outer);
    Fill(t, Flame(64, 80, 64), inner);
    return t;
}

// A medal: rim, face and a small flame; the middle stays clear for a number.
Texture Medal(int size, bool gold, bool withFlame) {
    Texture t(size, size);
    const float c = static_cast<float>(size) / 2, r = c - 4;
    const Color32 rim = gold ? Color32{176, 112, 16, 255} : Color32{112, 120, 134, 255};
    const Color32 face = gold ? Color32{248, 196, 52, 255} : Color32{204, 210, 220, 255};
    const Color32 shine = gold ? Color32{255, 230, 140, 120} : Color32{240, 244, 250, 120};
    Fill(t, Disc(c, c, r), rim);
    Fill(t, Disc(c, c, r * 0.86f), face);
    Fill(t, Disc(c - r * 0.2f, c - r * 0.25f, r * 0.5f), shine);
    if (withFlame) Fill(t, Flame(c, c * 0.36f, r * 0.42f), {236, 96, 20, 255});
    return t;
}

// A digit in rounded strokes: seven segments on a 76 x 110 picture, white
// with a dark edge so it reads on gold and silver alike.
Texture Digit(int d) {
    static const int kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const float l = 14, r = 62, top = 12, mid = 55, bottom = 98;
    const std::pair<std::pair<float, float>, std::pair<float, float>> seg[7] = {
        {{l, top}, {r, top}},       {{r, top}, {r, mid}},    {{r, mid}, {r, bottom}},
        {{l, bottom}, {r, bottom}}, {{l, mid}, {l, bottom}}, {{l, top}, {l, mid}},
        {{l, mid}, {r, mid}}};
    std::vector<Shape> thick, thin;
    for (int s = 0; s < 7; ++s) {
        if (!(kSegments[d] & (1 << s))) continue;
        const auto [a, b] = seg[s];
        thick.push_back(Line(a.first, a.second, b.first, b.second, 20));
        thin.push_back(Line(a.first, a.second, b.first, b.second, 12));
    }
    Texture t(76, 110);
    Fill(t, Union(thick), {60, 36, 8, 255});
    Fill(t, Union(thin), {255, 255, 255, 255});
    return t;
}

Texture DayBox() {
    Texture t(120, 120);
    Fill(t, RoundRect(2, 2, 118, 118, 18), {214, 222, 236, 255});
    Fill(t, RoundRect(8, 8, 112, 112, 14), {246, 248, 252, 255});
    return t;
}

Texture Tick() {
    Texture t(120, 120);
    Fill(t, Disc(60, 60, 50), {56, 168, 72, 255});
    Fill(t, Union({Line(34, 62, 52, 80, 14), Line(52, 80, 88, 40, 14)}), {255, 255, 255, 255});
    return t;
}

Texture IceCube() {
    Texture t(120, 120);
    Fill(t, RoundRect(14, 14, 106, 106, 16), {120, 196, 240, 235});
    Fill(t, RoundRect(24, 22, 96, 62, 10), {214, 240, 255, 200});
    Fill(t, Line(30, 90, 50, 70, 6), {236, 248, 255, 220});
    return t;
}

Texture GiftBox() {
    Texture t(120, 120);
    const Color32 box{206, 52, 72, 255}, ribbon{255, 210, 72, 255};
    Fill(t, RoundRect(16, 48, 104, 110, 8), box);
    Fill(t, RoundRect(10, 34, 110, 54, 6), {226, 70, 90, 255});
    Fill(t, RoundRect(52, 34, 68, 110, 2), ribbon);
    Fill(t, Union({Disc(46, 26, 14), Disc(74, 26, 14)}), ribbon);
    Fill(t, Union({Disc(46, 26, 6), Disc(74, 26, 6)}), box);
    return t;
}

// A six-armed snowflake with side twigs.
Texture Snowflake() {
    Texture t(128, 128);
    std::vector<Shape> arms;
    for (int i = 0; i < 6; ++i) {
        const float deg = static_cast<float>(i) * 60;
        arms.push_back(Turned(Line(64, 64, 64, 10, 10), 64, 64, deg));
        arms.push_back(Turned(Line(64, 30, 48, 18, 7), 64, 64, deg));
        arms.push_back(Turned(Line(64, 30, 80, 18, 7), 64, 64, deg));
    }
    Fill(t, Disc(64, 64, 60), {40, 110, 190, 255});
    Fill(t, Union(std::move(arms)), {236, 248, 255, 255});
    return t;
}

Texture Confetti() {
    Texture t(24, 24);
    Fill(t, RoundRect(4, 6, 20, 18, 3), {255, 255, 255, 255});
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const fs::path root(argv[1]);
    const fs::path notifications = root / "Notifications";
    const fs::path screens = root / "Screens";
    for (const fs::path& folder : {notifications / "Collected", notifications / "Uncollected",
                                   notifications / "Numbers", screens})
        if (!MakeOutputFolder(folder)) return 1;
    bool ok = SavePicture(Medal(256, true, true),
                          notifications / "Collected/img_daily_streak_collected_notification.png");
    ok = SavePicture(Medal(256, false, true),
                     notifications / "Uncollected/img_daily_streak_uncollected_notification.png") &&
         ok;
    for (int d = 0; d <= 9; ++d)
        ok = SavePicture(Digit(d), notifications / ("Numbers/img_notification_number_" +
                                                    std::to_string(d) + ".png")) &&
             ok;
    ok = SavePicture(FlameIcon(true), screens / "streak_flame.png") && ok;
    ok = SavePicture(FlameIcon(false), screens / "streak_flame_grey.png") && ok;
    ok = SavePicture(DayBox(), screens / "day_box.png") && ok;
    ok = SavePicture(Tick(), screens / "tick.png") && ok;
    ok = SavePicture(IceCube(), screens / "ice_cube.png") && ok;
    ok = SavePicture(GiftBox(), screens / "gift_box.png") && ok;
    ok = SavePicture(Medal(192, true, true), screens / "medal.png") && ok;
    ok = SavePicture(Snowflake(), screens / "freeze_icon.png") && ok;
    ok = SavePicture(Confetti(), screens / "confetti.png") && ok;
    return ok ? 0 : 1;
}
