#pragma once
// A font family by name: up to four faces (regular, bold, italic, bold
// italic; a style without a file of its own is synthesised from the nearest
// one) and the fonts consulted, in order, for characters it lacks. The
// regular face is opened with the font, the others when first asked for.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/text/FontStyle.h"

namespace Engine::Text {

class FontFace;
class FontLibrary;

class Font {
public:
    // What a style's face is opened from.
    struct FaceSource {
        std::shared_ptr<const std::span<const std::uint8_t>> bytes;
        bool synthBold = false;
        bool synthItalic = false;
        int id = 0;
        std::string name;
    };

    // `regular` was opened from sources[0]; the other styles open on first
    // use, and a style whose file the rasteriser refuses draws as regular.
    Font(FontLibrary& library, std::string name, std::array<FaceSource, 4> sources,
         std::unique_ptr<FontFace> regular);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name_; }
    FontLibrary& Library() const { return library_; }
    const FontFace& Face(FontStyle style) const;

    // The face that draws `codepoint` in `style`: this font's own, else the
    // first fallback font (this font's list, then the library's defaults)
    // that has it, else this font's own (which draws its missing-glyph box).
    // Cached per character.
    const FontFace& ResolveGlyph(char32_t codepoint, FontStyle style) const;

    const std::vector<std::string>& Fallbacks() const { return fallbacks_; }
    void SetFallbacks(std::vector<std::string> fallbacks);
    // Forgets resolved characters (after fallback lists change).
    void ClearResolved() const;

private:
    FontLibrary& library_;
    std::string name_;
    std::array<FaceSource, 4> sources_;
    mutable std::array<std::unique_ptr<FontFace>, 4> faces_;
    mutable std::array<bool, 4> refused_{};
    std::vector<std::string> fallbacks_;
    mutable std::array<std::array<const FontFace*, 128>, 4> ascii_{};
    mutable std::unordered_map<char32_t, const FontFace*> resolved_[4];
};

}  // namespace Engine::Text
