// Draws the events screens' pictures as PNGs from simple shapes: the reward
// badge (a white star medal, tinted by the badge widget) and its border
// ring, the newly-earned dot, a hub card's background, the lock, and for
// each of the three authored test events its hub icon, completed icon,
// in-game button icon and prompt icon (a coloured disc with the event's
// symbol: sun, leaf, snowflake). Deterministic.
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

// Lists points * 2 corners, outer and inner in turn, starting from the top because of the quarter
// turn back. Badge's star begins with its tip at (128, 62), then an inner corner 36 degrees on at
// about (146, 108).
Shape Star(float cx, float cy, float outer, float inner, int points) {
    std::vector<std::pair<float, float>> p;
    for (int i = 0; i < points * 2; ++i) {
        const float a = kPi * static_cast<float>(i) / static_cast<float>(points) - kPi / 2;
        const float r = i % 2 ? inner : outer;
        p.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return Polygon(p);
}

// White so that the widget's tint gives the colour.
Texture Badge() {
    Texture t(256, 256);
    Fill(t, Disc(128, 128, 110), {235, 235, 235, 255});
    Fill(t, Disc(128, 128, 96), {255, 255, 255, 255});
    // The star reaches 70 up from its centre but only about 57 down, so a centre 4 below the
    // disc's brings it nearer the middle.
    Fill(t, Star(128, 132, 70, 30, 5), {200, 200, 200, 255});
    return t;
}

Texture BadgeBorder() {
    Texture t(256, 256);
    // The ring starts at radius 108 and the badge's disc ends at 110, so laid over each other at
    // the same scale they leave no gap.
    Fill(t, Minus(Disc(128, 128, 126), Disc(128, 128, 108)), {255, 255, 255, 255});
    return t;
}

Texture NewDot() {
    Texture t(64, 64);
    Fill(t, Disc(32, 32, 30), {255, 255, 255, 255});
    // The smaller disc on top leaves a white rim 6 pixels wide.
    Fill(t, Disc(32, 32, 24), {230, 50, 60, 255});
    return t;
}

Texture Lock() {
    Texture t(128, 128);
    Fill(t, Arc(64, 52, 26, 12, 0, 180), {250, 250, 250, 255});
    // Shares its top edge, y = 52, with the arc's centre, so the shackle meets the body. The
    // keyhole must come after it.
    Fill(t, RoundRect(30, 52, 98, 112, 10), {250, 250, 250, 255});
    Fill(t, Disc(64, 80, 9), {60, 70, 90, 255});
    return t;
}

Texture CardBackground() {
    Texture t(64, 64);
    Fill(t, RoundRect(0, 0, 64, 64, 14), {255, 255, 255, 255});
    Fill(t, RoundRect(4, 4, 60, 60, 11), {236, 240, 250, 255});
    return t;
}

struct EventArt {
    std::string name;
    Color32 ground, symbol;
    // Symbol draws a snowflake for any value other than 0 and 1.
    int kind;  // 0 sun, 1 leaf, 2 snowflake
};

// c is the centre on both axes and every length is a share of s, so one drawing serves each icon
// size. The parts are joined into one shape, which Icon fills with a single colour.
Shape Symbol(int kind, float c, float s) {
    switch (kind) {
        case 0: {
            std::vector<Shape> parts{Disc(c, c, s * 0.32f)};
            for (int i = 0; i < 8; ++i) {
                const float a = kPi * static_cast<float>(i) / 4;
                // Rays run from 0.42 to 0.6 of s, clear of the disc's edge at 0.32.
                parts.push_back(Line(c + s * 0.42f * std::cos(a), c + s * 0.42f * std::sin(a),
                                     c + s * 0.6f * std::cos(a), c + s * 0.6f * std::sin(a),
                                     s * 0.09f));
            }
            return Union(parts);
        }
        case 1:
            return Union(
                {Turned(RoundRect(c - s * 0.25f, c - s * 0.55f, c + s * 0.25f, c + s * 0.45f,
                                  s * 0.25f),
                        c, c, 35),
                 Line(c - s * 0.3f, c + s * 0.45f, c + s * 0.1f, c - s * 0.1f, s * 0.06f)});
        default: {
            std::vector<Shape> parts;
            for (int i = 0; i < 3; ++i) {
                const float a = kPi * static_cast<float>(i) / 3;
                // Each line crosses the centre, so three of them, 60 degrees apart, make six arms.
                parts.push_back(Line(c - s * 0.6f * std::cos(a), c - s * 0.6f * std::sin(a),
                                     c + s * 0.6f * std::cos(a), c + s * 0.6f * std::sin(a),
                                     s * 0.1f));
            }
            parts.push_back(Disc(c, c, s * 0.14f));
            return Union(parts);
        }
    }
}

Texture Icon(const EventArt& e, int size, bool done) {
    Texture t(size, size);
    const float c = static_cast<float>(size) / 2;
    Fill(t, Disc(c, c, c - 2), done ? Color32{60, 170, 90, 255} : e.ground);
    // With a size of 256, c is 128 and s 102.4, so the symbol's lines end about 61 from the
    // centre, well inside the done ring that starts at 118.
    Fill(t, Symbol(e.kind, c, c * 0.8f), e.symbol);
    // The ring is 8 pixels wide whatever the size.
    if (done) Fill(t, Minus(Disc(c, c, c - 2), Disc(c, c, c - 10)), {255, 255, 255, 255});
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    // There is no default folder: a missing argument exits with 2, a failed folder or picture with
    // 1.
    if (argc < 2) return 2;
    const fs::path folder(argv[1]);
    if (!MakeOutputFolder(folder)) return 1;
    bool ok = SavePicture(Badge(), folder / "event_badge.png");
    // The call stands before && ok so that it still runs after an earlier failure; the other way
    // round, one failure would skip the remaining pictures.
    ok = SavePicture(BadgeBorder(), folder / "event_badge_border.png") && ok;
    ok = SavePicture(NewDot(), folder / "event_new_dot.png") && ok;
    ok = SavePicture(Lock(), folder / "event_lock.png") && ok;
    ok = SavePicture(CardBackground(), folder / "event_card_background.png") && ok;
    const EventArt events[] = {{"summer", {240, 160, 40, 255}, {255, 245, 200, 255}, 0},
                               {"autumn", {180, 80, 40, 255}, {255, 220, 150, 255}, 1},
                               {"winter", {60, 120, 200, 255}, {235, 245, 255, 255}, 2}};
    // Four files per event, such as summer_hub_icon.png; with the five shared pictures above that
    // makes 17. The prompt icon is the same drawing as the hub icon.
    for (const auto& e : events) {
        ok = SavePicture(Icon(e, 256, false), folder / (e.name + "_hub_icon.png")) && ok;
        ok = SavePicture(Icon(e, 256, true), folder / (e.name + "_hub_icon_done.png")) && ok;
        ok = SavePicture(Icon(e, 128, false), folder / (e.name + "_button_icon.png")) && ok;
        ok = SavePicture(Icon(e, 256, false), folder / (e.name + "_prompt_icon.png")) && ok;
    }
    return ok ? 0 : 1;
}
