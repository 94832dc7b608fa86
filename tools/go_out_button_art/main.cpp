// Draws the go-out button's faces as PNGs of 96 x 96 on a clear ground, to be
// 9-sliced with a border of 32 pixels: a rounded plate with a dark rim, an
// orange body lighter at the top and a thin highlight under the top edge.
// The Go Rummy face has a gold rim, so the rarer play reads as the richer
// button; both keep the same orange body behind the label. Deterministic.
#include <algorithm>
#include <filesystem>

#include "CardPainter.h"
#include "engine/render/Texture.h"
#include "tools/art_common/SavePicture.h"

namespace {

namespace fs = std::filesystem;
using Engine::Color32;
using Engine::Texture;
constexpr int kSize = 96;
constexpr float kRadius = 26.0f;
constexpr float kRim = 5.0f;

Color32 Mix(Color32 a, Color32 b, float t) {
    auto m = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(static_cast<float>(x) +
                                         (static_cast<float>(y) - static_cast<float>(x)) * t);
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

bool Draw(const fs::path& file, Color32 rim) {
    Texture t(kSize, kSize);
    CardArt::CardPainter p(t);
    const float s = static_cast<float>(kSize);
    p.RoundedRect(0, 0, s, s, kRadius, rim);
    // The body: one-pixel bands of a top-to-bottom gradient, each clipped
    // to the inner rounded plate by drawing the plate band by band.
    const Color32 top{252, 176, 48, 255}, bottom{236, 128, 18, 255};
    Texture body(kSize, kSize);
    CardArt::CardPainter bp(body);
    bp.RoundedRect(kRim, kRim, s - kRim, s - kRim, kRadius - kRim, {255, 255, 255, 255});
    for (int y = 0; y < kSize; ++y) {
        const float f = std::clamp((static_cast<float>(y) - kRim) / (s - 2 * kRim), 0.0f, 1.0f);
        const Color32 c = Mix(top, bottom, f);
        for (int x = 0; x < kSize; ++x) {
            const float cover = static_cast<float>(body.GetPixel(x, y).a) / 255.0f;
            if (cover > 0) p.Blend(x, y, c, cover);
        }
    }
    // The highlight: a pale band just under the top rim.
    p.RoundedRect(kRim + 8, kRim + 3, s - kRim - 8, kRim + 7, 2.0f, {255, 226, 160, 150});
    return ArtTools::SavePicture(t, file);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path out =
        argc > 1 ? fs::path(argv[1]) : fs::path(RUMMY_SOURCE_DIR) / "assets" / "table" / "hud";
    if (!ArtTools::MakeOutputFolder(out)) return 1;
    const bool ok = Draw(out / "go_out_face.png", {150, 70, 10, 255}) &&
                    Draw(out / "go_rummy_face.png", {250, 205, 60, 255});
    return ok ? 0 : 1;
}
