#include "BadgeShopArt.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "ArtPieces.h"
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

Shape Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    };
}

// The badge a level awards: a blue medal with a gold star, drawn in its
// colours (the record's tint is usually white).
Texture BadgeStar() {
    Texture t = Blank(72, 72);
    Fill(t, Disc(36, 36, 30), Color32(70, 96, 210, 255));
    Fill(t, Disc(36, 36, 25), Color32(92, 124, 232, 255));
    Fill(t, Star(36, 37, 21, 9), Color32(255, 214, 64, 255));
    Fill(t, Star(35, 35, 14, 6), Color32(255, 236, 140, 255));
    return t;
}

// Its fill once earned: a gold glow of rays round the medal, seen where
// the medal does not cover it.
Texture BadgeFill() {
    Texture t = Blank(88, 88);
    Fill(t, Sunburst(44, 44, 43, 35, 12), Color32(255, 206, 70, 200));
    Fill(t, Disc(44, 44, 36), Color32(255, 232, 150, 230));
    return t;
}

// The badge before it is earned: the medal's shape in greys, its star
// only a shade lighter.
Texture BadgeLocked() {
    Texture t = Blank(72, 72);
    Fill(t, Disc(36, 36, 30), Color32(128, 130, 140, 255));
    Fill(t, Disc(36, 36, 25), Color32(150, 152, 162, 255));
    Fill(t, Star(36, 37, 21, 9), Color32(176, 178, 188, 255));
    return t;
}

// The border round the medal: a white ring with a fine inner edge, for the
// record's colour to tint.
Texture BadgeBorder() {
    Texture t = Blank(72, 72);
    Fill(t, Minus(Disc(36, 36, 35), Disc(36, 36, 30)), Color32(255, 255, 255, 255));
    Fill(t, Minus(Disc(36, 36, 30.5f), Disc(36, 36, 29)), Color32(210, 210, 210, 255));
    return t;
}

// A soft dark oval under the medal.
Texture BadgeShadow() {
    Texture t = Blank(72, 72);
    for (int i = 0; i < 4; ++i) {
        const float grow = static_cast<float>(3 - i) * 2.0f;
        Fill(t, Ellipse(36, 44, 28 + grow, 22 + grow), Color32(0, 0, 0, 40));
    }
    return t;
}

// The souvenir shop's parts. Its body: warm walls with a window each side
// of a dark doorway, under a tiled roof edge.
Texture ShopBody() {
    Texture t = Blank(96, 72);
    Fill(t, RoundRect(4, 6, 92, 70, 4), Color32(236, 196, 128, 255));
    Fill(t, RoundRect(4, 62, 92, 70, 3), Color32(170, 120, 70, 255));
    for (float x : {12.0f, 66.0f}) {
        Fill(t, RoundRect(x, 22, x + 18, 40, 2), Color32(120, 80, 48, 255));
        Fill(t, RoundRect(x + 2, 24, x + 16, 38, 1), Color32(150, 205, 235, 255));
        Fill(t, RoundRect(x + 8, 24, x + 10, 38, 0.5f), Color32(120, 80, 48, 255));
    }
    // The doorway the door swings away from.
    Fill(t, RoundRect(35, 30, 61, 70, 3), Color32(70, 40, 30, 255));
    Fill(t, RoundRect(38, 34, 58, 70, 2), Color32(40, 24, 20, 255));
    return t;
}

// The door: planks with a brass knob at the free edge.
Texture ShopDoor() {
    Texture t = Blank(24, 40);
    Fill(t, RoundRect(1, 1, 23, 39, 2), Color32(150, 92, 50, 255));
    for (float x : {8.0f, 15.0f})
        Fill(t, RoundRect(x, 3, x + 1, 37, 0.5f), Color32(110, 66, 36, 255));
    Fill(t, Disc(19, 21, 2), Color32(250, 210, 80, 255));
    return t;
}

// The awning: red and white stripes with a scalloped edge.
Texture ShopAwning() {
    Texture t = Blank(112, 36);
    for (int i = 0; i < 8; ++i) {
        const float x = 2.0f + 13.5f * static_cast<float>(i);
        const Color32 c = i % 2 == 0 ? Color32(214, 56, 60, 255) : Color32(250, 246, 236, 255);
        Fill(t,
             Union({Polygon({{x + 4, 2}, {x + 13.5f, 2}, {x + 13.5f, 26}, {x, 26}}),
                    Disc(x + 6.75f, 26, 6.75f)}),
             c);
    }
    return t;
}

// The sign over the awning: a round board with a star on a gold rim.
Texture ShopSign() {
    Texture t = Blank(40, 40);
    Fill(t, Disc(20, 20, 19), Color32(200, 150, 40, 255));
    Fill(t, Disc(20, 20, 15), Color32(60, 110, 190, 255));
    Fill(t, Star(20, 21, 11, 5), Color32(255, 226, 110, 255));
    return t;
}

// A coin the shop pays out.
Texture ShopCoin() {
    Texture t = Blank(32, 32);
    Fill(t, Disc(16, 16, 15), Color32(200, 140, 20, 255));
    Fill(t, Disc(16, 16, 12), Color32(255, 204, 60, 255));
    Fill(t, RoundRect(14, 9, 18, 23, 1.5f), Color32(220, 160, 30, 255));
    return t;
}

// The shop's clips, as component fields are written: each keys the whole
// pose of the parts it moves (body, door, awning, sign, coins), so a clip
// taking over from another leaves nothing of it behind.
using nlohmann::json;
using Keys = std::vector<std::pair<float, float>>;

json Curve(const Keys& keys) {
    json c = json::array();
    for (const auto& [time, value] : keys) c.push_back({time, value});
    return c;
}

json Constant(float value) {
    return Curve({{0, value}});
}

json Track(const char* path, const char* property, json x, json y, json z) {
    return {{"path", path}, {"property", property}, {"curves", {x, y, z}}};
}

json Scale(const char* path, const Keys& x, const Keys& y) {
    return Track(path, "LocalScale", Curve(x), Curve(y), Constant(1));
}

json Turn(const char* path, const Keys& z) {
    return Track(path, "LocalEulerAngles", Constant(0), Constant(0), Curve(z));
}

constexpr float kDoorOpen = 0.15f;  // the door's width, folded to its hinge

// The coins: hidden at the doorway, unless `thrown` with their delays.
std::vector<json> Coins(bool thrown) {
    std::vector<json> tracks;
    const float xs[] = {-0.5f, 0.0f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        const std::string path = "Coins/Coin" + std::to_string(i);
        if (!thrown) {
            tracks.push_back(
                Track(path.c_str(), "LocalScale", Constant(0), Constant(0), Constant(0)));
            continue;
        }
        const float d = 0.1f + 0.15f * static_cast<float>(i), x = xs[i];
        tracks.push_back(Track(path.c_str(), "LocalPosition",
                               Curve({{0, 0}, {d, 0}, {d + 0.35f, x * 0.6f}, {d + 0.7f, x}}),
                               Curve({{0, -0.3f}, {d, -0.3f}, {d + 0.35f, 0.9f}, {d + 0.7f, 1.4f}}),
                               Constant(0)));
        const json pop = Curve({{0, 0}, {d, 0}, {d + 0.1f, 1}, {d + 0.5f, 1}, {d + 0.7f, 0}});
        tracks.push_back(Track(path.c_str(), "LocalScale", pop, pop, Constant(1)));
    }
    return tracks;
}

json Clip(const char* name, const char* wrap, float length, std::vector<json> tracks) {
    return {{"name", name}, {"wrap", wrap}, {"length", length}, {"tracks", tracks}};
}

json ShopClips() {
    const Keys still{{0, 1}};
    const Keys doorOpen{{0, kDoorOpen}};
    auto with = [](std::vector<json> a, const std::vector<json>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Waiting: the sign sways and the awning breathes, the door open.
    json idle = Clip("anim_shop_idle", "Loop", 2.0f,
                     with({Scale("Body", still, still), Scale("Body/Door", doorOpen, still),
                           Scale("Body/Awning", still, {{0, 1}, {1, 1.06f}, {2, 1}}),
                           Turn("Body/Sign", {{0, 0}, {0.5f, 6}, {1, 0}, {1.5f, -6}, {2, 0}})},
                          Coins(false)));
    // Opening: the closed shop springs up, the awning unrolls, the door
    // swings open and the sign spins to a stop.
    json opening = Clip("anim_shop_opening", "Once", 1.0f,
                        with({Scale("Body", {{0, 0.8f}, {0.35f, 1.1f}, {0.55f, 0.95f}, {0.7f, 1}},
                                    {{0, 0.6f}, {0.35f, 1.15f}, {0.55f, 0.95f}, {0.7f, 1}}),
                              Scale("Body/Door", {{0, 1}, {0.5f, 1}, {0.9f, kDoorOpen}}, still),
                              Scale("Body/Awning", still, {{0, 0.2f}, {0.4f, 1.2f}, {0.6f, 1}}),
                              Turn("Body/Sign", {{0, 0}, {0.5f, 20}, {0.75f, -10}, {1, 0}})},
                             Coins(false)));
    // A tap: the shop hops and the sign swings.
    json tap = Clip("anim_shop_open_tap_action", "Once", 0.6f,
                    with({Scale("Body", {{0, 1}, {0.1f, 1.1f}, {0.25f, 0.95f}, {0.45f, 1}},
                                {{0, 1}, {0.1f, 0.9f}, {0.25f, 1.1f}, {0.45f, 1}}),
                          Scale("Body/Door", doorOpen, still),
                          Scale("Body/Awning", still, {{0, 1}, {0.2f, 1.15f}, {0.45f, 1}}),
                          Turn("Body/Sign", {{0, 0}, {0.15f, 15}, {0.35f, -10}, {0.6f, 0}})},
                         Coins(false)));
    // Paying out: the shop bounces as three coins pop from the doorway and
    // fly up, one after another, fading at the top.
    json coins = Clip("anim_shop_award_coins", "Once", 1.2f,
                      with({Scale("Body", {{0, 1}, {0.1f, 1.08f}, {0.25f, 0.96f}, {0.4f, 1}},
                                  {{0, 1}, {0.1f, 0.92f}, {0.25f, 1.06f}, {0.4f, 1}}),
                            Scale("Body/Door", doorOpen, still), Scale("Body/Awning", still, still),
                            Turn("Body/Sign", {{0, 0}})},
                           Coins(true)));
    return {{"clips", {idle, opening, tap, coins}}};
}

bool WriteShopClips(const std::filesystem::path& path) {
    std::ofstream out(path);
    out << ShopClips().dump(1) << "\n";
    return static_cast<bool>(out);
}

}  // namespace

bool DrawBadgeNodeArt(const std::filesystem::path& folder, const std::string& prefix) {
    const auto at = [&](const char* name) { return folder / (prefix + name + ".png"); };
    bool ok = true;
    ok = SavePicture(BadgeStar(), at("badge_star")) && ok;
    ok = SavePicture(BadgeFill(), at("badge_fill")) && ok;
    ok = SavePicture(BadgeLocked(), at("badge_locked")) && ok;
    ok = SavePicture(BadgeBorder(), at("badge_border")) && ok;
    ok = SavePicture(BadgeShadow(), at("badge_shadow")) && ok;
    return ok;
}

bool DrawBadgeAndShopArt(const std::filesystem::path& folder) {
    if (!MakeOutputFolder(folder)) return false;
    bool ok = DrawBadgeNodeArt(folder, "eventsmap_");
    ok = SavePicture(ShopBody(), folder / "eventsmap_shop_body.png") && ok;
    ok = SavePicture(ShopDoor(), folder / "eventsmap_shop_door.png") && ok;
    ok = SavePicture(ShopAwning(), folder / "eventsmap_shop_awning.png") && ok;
    ok = SavePicture(ShopSign(), folder / "eventsmap_shop_sign.png") && ok;
    ok = SavePicture(ShopCoin(), folder / "eventsmap_shop_coin.png") && ok;
    ok = WriteShopClips(folder / "eventsmap_shop_clips.json") && ok;
    return ok;
}
