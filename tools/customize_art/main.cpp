// Draws the customization art from simple shapes, deterministically:
// - the card backs that rewards unlock, at the card art's three sizes
//   (<cards>/<1x|2x|3x>/back_reward_<name>/back_reward_<name>.png);
// - the customize picker's photo tile icon (<cards>/customize/photo_tile_add.png):
//   a camera with a plus sign, white on a clear ground so templates tint it;
// - the reward message boxes' pictures (<message box images>/img_reward_card_back_<name>.png):
//   the reward's back standing on a soft glow.
// customize-art <cards folder> <message box images folder>
#include <algorithm>
#include <filesystem>
#include <string>

#include "CardPainter.h"
#include "engine/render/Texture.h"
#include "tools/art_common/IconShapes.h"
#include "tools/art_common/SavePicture.h"

namespace {

namespace fs = std::filesystem;
using namespace ArtTools;

struct Size {
    const char* folder;
    int width;
    int height;
};
// The card art's sizes (tools/card_art).
constexpr Size kSizes[] = {{"1x", 67, 100}, {"2x", 102, 152}, {"3x", 188, 280}};

struct RewardBack {
    const char* name;
    Color32 base;
    Color32 mark;
};
constexpr RewardBack kBacks[] = {{"gold", {196, 150, 40, 255}, {255, 240, 190, 140}},
                                 {"purple", {96, 40, 150, 255}, {230, 200, 255, 120}},
                                 {"teal", {20, 120, 130, 255}, {200, 255, 250, 120}},
                                 {"rose", {190, 70, 120, 255}, {255, 220, 235, 120}},
                                 {"silver", {130, 138, 150, 255}, {245, 248, 255, 130}}};

Texture DrawBack(int width, int height, const RewardBack& back) {
    Texture t(width, height);
    t.Fill({0, 0, 0, 0});
    CardArt::CardPainter p(t);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float r = h * 0.06f, inset = std::max(1.0f, h / 150.0f);
    p.RoundedRect(0, 0, w, h, r, {255, 255, 255, 255});
    p.RoundedRect(inset, inset, w - inset, h - inset, r - inset, back.base);
    // A star-like cross of diamonds in the middle and a frame line.
    const float m = w * 0.12f;
    p.RoundedRect(m, m, w - m, m + std::max(1.0f, h / 90), 0, back.mark);
    p.RoundedRect(m, h - m - std::max(1.0f, h / 90), w - m, h - m, 0, back.mark);
    const float step = h / 9.0f;
    for (float y = m + step; y < h - m; y += step)
        for (float x = m + step * 0.5f; x < w - m; x += step)
            p.Circle(x, y, step * 0.18f, back.mark);
    p.Circle(w / 2, h / 2, w * 0.22f, back.mark);
    p.Circle(w / 2, h / 2, w * 0.12f, back.base);
    return t;
}

Shape PhotoAdd() {
    const Shape body = Union({RoundRect(12, 40, 100, 104, 12), RoundRect(36, 28, 68, 44, 4)});
    const Shape plus = Union({Line(108, 10, 108, 42, 9), Line(92, 26, 124, 26, 9)});
    return Union({Minus(body, Disc(56, 72, 20)), Disc(56, 72, 11), plus});
}

Texture DrawMessageBoxPicture(const RewardBack& back) {
    constexpr int kWidth = 512, kHeight = 320;
    Texture t(kWidth, kHeight);
    t.Fill({0, 0, 0, 0});
    Fill(t, Disc(kWidth / 2.0f, kHeight / 2.0f, 150), {255, 236, 170, 90});
    Fill(t, Disc(kWidth / 2.0f, kHeight / 2.0f, 110), {255, 244, 200, 120});
    const Texture card = DrawBack(150, 224, back);
    const int x0 = (kWidth - card.Width()) / 2, y0 = (kHeight - card.Height()) / 2;
    CardArt::CardPainter p(t);
    for (int y = 0; y < card.Height(); ++y)
        for (int x = 0; x < card.Width(); ++x) {
            const Color32 c = card.GetPixel(x, y);
            if (c.a) p.Blend(x0 + x, y0 + y, {c.r, c.g, c.b, 255}, c.a / 255.0f);
        }
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    const fs::path cards = argv[1], pictures = argv[2];
    bool ok = true;
    for (const Size& size : kSizes)
        for (const RewardBack& back : kBacks) {
            const std::string name = std::string("back_reward_") + back.name;
            const fs::path folder = cards / size.folder / name;
            ok &= MakeOutputFolder(folder) &&
                  SavePicture(DrawBack(size.width, size.height, back), folder / (name + ".png"));
        }
    Texture icon(128, 128);
    icon.Fill({255, 255, 255, 0});
    Fill(icon, PhotoAdd(), {255, 255, 255, 255});
    ok &= MakeOutputFolder(cards / "customize") &&
          SavePicture(icon, cards / "customize" / "photo_tile_add.png");
    ok &= MakeOutputFolder(pictures);
    for (const RewardBack& back : kBacks)
        ok &= SavePicture(DrawMessageBoxPicture(back),
                          pictures / (std::string("img_reward_card_back_") + back.name + ".png"));
    return ok ? 0 : 1;
}
