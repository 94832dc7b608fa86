// Draws the avatar trophies' pictures as PNGs on a clear ground from simple
// shapes, one set per metal: "img_trophy_<metal>" (a cup with two handles on
// a stepped foot, worn over the avatar's top edge), "img_trophy_frame_<metal>"
// (a ring with a bead at each quarter, laid round the avatar) and
// "img_trophy_banner_<metal>" (a ribbon with folded ends and a star, behind
// the name of a won event). Deterministic.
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

// Paints each picture by stacking filled shapes, so the order of the Fill calls decides what stays
// visible: the dark tone lays down the silhouette, and the light one goes over it, inset, leaving
// a dark rim. main runs the three painters for each row of kMetals and puts the row's name into
// the file names, so a new row yields three more pictures.
struct Metal {
    const char* name;
    Color32 dark, light;
};

const Metal kMetals[] = {
    {"gold", {168, 112, 12, 255}, {255, 212, 72, 255}},
    {"silver", {104, 112, 126, 255}, {222, 228, 238, 255}},
    {"bronze", {118, 64, 28, 255}, {214, 140, 80, 255}},
};

// Ten corners 36 degrees apart, alternating outer and inner radius. The start at -90 degrees
// points up because y grows downwards: Star(64, 40, 13, 5.5f) begins at (64, 27).
Shape Star(float cx, float cy, float outer, float inner) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = -kPi / 2 + static_cast<float>(i) * kPi / 5;
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return Polygon(std::move(pts));
}

Texture Trophy(const Metal& m) {
    Texture t(128, 128);
    const Shape cup = Polygon({{30, 14}, {98, 14}, {92, 52}, {78, 70}, {50, 70}, {36, 52}});
    const Shape handles = Union({Arc(30, 34, 16, 7, 90, 270), Arc(98, 34, 16, 7, -90, 90)});
    const Shape stem = RoundRect(56, 68, 72, 92, 2);
    const Shape foot = Union({RoundRect(42, 90, 86, 102, 3), RoundRect(32, 102, 96, 116, 4)});
    // One union in one colour, so no seams show where the parts overlap.
    Fill(t, Union({cup, handles, stem, foot}), m.dark);
    Fill(t, Polygon({{36, 19}, {92, 19}, {87, 50}, {75, 64}, {53, 64}, {41, 50}}), m.light);
    Fill(t, Polygon({{40, 21}, {52, 21}, {50, 56}, {44, 48}}), {255, 255, 255, 110});
    Fill(t, Star(64, 40, 13, 5.5f), m.dark);
    Fill(t, RoundRect(36, 105, 92, 112, 2), m.light);
    return t;
}

Texture Frame(const Metal& m) {
    Texture t(256, 256);
    Fill(t, Minus(Disc(128, 128, 124), Disc(128, 128, 104)), m.dark);
    Fill(t, Minus(Disc(128, 128, 118), Disc(128, 128, 110)), m.light);
    for (int i = 0; i < 4; ++i) {
        // Radius 114 is the middle of the ring (104 to 124); a bead of radius 12 reaches 126, just
        // inside the half side of 128.
        const float a = static_cast<float>(i) * kPi / 2;
        const float cx = 128 + 114 * std::cos(a), cy = 128 + 114 * std::sin(a);
        Fill(t, Disc(cx, cy, 12), m.dark);
        Fill(t, Disc(cx, cy, 8), m.light);
    }
    return t;
}

Texture Banner(const Metal& m) {
    Texture t(512, 128);
    // The tails come first because the ribbon, starting at x = 44, must cover their inner 20
    // pixels to look folded.
    Fill(t, Polygon({{4, 40}, {64, 40}, {64, 112}, {4, 112}, {28, 76}}), m.dark);
    Fill(t, Polygon({{508, 40}, {448, 40}, {448, 112}, {508, 112}, {484, 76}}), m.dark);
    Fill(t, RoundRect(44, 20, 468, 100, 10), m.dark);
    Fill(t, RoundRect(52, 28, 460, 92, 6), m.light);
    Fill(t, RoundRect(52, 28, 460, 50, 6), {255, 255, 255, 70});
    Fill(t, Star(256, 60, 26, 11), m.dark);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path out = argc > 1 ? fs::path(argv[1])
                                  : fs::path(RUMMY_SOURCE_DIR) / "assets" / "rewards" / "trophies";
    // With an error code the call does not throw on failure; the results of the saves alone decide
    // the exit status.
    std::error_code ec;
    fs::create_directories(out, ec);
    bool ok = true;
    for (const Metal& m : kMetals) {
        const std::string metal(m.name);
        // Saving comes before && ok, so one failure does not stop the rest.
        ok = SavePicture(Trophy(m), out / ("img_trophy_" + metal + ".png")) && ok;
        ok = SavePicture(Frame(m), out / ("img_trophy_frame_" + metal + ".png")) && ok;
        ok = SavePicture(Banner(m), out / ("img_trophy_banner_" + metal + ".png")) && ok;
    }
    if (!ok) std::fprintf(stderr, "rewards-art: some pictures were not written\n");
    return ok ? 0 : 1;
}
