// The weekly map's scenery beside its path, drawn from simple shapes: trees
// (type A), rocks (B), cottages (C), bushes (D), flowers (E) and mushrooms
// (F), each in a few variants. The pictures stand on their bottom edge.
#include "SceneryArt.h"

#include <string>

#include "ArtPieces.h"
#include "tools/art_common/IconShapes.h"
#include "tools/art_common/SavePicture.h"

namespace {

using namespace ArtTools;
using EventsMapArtPieces::Blank;

const Color32 kTrunk(120, 80, 48, 255);

Texture RoundTree(Color32 leaves) {
    Texture t = Blank(48, 64);
    Fill(t, RoundRect(20, 40, 28, 63, 2), kTrunk);
    Fill(t, Union({Disc(24, 22, 17), Disc(13, 33, 11), Disc(35, 33, 11)}), leaves);
    // The highlight's centre is about 7 from the main crown disc's centre; with its radius of 5 it
    // stays inside that disc's 17.
    Fill(t, Disc(19, 17, 5), Color32(255, 255, 255, 50));
    return t;
}

Texture Pine() {
    Texture t = Blank(48, 64);
    Fill(t, RoundRect(21, 48, 27, 63, 2), kTrunk);
    // Each tier starts above the base of the one before and spreads wider: 28, 36, then 44 pixels.
    // The lowest ends at 52, over the trunk's top at 48, so the trunk must be painted first.
    Fill(t,
         Union({Polygon({{24, 2}, {38, 24}, {10, 24}}), Polygon({{24, 12}, {42, 38}, {6, 38}}),
                Polygon({{24, 24}, {46, 52}, {2, 52}})}),
         Color32(40, 120, 80, 255));
    return t;
}

Texture Rock(bool wide) {
    Texture t = Blank(48, 36);
    const Shape body = wide ? Polygon({{2, 35}, {8, 14}, {22, 6}, {38, 10}, {46, 35}})
                            : Polygon({{6, 35}, {12, 8}, {28, 3}, {40, 16}, {42, 35}});
    Fill(t, body, Color32(150, 150, 160, 255));
    // Both outlines share this lighter facet, so its corners have to lie inside each of them.
    Fill(t, Polygon({{12, 16}, {22, 9}, {26, 14}, {16, 20}}), Color32(190, 190, 200, 255));
    return t;
}

Texture Cottage(Color32 roof) {
    Texture t = Blank(56, 56);
    Fill(t, RoundRect(8, 26, 48, 55, 2), Color32(245, 232, 200, 255));
    // Painted after the walls: it reaches down to 28 over their top at 26, hiding their rounded
    // upper corners, and overhangs them by 5 on each side.
    Fill(t, Polygon({{3, 28}, {28, 5}, {53, 28}}), roof);
    Fill(t, RoundRect(23, 38, 33, 55, 1), Color32(110, 70, 40, 255));
    Fill(t, RoundRect(12, 32, 19, 39, 1), Color32(120, 170, 220, 255));
    return t;
}

Texture Bush(Color32 leaves) {
    Texture t = Blank(48, 32);
    // The rounded bar fills the gaps under the discs and gives the bush a level foot at y 31.
    Fill(t,
         Union({Disc(14, 20, 11), Disc(26, 15, 13), Disc(37, 21, 10), RoundRect(4, 20, 46, 31, 5)}),
         leaves);
    return t;
}

Texture Flowers(Color32 petals) {
    Texture t = Blank(40, 32);
    for (int i = 0; i < 3; ++i) {
        // The flowers stand at x 8, 20 and 32, the middle one 4 lower. Petals reach 7.5 from the
        // centre, so they span 0.5 to 39.5 of the 40-pixel width.
        const float x = 8.0f + 12.0f * static_cast<float>(i), y = 10.0f + 4.0f * (i % 2);
        Fill(t, Line(x, y + 4, x, 31, 2.5f), Color32(60, 140, 70, 255));
        Fill(t,
             Union({Disc(x - 4, y, 3.5f), Disc(x + 4, y, 3.5f), Disc(x, y - 4, 3.5f),
                    Disc(x, y + 4, 3.5f)}),
             petals);
        // The petals stop 0.5 short of the centre; this disc, painted last, closes that gap.
        Fill(t, Disc(x, y, 2.5f), Color32(250, 210, 60, 255));
    }
    return t;
}

Texture Mushroom(Color32 cap) {
    Texture t = Blank(32, 32);
    Fill(t, RoundRect(12, 16, 20, 31, 3), Color32(240, 235, 220, 255));
    // Cutting away everything below the disc's centre at y 18 leaves a dome from 4 to 18. It goes
    // on after the stem to cover the stem's top at 16.
    Fill(t, Minus(Disc(16, 18, 14), RoundRect(0, 18, 32, 32, 0)), cap);
    Fill(t, Union({Disc(10, 10, 2.5f), Disc(20, 8, 2), Disc(23, 13, 2)}),
         Color32(255, 255, 255, 230));
    return t;
}

}  // namespace

bool DrawSceneryArt(const std::filesystem::path& folder) {
    bool ok = true;
    // Each call writes one picture, so "a0" becomes sagamap_scenery_a0.png. The save runs before
    // ok is tested, so one failure makes the result false without stopping the rest.
    const auto save = [&](const Texture& t, const std::string& name) {
        ok = SavePicture(t, folder / ("sagamap_scenery_" + name + ".png")) && ok;
    };
    save(RoundTree(Color32(60, 150, 70, 255)), "a0");
    save(Pine(), "a1");
    save(RoundTree(Color32(110, 170, 60, 255)), "a2");
    save(Rock(true), "b0");
    save(Rock(false), "b1");
    save(Cottage(Color32(170, 60, 50, 255)), "c0");
    save(Cottage(Color32(70, 90, 170, 255)), "c1");
    save(Bush(Color32(50, 135, 75, 255)), "d0");
    save(Bush(Color32(95, 160, 70, 255)), "d1");
    save(Flowers(Color32(235, 110, 160, 255)), "e0");
    save(Flowers(Color32(250, 250, 250, 255)), "e1");
    save(Mushroom(Color32(215, 55, 50, 255)), "f0");
    save(Mushroom(Color32(200, 130, 60, 255)), "f1");
    return ok;
}
