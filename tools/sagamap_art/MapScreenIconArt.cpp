/*
 * Draws the map screens' button icons as 64 x 64 white silhouettes and saves them as PNGs. Small
 * functions each build one shape from unions and cut-outs without painting anything; WhiteIcon
 * then fills that shape on a blank picture. The two public functions pair the shapes with file
 * names and report whether all their saves succeeded.
 */
#include "MapScreenIconArt.h"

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
using EventsMapArtPieces::Sunburst;

Texture WhiteIcon(const Shape& shape) {
    Texture t = Blank(64, 64);
    Fill(t, shape, Color32(255, 255, 255, 255));
    return t;
}

Shape Home() {
    // The walls start at y 28, above the roof's base at 32, so the two overlap without a seam.
    return Minus(Union({Polygon({{6, 32}, {32, 8}, {58, 32}}), RoundRect(14, 28, 50, 56, 3)}),
                 RoundRect(27, 38, 37, 56, 2));
}

Shape Settings() {
    return Minus(Union({Sunburst(32, 32, 28, 20, 8), Disc(32, 32, 21)}), Disc(32, 32, 9));
}

Shape Goals() {
    // Rings from 21 to 28 and 9 to 15 around a dot of radius 4 leave clear bands between them.
    return Union({Minus(Disc(32, 32, 28), Disc(32, 32, 21)),
                  Minus(Disc(32, 32, 15), Disc(32, 32, 9)), Disc(32, 32, 4)});
}

// A rosette: a scalloped disc with a star cut through it over two ribbon
// tails, each notched at its end.
Shape Badges() {
    const Shape tails = Union({Polygon({{22, 30}, {33, 36}, {26, 62}, {20, 55}, {13, 59}}),
                               Polygon({{42, 30}, {31, 36}, {38, 62}, {44, 55}, {51, 59}})});
    const Shape disc = Union({Sunburst(32, 25, 23, 19, 16), Disc(32, 25, 20)});
    // The star is cut last because the tails reach up behind the disc and would otherwise fill
    // part of it.
    return Minus(Union({tails, disc}), Star(32, 26, 12, 5));
}

// A chevron pointing left, or right when mirrored.
Shape PageArrow(bool left) {
    // Mirrored about x 32: tip 18 becomes 46 and back 40 becomes 24.
    const float tip = left ? 18.0f : 46.0f, back = left ? 40.0f : 24.0f;
    return Union({Line(back, 12, tip, 32, 10), Line(tip, 32, back, 52, 10)});
}

}  // namespace

bool DrawMapScreenIconArt(const std::filesystem::path& folder, const std::string& prefix) {
    const auto at = [&](const char* name) { return folder / (prefix + "icon_" + name + ".png"); };
    bool ok = SavePicture(WhiteIcon(Home()), at("home"));
    // Saving before testing ok lets later icons be written even after one fails.
    ok = SavePicture(WhiteIcon(Settings()), at("settings")) && ok;
    ok = SavePicture(WhiteIcon(Goals()), at("goals")) && ok;
    return ok;
}

bool DrawWeeklyMapIconArt(const std::filesystem::path& folder) {
    bool ok = SavePicture(WhiteIcon(Badges()), folder / "sagamap_icon_badges.png");
    ok = SavePicture(WhiteIcon(PageArrow(true)), folder / "sagamap_icon_page_left.png") && ok;
    ok = SavePicture(WhiteIcon(PageArrow(false)), folder / "sagamap_icon_page_right.png") && ok;
    return ok;
}
