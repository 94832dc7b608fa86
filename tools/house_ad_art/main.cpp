// Draws the pictures of the app's own ads: for each promoted game an image ad
// for phone and tablet in portrait and landscape, and a banner strip, each a
// vertical gradient in the game's colours with a white frame, a row of card
// suit pips and a rounded "play" bar. Deterministic.
//   house-ad-art [output folder]
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"
#include "tools/art_common/SavePicture.h"

namespace {

namespace fs = std::filesystem;
using Engine::Color32;
using Engine::Texture;

struct Game {
    const char* id;
    Color32 top, bottom;
};

const std::array kGames = {
    Game{"solitaire", Color32(40, 140, 80), Color32(15, 70, 40)},
    Game{"spades", Color32(60, 70, 150), Color32(20, 25, 70)},
    Game{"hearts", Color32(200, 60, 80), Color32(100, 20, 40)},
};

Color32 Mix(Color32 a, Color32 b, float t) {
    auto m = [t](int x, int y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
    return Color32(m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255);
}

// A pip: a disc with a point below it, the suits' shared silhouette.
bool InPip(float x, float y, float cx, float cy, float r) {
    const float dx = x - cx, dy = y - cy;
    if (dx * dx + dy * dy <= r * r) return true;
    return dy > 0 && dy < 1.6f * r && std::fabs(dx) < r * (1.0f - dy / (1.6f * r));
}

Texture Draw(const Game& game, int width, int height) {
    Texture picture(width, height);
    const int frame = std::max(2, std::min(width, height) / 40);
    const float pipRadius = std::min(width, height) * 0.07f;
    const float pipRow = height * 0.4f;
    const float barTop = height * 0.68f, barBottom = height * 0.84f;
    const float barLeft = width * 0.25f, barRight = width * 0.75f;
    const float barRound = (barBottom - barTop) / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Color32 c = Mix(game.top, game.bottom, static_cast<float>(y) / (height - 1));
            const bool edge = x < frame || y < frame || x >= width - frame || y >= height - frame;
            bool pip = false;
            for (int i = 0; i < 4; ++i)
                pip |= InPip(static_cast<float>(x), static_cast<float>(y),
                             width * (0.2f + 0.2f * i), pipRow, pipRadius);
            const float bx =
                std::clamp(static_cast<float>(x), barLeft + barRound, barRight - barRound);
            const float by = (barTop + barBottom) / 2;
            const bool bar = height > 2 * width / 3 && std::hypot(x - bx, y - by) <= barRound;
            if (edge || pip) c = Color32(255, 255, 255, 255);
            if (bar) c = Color32(250, 200, 50, 255);
            picture.SetPixel(x, y, c);
        }
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path out = argc > 1 ? fs::path(argv[1]) : fs::path("house-ads");
    if (!ArtTools::MakeOutputFolder(out)) return 1;
    bool ok = true;
    for (const Game& g : kGames) {
        const std::string base = std::string("house_") + g.id;
        ok &= ArtTools::SavePicture(Draw(g, 320, 480), out / (base + "_portrait.png"));
        ok &= ArtTools::SavePicture(Draw(g, 480, 320), out / (base + "_landscape.png"));
        ok &= ArtTools::SavePicture(Draw(g, 384, 512), out / (base + "_tablet_portrait.png"));
        ok &= ArtTools::SavePicture(Draw(g, 512, 384), out / (base + "_tablet_landscape.png"));
        ok &= ArtTools::SavePicture(Draw(g, 640, 100),
                                    out / (std::string("banner_") + g.id + ".png"));
    }
    return ok ? 0 : 1;
}
