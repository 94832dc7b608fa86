#include "EventsMapArt.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ArtPieces.h"
#include "MapScreenIconArt.h"
#include "engine/render/Texture.h"
#include "tools/art_common/IconShapes.h"
#include "tools/art_common/SavePicture.h"

namespace {

using namespace ArtTools;
using Engine::Color32;
using Engine::Texture;
using EventsMapArtPieces::Blank;
using EventsMapArtPieces::Star;
using EventsMapArtPieces::Sunburst;

// A white picture of a shape, for the theme's colours to tint.
Texture WhiteShape(int w, int h, const Shape& shape) {
    Texture t = Blank(w, h);
    Fill(t, shape, Color32(255, 255, 255, 255));
    return t;
}

Texture Node() {
    Texture t = Blank(64, 64);
    Fill(t, Disc(32, 34, 29), Color32(0, 0, 0, 80));
    Fill(t, Disc(32, 32, 29), Color32(255, 255, 255, 255));
    Fill(t, Minus(Disc(32, 32, 29), Disc(32, 32, 25)), Color32(232, 232, 232, 255));
    return t;
}

Texture Marker() {
    Texture t = Blank(64, 80);
    Fill(t, Union({Disc(32, 28, 24), Polygon({{12, 40}, {52, 40}, {32, 76}})}),
         Color32(40, 150, 210, 255));
    Fill(t, Disc(32, 28, 11), Color32(255, 255, 255, 255));
    return t;
}

Texture Gate() {
    Texture t = Blank(96, 48);
    for (float x : {10.0f, 80.0f})
        Fill(t, RoundRect(x, 2, x + 6, 46, 2), Color32(120, 80, 48, 255));
    for (float y : {10.0f, 28.0f})
        Fill(t, RoundRect(4, y, 92, y + 10, 3), Color32(214, 160, 96, 255));
    return t;
}

// The holiday theme's barrier: icy posts and rails under caps of snow.
Texture SnowGate() {
    Texture t = Blank(96, 48);
    for (float x : {10.0f, 80.0f})
        Fill(t, RoundRect(x, 6, x + 6, 46, 2), Color32(150, 200, 235, 255));
    for (float y : {14.0f, 30.0f})
        Fill(t, RoundRect(4, y, 92, y + 9, 3), Color32(196, 228, 250, 255));
    Fill(t, Union({Disc(13, 7, 6), Disc(83, 7, 6), RoundRect(2, 11, 94, 16, 3)}),
         Color32(255, 255, 255, 255));
    return t;
}

// A stone wall of two rows of blocks.
Texture StoneWall() {
    Texture t = Blank(96, 48);
    Fill(t, RoundRect(2, 4, 94, 46, 4), Color32(110, 110, 120, 255));
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4; ++i) {
            const float x = 6.0f + static_cast<float>(i) * 22.0f + (row ? 10.0f : 0.0f);
            const float y = 8.0f + static_cast<float>(row) * 19.0f;
            Fill(t, RoundRect(x, y, std::min(x + 18.0f, 90.0f), y + 15, 3),
                 Color32(168, 168, 178, 255));
        }
    return t;
}

// The map screen's play button in one colour: a rounded bar with a lighter
// upper half.
Texture PlayButton(Color32 base, Color32 light) {
    Texture t = Blank(192, 72);
    Fill(t, RoundRect(2, 6, 190, 70, 16), Color32(0, 0, 0, 70));
    Fill(t, RoundRect(2, 2, 190, 66, 16), base);
    Fill(t, RoundRect(10, 6, 182, 32, 12), light);
    return t;
}

Texture Cloud() {
    Texture t = Blank(128, 64);
    Fill(t,
         Union({Disc(30, 40, 22), Disc(60, 30, 28), Disc(94, 40, 24),
                RoundRect(12, 40, 116, 62, 10)}),
         Color32(250, 250, 255, 235));
    return t;
}

// The sky above the clouds: pale blue, lighter towards its foot, where it
// fades out so the map below shows through where no bank covers it.
Texture Sky() {
    Texture t(16, 128);
    for (int y = 0; y < 128; ++y) {
        const float f = static_cast<float>(y) / 127.0f;  // 0 at the top
        const auto c = [f](float top, float foot) {
            return static_cast<std::uint8_t>(top + (foot - top) * f);
        };
        const float fade = std::clamp((1.0f - f) / 0.08f, 0.0f, 1.0f);
        const auto a = static_cast<std::uint8_t>(255.0f * fade);
        for (int x = 0; x < 16; ++x) t.SetPixel(x, y, Color32(c(150, 225), c(196, 238), 250, a));
    }
    return t;
}

// A theme's marker: a gold star on the pin.
Texture StarMarker() {
    Texture t = Blank(64, 80);
    Fill(t, Union({Disc(32, 28, 24), Polygon({{12, 40}, {52, 40}, {32, 76}})}),
         Color32(200, 60, 70, 255));
    Fill(t, Star(32, 28, 16, 7), Color32(255, 214, 64, 255));
    return t;
}

// The decoration card's back: white, so the theme's colour tints it, with
// a paler diamond pattern; and its outline, a plain white card a little
// larger, tinted behind it.
Texture CardBack() {
    Texture t = Blank(80, 112);
    Fill(t, RoundRect(4, 4, 76, 108, 8), Color32(255, 255, 255, 255));
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) {
            const float cx = 20.0f + 20.0f * static_cast<float>(col);
            const float cy = 20.0f + 18.0f * static_cast<float>(row);
            Fill(t, Polygon({{cx, cy - 7}, {cx + 6, cy}, {cx, cy + 7}, {cx - 6, cy}}),
                 Color32(215, 215, 225, 255));
        }
    return t;
}

Texture CardOutline() {
    return WhiteShape(88, 120, RoundRect(2, 2, 86, 118, 10));
}

// A revealed decoration: a holiday picture on a card (a fir tree with a
// star in the snow, or a heart).
Texture CardFrontTree() {
    Texture t = Blank(80, 112);
    Fill(t, RoundRect(2, 2, 78, 110, 8), Color32(250, 246, 236, 255));
    Fill(t, RoundRect(8, 8, 72, 104, 6), Color32(120, 170, 220, 255));
    Fill(t, RoundRect(8, 80, 72, 104, 6), Color32(245, 248, 255, 255));
    Fill(t, Polygon({{40, 22}, {62, 58}, {18, 58}}), Color32(40, 130, 70, 255));
    Fill(t, Polygon({{40, 36}, {66, 78}, {14, 78}}), Color32(40, 130, 70, 255));
    Fill(t, RoundRect(35, 78, 45, 88, 1), Color32(120, 80, 48, 255));
    Fill(t, Star(40, 20, 9, 4), Color32(255, 214, 64, 255));
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{{30, 52}, {50, 64}, {34, 70}})
        Fill(t, Disc(x, y, 3), Color32(220, 50, 60, 255));
    return t;
}

Texture CardFrontHeart() {
    Texture t = Blank(80, 112);
    Fill(t, RoundRect(2, 2, 78, 110, 8), Color32(250, 246, 236, 255));
    Fill(t, RoundRect(8, 8, 72, 104, 6), Color32(250, 200, 215, 255));
    Fill(t, Union({Disc(30, 46, 13), Disc(50, 46, 13), Polygon({{18, 52}, {62, 52}, {40, 80}})}),
         Color32(215, 40, 70, 255));
    return t;
}

// The decoration node's icons: a tick once reached, a small card while
// locked; both white for the theme's tint.
Texture TickIcon() {
    return WhiteShape(32, 32, Union({Line(7, 17, 13, 24, 5), Line(13, 24, 25, 9, 5)}));
}

Texture CardIcon() {
    return WhiteShape(32, 32, Minus(RoundRect(8, 4, 24, 28, 3), RoundRect(11, 7, 21, 25, 2)));
}

// The map screen's rewards button's icon (a gift box), white for the
// button's tint; its other side buttons' icons are both maps'.
Texture RewardsIcon() {
    const Shape box = Union({RoundRect(10, 28, 54, 58, 3), RoundRect(6, 18, 58, 30, 3)});
    const Shape ribbon = Union({RoundRect(29, 18, 35, 58, 0), RoundRect(6, 23, 58, 25, 0)});
    const Shape bow =
        Union({Polygon({{32, 18}, {16, 6}, {14, 16}}), Polygon({{32, 18}, {48, 6}, {50, 16}})});
    return WhiteShape(64, 64, Union({Minus(box, ribbon), bow}));
}

// The holiday node's parts, each its own picture. White ones take the
// theme's colours: a disc (the shadow, outline, base and centre at their
// sizes), the ring round the base's edge, and the lock's body and shackle
// (the shackle's legs hide behind the body until the lock opens).
Texture WhiteDisc() {
    return WhiteShape(64, 64, Disc(32, 32, 31));
}

Texture NodeRing() {
    return WhiteShape(64, 64, Minus(Disc(32, 32, 31), Disc(32, 32, 25)));
}

Texture LockBody() {
    return WhiteShape(48, 40,
                      Minus(RoundRect(4, 6, 44, 38, 6),
                            Union({Disc(24, 18, 4.5f), RoundRect(22, 18, 26, 29, 1.5f)})));
}

Texture LockShackle() {
    return WhiteShape(48, 48, Minus(RoundRect(11, 4, 37, 48, 13), RoundRect(17, 10, 31, 48, 7)));
}

// A reached level's marker: a green seal with a white tick.
Texture AchievedMarker() {
    Texture t = Blank(40, 40);
    Fill(t, Disc(20, 20, 19), Color32(255, 255, 255, 255));
    Fill(t, Disc(20, 20, 16), Color32(60, 170, 80, 255));
    Fill(t, Union({Line(11, 21, 17, 27, 4), Line(17, 27, 29, 13, 4)}), Color32(255, 255, 255, 255));
    return t;
}

// The challenge level's frame: a gold sunburst behind the node, open in
// the middle where the node stands.
Texture ChallengeFrame() {
    Texture t = Blank(96, 96);
    Fill(t, Minus(Sunburst(48, 48, 47, 39, 16), Disc(48, 48, 28)), Color32(240, 186, 40, 255));
    Fill(t, Minus(Disc(48, 48, 36), Disc(48, 48, 31)), Color32(255, 232, 140, 255));
    return t;
}

// A star a level awards, shown above its node.
Texture AwardStar() {
    Texture t = Blank(48, 48);
    Fill(t, Star(24, 25, 23, 10), Color32(150, 100, 20, 255));
    Fill(t, Star(24, 25, 19, 8), Color32(255, 208, 50, 255));
    return t;
}

Texture Tree() {
    Texture t = Blank(48, 64);
    Fill(t, RoundRect(20, 40, 28, 62, 2), Color32(120, 80, 48, 255));
    Fill(t, Union({Disc(24, 24, 18), Disc(14, 34, 11), Disc(34, 34, 11)}),
         Color32(60, 150, 70, 255));
    return t;
}

Texture House() {
    Texture t = Blank(56, 56);
    Fill(t, RoundRect(8, 24, 48, 54, 2), Color32(245, 232, 200, 255));
    Fill(t, Polygon({{4, 26}, {28, 4}, {52, 26}}), Color32(170, 60, 50, 255));
    Fill(t, RoundRect(22, 36, 32, 54, 1), Color32(110, 70, 40, 255));
    return t;
}

Texture Tower() {
    Texture t = Blank(40, 80);
    Fill(t, RoundRect(10, 20, 30, 78, 2), Color32(200, 200, 210, 255));
    Fill(t, Polygon({{6, 22}, {20, 2}, {34, 22}}), Color32(80, 90, 170, 255));
    Fill(t, RoundRect(16, 34, 24, 44, 2), Color32(60, 60, 80, 255));
    return t;
}

Texture Base() {
    Texture t(64, 64);
    t.Fill(Color32(255, 255, 255, 255));
    for (int i = 0; i < 10; ++i)
        Fill(t, Disc(static_cast<float>((i * 23) % 64), static_cast<float>((i * 41) % 64), 2.5f),
             Color32(235, 242, 235, 255));
    return t;
}

Texture Gradient() {
    Texture t(16, 128);
    for (int y = 0; y < 128; ++y) {
        const auto a = static_cast<std::uint8_t>(220.0f * static_cast<float>(y) / 127.0f);
        for (int x = 0; x < 16; ++x) t.SetPixel(x, y, Color32(255, 255, 255, a));
    }
    return t;
}

// A snowflake: three crossing strokes with a dot at the middle.
Shape Snowflake(float cx, float cy, float r) {
    std::vector<Shape> parts{Disc(cx, cy, r * 0.22f)};
    for (int i = 0; i < 3; ++i) {
        const float a = static_cast<float>(i) * kPi / 3.0f;
        const float dx = r * std::cos(a), dy = r * std::sin(a);
        parts.push_back(Line(cx - dx, cy - dy, cx + dx, cy + dy, r * 0.18f));
    }
    return Union(std::move(parts));
}

// The holiday map's background: a winter-blue tile, lighter towards its
// middle rows, scattered with snowflakes and dots that wrap round its edges,
// so it repeats seamlessly as the map scrolls it.
Texture HolidayBackground() {
    constexpr int kSize = 128;
    Texture t(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        // A wave that matches at the top and the bottom rows.
        const float wave = 0.5f + 0.5f * std::cos(2.0f * kPi * static_cast<float>(y) / kSize);
        const auto c = [wave](float a, float b) {
            return static_cast<std::uint8_t>(a + (b - a) * wave);
        };
        for (int x = 0; x < kSize; ++x)
            t.SetPixel(x, y, Color32(c(92, 70), c(140, 118), c(196, 178), 255));
    }
    const float w = kSize, h = kSize;
    struct Flake {
        float x, y, r;
    };
    for (const Flake& f : {Flake{20, 18, 9}, Flake{84, 40, 12}, Flake{44, 86, 10},
                           Flake{110, 104, 8}, Flake{122, 8, 7}, Flake{6, 70, 8}})
        Fill(t, Wrapped(Snowflake(f.x, f.y, f.r), w, h), Color32(225, 238, 252, 255));
    for (int i = 0; i < 14; ++i) {
        const float x = static_cast<float>((i * 37 + 11) % kSize);
        const float y = static_cast<float>((i * 53 + 29) % kSize);
        Fill(t, Wrapped(Disc(x, y, 2.2f), w, h), Color32(205, 222, 245, 255));
    }
    return t;
}

// The vignette over the holiday background: clear in the middle, darkening
// towards the edges and most in the corners.
Texture Vignette() {
    constexpr int kW = 64, kH = 128;
    Texture t(kW, kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / kW * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kH * 2.0f - 1.0f;
            const float d = std::sqrt(dx * dx + dy * dy) / std::sqrt(2.0f);
            const float f = std::clamp((d - 0.45f) / 0.55f, 0.0f, 1.0f);
            t.SetPixel(x, y, Color32(10, 20, 45, static_cast<std::uint8_t>(190.0f * f * f)));
        }
    return t;
}

}  // namespace

bool DrawNodePartArt(const std::filesystem::path& folder, const std::string& prefix) {
    const auto at = [&](const char* name) { return folder / (prefix + name + ".png"); };
    bool ok = true;
    ok = SavePicture(TickIcon(), at("icon_tick")) && ok;
    ok = SavePicture(CardIcon(), at("icon_card")) && ok;
    ok = SavePicture(WhiteDisc(), at("disc")) && ok;
    ok = SavePicture(NodeRing(), at("node_ring")) && ok;
    ok = SavePicture(LockBody(), at("lock_body")) && ok;
    ok = SavePicture(LockShackle(), at("lock_shackle")) && ok;
    ok = SavePicture(AchievedMarker(), at("achieved")) && ok;
    ok = SavePicture(AwardStar(), at("star")) && ok;
    return ok;
}

bool DrawEventsMapArt(const std::filesystem::path& folder) {
    if (!MakeOutputFolder(folder)) return false;
    bool ok = DrawNodePartArt(folder, "eventsmap_");
    ok = SavePicture(Node(), folder / "eventsmap_node.png") && ok;
    ok = SavePicture(Marker(), folder / "eventsmap_marker.png") && ok;
    ok = DrawMapScreenIconArt(folder, "eventsmap_") && ok;
    ok = SavePicture(RewardsIcon(), folder / "eventsmap_icon_rewards.png") && ok;
    ok = SavePicture(Gate(), folder / "eventsmap_blocker.png") && ok;
    ok = SavePicture(SnowGate(), folder / "eventsmap_blocker_snow.png") && ok;
    ok = SavePicture(StoneWall(), folder / "eventsmap_blocker_stone.png") && ok;
    ok = SavePicture(Cloud(), folder / "eventsmap_cloud.png") && ok;
    ok = SavePicture(Sky(), folder / "eventsmap_sky.png") && ok;
    ok = SavePicture(CardBack(), folder / "eventsmap_card_back.png") && ok;
    ok = SavePicture(CardOutline(), folder / "eventsmap_card_outline.png") && ok;
    ok = SavePicture(CardFrontTree(), folder / "eventsmap_card_tree.png") && ok;
    ok = SavePicture(CardFrontHeart(), folder / "eventsmap_card_heart.png") && ok;
    ok = SavePicture(StarMarker(), folder / "eventsmap_marker_star.png") && ok;
    ok = SavePicture(ChallengeFrame(), folder / "eventsmap_challenge_frame.png") && ok;
    ok = SavePicture(PlayButton(Color32(60, 170, 80, 255), Color32(110, 205, 120, 255)),
                     folder / "eventsmap_play_green.png") &&
         ok;
    ok = SavePicture(PlayButton(Color32(235, 180, 40, 255), Color32(250, 214, 100, 255)),
                     folder / "eventsmap_play_yellow.png") &&
         ok;
    ok = SavePicture(PlayButton(Color32(60, 120, 210, 255), Color32(110, 165, 235, 255)),
                     folder / "eventsmap_play_blue.png") &&
         ok;
    ok = SavePicture(Tree(), folder / "eventsmap_tree.png") && ok;
    ok = SavePicture(House(), folder / "eventsmap_house.png") && ok;
    ok = SavePicture(Tower(), folder / "eventsmap_tower.png") && ok;
    ok = SavePicture(Base(), folder / "eventsmap_background_base.png") && ok;
    ok = SavePicture(Gradient(), folder / "eventsmap_background_gradient.png") && ok;
    ok = SavePicture(HolidayBackground(), folder / "eventsmap_holiday_background.png") && ok;
    ok = SavePicture(Vignette(), folder / "eventsmap_vignette.png") && ok;
    return ok;
}
