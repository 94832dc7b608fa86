/*
 * Measures and rasterises the glyphs of one font file through two SDL_ttf handles on the same
 * bytes. The measuring handle stays at the reference size and yields cached metrics and kerning in
 * ems, while the other is resized to whatever pixel size Rasterize is asked for. Either both
 * handles are open or neither is; without them the queries return defaults and Rasterize returns
 * false.
 */
#include "engine/text/FontFace.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace Engine::Text {

namespace {

// Metrics are read at this pixel size, so their whole-pixel rounding is a
// thousandth of an em.
constexpr int kReferenceSize = 1000;
// Turns reference pixels into ems: an advance of 520 becomes 0.52, which is 10.4 pixels at size
// 20.
constexpr float kToEm = 1.0f / kReferenceSize;

TTF_Font* Open(std::span<const std::uint8_t> bytes, int size, int style, int hinting) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // The 1 hands the stream to SDL_ttf, which closes it even when opening fails. The bytes are
    // not copied, so they must outlive the font.
    TTF_Font* font = TTF_OpenFontRW(rw, 1, size);
    if (!font) return nullptr;
    TTF_SetFontStyle(font, style);
    TTF_SetFontHinting(font, hinting);
    TTF_SetFontKerning(font, 1);
    return font;
}

}  // namespace

FontFace::FontFace(FontBytes bytes, bool synthBold, bool synthItalic, int id, std::string name)
    : bytes_(std::move(bytes)),
      style_((synthBold ? TTF_STYLE_BOLD : 0) | (synthItalic ? TTF_STYLE_ITALIC : 0)),
      id_(id),
      name_(std::move(name)) {
    // The upper limit keeps the size within the int that Open casts it to.
    if (!bytes_ || bytes_->empty() || bytes_->size() > 0x7FFFFFFF) return;
    // Unhinted outlines measure linearly; the rasteriser hints lightly
    // (vertically only), which keeps advances close to the measured ones.
    measure_ = Open(*bytes_, kReferenceSize, style_, TTF_HINTING_NONE);
    if (!measure_) return;
    raster_ = Open(*bytes_, 16, style_, TTF_HINTING_LIGHT);
    if (!raster_) {
        TTF_CloseFont(measure_);
        measure_ = nullptr;
        return;
    }
    rasterSize_ = 16;
    ascent_ = TTF_FontAscent(measure_) * kToEm;
    // SDL_ttf reports the descent as negative below the baseline; it is kept positive here, so
    // -250 becomes 0.25.
    descent_ = -TTF_FontDescent(measure_) * kToEm;
    // A line is never shorter than its glyphs' extent: ascent 0.95 and descent 0.25 raise a skip
    // of 1.1 to 1.2.
    lineSkip_ = std::max(TTF_FontLineSkip(measure_) * kToEm, ascent_ + descent_);
}

FontFace::~FontFace() {
    if (raster_) TTF_CloseFont(raster_);
    if (measure_) TTF_CloseFont(measure_);
}

bool FontFace::HasGlyph(char32_t codepoint) const {
    return measure_ && Metrics(codepoint).provided;
}

// Low codepoints live in a flat table with a known flag, the rest in a map. Failed lookups are
// cached as well, with their default values, so each character is measured once.
const GlyphMetrics& FontFace::Metrics(char32_t codepoint) const {
    if (codepoint < latin_.size() && latinKnown_[codepoint]) return latin_[codepoint];
    if (codepoint >= latin_.size()) {
        auto it = metrics_.find(codepoint);
        if (it != metrics_.end()) return it->second;
    }
    GlyphMetrics m;
    if (measure_) {
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        m.provided = TTF_GlyphIsProvided32(measure_, codepoint) != 0;
        if (TTF_GlyphMetrics32(measure_, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
            m.advance = advance * kToEm;
            m.minX = minX * kToEm;
            m.maxX = maxX * kToEm;
            m.minY = minY * kToEm;
            m.maxY = maxY * kToEm;
        }
    }
    if (codepoint < latin_.size()) {
        latin_[codepoint] = m;
        latinKnown_[codepoint] = true;
        return latin_[codepoint];
    }
    return metrics_.emplace(codepoint, m).first->second;
}

float FontFace::Kerning(char32_t previous, char32_t codepoint) const {
    if (!measure_) return 0;
    // Packs the ordered pair into one key, previous in the high half: A then V gives
    // 0x0000004100000056, and V then A a different key.
    const std::uint64_t key = (std::uint64_t{previous} << 32) | codepoint;
    auto it = kerning_.find(key);
    if (it != kerning_.end()) return it->second;
    const float k = TTF_GetFontKerningSizeGlyphs32(measure_, previous, codepoint) * kToEm;
    kerning_.emplace(key, k);
    return k;
}

bool FontFace::Rasterize(char32_t codepoint, int pixelSize, GlyphBitmap& out) const {
    // Cleared first, so a failure or a blank glyph cannot leave the previous glyph's bitmap
    // behind.
    out.width = out.height = out.left = out.top = 0;
    out.coverage.clear();
    if (!raster_) return false;
    pixelSize = std::clamp(pixelSize, 1, kMaxRasterSize);
    if (pixelSize != rasterSize_) {
        if (TTF_SetFontSize(raster_, pixelSize) != 0) return false;
        rasterSize_ = pixelSize;
    }
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(raster_, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return false;
    SDL_Surface* surface =
        TTF_RenderGlyph32_Blended(raster_, codepoint, SDL_Color{255, 255, 255, 255});
    if (!surface) {
        // An empty glyph (a space) renders nothing on some versions.
        return true;
    }
    SDL_Surface* argb = surface;
    // alphaAt takes alpha from the top eight bits of a 32-bit pixel, which holds for ARGB8888
    // only.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (!argb) return false;
    }
    SDL_LockSurface(argb);
    const auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    };
    // The tight box of the ink.
    int x0 = argb->w, x1 = -1, y0 = argb->h, y1 = -1;
    // The box starts inside out, so a surface without ink ends with x1 still -1 and below x0, and
    // the result stays empty but successful.
    for (int y = 0; y < argb->h; ++y) {
        for (int x = 0; x < argb->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 >= x0) {
        out.width = x1 - x0 + 1;
        out.height = y1 - y0 + 1;
        out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                out.coverage[static_cast<std::size_t>(y) * out.width + x] = alphaAt(x0 + x, y0 + y);
        // The surface puts the pen at x = max(0, -minX) on the baseline,
        // which lies `ascent` rows below its top.
        const int penX = std::max(0, -minX);
        // With minX = -2 the pen sits at column 2, so ink from column 0 gives left = -2. With an
        // ascent of 12 and ink from row 3, top is 9 rows above the baseline.
        const int baselineRow = TTF_FontAscent(raster_);
        out.left = x0 - penX;
        out.top = baselineRow - y0;
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

}  // namespace Engine::Text
