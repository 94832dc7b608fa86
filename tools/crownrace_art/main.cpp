// Draws the crown race's pictures as PNGs on a clear ground from simple
// shapes: the crown that flies onto a stand ("crownrace_crown"), a stand's
// banner per place and kind (a pennant in gold, silver, bronze, the player's
// blue and the rivals' slate, "crownrace_banner_<kind>"), the player's banner
// border per place ("crownrace_border_<place>") and a plain avatar
// ("crownrace_avatar"). Deterministic.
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

struct Kind {
    const char* name;
    Color32 dark, light;
};

const Kind kBanners[] = {
    {"first", {170, 116, 10, 255}, {255, 214, 80, 255}},
    {"second", {110, 118, 130, 255}, {216, 222, 232, 255}},
    {"third", {120, 66, 30, 255}, {214, 142, 84, 255}},
    {"player", {24, 80, 170, 255}, {90, 170, 250, 255}},
    {"npc", {50, 58, 78, 255}, {110, 122, 150, 255}},
};

// A five-pointed crown with a band and three jewels.
Texture Crown() {
    Texture t(128, 112);
    Fill(t, Polygon({{8, 100}, {8, 34}, {34, 62}, {64, 10}, {94, 62}, {120, 34}, {120, 100}}),
         {190, 130, 16, 255});
    Fill(t, Polygon({{16, 92}, {16, 50}, {36, 72}, {64, 26}, {92, 72}, {112, 50}, {112, 92}}),
         {255, 210, 70, 255});
    Fill(t, RoundRect(10, 78, 118, 100, 5), {230, 160, 30, 255});
    for (float x : {34.0f, 64.0f, 94.0f}) Fill(t, Disc(x, 89, 7), {220, 50, 70, 255});
    return t;
}

// A tall pennant with a notched foot: the stand's banner.
Texture Banner(const Kind& k) {
    Texture t(160, 240);
    const auto shape = [](float inset) {
        return Polygon({{8 + inset, 6 + inset},
                        {152 - inset, 6 + inset},
                        {152 - inset, 232 - inset * 1.6f},
                        {80, 196 - inset},
                        {8 + inset, 232 - inset * 1.6f}});
    };
    Fill(t, shape(0), k.dark);
    Fill(t, shape(10), k.light);
    Fill(t, RoundRect(18, 16, 142, 46, 8), {255, 255, 255, 70});
    return t;
}

// A ring around the pennant in the place's colour.
Texture Border(const Kind& k) {
    Texture t(176, 256);
    const auto shape = [](float inset) {
        return Polygon({{4 + inset, 4 + inset},
                        {172 - inset, 4 + inset},
                        {172 - inset, 252 - inset * 1.6f},
                        {88, 212 - inset},
                        {4 + inset, 252 - inset * 1.6f}});
    };
    Fill(t, Minus(shape(0), shape(12)), k.light);
    Fill(t, Minus(shape(3), shape(9)), k.dark);
    return t;
}

// A head and shoulders on a round ground.
Texture Avatar() {
    Texture t(128, 128);
    Fill(t, Disc(64, 64, 62), {70, 92, 140, 255});
    Fill(t, Disc(64, 48, 24), {235, 215, 190, 255});
    Fill(t, Minus(Disc(64, 124, 44), RoundRect(0, 124, 128, 128, 0)), {40, 150, 210, 255});
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path folder =
        argc > 1 ? fs::path(argv[1]) : fs::path(RUMMY_SOURCE_DIR) / "assets/crownrace/art";
    if (!MakeOutputFolder(folder)) return 1;
    bool ok = SavePicture(Crown(), folder / "crownrace_crown.png");
    for (const auto& k : kBanners)
        ok =
            SavePicture(Banner(k), folder / ("crownrace_banner_" + std::string(k.name) + ".png")) &&
            ok;
    for (int i = 0; i < 3; ++i)
        ok = SavePicture(Border(kBanners[i]),
                         folder / ("crownrace_border_" + std::string(kBanners[i].name) + ".png")) &&
             ok;
    ok = SavePicture(Avatar(), folder / "crownrace_avatar.png") && ok;
    return ok ? 0 : 1;
}
