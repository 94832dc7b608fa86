// Draws the cross-promotion's pictures of the maker's other apps, one set per
// app of the game list: an icon (the Gallion lists and the play-menu button),
// a tray creative, a results-spot creative and a get-X popup picture. Each is
// a vertical gradient in the app's colours (taken from its name, so the same
// app always looks the same) with a white frame, the emblem of the app's
// game (a card game's fanned cards with its suit, a tile, a board, a piece
// or a grid) and, on the creatives, a rounded "play" bar. Deterministic.
//   crosspromo-art <game list JSON> [picture folder]
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/Texture.h"
#include "tools/art_common/SavePicture.h"

namespace {

namespace fs = std::filesystem;
using Engine::Color32;
using Engine::Texture;

struct App {
    std::string file;  // the name in lower case without blanks
    Color32 top, bottom;
};

// FNV-1a over the name: a stable colour per app.
std::uint32_t NameHash(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

App AppFor(const std::string& name) {
    App app;
    for (unsigned char c : name)
        if (std::isalnum(c)) app.file += static_cast<char>(std::tolower(c));
    const std::uint32_t h = NameHash(name);
    const auto channel = [h](int shift) {
        return static_cast<std::uint8_t>(60 + ((h >> shift) & 0x9F));
    };
    app.top = Color32(channel(0), channel(8), channel(16), 255);
    app.bottom = Color32(app.top.r / 3, app.top.g / 3, app.top.b / 3, 255);
    return app;
}

Color32 Mix(Color32 a, Color32 b, float t) {
    auto m = [t](int x, int y) { return static_cast<std::uint8_t>(std::lround(x + (y - x) * t)); };
    return Color32(m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255);
}

// What an app's icon shows: its game's own emblem, so that each app reads
// as itself (a card game two fanned cards with its suit, a tile game its
// tile, a board game its board or piece, a word or number game a grid).
enum class Emblem { Cards, MahjongTile, Domino, Backgammon, Chess, Grid };
enum class Suit { Spade, Heart, Diamond, Club };

struct Look {
    Emblem emblem = Emblem::Cards;
    Suit suit = Suit::Spade;
};

Look LookFor(const std::string& file) {
    if (file == "mahjong") return {Emblem::MahjongTile};
    if (file == "dominoes") return {Emblem::Domino};
    if (file == "backgammon") return {Emblem::Backgammon};
    if (file == "chess") return {Emblem::Chess};
    if (file == "numberpuzzle" || file == "wordsearch" || file == "crossword")
        return {Emblem::Grid};
    if (file == "hearts") return {Emblem::Cards, Suit::Heart};
    if (file == "spades" || file == "spider" || file == "solitaire")
        return {Emblem::Cards, Suit::Spade};
    if (file == "pyramid" || file == "tripeaks" || file == "canasta" || file == "rummy")
        return {Emblem::Cards, Suit::Diamond};
    return {Emblem::Cards, Suit::Club};
}

// Shapes in the emblem's square, x and y from 0 to 1 (y down).
bool InDisc(float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}
bool InRoundedBox(float x, float y, float left, float top, float right, float bottom, float r) {
    const float cx = std::clamp(x, left + r, right - r), cy = std::clamp(y, top + r, bottom - r);
    return x >= left && x <= right && y >= top && y <= bottom && InDisc(x, y, cx, cy, r);
}
// A suit's pip of height 2r centred at (cx, cy).
bool InSuit(Suit suit, float x, float y, float cx, float cy, float r) {
    const float dx = x - cx, dy = y - cy;
    switch (suit) {
        case Suit::Diamond:
            return std::fabs(dx) / (0.75f * r) + std::fabs(dy) / r <= 1.0f;
        case Suit::Heart: {
            // Two lobes above a point.
            const float lobe = 0.5f * r;
            if (InDisc(x, y, cx - lobe, cy - 0.35f * r, lobe) ||
                InDisc(x, y, cx + lobe, cy - 0.35f * r, lobe))
                return true;
            return dy >= -0.35f * r && dy <= r &&
                   std::fabs(dx) <= r * (1.0f - (dy + 0.35f * r) / (1.35f * r));
        }
        case Suit::Spade: {
            // The heart upside down, on a stem.
            const float lobe = 0.45f * r;
            if (InDisc(x, y, cx - lobe, cy + 0.2f * r, lobe) ||
                InDisc(x, y, cx + lobe, cy + 0.2f * r, lobe))
                return true;
            if (dy <= 0.2f * r && dy >= -r && std::fabs(dx) <= 0.9f * r * (dy + r) / (1.2f * r))
                return true;
            return dy >= 0.2f * r && dy <= r && std::fabs(dx) <= 0.12f * r + 0.3f * (dy - 0.2f * r);
        }
        case Suit::Club: {
            const float leaf = 0.36f * r;
            if (InDisc(x, y, cx, cy - 0.5f * r, leaf) ||
                InDisc(x, y, cx - 0.45f * r, cy + 0.1f * r, leaf) ||
                InDisc(x, y, cx + 0.45f * r, cy + 0.1f * r, leaf))
                return true;
            return dy >= -0.2f * r && dy <= r &&
                   std::fabs(dx) <= 0.1f * r + 0.25f * std::max(0.0f, dy - 0.3f * r);
        }
    }
    return false;
}

const Color32 kWhite(255, 255, 255, 255), kIvory(246, 240, 222, 255), kInk(30, 30, 40, 255),
    kRed(205, 40, 50, 255), kGreen(40, 140, 80, 255), kShade(0, 0, 0, 70);

// The emblem's colour at (x, y) of its square, or none (the background shows).
std::optional<Color32> EmblemAt(const Look& look, float x, float y) {
    switch (look.emblem) {
        case Emblem::Cards: {
            const Color32 pip =
                look.suit == Suit::Heart || look.suit == Suit::Diamond ? kRed : kInk;
            // The front card, its pip, and the card behind it up and to the left.
            if (InRoundedBox(x, y, 0.3f, 0.2f, 0.86f, 0.95f, 0.06f)) {
                if (InSuit(look.suit, x, y, 0.58f, 0.57f, 0.17f)) return pip;
                if (!InRoundedBox(x, y, 0.315f, 0.215f, 0.845f, 0.935f, 0.05f)) return kShade;
                return kWhite;
            }
            if (InRoundedBox(x, y, 0.12f, 0.05f, 0.68f, 0.8f, 0.06f)) {
                if (InSuit(look.suit, x, y, 0.21f, 0.16f, 0.06f)) return pip;
                if (!InRoundedBox(x, y, 0.135f, 0.065f, 0.665f, 0.785f, 0.05f)) return kShade;
                return kIvory;
            }
            return std::nullopt;
        }
        case Emblem::MahjongTile:
            if (!InRoundedBox(x, y, 0.22f, 0.08f, 0.78f, 0.92f, 0.07f)) return std::nullopt;
            if (InDisc(x, y, 0.5f, 0.5f, 0.18f) && !InDisc(x, y, 0.5f, 0.5f, 0.1f)) return kGreen;
            if (InDisc(x, y, 0.5f, 0.5f, 0.05f)) return kRed;
            return x > 0.74f || y > 0.88f ? Color32(200, 190, 160, 255) : kIvory;
        case Emblem::Domino: {
            if (!InRoundedBox(x, y, 0.28f, 0.06f, 0.72f, 0.94f, 0.07f)) return std::nullopt;
            if (std::fabs(y - 0.5f) < 0.012f && x > 0.33f && x < 0.67f) return kInk;
            // Three pips above, five below.
            const float pips[][2] = {{0.38f, 0.16f}, {0.5f, 0.28f}, {0.62f, 0.4f},  {0.38f, 0.6f},
                                     {0.62f, 0.6f},  {0.5f, 0.72f}, {0.38f, 0.84f}, {0.62f, 0.84f}};
            for (const auto& p : pips)
                if (InDisc(x, y, p[0], p[1], 0.045f)) return kInk;
            return kWhite;
        }
        case Emblem::Backgammon: {
            if (!InRoundedBox(x, y, 0.08f, 0.12f, 0.92f, 0.88f, 0.04f)) return std::nullopt;
            if (std::fabs(x - 0.5f) < 0.015f) return Color32(120, 80, 40, 255);
            // Six points on each side from the top and from the bottom edge.
            const float w = (0.84f - 0.03f) / 6.0f;
            const float local = x < 0.5f ? x - 0.08f : x - 0.515f;
            const float within = std::fmod(std::max(local, 0.0f), w) / w;
            const int k = static_cast<int>(std::max(local, 0.0f) / w);
            const float reach = 0.3f * (1.0f - std::fabs(within - 0.5f) * 2.0f);
            if (y < 0.12f + reach) return (k % 2 == 0) ? kRed : kIvory;
            if (y > 0.88f - reach) return (k % 2 == 0) ? kIvory : kRed;
            return Color32(190, 150, 100, 255);
        }
        case Emblem::Chess: {
            // A pawn: head, collar, body widening down, base.
            if (InDisc(x, y, 0.5f, 0.27f, 0.12f)) return kWhite;
            if (y >= 0.38f && y <= 0.43f && std::fabs(x - 0.5f) <= 0.14f) return kWhite;
            if (y > 0.43f && y <= 0.78f &&
                std::fabs(x - 0.5f) <= 0.07f + 0.2f * (y - 0.43f) / 0.35f)
                return kWhite;
            if (y > 0.78f && y <= 0.9f && std::fabs(x - 0.5f) <= 0.3f) return kWhite;
            return std::nullopt;
        }
        case Emblem::Grid: {
            if (x < 0.14f || x > 0.86f || y < 0.14f || y > 0.86f) return std::nullopt;
            const float cell = 0.72f / 3.0f;
            const int cx = std::min(2, static_cast<int>((x - 0.14f) / cell));
            const int cy = std::min(2, static_cast<int>((y - 0.14f) / cell));
            const float fx = std::fmod(x - 0.14f, cell) / cell,
                        fy = std::fmod(y - 0.14f, cell) / cell;
            if (fx < 0.08f || fy < 0.08f || fx > 0.92f || fy > 0.92f) return kInk;
            return (cx + cy) % 4 == 1 ? kInk : kWhite;
        }
    }
    return std::nullopt;
}

Texture Draw(const App& app, int width, int height, bool withBar) {
    Texture picture(width, height);
    const Look look = LookFor(app.file);
    const int frame = std::max(2, std::min(width, height) / 32);
    // The emblem's square, centred above the bar on the creatives.
    const float side = std::min(width, height) * (withBar ? 0.5f : 0.72f);
    const float left = (width - side) / 2.0f;
    const float top = withBar ? height * 0.36f - side / 2.0f : (height - side) / 2.0f;
    const float barTop = height * 0.7f, barBottom = height * 0.84f;
    const float barLeft = width * 0.22f, barRight = width * 0.78f;
    const float barRound = (barBottom - barTop) / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Color32 c = Mix(app.top, app.bottom, static_cast<float>(y) / (height - 1));
            const bool edge = x < frame || y < frame || x >= width - frame || y >= height - frame;
            const float u = (x + 0.5f - left) / side, v = (y + 0.5f - top) / side;
            if (u >= 0 && u <= 1 && v >= 0 && v <= 1)
                if (const auto ink = EmblemAt(look, u, v)) {
                    // A translucent shade darkens what lies under it.
                    c = ink->a == 255 ? *ink : Mix(c, Color32(0, 0, 0, 255), ink->a / 255.0f);
                }
            const float bx =
                std::clamp(static_cast<float>(x), barLeft + barRound, barRight - barRound);
            const bool bar =
                withBar && std::hypot(x - bx, y - (barTop + barBottom) / 2) <= barRound;
            if (edge) c = kWhite;
            if (bar) c = Color32(250, 200, 50, 255);
            picture.SetPixel(x, y, c);
        }
    return picture;
}

std::vector<std::string> AppNames(const fs::path& list) {
    std::ifstream in(list);
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> names;
    if (!doc.is_object() || !doc.contains("games") || !doc["games"].is_array()) return names;
    for (const auto& g : doc["games"])
        if (g.is_object() && g.contains("appName") && g["appName"].is_string())
            names.push_back(g["appName"].get<std::string>());
    return names;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: crosspromo-art <game list JSON> [picture folder]\n");
        return 2;
    }
    const std::vector<std::string> names = AppNames(argv[1]);
    if (names.empty()) {
        std::fprintf(stderr, "%s: no games listed\n", argv[1]);
        return 1;
    }
    const fs::path out = argc > 2 ? fs::path(argv[2]) : fs::path("crosspromo");
    if (!ArtTools::MakeOutputFolder(out)) return 1;
    bool ok = true;
    for (const std::string& name : names) {
        const App app = AppFor(name);
        ok &=
            ArtTools::SavePicture(Draw(app, 256, 256, false), out / ("icon_" + app.file + ".png"));
        ok &= ArtTools::SavePicture(Draw(app, 300, 450, true), out / ("tray_" + app.file + ".png"));
        ok &= ArtTools::SavePicture(Draw(app, 640, 360, true),
                                    out / ("results_" + app.file + ".png"));
        ok &= ArtTools::SavePicture(Draw(app, 600, 400, true), out / ("getx_" + app.file + ".png"));
    }
    return ok ? 0 : 1;
}
