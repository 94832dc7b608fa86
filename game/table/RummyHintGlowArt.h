#pragma once
// The look of the hint glows: a soft band of light just outside a card's
// edge, drawn into a texture at start (there is no glow art to load), and
// the three materials that use it: the plain hint glow, the lay-off glow and
// the red lay-off glow.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace Rummy::Table {

struct RummyHintGlowArt {
    // The glow quads are a card's size times these (the hint manager's glow
    // and lay-off glow scales); the band reaches from the card's edge to the
    // quad's edge.
    static constexpr float GLOW_X_SCALE = 1.08f;
    static constexpr float GLOW_Y_SCALE = 1.09f;
    static constexpr Engine::Color HINT_COLOR{1.0f, 0.93f, 0.45f, 1.0f};
    static constexpr Engine::Color LAYOFF_COLOR{0.55f, 1.0f, 0.6f, 1.0f};
    static constexpr Engine::Color LAYOFF_RED_COLOR{1.0f, 0.2f, 0.15f, 1.0f};

    // Opaque white where the band is brightest, clear in the middle, so the
    // glow lies over its card without hiding it.
    static std::shared_ptr<Engine::Texture> MakeGlowTexture(int width, int height);
    static RummyHintGlowArt Make();

    std::shared_ptr<Engine::Material> hint;
    std::shared_ptr<Engine::Material> layoff;
    std::shared_ptr<Engine::Material> layoffRed;
};

}  // namespace Rummy::Table
