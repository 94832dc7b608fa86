// Draws the pictures the message boxes show, one PNG of 256 x 256 per name
// the boxes ask for: a badge (disc, warning triangle, rounded square or
// diamond) in the box's colour with a white symbol on it, and the buttons'
// pictures, one rounded bar per button colour. The online play menu's two
// pictures (the free game and the game behind a video) are badges of the
// same kind, drawn into their own folder. Deterministic.
//   messagebox-art [output folder] [online play menu folder]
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
constexpr int kSize = 256;

enum class Badge { Disc, Triangle, Square, Diamond };
enum class Mark { Exclamation, Check, Cross, Sad, Smile, Wifi, Star, Plus, Play, People };

struct Picture {
    const char* name;
    Badge badge;
    Mark mark;
    Color32 colour;
};

const Color32 kYellow(245, 190, 40), kOrange(235, 130, 40), kRed(215, 60, 60), kGreen(60, 170, 85),
    kBlue(50, 120, 215), kPurple(140, 80, 200), kGold(225, 170, 40), kTeal(40, 160, 160),
    kGrey(120, 130, 145), kNavy(35, 45, 85), kIce(110, 190, 235);

// Every picture name the message boxes ask for.
const std::array kPictures = {
    Picture{"Img_Popup_Icon_MessageBox_Warning_", Badge::Triangle, Mark::Exclamation, kYellow},
    Picture{"Img_Popup_Icon_MessageBox_DiscardWarning", Badge::Triangle, Mark::Exclamation,
            kOrange},
    Picture{"img_messagebox_caution", Badge::Triangle, Mark::Exclamation, kOrange},
    Picture{"img_messagebox_error", Badge::Disc, Mark::Cross, kRed},
    Picture{"img_messagebox_success", Badge::Disc, Mark::Check, kGreen},
    Picture{"Img_Popup_Icon_MessageBox_Cry_", Badge::Disc, Mark::Sad, kBlue},
    Picture{"Img_Popup_Icon_MessageBox_Weird_Jack_", Badge::Disc, Mark::Smile, kPurple},
    Picture{"img_messagebox_happy_king", Badge::Disc, Mark::Smile, kGold},
    Picture{"Img_Popup_Icon_MessageBox_Wifi_", Badge::Disc, Mark::Wifi, kBlue},
    Picture{"Img_Popup_Icon_MessageBox_Wifi_Blue", Badge::Disc, Mark::Wifi, kBlue},
    Picture{"Img_Popup_Icon_ThumbsUp_", Badge::Disc, Mark::Check, kGreen},
    Picture{"Img_Popup_Icon_MessageBox_AppIcon_", Badge::Square, Mark::Star, kGreen},
    Picture{"Img_Popup_Icon_MessageBox_ChangeBackground_", Badge::Square, Mark::Plus, kTeal},
    Picture{"Img_Popup_Icon_MessageBox_Orientation_Setting", Badge::Square, Mark::Play, kBlue},
    Picture{"Img_Popup_Icon_MessageBox_Privacy_", Badge::Disc, Mark::Exclamation, kGrey},
    Picture{"Img_Popup_Icon_MessageBox_ReplayWinningDeal_", Badge::Disc, Mark::Play, kGreen},
    Picture{"Img_Popup_Icon_MessageBox_level-blocked", Badge::Disc, Mark::Cross, kGrey},
    Picture{"Img_Popup_Icon_MessageBox_city_constructionblocker", Badge::Triangle,
            Mark::Exclamation, kOrange},
    Picture{"Img_Popup_Icon_AutoComplete_", Badge::Disc, Mark::Play, kBlue},
    Picture{"Img_Popup_Icon_MessageBox_Feature_Progression", Badge::Diamond, Mark::Star, kGold},
    Picture{"Img_Popup_Icon_MessageBox_DCC_2x_xp_Royal", Badge::Diamond, Mark::Plus, kPurple},
    Picture{"Img_Popup_Icon_MessageBox_DCC_2x_xp_Catch_Up", Badge::Diamond, Mark::Plus, kBlue},
    Picture{"ice_streak_badge", Badge::Diamond, Mark::Star, kIce},
    Picture{"streak_new_feature", Badge::Diamond, Mark::Star, kOrange},
    Picture{"img_no_ads", Badge::Disc, Mark::Cross, kRed},
    Picture{"img_messagebox_cloudsave_dailychallenge", Badge::Disc, Mark::Check, kBlue},
    Picture{"img_messagebox_cloudsave_eventbadges", Badge::Disc, Mark::Check, kTeal},
    Picture{"img_messagebox_dark_mode", Badge::Disc, Mark::Star, kNavy},
    Picture{"img_messagebox_dark_mode_vertical", Badge::Disc, Mark::Star, kNavy},
    Picture{"img_messagebox_icon_purple_crowns", Badge::Diamond, Mark::Star, kPurple},
    Picture{"img_messagebox_icon_win_collection", Badge::Diamond, Mark::Star, kGold},
    Picture{"img_messagebox_manual_sort", Badge::Square, Mark::Plus, kBlue},
    Picture{"img_messagebox_new_emote_art_style", Badge::Disc, Mark::Smile, kOrange},
    Picture{"img_messagebox_new_features", Badge::Square, Mark::Star, kPurple},
    Picture{"img_messagebox_multiplayer", Badge::Disc, Mark::People, kBlue},
    Picture{"img_KVT_ui_v5_img_messagebox_new_card_face_split_ibm_plex_serif", Badge::Square,
            Mark::Star, kRed},
    Picture{"img_KVT_ui_v5_img_messagebox_new_card_face_split_ibm_plex_serif_4-color",
            Badge::Square, Mark::Star, kBlue},
};

// The online play menu's pictures, named by the online configuration: the
// two players of an online game when it is free, a play sign on a video's
// orange when a video opens it.
const std::array kOnlinePlayMenuPictures = {
    Picture{"img_playmenu_online_free_play", Badge::Disc, Mark::People, kGreen},
    Picture{"img_playmenu_online_watch_ad", Badge::Square, Mark::Play, kOrange},
};

// The buttons' pictures, one per button colour of the message box (blue,
// green, red, grey, gold), drawn at the phone portrait button's size.
struct ButtonPicture {
    const char* name;
    Color32 colour;
};
constexpr int kButtonWidth = 680, kButtonHeight = 176;
const std::array kButtons = {
    ButtonPicture{"btn_messagebox_blue", Color32(40, 115, 215)},
    ButtonPicture{"btn_messagebox_green", Color32(55, 165, 80)},
    ButtonPicture{"btn_messagebox_red", Color32(210, 60, 60)},
    ButtonPicture{"btn_messagebox_grey", Color32(140, 146, 156)},
    ButtonPicture{"btn_messagebox_gold", Color32(240, 190, 55)},
};

// Signed distances (negative inside) in units of the picture's side, with
// (u, v) in -0.5..0.5, v growing downwards.
float Segment(float u, float v, float au, float av, float bu, float bv) {
    const float pu = u - au, pv = v - av, du = bu - au, dv = bv - av;
    const float t = std::clamp((pu * du + pv * dv) / (du * du + dv * dv), 0.0f, 1.0f);
    return std::hypot(pu - du * t, pv - dv * t);
}

float BadgeDistance(Badge badge, float u, float v) {
    switch (badge) {
        case Badge::Disc:
            return std::hypot(u, v) - 0.46f;
        case Badge::Square: {
            const float r = 0.1f, qu = std::abs(u) - 0.44f + r, qv = std::abs(v) - 0.44f + r;
            return std::hypot(std::max(qu, 0.0f), std::max(qv, 0.0f)) +
                   std::min(std::max(qu, qv), 0.0f) - r;
        }
        case Badge::Diamond:
            return (std::abs(u) + std::abs(v) - 0.48f) * 0.7071f;
        case Badge::Triangle: {
            // Point up at v = -0.44, base at v = 0.40, rounded corners.
            const float top = -0.40f, base = 0.36f, half = 0.44f;
            const float slope = half / (base - top), norm = std::sqrt(1 + slope * slope);
            const float side = (std::abs(u) - (v - top) * slope) / norm;
            return std::max(side, v - base) - 0.04f;
        }
    }
    return 1.0f;
}

float MarkDistance(Mark mark, float u, float v) {
    constexpr float w = 0.045f;  // stroke half-width
    switch (mark) {
        case Mark::Exclamation:
            return std::min(Segment(u, v, 0, -0.18f, 0, 0.07f) - w,
                            std::hypot(u, v - 0.2f) - 0.055f);
        case Mark::Check:
            return std::min(Segment(u, v, -0.2f, 0.0f, -0.06f, 0.15f),
                            Segment(u, v, -0.06f, 0.15f, 0.22f, -0.16f)) -
                   w;
        case Mark::Cross:
            return std::min(Segment(u, v, -0.17f, -0.17f, 0.17f, 0.17f),
                            Segment(u, v, -0.17f, 0.17f, 0.17f, -0.17f)) -
                   w;
        case Mark::Sad:
        case Mark::Smile: {
            const float eyes =
                std::min(std::hypot(u + 0.12f, v + 0.1f), std::hypot(u - 0.12f, v + 0.1f)) - 0.045f;
            // The mouth: an arc of a circle, bent down for a smile.
            const float cv = mark == Mark::Smile ? 0.0f : 0.32f;
            const float arc = std::abs(std::hypot(u, v - cv) - 0.2f) - 0.03f;
            const bool inBand = mark == Mark::Smile ? v > cv + 0.08f : v < cv - 0.1f;
            return std::min(eyes, inBand ? arc : 1.0f);
        }
        case Mark::Wifi: {
            const float cu = u, cv = v - 0.2f;
            float d = std::hypot(cu, cv) - 0.05f;
            const bool inWedge = cv < 0 && std::abs(cu) < -cv * 1.0f;
            for (float r : {0.16f, 0.28f})
                if (inWedge) d = std::min(d, std::abs(std::hypot(cu, cv) - r) - 0.035f);
            return d;
        }
        case Mark::Star: {
            // A five-pointed star: the distance to its outline, sign by the
            // ray test of the angle.
            const float pi = 3.14159265f, r = std::hypot(u, v);
            const float a = std::atan2(u, -v);
            const float sector = 2 * pi / 5;
            float t = std::fmod(a + sector * 10 + sector / 2, sector) - sector / 2;
            const float outer = 0.28f, inner = 0.12f;
            // Edge between the point at angle 0 and the inner corner at sector/2.
            const float pu = std::sin(std::abs(t)) * r, pv = std::cos(std::abs(t)) * r;
            const float au = 0, av = outer, bu = std::sin(sector / 2) * inner,
                        bv = std::cos(sector / 2) * inner;
            const float eu = bu - au, ev = bv - av;
            const float cross = (pu - au) * ev - (pv - av) * eu;
            const float d = Segment(pu, pv, au, av, bu, bv);
            return cross > 0 ? -d : d;
        }
        case Mark::Plus:
            return std::min(Segment(u, v, -0.18f, 0, 0.18f, 0),
                            Segment(u, v, 0, -0.18f, 0, 0.18f)) -
                   w;
        case Mark::People: {
            // Two players side by side, each a head over a rounded body.
            float d = 1.0f;
            for (float cu : {-0.12f, 0.12f}) {
                const float head = std::hypot(u - cu, v + 0.1f) - 0.075f;
                // The body: the top half of an upright ellipse, cut flat.
                const float su = (u - cu) / 0.1f, sv = (v - 0.2f) / 0.17f;
                const float body = std::max((std::hypot(su, sv) - 1.0f) * 0.1f, v - 0.2f);
                d = std::min({d, head, body});
            }
            return d;
        }
        case Mark::Play: {
            const float d =
                std::max({-(u + 0.12f), (u - 0.2f) * 0.5f + std::abs(v) * 0.86f - 0.08f});
            return d;
        }
    }
    return 1.0f;
}

bool Draw(const fs::path& file, const Picture& p) {
    Texture t(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float u = (x + 0.5f) / kSize - 0.5f, v = (y + 0.5f) / kSize - 0.5f;
            const float badge = std::clamp(0.5f - BadgeDistance(p.badge, u, v) * kSize, 0.0f, 1.0f);
            if (badge <= 0) continue;
            const float mark = std::clamp(0.5f - MarkDistance(p.mark, u, v) * kSize, 0.0f, 1.0f);
            // A lighter upper half gives the badge some depth.
            const float light = v < 0 ? 1.08f : 0.94f;
            auto mix = [&](std::uint8_t c) {
                const float base = std::clamp(c * light, 0.0f, 255.0f);
                return static_cast<std::uint8_t>(base + (255 - base) * mark);
            };
            t.SetPixel(x, y,
                       Color32(mix(p.colour.r), mix(p.colour.g), mix(p.colour.b),
                               static_cast<std::uint8_t>(badge * 255)));
        }
    }
    return ArtTools::SavePicture(t, file);
}

// A rounded bar in the button's colour: lighter at the top, with a darker lip
// along the bottom edge so it reads as pressable.
bool DrawButton(const fs::path& file, const ButtonPicture& p) {
    Texture t(kButtonWidth, kButtonHeight);
    const float radius = kButtonHeight * 0.28f, lip = kButtonHeight * 0.08f;
    const float halfW = kButtonWidth * 0.5f, halfH = kButtonHeight * 0.5f;
    for (int y = 0; y < kButtonHeight; ++y) {
        for (int x = 0; x < kButtonWidth; ++x) {
            const float px = x + 0.5f - halfW, py = y + 0.5f - halfH;
            const float qx = std::abs(px) - halfW + 1 + radius,
                        qy = std::abs(py) - halfH + 1 + radius;
            const float d = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) +
                            std::min(std::max(qx, qy), 0.0f) - radius;
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover <= 0) continue;
            // Top 1.12 down to 0.92 across the face; 0.7 on the lip.
            const float along = (y + 0.5f) / kButtonHeight;
            const float light = y >= kButtonHeight - lip ? 0.7f : 1.12f - 0.2f * along;
            auto shade = [&](std::uint8_t c) {
                return static_cast<std::uint8_t>(std::clamp(c * light, 0.0f, 255.0f));
            };
            t.SetPixel(x, y,
                       Color32(shade(p.colour.r), shade(p.colour.g), shade(p.colour.b),
                               static_cast<std::uint8_t>(cover * 255)));
        }
    }
    return ArtTools::SavePicture(t, file);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path out =
        argc > 1 ? fs::path(argv[1]) : fs::path("assets") / "Images" / "Message Box Images";
    const fs::path playMenu =
        argc > 2 ? fs::path(argv[2]) : fs::path("assets") / "menus" / "online";
    for (const fs::path& folder : {out, playMenu}) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) {
            std::fprintf(stderr, "%s: %s\n", folder.string().c_str(), ec.message().c_str());
            return 1;
        }
    }
    for (const Picture& p : kPictures)
        if (!Draw(out / (std::string(p.name) + ".png"), p)) return 1;
    for (const ButtonPicture& p : kButtons)
        if (!DrawButton(out / (std::string(p.name) + ".png"), p)) return 1;
    for (const Picture& p : kOnlinePlayMenuPictures)
        if (!Draw(playMenu / (std::string(p.name) + ".png"), p)) return 1;
    return 0;
}
