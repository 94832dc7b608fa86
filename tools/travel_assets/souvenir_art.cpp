// Pictures of the souvenir kind, from simple shapes. Each week's souvenirs
// take the week's colour so the scrapbook of every week looks its own.
#include "souvenir_art.h"

#include <cmath>
#include <vector>

#include "engine/render/Texture.h"
#include "tools/art_common/IconShapes.h"
#include "tools/art_common/SavePicture.h"
#include "tools/weekly_art/WeekColours.h"

namespace {

using namespace ArtTools;
using Engine::Color32;
namespace fs = std::filesystem;

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kInk{40, 44, 64, 255};
constexpr Color32 kGold{246, 196, 60, 255};
constexpr Color32 kGoldDark{196, 140, 30, 255};

// Moves each channel halfway to white, rounding down: 30 becomes 142 and 255 stays 255. The sums
// are made as int, so they cannot overflow a byte. The result is opaque whatever alpha came in.
Color32 Lighter(Color32 c) {
    return {static_cast<std::uint8_t>((c.r + 255) / 2), static_cast<std::uint8_t>((c.g + 255) / 2),
            static_cast<std::uint8_t>((c.b + 255) / 2), 255};
}

// Walks round the centre through twice as many corners as points, alternating the outer and inner
// radius.
Shape Star(float cx, float cy, float outer, float inner, int points) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Taking off a quarter turn puts the first tip at cy - outer, straight up, since y grows
        // downward. With 5 points the corners are 36 degrees apart.
        const float a = kPi * static_cast<float>(i) / points - kPi / 2;
        const float r = i % 2 ? inner : outer;
        pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return Polygon(std::move(pts));
}

// A plane seen from above, nose to the left.
Shape PlaneLeft(float cx, float cy, float s) {
    // All parts scale with s. The plane reaches from cx - s to cx + 1.05 s, and the wings 0.9 s to
    // either side of cy, so it is not quite centred on cx. Wings and tail have their roots on cy,
    // inside the body, which leaves no seam.
    return Union({RoundRect(cx - s, cy - s * 0.12f, cx + s, cy + s * 0.12f, s * 0.12f),
                  Polygon({{cx - s * 0.15f, cy},
                           {cx + s * 0.3f, cy - s * 0.9f},
                           {cx + s * 0.5f, cy - s * 0.9f},
                           {cx + s * 0.3f, cy}}),
                  Polygon({{cx - s * 0.15f, cy},
                           {cx + s * 0.3f, cy + s * 0.9f},
                           {cx + s * 0.5f, cy + s * 0.9f},
                           {cx + s * 0.3f, cy}}),
                  Polygon({{cx + s * 0.7f, cy},
                           {cx + s, cy - s * 0.35f},
                           {cx + s * 1.05f, cy - s * 0.35f},
                           {cx + s, cy}}),
                  Polygon({{cx + s * 0.7f, cy},
                           {cx + s, cy + s * 0.35f},
                           {cx + s * 1.05f, cy + s * 0.35f},
                           {cx + s, cy}})});
}

// A round sticker with a white rim and a sun.
Texture Sticker(int week) {
    const Color32 c = TravelWeekColour(week);
    Texture t(160, 160);
    // The white disc is 10 pixels larger in radius than the coloured one over it, and that
    // difference is the rim.
    Fill(t, Disc(80, 80, 76), kWhite);
    Fill(t, Disc(80, 80, 66), c);
    Fill(t, Star(80, 80, 46, 30, 12), kGold);
    // Smaller than the star's inner radius of 30, so a gold ring stays visible around it.
    Fill(t, Disc(80, 80, 24), Color32{255, 226, 120, 255});
    return t;
}

// A postage stamp with a perforated edge and a plane.
Texture Stamp(int week) {
    const Color32 c = TravelWeekColour(week);
    Texture t(160, 192);
    std::vector<Shape> holes;
    // Each pass adds one hole per side. Their centres lie on the paper's own edges, x 4 and 156, y
    // 4 and 188, so each takes a half circle out of it. Across, they run from 10 to 150 in steps
    // of 20; down, from 10 to 182.9 in steps of 24.7.
    for (int i = 0; i < 8; ++i) {
        const float x = 10 + i * 20.0f, y = 10 + i * 24.7f;
        holes.push_back(Disc(x, 4, 6));
        holes.push_back(Disc(x, 188, 6));
        holes.push_back(Disc(4, y, 6));
        holes.push_back(Disc(156, y, 6));
    }
    Fill(t, Minus(RoundRect(4, 4, 156, 188, 2), Union(std::move(holes))),
         Color32{250, 246, 232, 255});
    Fill(t, RoundRect(18, 18, 142, 174, 4), c);
    Fill(t, Disc(110, 60, 20), Lighter(c));
    // Goes after the pale disc because one wing tip crosses it.
    Fill(t, PlaneLeft(76, 110, 42), kWhite);
    return t;
}

// A keychain: a ring, a short chain and a tag with a star.
Texture Keychain(int week) {
    const Color32 c = TravelWeekColour(week);
    Texture t(160, 208);
    Fill(t, Arc(80, 30, 22, 7, 0, 360), Color32{190, 194, 204, 255});
    // Links 12 apart with a radius of 6 and a line of 3 overlap by the width of the line, so they
    // look joined.
    for (int i = 0; i < 3; ++i) Fill(t, Arc(80, 62.0f + i * 12, 6, 3, 0, 360), kInk);
    Fill(t, RoundRect(34, 96, 126, 200, 18), c);
    // The hole in the tag is painted white, not cut out.
    Fill(t, Disc(80, 110, 6), kWhite);
    Fill(t, Star(80, 156, 30, 14, 5), kGold);
    return t;
}

// The scrapbook opened on its souvenir page, three frames where the
// souvenirs go (sticker top left, stamp right, keychain bottom left).
Texture ScrapbookPage() {
    Texture t(400, 500);
    Fill(t, RoundRect(0, 0, 400, 500, 24), Color32{120, 78, 50, 255});
    Fill(t, RoundRect(16, 16, 384, 484, 12), Color32{248, 238, 214, 255});
    Fill(t, Line(200, 20, 200, 480, 3), Color32{222, 206, 176, 255});
    const Color32 frame{232, 218, 188, 255};
    // Each frame is a shape with a copy 6 pixels smaller on every side taken out, so the page
    // shows through the middle.
    Fill(t, Minus(Disc(110, 130, 78), Disc(110, 130, 72)), frame);
    Fill(t, Minus(RoundRect(218, 180, 358, 344, 6), RoundRect(224, 186, 352, 338, 4)), frame);
    Fill(t, Minus(RoundRect(52, 300, 168, 454, 10), RoundRect(58, 306, 162, 448, 8)), frame);
    // Tape on the corners.
    Fill(t, Turned(RoundRect(300, 30, 380, 56, 2), 340, 43, 30), Color32{240, 226, 150, 200});
    // Both tapes turn about their own centres, so the angle can change without shifting them.
    // Their alpha of 200 lets the page show faintly through.
    Fill(t, Turned(RoundRect(20, 440, 100, 466, 2), 60, 453, 30), Color32{240, 226, 150, 200});
    return t;
}

Texture Airplane() {
    Texture t(384, 192);
    Fill(t, PlaneLeft(192, 96, 150), Color32{236, 240, 248, 255});
    Fill(t, RoundRect(60, 88, 300, 104, 8), Color32{60, 120, 220, 255});
    // The windows are centred on the blue stripe, y 96, and their radius of 4 fits within its 16
    // pixels.
    for (int i = 0; i < 6; ++i) Fill(t, Disc(100.0f + i * 26, 96, 4), kInk);
    return t;
}

Texture Cloud() {
    Texture t(128, 96);
    // Filling one union paints overlapping puffs a single time, so the alpha of 235 stays even
    // across the cloud.
    Fill(t,
         Union({Disc(40, 60, 28), Disc(66, 44, 34), Disc(94, 60, 26),
                RoundRect(30, 56, 104, 88, 16)}),
         Color32{255, 255, 255, 235});
    return t;
}

// The wide strip of cloud behind the plane that covers the screen as it
// passes: opaque in the middle, fading to the left and right.
Texture CloudBand() {
    Texture t(128, 64);
    for (int x = 0; x < 128; ++x) {
        // The middle is 63.5, between columns 63 and 64, which makes the two halves exact mirrors.
        const float d = std::abs(static_cast<float>(x) - 63.5f) / 64.0f;
        // The factor 1.6 lifts the middle above 1, and the clamp flattens it, leaving columns 40
        // to 87 fully opaque. From there alpha falls evenly to 3 at the outermost columns. Without
        // the clamp, the middle would not fit in a byte.
        const float a = std::clamp(1.6f - 1.6f * d, 0.0f, 1.0f);
        for (int y = 0; y < 64; ++y)
            t.SetPixel(x, y, {250, 252, 255, static_cast<std::uint8_t>(255 * a)});
    }
    return t;
}

Texture Coin() {
    Texture t(128, 128);
    Fill(t, Disc(64, 64, 62), kGoldDark);
    // Centre and radius are both 4 less than the dark disc's, so the two meet at the top, y 2,
    // while 8 pixels of dark edge show at the bottom, like the thickness of a coin.
    Fill(t, Disc(64, 60, 58), kGold);
    Fill(t, Arc(64, 60, 44, 5, 0, 360), kGoldDark);
    Fill(t, PlaneLeft(64, 60, 30), Color32{255, 244, 200, 255});
    return t;
}

// The flash on a card: a soft white glow.
Texture Flare() {
    Texture t(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            // Distance from the centre in units of 64 pixels, so it passes 1 in the corners, where
            // the clamp below holds the glow at 0.
            const float d = std::hypot(x - 63.5f, y - 63.5f) / 64.0f;
            const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
            // Squaring makes the glow fall off faster near the middle: halfway out, alpha is 255 *
            // 0.25, cut to 63.
            t.SetPixel(x, y, {255, 250, 220, static_cast<std::uint8_t>(255 * a * a)});
        }
    // Must follow the loop, because SetPixel would overwrite it. Four points give a cross of thin
    // beams.
    Fill(t, Star(64, 64, 60, 8, 4), Color32{255, 255, 255, 220});
    return t;
}

Texture Sparkle() {
    Texture t(64, 64);
    Fill(t, Star(32, 32, 30, 6, 4), Color32{255, 255, 255, 255});
    return t;
}

}  // namespace

// Gives the resource path without an extension. It has to agree with the file names
// SaveSouvenirArt writes: "stamp" and 7 give the path of stamp_7.png. The kind is not checked.
std::string SouvenirPicture(const std::string& kind, int week) {
    return "Images/Travel/Souvenir/" + kind + "_" + std::to_string(week);
}

// The folder must exist before the call. Weeks count from 1, and with 0 just the shared pictures
// below are written. Using &= runs each save even after one has failed, and the result is true
// only if all succeeded.
bool SaveSouvenirArt(const fs::path& folder, int weeks) {
    bool ok = true;
    for (int w = 1; w <= weeks; ++w) {
        const std::string week = std::to_string(w);
        ok &= SavePicture(Sticker(w), folder / ("sticker_" + week + ".png"));
        ok &= SavePicture(Stamp(w), folder / ("stamp_" + week + ".png"));
        ok &= SavePicture(Keychain(w), folder / ("keychain_" + week + ".png"));
    }
    ok &= SavePicture(ScrapbookPage(), folder / "scrapbook_page.png");
    ok &= SavePicture(Airplane(), folder / "airplane.png");
    ok &= SavePicture(Cloud(), folder / "cloud.png");
    ok &= SavePicture(CloudBand(), folder / "cloud_band.png");
    ok &= SavePicture(Coin(), folder / "coin.png");
    ok &= SavePicture(Flare(), folder / "coin_flare.png");
    ok &= SavePicture(Sparkle(), folder / "sparkle.png");
    return ok;
}
