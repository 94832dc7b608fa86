// Draws the leagues pictures as PNGs on a clear ground from simple shapes:
// a faceted gem per category (the tier badge's base, "leagues_badge_<gem>"),
// the prizes I-III (one to three small stars), the laurel of the final
// category, three crowns, the points badges (a rounded tag in the category's
// colour), twelve month badges (a ring in the month's colour with as many
// dots as the month's number), the up and down arrows of the rows, a
// plain avatar, the special opponent's reward present, closed (a box with
// a ribbon) and open (the lid lifted off, a star inside), and the picture of
// the leagues help popup's first page, tall and wide (three gems on rising
// steps with an arrow climbing over them). Deterministic.
#include <cmath>
#include <cstdio>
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

struct Gem {
    const char* name;
    Color32 dark, light;
};

const Gem kGems[] = {
    {"bronze", {120, 66, 30, 255}, {214, 142, 84, 255}},
    {"silver", {110, 118, 130, 255}, {216, 222, 232, 255}},
    {"gold", {170, 116, 10, 255}, {255, 214, 80, 255}},
    {"platinum", {40, 120, 130, 255}, {150, 232, 226, 255}},
    {"diamond", {30, 70, 170, 255}, {140, 196, 255, 255}},
    {"grandmaster", {110, 20, 60, 255}, {240, 90, 140, 255}},
};

Shape Star(float cx, float cy, float outer, float inner) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return Polygon(std::move(pts));
}

// A six-sided gem with a lighter upper facet.
Texture GemBadge(const Gem& g) {
    Texture t(256, 256);
    const Shape outer = Polygon({{128, 8}, {236, 70}, {236, 186}, {128, 248}, {20, 186}, {20, 70}});
    const Shape inner =
        Polygon({{128, 30}, {214, 80}, {214, 176}, {128, 226}, {42, 176}, {42, 80}});
    Fill(t, outer, g.dark);
    Fill(t, inner, g.light);
    Fill(t, Polygon({{128, 30}, {214, 80}, {128, 110}, {42, 80}}), {255, 255, 255, 90});
    Fill(t, Polygon({{128, 226}, {214, 176}, {128, 170}, {42, 176}}), {0, 0, 0, 50});
    return t;
}

// One to three stars across the middle.
Texture Prize(int stars) {
    Texture t(128, 128);
    const float spacing = 36.0f;
    const float start = 64.0f - spacing * static_cast<float>(stars - 1) / 2.0f;
    for (int i = 0; i < stars; ++i) {
        const float cx = start + spacing * static_cast<float>(i);
        Fill(t, Star(cx, 64, 22, 9), {90, 60, 10, 255});
        Fill(t, Star(cx, 62, 18, 7.5f), {255, 244, 190, 255});
    }
    return t;
}

// Leaves along two arcs below and beside the badge.
Texture Laurel() {
    Texture t(256, 256);
    const Color32 leaf{240, 200, 70, 255};
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 6; ++i) {
            const float a =
                kPi / 2 + static_cast<float>(side) * (0.35f + 0.38f * static_cast<float>(i));
            const float cx = 128 + 104 * std::cos(a);
            const float cy = 128 + 104 * std::sin(a);
            Fill(t,
                 Turned(
                     [cx, cy](float x, float y) {
                         const float dx = (x - cx) / 22.0f, dy = (y - cy) / 10.0f;
                         return dx * dx + dy * dy <= 1.0f;
                     },
                     cx, cy, a * 180.0f / kPi + 90.0f),
                 leaf);
        }
    }
    return t;
}

// A crown with `points` points.
Texture Crown(int points) {
    Texture t(128, 96);
    std::vector<std::pair<float, float>> pts{{10, 86}, {10, 30}};
    const int n = points;
    for (int i = 0; i < n; ++i) {
        const float x0 = 10 + 108.0f * static_cast<float>(i) / static_cast<float>(n);
        const float x1 = 10 + 108.0f * static_cast<float>(i + 1) / static_cast<float>(n);
        pts.emplace_back((x0 + x1) / 2, 8);
        pts.emplace_back(x1, 40);
    }
    pts.emplace_back(118, 86);
    Fill(t, Polygon(pts), {200, 140, 20, 255});
    Fill(t, RoundRect(14, 66, 114, 82, 4), {255, 220, 100, 255});
    for (int i = 0; i < n; ++i)
        Fill(t, Disc(10 + 108.0f * (static_cast<float>(i) + 0.5f) / static_cast<float>(n), 12, 6),
             {255, 80, 90, 255});
    return t;
}

Texture PointsBadge(const Gem& g) {
    Texture t(192, 96);
    Fill(t, RoundRect(2, 2, 190, 94, 40), g.dark);
    Fill(t, RoundRect(8, 8, 184, 88, 34), g.light);
    Fill(t, RoundRect(8, 8, 184, 40, 16), {255, 255, 255, 60});
    return t;
}

Texture MonthBadge(int month) {
    Texture t(192, 192);
    const float hue = static_cast<float>(month - 1) / 12.0f * 2.0f * kPi;
    const auto channel = [hue](float shift) {
        return static_cast<std::uint8_t>(150 + 100 * std::cos(hue + shift));
    };
    const Color32 colour{channel(0), channel(2.1f), channel(4.2f), 255};
    Fill(t, Disc(96, 96, 90), {40, 40, 60, 255});
    Fill(t, Disc(96, 96, 80), colour);
    Fill(t, Disc(96, 96, 56), {255, 255, 255, 70});
    for (int i = 0; i < month; ++i) {
        const float a = -kPi / 2 + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(month);
        Fill(t, Disc(96 + 68 * std::cos(a), 96 + 68 * std::sin(a), 7), {255, 255, 255, 255});
    }
    return t;
}

Texture Arrow(bool up) {
    Texture t(96, 96);
    const Color32 colour = up ? Color32{60, 200, 90, 255} : Color32{230, 70, 70, 255};
    const Shape head =
        up ? Polygon({{48, 8}, {88, 52}, {8, 52}}) : Polygon({{48, 88}, {88, 44}, {8, 44}});
    const Shape stem = up ? RoundRect(34, 48, 62, 88, 4) : RoundRect(34, 8, 62, 48, 4);
    Fill(t, Union({head, stem}), colour);
    return t;
}

Texture Avatar() {
    Texture t(128, 128);
    Fill(t, Disc(64, 64, 62), {70, 90, 130, 255});
    Fill(t, Disc(64, 48, 24), {230, 236, 245, 255});
    const Shape body = Disc(64, 120, 42), face = Disc(64, 64, 62);
    Fill(t, [body, face](float x, float y) { return body(x, y) && face(x, y); },
         {230, 236, 245, 255});
    return t;
}

// The reward present of the special opponent's bar; open, its lid lifts
// off and a star shows.
Texture Present(bool open) {
    Texture t(160, 160);
    const Color32 box{200, 50, 80, 255}, ribbon{255, 214, 80, 255};
    Fill(t, RoundRect(24, 70, 136, 150, 10), box);
    Fill(t, RoundRect(72, 70, 88, 150, 2), ribbon);
    const float lid = open ? 22.0f : 48.0f;
    Fill(t, RoundRect(16, lid, 144, lid + 26, 8), {230, 70, 100, 255});
    Fill(t, RoundRect(72, lid, 88, lid + 26, 2), ribbon);
    if (open)
        Fill(t, Star(80, 62, 26, 11), {255, 240, 150, 255});
    else
        Fill(t, Union({Disc(64, 40, 12), Disc(96, 40, 12)}), ribbon);
    return t;
}

// The help popup's first picture: the first three gems on steps that rise
// left to right, an arrow climbing over them. `width` x `height`.
Texture HelpLadder(int width, int height) {
    Texture t(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Fill(t, RoundRect(0, 0, w, h, h * 0.08f), {232, 240, 252, 255});
    const float stepWidth = w * 0.24f, gap = w * 0.04f, left = (w - 3 * stepWidth - 2 * gap) / 2;
    for (int i = 0; i < 3; ++i) {
        const Gem& g = kGems[i];
        const float x0 = left + static_cast<float>(i) * (stepWidth + gap), x1 = x0 + stepWidth;
        const float top = h * (0.78f - 0.16f * static_cast<float>(i));
        Fill(t, RoundRect(x0, top, x1, h * 0.92f, 12), g.dark);
        const float cx = (x0 + x1) / 2, r = stepWidth * 0.3f, cy = top - r - h * 0.03f;
        Fill(t,
             Polygon({{cx, cy - r},
                      {cx + r * 0.87f, cy - r / 2},
                      {cx + r * 0.87f, cy + r / 2},
                      {cx, cy + r},
                      {cx - r * 0.87f, cy + r / 2},
                      {cx - r * 0.87f, cy - r / 2}}),
             g.light);
    }
    const float ax = left + stepWidth / 2, ay = h * 0.42f;
    const float bx = left + 2.6f * stepWidth + 2 * gap, by = h * 0.1f;
    Fill(t, Line(ax, ay, bx, by, h * 0.035f), {40, 120, 220, 255});
    const float dx = bx - ax, dy = by - ay, len = std::sqrt(dx * dx + dy * dy);
    const float ux = dx / len, uy = dy / len, head = h * 0.09f;
    Fill(t,
         Polygon({{bx + ux * head * 0.6f, by + uy * head * 0.6f},
                  {bx - ux * head - uy * head * 0.7f, by - uy * head + ux * head * 0.7f},
                  {bx - ux * head + uy * head * 0.7f, by - uy * head - ux * head * 0.7f}}),
         {40, 120, 220, 255});
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path out =
        argc > 1 ? fs::path(argv[1]) : fs::path(RUMMY_SOURCE_DIR) / "assets" / "leagues" / "art";
    if (!MakeOutputFolder(out)) return 1;
    bool ok = true;
    for (const Gem& g : kGems) {
        ok =
            SavePicture(GemBadge(g), out / ("leagues_badge_" + std::string(g.name) + ".png")) && ok;
        ok =
            SavePicture(PointsBadge(g), out / ("leagues_points_" + std::string(g.name) + ".png")) &&
            ok;
    }
    const char* numerals[] = {"i", "ii", "iii"};
    for (int i = 0; i < 3; ++i) {
        ok = SavePicture(Prize(i + 1),
                         out / ("leagues_prize_" + std::string(numerals[i]) + ".png")) &&
             ok;
        ok = SavePicture(Crown(i + 3), out / ("leagues_crown_" + std::to_string(i + 1) + ".png")) &&
             ok;
    }
    ok = SavePicture(Laurel(), out / "leagues_laurel.png") && ok;
    for (int m = 1; m <= 12; ++m) {
        char name[40];
        std::snprintf(name, sizeof name, "season_badge_month_%02d.png", m);
        ok = SavePicture(MonthBadge(m), out / name) && ok;
    }
    ok = SavePicture(Arrow(true), out / "leagues_arrow_up.png") && ok;
    ok = SavePicture(Arrow(false), out / "leagues_arrow_down.png") && ok;
    ok = SavePicture(Avatar(), out / "leagues_avatar_default.png") && ok;
    ok = SavePicture(Present(false), out / "special_opponent_present_closed.png") && ok;
    ok = SavePicture(Present(true), out / "special_opponent_present_open.png") && ok;
    ok = SavePicture(HelpLadder(640, 480), out / "leagues_ftue.png") && ok;
    ok = SavePicture(HelpLadder(960, 400), out / "leagues_ftue_landscape.png") && ok;
    return ok ? 0 : 1;
}
