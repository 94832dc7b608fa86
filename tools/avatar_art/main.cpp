// Draws the composed-avatar parts (bases, hairstyles, overlays, hats) and the
// flag avatars from simple shapes, and writes them as PNG files with the
// catalogue that names them. Hairstyles are drawn white so the hair colour
// tints them. Deterministic: the same program writes the same files.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tools/art_common/SavePicture.h"

namespace {

namespace fs = std::filesystem;
using Engine::Color32;
using Engine::Texture;
constexpr int kSize = 128;

// Blends a colour over a pixel with the given coverage (0-1).
void Blend(Texture& t, int x, int y, Color32 c, float coverage) {
    // Source-over with colours not premultiplied by alpha: sa is the new layer's alpha, da the
    // pixel's and oa the result's. Opaque red at half coverage over an empty pixel gives full red
    // at alpha 128, so edges don't darken.
    const Color32 d = t.GetPixel(x, y);
    const float sa = c.a / 255.0f * coverage;
    const float da = d.a / 255.0f;
    const float oa = sa + da * (1 - sa);
    // Dividing by oa undoes the alpha weighting; the test for zero avoids 0/0 where both layers
    // are transparent. Adding 0.5 rounds.
    auto mix = [&](int s, int dd) {
        return static_cast<std::uint8_t>(oa > 0 ? (s * sa + dd * da * (1 - sa)) / oa + 0.5f : 0);
    };
    t.SetPixel(x, y,
               Color32{mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b),
                       static_cast<std::uint8_t>(oa * 255 + 0.5f)});
}

// Fills every pixel whose centre the shape holds, with 4x4 supersampling for
// smooth edges. The shape takes coordinates in 0-1 across the picture.
void Fill(Texture& t, Color32 c, const std::function<bool(float, float)>& inside) {
    for (int y = 0; y < t.Height(); ++y) {
        for (int x = 0; x < t.Width(); ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy) {
                for (int sx = 0; sx < 4; ++sx) {
                    // Sample points lie at 1/8, 3/8, 5/8 and 7/8 of the pixel each way; eight hits
                    // of sixteen give a coverage of 0.5.
                    hits += inside((x + (sx + 0.5f) / 4) / t.Width(),
                                   (y + (sy + 0.5f) / 4) / t.Height());
                }
            }
            if (hits) Blend(t, x, y, c, hits / 16.0f);
        }
    }
}

auto Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    };
}
// The right and bottom edges are left out, so rectangles that touch share no sample.
auto Rect(float x0, float y0, float x1, float y1) {
    return [=](float x, float y) { return x >= x0 && x < x1 && y >= y0 && y < y1; };
}

Texture Blank() {
    Texture t(kSize, kSize);
    t.Fill(Color32{0, 0, 0, 0});
    return t;
}

// One catalogue entry for a picture already drawn; flags and hair colours are listed apart.
struct Part {
    // Has to match one of the kinds listed in main's catalogue loop, or the part is left out of
    // the catalogue.
    std::string kind;
    int id;
    std::string file;
    bool isDefault = false;
    bool premium = false;
    int pairedOverlay = -1;
};

// Set when any picture could not be written, so the tool ends with an error.
bool saveFailed = false;

// Makes the subfolder, such as bases, before the file. A failure only sets the flag, so the
// remaining pictures are still tried.
void Save(const Texture& t, const fs::path& path) {
    if (!ArtTools::MakeOutputFolder(path.parent_path()) || !ArtTools::SavePicture(t, path))
        saveFailed = true;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path out =
        argc > 1 ? fs::path(argv[1]) : fs::path(RUMMY_SOURCE_DIR) / "assets/avatars";
    std::vector<Part> parts;
    // The ordered type keeps keys in the order they are added, so id comes first in each entry.
    nlohmann::ordered_json hairColours = nlohmann::ordered_json::array();

    // Bases: a background disc, shoulders and a face in four skin tones.
    const Color32 skins[] = {
        {241, 204, 170, 255}, {224, 172, 125, 255}, {176, 118, 80, 255}, {110, 72, 48, 255}};
    const Color32 backs[] = {
        {90, 150, 220, 255}, {120, 200, 140, 255}, {230, 150, 90, 255}, {170, 120, 210, 255}};
    // Later fills cover earlier ones, so the order is disc, shoulders, face, eyes, mouth. skins
    // and backs are paired by index.
    for (int i = 0; i < 4; ++i) {
        Texture t = Blank();
        Fill(t, backs[i], Ellipse(0.5f, 0.5f, 0.5f, 0.5f));
        // The ellipse is centred below the picture, so only its top from y = 0.75 shows; the
        // second test trims it to the disc.
        Fill(t, Color32{60, 60, 80, 255}, [&](float x, float y) {
            return Ellipse(0.5f, 1.05f, 0.38f, 0.3f)(x, y) && Ellipse(0.5f, 0.5f, 0.5f, 0.5f)(x, y);
        });
        Fill(t, skins[i], Ellipse(0.5f, 0.47f, 0.22f, 0.27f));
        Fill(t, Color32{40, 30, 30, 255}, Ellipse(0.42f, 0.45f, 0.025f, 0.03f));
        Fill(t, Color32{40, 30, 30, 255}, Ellipse(0.58f, 0.45f, 0.025f, 0.03f));
        Fill(t, Color32{170, 70, 70, 255}, [](float x, float y) {
            return Ellipse(0.5f, 0.56f, 0.08f, 0.05f)(x, y) && y > 0.56f;
        });
        const std::string file = "bases/base_" + std::to_string(i) + ".png";
        Save(t, out / file);
        parts.push_back({"base", i, file, i == 0});
    }

    // Hairstyles in white (tinted by the hair colour when drawn).
    const Color32 white{255, 255, 255, 255};
    // A style's position gives its file number and its id (100 + i), so an entry inserted in the
    // middle renumbers those after it.
    const std::vector<std::function<bool(float, float)>> hair = {
        [](float x, float y) {  // short
            return Ellipse(0.5f, 0.36f, 0.25f, 0.2f)(x, y) && y < 0.38f;
        },
        [](float x, float y) {  // long
            // The strips start at 0.35, above the cap's cut at 0.4, so no gap opens between them.
            return (Ellipse(0.5f, 0.38f, 0.27f, 0.22f)(x, y) && y < 0.4f) ||
                   Rect(0.23f, 0.35f, 0.3f, 0.75f)(x, y) || Rect(0.7f, 0.35f, 0.77f, 0.75f)(x, y);
        },
        [](float x, float y) {  // curly
            for (int k = 0; k < 7; ++k) {
                // Seven overlapping circles along an arch from 18 to 162 degrees: k = 3 stands at
                // 90 degrees, at the top, centred on (0.5, 0.22).
                const float a = 3.1415926f * (0.1f + 0.8f * k / 6.0f);
                if (Ellipse(0.5f - 0.22f * std::cos(a), 0.42f - 0.2f * std::sin(a), 0.08f, 0.08f)(
                        x, y)) {
                    return true;
                }
            }
            return false;
        },
        [](float x, float y) {  // bun
            return (Ellipse(0.5f, 0.36f, 0.24f, 0.17f)(x, y) && y < 0.38f) ||
                   Ellipse(0.5f, 0.16f, 0.09f, 0.08f)(x, y);
        },
    };
    for (int i = 0; i < static_cast<int>(hair.size()); ++i) {
        Texture t = Blank();
        Fill(t, white, hair[i]);
        const std::string file = "hair/hair_" + std::to_string(i) + ".png";
        Save(t, out / file);
        parts.push_back({"hairstyle", 100 + i, file, i == 0});
    }
    const float colours[][3] = {{0.15f, 0.1f, 0.08f},
                                {0.55f, 0.35f, 0.15f},
                                {0.95f, 0.8f, 0.4f},
                                {0.8f, 0.25f, 0.15f},
                                {0.6f, 0.6f, 0.65f}};
    for (int i = 0; i < 5; ++i) {
        // No picture is drawn for a colour; ids run from 200 to 204 and the channels are 0-1 with
        // alpha 1, unlike Color32's 0-255.
        hairColours.push_back({{"id", 200 + i},
                               {"displayOrder", i},
                               {"color", {colours[i][0], colours[i][1], colours[i][2], 1.0f}}});
    }

    // Overlays: nothing, glasses, freckles, a beard.
    const std::vector<std::function<void(Texture&)>> overlays = {
        [](Texture&) {},
        [](Texture& t) {
            const Color32 frame{30, 30, 30, 255};
            for (float cx : {0.42f, 0.58f}) {
                // Outer ellipse minus inner one leaves a rim 0.015 wide around the eye, which lies
                // at the same cx and y.
                Fill(t, frame, [=](float x, float y) {
                    return Ellipse(cx, 0.45f, 0.065f, 0.055f)(x, y) &&
                           !Ellipse(cx, 0.45f, 0.05f, 0.04f)(x, y);
                });
            }
            Fill(t, frame, Rect(0.48f, 0.44f, 0.52f, 0.455f));
        },
        [](Texture& t) {
            for (float cx : {0.38f, 0.41f, 0.59f, 0.62f}) {
                Fill(t, Color32{150, 90, 60, 200}, Ellipse(cx, 0.52f, 0.01f, 0.01f));
            }
        },
        [](Texture& t) {
            // Covers the lower face below 0.55, leaving a hole so that the base's mouth shows
            // through.
            Fill(t, Color32{80, 50, 30, 255}, [](float x, float y) {
                return Ellipse(0.5f, 0.58f, 0.2f, 0.17f)(x, y) && y > 0.55f &&
                       !Ellipse(0.5f, 0.57f, 0.07f, 0.035f)(x, y);
            });
        },
    };
    for (int i = 0; i < static_cast<int>(overlays.size()); ++i) {
        // Overlay 0 draws nothing, so "no overlay" is an ordinary part with an id and an empty
        // picture.
        Texture t = Blank();
        overlays[i](t);
        const std::string file = "overlays/overlay_" + std::to_string(i) + ".png";
        Save(t, out / file);
        parts.push_back({"overlay", 300 + i, file, i == 0});
    }

    // Hats: a cap, a crown (premium), a top hat.
    const std::vector<std::function<void(Texture&)>> hats = {
        [](Texture& t) {
            Fill(t, Color32{200, 40, 40, 255}, [](float x, float y) {
                return Ellipse(0.5f, 0.33f, 0.24f, 0.15f)(x, y) && y < 0.33f;
            });
            Fill(t, Color32{160, 30, 30, 255}, Rect(0.5f, 0.31f, 0.82f, 0.35f));
        },
        [](Texture& t) {
            Fill(t, Color32{240, 200, 40, 255}, [](float x, float y) {
                if (!Rect(0.32f, 0.12f, 0.68f, 0.3f)(x, y)) return false;
                // u runs from 0 to 4 across the crown. tooth is 0 in the middle of each unit and 1
                // at its borders, so the upper edge moves between y = 0.12 and 0.22 and makes four
                // points.
                const float u = (x - 0.32f) / 0.36f * 4.0f;
                const float tooth = std::fabs(u - std::floor(u) - 0.5f) * 2.0f;
                return y > 0.12f + 0.1f * tooth || y > 0.22f;
            });
        },
        [](Texture& t) {
            Fill(t, Color32{30, 30, 40, 255}, Rect(0.36f, 0.04f, 0.64f, 0.28f));
            Fill(t, Color32{30, 30, 40, 255}, Rect(0.26f, 0.26f, 0.74f, 0.31f));
            // Drawn last because it lies over the body of the hat; it stops at 0.26, where the
            // brim begins.
            Fill(t, Color32{180, 40, 60, 255}, Rect(0.36f, 0.22f, 0.64f, 0.26f));
        },
    };
    for (int i = 0; i < static_cast<int>(hats.size()); ++i) {
        Texture t = Blank();
        hats[i](t);
        const std::string file = "hats/hat_" + std::to_string(i) + ".png";
        Save(t, out / file);
        Part p{"hat", 400 + i, file};
        // Index 1 is the crown; moving it in the list above moves the mark to another hat.
        p.premium = i == 1;
        parts.push_back(p);
    }

    // Flag avatars: stripes in a disc, by flag id.
    struct Flag {
        int id;
        const char* name;
        // True stacks the stripes from top to bottom, false sets them from left to right, all
        // equally wide.
        bool horizontal;
        std::vector<Color32> stripes;
    };
    const std::vector<Flag> flags = {
        {914, "GERMANY", true, {{0, 0, 0, 255}, {221, 0, 0, 255}, {255, 206, 0, 255}}},
        {944,
         "USA",
         true,
         {{178, 34, 52, 255},
          {255, 255, 255, 255},
          {178, 34, 52, 255},
          {255, 255, 255, 255},
          {178, 34, 52, 255},
          {60, 59, 110, 255}}},
        {912, "FRANCE", false, {{0, 85, 164, 255}, {255, 255, 255, 255}, {239, 65, 53, 255}}},
        {922, "ITALY", false, {{0, 146, 70, 255}, {255, 255, 255, 255}, {206, 43, 55, 255}}},
        {903, "BELGIUM", false, {{0, 0, 0, 255}, {253, 218, 36, 255}, {239, 51, 64, 255}}},
        {930, "NETHERLANDS", true, {{174, 28, 40, 255}, {255, 255, 255, 255}, {33, 70, 139, 255}}},
    };
    nlohmann::ordered_json flagList = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const Flag& f = flags[i];
        Texture t = Blank();
        // A float, because s / n on two integers would give 0 for every stripe.
        const auto n = static_cast<float>(f.stripes.size());
        for (std::size_t s = 0; s < f.stripes.size(); ++s) {
            Fill(t, f.stripes[s], [&](float x, float y) {
                const float v = f.horizontal ? y : x;
                // With three stripes the second takes 1/3 up to but not including 2/3, so each
                // sample inside the disc falls in one stripe.
                return Ellipse(0.5f, 0.5f, 0.48f, 0.48f)(x, y) && v >= s / n && v < (s + 1) / n;
            });
        }
        const std::string file = "flags/flag_" + std::to_string(f.id) + ".png";
        Save(t, out / file);
        flagList.push_back({{"id", f.id}, {"name", f.name}, {"displayOrder", i}, {"file", file}});
    }

    nlohmann::ordered_json catalogue;
    for (const char* kind : {"base", "hairstyle", "overlay", "hat"}) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        // Restarts for each kind, so displayOrder counts from 0 within its own list.
        int order = 0;
        for (const Part& p : parts) {
            if (p.kind != kind) continue;
            nlohmann::ordered_json e{{"id", p.id},
                                     {"displayOrder", order++},
                                     {"file", p.file},
                                     {"default", p.isDefault}};
            if (p.premium) e["premium"] = true;
            if (p.kind == "hat") e["pairedOverlayForMigration"] = p.pairedOverlay;
            list.push_back(std::move(e));
        }
        catalogue[std::string(kind) + "s"] = std::move(list);
    }
    catalogue["hairColors"] = hairColours;
    catalogue["flags"] = flagList;
    // ofstream makes no folders; this one exists because Save created subfolders in it.
    std::ofstream(out / "catalogue.json") << catalogue.dump(2) << '\n';
    std::printf("avatar-art: wrote %zu parts and %zu flags to %s\n", parts.size(), flags.size(),
                out.c_str());
    // The catalogue lists every part even when its picture failed; the exit code tells the
    // difference.
    return saveFailed ? 1 : 0;
}
