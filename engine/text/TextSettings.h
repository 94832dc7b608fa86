#pragma once
// How a label lays out its text. Sizes are in the label's own units (canvas
// units for UI labels); the mesh builder is told how many pixels a unit covers.
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/text/FontStyle.h"

namespace Engine::Text {

class Font;
class TextSpriteProvider;

enum class HorizontalAlignment : std::uint8_t { Left, Center, Right };
enum class VerticalAlignment : std::uint8_t { Top, Middle, Bottom };
// Overflow draws every line, also those outside the rectangle; Truncate drops
// the lines that do not lie wholly inside it (top to bottom).
enum class TextOverflow : std::uint8_t { Overflow, Truncate };

struct TextSettings {
    const Font* font = nullptr;
    FontStyle style = FontStyle::Regular;
    float fontSize = 36.0f;
    // With auto-size the font size is the largest between the two that lets
    // the text fit the rectangle (the smallest when none fits) and fontSize is
    // not used; absolute size tags then scale with the chosen size as if they
    // were written for maxFontSize.
    bool autoSize = false;
    float minFontSize = 18.0f;
    float maxFontSize = 72.0f;
    Color color = Color::White();
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    // Off: tags are shown as they are written.
    bool richText = true;
    // Sprite tags: the asset used when a tag names none, and where sprites come
    // from (none: sprite tags draw nothing).
    std::string spriteAsset;
    const TextSpriteProvider* sprites = nullptr;
};

}  // namespace Engine::Text
