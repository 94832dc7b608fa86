#pragma once
// Rasterised glyphs packed into atlas textures (shelf packing, one pixel of
// padding). Pixels are white with the glyph's coverage as alpha, so vertex
// colours tint them. Each page keeps a small white block for underlines and
// other solid quads. When every page is full the atlas starts again empty and
// its generation changes: meshes built before hold stale coordinates and must
// be rebuilt.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/text/FontFace.h"

namespace Engine {
class Texture;
}

namespace Engine::Text {

struct AtlasGlyph {
    // Page index, and the glyph's UV rectangle on it (v up, as meshes use).
    int page = -1;
    Rect uv;
    // Bitmap size and top-left corner relative to the pen, in raster pixels (y up).
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    // A glyph with no ink (a space) has no page.
    bool Blank() const { return page < 0; }
};

class GlyphAtlas {
public:
    // Pages of 512 pixels (1 MB each): the app's text fits on one or two, and
    // up to 16 hold as many glyphs as four pages of 1024 did.
    static constexpr int kDefaultPageSize = 512;
    static constexpr int kDefaultMaxPages = 16;

    explicit GlyphAtlas(int pageSize = kDefaultPageSize, int maxPages = kDefaultMaxPages);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph at a raster size, rasterised and packed on first use. Null when
    // it cannot be rasterised or is larger than a page.
    const AtlasGlyph* Get(const FontFace& face, char32_t codepoint, int pixelSize);

    // The raster size a glyph seen at `pixelSize` is kept at: exact up to
    // kExactRasterSizes pixels, above in steps of at most 1/12 of the size
    // (2 pixels from 24, 4 from 48, 8 from 96), so text that grows or shrinks
    // through an animation, or is fitted to its box, shares a few sizes
    // instead of filling pages with one copy per pixel; a glyph is drawn
    // scaled from its raster by about 4% at most.
    static constexpr int kExactRasterSizes = 24;
    static int RasterSize(int pixelSize);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    const std::shared_ptr<Texture>& Page(int index) const;
    // The first page (made when there is none) and the UV rectangle of the
    // solid white block every page has.
    const std::shared_ptr<Texture>& SolidPage();
    Rect WhiteUv() const;
    std::uint64_t Generation() const { return generation_; }
    std::size_t GlyphCount() const { return glyphs_.size(); }
    // Drops every glyph and page (the generation changes).
    void Clear();

private:
    struct Sheet {
        std::shared_ptr<Texture> texture;
        int shelfY = 0;
        int shelfHeight = 0;
        int cursorX = 0;
    };
    bool Pack(int width, int height, int& page, int& x, int& y);
    bool PackOn(Sheet& page, int width, int height, int& x, int& y);
    void AddPage();

    int pageSize_;
    int maxPages_;
    std::vector<Sheet> pages_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    std::uint64_t generation_ = 1;
    GlyphBitmap scratch_;
};

}  // namespace Engine::Text
