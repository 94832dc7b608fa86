// Draws the weekly events' pictures as PNGs from simple shapes: for each of
// the 53 weeks a badge (a medal with the week's number of points, in the
// week's colour) and its grey form; the badge border ring and the badge
// nodes' locked and path-fill sprites; the header's left and right
// decorations, its gleam and the completion ribbon. Deterministic.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tools/art_common/IconShapes.h"
#include "tools/art_common/SavePicture.h"
#include "tools/weekly_art/WeekColours.h"

namespace {

namespace fs = std::filesystem;
using namespace ArtTools;
using Engine::Color32;

Shape Star(float cx, float cy, float outer, float inner, int points) {
    std::vector<std::pair<float, float>> p;
    for (int i = 0; i < points * 2; ++i) {
        const float a = kPi * static_cast<float>(i) / static_cast<float>(points) - kPi / 2;
        const float r = i % 2 ? inner : outer;
        p.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return Polygon(p);
}

Texture Badge(int week, bool grey) {
    const Color32 colour = grey ? Grey(WeeklyWeekColour(week)) : WeeklyWeekColour(week);
    const Color32 light = grey ? Color32{225, 225, 225, 255} : Color32{255, 248, 220, 255};
    Texture t(192, 192);
    Fill(t, Disc(96, 96, 90), colour);
    Fill(t, Disc(96, 96, 74), light);
    Fill(t, Star(96, 100, 56, 24, 3 + week % 5), colour);
    return t;
}

Texture Ring() {
    Texture t(192, 192);
    Fill(t, Minus(Disc(96, 96, 95), Disc(96, 96, 84)), {255, 255, 255, 255});
    return t;
}

Texture Locked() {
    Texture t(128, 128);
    Fill(t, Disc(64, 64, 60), {90, 96, 110, 255});
    Fill(t, RoundRect(40, 58, 88, 96, 6), {230, 230, 235, 255});
    Fill(t, Arc(64, 58, 16, 7, 0, 180), {230, 230, 235, 255});
    return t;
}

Texture PathFill() {
    Texture t(64, 64);
    Fill(t, Disc(32, 32, 30), {255, 255, 255, 255});
    return t;
}

// A laurel branch beside the header's bar; the right one is mirrored.
Texture Decoration(bool right) {
    Texture t(160, 120);
    auto x = [right](float v) { return right ? 160 - v : v; };
    Fill(t, Line(x(20), 100, x(140), 20, 8), {255, 255, 255, 255});
    for (int i = 0; i < 5; ++i) {
        const float cx = x(36 + i * 24.0f), cy = 88 - i * 16.0f;
        Fill(t, Disc(cx, cy - 12, 11), {255, 255, 255, 255});
        Fill(t, Disc(cx + (right ? -10 : 10), cy + 6, 10), {255, 255, 255, 255});
    }
    return t;
}

Texture Gleam() {
    Texture t(120, 200);
    Fill(t, Polygon({{50, 0}, {110, 0}, {70, 200}, {10, 200}}), {255, 255, 255, 150});
    return t;
}

Texture Ribbon() {
    Texture t(512, 128);
    Fill(t, RoundRect(20, 20, 492, 108, 30), {255, 255, 255, 255});
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const fs::path folder(argv[1]);
    if (!MakeOutputFolder(folder)) return 1;
    bool ok = true;
    for (int week = 0; week < 53; ++week) {
        const std::string n = (week < 10 ? "0" : "") + std::to_string(week);
        ok = SavePicture(Badge(week, false), folder / ("weekly_badge_" + n + ".png")) && ok;
        ok = SavePicture(Badge(week, true), folder / ("weekly_badge_" + n + "_grey.png")) && ok;
    }
    ok = SavePicture(Ring(), folder / "weekly_badge_border.png") && ok;
    ok = SavePicture(Locked(), folder / "weekly_badge_locked.png") && ok;
    ok = SavePicture(PathFill(), folder / "weekly_badge_path_fill.png") && ok;
    ok = SavePicture(Decoration(false), folder / "weekly_header_left.png") && ok;
    ok = SavePicture(Decoration(true), folder / "weekly_header_right.png") && ok;
    ok = SavePicture(Gleam(), folder / "weekly_header_gleam.png") && ok;
    ok = SavePicture(Ribbon(), folder / "weekly_header_ribbon.png") && ok;
    return ok ? 0 : 1;
}
