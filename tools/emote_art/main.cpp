// Draws one picture per image emote (ids 1000-1023 but 1011, 1100-1107) as
// a PNG of 128 x 128: a face of eyes, mouth and extras on a yellow disc, or
// a simple hand, popper or burst for the emotes that are not faces; and the
// emote menu's page button into assets/talk. Shapes are signed distances
// with a one-pixel soft edge. Deterministic.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/render/Texture.h"
#include "tools/art_common/SavePicture.h"

namespace {

namespace fs = std::filesystem;
using Engine::Color32;
using Engine::Texture;
constexpr int kSize = 128;
// A shape: the signed distance (in picture units, 0-1 across) of a point.
using Shape = std::function<float(float, float)>;

// Negative inside, zero on the rim, positive outside: Paint and the combining shapes rely on this
// sign. The lambda copies its numbers because it outlives the call.
Shape Circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
// Not a true distance: k is 1 on the rim and is scaled by the smaller radius. With radii 0.04 and
// 0.06, a point 0.01 past the long end gives 0.0067, so the edge is a little softer there. Neither
// radius may be zero.
Shape Oval(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float k = std::hypot((x - cx) / rx, (y - cy) / ry);
        return (k - 1.0f) * std::min(rx, ry);
    };
}
// The larger overshoot of the two axes counts, which keeps the corners square. The first corner
// must be the upper left one; with swapped corners no point is inside.
Shape Box(float x0, float y0, float x1, float y1) {
    return [=](float x, float y) {
        const float dx = std::max(x0 - x, x - x1), dy = std::max(y0 - y, y - y1);
        return std::max(dx, dy);
    };
}
// A ring arc around (cx, cy) of radius r and half thickness t, for the
// angles whose sine has the given sign (down: a smile, up: a frown).
Shape Arc(float cx, float cy, float r, float t, bool lowerHalf) {
    return [=](float x, float y) {
        const float ring = std::abs(std::hypot(x - cx, y - cy) - r) - t;
        // y grows downward, so the lower half is y >= cy.
        const bool side = lowerHalf ? y >= cy : y <= cy;
        // Past the cut the distance to the line y = cy takes over, so the arc's ends fade out
        // within half a pixel instead of running on round the ring.
        return side ? ring : std::max(ring, std::abs(y - cy));
    };
}
// The smaller distance wins, which joins the two shapes. Painting them as one also keeps a
// translucent colour from being laid twice where they overlap.
Shape Both(Shape a, Shape b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}

// Blends one shape over what the texture already holds, so later calls cover earlier ones and the
// texture must be filled before the first call.
void Paint(Texture& t, Color32 c, const Shape& s) {
    const float pixel = 1.0f / kSize;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Sampled at the pixel's centre, hence the half.
            const float d = s((x + 0.5f) * pixel, (y + 0.5f) * pixel);
            // Coverage falls from 1 at half a pixel inside the edge to 0 at half a pixel outside;
            // exactly on the edge it is 0.5.
            const float cover = std::clamp(0.5f - d / pixel, 0.0f, 1.0f);
            if (cover <= 0.0f) continue;
            const Color32 under = t.GetPixel(x, y);
            const float a = cover * c.a / 255.0f;
            // Adding 0.5 before the cast rounds to nearest: 255 over 0 at a = 0.5 gives 128.
            auto mix = [a](std::uint8_t top, std::uint8_t bottom) {
                return static_cast<std::uint8_t>(top * a + bottom * (1 - a) + 0.5f);
            };
            // Alpha takes the larger value, not the sum, so a translucent colour over the opaque
            // face leaves it opaque.
            t.SetPixel(x, y,
                       Color32{mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b),
                               static_cast<std::uint8_t>(std::max<float>(under.a, a * 255.0f))});
        }
    }
}

const Color32 kFace{255, 204, 64, 255};
const Color32 kDark{70, 45, 25, 255};
const Color32 kTear{90, 170, 240, 255};
const Color32 kRed{220, 60, 50, 255};
const Color32 kWhite{255, 255, 255, 255};
const Color32 kSkin{240, 190, 140, 255};

enum class Eyes { Dots, Closed, Wide, Spiral, Star, Shades, Side, Up, Cross };
enum class Mouth { Smile, Grin, Frown, Open, Flat, Smirk, Wavy, None };

// Paints the disc first, then eyes and mouth on top. Draw adds tears, brows and the like
// afterwards, so those cover the face.
void Face(Texture& t, Eyes eyes, Mouth mouth, Color32 face = kFace) {
    Paint(t, face, Circle(0.5f, 0.5f, 0.44f));
    // The eye centres lie 0.14 to either side of the middle.
    for (float ex : {0.36f, 0.64f}) {
        switch (eyes) {
            case Eyes::Dots:
                Paint(t, kDark, Oval(ex, 0.4f, 0.04f, 0.06f));
                break;
            case Eyes::Closed:
                Paint(t, kDark, Arc(ex, 0.44f, 0.06f, 0.015f, false));
                break;
            case Eyes::Wide:
                // White goes first, or it would hide the pupil.
                Paint(t, kWhite, Circle(ex, 0.4f, 0.08f));
                Paint(t, kDark, Circle(ex, 0.4f, 0.04f));
                break;
            case Eyes::Spiral:
                // The lower half of a wide ring and the upper half of one with half its radius
                // suggest the swirl.
                Paint(
                    t, kDark,
                    Both(Arc(ex, 0.4f, 0.07f, 0.012f, true), Arc(ex, 0.4f, 0.035f, 0.012f, false)));
                break;
            case Eyes::Star:
                // The bars reach 0.07 from the centre and the disc below only 0.035, so four
                // points stick out.
                Paint(t, kRed,
                      Both(Box(ex - 0.07f, 0.39f, ex + 0.07f, 0.41f),
                           Box(ex - 0.01f, 0.33f, ex + 0.01f, 0.47f)));
                Paint(t, kRed, Circle(ex, 0.4f, 0.035f));
                break;
            case Eyes::Shades:
                // Nothing per eye: the glasses are one piece and are painted after the loop.
                break;
            case Eyes::Side:
                // Both eyes shift the same way, so the face looks to the picture's right.
                Paint(t, kDark, Oval(ex + 0.03f, 0.4f, 0.04f, 0.05f));
                break;
            case Eyes::Up:
                Paint(t, kDark, Oval(ex, 0.35f, 0.04f, 0.05f));
                break;
            case Eyes::Cross:
                Paint(t, kDark,
                      Both(Box(ex - 0.06f, 0.39f, ex + 0.06f, 0.41f),
                           Box(ex - 0.01f, 0.34f, ex + 0.01f, 0.46f)));
                break;
        }
    }
    if (eyes == Eyes::Shades) {
        Paint(t, kDark, Both(Oval(0.36f, 0.41f, 0.11f, 0.07f), Oval(0.64f, 0.41f, 0.11f, 0.07f)));
        // The lenses end at x 0.47 and start again at 0.53; this bar bridges the gap.
        Paint(t, kDark, Box(0.3f, 0.37f, 0.7f, 0.39f));
    }
    switch (mouth) {
        case Mouth::Smile:
            Paint(t, kDark, Arc(0.5f, 0.58f, 0.16f, 0.018f, true));
            break;
        case Mouth::Grin:
            // The larger of two distances keeps what lies in both shapes: the disc and the half
            // plane below y = 0.6, which leaves a half disc.
            Paint(t, kDark, [](float x, float y) {
                return std::max(Circle(0.5f, 0.6f, 0.18f)(x, y), 0.6f - y);
            });
            // The teeth stay within the mouth: at y = 0.65 the half disc still spans about 0.33 to
            // 0.67.
            Paint(t, kWhite, Box(0.36f, 0.6f, 0.64f, 0.65f));
            break;
        case Mouth::Frown:
            // The ring's centre sits low, at 0.78, so its upper half peaks at 0.64, within the
            // mouth area.
            Paint(t, kDark, Arc(0.5f, 0.78f, 0.14f, 0.018f, false));
            break;
        case Mouth::Open:
            Paint(t, kDark, Oval(0.5f, 0.7f, 0.08f, 0.1f));
            break;
        case Mouth::Flat:
            Paint(t, kDark, Box(0.38f, 0.68f, 0.62f, 0.705f));
            break;
        case Mouth::Smirk:
            Paint(t, kDark, Arc(0.58f, 0.6f, 0.1f, 0.018f, true));
            break;
        case Mouth::Wavy:
            // The left arc humps up and the right one dips, with their ends level at y = 0.7.
            Paint(t, kDark,
                  Both(Arc(0.42f, 0.7f, 0.06f, 0.015f, false),
                       Arc(0.58f, 0.7f, 0.06f, 0.015f, true)));
            break;
        case Mouth::None:
            break;
    }
}

// Builds a hand from overlapping boxes of one opaque colour, so the joins don't show. An upright
// thumb shares its place with the fingers, so the thumb emotes pass 0 fingers.
void Hand(Texture& t, bool thumbUp, bool thumbDown, int fingers) {
    Paint(t, kSkin, Box(0.32f, 0.42f, 0.7f, 0.82f));
    for (int i = 0; i < fingers; ++i) {
        // Four fingers fill the palm: the last spans 0.61 to 0.68 and the palm ends at 0.7. A
        // fifth would stick out past it.
        const float x = 0.34f + i * 0.09f;
        // Odd fingers start 0.04 lower, and all run down to 0.5, into the palm that begins at
        // 0.42.
        Paint(t, kSkin, Box(x, 0.18f + (i % 2) * 0.04f, x + 0.07f, 0.5f));
    }
    if (thumbUp) Paint(t, kSkin, Box(0.4f, 0.12f, 0.52f, 0.46f));
    if (thumbDown) Paint(t, kSkin, Box(0.4f, 0.78f, 0.52f, 0.96f));
    if (!thumbUp && !thumbDown) Paint(t, kSkin, Box(0.2f, 0.5f, 0.34f, 0.6f));
}

void Burst(Texture& t, bool popper) {
    const Color32 colours[] = {
        {230, 80, 120, 255}, {80, 180, 230, 255}, {250, 200, 60, 255}, {110, 200, 120, 255}};
    for (int i = 0; i < 12; ++i) {
        // 0.5236 is a twelfth of a full turn in radians, so the twelve dots go once round.
        const float a = i * 0.5236f;
        // Radii repeat after three dots and colours after four, so no two of the twelve share
        // both. The farthest dot reaches 0.44 from the centre and stays in the picture.
        const float r = 0.3f + (i % 3) * 0.05f;
        Paint(t, colours[i % 4], Circle(0.5f + r * std::cos(a), 0.5f + r * std::sin(a), 0.04f));
    }
    if (popper) {
        Paint(t, kRed, [](float x, float y) {
            // A cone from the lower left corner toward the centre.
            const float u = (x + (1.0f - y)) * 0.7071f, v = (x - (1.0f - y)) * 0.7071f;
            // u runs along the diagonal and v across it. The cone is a point at u = 0.1 and grows
            // to a half width of 0.175 at u = 0.6, where it is cut; the picture's centre is at u =
            // 0.707. Painted last, it covers the dots it meets.
            return std::max(std::abs(v) - (u - 0.1f) * 0.35f, std::max(0.1f - u, u - 0.6f));
        });
    } else {
        Paint(t, colours[2], Circle(0.5f, 0.5f, 0.12f));
    }
}

// Returns a wholly clear picture for an id without a case, so main has to skip such ids. A new
// emote needs a case here and an id that main's loop lets through.
Texture Draw(int id) {
    Texture t(kSize, kSize);
    t.Fill(Color32{0, 0, 0, 0});
    switch (id) {
        case 1000:
            Face(t, Eyes::Wide, Mouth::Grin);
            break;
        case 1001:
            Face(t, Eyes::Dots, Mouth::Frown);
            Paint(t, kTear, Oval(0.32f, 0.55f, 0.035f, 0.07f));
            break;
        case 1002:
            Face(t, Eyes::Closed, Mouth::Open);
            Paint(t, kTear, Both(Box(0.3f, 0.46f, 0.38f, 0.9f), Box(0.62f, 0.46f, 0.7f, 0.9f)));
            break;
        case 1003:
            Face(t, Eyes::Dots, Mouth::Flat);
            Paint(t, kDark, Box(0.56f, 0.26f, 0.72f, 0.29f));
            break;
        case 1004:
            Face(t, Eyes::Closed, Mouth::Smile);
            break;
        case 1005:
            Face(t, Eyes::Closed, Mouth::Wavy);
            break;
        case 1006:
            Face(t, Eyes::Spiral, Mouth::Open);
            break;
        case 1007:
            Face(t, Eyes::Wide, Mouth::Frown);
            break;
        case 1008:
            Face(t, Eyes::Wide, Mouth::Flat);
            // Alpha 200 lets the face show through: over the yellow it gives about (243, 138,
            // 100).
            Paint(t, Color32{240, 120, 110, 200},
                  Both(Circle(0.26f, 0.56f, 0.07f), Circle(0.74f, 0.56f, 0.07f)));
            break;
        case 1009:
            Face(t, Eyes::Side, Mouth::Smirk);
            break;
        case 1010:
            Face(t, Eyes::Closed, Mouth::Grin);
            break;
        case 1012:
            Hand(t, false, false, 4);
            break;
        case 1013:
            Hand(t, false, false, 4);
            Paint(t, kDark, Arc(0.5f, 0.5f, 0.45f, 0.01f, false));
            break;
        case 1014:
            Face(t, Eyes::Up, Mouth::Flat);
            Paint(t, kSkin, Box(0.55f, 0.72f, 0.8f, 0.84f));
            break;
        case 1015:
            Face(t, Eyes::Wide, Mouth::Open);
            break;
        case 1016:
            Face(t, Eyes::Dots, Mouth::Frown, Color32{235, 90, 70, 255});
            break;
        case 1017:
            Hand(t, false, false, 2);
            break;
        case 1018:
            Hand(t, false, false, 4);
            // This box overlaps the sideways thumb, which starts at x = 0.2, so the two read as
            // one piece.
            Paint(t, kSkin, Box(0.1f, 0.3f, 0.28f, 0.7f));
            break;
        case 1019:
            Face(t, Eyes::Closed, Mouth::Flat);
            Paint(t, kTear, Both(Box(0.74f, 0.1f, 0.86f, 0.13f), Box(0.8f, 0.18f, 0.9f, 0.21f)));
            break;
        case 1020:
            Paint(t, Color32{235, 235, 235, 255}, Circle(0.5f, 0.45f, 0.36f));
            Paint(t, Color32{235, 235, 235, 255}, Box(0.36f, 0.6f, 0.64f, 0.88f));
            Paint(t, kDark, Both(Circle(0.38f, 0.45f, 0.08f), Circle(0.62f, 0.45f, 0.08f)));
            break;
        case 1021:
            Face(t, Eyes::Closed, Mouth::Grin);
            Paint(t, Color32{240, 120, 110, 160}, Circle(0.25f, 0.58f, 0.06f));
            break;
        case 1022:
            Face(t, Eyes::Closed, Mouth::Smile);
            // A triangle with its tip at the top edge, widening by 0.5 per unit of y to a half
            // width of 0.1 at y = 0.2. The face starts at y = 0.06, so it overlaps the forehead.
            Paint(t, Color32{120, 80, 220, 255}, [](float x, float y) {
                return std::max(std::abs(x - 0.5f) - (y - 0.0f) * 0.5f, std::max(-y, y - 0.2f));
            });
            break;
        case 1023:
            Face(t, Eyes::Dots, Mouth::Flat);
            break;
        case 1100:
            Burst(t, true);
            break;
        case 1101:
            Face(t, Eyes::Shades, Mouth::Smile);
            break;
        case 1102:
            Face(t, Eyes::Star, Mouth::Grin);
            break;
        case 1103:
            Hand(t, true, false, 0);
            break;
        case 1104:
            Burst(t, false);
            break;
        case 1105:
            Face(t, Eyes::Cross, Mouth::Open);
            // The second disc reaches above y = 0 and is cut off by the picture's edge.
            Paint(t, Color32{200, 200, 200, 255},
                  Both(Circle(0.4f, 0.1f, 0.1f), Circle(0.58f, 0.08f, 0.12f)));
            break;
        case 1106:
            Face(t, Eyes::Up, Mouth::Flat);
            break;
        case 1107:
            Hand(t, false, true, 0);
            break;
        default:
            break;
    }
    return t;
}

}  // namespace

// The emote menu's page button: a white chevron pointing on, its tip at the
// middle, on a blue disc.
Texture DrawNextPageButton() {
    Texture t(kSize, kSize);
    t.Fill(Color32{0, 0, 0, 0});
    const Color32 blue{41, 84, 140, 255};
    Paint(t, blue, Circle(0.5f, 0.5f, 0.46f));
    // Distance to a stroke with round ends: k is the nearest point's place along the line, clamped
    // so that points beyond an end measure to that end. The two ends must differ, or the division
    // is by zero.
    const auto segment = [](float ax, float ay, float bx, float by, float half) -> Shape {
        return [=](float x, float y) {
            const float dx = bx - ax, dy = by - ay;
            const float k =
                std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
            return std::hypot(x - (ax + k * dx), y - (ay + k * dy)) - half;
        };
    };
    // Both strokes end at (0.56, 0.5), where their round ends merge into a smooth corner.
    Paint(
        t, kWhite,
        Both(segment(0.36f, 0.26f, 0.56f, 0.5f, 0.06f), segment(0.56f, 0.5f, 0.36f, 0.74f, 0.06f)));
    return t;
}

int main(int argc, char** argv) {
    const fs::path out =
        argc > 1 ? fs::path(argv[1]) : fs::path(RUMMY_SOURCE_DIR) / "assets/emotes";
    if (!ArtTools::MakeOutputFolder(out)) return 1;
    int written = 0;
    for (int id = 1000; id <= 1107; ++id) {
        // Draw has no case for these ids and would give blank pictures. 31 ids remain, so a full
        // run reports 32 pictures with the page button.
        if ((id > 1023 && id < 1100) || id == 1011) continue;
        const fs::path path = out / ("emote_" + std::to_string(id) + ".png");
        std::string error;
        // The first failure ends the run; pictures saved before it stay on disk.
        if (!Draw(id).SavePng(path, &error)) {
            std::fprintf(stderr, "emote-art: %s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
        ++written;
    }
    // The page button beside the menu's template.
    const fs::path talk = argc > 2 ? fs::path(argv[2]) : fs::path(RUMMY_SOURCE_DIR) / "assets/talk";
    if (!ArtTools::MakeOutputFolder(talk)) return 1;
    const fs::path page = talk / "EmoteMenuNextPage.png";
    std::string error;
    if (!DrawNextPageButton().SavePng(page, &error)) {
        std::fprintf(stderr, "emote-art: %s: %s\n", page.c_str(), error.c_str());
        return 1;
    }
    ++written;
    std::printf("emote-art: %d pictures in %s and %s\n", written, out.c_str(), talk.c_str());
    return 0;
}
