#pragma once
// Drawing on a texture for the card art: anti-aliased rounded rectangles,
// circles and text from a font face, with alpha blending.
#include <string_view>

#include "engine/math/Color.h"

namespace Engine {
class Texture;
namespace Text {
class FontFace;
}
}  // namespace Engine

namespace CardArt {

class CardPainter {
public:
    explicit CardPainter(Engine::Texture& target) : target_(target) {}

    // Blends a colour over a pixel with the given coverage (0..1).
    void Blend(int x, int y, Engine::Color32 colour, float coverage);
    // A rounded rectangle from (x0, y0) to (x1, y1), rows from the top.
    void RoundedRect(float x0, float y0, float x1, float y1, float radius, Engine::Color32 colour);
    void Circle(float cx, float cy, float radius, Engine::Color32 colour);
    // Text centred on (cx, cy) at a pixel size; turned half round when asked.
    void Text(const Engine::Text::FontFace& face, std::u32string_view text, int pixelSize, float cx,
              float cy, Engine::Color32 colour, bool upsideDown = false);

private:
    Engine::Texture& target_;
};

}  // namespace CardArt
