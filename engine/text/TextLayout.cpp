/*
 * Turns settings and a string into placed glyphs, then into textured quads. Shape resolves each
 * parsed item to a face or sprite with metrics in em, so one shaping serves many font sizes.
 * Arrange breaks those items into lines at a given size; Layout runs it in measuring mode to
 * search for an auto-size, then once more to place glyphs. BuildMesh reads the placed glyphs and
 * the font's atlas, so it reflects the latest layout. Glyphs keep raw pointers to faces and
 * sprites, which must stay alive until the next layout replaces them.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"
#include "engine/text/FontFace.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextMesh.h"
#include "engine/text/TextSpriteProvider.h"

namespace Engine::Text {

namespace {

// Slack for comparing laid-out widths and heights with the rectangle.
constexpr float kFitSlack = 1e-3f;
// Underline below the baseline and its thickness, in em.
constexpr float kUnderlineOffset = 0.12f;
// Both underline constants are multiplied by the largest size in an underlined run: at size 50 the
// bar starts 6 units below the baseline and is 3 units thick.
constexpr float kUnderlineThickness = 0.06f;

// Scales only the alpha, leaving red, green and blue alone. The clamp comes before the narrowing
// cast, so the result stays in 0 to 255: alpha 255 at 0.5 gives 127.5, which rounds to 128.
Color32 WithAlphaScaled(Color32 c, float alpha) {
    c.a = static_cast<std::uint8_t>(std::lround(std::clamp(c.a * alpha, 0.0f, 255.0f)));
    return c;
}

// Batches change only when the texture does, so a pointer comparison picks
// the batch without touching reference counts.
template <class T>
void AddQuad(TextMesh& mesh, const std::shared_ptr<T>& texture, const Rect& box, const Rect& uv,
             Color colour) {
    // Only the last batch is considered, never an earlier one with the same texture. Quads using
    // textures A, B, A therefore give three batches, which keeps the drawing order.
    if (mesh.batches.empty() || mesh.batches.back().texture.get() != texture.get()) {
        TextMeshBatch batch;
        batch.texture = texture;
        // Both starts must be read before this quad is appended, as they are the array sizes at
        // which the new batch begins.
        batch.firstVertex = static_cast<std::uint32_t>(mesh.positions.size());
        batch.firstIndex = static_cast<std::uint32_t>(mesh.indices.size());
        mesh.batches.push_back(std::move(batch));
    }
    TextMeshBatch& batch = mesh.batches.back();
    // Indices are relative to the batch, not to the whole mesh, so the base is the batch's vertex
    // count before this quad. The second quad of a batch has base 4 and gets indices 4, 5, 6, 4,
    // 6, 7.
    const int base = static_cast<int>(batch.vertexCount);
    const float x0 = box.XMin(), x1 = box.XMax(), y0 = box.YMin(), y1 = box.YMax();
    const float u0 = uv.XMin(), u1 = uv.XMax(), v0 = uv.YMin(), v1 = uv.YMax();
    // Corners run counter-clockwise from the lower left with y up; the UVs below follow the same
    // order and must stay in step with it.
    mesh.positions.insert(mesh.positions.end(),
                          {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
    mesh.uvs.insert(mesh.uvs.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
    mesh.colors.insert(mesh.colors.end(), {colour, colour, colour, colour});
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    batch.vertexCount += 4;
    batch.indexCount += 6;
}

// An empty rectangle gets no special treatment and would stretch the result to its position, so
// the caller starts from the first inked glyph instead of a default one.
Rect Union(const Rect& a, const Rect& b) {
    return Rect::MinMax(std::min(a.XMin(), b.XMin()), std::min(a.YMin(), b.YMin()),
                        std::max(a.XMax(), b.XMax()), std::max(a.YMax(), b.YMax()));
}

}  // namespace

// Font size, colour, alignment and wrapping are absent here because shaped items do not depend on
// them. Font and provider are compared by address, so a change inside the same object goes
// unnoticed until MarkDirty is called.
bool TextLayout::ShapingChanged(const TextSettings& settings) const {
    return !shaped_ || settings.font != shapedFont_ || settings.style != shapedStyle_ ||
           settings.richText != shapedRich_ || settings.sprites != shapedSprites_ ||
           settings.spriteAsset != shapedAsset_;
}

void TextLayout::SetText(const TextSettings& settings, std::string_view text) {
    if (text == text_ && !ShapingChanged(settings)) return;
    // The copy must be made before shaping: the parser hands out views into text_, and link ids
    // and sprite names stay views into it.
    text_.assign(text);
    Shape(settings);
}

// Rebuilds items_ from text_ and discards the old layout, since its glyphs came from the previous
// items. The inputs are recorded first so that ShapingChanged can compare against them, even when
// there is no font.
void TextLayout::Shape(const TextSettings& settings) {
    shapedFont_ = settings.font;
    shapedStyle_ = settings.style;
    shapedRich_ = settings.richText;
    shapedSprites_ = settings.sprites;
    shapedAsset_.assign(settings.spriteAsset);
    shaped_ = true;
    items_.clear();
    glyphs_.clear();
    lines_.clear();
    primary_ = nullptr;
    rich_.Parse(text_, settings.richText);
    // Without a font the tags are still parsed, so link ids are available, but items_ stays empty
    // and primary_ null, which Layout and PreferredSize test for.
    if (!settings.font) return;
    const Font& font = *settings.font;
    primary_ = &font.Face(settings.style);

    const std::vector<RichTextStyle>& styles = rich_.Styles();
    // Index into items_, not into the parsed items: unknown sprites and control characters are
    // skipped, so the two lists can drift apart.
    std::size_t previous = 0;
    bool hasPrevious = false;
    for (const RichTextItem& item : rich_.Items()) {
        const RichTextStyle& st = styles[item.style];
        // Tags can add bold or italic to the label's style but cannot take them away.
        const FontStyle style =
            MakeFontStyle(IsBold(settings.style) || st.bold, IsItalic(settings.style) || st.italic);
        Shaped s{};
        // Sprites and line breaks keep this face, whose ascent and line height give them their
        // size; a character replaces it below with the face that resolves its glyph.
        s.face = &font.Face(style);
        s.absoluteSize = st.absoluteSize;
        s.scale = st.scale;
        s.hasColor = st.hasColor;
        s.color = st.color;
        s.underline = st.underline;
        s.link = st.link;
        s.spriteAspect = 1;
        if (item.kind == RichTextItemKind::LineBreak) {
            s.lineBreak = true;
            items_.push_back(s);
            // A line break or a drawn sprite ends the kerning pair, so the next character starts
            // without kerning. Skipped items leave the pair intact, and the characters on either
            // side of them still kern.
            hasPrevious = false;
            continue;
        }
        if (item.kind == RichTextItemKind::Sprite) {
            const RichTextSprite& tag = rich_.Sprites()[static_cast<std::size_t>(item.sprite)];
            const std::string_view asset =
                tag.asset.empty() ? std::string_view(settings.spriteAsset) : tag.asset;
            s.sprite = settings.sprites
                           ? settings.sprites->FindTextSprite(asset, tag.name, tag.index)
                           : nullptr;
            // An asset the text's sprites do not know goes to the handler of
            // unknown sprite assets.
            if (!s.sprite)
                if (const TextSpriteProvider* handler = UnknownSpriteAssetHandler())
                    s.sprite = handler->FindTextSprite(asset, tag.name, tag.index);
            // An unknown sprite draws nothing and takes no room.
            if (!s.sprite) continue;
            const Rect r = s.sprite->TextureRect();
            // Width over height of the sprite's texture rectangle. The sprite is drawn as tall as
            // the face's ascent: a 64 by 32 sprite has aspect 2, so with ascent 0.9 at size 20 it
            // is 18 high and 36 wide. A zero height falls back to a square.
            s.spriteAspect = r.height > 0 ? r.width / r.height : 1;
            s.hasColor = tag.hasColor;
            // An enclosing colour tag does not tint a sprite; only the sprite tag's own colour
            // does, and white leaves it as it is.
            s.color = tag.hasColor ? tag.color : Color32(255, 255, 255, 255);
            items_.push_back(s);
            hasPrevious = false;
            continue;
        }
        char32_t cp = item.codepoint;
        if (cp == U'\t') cp = U' ';
        // Other control characters have no picture and take no room.
        if (cp < 0x20 || cp == 0x7F) continue;
        s.codepoint = cp;
        // Marks where a line may break and what is left out of a line's width: the plain space,
        // which tabs have become by now, and the ideographic space U+3000.
        s.space = cp == U' ' || cp == 0x3000;
        s.face = &font.ResolveGlyph(cp, style);
        s.advanceEm = s.face->Metrics(cp).advance;
        if (hasPrevious) {
            const Shaped& p = items_[previous];
            // Kerning is in em of one face, so it has a meaning only when both characters share
            // face and size. Two resolved faces, such as regular next to bold, get none.
            if (p.face == s.face && p.absoluteSize == s.absoluteSize && p.scale == s.scale)
                s.kerningEm = s.face->Kerning(p.codepoint, cp);
        }
        previous = items_.size();
        hasPrevious = true;
        items_.push_back(s);
    }
}

// Kerning belongs to the gap before an item, so the first item on a line drops it. With advance
// 0.6, kerning -0.05 and size 20 an item takes 11 units, or 12 at a line start.
float TextLayout::Advance(std::size_t i, bool lineStart, float size) const {
    const Shaped& s = items_[i];
    if (s.sprite) return s.spriteAspect * s.face->Ascent() * size;
    return (s.advanceEm + (lineStart ? 0.0f : s.kerningEm)) * size;
}

// Measures the items at one font size and, when place is set, also fills glyphs_ and ink_.
// Measuring passes touch only the lines vector they are given, so sizes can be tried without
// disturbing the current layout. It needs primary_ to be set, because an empty line may take its
// height from it.
TextLayout::Measure TextLayout::Arrange(const TextSettings& settings, float fontSize,
                                        float designSize, Rect rect, bool wrap, bool place,
                                        std::vector<TextLine>& lines) {
    lines.clear();
    if (place) glyphs_.clear();
    Measure m;
    const float maxWidth = rect.width;
    // A rectangle without width turns wrapping off, rather than putting every character on its own
    // line.
    wrap = wrap && maxWidth > 0;
    const std::size_t n = items_.size();
    bool brokeWord = false;

    // Closes the line of items [first, end): its width without trailing
    // spaces and its height from the largest face and size on it.
    const auto finish = [&](std::size_t first, std::size_t end, std::size_t metricsItem) {
        TextLine line;
        // Until placement, firstGlyph and glyphCount refer to items_; the placement loop reads
        // them as such and then rewrites them for glyphs_.
        line.firstGlyph = static_cast<int>(first);
        line.glyphCount = static_cast<int>(end - first);
        float pen = 0, ascent = 0, descent = 0, skip = 0;
        for (std::size_t j = first; j < end; ++j) {
            const Shaped& s = items_[j];
            const float size = ItemSize(s, fontSize, designSize);
            pen += Advance(j, j == first, size);
            // Only a non-space moves the width up to the pen, so trailing spaces do not count
            // while leading and inner ones do.
            if (!s.space) line.width = pen;
            ascent = std::max(ascent, s.face->Ascent() * size);
            descent = std::max(descent, s.face->Descent() * size);
            skip = std::max(skip, s.face->LineSkip() * size);
        }
        if (first == end) {
            // An empty line takes the height of the style where it stands.
            const Shaped* s = metricsItem < n ? &items_[metricsItem] : nullptr;
            // A break item supplies its own style's face and size. Past the last item there is
            // none, so the line after a final break uses the label's primary face at the plain
            // font size.
            const FontFace& face = s ? *s->face : *primary_;
            const float size = s ? ItemSize(*s, fontSize, designSize) : fontSize;
            ascent = face.Ascent() * size;
            descent = face.Descent() * size;
            skip = face.LineSkip() * size;
        }
        line.height = std::max(skip, ascent + descent);
        line.baseline = ascent;  // from the line's top, until placed
        m.width = std::max(m.width, line.width);
        m.height += line.height;
        lines.push_back(line);
    };

    std::size_t lineStart = 0;
    std::size_t lastSpace = n;  // none on this line
    float x = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Shaped& s = items_[i];
        if (s.lineBreak) {
            // The break item is left out of the line's range but passed as the metrics item, which
            // matters when the line is empty.
            finish(lineStart, i, i);
            lineStart = i + 1;
            lastSpace = n;
            x = 0;
            continue;
        }
        const float size = ItemSize(s, fontSize, designSize);
        float advance = Advance(i, i == lineStart, size);
        // A space never starts a new line; it may hang past the edge. With width 40 and every
        // advance 10, "aa bb" reaches 40 after the first b, the second b would make 50, and the
        // line is cut after the space, leaving "bb" with x at 20.
        if (wrap && !s.space && i > lineStart && x + advance > maxWidth + kFitSlack) {
            if (lastSpace != n) {
                // Break after the last space; the word so far moves down.
                finish(lineStart, lastSpace + 1, lastSpace);
                lineStart = lastSpace + 1;
                lastSpace = n;
                x = 0;
                // The moved part of the word is measured again instead of subtracting from x,
                // because its first item now stands at a line start and loses its kerning.
                for (std::size_t j = lineStart; j < i; ++j)
                    x += Advance(j, j == lineStart, ItemSize(items_[j], fontSize, designSize));
                advance = Advance(i, i == lineStart, size);
            }
            // Tested again since moving the word down may have made enough room. An item that is
            // alone on its line is not broken off, so each line takes at least one item even in a
            // very narrow rectangle.
            if (i > lineStart && x + advance > maxWidth + kFitSlack) {
                // The word alone is too wide: break inside it.
                finish(lineStart, i, i);
                lineStart = i;
                x = 0;
                brokeWord = true;
                advance = Advance(i, true, size);
            }
        }
        x += advance;
        if (s.space) lastSpace = i;
    }
    // A final break leaves lineStart equal to n yet still opens an empty line, so "a" followed by
    // a break has two lines. Empty text has none.
    if (lineStart < n || (n > 0 && items_[n - 1].lineBreak)) finish(lineStart, n, n);

    // A word broken inside counts as not fitting even though its pieces are narrow enough, so the
    // auto-size search prefers a smaller size that keeps words whole.
    m.fits = !brokeWord && m.width <= maxWidth + kFitSlack && m.height <= rect.height + kFitSlack;
    if (!place) return m;

    // Vertical placement of the block, then each line and its glyphs.
    float top = rect.YMax();
    if (settings.vertical == VerticalAlignment::Middle)
        top = rect.y + rect.height * 0.5f + m.height * 0.5f;
    else if (settings.vertical == VerticalAlignment::Bottom)
        top = rect.y + m.height;
    // Text without a colour tag takes the label's colour whole. Tagged text and sprites keep their
    // own colour and take only the label's alpha, so fading the label fades them too.
    const float labelAlpha = std::clamp(settings.color.a, 0.0f, 1.0f);
    const Color32 labelColour(settings.color);
    bool anyInk = false;
    std::size_t kept = 0;
    for (std::size_t li = 0; li < lines.size(); ++li) {
        // Works on a copy because kept lines are written back to the front of the same vector;
        // kept never passes li, so no unread line is overwritten.
        TextLine line = lines[li];
        line.top = top;
        line.baseline = top - line.baseline;
        // Moves down before the truncation test, so a dropped line still takes its room and the
        // others keep their places.
        top -= line.height;
        if (settings.overflow == TextOverflow::Truncate &&
            (line.top > rect.YMax() + kFitSlack ||
             line.top - line.height < rect.YMin() - kFitSlack))
            continue;
        float pen = rect.x;
        if (settings.horizontal == HorizontalAlignment::Center)
            pen += (rect.width - line.width) * 0.5f;
        else if (settings.horizontal == HorizontalAlignment::Right)
            pen += rect.width - line.width;
        const std::size_t first = static_cast<std::size_t>(line.firstGlyph);
        const std::size_t end = first + static_cast<std::size_t>(line.glyphCount);
        // Break items have no glyph and dropped lines add none, so the index changes here: in "a",
        // break, "b" the second line starts at item 2 but at glyph 1.
        line.firstGlyph = static_cast<int>(glyphs_.size());
        for (std::size_t j = first; j < end; ++j) {
            const Shaped& s = items_[j];
            LaidGlyph g;
            g.size = ItemSize(s, fontSize, designSize);
            const float kerning = j == first || s.sprite ? 0.0f : s.kerningEm * g.size;
            pen += kerning;
            g.origin = {pen, line.baseline};
            // Kerning has already been added to the pen, so the stored advance and the cell leave
            // it out by asking for the line-start value.
            g.advance = Advance(j, true, g.size);
            g.codepoint = s.codepoint;
            g.underline = s.underline;
            g.link = s.link;
            g.line = static_cast<int>(kept);
            g.cell = Rect(pen, line.top - line.height, g.advance, line.height);
            if (s.sprite) {
                g.sprite = s.sprite;
                const float h = s.face->Ascent() * g.size;
                g.ink = Rect(pen, line.baseline, g.advance, h);
                g.color = WithAlphaScaled(s.color, labelAlpha);
            } else {
                g.face = s.face;
                const GlyphMetrics& gm = s.face->Metrics(s.codepoint);
                g.ink = Rect::MinMax(pen + gm.minX * g.size, line.baseline + gm.minY * g.size,
                                     pen + gm.maxX * g.size, line.baseline + gm.maxY * g.size);
                g.color = s.hasColor ? WithAlphaScaled(s.color, labelAlpha) : labelColour;
            }
            pen += g.advance;
            // Glyphs without ink, such as spaces, are kept for hit tests and underlines but do not
            // widen the ink bounds.
            if (g.ink.width > 0 && g.ink.height > 0) {
                ink_ = anyInk ? Union(ink_, g.ink) : g.ink;
                anyInk = true;
            }
            glyphs_.push_back(g);
        }
        line.glyphCount = static_cast<int>(glyphs_.size()) - line.firstGlyph;
        lines[kept++] = line;
    }
    lines.resize(kept);
    if (!anyInk) {
        // With nothing inked, the bounds collapse to the point that the alignment would start
        // from: the middle of the rectangle when both alignments are centred.
        float x0 = rect.x;
        if (settings.horizontal == HorizontalAlignment::Center)
            x0 = rect.x + rect.width * 0.5f;
        else if (settings.horizontal == HorizontalAlignment::Right)
            x0 = rect.XMax();
        float y0 = rect.YMax();
        if (settings.vertical == VerticalAlignment::Middle)
            y0 = rect.y + rect.height * 0.5f;
        else if (settings.vertical == VerticalAlignment::Bottom)
            y0 = rect.y;
        ink_ = Rect(x0, y0, 0, 0);
    }
    return m;
}

// Runs in a fixed order: reshape if needed, reset all results, choose the size, then place once.
// The reset comes before the early return, so a label without a font reports no glyphs, no lines
// and zero text size.
void TextLayout::Layout(const TextSettings& settings, Rect rect) {
    if (ShapingChanged(settings)) Shape(settings);
    rect_ = rect;
    glyphs_.clear();
    lines_.clear();
    textSize_ = {};
    fits_ = true;
    ink_ = Rect(rect.x, rect.YMax(), 0, 0);
    if (!settings.font || !primary_) {
        fontSize_ = settings.autoSize ? settings.maxFontSize : settings.fontSize;
        return;
    }
    float size = std::max(settings.fontSize, 0.0f);
    // Never zero, because ItemSize divides by it. Without auto-size it equals the font size, so
    // absolute size tags keep their written size.
    float design = size > 0 ? size : 1.0f;
    if (settings.autoSize) {
        // The two limits are put in order here, so swapped settings work as well.
        const float lo = std::max(std::min(settings.minFontSize, settings.maxFontSize), 0.0f);
        const float hi = std::max(settings.minFontSize, settings.maxFontSize);
        // Absolute size tags are taken as written for the largest size: with a maximum of 72 and a
        // chosen size of 36, a tag of 36 comes out as 18.
        design = hi > 0 ? hi : 1.0f;
        const auto fits = [&](float s) {
            return Arrange(settings, s, design, rect, settings.wrap, false, scratchLines_).fits;
        };
        if (fits(hi)) {
            size = hi;
        } else {
            // The largest of lo, lo + 1, lo + 2 ... below hi that fits (the
            // smallest when none does); larger sizes fit no better.
            int low = 0, high = static_cast<int>(std::floor(hi - lo - kFitSlack));
            if (high < 0 || !fits(lo)) high = 0;
            while (low < high) {
                // Rounding up makes low = mid advance when the two bounds are neighbours; rounding
                // down would loop forever. With limits 18 and 72, high starts at 53, so the search
                // covers 18 to 71, as 72 was tried first.
                const int mid = (low + high + 1) / 2;
                if (fits(lo + static_cast<float>(mid)))
                    low = mid;
                else
                    high = mid - 1;
            }
            size = lo + static_cast<float>(low);
        }
    }
    fontSize_ = size;
    const Measure m = Arrange(settings, size, design, rect, settings.wrap, true, lines_);
    textSize_ = {m.width, m.height};
    fits_ = m.fits;
}

Vector2 TextLayout::PreferredSize(const TextSettings& settings, float wrapWidth) {
    if (ShapingChanged(settings)) Shape(settings);
    // Checked after shaping, since that is what sets or clears primary_.
    if (!settings.font || !primary_) return {};
    const float size = settings.autoSize ? std::max(settings.minFontSize, settings.maxFontSize)
                                         : std::max(settings.fontSize, 0.0f);
    const float design = size > 0 ? size : 1.0f;
    const float inf = std::numeric_limits<float>::infinity();
    // The infinite rectangle is for measuring only; placing glyphs in it would give positions that
    // are not finite.
    const Measure unwrapped =
        Arrange(settings, size, design, Rect(0, 0, inf, inf), false, false, scratchLines_);
    if (!settings.wrap || !std::isfinite(wrapWidth)) return {unwrapped.width, unwrapped.height};
    const Measure wrapped =
        Arrange(settings, size, design, Rect(0, 0, std::max(wrapWidth, 0.0f), inf), true, false,
                scratchLines_);
    // Width comes from the unwrapped pass and height from the wrapped one, so the two describe
    // different arrangements. A wrap width of 0 gives the unwrapped height, because Arrange does
    // not wrap without a width.
    return {unwrapped.width, wrapped.height};
}

void TextLayout::BuildMesh(TextMesh& mesh, float pixelsPerUnit) {
    mesh.Clear();
    if (glyphs_.empty() || !shapedFont_) return;
    // Written as a negated comparison so that NaN is caught as well as zero and negative values.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) pixelsPerUnit = 1;
    GlyphAtlas& atlas = shapedFont_->Library().Atlas();
    // A glyph that fills the atlas starts it again; the build then restarts
    // once, so every quad refers to the same generation.
    for (int attempt = 0; attempt < 2; ++attempt) {
        mesh.Clear();
        // Read before any glyph is requested: each Get may restart the atlas, which would leave
        // the UVs already in the mesh pointing at other contents.
        const std::uint64_t generation = atlas.Generation();
        bool restarted = false;
        for (const LaidGlyph& g : glyphs_) {
            if (g.sprite) {
                const auto& texture = g.sprite->GetTexture();
                if (!texture) continue;
                AddQuad(mesh, texture, g.ink, g.sprite->UvRect(), g.color.ToColor());
                continue;
            }
            // Skips characters without ink, such as spaces, before they ask the atlas for an
            // entry.
            if (!g.face || g.ink.width <= 0) continue;
            const int raster = GlyphAtlas::RasterSize(static_cast<int>(
                std::min(std::lround(g.size * pixelsPerUnit), long{FontFace::kMaxRasterSize})));
            const AtlasGlyph* entry = atlas.Get(*g.face, g.codepoint, raster);
            if (atlas.Generation() != generation) {
                restarted = true;
                break;
            }
            if (!entry || entry->Blank()) continue;
            // Converts raster pixels to label units. A glyph of size 20 rasterised at 40 has k
            // 0.5, so an entry 30 pixels wide covers 15 units.
            const float k = g.size / static_cast<float>(raster);
            // The entry's top is measured up from the baseline, so its lower edge is top minus
            // height: 28 and 30 put it 2 pixels below the baseline.
            const Rect box(g.origin.x + entry->left * k,
                           g.origin.y + (entry->top - entry->height) * k, entry->width * k,
                           entry->height * k);
            AddQuad(mesh, atlas.Page(entry->page), box, entry->uv, g.color.ToColor());
        }
        if (restarted) continue;

        // Underlines: one bar per run of underlined glyphs of a line with one colour.
        for (std::size_t i = 0; i < glyphs_.size();) {
            const LaidGlyph& first = glyphs_[i];
            if (!first.underline) {
                ++i;
                continue;
            }
            std::size_t j = i;
            float size = 0, x1 = first.cell.x;
            while (j < glyphs_.size() && glyphs_[j].underline && glyphs_[j].line == first.line &&
                   glyphs_[j].color == first.color) {
                size = std::max(size, glyphs_[j].size);
                // Plain spaces do not move the end, so a bar spans the spaces between words but
                // stops at the last other character. A run of only spaces gives no bar.
                if (glyphs_[j].codepoint != U' ') x1 = glyphs_[j].cell.XMax();
                ++j;
            }
            if (x1 > first.cell.x) {
                // At least one screen pixel, so small text keeps a visible line: size 10 at one
                // pixel per unit asks for 0.6 and gets 1.
                const float thickness = std::max(kUnderlineThickness * size, 1.0f / pixelsPerUnit);
                const float y = first.origin.y - kUnderlineOffset * size;
                AddQuad(mesh, atlas.SolidPage(),
                        Rect(first.cell.x, y - thickness, x1 - first.cell.x, thickness),
                        atlas.WhiteUv(), first.color.ToColor());
            }
            // The run holds at least its first glyph, so i always advances.
            i = j;
        }
        mesh.atlasGeneration = atlas.Generation();
        return;
    }
    // Still restarting: the text needs more than the whole atlas.
    mesh.Clear();
    // The empty mesh carries the current generation, so a label comparing generations does not
    // rebuild it until the atlas restarts again.
    mesh.atlasGeneration = atlas.Generation();
}

// Tests cells rather than ink, so spaces inside a link and the full line height respond. Lines
// dropped by truncation have no glyphs and cannot be hit.
int TextLayout::FindLink(Vector2 point) const {
    for (const LaidGlyph& g : glyphs_)
        if (g.link >= 0 && g.cell.Contains(point)) return g.link;
    return -1;
}

}  // namespace Engine::Text
