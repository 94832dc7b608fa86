#include "BadgeShopArt.h"

#include <cmath>
#include <utility>
#include <vector>

#include "ArtPieces.h"
#include "engine/render/Texture.h"
#include "tools/art_common/IconShapes.h"
#include "tools/art_common/SavePicture.h"

namespace {

using namespace ArtTools;
using Engine::Color32;
using Engine::Texture;
using EventsMapArtPieces::Blank;
using EventsMapArtPieces::Star;

Shape Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    };
}

// The badge a level awards: a blue medal with a gold star, drawn in its
// colours (the record's tint is usually white).
Texture BadgeStar() {
    Texture t = Blank(72, 72);
    Fill(t, Disc(36, 36, 30), Color32(70, 96, 210, 255));
    Fill(t, Disc(36, 36, 25), Color32(92, 124, 232, 255));
    Fill(t, Star(36, 37, 21, 9), Color32(255, 214, 64, 255));
    Fill(t, Star(35, 35, 14, 6), Color32(255, 236, 140, 255));
    return t;
}

// Its fill once earned: a gold glow of rays round the medal, seen where
// the medal does not cover it.
Texture BadgeFill() {
    Texture t = Blank(88, 88);
    std::vector<std::pair<float, float>> rays;
    for (int i = 0; i < 24; ++i) {
        const float r = i % 2 == 0 ? 43.0f : 35.0f;
        const float a = static_cast<float>(i) * kPi / 12;
        rays.push_back({44 + r * std::cos(a), 44 + r * std::sin(a)});
    }
    Fill(t, Polygon(rays), Color32(255, 206, 70, 200));
    Fill(t, Disc(44, 44, 36), Color32(255, 232, 150, 230));
    return t;
}

// The badge before it is earned: the medal's shape in greys, its star
// only a shade lighter.
Texture BadgeLocked() {
    Texture t = Blank(72, 72);
    Fill(t, Disc(36, 36, 30), Color32(128, 130, 140, 255));
    Fill(t, Disc(36, 36, 25), Color32(150, 152, 162, 255));
    Fill(t, Star(36, 37, 21, 9), Color32(176, 178, 188, 255));
    return t;
}

// The border round the medal: a white ring with a fine inner edge, for the
// record's colour to tint.
Texture BadgeBorder() {
    Texture t = Blank(72, 72);
    Fill(t, Minus(Disc(36, 36, 35), Disc(36, 36, 30)), Color32(255, 255, 255, 255));
    Fill(t, Minus(Disc(36, 36, 30.5f), Disc(36, 36, 29)), Color32(210, 210, 210, 255));
    return t;
}

// A soft dark oval under the medal.
Texture BadgeShadow() {
    Texture t = Blank(72, 72);
    for (int i = 0; i < 4; ++i) {
        const float grow = static_cast<float>(3 - i) * 2.0f;
        Fill(t, Ellipse(36, 44, 28 + grow, 22 + grow), Color32(0, 0, 0, 40));
    }
    return t;
}

}  // namespace

bool DrawBadgeAndShopArt(const std::filesystem::path& folder) {
    if (!MakeOutputFolder(folder)) return false;
    bool ok = true;
    ok = SavePicture(BadgeStar(), folder / "eventsmap_badge_star.png") && ok;
    ok = SavePicture(BadgeFill(), folder / "eventsmap_badge_fill.png") && ok;
    ok = SavePicture(BadgeLocked(), folder / "eventsmap_badge_locked.png") && ok;
    ok = SavePicture(BadgeBorder(), folder / "eventsmap_badge_border.png") && ok;
    ok = SavePicture(BadgeShadow(), folder / "eventsmap_badge_shadow.png") && ok;
    return ok;
}
