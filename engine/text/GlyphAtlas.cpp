/*
 * Gives each glyph a place on shared texture pages. Get looks a glyph up by face, character and
 * size; on a miss it rasterises into scratch_, asks Pack for a spot, copies the coverage in as
 * alpha and remembers the result. Pack tries the last page, then adds a new one while maxPages_
 * allows. When that fails Get clears everything and tries once more, so pointers and coordinates
 * taken from the atlas hold only while its generation is unchanged.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <string>

#include "engine/render/Texture.h"

namespace Engine::Text {

namespace {

constexpr int kPadding = 1;
// The solid block in each page's top-left corner; its inner 2 x 2 pixels are
// sampled, so filtering never reaches the transparent surroundings.
constexpr int kWhiteBlock = 4;

// Face id from bit 32, size from bit 21, character in the low 21 bits, which hold Unicode's
// highest value, 0x10FFFF. Get clamps the size to 256 first; that takes 9 bits, so it cannot run
// into the id.
std::uint64_t GlyphKey(const FontFace& face, char32_t codepoint, int pixelSize) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(face.Id())) << 32) |
           (static_cast<std::uint64_t>(pixelSize) << 21) | (codepoint & 0x1FFFFF);
}

}  // namespace

GlyphAtlas::GlyphAtlas(int pageSize, int maxPages)
    : pageSize_(std::max(pageSize, 16)), maxPages_(std::max(maxPages, 1)) {}

GlyphAtlas::~GlyphAtlas() = default;

// A blank glyph's page is -1, which the cast turns into a huge index, and at() throws; test Blank
// first.
const std::shared_ptr<Texture>& GlyphAtlas::Page(int index) const {
    return pages_.at(static_cast<std::size_t>(index)).texture;
}

const std::shared_ptr<Texture>& GlyphAtlas::SolidPage() {
    if (pages_.empty()) AddPage();
    return pages_.front().texture;
}

Rect GlyphAtlas::WhiteUv() const {
    const float s = static_cast<float>(pageSize_);
    // v runs up while pixel rows run down: on a 512 page, rows 1 and 2 span v from 509/512 to
    // 511/512.
    return Rect(1 / s, 1 - 3 / s, 2 / s, 2 / s);
}

void GlyphAtlas::Clear() {
    pages_.clear();
    glyphs_.clear();
    ++generation_;
}

void GlyphAtlas::AddPage() {
    Sheet page;
    page.texture = std::make_shared<Texture>(pageSize_, pageSize_,
                                             "GlyphAtlas" + std::to_string(pages_.size()));
    // White everywhere, so filtering at glyph edges blends coverage, not colour.
    page.texture->Fill(Color32(255, 255, 255, 0));
    for (int y = 0; y < kWhiteBlock; ++y)
        for (int x = 0; x < kWhiteBlock; ++x)
            page.texture->SetPixel(x, y, Color32(255, 255, 255, 255));
    page.texture->Apply();
    // The first shelf opens beside the white block and already counts as 5 pixels high, so the
    // shelf below it cannot start inside the block even if its glyphs are shorter.
    page.cursorX = kWhiteBlock + kPadding;
    page.shelfHeight = kWhiteBlock + kPadding;
    pages_.push_back(std::move(page));
}

// Glyphs go left to right on the open shelf, which may still grow taller because nothing lies
// below it yet. Once a glyph does not fit in the width, the next shelf starts under the tallest
// one.
bool GlyphAtlas::PackOn(Sheet& page, int width, int height, int& x, int& y) {
    const int w = width + kPadding, h = height + kPadding;
    if (w > pageSize_ || h > pageSize_) return false;
    if (page.cursorX + w > pageSize_) {
        page.shelfY += page.shelfHeight;
        page.cursorX = 0;
        page.shelfHeight = 0;
    }
    if (page.shelfY + h > pageSize_) return false;
    x = page.cursorX;
    y = page.shelfY;
    page.cursorX += w;
    page.shelfHeight = std::max(page.shelfHeight, h);
    return true;
}

bool GlyphAtlas::Pack(int width, int height, int& page, int& x, int& y) {
    if (pages_.empty()) AddPage();
    if (PackOn(pages_.back(), width, height, x, y)) {
        page = PageCount() - 1;
        return true;
    }
    if (PageCount() >= maxPages_) return false;
    AddPage();
    if (!PackOn(pages_.back(), width, height, x, y)) return false;
    page = PageCount() - 1;
    return true;
}

// 50 gets step 4 and becomes (50 + 2) / 4 * 4 = 52; 100 gets step 8 and becomes 104. Get does not
// round, so callers wanting shared sizes do it first.
int GlyphAtlas::RasterSize(int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, FontFace::kMaxRasterSize);
    if (pixelSize <= kExactRasterSizes) return pixelSize;
    int step = 2;
    while (pixelSize >= 2 * step * 12) step *= 2;
    const int rounded = (pixelSize + step / 2) / step * step;
    return std::min(rounded, FontFace::kMaxRasterSize);
}

const AtlasGlyph* GlyphAtlas::Get(const FontFace& face, char32_t codepoint, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, FontFace::kMaxRasterSize);
    const std::uint64_t key = GlyphKey(face, codepoint, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;

    AtlasGlyph glyph;
    // A glyph the rasteriser refuses is kept blank, so it is not retried every frame.
    if (face.Rasterize(codepoint, pixelSize, scratch_) && scratch_.width > 0) {
        int page = 0, x = 0, y = 0;
        if (!Pack(scratch_.width, scratch_.height, page, x, y)) {
            // Full: start again. Meshes built before see the new generation.
            Clear();
            if (!Pack(scratch_.width, scratch_.height, page, x, y)) return nullptr;
        }
        Texture& texture = *pages_[static_cast<std::size_t>(page)].texture;
        for (int row = 0; row < scratch_.height; ++row)
            for (int col = 0; col < scratch_.width; ++col)
                texture.SetPixel(
                    x + col, y + row,
                    Color32(
                        255, 255, 255,
                        scratch_.coverage[static_cast<std::size_t>(row) * scratch_.width + col]));
        texture.Apply();
        const float s = static_cast<float>(pageSize_);
        glyph.page = page;
        glyph.uv =
            Rect(x / s, 1 - (y + scratch_.height) / s, scratch_.width / s, scratch_.height / s);
        glyph.width = scratch_.width;
        glyph.height = scratch_.height;
        glyph.left = scratch_.left;
        glyph.top = scratch_.top;
    }
    // The map keeps its elements in place as it grows, so this pointer lasts until Clear.
    return &glyphs_.emplace(key, glyph).first->second;
}

}  // namespace Engine::Text
