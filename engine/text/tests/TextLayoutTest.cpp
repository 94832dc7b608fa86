/*
 * Checks line breaking, alignment, auto-sizing, measuring, truncation and font fallback in
 * TextLayout. The tests fill a TextSettings, call Layout and then read the lines, glyphs, size and
 * fit from the same object, which the next Layout call replaces. Most expectations are computed
 * from the metrics of the test fonts instead of being written as pixel values: in the monospaced
 * font a width is a count of cells, and a height is a count of line skips. The y axis points up,
 * so a line further down has a smaller baseline.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/text/tests/TextTestFonts.h"

namespace Engine::Text {
namespace {

// Each line's characters, lines joined by "|".
std::string LineTexts(const TextLayout& layout) {
    std::string out;
    for (const TextLine& line : layout.Lines()) {
        // Comparing addresses covers an empty first line: out is still empty at the second line,
        // yet the separator is needed there.
        if (!out.empty() || &line != &layout.Lines().front()) out += '|';
        for (int i = 0; i < line.glyphCount; ++i) {
            const char32_t c = layout.Glyphs()[line.firstGlyph + i].codepoint;
            // Characters beyond ASCII show as a question mark, which keeps one char for each glyph
            // in the comparison.
            out += c < 0x80 ? static_cast<char>(c) : '?';
        }
    }
    return out;
}

TEST(TextLayout, WrapsAtSpacesAndInsideWordsTooWideForALine) {
    TestFonts fonts;
    // One cell is the advance at font size 10, the size used below, so the case widths can be
    // given in characters.
    const float a = fonts.MonoCell(10);
    struct Case {
        const char* text;
        float cells;  // rectangle width in cells; 0 = no wrapping
        const char* lines;
        bool fits;
    };
    // The half cells keep the widths away from exact ties. At 7.5 cells "aaa bbb" takes 7 and its
    // trailing space may hang over, while ccc moves down. A word wider than the line is cut, as in
    // abcd, efgh, ij, and then Fits() is false although the height is ample. A final line break
    // opens an empty last line, and spaces alone never wrap.
    const Case cases[] = {
        {"aaa bbb ccc", 7.5f, "aaa bbb |ccc", true},
        {"aaa bbb ccc", 11.5f, "aaa bbb ccc", true},
        {"abcdefghij", 4.5f, "abcd|efgh|ij", false},
        {"aa bbbbbbbb", 4.5f, "aa |bbbb|bbbb", false},
        {"a  b", 1.5f, "a  |b", true},
        {"a\n\nb", 10, "a||b", true},
        {"a\n", 10, "a|", true},
        {"     ", 1.5f, "     ", true},
        {"a b c", 0, "a b c", true},
        {"", 10, "", true},
    };
    TextSettings settings;
    settings.font = fonts.mono;
    settings.fontSize = 10;
    TextLayout layout;
    for (const Case& c : cases) {
        settings.wrap = c.cells > 0;
        // Without wrapping the rectangle is made wide enough that it cannot affect the result.
        const float width = c.cells > 0 ? c.cells * a : 1000;
        layout.Layout(settings, c.text, Rect(0, 0, width, 1000));
        EXPECT_EQ(LineTexts(layout), c.lines) << c.text;
        EXPECT_EQ(layout.Fits(), c.fits) << c.text;
    }
    // Trailing spaces do not count towards a line's width.
    settings.wrap = true;
    layout.Layout(settings, "aaa bbb ccc", Rect(0, 0, 7.5f * a, 1000));
    ASSERT_EQ(layout.LineCount(), 2);
    // The first line is "aaa bbb " with eight glyphs, but its width is seven cells.
    EXPECT_NEAR(layout.Lines()[0].width, 7 * a, 1e-3f);
    EXPECT_NEAR(layout.Lines()[1].width, 3 * a, 1e-3f);
    EXPECT_EQ(layout.LineCount(), 2);
    EXPECT_TRUE(layout.Glyphs().empty() || layout.Glyphs()[0].face != nullptr);
}

TEST(TextLayout, AlignsLinesInTheRectangle) {
    TestFonts fonts;
    const float a = fonts.MonoCell(10);
    const FontFace& face = fonts.mono->Face(FontStyle::Regular);
    // Face metrics are given for font size 1, so they are multiplied by the size, 10.
    const float lineHeight = face.LineSkip() * 10, ascent = face.Ascent() * 10;
    const Rect rect(100, 200, 80, 60);
    // Two lines at the same size make the block that is aligned vertically as a whole.
    const float blockHeight = 2 * lineHeight;
    struct Case {
        HorizontalAlignment h;
        VerticalAlignment v;
        float x0, x1;  // start of the lines "ab" and "cdef"
        float top;
    };
    // The rectangle spans x 100 to 180 and y 200 to 260. Centred, "ab" is 2a wide and starts at
    // 140 - a, and "cdef" at 140 - 2a, as lines are aligned one by one. The middle is y 230, so
    // the block's top lies half its height above that; at the bottom it lies a full block height
    // above 200.
    const Case cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 100, 100, 260},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, 140 - a, 140 - 2 * a,
         230 + blockHeight / 2},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 180 - 2 * a, 180 - 4 * a,
         200 + blockHeight},
    };
    TextSettings settings;
    settings.font = fonts.mono;
    settings.fontSize = 10;
    TextLayout layout;
    for (const Case& c : cases) {
        settings.horizontal = c.h;
        settings.vertical = c.v;
        layout.Layout(settings, "ab\ncdef", rect);
        ASSERT_EQ(layout.LineCount(), 2);
        const TextLine& l0 = layout.Lines()[0];
        const TextLine& l1 = layout.Lines()[1];
        EXPECT_NEAR(layout.Glyphs()[l0.firstGlyph].origin.x, c.x0, 1e-3f);
        EXPECT_NEAR(layout.Glyphs()[l1.firstGlyph].origin.x, c.x1, 1e-3f);
        EXPECT_NEAR(l0.top, c.top, 1e-3f);
        // The baseline is one ascent below the line's top, and the next baseline a further line
        // height down.
        EXPECT_NEAR(l0.baseline, c.top - ascent, 1e-3f);
        EXPECT_NEAR(l1.baseline, c.top - lineHeight - ascent, 1e-3f);
        // The distance between neighbouring glyphs must stay one cell whatever the alignment.
        EXPECT_NEAR(
            layout.Glyphs()[l1.firstGlyph + 1].origin.x - layout.Glyphs()[l1.firstGlyph].origin.x,
            a, 1e-3f);
    }
    // Nothing drawn: the ink bounds sit at the aligned start.
    settings.horizontal = HorizontalAlignment::Right;
    settings.vertical = VerticalAlignment::Middle;
    layout.Layout(settings, "", rect);
    // Right and middle meet at x = 100 + 80 and y = 200 + 60 / 2, with no width or height.
    EXPECT_EQ(layout.InkBounds(), Rect(180, 230, 0, 0));
}

TEST(TextLayout, AutoSizePicksTheLargestSizeThatFits) {
    TestFonts fonts;
    TextSettings settings;
    settings.font = fonts.sans;
    settings.autoSize = true;
    settings.minFontSize = 8;
    settings.maxFontSize = 60;
    TextLayout layout;

    const char* text = "The quick brown fox jumps over the lazy dog";
    const Rect rect(0, 0, 200, 60);
    layout.Layout(settings, text, rect);
    const float chosen = layout.FontSize();
    // Strictly between the limits, so the size comes from the search and not from clamping at
    // either end.
    EXPECT_GT(chosen, 8);
    EXPECT_LT(chosen, 60);
    EXPECT_TRUE(layout.Fits());
    // Sizes are tried in whole steps, which is why one more is the right step for the check below.
    EXPECT_EQ(chosen, std::floor(chosen));

    // Lays out the same text at a fixed size in a second layout: the chosen size has to fit and
    // the next one must not, which shows it is the largest.
    TextSettings fixed = settings;
    fixed.autoSize = false;
    TextLayout check;
    fixed.fontSize = chosen;
    check.Layout(fixed, text, rect);
    EXPECT_TRUE(check.Fits());
    fixed.fontSize = chosen + 1;
    check.Layout(fixed, text, rect);
    EXPECT_FALSE(check.Fits());

    // Short text takes the largest size; text that never fits the smallest.
    layout.Layout(settings, "Hi", Rect(0, 0, 200, 80));
    EXPECT_EQ(layout.FontSize(), 60);
    // Even the minimum is too large for a box of 5 by 5, so that size is used and Fits() reports
    // the failure.
    layout.Layout(settings, text, Rect(0, 0, 5, 5));
    EXPECT_EQ(layout.FontSize(), 8);
    EXPECT_FALSE(layout.Fits());

    // Absolute size tags scale with the chosen size as written for the largest.
    layout.Layout(settings, "<size=30>A</size>B", Rect(0, 0, 1000, 1000));
    // The box is ample, so the size is the maximum of 60 and the tag's 30 is taken literally.
    ASSERT_EQ(layout.Glyphs().size(), 2u);
    EXPECT_EQ(layout.Glyphs()[0].size, 30);
    EXPECT_EQ(layout.Glyphs()[1].size, 60);
    layout.Layout(settings, "<size=30>A</size>B", Rect(0, 0, 1000, 40));
    ASSERT_EQ(layout.Glyphs().size(), 2u);
    // At the lower height the chosen size drops below 60, and A must shrink with B to keep 30 / 60
    // = 0.5.
    EXPECT_NEAR(layout.Glyphs()[0].size / layout.Glyphs()[1].size, 0.5f, 1e-5f);
    EXPECT_LT(layout.FontSize(), 60);
}

TEST(TextLayout, SizeTagsAndPreferredSize) {
    TestFonts fonts;
    const float a = fonts.MonoCell(10);
    const float lineHeight = fonts.mono->Face(FontStyle::Regular).LineSkip() * 10;
    TextSettings settings;
    settings.font = fonts.mono;
    settings.fontSize = 10;
    TextLayout layout;

    layout.Layout(settings, "a<size=200%>b</size><size=5>c</size>", Rect(0, 0, 100, 100));
    ASSERT_EQ(layout.Glyphs().size(), 3u);
    // 200% of 10 is 20, while the absolute 5 ignores the font size.
    EXPECT_EQ(layout.Glyphs()[1].size, 20);
    EXPECT_EQ(layout.Glyphs()[2].size, 5);
    // The a takes one cell and the b, at double size, two, so c starts at 3a.
    EXPECT_NEAR(layout.Glyphs()[2].origin.x, 3 * a, 1e-3f);
    // The largest glyph sets the line height: size 20 needs twice the skip of size 10.
    EXPECT_NEAR(layout.Lines()[0].height, 2 * lineHeight, 1e-3f);

    layout.Layout(settings, "aa bb cc\nd", Rect(0, 0, 100, 100));
    // Kept to show that measuring leaves the laid-out glyphs in place.
    const std::size_t laid = layout.Glyphs().size();
    const Vector2 unwrapped = layout.PreferredSize(settings);
    EXPECT_NEAR(unwrapped.x, 8 * a, 1e-3f);
    EXPECT_NEAR(unwrapped.y, 2 * lineHeight, 1e-3f);
    // At 5.5 cells "aa bb" and "cc" fall on separate lines, and with d that makes three. The width
    // given affects the height alone: the preferred width is still the unwrapped 8 cells.
    const Vector2 wrapped = layout.PreferredSize(settings, 5.5f * a);
    EXPECT_NEAR(wrapped.x, 8 * a, 1e-3f);
    EXPECT_NEAR(wrapped.y, 3 * lineHeight, 1e-3f);
    EXPECT_EQ(layout.Glyphs().size(), laid);

    // With auto-size the preferred size is that of the largest size.
    settings.autoSize = true;
    settings.maxFontSize = 20;
    // The maximum of 20 is double the size that a was measured at, so 8 characters need 16a.
    EXPECT_NEAR(layout.PreferredSize(settings).x, 16 * a, 1e-3f);
}

TEST(TextLayout, TruncateDropsLinesOutsideTheRectangle) {
    TestFonts fonts;
    const float lineHeight = fonts.mono->Face(FontStyle::Regular).LineSkip() * 10;
    TextSettings settings;
    settings.font = fonts.mono;
    settings.fontSize = 10;
    TextLayout layout;
    // Room for two and a half lines, so one of the three must stick out whichever edge they are
    // aligned to.
    const Rect rect(0, 0, 100, 2.5f * lineHeight);
    layout.Layout(settings, "a\nb\nc", rect);
    // Before Truncate is set all lines are kept, and only Fits() tells that they do not fit.
    EXPECT_EQ(LineTexts(layout), "a|b|c");
    EXPECT_FALSE(layout.Fits());
    settings.overflow = TextOverflow::Truncate;
    layout.Layout(settings, "a\nb\nc", rect);
    EXPECT_EQ(LineTexts(layout), "a|b");
    // Aligned to the bottom, the block sticks out at the top, so now the first line is dropped.
    settings.vertical = VerticalAlignment::Bottom;
    layout.Layout(settings, "a\nb\nc", rect);
    EXPECT_EQ(LineTexts(layout), "b|c");
}

TEST(TextLayout, FallbackFontsDrawCharactersTheFontLacks) {
    TestFonts fonts;
    const char32_t georgian = 0x10A0;  // in DejaVu Sans, not in DejaVu Sans Mono
    // Guards the premise: if the fonts on hand differed in coverage, the checks below would prove
    // nothing.
    ASSERT_FALSE(fonts.mono->Face(FontStyle::Regular).HasGlyph(georgian));
    ASSERT_TRUE(fonts.sans->Face(FontStyle::Regular).HasGlyph(georgian));

    // With no fallback the font's own face is returned even though it lacks the glyph.
    EXPECT_EQ(&fonts.mono->ResolveGlyph(georgian, FontStyle::Regular),
              &fonts.mono->Face(FontStyle::Regular));
    // A name that the library does not know is skipped, and the search goes on to the next one.
    fonts.mono->SetFallbacks({"Missing", "DejaVuSans"});
    EXPECT_EQ(&fonts.mono->ResolveGlyph(georgian, FontStyle::Regular),
              &fonts.sans->Face(FontStyle::Regular));
    // The requested style carries over to the fallback font, and a character that the font has
    // itself never leaves it.
    EXPECT_EQ(&fonts.mono->ResolveGlyph(georgian, FontStyle::Bold),
              &fonts.sans->Face(FontStyle::Bold));
    EXPECT_EQ(&fonts.mono->ResolveGlyph(U'a', FontStyle::Regular),
              &fonts.mono->Face(FontStyle::Regular));

    // The library's defaults come after the font's own list.
    fonts.mono->SetFallbacks({});
    fonts.library.SetDefaultFallbacks({"DejaVuSans"});
    TextSettings settings;
    settings.font = fonts.mono;
    settings.fontSize = 20;
    TextLayout layout;
    // The bytes E1 82 A0 encode U+10A0, the same character as above.
    layout.Layout(settings, "a\xE1\x82\xA0", Rect(0, 0, 200, 100));
    ASSERT_EQ(layout.Glyphs().size(), 2u);
    EXPECT_EQ(layout.Glyphs()[1].face, &fonts.sans->Face(FontStyle::Regular));
    // The advance must come from the fallback face too, scaled by the size of 20, or the text
    // after it would be misplaced.
    EXPECT_NEAR(layout.Glyphs()[1].advance,
                fonts.sans->Face(FontStyle::Regular).Metrics(georgian).advance * 20, 1e-4f);
}

TEST(TextLayout, SynthesisedStylesAndUnknownFonts) {
    TestFonts fonts;
    // Mono has no bold file: its bold face is emboldened from the regular one.
    const FontFace& regular = fonts.mono->Face(FontStyle::Regular);
    const FontFace& bold = fonts.mono->Face(FontStyle::Bold);
    EXPECT_NE(&regular, &bold);
    EXPECT_GT(bold.Metrics(U'H').maxX, regular.Metrics(U'H').maxX);
    GlyphBitmap plain, heavy;
    ASSERT_TRUE(regular.Rasterize(U'H', 40, plain));
    ASSERT_TRUE(bold.Rasterize(U'H', 40, heavy));
    // Sums the coverage of all pixels, so the comparison measures ink and not just a wider bitmap;
    // bold must have over 15% more.
    long plainInk = 0, heavyInk = 0;
    for (auto c : plain.coverage) plainInk += c;
    for (auto c : heavy.coverage) heavyInk += c;
    EXPECT_GT(heavyInk, plainInk * 1.15);

    // <b> picks the bold face of the font.
    TextSettings settings;
    settings.font = fonts.sans;
    TextLayout layout;
    layout.Layout(settings, "a<b>a</b><i>a</i>", Rect(0, 0, 500, 100));
    ASSERT_EQ(layout.Glyphs().size(), 3u);
    EXPECT_EQ(layout.Glyphs()[1].face, &fonts.sans->Face(FontStyle::Bold));
    EXPECT_EQ(layout.Glyphs()[2].face, &fonts.sans->Face(FontStyle::Italic));

    std::string error;
    // A failed load returns null, names the file in the error text and registers nothing, as the
    // Find call below confirms.
    EXPECT_EQ(fonts.library.AddFont("Nope", {"NoSuchFont.ttf"}, &error), nullptr);
    EXPECT_NE(error.find("NoSuchFont.ttf"), std::string::npos);
    // This font file exists, but the name is already taken by the font in use above, so the second
    // one is refused.
    EXPECT_EQ(fonts.library.AddFont("DejaVuSans", {"DejaVuSans.ttf"}, &error), nullptr);
    EXPECT_EQ(fonts.library.Find("Nope"), nullptr);

    // Without a font nothing is laid out.
    settings.font = nullptr;
    layout.Layout(settings, "abc", Rect(0, 0, 500, 100));
    EXPECT_TRUE(layout.Glyphs().empty());
}

}  // namespace
}  // namespace Engine::Text
