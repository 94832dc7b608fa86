// Draws the community event's reward-tier pictures from simple shapes: the
// tier's card frame (a gold rim round a deep blue card with rounded corners,
// 150 x 150), the completed badge (a white tick on a green disc, 64 x 64),
// the lock (a white padlock on a dark disc, 64 x 64) and the unknown reward
// (a white question mark on a violet card, 100 x 100). Deterministic.
#include <cstdio>
#include <filesystem>

#include "tools/art_common/ButtonIcons.h"
#include "tools/art_common/IconShapes.h"
#include "tools/art_common/SavePicture.h"

namespace {

using namespace ArtTools;

Texture Blank(int side) {
    Texture t(side, side);
    t.Fill(Color32(0, 0, 0, 0));
    return t;
}

Texture Frame() {
    Texture t = Blank(150);
    Fill(t, RoundRect(0, 0, 150, 150, 22), Color32(240, 190, 70, 255));
    Fill(t, RoundRect(8, 8, 142, 142, 16), Color32(40, 60, 110, 255));
    Fill(t, RoundRect(14, 14, 136, 60, 12), Color32(255, 255, 255, 30));
    return t;
}

Texture OnDisc(Color32 disc, const Shape& icon) {
    Texture t = Blank(64);
    Fill(t, Disc(32, 32, 31), disc);
    Fill(t, icon, Color32(255, 255, 255, 255));
    return t;
}

Texture Unknown() {
    Texture t = Blank(100);
    Fill(t, RoundRect(0, 0, 100, 100, 14), Color32(110, 70, 170, 255));
    const Shape mark =
        Union({Arc(50, 36, 16, 9, -90, 180), RoundRect(45.5f, 50, 54.5f, 64, 2), Disc(50, 76, 6)});
    Fill(t, mark, Color32(255, 255, 255, 255));
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: communityevents-art <images folder>\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    if (!MakeOutputFolder(folder)) return 1;
    bool ok = SavePicture(Frame(), folder / "community_tier_frame.png");
    ok = SavePicture(OnDisc({60, 170, 80, 255}, ButtonIcons::Tick(8, 8, 48)),
                     folder / "community_tier_completed.png") &&
         ok;
    ok = SavePicture(OnDisc({30, 35, 55, 255}, ButtonIcons::Padlock(8, 6, 48)),
                     folder / "community_tier_locked.png") &&
         ok;
    ok = SavePicture(Unknown(), folder / "community_tier_unknown.png") && ok;
    return ok ? 0 : 1;
}
