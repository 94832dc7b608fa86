// Draws the sort button's faces as PNGs of 128 x 128 on a clear ground: a
// two-by-two grid of glyphs, the suit signs (spade and heart over club and
// diamond, black and red) for sorting by suit, and A 2 over 3 4 in dark ink
// for sorting by rank. Deterministic for a given font.
#include <cstdio>
#include <filesystem>
#include <string>

#include "CardPainter.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"
#include "tools/art_common/SavePicture.h"

namespace {

namespace fs = std::filesystem;
using Engine::Color32;
using Engine::Texture;
constexpr int kSize = 128;

struct Glyph {
    const char32_t* text;
    Color32 colour;
};

// Four glyphs, one in the middle of each quarter, reading left to right and
// top to bottom.
bool Draw(const fs::path& file, const Engine::Text::FontFace& face, const Glyph (&glyphs)[4]) {
    Texture t(kSize, kSize);
    CardArt::CardPainter p(t);
    const float quarter = kSize / 4.0f;
    for (int i = 0; i < 4; ++i)
        p.Text(face, glyphs[i].text, static_cast<int>(kSize * 0.42f),
               quarter * static_cast<float>(1 + 2 * (i % 2)),
               quarter * static_cast<float>(1 + 2 * (i / 2)), glyphs[i].colour);
    return ArtTools::SavePicture(t, file);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path out =
        argc > 1 ? fs::path(argv[1]) : fs::path(RUMMY_SOURCE_DIR) / "assets" / "table" / "hud";
    if (!ArtTools::MakeOutputFolder(out)) return 1;
    Engine::Text::FontLibrary fonts;
    std::string error;
    auto* sans = fonts.AddFont("Sans", {"DejaVuSans.ttf"}, &error);
    auto* bold = fonts.AddFont("SansBold", {"DejaVuSans-Bold.ttf"}, &error);
    if (!sans || !bold) {
        std::fprintf(stderr, "sort-button-art: fonts: %s\n", error.c_str());
        return 1;
    }
    const Color32 black{25, 25, 30, 255}, red{200, 20, 35, 255};
    const Glyph suits[4] = {
        {U"\u2660", black}, {U"\u2665", red}, {U"\u2663", black}, {U"\u2666", red}};
    const Glyph ranks[4] = {{U"A", black}, {U"2", black}, {U"3", black}, {U"4", black}};
    const bool ok =
        Draw(out / "sort_by_suit.png", sans->Face(Engine::Text::FontStyle::Regular), suits) &&
        Draw(out / "sort_by_rank.png", bold->Face(Engine::Text::FontStyle::Regular), ranks);
    return ok ? 0 : 1;
}
