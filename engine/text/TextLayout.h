#pragma once
// Lays out rich text in a rectangle: parses the tags, picks each character's
// face (with fallback fonts), breaks lines at spaces when wrapping (inside a
// word only when the word alone is too wide), aligns lines, picks the
// auto-size, and builds quads through the glyph atlas. One object per label;
// it keeps its buffers, so laying out and building again allocates nothing
// once the glyphs are cached. Coordinates are the rectangle's: x right, y up.
//
// A label drives it like this: Layout(settings, text, rect) when the text,
// settings or rectangle change; BuildMesh(mesh, pixels per unit) after a
// layout, and again whenever mesh.atlasGeneration differs from the font
// library's GlyphAtlas::Generation(); each mesh batch then becomes one draw
// (DrawList::AddGeometry with a material whose main texture is the batch's).
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/text/RichText.h"
#include "engine/text/TextSettings.h"

namespace Engine {
class Sprite;
}

namespace Engine::Text {

class FontFace;
struct TextMesh;

// One character or sprite as placed.
struct LaidGlyph {
    const FontFace* face = nullptr;  // null for a sprite
    const Sprite* sprite = nullptr;  // null for a character
    char32_t codepoint = 0;
    // Pen position on the baseline and size in units.
    Vector2 origin;
    float size = 0;
    float advance = 0;
    // Ink box (sprite box for a sprite), and the character's cell: its advance
    // by its line's height, for hit tests.
    Rect ink;
    Rect cell;
    Color32 color;
    bool underline = false;
    int link = -1;
    int line = 0;
};

// A line: its glyphs in Glyphs() (after a layout), its width without trailing
// spaces, and its baseline, top and height in the rectangle's coordinates.
struct TextLine {
    int firstGlyph = 0;
    int glyphCount = 0;
    float width = 0;
    float baseline = 0;
    float top = 0;
    float height = 0;
};

class TextLayout {
public:
    // The text to lay out (copied, parsed and shaped). Nothing happens when
    // the text and the settings that shaping reads (font, style, rich text,
    // sprite asset and provider) are as before.
    void SetText(const TextSettings& settings, std::string_view text);
    // Lays out the current text in `rect`; reshapes first when the shaping
    // settings changed. Without a font nothing is laid out.
    void Layout(const TextSettings& settings, Rect rect);
    void Layout(const TextSettings& settings, std::string_view text, Rect rect) {
        SetText(settings, text);
        Layout(settings, rect);
    }

    // The size the current text takes unconstrained: the widest line without
    // wrapping, and the height when wrapped at `wrapWidth` (when the settings
    // wrap), at the font size (the largest with auto-size). Leaves the layout
    // as it is, unless the shaping settings changed (which clears it).
    Vector2 PreferredSize(const TextSettings& settings,
                          float wrapWidth = std::numeric_limits<float>::infinity());

    // Shape again at the next layout (after the sprite provider's sprites or
    // the fonts' fallback lists changed).
    void MarkDirty() { shaped_ = false; }

    // Rebuilds `mesh` from the current layout, rasterising glyphs not yet in
    // the atlas. `pixelsPerUnit` is how many screen pixels a unit covers, so
    // glyphs are rasterised at the size they are seen.
    void BuildMesh(TextMesh& mesh, float pixelsPerUnit = 1.0f);

    // The font size used (the chosen one with auto-size).
    float FontSize() const { return fontSize_; }
    const std::vector<LaidGlyph>& Glyphs() const { return glyphs_; }
    const std::vector<TextLine>& Lines() const { return lines_; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    // Union of the ink of every glyph drawn; a zero-size rectangle at the
    // aligned start when nothing is drawn.
    Rect InkBounds() const { return ink_; }
    // Width of the widest line and height of all lines.
    Vector2 TextSize() const { return textSize_; }
    // True when the text fits the rectangle (no line below it, and no word
    // broken or line past its width).
    bool Fits() const { return fits_; }

    // The link under a point, as an index into LinkIds(); -1 when none.
    int FindLink(Vector2 point) const;
    const std::vector<std::string_view>& LinkIds() const { return rich_.Links(); }

private:
    // One parsed item with what does not depend on the size.
    struct Shaped {
        const FontFace* face;
        const Sprite* sprite;
        char32_t codepoint;
        float advanceEm;  // advance in em of the item's own size
        float kerningEm;  // kerning with the previous item (same face and size)
        float absoluteSize;
        float scale;
        float spriteAspect;
        bool hasColor;
        Color32 color;
        bool lineBreak;
        bool space;
        bool underline;
        int link;
    };
    struct Measure {
        float width = 0;
        float height = 0;
        bool fits = true;
    };
    bool ShapingChanged(const TextSettings& settings) const;
    void Shape(const TextSettings& settings);
    // Breaks lines at a font size into lines_ (and, when `place`, positions
    // glyphs_); `designSize` is what absolute size tags are relative to.
    Measure Arrange(const TextSettings& settings, float fontSize, float designSize, Rect rect,
                    bool wrap, bool place, std::vector<TextLine>& lines);
    float Advance(std::size_t i, bool lineStart, float size) const;
    float ItemSize(const Shaped& s, float fontSize, float designSize) const {
        const float base =
            s.absoluteSize >= 0 ? s.absoluteSize * (fontSize / designSize) : fontSize;
        return base * s.scale;
    }

    // Shaping inputs of the current text.
    const Font* shapedFont_ = nullptr;
    FontStyle shapedStyle_ = FontStyle::Regular;
    bool shapedRich_ = true;
    const TextSpriteProvider* shapedSprites_ = nullptr;
    std::string shapedAsset_;
    bool shaped_ = false;
    std::string text_;
    RichText rich_;
    std::vector<Shaped> items_;
    std::vector<LaidGlyph> glyphs_;
    std::vector<TextLine> lines_;
    std::vector<TextLine> scratchLines_;
    const FontFace* primary_ = nullptr;
    float fontSize_ = 0;
    Rect rect_;
    Rect ink_;
    Vector2 textSize_;
    bool fits_ = true;
};

}  // namespace Engine::Text
