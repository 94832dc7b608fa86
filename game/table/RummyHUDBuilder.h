#pragma once
// Builds the HUD in code: the overlay canvas with its camera, the seat
// containers with their avatar and score items, the controls, the deal
// intro's overlays, the turn-countdown label and the card action buttons'
// template. The look (colours, sizes of the parts inside a seat) comes from
// "hud.json" under the table's assets; the layout values from the table.
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "ui/layout/KVTLayout.h"

namespace Engine {
class Camera;
class World;
}  // namespace Engine
namespace Engine::UI {
class Canvas;
}

namespace Rummy::Table {

class RummyHUDManager;
class RummyPlayfield;

// The HUD's look, as data (the sort, undo and go-out buttons, the card
// action buttons and the stock counter draw as their screen templates say).
struct RummyHUDStyle {
    Engine::Color seatBackground{0.05f, 0.12f, 0.08f, 0.85f};
    Engine::Color seatGlow{1.0f, 0.85f, 0.2f, 1.0f};
    Engine::Color seatAvatars[4] = {{0.85f, 0.45f, 0.2f, 1},
                                    {0.3f, 0.55f, 0.9f, 1},
                                    {0.75f, 0.3f, 0.75f, 1},
                                    {0.3f, 0.75f, 0.7f, 1}};
    Engine::Color scoreText{1, 1, 1, 1};
    Engine::Color versusBackground{0, 0, 0, 0.6f};
    // The glow's margin around the seat, a share of its size.
    float glowMargin = 0.08f;
    // Buttons' size in canvas units per unit of the shorter screen side.
    float buttonSizeShare = 0.09f;

    // A JSON object of the fields above: colours as [r, g, b, a].
    static std::optional<RummyHUDStyle> FromJson(std::string_view text,
                                                 std::string* error = nullptr);
    static std::optional<RummyHUDStyle> LoadFile(const std::string& path,
                                                 std::string* error = nullptr);
};

class RummyHUDBuilder {
public:
    // The layer of the app's screens' overlay canvas; the table's camera is
    // kept off it.
    static constexpr int HUD_LAYER = 5;
    // The layer of the table's own HUD canvas (seats, sort and undo buttons),
    // apart from the screens', so that each overlay camera draws its own
    // canvas only: the screens' dims then lie over the HUD once, as over the
    // table.
    static constexpr int TABLE_HUD_LAYER = 4;

    // An overlay canvas on the layer, drawn by a camera of its own (which
    // sees that layer only) after the table's.
    static Engine::UI::Canvas& CreateOverlayCanvas(Engine::World& world,
                                                   Engine::Camera* tableCamera,
                                                   int layer = HUD_LAYER);
    // The layout of the screen now: the table's device class and the
    // screen's orientation. The HUD's controls show its element.
    static KVT::UI::KVTLayout LayoutForScreen(const Engine::World& world, bool tablet);
    // The HUD under the canvas, bound to the table and laid out with it; its
    // controls come from the screen templates under "table/hud" of the
    // world's resources.
    static RummyHUDManager& Create(Engine::UI::Canvas& canvas, RummyPlayfield& table,
                                   const RummyHUDStyle& style = {});
};

}  // namespace Rummy::Table
