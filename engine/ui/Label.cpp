/*
 * Turns a string and its text settings into glyph quads inside a rectangle, doing the work when it
 * is needed. Setters store a value and call Changed, which marks layout and mesh as stale;
 * EnsureLayout then lays the text out again for whoever asks next, and PopulateMesh builds the
 * mesh from that layout and hands it to the sink. The layout object is shared with the
 * preferred-size calculation, which therefore marks the layout stale when done. The mesh also
 * depends on the font's glyph atlas, whose generation is compared in OnFrame and PopulateMesh.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/text/Font.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiServices.h"

namespace Engine::UI {

Label::Label() = default;
Label::~Label() = default;

void Label::DescribeFields(FieldTable<Label>& t) {
    Graphic::DescribeFields(t.As<Graphic>());
    t.Property(
         "text", [](const Label& l) { return l.text_; },
         [](Label& l, std::string v) { l.SetText(v); })
        .Property("font", &Label::FontName, &Label::SetFontName)
        .Property("fontStyle", &Label::FontStyle, &Label::SetFontStyle)
        .Property("fontSize", &Label::FontSize, &Label::SetFontSize)
        .Property("autoSize", &Label::AutoSize, &Label::SetAutoSize)
        .Property("minFontSize", &Label::MinFontSize, &Label::SetMinFontSize)
        .Property("maxFontSize", &Label::MaxFontSize, &Label::SetMaxFontSize)
        .Property("horizontalAlignment", &Label::HorizontalAlignment,
                  &Label::SetHorizontalAlignment)
        .Property("verticalAlignment", &Label::VerticalAlignment, &Label::SetVerticalAlignment)
        .Property("wrap", &Label::Wrap, &Label::SetWrap)
        .Property("overflow", &Label::Overflow, &Label::SetOverflow)
        .Property("richText", &Label::RichText, &Label::SetRichText)
        .Property("spriteAsset", &Label::SpriteAsset, &Label::SetSpriteAsset)
        .Property(
            "marginLeft", [](const Label& l) { return l.margins_.left; },
            [](Label& l, float v) {
                // Each side goes through SetMargins with the other three copied, because writing
                // the member directly would skip Changed and leave the old layout in place.
                Margins m = l.margins_;
                m.left = v;
                l.SetMargins(m);
            })
        .Property(
            "marginTop", [](const Label& l) { return l.margins_.top; },
            [](Label& l, float v) {
                Margins m = l.margins_;
                m.top = v;
                l.SetMargins(m);
            })
        .Property(
            "marginRight", [](const Label& l) { return l.margins_.right; },
            [](Label& l, float v) {
                Margins m = l.margins_;
                m.right = v;
                l.SetMargins(m);
            })
        .Property(
            "marginBottom", [](const Label& l) { return l.margins_.bottom; },
            [](Label& l, float v) {
                Margins m = l.margins_;
                m.bottom = v;
                l.SetMargins(m);
            });
}

// Both flags are dropped because the mesh is made from the layout. The layout is marked dirty as
// well, since a new text or setting can change the preferred size.
void Label::Changed() {
    laidOut_ = false;
    meshBuilt_ = false;
    SetLayoutDirty();
}

void Label::SetText(std::string_view text) {
    // Setting the same text again costs a comparison and no new layout, so callers may do it on
    // every frame.
    if (text == text_) return;
    text_.assign(text.data(), text.size());
    Changed();
}

void Label::SetFontName(std::string name) {
    if (name == fontName_) return;
    fontName_ = std::move(name);
    // Makes GetFont look the new name up. A font given by SetFont still comes first.
    resolvedFont_ = nullptr;
    Changed();
}

// The pointer is kept but not owned, so the font must outlive its use here. Null returns the label
// to its named font.
void Label::SetFont(const Text::Font* font) {
    if (font == fontOverride_) return;
    fontOverride_ = font;
    Changed();
}

// Keeps a weak link, so the label does not hold the services alive. When they have gone, it finds
// the current ones and drops resolvedFont_, which came from the old ones. Gives null when the
// label is not alive or none are found.
std::shared_ptr<UiServices> Label::Services() const {
    if (auto s = services_.lock()) return s;
    if (!IsAlive()) return nullptr;
    auto s = UiServices::Find(GetWorld());
    services_ = s;
    resolvedFont_ = nullptr;
    return s;
}

const Text::Font* Label::GetFont() const {
    if (fontOverride_) return fontOverride_;
    // Must run before resolvedFont_ is read, because Services may clear it. A font that was not
    // found stays null and is looked up again on the next call.
    const auto services = Services();
    if (!services) return nullptr;
    if (!resolvedFont_) resolvedFont_ = services->FindFont(fontName_);
    return resolvedFont_;
}

void Label::SetFontStyle(Text::FontStyle style) {
    // Values above 3, as loaded data may hold, become Regular.
    style = static_cast<int>(style) <= 3 ? style : Text::FontStyle::Regular;
    if (style == settings_.style) return;
    settings_.style = style;
    Changed();
}

void Label::SetFontSize(float size) {
    // Written as !(size > 0) so that NaN is refused along with zero and negative sizes; the old
    // size then stays.
    if (!(size > 0) || size == settings_.fontSize) return;
    settings_.fontSize = size;
    Changed();
}

void Label::SetAutoSize(bool on) {
    if (on == settings_.autoSize) return;
    settings_.autoSize = on;
    Changed();
}

void Label::SetMinFontSize(float size) {
    if (!(size > 0) || size == settings_.minFontSize) return;
    settings_.minFontSize = size;
    Changed();
}

void Label::SetMaxFontSize(float size) {
    if (!(size > 0) || size == settings_.maxFontSize) return;
    settings_.maxFontSize = size;
    Changed();
}

void Label::SetHorizontalAlignment(Text::HorizontalAlignment a) {
    a = static_cast<int>(a) <= 2 ? a : Text::HorizontalAlignment::Left;
    if (a == settings_.horizontal) return;
    settings_.horizontal = a;
    Changed();
}

void Label::SetVerticalAlignment(Text::VerticalAlignment a) {
    a = static_cast<int>(a) <= 2 ? a : Text::VerticalAlignment::Top;
    if (a == settings_.vertical) return;
    settings_.vertical = a;
    Changed();
}

void Label::SetWrap(bool wrap) {
    if (wrap == settings_.wrap) return;
    settings_.wrap = wrap;
    Changed();
}

void Label::SetOverflow(Text::TextOverflow overflow) {
    // Any value other than Truncate is taken as Overflow.
    overflow = overflow == Text::TextOverflow::Truncate ? overflow : Text::TextOverflow::Overflow;
    if (overflow == settings_.overflow) return;
    settings_.overflow = overflow;
    Changed();
}

void Label::SetRichText(bool rich) {
    if (rich == settings_.richText) return;
    settings_.richText = rich;
    Changed();
}

void Label::SetSpriteAsset(std::string asset) {
    if (asset == settings_.spriteAsset) return;
    settings_.spriteAsset = std::move(asset);
    Changed();
}

void Label::SetMargins(Margins margins) {
    if (margins == margins_) return;
    margins_ = margins;
    Changed();
}

// The rectangle less its margins, never below zero in size. y grows upwards, so the bottom margin
// moves the origin: a 100 by 40 rectangle at 0, 0 with margins left 10, top 5, right 20 and bottom
// 3 gives x 10, y 3, width 70, height 32.
Rect Label::TextRect() const {
    const RectTransform* rt = GetRectTransform();
    if (!rt) return {};
    const Rect r = rt->GetRect();
    const float width = std::max(0.0f, r.width - margins_.left - margins_.right);
    const float height = std::max(0.0f, r.height - margins_.top - margins_.bottom);
    return {r.x + margins_.left, r.y + margins_.bottom, width, height};
}

Text::TextSettings Label::Settings() const {
    // The live settings with what comes from elsewhere filled in; copied only
    // when a layout is needed, which is when something changed.
    Text::TextSettings s = settings_;
    s.font = GetFont();
    s.color = GetColor();
    if (const auto services = Services()) s.sprites = services->sprites;
    return s;
}

// Gives false without a rectangle or a font, and then layout_ keeps what it held before. On true,
// layout_ matches the text, settings, rectangle and colour of this moment.
bool Label::EnsureLayout() const {
    if (!GetRectTransform()) return false;
    const Rect r = TextRect();
    // Rectangle and colour are compared here because they do not belong to the label's own
    // settings, whose setters clear laidOut_. Colour counts because it is passed into the layout.
    if (laidOut_ && r == laidRect_ && laidColour_ == GetColor()) return true;
    const Text::TextSettings s = Settings();
    if (!s.font) return false;
    layout_.Layout(s, text_, r);
    laidFont_ = s.font;
    laidOut_ = true;
    // The mesh still holds the glyphs of the former layout.
    meshBuilt_ = false;
    laidRect_ = r;
    laidColour_ = GetColor();
    return true;
}

// Lays out at once even if nothing seems changed; the mesh itself follows at the next
// PopulateMesh.
void Label::ForceMeshUpdate() {
    laidOut_ = false;
    EnsureLayout();
}

float Label::RenderedFontSize() {
    return EnsureLayout() ? layout_.FontSize() : 0;
}

int Label::LineCount() {
    return EnsureLayout() ? layout_.LineCount() : 0;
}

Rect Label::TextBounds() {
    return EnsureLayout() ? layout_.InkBounds() : Rect();
}

int Label::FindLink(Vector2 localPoint) {
    return EnsureLayout() ? layout_.FindLink(localPoint) : -1;
}

// Returns the label's own layout object, which the next layout or preferred-size call changes, so
// callers should read it at once and not keep references to its glyphs. If no layout could be
// made, it holds the earlier content.
const Text::TextLayout& Label::Layout() {
    EnsureLayout();
    return layout_;
}

Vector2 Label::GetPreferredValues(float width) const {
    const Text::TextSettings s = Settings();
    if (!s.font) return {};
    // Shaping goes through the shared layout object; a later layout reshapes
    // only if the text or shaping settings differ.
    layout_.SetText(s, text_);
    const float horizontal = margins_.left + margins_.right;
    // Margins come off the width before measuring and are added back to the result: width 100 with
    // side margins of 10 in all measures at 90, and a text of 80 by 20 with 4 above and below in
    // all gives 90 by 24.
    const float inner = std::max(0.0f, width - horizontal);
    const Vector2 size = layout_.PreferredSize(s, inner);
    // layout_ now holds the state of this measurement and not the one for laidRect_, so the next
    // EnsureLayout must lay out again.
    laidOut_ = false;
    return {size.x + horizontal, size.y + margins_.top + margins_.bottom};
}

void Label::CalculateLayoutInputHorizontal() {
    preferred_.x = GetPreferredValues().x;
}

// Wrapped text grows taller as it gets narrower, so this reads the rectangle's width and has to
// run after the horizontal pass has set it.
void Label::CalculateLayoutInputVertical() {
    const RectTransform* rt = GetRectTransform();
    preferred_.y = GetPreferredValues(rt ? rt->GetRect().width : 0).y;
}

void Label::OnRectSizeChanged() {
    laidOut_ = false;
}

void Label::PopulateMesh(UiMeshSink& sink) const {
    if (!EnsureLayout()) return;
    const float ppu = sink.PixelsPerUnit();
    const Text::Font* font = GetFont();
    const std::uint64_t generation = font ? font->Library().Atlas().Generation() : 0;
    // A built mesh is reused until the scale changes or the atlas moves to another generation,
    // after which its texture coordinates no longer hold.
    if (!meshBuilt_ || ppu != meshPixelsPerUnit_ || mesh_.atlasGeneration != generation) {
        layout_.BuildMesh(mesh_, ppu);
        meshBuilt_ = true;
        meshPixelsPerUnit_ = ppu;
    }
    for (const Text::TextMeshBatch& b : mesh_.batches) {
        sink.SetTexture(b.texture);
        auto vertex = [&](int index) {
            // Indices count from the batch's first vertex, not from the start of the mesh.
            const std::size_t i = b.firstVertex + static_cast<std::size_t>(index);
            const Vector3& p = mesh_.positions[i];
            return UiVertex{{p.x, p.y}, mesh_.uvs[i], mesh_.colors[i]};
        };
        for (std::uint32_t k = 0; k + 2 < b.indexCount;) {
            // Looks for the index pattern 0, 1, 2, 0, 2, 3 from any base. The k + 5 test comes
            // first, so t[3] to t[5] are not read past the end of the batch.
            const int* t = &mesh_.indices[b.firstIndex + k];
            // Glyph quads come as corners bottom-left, bottom-right, top-right,
            // top-left in two triangles: pass them on as one quad.
            if (k + 5 < b.indexCount && t[1] == t[0] + 1 && t[2] == t[0] + 2 && t[3] == t[0] &&
                t[4] == t[0] + 2 && t[5] == t[0] + 3) {
                // The sink gets the corners as bottom-left, top-left, top-right, bottom-right,
                // hence the order 0, 3, 2, 1.
                sink.AddQuad(vertex(t[0]), vertex(t[0] + 3), vertex(t[0] + 2), vertex(t[0] + 1));
                k += 6;
            } else {
                // Other shapes go on as single triangles, and the search for quads resumes three
                // indices later.
                sink.AddTriangle(vertex(t[0]), vertex(t[1]), vertex(t[2]));
                k += 3;
            }
        }
    }
}

void Label::OnFrame() {
    Graphic::OnFrame();
    // A label whose text stays the same would otherwise keep drawing with coordinates from the old
    // atlas. The layout is still good, so just the vertices are asked for again.
    if (meshBuilt_ && laidFont_ &&
        mesh_.atlasGeneration != laidFont_->Library().Atlas().Generation()) {
        meshBuilt_ = false;
        SetVerticesDirty();
    }
}

void Label::OnEnabled() {
    Graphic::OnEnabled();
    // The first use after enabling lays out afresh with the font, services and rectangle of that
    // moment.
    laidOut_ = false;
}

}  // namespace Engine::UI
