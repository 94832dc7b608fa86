// Draws the card art: for each size folder ("1x" 67x100, "2x" 102x152, "3x"
// 188x280) three face sets (every rank and suit, with two jokers "t1" and
// "t2"), three backs and a shadow, plus three table backgrounds, as PNGs;
// and the dark-mode trio (a face set on dark paper, a charcoal back and a
// slate felt) beside them.
// Usage: card-art <output folder>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "CardPainter.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"
#include "tools/art_common/SavePicture.h"

namespace fs = std::filesystem;
using Engine::Color32;
using Engine::Texture;
using Engine::Text::FontFace;

namespace {

struct Size {
    const char* folder;
    int width;
    int height;
};
// Faces, backs and shadows are laid out in fractions of the width and height, so a further size
// needs just an entry here. The folder name becomes the first part of the output path.
constexpr Size kSizes[] = {{"1x", 67, 100}, {"2x", 102, 152}, {"3x", 188, 280}};

// The letters name the files and the glyphs draw the pips. Both share the suit index with
// FaceStyle::suitColours, so the order of the three has to change together.
constexpr char kSuitLetters[] = {'s', 'd', 'c', 'h'};
constexpr char32_t kSuitGlyphs[] = {U'\u2660', U'\u2666', U'\u2663', U'\u2665'};

// One face set: its folder name, index font and colours. The font is borrowed, and the library in
// main that hands it out must outlive the style.
struct FaceStyle {
    const char* bundle;
    const FontFace* indexFont;
    // Spades, diamonds, clubs, hearts.
    Color32 suitColours[4];
    Color32 paper;
    // The index takes this share of the card height.
    float indexScale;
};

// The empty entry at 0 lets ranks 1 to 13 index the table directly. There is no range check, so
// callers must stay within it.
const char32_t* RankText(int rank) {
    static const char32_t* texts[] = {U"",  U"A", U"2", U"3",  U"4", U"5", U"6",
                                      U"7", U"8", U"9", U"10", U"J", U"Q", U"K"};
    return texts[rank];
}

// Pip centres of the number cards, in fractions of the pip area.
struct Pip {
    // y runs from 0 at the top of the area to 1 at the bottom, x from the left column to the right
    // one.
    float x, y;
};
// Covers ranks 2 to 10; others get an empty list, as DrawFace handles the ace and the court cards
// itself. Pips below the middle are drawn upside down there, so the y values decide the
// orientation too.
std::vector<Pip> PipLayout(int rank) {
    const float L = 0.0f, C = 0.5f, R = 1.0f;
    switch (rank) {
        case 2:
            return {{C, 0}, {C, 1}};
        case 3:
            return {{C, 0}, {C, 0.5f}, {C, 1}};
        case 4:
            return {{L, 0}, {R, 0}, {L, 1}, {R, 1}};
        case 5:
            return {{L, 0}, {R, 0}, {C, 0.5f}, {L, 1}, {R, 1}};
        case 6:
            return {{L, 0}, {R, 0}, {L, 0.5f}, {R, 0.5f}, {L, 1}, {R, 1}};
        case 7:
            return {{L, 0}, {R, 0}, {C, 0.25f}, {L, 0.5f}, {R, 0.5f}, {L, 1}, {R, 1}};
        case 8:
            return {{L, 0}, {R, 0}, {C, 0.25f}, {L, 0.5f}, {R, 0.5f}, {C, 0.75f}, {L, 1}, {R, 1}};
        case 9:
            return {{L, 0},        {R, 0},        {L, 1.0f / 3}, {R, 1.0f / 3}, {C, 0.5f},
                    {L, 2.0f / 3}, {R, 2.0f / 3}, {L, 1},        {R, 1}};
        case 10:
            // The side columns have four pips at thirds. The two centre pips sit at 1/6 and 5/6,
            // halfway between the outer two rows at either end.
            return {{L, 0},        {R, 0},        {C, 1.0f / 6}, {L, 1.0f / 3}, {R, 1.0f / 3},
                    {L, 2.0f / 3}, {R, 2.0f / 3}, {C, 5.0f / 6}, {L, 1},        {R, 1}};
        default:
            return {};
    }
}

// The border is what remains visible of a full-size rectangle once a smaller one in the paper
// colour lies on top.
void CardBlank(CardArt::CardPainter& p, const Size& s, Color32 border, Color32 paper) {
    const float r = static_cast<float>(s.height) * 0.06f;
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    p.RoundedRect(0, 0, w, h, r, border);
    // At least one pixel, so the border survives at the small size: height 100 would give 0.67,
    // while 280 gives 1.87.
    const float inset = std::max(1.0f, h / 150.0f);
    // Taking the inset off the radius as well keeps the two corner arcs concentric, so the border
    // is equally wide round the bend.
    p.RoundedRect(inset, inset, w - inset, h - inset, r - inset, paper);
}

// For a joker, suit is not used and rank is the joker's number, 1 or 2. Otherwise suit is 0 to 3
// and rank 1 to 13.
Texture DrawFace(const FaceStyle& style, const FontFace& pips, const Size& s, int suit, int rank,
                 bool joker) {
    Texture t(s.width, s.height);
    CardArt::CardPainter p(t);
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    CardBlank(p, s, {90, 90, 90, 255}, style.paper);
    // Joker 2 takes the hearts' colour and joker 1 the spades', so the two can be told apart in
    // each style.
    const Color32 ink =
        joker ? (rank == 2 ? style.suitColours[3] : style.suitColours[0]) : style.suitColours[suit];
    // Font sizes are whole pixels and the cast rounds down: 280 x 0.17 = 47.6 becomes 47.
    const int indexSize = static_cast<int>(h * style.indexScale);
    // Centre of the corner index. The opposite corner uses (w - ix, h - iy) turned upside down, so
    // the indexes read the same after a half turn.
    const float ix = w * 0.16f, iy = h * 0.12f;
    if (joker) {
        p.Text(*style.indexFont, U"J", indexSize, ix, iy, ink);
        p.Text(*style.indexFont, U"J", indexSize, w - ix, h - iy, ink, true);
        p.Text(pips, U"\u2605", static_cast<int>(h * 0.42f), w / 2, h * 0.44f, ink);
        p.Text(*style.indexFont, U"JOKER", static_cast<int>(h * 0.12f), w / 2, h * 0.78f, ink);
        // Leaves before the suit is looked up; what follows is for ordinary cards.
        return t;
    }
    const std::u32string pip(1, kSuitGlyphs[suit]);
    const int smallPip = static_cast<int>(h * style.indexScale * 0.8f);
    p.Text(*style.indexFont, RankText(rank), indexSize, ix, iy, ink);
    // The small pip sits just under under the rank, at a distance tied to the index size, so a
    // style with a larger index moves it down as well.
    p.Text(pips, pip, smallPip, ix, iy + h * style.indexScale * 0.95f, ink);
    p.Text(*style.indexFont, RankText(rank), indexSize, w - ix, h - iy, ink, true);
    p.Text(pips, pip, smallPip, w - ix, h - iy - h * style.indexScale * 0.95f, ink, true);
    if (rank == 1) {
        p.Text(pips, pip, static_cast<int>(h * 0.45f), w / 2, h / 2, ink);
    } else if (rank >= 11) {
        // Court cards: a large letter over a large pip, in a frame.
        p.RoundedRect(w * 0.3f, h * 0.2f, w * 0.7f, h * 0.8f, w * 0.05f, {ink.r, ink.g, ink.b, 40});
        // Letter and pip come after the frame, whose alpha of 40 makes it a faint tint of the same
        // ink behind them.
        p.Text(*style.indexFont, RankText(rank), static_cast<int>(h * 0.3f), w / 2, h * 0.38f, ink);
        p.Text(pips, pip, static_cast<int>(h * 0.22f), w / 2, h * 0.66f, ink);
    } else {
        // The pip area is the middle 32% of the width and 56% of the height, which keeps the pips
        // away from the corner indexes.
        const float areaX0 = w * 0.34f, areaX1 = w * 0.66f, areaY0 = h * 0.22f, areaY1 = h * 0.78f;
        // Nine and ten put four rows in the area instead of at most three in a side column, so
        // rows are about 0.19 h apart instead of 0.28 h and the pips have to shrink.
        const int size = static_cast<int>(h * (rank >= 9 ? 0.14f : 0.16f));
        for (const Pip& pp : PipLayout(rank)) {
            const float x = areaX0 + (areaX1 - areaX0) * pp.x,
                        y = areaY0 + (areaY1 - areaY0) * pp.y;
            // Only pips strictly below the middle are turned; one at exactly 0.5 stays upright.
            p.Text(pips, pip, size, x, y, ink, pp.y > 0.5f);
        }
    }
    return t;
}

// pattern is 0 to 3 and picks both the base colour and the motif. 2 and 3 share the rings and
// differ in colour.
Texture DrawBack(const Size& s, int pattern) {
    Texture t(s.width, s.height);
    CardArt::CardPainter p(t);
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    const Color32 base[] = {
        {30, 60, 170, 255}, {170, 30, 40, 255}, {20, 110, 60, 255}, {44, 46, 54, 255}};
    CardBlank(p, s, {255, 255, 255, 255}, base[pattern]);
    const float m = w * 0.1f;
    const Color32 light{255, 255, 255, 90};
    // The motif's step follows the card height in both directions, so cells are square. At 188 x
    // 280 the step is 23.3 and the margin 18.8, which gives 6 columns and 10 rows.
    const float step = h / 12.0f;
    for (float y = m + step / 2; y < h - m; y += step) {
        for (float x = m + step / 2; x < w - m; x += step) {
            switch (pattern) {
                case 0:  // diamonds lattice
                    p.RoundedRect(x - step * 0.3f, y - step * 0.3f, x + step * 0.3f,
                                  y + step * 0.3f, step * 0.1f, light);
                    break;
                case 1:  // dots
                    p.Circle(x, y, step * 0.28f, light);
                    break;
                default:  // rings
                    p.Circle(x, y, step * 0.4f, light);
                    // Covers the middle of the light disc with the opaque base colour, and what is
                    // left is a ring. The larger circle has to be drawn first.
                    p.Circle(x, y, step * 0.2f, base[pattern]);
                    break;
            }
        }
    }
    // Two thin lines, near the top and the bottom, half a margin in. They are at least one pixel
    // thick, and a radius of 0 leaves their ends square.
    p.RoundedRect(m * 0.5f, m * 0.5f, w - m * 0.5f, m * 0.5f + std::max(1.0f, h / 100), 0,
                  {255, 255, 255, 200});
    p.RoundedRect(m * 0.5f, h - m * 0.5f - std::max(1.0f, h / 100), w - m * 0.5f, h - m * 0.5f, 0,
                  {255, 255, 255, 200});
    return t;
}

// A soft dark frame around a card-sized hole, a little larger than the card.
Texture DrawShadow(const Size& s) {
    const int w = static_cast<int>(s.width * 1.2f), h = static_cast<int>(s.height * 1.15f);
    Texture t(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float edge = fh * 0.07f;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Distance from the pixel's centre to the nearest side of the picture.
            const float d = std::min({static_cast<float>(x) + 0.5f, fw - x - 0.5f,
                                      static_cast<float>(y) + 0.5f, fh - y - 0.5f});
            const float a = std::clamp(d / edge, 0.0f, 1.0f);
            // Squaring makes the alpha rise gently from the rim: halfway through the edge band it
            // is 0.25 x 110, stored as 27. From the inner end of the band to the centre it stays
            // at 110.
            t.SetPixel(x, y, {0, 0, 0, static_cast<std::uint8_t>(a * a * 110)});
        }
    }
    return t;
}

// kind is 0 to 3 and picks the base colour as well as the noise seed.
Texture DrawBackground(int kind) {
    constexpr int kSize = 256;
    Texture t(kSize, kSize);
    const Color32 base[] = {
        {24, 96, 52, 255}, {22, 52, 104, 255}, {104, 30, 36, 255}, {34, 38, 46, 255}};
    // A fixed start value gives the same picture on each run, and adding kind gives the four felts
    // different noise. Unsigned arithmetic wraps, which the generator below relies on.
    std::uint32_t seed = 12345u + static_cast<std::uint32_t>(kind);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // Takes the top byte because the low bits of such a generator repeat after short
            // cycles. The result lies between -8 and 8.
            const int noise = static_cast<int>((seed >> 24) % 17) - 8;
            const float dx = (x - kSize / 2) / float(kSize), dy = (y - kSize / 2) / float(kSize);
            // Darkens towards the rim: 0 at the centre, -15 at the middle of a side and -30 in a
            // corner, where dx and dy are both about a half.
            const int vignette = static_cast<int>(-60 * (dx * dx + dy * dy));
            // The three channels get the same offset, so the noise changes the brightness by equal
            // steps. The sum is an int, so it can go below 0 or above 255 before the clamp brings
            // it back.
            auto c = [&](std::uint8_t v) {
                return static_cast<std::uint8_t>(std::clamp(v + noise + vignette, 0, 255));
            };
            t.SetPixel(x, y, {c(base[kind].r), c(base[kind].g), c(base[kind].b), 255});
        }
    }
    return t;
}

// The folder must exist before the picture is written; if it can't be made, the save is not tried
// and the result is false.
bool Save(const Texture& t, const fs::path& path) {
    return ArtTools::MakeOutputFolder(path.parent_path()) && ArtTools::SavePicture(t, path);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: card-art <output folder>\n");
        return 2;
    }
    const fs::path out = argv[1];
    // Owns the fonts whose faces the styles below point to, so it must live until the last card is
    // drawn.
    Engine::Text::FontLibrary fonts;
    std::string error;
    auto* sans = fonts.AddFont("Sans", {"DejaVuSans.ttf"}, &error);
    auto* sansBold = fonts.AddFont("SansBold", {"DejaVuSans-Bold.ttf"}, &error);
    auto* serifBold = fonts.AddFont("SerifBold", {"DejaVuSerif-Bold.ttf"}, &error);
    auto* condensed = fonts.AddFont("Condensed", {"DejaVuSansCondensed-Bold.ttf"}, &error);
    // The four fonts are required up front, so a missing one ends the run before a file is
    // written.
    if (!sans || !sansBold || !serifBold || !condensed) {
        std::fprintf(stderr, "card-art: fonts: %s\n", error.c_str());
        return 1;
    }
    // The styles share this face for suit pips and the joker's star, so those shapes are the same
    // in each set; just the index lettering changes.
    const FontFace& pips = sans->Face(Engine::Text::FontStyle::Regular);
    const Color32 black{20, 20, 20, 255}, red{200, 16, 32, 255};
    const FaceStyle styles[] = {
        {"faces_classic",
         &serifBold->Face(Engine::Text::FontStyle::Regular),
         {black, red, black, red},
         {252, 252, 248, 255},
         0.17f},
        {"faces_fourcolor",
         &sansBold->Face(Engine::Text::FontStyle::Regular),
         {black, {20, 70, 200, 255}, {16, 128, 40, 255}, red},
         {255, 255, 255, 255},
         0.17f},
        {"faces_bigindex",
         &condensed->Face(Engine::Text::FontStyle::Regular),
         {black, red, black, red},
         {246, 240, 226, 255},
         0.24f},
        // Dark mode: light ink on charcoal paper.
        {"faces_dark",
         &serifBold->Face(Engine::Text::FontStyle::Regular),
         {{228, 228, 232, 255}, {255, 110, 110, 255}, {228, 228, 232, 255}, {255, 110, 110, 255}},
         {40, 42, 48, 255},
         0.17f},
    };
    bool ok = true;
    // Per size this makes 4 x (52 + 2) = 216 faces, 4 backs and a shadow, 221 files; with three
    // sizes and 4 backgrounds that is 667. A king of hearts ends up at 3x/faces_classic/h13.png.
    // Unlike &&, the &= below still calls Save after a failure, so the remaining files are written
    // and the exit code reports the problem.
    for (const Size& size : kSizes) {
        const fs::path folder = out / size.folder;
        for (const FaceStyle& style : styles) {
            for (int suit = 0; suit < 4; ++suit)
                for (int rank = 1; rank <= 13; ++rank)
                    ok &= Save(
                        DrawFace(style, pips, size, suit, rank, false),
                        folder / style.bundle /
                            (std::string(1, kSuitLetters[suit]) + std::to_string(rank) + ".png"));
            for (int joker = 1; joker <= 2; ++joker)
                ok &= Save(DrawFace(style, pips, size, 0, joker, true),
                           folder / style.bundle / ("t" + std::to_string(joker) + ".png"));
        }
        // Same order as the base colours in DrawBack, since b is used for both. The name serves as
        // folder and as file name.
        const char* backs[] = {"back_blue", "back_red", "back_green", "back_dark"};
        for (int b = 0; b < 4; ++b)
            ok &= Save(DrawBack(size, b), folder / backs[b] / (std::string(backs[b]) + ".png"));
        ok &= Save(DrawShadow(size), folder / "shadow_soft" / "shadow_soft.png");
    }
    // Backgrounds don't depend on the card size, so they are drawn once, outside the size folders.
    // The order has to match the base colours in DrawBackground.
    const char* backgrounds[] = {"felt_green", "felt_blue", "felt_red", "felt_dark"};
    for (int b = 0; b < 4; ++b)
        ok &= Save(DrawBackground(b), out / "backgrounds" / (std::string(backgrounds[b]) + ".png"));
    return ok ? 0 : 1;
}
