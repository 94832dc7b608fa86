// Draws the pictures of the app's own ads: for each promoted game an image ad
// for phone and tablet in portrait and landscape, and a banner strip, each a
// vertical gradient in the game's colours with a white frame, a row of card
// suit pips and a rounded "play" bar; and the video ad of the first game: its
// portrait picture for three seconds with the pips hopping one after another
// and the bar pulsing. Deterministic.
//   house-ad-art [picture folder] [video folder]
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tools/art_common/Mp4Writer.h"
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

// The picture at a moment of the video (none: the still picture): one pip
// lifted by up to lift pixels, the bar's yellow brightened by glow.
struct Motion {
    int hoppingPip = -1;
    float lift = 0.0f;
    float glow = 0.0f;
};

Texture Draw(const Game& game, int width, int height, Motion motion = {}) {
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
                pip |=
                    InPip(static_cast<float>(x), static_cast<float>(y), width * (0.2f + 0.2f * i),
                          pipRow - (i == motion.hoppingPip ? motion.lift : 0.0f), pipRadius);
            const float bx =
                std::clamp(static_cast<float>(x), barLeft + barRound, barRight - barRound);
            const float by = (barTop + barBottom) / 2;
            const bool bar = height > 2 * width / 3 && std::hypot(x - bx, y - by) <= barRound;
            if (edge || pip) c = Color32(255, 255, 255, 255);
            if (bar) c = Mix(Color32(250, 200, 50, 255), Color32(255, 245, 190, 255), motion.glow);
            picture.SetPixel(x, y, c);
        }
    return picture;
}

// Three seconds at 10 pictures a second: each pip hops in turn (half a
// second up and down), while the bar pulses once a second.
bool WriteVideo(const Game& game, const fs::path& file) {
    constexpr int kWidth = 320, kHeight = 480, kRate = 10, kFrames = 30;
    ArtTools::Mp4Writer clip("house-ad-art", file.string(), kWidth, kHeight, kRate);
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kWidth * kHeight * 3));
    for (int i = 0; i < kFrames; ++i) {
        const float t = static_cast<float>(i) / kRate;
        Motion motion;
        motion.hoppingPip = (i / 5) % 4;
        motion.lift = kHeight * 0.05f * std::sin(3.14159265f * (i % 5) / 5.0f);
        motion.glow = 0.5f - 0.5f * std::cos(2.0f * 3.14159265f * t);
        const Texture picture = Draw(game, kWidth, kHeight, motion);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Color32 c = picture.GetPixel(x, y);
                std::uint8_t* p = &rgb[static_cast<std::size_t>((y * kWidth + x) * 3)];
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
            }
        if (!clip.AddFrame(rgb.data())) return false;
    }
    return clip.Finish();
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path out = argc > 1 ? fs::path(argv[1]) : fs::path("house-ads");
    const fs::path videos = argc > 2 ? fs::path(argv[2]) : out;
    if (!ArtTools::MakeOutputFolder(out) || !ArtTools::MakeOutputFolder(videos)) return 1;
    bool ok = WriteVideo(kGames[0], videos / "house_solitaire_video.mp4");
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
