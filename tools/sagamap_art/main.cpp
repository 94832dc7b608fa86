// Draws the weekly saga map's sprites as PNGs from simple shapes: the node
// disc (white, tinted by its state when drawn), the node buttons' parts
// (shared with the events map), the padlock, the level
// marker's pin, the blocker's barrier, the decoration card back, the
// scenery beside the path, the background tile of soft stripes and dots,
// and the map screen's button icons.
// Deterministic.
#include <cmath>
#include <filesystem>

#include "BadgeShopArt.h"
#include "EventsMapArt.h"
#include "MapScreenIconArt.h"
#include "SceneryArt.h"
#include "engine/render/Texture.h"
#include "tools/art_common/IconShapes.h"
#include "tools/art_common/SavePicture.h"

namespace {

namespace fs = std::filesystem;
using namespace ArtTools;
using Engine::Color32;
using Engine::Texture;

Texture Node() {
    Texture t(64, 64);
    t.Fill(Color32(0, 0, 0, 0));
    Fill(t, Disc(32, 33.5f, 29), Color32(0, 0, 0, 90));  // shadow
    Fill(t, Disc(32, 32, 29), Color32(255, 255, 255, 255));
    Fill(t, Minus(Disc(32, 32, 29), Disc(32, 32, 24)), Color32(225, 225, 225, 255));
    return t;
}

Texture Padlock() {
    Texture t(32, 32);
    t.Fill(Color32(0, 0, 0, 0));
    Fill(t, Arc(16, 13, 7, 3, 0, 180), Color32(255, 255, 255, 255));
    Fill(t, RoundRect(7, 13, 25, 27, 3), Color32(255, 255, 255, 255));
    return t;
}

Texture Marker() {
    Texture t(64, 80);
    t.Fill(Color32(0, 0, 0, 0));
    Fill(t, Union({Disc(32, 28, 24), Polygon({{12, 40}, {52, 40}, {32, 76}})}),
         Color32(228, 64, 72, 255));
    Fill(t, Disc(32, 28, 11), Color32(255, 255, 255, 255));
    return t;
}

Texture Blocker() {
    Texture t(96, 48);
    t.Fill(Color32(0, 0, 0, 0));
    Fill(t, RoundRect(2, 8, 94, 40, 6), Color32(250, 250, 250, 255));
    for (int i = 0; i < 4; ++i) {
        const float x = 8.0f + 24.0f * static_cast<float>(i);
        Fill(t, Polygon({{x, 8}, {x + 12, 8}, {x + 24, 40}, {x + 12, 40}}),
             Color32(232, 72, 60, 255));
    }
    return t;
}

Texture CardBack() {
    Texture t(48, 64);
    t.Fill(Color32(0, 0, 0, 0));
    Fill(t, RoundRect(1, 1, 47, 63, 6), Color32(255, 255, 255, 255));
    Fill(t, RoundRect(6, 6, 42, 58, 4), Color32(200, 200, 210, 255));
    return t;
}

Texture Background() {
    Texture t(128, 128);
    for (int y = 0; y < 128; ++y) {
        const float wave = 0.5f + 0.5f * std::sin(static_cast<float>(y) / 128.0f * 2 * kPi);
        const auto g = static_cast<std::uint8_t>(150 + 30 * wave);
        for (int x = 0; x < 128; ++x) t.SetPixel(x, y, Color32(92, g, 110, 255));
    }
    for (int i = 0; i < 12; ++i) {
        const float cx = static_cast<float>((i * 37) % 128),
                    cy = static_cast<float>((i * 53) % 128);
        Fill(t, Disc(cx, cy, 3), Color32(120, 196, 128, 255));
    }
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const fs::path folder(argv[1]);
    if (!MakeOutputFolder(folder)) return 1;
    bool ok = true;
    ok = SavePicture(Node(), folder / "sagamap_node.png") && ok;
    ok = SavePicture(Padlock(), folder / "sagamap_padlock.png") && ok;
    ok = SavePicture(Marker(), folder / "sagamap_marker.png") && ok;
    ok = SavePicture(Blocker(), folder / "sagamap_blocker.png") && ok;
    ok = SavePicture(CardBack(), folder / "sagamap_card_back.png") && ok;
    ok = SavePicture(Background(), folder / "sagamap_background.png") && ok;
    // The node buttons' parts, drawn as the events map's are.
    ok = DrawNodePartArt(folder, "sagamap_") && ok;
    ok = DrawBadgeNodeArt(folder, "sagamap_") && ok;
    ok = DrawSceneryArt(folder) && ok;
    ok = DrawMapScreenIconArt(folder, "sagamap_") && ok;
    ok = DrawWeeklyMapIconArt(folder) && ok;
    // The events map's sprites go to their own folder when one is given.
    if (argc >= 3) {
        ok = DrawEventsMapArt(fs::path(argv[2])) && ok;
        ok = DrawBadgeAndShopArt(fs::path(argv[2])) && ok;
    }
    return ok ? 0 : 1;
}
