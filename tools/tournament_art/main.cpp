// Draws the daily tournament's pictures from simple shapes: a player's
// default avatar (a head and shoulders on a disc, 128 x 128), the golden
// trophy cup (128 x 128), and the qualifier (a silver ribbon with one star)
// and final (a gold laurel ribbon with three stars) decals (256 x 128).
// Deterministic.
#include <cstdio>
#include <filesystem>

#include "tools/art_common/ButtonIcons.h"
#include "tools/art_common/IconShapes.h"
#include "tools/art_common/SavePicture.h"

namespace {

using namespace ArtTools;

// Sets the whole picture to alpha 0 first, so whatever the shapes leave uncovered stays
// see-through.
Texture Blank(int w, int h) {
    Texture t(w, h);
    t.Fill(Color32(0, 0, 0, 0));
    return t;
}

Texture Avatar() {
    Texture t = Blank(128, 128);
    Fill(t, Disc(64, 64, 63), Color32(120, 150, 200, 255));
    // The head spans y 28 to 72 and the shoulders' disc begins at y 76, so 4 pixels of backdrop
    // part them.
    const Shape person = Union({Disc(64, 50, 22), Disc(64, 118, 42)});
    // The shoulders' disc runs down to y 160, past the backdrop, so the second test trims it to
    // the backdrop's circle. Its 64, 64, 63 must stay equal to the circle filled above.
    Fill(
        t, [person](float x, float y) { return person(x, y) && Disc(64, 64, 63)(x, y); },
        Color32(245, 240, 230, 255));
    return t;
}

Texture Trophy() {
    Texture t = Blank(128, 128);
    const Color32 gold(245, 195, 50, 255), dark(200, 145, 30, 255);
    // Later fills cover earlier ones: the cup goes over the handles' ends, and the foot over the
    // bottom of the stem.
    Fill(t, Arc(30, 40, 16, 8, 90, 270), dark);
    Fill(t, Arc(98, 40, 16, 8, -90, 90), dark);
    Fill(t, Polygon({{28, 16}, {100, 16}, {92, 62}, {64, 80}, {36, 62}}), gold);
    Fill(t, RoundRect(58, 76, 70, 100, 2), dark);
    Fill(t, RoundRect(38, 98, 90, 112, 3), gold);
    Fill(t, RoundRect(30, 110, 98, 122, 3), dark);
    Fill(t, ButtonIcons::Star(46, 22, 36), Color32(255, 245, 200, 255));
    return t;
}

Texture Decal(Color32 ribbon, Color32 edge, int stars) {
    Texture t = Blank(256, 128);
    Fill(t, Polygon({{0, 40}, {40, 40}, {40, 104}, {0, 104}, {16, 72}}), edge);
    Fill(t, Polygon({{256, 40}, {216, 40}, {216, 104}, {256, 104}, {240, 72}}), edge);
    Fill(t, RoundRect(28, 28, 228, 96, 10), ribbon);
    for (int i = 0; i < stars; ++i) {
        // Centres the row on x 128: 22 is half a star's size of 44, and stars stand 52 apart. One
        // star starts at 106; three start at 54, 106 and 158. Four just fill the ribbon's 28 to
        // 228.
        const float x = 128 - 22 - static_cast<float>(stars - 1) * 26 + static_cast<float>(i) * 52;
        Fill(t, ButtonIcons::Star(x, 40, 44), Color32(255, 255, 255, 255));
    }
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: tournament-art <images folder>\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    if (!MakeOutputFolder(folder)) return 1;
    bool ok = SavePicture(Avatar(), folder / "tournament_avatar.png");
    // The call stands before "&& ok" so that a failed picture does not stop the later ones from
    // being drawn.
    ok = SavePicture(Trophy(), folder / "tournament_trophy.png") && ok;
    ok = SavePicture(Decal({190, 196, 210, 255}, {140, 146, 160, 255}, 1),
                     folder / "tournament_qualifier_decal.png") &&
         ok;
    ok = SavePicture(Decal({240, 186, 40, 255}, {190, 130, 20, 255}, 3),
                     folder / "tournament_final_decal.png") &&
         ok;
    return ok ? 0 : 1;
}
