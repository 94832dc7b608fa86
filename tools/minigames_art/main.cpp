// Draws the memory game's pictures as PNGs from simple shapes: the board's
// background (a rounded green felt with a lighter rim), the point icon (two
// pink lobes with folds) and the close button (a white cross on a dark
// disc). Deterministic.
#include <filesystem>

#include "tools/art_common/IconShapes.h"
#include "tools/art_common/SavePicture.h"

namespace {

namespace fs = std::filesystem;
using namespace ArtTools;

Texture Board() {
    Texture t(512, 512);
    Fill(t, RoundRect(0, 0, 512, 512, 40), {196, 170, 96, 255});
    Fill(t, RoundRect(14, 14, 498, 498, 30), {22, 110, 64, 255});
    Fill(t, RoundRect(40, 40, 472, 472, 20), {28, 126, 74, 255});
    return t;
}

Texture PointIcon() {
    Texture t(128, 128);
    Fill(t, Union({Disc(46, 64, 36), Disc(82, 64, 36)}), {240, 120, 160, 255});
    Fill(t, Line(64, 30, 64, 98, 4), {180, 60, 100, 255});
    Fill(t, Arc(46, 64, 18, 4, 28, 154), {180, 60, 100, 255});
    Fill(t, Arc(82, 64, 18, 4, 211, 331), {180, 60, 100, 255});
    return t;
}

Texture CloseButton() {
    Texture t(128, 128);
    Fill(t, Disc(64, 64, 60), {40, 40, 52, 255});
    Fill(t, Union({Line(40, 40, 88, 88, 12), Line(88, 40, 40, 88, 12)}), {250, 250, 250, 255});
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const fs::path folder(argv[1]);
    if (!MakeOutputFolder(folder)) return 1;
    bool ok = SavePicture(Board(), folder / "memory_board.png");
    ok = SavePicture(PointIcon(), folder / "memory_point_brain.png") && ok;
    ok = SavePicture(CloseButton(), folder / "memory_close.png") && ok;
    return ok ? 0 : 1;
}
