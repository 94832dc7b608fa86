#pragma once
// Rich text in a rectangle: bold, italic, colour, size and sprite tags, the
// font's fallbacks for missing characters, alignment, wrapping, truncation,
// and auto-size between a smallest and a largest font size. Sizes are canvas
// units; glyphs are rasterised at the pixels a unit covers on screen, so text
// stays sharp at every canvas scale. The font is found by name among the
// world's UI services (the default family when none is named), unless set in
// code. The text is laid out again only when it, a setting or the rectangle
// changed; setting the same text again costs nothing.
//
// As a layout element its preferred width is the unwrapped text's, and its
// preferred height the text's wrapped at the rectangle's width.
//
// Data fields: those of Graphic, "text", "font" (a family name), "fontStyle"
// (0 regular, 1 bold, 2 italic, 3 both), "fontSize", "autoSize",
// "minFontSize", "maxFontSize", "horizontalAlignment" (0 left, 1 centre, 2
// right), "verticalAlignment" (0 top, 1 middle, 2 bottom), "wrap",
// "overflow" (0 draw every line, 1 drop lines that do not fit), "richText",
// "spriteAsset", "marginLeft", "marginTop", "marginRight", "marginBottom".
//
// Margins keep the text inside the rectangle by that many canvas units on
// each side: alignment, wrapping, auto-size and truncation work in the inner
// rectangle, and the preferred size counts the margins.
#include <memory>
#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"
#include "engine/text/TextSettings.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine::UI {

class Label : public Graphic, public ILayoutElement, public IRectSizeListener {
public:
    struct Margins {
        float left = 0, top = 0, right = 0, bottom = 0;
        bool operator==(const Margins&) const = default;
    };

    Label();
    ~Label() override;

    static void DescribeFields(FieldTable<Label>& t);

    const std::string& GetText() const { return text_; }
    // Copies into the label's own buffer (no allocation once it is large
    // enough); the same text again changes nothing.
    void SetText(std::string_view text);

    const std::string& FontName() const { return fontName_; }
    void SetFontName(std::string name);
    // A font set in code wins over the name; null goes back to the name.
    void SetFont(const Text::Font* font);
    const Text::Font* GetFont() const;

    Text::FontStyle FontStyle() const { return settings_.style; }
    void SetFontStyle(Text::FontStyle style);
    float FontSize() const { return settings_.fontSize; }
    void SetFontSize(float size);
    bool AutoSize() const { return settings_.autoSize; }
    void SetAutoSize(bool on);
    float MinFontSize() const { return settings_.minFontSize; }
    void SetMinFontSize(float size);
    float MaxFontSize() const { return settings_.maxFontSize; }
    void SetMaxFontSize(float size);
    Text::HorizontalAlignment HorizontalAlignment() const { return settings_.horizontal; }
    void SetHorizontalAlignment(Text::HorizontalAlignment a);
    Text::VerticalAlignment VerticalAlignment() const { return settings_.vertical; }
    void SetVerticalAlignment(Text::VerticalAlignment a);
    bool Wrap() const { return settings_.wrap; }
    void SetWrap(bool wrap);
    Text::TextOverflow Overflow() const { return settings_.overflow; }
    void SetOverflow(Text::TextOverflow overflow);
    bool RichText() const { return settings_.richText; }
    void SetRichText(bool rich);
    const std::string& SpriteAsset() const { return settings_.spriteAsset; }
    void SetSpriteAsset(std::string asset);
    const Margins& GetMargins() const { return margins_; }
    void SetMargins(Margins margins);
    // The rectangle the text is laid out in: the label's own less the margins
    // (never narrower or lower than nothing).
    Rect TextRect() const;

    // Lays the text out now in the current rectangle (normally done when the
    // canvas draws).
    void ForceMeshUpdate();
    // After a layout: the font size used (the chosen one with auto-size), the
    // number of lines, the box of the drawn ink in the label's own space.
    float RenderedFontSize();
    int LineCount();
    Rect TextBounds();
    // The link under a point of the label's own space; -1 when none.
    int FindLink(Vector2 localPoint);
    const Text::TextLayout& Layout();

    // Preferred size of the text unconstrained, and when wrapped at `width`.
    Vector2 GetPreferredValues(float width = std::numeric_limits<float>::infinity()) const;

    void PopulateMesh(UiMeshSink& sink) const override;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }
    float PreferredWidth() const override { return preferred_.x; }
    float PreferredHeight() const override { return preferred_.y; }

    void OnRectSizeChanged() override;

protected:
    void OnEnabled() override;
    // Notices an atlas that started again (its glyph places are gone).
    void OnFrame() override;

private:
    Text::TextSettings Settings() const;
    void Changed();
    // Lays out when something changed; returns false without a font.
    bool EnsureLayout() const;
    std::shared_ptr<class UiServices> Services() const;

    std::string text_;
    std::string fontName_;
    const Text::Font* fontOverride_ = nullptr;
    Text::TextSettings settings_;
    Margins margins_;
    Vector2 preferred_;

    mutable Text::TextLayout layout_;
    mutable Text::TextMesh mesh_;
    mutable bool laidOut_ = false;
    mutable bool meshBuilt_ = false;
    mutable Rect laidRect_;
    mutable Color laidColour_;
    mutable float meshPixelsPerUnit_ = 0;
    mutable const Text::Font* laidFont_ = nullptr;
    mutable std::weak_ptr<class UiServices> services_;
    mutable const Text::Font* resolvedFont_ = nullptr;
};

}  // namespace Engine::UI
