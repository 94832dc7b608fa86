// Draws the icons of the in-game toolbar and header buttons as PNGs of
// 128 x 128 on a clear ground, from simple shapes: a grid (more games), a
// question mark (help), a trophy (goals), a play triangle, a light bulb
// (hint), a curved undo arrow, a podium with a star (leagues), a lightning
// bolt (auto-complete), a gear (settings), the help pages' page arrows and
// close cross, the lists' section arrow (a chevron pointing down, turned by the list), the seat's
// emote invitation (a speech bubble), the settings list's customization
// rows (a framed landscape, a card face, a card back), the stock counter's
// faces (turning the discard pile over, no card left), and the
// deal-type button's pictures, one per kind of deal: a
// fan of two cards whose front card carries a spade (default), a gold star
// (winning deal), a calendar page (daily deal), a number sign (numbered
// deal) or a red heart (local game). The line icons are white so that the
// templates can tint them; the cards carry their own colours. Deterministic.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CardPainter.h"
#include "engine/render/Texture.h"
#include "tools/art_common/IconShapes.h"
#include "tools/art_common/SavePicture.h"

namespace {

namespace fs = std::filesystem;
using Engine::Color32;
using Engine::Texture;

constexpr int kSize = 128;
using namespace ArtTools;

const Color32 kWhite{255, 255, 255, 255};

Shape MoreGames() {
    std::vector<Shape> cells;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const float x = 18 + static_cast<float>(col) * 34,
                        y = 18 + static_cast<float>(row) * 34;
            cells.push_back(RoundRect(x, y, x + 24, y + 24, 6));
        }
    return Union(std::move(cells));
}

// A podium of three steps with a star over the highest: the leagues entry
// that the Undo button turns into in a leagues game.
Shape Leagues() {
    std::vector<std::pair<float, float>> star;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 20.0f : 8.0f;
        const float a = (-90.0f + 36.0f * static_cast<float>(i)) * kPi / 180;
        star.emplace_back(64 + r * std::cos(a), 34 + r * std::sin(a));
    }
    return Union({Polygon(std::move(star)), RoundRect(46, 62, 82, 112, 3),
                  RoundRect(12, 78, 44, 112, 3), RoundRect(84, 90, 116, 112, 3)});
}

Shape Help() {
    return Union({Arc(64, 44, 24, 16, -90, 180), Line(64, 68, 64, 80, 16), Disc(64, 104, 10)});
}

Shape Goals() {
    // The bowl: straight sides down to a round bottom.
    const Shape bowl = Union({RoundRect(36, 16, 92, 50, 2), Disc(64, 50, 28)});
    const Shape handles = Union({Arc(36, 40, 15, 8, 90, 270), Arc(92, 40, 15, 8, -90, 90)});
    return Union({Minus(bowl, [](float, float y) { return y > 78; }), handles,
                  RoundRect(56, 74, 72, 96, 2), RoundRect(40, 94, 88, 112, 4)});
}

Shape Play() {
    return Union({Polygon({{42, 24}, {42, 104}, {106, 64}}), Line(42, 28, 42, 100, 8),
                  Line(44, 26, 102, 62, 8), Line(44, 102, 102, 66, 8)});
}

Shape Hint() {
    const Shape bulb = Union({Disc(64, 50, 34), Polygon({{42, 72}, {86, 72}, {78, 90}, {50, 90}})});
    return Union({bulb, RoundRect(48, 92, 80, 100, 3), RoundRect(50, 103, 78, 111, 3),
                  RoundRect(56, 112, 72, 118, 3)});
}

Shape Undo() {
    // A U-turn: from the arrowhead at the top left, right along the top,
    // round the right-hand side and back along the bottom.
    return Union({Arc(76, 68, 28, 14, -90, 90), RoundRect(40, 33, 77, 47, 0),
                  RoundRect(50, 89, 77, 103, 0), Line(50, 96, 48, 96, 14),
                  Polygon({{14, 40}, {46, 16}, {46, 64}})});
}

Shape AutoComplete() {
    return Polygon({{78, 8}, {30, 72}, {60, 72}, {46, 120}, {98, 52}, {68, 52}, {84, 8}});
}

Shape Gear() {
    const float cx = 64, cy = 64;
    const Shape body = [=](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        const float r = std::sqrt(dx * dx + dy * dy);
        if (r <= 40) return true;
        if (r > 54) return false;
        // Eight teeth, each a band across the tooth's axis that narrows outwards.
        const float step = 2 * kPi / 8;
        float a = std::atan2(dy, dx);
        a -= step * std::round(a / step);
        const float across = std::fabs(r * std::sin(a));
        return across <= 11 - (r - 40) * 0.2f;
    };
    return Minus(body, Disc(cx, cy, 17));
}

const Color32 kCardEdge{40, 44, 70, 255};

// A mark on the front card, in the card's upright frame (the card spans
// 34..94 by 20..108); each part is painted in turn.
using Mark = std::vector<std::pair<Shape, Color32>>;

Mark Heart() {
    return {
        {Union({Disc(57, 58, 9), Disc(73, 58, 9), Polygon({{49.5f, 62}, {80.5f, 62}, {65, 82}})}),
         {210, 30, 45, 255}}};
}

Mark Spade() {
    return {{Union({Disc(57, 66, 9), Disc(73, 66, 9), Polygon({{49.5f, 62}, {80.5f, 62}, {65, 42}}),
                    Polygon({{65, 64}, {57, 84}, {73, 84}})}),
             {30, 30, 40, 255}}};
}

Mark Star() {
    std::vector<std::pair<float, float>> points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 22.0f : 9.0f;
        const float a = (-90.0f + 36.0f * static_cast<float>(i)) * kPi / 180;
        points.emplace_back(65 + r * std::cos(a), 65 + r * std::sin(a));
    }
    return {{Polygon(std::move(points)), {235, 170, 20, 255}}};
}

Mark CalendarPage() {
    std::vector<Shape> days;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            const float x = 52 + static_cast<float>(col) * 9.5f,
                        y = 61 + static_cast<float>(row) * 9;
            days.push_back(RoundRect(x, y, x + 6, y + 6, 1));
        }
    return {{RoundRect(46, 44, 84, 84, 4), {210, 30, 45, 255}},
            {RoundRect(49, 55, 81, 81, 2), {250, 250, 252, 255}},
            {Union(std::move(days)), kCardEdge}};
}

Mark NumberSign() {
    return {{Union({Line(60, 46, 55, 82, 6), Line(75, 46, 70, 82, 6), Line(48, 57, 82, 57, 6),
                    Line(47, 71, 81, 71, 6)}),
             {60, 90, 170, 255}}};
}

// Two cards fanned from their bottom corners, the front one with its mark.
void Cards(Texture& t, const Mark& mark) {
    const Color32 face{250, 250, 252, 255}, back{60, 90, 170, 255};
    const auto card = [](float inset) {
        return RoundRect(34 + inset, 20 + inset, 94 - inset, 108 - inset, 9 - inset);
    };
    const float pivotX = 64, pivotY = 118;
    Fill(t, Turned(card(0), pivotX, pivotY, -14), kCardEdge);
    Fill(t, Turned(card(4), pivotX, pivotY, -14), back);
    Fill(t, Turned(card(0), pivotX, pivotY, 12), kCardEdge);
    Fill(t, Turned(card(4), pivotX, pivotY, 12), face);
    for (const auto& [shape, colour] : mark) Fill(t, Turned(shape, pivotX, pivotY, 12), colour);
}

// A chevron pointing right, or left when mirrored.
Shape PageArrow(bool left) {
    const float tip = left ? 40 : 88, back = left ? 80 : 48;
    return Union({Line(back, 24, tip, 64, 18), Line(tip, 64, back, 104, 18)});
}

// A chevron pointing down.
Shape DownArrow() {
    return Union({Line(24, 44, 64, 84, 18), Line(64, 84, 104, 44, 18)});
}

// A speech bubble with its tail at the lower left.
Shape SpeechBubble() {
    return Union({RoundRect(14, 18, 114, 88, 22), Polygon({{30, 80}, {58, 80}, {26, 112}})});
}

Shape Cross() {
    return Union({Line(34, 34, 94, 94, 18), Line(94, 34, 34, 94, 18)});
}

// The settings list's customization rows: a framed landscape with a sun
// (the table's background), a card's face with a spade, and a card's back
// with its lattice.
Shape Background() {
    const Shape frame = Minus(RoundRect(8, 20, 120, 108, 10), RoundRect(18, 30, 110, 98, 4));
    const Shape hills = Polygon({{18, 98}, {50, 52}, {72, 80}, {86, 64}, {110, 94}, {110, 98}});
    return Union({frame, hills, Disc(88, 46, 9)});
}

Shape CardOutline() {
    return Minus(RoundRect(30, 10, 98, 118, 10), RoundRect(38, 18, 90, 110, 5));
}

Shape CardFace() {
    const Shape spade =
        Union({Disc(54, 66, 12), Disc(74, 66, 12), Polygon({{43, 61}, {85, 61}, {64, 36}}),
               Polygon({{64, 64}, {53, 92}, {75, 92}})});
    return Union({CardOutline(), spade});
}

Shape CardBack() {
    const Shape inner = RoundRect(44, 24, 84, 104, 3);
    const Shape lattice = [inner](float x, float y) {
        if (!inner(x, y)) return false;
        const auto band = [](float v) {
            const float m = std::fmod(v + 1024.0f, 14.0f);
            return m < 3.0f;
        };
        return band(x + y) || band(x - y);
    };
    return Union({CardOutline(), lattice});
}

// The stock's counter faces: two arrows chasing round a circle (the discard
// pile can be turned over into the stock) and a card struck through (no card
// left to draw).
Shape ArrowHeadAt(float cx, float cy, float radius, float degrees) {
    const float a = degrees * kPi / 180;
    const float px = cx + radius * std::cos(a), py = cy - radius * std::sin(a);
    // Onwards counter-clockwise on screen, and outwards from the centre.
    const float tx = -std::sin(a), ty = -std::cos(a), nx = std::cos(a), ny = -std::sin(a);
    return Polygon(
        {{px + 20 * tx, py + 20 * ty}, {px + 17 * nx, py + 17 * ny}, {px - 17 * nx, py - 17 * ny}});
}

Shape StockRecycle() {
    return Union({Arc(64, 64, 36, 14, 30, 150), ArrowHeadAt(64, 64, 36, 150),
                  Arc(64, 64, 36, 14, 210, 330), ArrowHeadAt(64, 64, 36, 330)});
}

Shape StockOutOfCards() {
    const Shape card = Minus(RoundRect(34, 14, 94, 114, 10), RoundRect(42, 22, 86, 106, 5));
    return Union({card, Line(22, 108, 106, 20, 12)});
}

bool Save(const Texture& t, const fs::path& file) {
    return ArtTools::SavePicture(t, file);
}

bool Draw(const fs::path& file, const Shape& shape) {
    Texture t(kSize, kSize);
    Fill(t, shape, kWhite);
    return Save(t, file);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path out =
        argc > 1 ? fs::path(argv[1]) : fs::path(RUMMY_SOURCE_DIR) / "assets" / "shell" / "icons";
    if (!ArtTools::MakeOutputFolder(out)) return 1;
    const std::pair<const char*, Shape> icons[] = {
        {"toolbar_more_games.png", MoreGames()},
        {"toolbar_help.png", Help()},
        {"toolbar_goals.png", Goals()},
        {"toolbar_play.png", Play()},
        {"toolbar_hint.png", Hint()},
        {"toolbar_undo.png", Undo()},
        {"toolbar_leagues.png", Leagues()},
        {"toolbar_auto_complete.png", AutoComplete()},
        {"header_settings.png", Gear()},
        {"help_page_left.png", PageArrow(true)},
        {"help_page_right.png", PageArrow(false)},
        {"help_close.png", Cross()},
        {"list_header_arrow.png", DownArrow()},
        {"emote_bubble.png", SpeechBubble()},
        {"settings_background.png", Background()},
        {"settings_card_face.png", CardFace()},
        {"settings_card_back.png", CardBack()},
        {"stock_recycle.png", StockRecycle()},
        {"stock_out_of_cards.png", StockOutOfCards()},
    };
    bool ok = true;
    for (const auto& [name, shape] : icons) ok = Draw(out / name, shape) && ok;
    // The deal-type pictures, in the order of the header's image bank.
    const std::pair<const char*, Mark> deals[] = {
        {"header_deal_default.png", Spade()},      {"header_deal_winning.png", Star()},
        {"header_deal_daily.png", CalendarPage()}, {"header_deal_numbered.png", NumberSign()},
        {"header_deal_local.png", Heart()},
    };
    for (const auto& [name, mark] : deals) {
        Texture cards(kSize, kSize);
        Cards(cards, mark);
        ok = Save(cards, out / name) && ok;
    }
    return ok ? 0 : 1;
}
