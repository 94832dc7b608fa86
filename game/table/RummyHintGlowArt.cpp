/*
 * Draws a white glow texture pixel by pixel, with the glow held in the alpha channel, and wraps it
 * in three alpha-blended materials that share that one texture and differ in name and tint.
 */
#include "game/table/RummyHintGlowArt.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace Rummy::Table {

std::shared_ptr<Engine::Texture> RummyHintGlowArt::MakeGlowTexture(int width, int height) {
    auto texture = std::make_shared<Engine::Texture>(width, height, "HintGlow");
    // The card's edge inside the quad, in pixels from the quad's edge.
    const float bandX = width * (1.0f - 1.0f / GLOW_X_SCALE) / 2.0f;
    const float bandY = height * (1.0f - 1.0f / GLOW_Y_SCALE) / 2.0f;
    // For the 128 by 176 texture bandX is about 4.74 and bandY about 7.27, so the fade runs over
    // 4.74 pixels. The lower limit of 1 keeps the divisions by band away from zero for a tiny
    // texture.
    const float band = std::max(1.0f, std::min(bandX, bandY));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Distance from the card's edge: negative inside the card.
            const float dx = std::max(bandX - (x + 0.5f), (x + 0.5f) - (width - bandX));
            const float dy = std::max(bandY - (y + 0.5f), (y + 0.5f) - (height - bandY));
            const float d = std::max(dx, dy);
            float a = 0.0f;
            if (d >= 0.0f) {
                const float t = std::clamp(1.0f - d / band, 0.0f, 1.0f);
                // Smoothstep: t = 0.25 gives about 0.16 and t = 0.5 gives 0.5, so the band has no
                // hard start or end.
                a = t * t * (3.0f - 2.0f * t);
            } else {
                // A thin rim over the card's edge, so the glow meets the card.
                a = std::clamp(1.0f + d / (band * 0.5f), 0.0f, 1.0f);
            }
            const auto alpha = static_cast<std::uint8_t>(std::lround(a * 255.0f));
            texture->SetPixel(x, y, Engine::Color32(255, 255, 255, alpha));
        }
    }
    texture->Apply();
    return texture;
}

RummyHintGlowArt RummyHintGlowArt::Make() {
    const std::shared_ptr<const Engine::Texture> texture = MakeGlowTexture(128, 176);
    auto material = [&texture](const char* name, Engine::Color colour) {
        auto m = std::make_shared<Engine::Material>("Sprites/Default", name);
        m->SetBlend(Engine::BlendMode::Alpha);
        m->SetMainTexture(texture);
        m->SetMainColor(colour);
        return m;
    };
    // The order must follow the struct's fields: hint, layoff, layoffRed.
    return {material("HintGlow", HINT_COLOR), material("HintGlowLayoff", LAYOFF_COLOR),
            material("HintGlowLayoffRed", LAYOFF_RED_COLOR)};
}

}  // namespace Rummy::Table
