// Draws the cross-promotion's pictures of the maker's other apps, one set per
// app of the game list: an icon (the Gallion lists and the play-menu button),
// a tray creative, a results-spot creative and a get-X popup picture. Each is
// a vertical gradient in the app's colours (taken from its name, so the same
// app always looks the same) with a white frame, the app's card-suit pip and,
// on the creatives, a rounded "play" bar. Deterministic.
//   crosspromo-art <game list JSON> [picture folder]
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

// The suits' shared silhouette: a disc with a point below it.
bool InPip(float x, float y, float cx, float cy, float r) {
    const float dx = x - cx, dy = y - cy;
    if (dx * dx + dy * dy <= r * r) return true;
    return dy > 0 && dy < 1.6f * r && std::fabs(dx) < r * (1.0f - dy / (1.6f * r));
}

Texture Draw(const App& app, int width, int height, bool withBar) {
    Texture picture(width, height);
    const int frame = std::max(2, std::min(width, height) / 32);
    const float pipRadius = std::min(width, height) * (withBar ? 0.16f : 0.24f);
    const float pipY = height * (withBar ? 0.36f : 0.42f);
    const float barTop = height * 0.7f, barBottom = height * 0.84f;
    const float barLeft = width * 0.22f, barRight = width * 0.78f;
    const float barRound = (barBottom - barTop) / 2;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Color32 c = Mix(app.top, app.bottom, static_cast<float>(y) / (height - 1));
            const bool edge = x < frame || y < frame || x >= width - frame || y >= height - frame;
            const bool pip =
                InPip(static_cast<float>(x), static_cast<float>(y), width / 2.0f, pipY, pipRadius);
            const float bx =
                std::clamp(static_cast<float>(x), barLeft + barRound, barRight - barRound);
            const bool bar =
                withBar && std::hypot(x - bx, y - (barTop + barBottom) / 2) <= barRound;
            if (edge || pip) c = Color32(255, 255, 255, 255);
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
