#pragma once
// One face of a font: a font file (kept in memory) with, where the family has
// no file of its own for a style, that style synthesised by the rasteriser.
// Metrics are measured once at a large reference size and kept in em units
// (1 = the font size), so layouts at any size scale them without asking the
// font again; kerning pairs are cached the same way.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace Engine::Text {

// A font file's bytes, shared by the faces read from it (owned or mapped).
using FontBytes = std::shared_ptr<const std::span<const std::uint8_t>>;

struct GlyphMetrics {
    // Pen advance and ink box relative to the pen on the baseline (y up).
    float advance = 0;
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
    bool provided = false;
};

// A glyph bitmap: coverage bytes, row 0 on top, and where its top-left corner
// lies relative to the pen on the baseline, in pixels (y up).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

class FontFace {
public:
    // `bytes` is a TrueType or OpenType file; `synthBold` and `synthItalic`
    // ask the rasteriser to embolden or slant it. Check IsValid afterwards.
    FontFace(FontBytes bytes, bool synthBold, bool synthItalic, int id, std::string name);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool IsValid() const { return measure_ != nullptr; }
    // Unique within its library; part of glyph cache keys.
    int Id() const { return id_; }
    const std::string& Name() const { return name_; }

    // Line metrics in em: ascent above and descent below the baseline (both
    // positive) and the distance between baselines.
    float Ascent() const { return ascent_; }
    float Descent() const { return descent_; }
    float LineSkip() const { return lineSkip_; }

    bool HasGlyph(char32_t codepoint) const;
    // Cached; a glyph the face lacks measures as its missing-glyph box.
    const GlyphMetrics& Metrics(char32_t codepoint) const;
    // Kerning between two glyphs in em (usually negative or zero).
    float Kerning(char32_t previous, char32_t codepoint) const;

    // Rasterises a glyph at a pixel size (clamped to 1..kMaxRasterSize). False
    // when the rasteriser fails; a blank glyph gives an empty bitmap.
    static constexpr int kMaxRasterSize = 256;
    bool Rasterize(char32_t codepoint, int pixelSize, GlyphBitmap& out) const;

private:
    FontBytes bytes_;
    _TTF_Font* measure_ = nullptr;
    _TTF_Font* raster_ = nullptr;
    mutable int rasterSize_ = 0;
    int style_ = 0;
    int id_;
    std::string name_;
    float ascent_ = 0;
    float descent_ = 0;
    float lineSkip_ = 0;
    mutable std::array<GlyphMetrics, 256> latin_{};
    mutable std::array<bool, 256> latinKnown_{};
    mutable std::unordered_map<char32_t, GlyphMetrics> metrics_;
    mutable std::unordered_map<std::uint64_t, float> kerning_;
};

}  // namespace Engine::Text
