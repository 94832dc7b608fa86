#pragma once
// Rich text: a UTF-8 string with tags parsed into characters, sprites and
// line breaks, each with the style in force where it stands.
//   <b> <i> <u>                 bold, italic, underline (closed by </b> ...)
//   <color=#RGB|#RGBA|#RRGGBB|#RRGGBBAA|name>          </color>
//   <size=N> <size=Npx> (units)  <size=N%> <size=Nem> (of the enclosing size)  </size>
//   <sprite name="X">  <sprite name="X" color=C>  <sprite="Asset" name="X">
//   <sprite="Asset" index=N>  <sprite=N>  <sprite index=N>
//   <link="id">                 a hit-testable stretch                 </link>
// Values may be quoted or bare. A tag that is unknown or does not parse is
// kept as plain text; a closing tag with nothing open is dropped. Bytes that
// are not UTF-8 become U+FFFD. Buffers keep their capacity between parses.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine::Text {

struct RichTextStyle {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool hasColor = false;
    Color32 color;
    // Size: absoluteSize units when not negative, else the label's size; times scale.
    float absoluteSize = -1;
    float scale = 1;
    // Index into Links(), or -1.
    int link = -1;

    bool operator==(const RichTextStyle&) const = default;
};

enum class RichTextItemKind : std::uint8_t { Character, Sprite, LineBreak };

struct RichTextItem {
    RichTextItemKind kind = RichTextItemKind::Character;
    char32_t codepoint = 0;
    // Index into Styles().
    std::uint32_t style = 0;
    // Index into Sprites() for a sprite, else -1.
    int sprite = -1;
};

struct RichTextSprite {
    // Empty asset: the label's default asset. Empty name: look up by index.
    std::string_view asset;
    std::string_view name;
    int index = 0;
    bool hasColor = false;
    Color32 color;
};

class RichText {
public:
    // The views handed out point into `text`, which must outlive their use.
    void Parse(std::string_view text, bool tags = true);

    const std::vector<RichTextItem>& Items() const { return items_; }
    const std::vector<RichTextStyle>& Styles() const { return styles_; }
    const std::vector<RichTextSprite>& Sprites() const { return sprites_; }
    // Link ids in order of appearance.
    const std::vector<std::string_view>& Links() const { return links_; }

private:
    bool ParseTag(std::string_view body);
    bool ParseClosingTag(std::string_view name);
    void Emit(RichTextItemKind kind, char32_t codepoint, int sprite);

    std::vector<RichTextItem> items_;
    std::vector<RichTextStyle> styles_;
    std::vector<RichTextSprite> sprites_;
    std::vector<std::string_view> links_;
    // Open tags, innermost last.
    RichTextStyle current_;
    bool styleDirty_ = false;
    int boldDepth_ = 0;
    int italicDepth_ = 0;
    int underlineDepth_ = 0;
    std::vector<Color32> colorStack_;
    struct SizeState {
        float absoluteSize;
        float scale;
    };
    std::vector<SizeState> sizeStack_;
    std::vector<int> linkStack_;
};

// A colour as rich text writes it: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or
// a name (black, blue, green, orange, purple, red, white, yellow; any case).
bool ParseColorText(std::string_view text, Color32& out);

}  // namespace Engine::Text
