// Draws the picture avatars the seats show: one portrait per sprite id the
// computer opponents' definitions name, and the person's choosable picture
// avatars (catalogue ids 0-7, sprite ids 1000-1007). Each portrait is a head
// and shoulders on a coloured tile, its skin, hair style and colour, shirt,
// tile colour and extra (glasses, cap, bow, beard) taken from the picture's
// place in the list, so no two pictures look alike. Writes
// "img_avatar_NNNN.png" (the sprite id in four digits) and "pictures.json",
// the list of choosable picture avatars; with a leagues configuration, one
// more portrait per leagues rival's avatar file id, "img_avatar_NNN.png"
// (the file id in three digits, as the leagues pictures are named); with the
// special opponents' configuration, one per opponent's picture avatar id
// ("img_avatar_NNNN.png", the id plus 1000).
// With a bundle folder, the same pictures are also laid out as the avatar
// bundles the asset-bundle manager opens by id: the four-digit pictures in
// "avatars_relaxed_classic.bundle" and "avatars_relaxed_modern.bundle", the
// leagues ones in "avatars_leagues_classic.bundle" and
// "avatars_leagues_modern.bundle" (one art style: both hold the same).
// Deterministic.
//   picture-avatar-art <bot definitions file> <output folder>
//       [<leagues configuration> [<special opponents> [<bundle folder>]]]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tools/art_common/SavePicture.h"

namespace {

namespace fs = std::filesystem;
using Engine::Color32;
using Engine::Texture;
constexpr int kSize = 128;
constexpr int kPictureAvatars = 8;
constexpr int kPictureSpriteOffset = 1000;

// A region of the picture, in coordinates 0-1 across and down.
using Region = std::function<bool(float, float)>;

Region Disc(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    };
}
Region Band(float x0, float y0, float x1, float y1) {
    return [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}
Region Above(Region r, float limit) {
    return [=](float x, float y) { return y <= limit && r(x, y); };
}
Region Below(Region r, float limit) {
    return [=](float x, float y) { return y >= limit && r(x, y); };
}
Region Without(Region r, Region hole) {
    return [=](float x, float y) { return r(x, y) && !hole(x, y); };
}
Region Either(Region a, Region b) {
    return [=](float x, float y) { return a(x, y) || b(x, y); };
}
// The tile: a square with rounded corners.
Region Tile() {
    return [](float x, float y) {
        const float r = 0.16f;
        const float dx = std::max({r - x, x - (1 - r), 0.0f});
        const float dy = std::max({r - y, y - (1 - r), 0.0f});
        return dx * dx + dy * dy <= r * r;
    };
}

// Paints the region over the picture with 4 x 4 samples per pixel.
void Paint(Texture& t, Color32 c, const Region& region) {
    for (int py = 0; py < kSize; ++py) {
        for (int px = 0; px < kSize; ++px) {
            int hits = 0;
            for (int s = 0; s < 16; ++s)
                hits +=
                    region((px + (s % 4 + 0.5f) / 4) / kSize, (py + (s / 4 + 0.5f) / 4) / kSize);
            if (hits == 0) continue;
            const float a = hits / 16.0f * c.a / 255.0f;
            const Color32 d = t.GetPixel(px, py);
            const float da = d.a / 255.0f, oa = a + da * (1 - a);
            auto mix = [&](int top, int under) {
                return static_cast<std::uint8_t>((top * a + under * da * (1 - a)) / oa + 0.5f);
            };
            t.SetPixel(px, py,
                       {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b),
                        static_cast<std::uint8_t>(oa * 255 + 0.5f)});
        }
    }
}

const Color32 kTiles[] = {{70, 130, 200, 255},  {220, 110, 80, 255},  {90, 170, 110, 255},
                          {160, 100, 190, 255}, {230, 180, 60, 255},  {60, 170, 180, 255},
                          {200, 90, 140, 255},  {120, 120, 130, 255}, {150, 190, 70, 255},
                          {240, 140, 40, 255},  {80, 90, 170, 255},   {190, 60, 60, 255}};
const Color32 kSkins[] = {{250, 215, 180, 255},
                          {225, 175, 130, 255},
                          {180, 125, 85, 255},
                          {120, 80, 55, 255},
                          {240, 195, 160, 255}};
const Color32 kHair[] = {{40, 30, 25, 255},
                         {120, 70, 35, 255},
                         {235, 200, 110, 255},
                         {170, 60, 30, 255},
                         {200, 200, 205, 255}};
const Color32 kShirts[] = {{250, 250, 250, 255}, {40, 60, 110, 255},  {200, 50, 60, 255},
                           {60, 120, 70, 255},   {250, 200, 60, 255}, {90, 60, 130, 255},
                           {30, 30, 35, 255}};
const Color32 kInk{45, 35, 35, 255};
const Color32 kWhite{255, 255, 255, 255};

enum class HairStyle { Short, Long, Spiky, Bun, Bald, Side };
enum class Extra { None, Glasses, Cap, Bow, Beard };
constexpr int kHairStyles = 6, kExtras = 5;

void DrawHair(Texture& t, HairStyle style, Color32 colour, bool behindHead) {
    const Region top = Above(Disc(0.5f, 0.44f, 0.23f, 0.24f), 0.36f);
    switch (style) {
        case HairStyle::Short:
            if (!behindHead) Paint(t, colour, top);
            break;
        case HairStyle::Long:
            if (behindHead)
                Paint(t, colour,
                      Either(Disc(0.5f, 0.44f, 0.25f, 0.26f), Band(0.25f, 0.44f, 0.75f, 0.72f)));
            else
                Paint(t, colour, top);
            break;
        case HairStyle::Spiky:
            if (behindHead) break;
            Paint(t, colour, top);
            for (int i = 0; i < 5; ++i) {
                const float cx = 0.32f + i * 0.09f;
                Paint(t, colour, [cx](float x, float y) {
                    return y >= 0.14f && y <= 0.3f && std::abs(x - cx) <= (y - 0.14f) * 0.35f;
                });
            }
            break;
        case HairStyle::Bun:
            if (behindHead)
                Paint(t, colour, Disc(0.5f, 0.16f, 0.1f, 0.09f));
            else
                Paint(t, colour, top);
            break;
        case HairStyle::Bald:
            if (!behindHead) {
                Paint(t, colour, Band(0.27f, 0.36f, 0.31f, 0.5f));
                Paint(t, colour, Band(0.69f, 0.36f, 0.73f, 0.5f));
            }
            break;
        case HairStyle::Side:
            if (behindHead) break;
            Paint(t, colour, top);
            Paint(t, colour, Above(Disc(0.36f, 0.34f, 0.16f, 0.12f), 0.44f));
            break;
    }
}

void DrawExtra(Texture& t, Extra extra, Color32 accent, Color32 hair) {
    switch (extra) {
        case Extra::None:
            break;
        case Extra::Glasses:
            for (float cx : {0.41f, 0.59f}) {
                Paint(t, kInk,
                      Without(Disc(cx, 0.46f, 0.07f, 0.06f), Disc(cx, 0.46f, 0.05f, 0.04f)));
            }
            Paint(t, kInk, Band(0.47f, 0.455f, 0.53f, 0.47f));
            break;
        case Extra::Cap:
            Paint(t, accent, Above(Disc(0.5f, 0.36f, 0.25f, 0.2f), 0.34f));
            Paint(t, accent, Band(0.5f, 0.31f, 0.82f, 0.35f));
            break;
        case Extra::Bow:
            Paint(t, accent, Disc(0.68f, 0.25f, 0.07f, 0.05f));
            Paint(t, accent, Disc(0.8f, 0.25f, 0.07f, 0.05f));
            Paint(t, kWhite, Disc(0.74f, 0.25f, 0.025f, 0.025f));
            break;
        case Extra::Beard:
            Paint(t, hair,
                  Without(Below(Disc(0.5f, 0.5f, 0.22f, 0.24f), 0.52f),
                          Disc(0.5f, 0.6f, 0.07f, 0.035f)));
            break;
    }
}

// The portrait at place `n` of the list: every feature cycles with its own
// step and period, so any two of the first sixteen share at most two of
// their six features.
Texture Portrait(int n) {
    Texture t(kSize, kSize);
    const Color32 tile = kTiles[n % std::size(kTiles)];
    const Color32 skin = kSkins[(n * 3 + 1) % std::size(kSkins)];
    const Color32 hair = kHair[(n * 2 + n / 5) % std::size(kHair)];
    const Color32 shirt = kShirts[(n * 4 + 2) % std::size(kShirts)];
    const auto style = static_cast<HairStyle>((n + n / kHairStyles) % kHairStyles);
    const auto extra = static_cast<Extra>((n * 3 + 1 + n / kExtras) % kExtras);
    const Color32 accent = kTiles[(n + 5) % std::size(kTiles)];

    Paint(t, tile, Tile());
    // A lighter ring behind the head.
    Paint(t, {255, 255, 255, 60}, Disc(0.5f, 0.48f, 0.38f, 0.38f));
    Region card = Tile();
    DrawHair(t, style, hair, true);
    Paint(t, shirt,
          [card](float x, float y) { return card(x, y) && Disc(0.5f, 1.02f, 0.4f, 0.3f)(x, y); });
    Paint(t, skin, Band(0.43f, 0.62f, 0.57f, 0.76f));
    Paint(t, skin, Disc(0.5f, 0.47f, 0.21f, 0.23f));
    Paint(t, skin, Disc(0.285f, 0.49f, 0.035f, 0.05f));
    Paint(t, skin, Disc(0.715f, 0.49f, 0.035f, 0.05f));
    DrawHair(t, style, hair, false);
    Paint(t, kInk, Disc(0.42f, 0.46f, 0.022f, 0.028f));
    Paint(t, kInk, Disc(0.58f, 0.46f, 0.022f, 0.028f));
    // The smile: a thin crescent below the eyes.
    Paint(
        t, kInk,
        Without(Below(Disc(0.5f, 0.55f, 0.08f, 0.06f), 0.55f), Disc(0.5f, 0.545f, 0.075f, 0.05f)));
    Paint(t, {230, 120, 120, 110}, Disc(0.37f, 0.55f, 0.035f, 0.022f));
    Paint(t, {230, 120, 120, 110}, Disc(0.63f, 0.55f, 0.035f, 0.022f));
    DrawExtra(t, extra, accent, hair);
    return t;
}

// The ids above 0 that a document names under `member` (anywhere in it),
// in rising order.
std::set<int> NamedIds(const fs::path& file, const char* member) {
    std::ifstream in(file);
    const auto root = nlohmann::json::parse(in, nullptr, false);
    std::set<int> ids;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            if (auto it = j.find(member);
                it != j.end() && it->is_number_integer() && it->get<int>() > 0)
                ids.insert(it->get<int>());
            for (const auto& [key, value] : j.items()) walk(value);
        } else if (j.is_array()) {
            for (const auto& value : j) walk(value);
        }
    };
    if (!root.is_discarded()) walk(root);
    return ids;
}

std::string FileName(int spriteId) {
    char name[32];
    std::snprintf(name, sizeof name, "img_avatar_%04d.png", spriteId);
    return name;
}

std::string LeaguesFileName(int fileId) {
    char name[32];
    std::snprintf(name, sizeof name, "img_avatar_%03d.png", fileId);
    return name;
}

// Copies each picture into the bundles of its kind: the leagues rivals' or
// the relaxed pictures'.
bool LayOutBundles(const fs::path& pictures, const std::vector<std::string>& files,
                   const std::set<std::string>& leaguesFiles, const fs::path& bundles) {
    const std::string relaxed[] = {"avatars_relaxed_classic.bundle",
                                   "avatars_relaxed_modern.bundle"};
    const std::string leagues[] = {"avatars_leagues_classic.bundle",
                                   "avatars_leagues_modern.bundle"};
    for (const auto& folder : {relaxed[0], relaxed[1], leagues[0], leagues[1]})
        if (!ArtTools::MakeOutputFolder(bundles / folder)) return false;
    for (const auto& file : files) {
        for (const auto& folder : leaguesFiles.count(file) ? leagues : relaxed) {
            std::error_code error;
            fs::copy_file(pictures / file, bundles / folder / file,
                          fs::copy_options::overwrite_existing, error);
            if (error) {
                std::fprintf(stderr, "picture-avatar-art: %s: %s\n",
                             (bundles / folder / file).string().c_str(), error.message().c_str());
                return false;
            }
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 6) {
        std::fprintf(stderr,
                     "usage: picture-avatar-art <bot definitions file> <output folder> "
                     "[<leagues configuration> [<special opponents> [<bundle folder>]]]\n");
        return 2;
    }
    const fs::path out = argv[2];
    const std::set<int> botIds = NamedIds(argv[1], "avatarSpriteId");
    if (botIds.empty()) {
        std::fprintf(stderr, "picture-avatar-art: no avatar sprite ids in %s\n", argv[1]);
        return 1;
    }
    if (!ArtTools::MakeOutputFolder(out)) return 1;
    std::vector<int> sprites;
    for (int id = 0; id < kPictureAvatars; ++id) sprites.push_back(kPictureSpriteOffset + id);
    sprites.insert(sprites.end(), botIds.begin(), botIds.end());
    std::vector<std::string> files;
    std::set<std::string> leaguesFiles;
    for (const int sprite : sprites) files.push_back(FileName(sprite));
    // The leagues rivals' portraits follow in the same sequence, so none
    // repeats a relaxed one (the tile, skin and shirt alone repeat only
    // every 420 places).
    if (argc >= 4) {
        const std::set<int> leaguesIds = NamedIds(argv[3], "uniqueFileId");
        if (leaguesIds.empty()) {
            std::fprintf(stderr, "picture-avatar-art: no avatar file ids in %s\n", argv[3]);
            return 1;
        }
        for (const int id : leaguesIds) {
            files.push_back(LeaguesFileName(id));
            leaguesFiles.insert(files.back());
        }
    }
    // The special opponents' portraits: the picture avatars of their own
    // "avatarAssetID", after the rivals in the same sequence.
    if (argc >= 5) {
        const std::set<int> specialIds = NamedIds(argv[4], "avatarAssetID");
        if (specialIds.empty()) {
            std::fprintf(stderr, "picture-avatar-art: no avatar asset ids in %s\n", argv[4]);
            return 1;
        }
        for (const int id : specialIds) files.push_back(FileName(kPictureSpriteOffset + id));
    }
    for (std::size_t n = 0; n < files.size(); ++n) {
        std::string error;
        if (!Portrait(static_cast<int>(n)).SavePng(out / files[n], &error)) {
            std::fprintf(stderr, "picture-avatar-art: %s\n", error.c_str());
            return 1;
        }
    }
    if (argc == 6 && !LayOutBundles(out, files, leaguesFiles, argv[5])) return 1;
    nlohmann::json pictures = nlohmann::json::array();
    for (int id = 0; id < kPictureAvatars; ++id)
        pictures.push_back({{"id", id},
                            {"displayOrder", id},
                            {"name", "PICTURE_" + std::to_string(id)},
                            {"default", id == 0},
                            {"file", FileName(kPictureSpriteOffset + id)}});
    std::ofstream(out / "pictures.json") << nlohmann::json{{"pictures", pictures}}.dump(2) << "\n";
    return 0;
}
