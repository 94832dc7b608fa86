#pragma once
// The four faces of a font family. The value doubles as a bit set: bit 0 bold,
// bit 1 italic.
#include <cstdint>

namespace Engine::Text {

enum class FontStyle : std::uint8_t { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };

constexpr FontStyle MakeFontStyle(bool bold, bool italic) {
    return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}
constexpr bool IsBold(FontStyle s) {
    return (static_cast<int>(s) & 1) != 0;
}
constexpr bool IsItalic(FontStyle s) {
    return (static_cast<int>(s) & 2) != 0;
}

}  // namespace Engine::Text
