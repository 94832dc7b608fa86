// Draws the card action buttons' faces as PNGs of 192 x 104 on a clear
// ground: a rounded button in the action's colour, lit along its top, with
// the action's sign in its left part (the label takes the right part). The
// signs: an arrow down onto a tray (discard), two opposed arrows (joker
// swap), a run of three cards (meld; one colour per hand meld, the hue of
// that meld's bar under its cards, assets/table/meld_bars.json: red, green,
// blue) and a card with a plus (lay-off).
// The button template tints the faces a little grey, so that a refused
// action, which shows no face, reads as a plain grey button; the colours
// here are drawn that much brighter. Deterministic.
#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "tools/art_common/IconShapes.h"
#include "tools/art_common/SavePicture.h"

namespace {

namespace fs = std::filesystem;
using namespace ArtTools;

constexpr int kWidth = 192, kHeight = 104;
const Color32 kWhite{255, 255, 255, 255};
const Color32 kEdge{30, 34, 52, 255};
const Color32 kShine{255, 255, 255, 56};

// A playing card's outline and face, upright, from its top left corner.
void Card(Texture& t, float x, float y, float w, float h) {
    Fill(t, RoundRect(x, y, x + w, y + h, 5), kEdge);
    Fill(t, RoundRect(x + 2.5f, y + 2.5f, x + w - 2.5f, y + h - 2.5f, 3), kWhite);
}

Shape DiscardSign() {
    return Union({Line(42, 20, 42, 52, 12), Polygon({{22, 48}, {62, 48}, {42, 72}}),
                  RoundRect(18, 78, 66, 87, 4)});
}

Shape SwapSign() {
    return Union({Line(18, 36, 54, 36, 9), Polygon({{50, 24}, {70, 36}, {50, 48}}),
                  Line(30, 68, 66, 68, 9), Polygon({{34, 56}, {14, 68}, {34, 80}})});
}

Shape PlusSign() {
    return Union({Line(60, 52, 76, 52, 8), Line(68, 44, 68, 60, 8)});
}

// The face with its sign: shapes painted white, cards painted by `cards`.
bool Draw(const fs::path& file, Color32 colour, const Shape& sign, void (*cards)(Texture&)) {
    Texture t(kWidth, kHeight);
    Fill(t, RoundRect(2, 2, kWidth - 2, kHeight - 2, 24), kEdge);
    Fill(t, RoundRect(6, 6, kWidth - 6, kHeight - 6, 20), colour);
    Fill(t, RoundRect(12, 10, kWidth - 12, kHeight * 0.45f, 14), kShine);
    if (cards) cards(t);
    if (sign) Fill(t, sign, kWhite);
    return SavePicture(t, file);
}

void MeldCards(Texture& t) {
    Card(t, 12, 30, 24, 36);
    Card(t, 28, 34, 24, 36);
    Card(t, 44, 38, 24, 36);
}

void LayoffCard(Texture& t) {
    Card(t, 16, 26, 32, 50);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path out =
        argc > 1 ? fs::path(argv[1]) : fs::path(RUMMY_SOURCE_DIR) / "assets" / "table" / "hud";
    if (!MakeOutputFolder(out)) return 1;
    struct Face {
        const char* name;
        Color32 colour;
        Shape sign;
        void (*cards)(Texture&);
    };
    const Face faces[] = {
        {"card_action_discard.png", {250, 96, 70, 255}, DiscardSign(), nullptr},
        {"card_action_swap.png", {180, 100, 240, 255}, SwapSign(), nullptr},
        {"card_action_meld_one.png", {255, 70, 70, 255}, nullptr, &MeldCards},
        {"card_action_meld_two.png", {70, 230, 90, 255}, nullptr, &MeldCards},
        {"card_action_meld_three.png", {80, 120, 255, 255}, nullptr, &MeldCards},
        {"card_action_layoff.png", {255, 185, 45, 255}, PlusSign(), &LayoffCard},
    };
    bool ok = true;
    for (const auto& f : faces) ok = Draw(out / f.name, f.colour, f.sign, f.cards) && ok;
    return ok ? 0 : 1;
}
