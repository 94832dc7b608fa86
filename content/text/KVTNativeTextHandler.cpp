/*
 * Turns a list of strings into a texture atlas with one sprite for each, by way of an exchangeable
 * renderer. RenderTextToAtlas stores the names, the callback and a new request id, then calls the
 * renderer; the answer comes to OnNativeTextHasRendered, which checks it against that state and
 * builds the atlas. The engine renderer here rasterizes, packs and answers within the call itself,
 * while another may answer later. Names and places are matched by index alone, so a renderer must
 * keep the order of the strings.
 */
#include "content/text/KVTNativeTextHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::Common {

void KVTNativeTextHandler::RenderTextToAtlas(const std::vector<std::string>& strings,
                                             float fontSize, float maxWidth,
                                             OnNativeTextAtlasCreated onAtlasCreated,
                                             Engine::Color colour) {
    // An empty list is answered at once and leaves a request already pending as it is.
    if (strings.empty()) {
        if (onAtlasCreated) onAtlasCreated(nullptr);
        return;
    }
    lastRenderedStrings = strings;
    onCompleteCB = std::move(onAtlasCreated);
    // Ids start at 1, as 0 means that nothing is pending. All state is set before the renderer is
    // called, because the engine renderer answers before RenderText returns.
    pendingRequest_ = ++nextRequest_;
    // The lambda holds this, so the handler must outlive any answer still to come.
    if (_logic)
        _logic->RenderText(pendingRequest_, strings, fontSize, maxWidth, ColorToArgb(colour),
                           [this](const KVTNativeTextRendering& r) { OnNativeTextHasRendered(r); });
}

std::shared_ptr<Engine::Texture> KVTNativeTextHandler::TextureFromArgb(
    std::int32_t width, std::int32_t height, const std::vector<std::int32_t>& argb) {
    // The sign checks come before the casts, and the product is taken in size_t so it cannot
    // overflow int. A 2 by 3 image needs exactly 6 values.
    if (width <= 0 || height <= 0 || width > KVTTexturePacker::MaxTextureSize() ||
        height > KVTTexturePacker::MaxTextureSize() ||
        argb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return nullptr;
    auto texture = std::make_shared<Engine::Texture>(width, height, "KVTAndroidTextRendererAtlas");
    auto pixels = texture->Pixels();
    for (std::size_t i = 0; i < argb.size(); ++i) pixels[i] = AndroidIntToColor(argb[i]);
    texture->Apply();
    return texture;
}

void KVTNativeTextHandler::OnNativeTextHasRendered(const KVTNativeTextRendering& r) {
    // An answer to a request that was replaced is not this request's.
    if (pendingRequest_ == 0 || r.requestId != pendingRequest_) return;
    auto texture = TextureFromArgb(r.width, r.height, r.argbPixels);
    const std::size_t n = lastRenderedStrings.size();
    // Surplus places are tolerated and ignored; only the first n are read.
    const bool complete =
        r.x.size() >= n && r.y.size() >= n && r.widths.size() >= n && r.heights.size() >= n;
    // The names and the callback are kept, so a later good answer with the same id can still
    // deliver an atlas.
    if (!texture || !complete) {
        if (texture) KVTLogger::LogError("Native text: a reply without a place for every string");
        if (onCompleteCB) onCompleteCB(nullptr);  // the request stays pending
        return;
    }
    std::vector<std::pair<std::string, Engine::Rect>> sprites;
    for (std::size_t i = 0; i < n; ++i)
        sprites.emplace_back(lastRenderedStrings[i],
                             Engine::Rect(r.x[i], r.y[i], r.widths[i], r.heights[i]));
    auto atlas = std::make_unique<KVTNativeTextAtlas>(std::move(texture), sprites);
    // The state is cleared before the callback runs, so the callback may start a new request
    // without having it wiped afterwards. The explicit nullptr is needed because a moved-from
    // std::function has no defined content.
    auto callback = std::move(onCompleteCB);
    onCompleteCB = nullptr;
    lastRenderedStrings.clear();
    pendingRequest_ = 0;
    if (callback) callback(std::move(atlas));
}

struct KVTEngineTextRendererLogic::Fonts {
    Engine::Text::FontLibrary library;
    // Points into the library beside it, and may be null, which RenderText checks.
    Engine::Text::Font* font = nullptr;
};

KVTEngineTextRendererLogic::KVTEngineTextRendererLogic() : fonts_(std::make_unique<Fonts>()) {
    fonts_->font = fonts_->library.AddDefaultFont();
}

// Defined here because unique_ptr needs the complete Fonts type to delete it.
KVTEngineTextRendererLogic::~KVTEngineTextRendererLogic() = default;

void KVTEngineTextRendererLogic::RenderText(std::uint64_t requestId,
                                            const std::vector<std::string>& strings, float fontSize,
                                            float maxWidth, std::int32_t argbColour,
                                            const OnRendered& onRendered) {
    KVTNativeTextRendering out;
    out.requestId = requestId;
    if (fonts_->font == nullptr) {
        // A reply with the id but no pixels fails in TextureFromArgb, so the requester gets
        // nullptr instead of waiting.
        if (onRendered) onRendered(out);
        return;
    }
    const auto& face = fonts_->font->Face(Engine::Text::FontStyle::Regular);
    // The fraction is cut off: 24.9 gives 24, and 0.5 is raised to 1.
    const int size =
        std::clamp(static_cast<int>(fontSize), 1, Engine::Text::FontFace::kMaxRasterSize);
    // The ascent is also the baseline's row from the top. With ascent 0.75, descent 0.25 and size
    // 21 the baseline is at row 16 and the line is 21 rows high.
    const int ascent = static_cast<int>(std::ceil(face.Ascent() * static_cast<float>(size)));
    const int lineHeight = std::max(1, static_cast<int>(std::ceil((face.Ascent() + face.Descent()) *
                                                                  static_cast<float>(size))));
    // Coverage images of every string, one line each, clipped to the maximum width.
    struct Line {
        int width = 1;
        std::vector<std::uint8_t> coverage;
    };
    std::vector<Line> lines;
    std::vector<float> widths, heights;
    for (const std::string& s : strings) {
        std::vector<std::pair<Engine::Text::GlyphBitmap, int>> glyphs;
        float pen = 0;
        // DecodeUtf8 moves pos on, so the loop has no step of its own.
        for (std::size_t pos = 0; pos < s.size();) {
            const char32_t cp = Engine::Text::DecodeUtf8(s, pos);
            Engine::Text::GlyphBitmap g;
            if (face.Rasterize(cp, size, g))
                glyphs.emplace_back(std::move(g), static_cast<int>(pen));
            // The pen keeps its fraction, so rounding does not add up: advances of 7.5 put three
            // glyphs at 0, 7 and 15. A character without a bitmap still takes its advance.
            pen += face.Metrics(cp).advance * static_cast<float>(size);
        }
        Line line;
        // Even an empty string gets one column, so it has a place in the atlas. A maximum width of
        // 0 or less means no limit.
        line.width = std::max(1, static_cast<int>(std::ceil(pen)));
        if (maxWidth > 0)
            line.width = std::min(line.width, std::max(1, static_cast<int>(maxWidth)));
        line.coverage.assign(static_cast<std::size_t>(line.width * lineHeight), 0);
        for (const auto& [g, x0] : glyphs)
            for (int row = 0; row < g.height; ++row)
                for (int col = 0; col < g.width; ++col) {
                    // A glyph's top counts up from the baseline: with the baseline at row 16 and a
                    // top of 12, its first row is line row 4. Pixels outside the line are dropped,
                    // which does the clipping.
                    const int x = x0 + g.left + col, y = ascent - g.top + row;
                    if (x < 0 || y < 0 || x >= line.width || y >= lineHeight) continue;
                    auto& c = line.coverage[static_cast<std::size_t>(y * line.width + x)];
                    // Taking the larger value keeps a glyph's box from erasing the neighbour it
                    // overlaps.
                    c = std::max(c, g.coverage[static_cast<std::size_t>(row * g.width + col)]);
                }
        widths.push_back(static_cast<float>(line.width));
        heights.push_back(static_cast<float>(lineHeight));
        lines.push_back(std::move(line));
    }
    KVTTexturePackerResults packed = PackNativeTextRectangles(widths, heights);
    if (packed.width <= 0 || packed.packedRects.size() != lines.size()) {
        if (onRendered) onRendered(out);
        return;
    }
    out.width = packed.width;
    out.height = packed.height;
    out.argbPixels.assign(
        static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
    // Unsigned, so that shifting the alpha down does not drag the sign bit along.
    const auto colour = static_cast<std::uint32_t>(argbColour);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const KVTRect& r = packed.packedRects[i];
        // Rows counted from the bottom in the packer's places.
        const int left = static_cast<int>(r.x);
        // In an atlas 64 high, a place with y 0 and height 21 starts at row 43 from the top.
        const int top = out.height - static_cast<int>(r.y + r.height);
        for (int y = 0; y < lineHeight; ++y)
            for (int x = 0; x < lines[i].width; ++x) {
                // Coverage scales only the alpha: 128 with coverage 100 gives 50. The colour bits
                // are written unscaled.
                const std::uint32_t a =
                    (colour >> 24) *
                    lines[i].coverage[static_cast<std::size_t>(y * lines[i].width + x)] / 255;
                out.argbPixels[static_cast<std::size_t>((top + y) * out.width + left + x)] =
                    static_cast<std::int32_t>(a << 24 | (colour & 0xFFFFFF));
            }
    }
    // Only now, because the copying above needs the places in pixels.
    packed.NormalizePackedRects();
    for (const KVTRect& r : packed.packedRects) {
        out.x.push_back(r.x);
        out.y.push_back(r.y);
        out.widths.push_back(r.width);
        out.heights.push_back(r.height);
    }
    if (onRendered) onRendered(out);
}

}  // namespace KVT::Common
