/*
 * Checks how a Label draws, measures, wraps and sizes its text, using the font library's default
 * font. Glyph sizes depend on that font, so the tests mostly compare one measurement with another
 * and do not expect fixed numbers. The fixture hands the fonts to the world's services, after
 * which a test changes the label, runs a step and reads the canvas mesh or the label's own bounds.
 * The last test leaves the fonts out.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Label.h"

namespace UiTest {
namespace {

struct LabelTest : ::testing::Test {
    // Declared before the world so that it is destroyed after it: the world's services keep a
    // plain pointer to it.
    Text::FontLibrary fonts;
    UiWorld ui;
    Object& object = ui.Element("Label", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 100});
    Label& label = object.Add<Label>();

    LabelTest() {
        std::string error;
        // An ASSERT cannot be used in a constructor because it returns from the function, so a
        // missing font is reported here and the test runs on.
        EXPECT_NE(fonts.AddDefaultFont(&error), nullptr) << error;
        ui.services->fonts = &fonts;
        label.SetFontSize(20);
    }
    // Counts the whole canvas, which serves as the label's count because nothing else draws on it
    // in these tests.
    std::size_t Vertices() { return ui.canvas->Mesh().VertexCount(); }
};

TEST_F(LabelTest, DrawsTheTextWithTheServicesFontAndRedrawsOnlyOnChange) {
    label.SetText("Hello");
    ui.Step();
    const std::size_t fiveLetters = Vertices();
    EXPECT_GT(fiveLetters, 0u);
    // Counts geometry builds, which tells a redraw with the same result apart from no redraw.
    const auto builds = ui.canvas->GeometryBuildCount();
    label.SetText("Hello");
    ui.Step();
    EXPECT_EQ(ui.canvas->GeometryBuildCount(), builds) << "the same text changes nothing";
    label.SetText("Hello world");
    ui.Step();
    EXPECT_GT(Vertices(), fiveLetters);

    // Tags are markup with rich text and letters without.
    label.SetText("<b>A</b>");
    ui.Step();
    const std::size_t rich = Vertices();
    label.SetRichText(false);
    ui.Step();
    // The marked-up string draws one letter with rich text and all eight characters without.
    EXPECT_GT(Vertices(), rich);
}

TEST_F(LabelTest, ColourTagsColourTheirGlyphsAndTheLabelColourTheRest) {
    label.SetColor(Color(0, 0, 1, 1));
    label.SetText("a<color=#FF0000>b</color>");
    ui.Step();
    bool blue = false, red = false;
    // The batches do not say which glyph a vertex belongs to, so one vertex of each colour
    // anywhere is enough.
    for (const auto& batch : ui.canvas->Mesh().Batches())
        for (const Color& c : ui.canvas->Mesh().Colours(batch)) {
            blue = blue || Color::Approximately(c, Color(0, 0, 1, 1), 0.01f);
            red = red || Color::Approximately(c, Color(1, 0, 0, 1), 0.01f);
        }
    EXPECT_TRUE(blue);
    EXPECT_TRUE(red);
}

TEST_F(LabelTest, PreferredSizeDrivesLayoutAndWrapsAtTheWidth) {
    label.SetText("one two three four five six");
    const Vector2 unwrapped = label.GetPreferredValues();
    const Vector2 narrow = label.GetPreferredValues(unwrapped.x / 2);
    EXPECT_GT(unwrapped.x, 100);
    EXPECT_GT(narrow.y, unwrapped.y * 1.5f) << "wrapped at half the width: more lines";

    // In a horizontal group that controls widths, the label gets its preferred width.
    Object& row = ui.Element("Row", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1000, 100});
    auto& h = row.Add<HorizontalLayoutGroup>();
    // Otherwise the only child would be stretched over the row's 1000 units instead of keeping its
    // preferred width.
    h.SetChildForceExpandWidth(false);
    object.SetParent(&row, false);
    ui.Step();
    EXPECT_NEAR(object.Find<RectTransform>()->GetRect().width, unwrapped.x, 1e-3);
    EXPECT_EQ(label.LineCount(), 1);
}

TEST_F(LabelTest, AutoSizeFitsTheRectangleBetweenItsLimits) {
    label.SetAutoSize(true);
    label.SetMinFontSize(10);
    label.SetMaxFontSize(80);
    // Without wrapping, a longer line can only fit by getting smaller.
    label.SetWrap(false);
    label.SetText("fits");
    ui.Step();
    const float big = label.RenderedFontSize();
    EXPECT_LE(big, 80);
    label.SetText("a much longer line that needs a smaller size");
    ui.Step();
    EXPECT_LT(label.RenderedFontSize(), big);
    EXPECT_GE(label.RenderedFontSize(), 10);
    // The label is 300 wide; one unit is allowed for rounding.
    EXPECT_LE(label.TextBounds().width, 300 + 1);
}

// The text stays inside the margins: aligned to their edges, wrapped and
// auto-sized in what they leave, and the preferred size counts them.
TEST_F(LabelTest, MarginsKeepTheTextInsideTheRectangle) {
    label.SetText("one two three four five six seven");
    label.SetWrap(true);
    const Vector2 plain = label.GetPreferredValues();
    ui.Step();
    const Rect full = label.TextBounds();
    const int plainLines = label.LineCount();

    // The first and third values take 110 + 90 = 200 from the width, the second and fourth 10 + 20
    // = 30 from the height, which leaves 100 x 70.
    label.SetMargins({110, 10, 90, 20});
    const Rect inner = label.TextRect();
    EXPECT_FLOAT_EQ(inner.width, 300 - 200);
    EXPECT_FLOAT_EQ(inner.height, 100 - 30);
    EXPECT_FLOAT_EQ(inner.x, object.Find<RectTransform>()->GetRect().x + 110);
    ui.Step();
    const Rect bounds = label.TextBounds();
    EXPECT_GE(bounds.XMin(), inner.XMin() - 1) << "left-aligned text starts at the left margin";
    EXPECT_LE(bounds.XMax(), inner.XMax() + 1);
    // The left margin is 110; the 10 units of slack allow for the space beside a glyph.
    EXPECT_GT(bounds.XMin(), full.XMin() + 100);
    EXPECT_GT(label.LineCount(), plainLines) << "the narrower room wraps into more lines";

    label.SetHorizontalAlignment(Text::HorizontalAlignment::Right);
    ui.Step();
    EXPECT_NEAR(label.TextBounds().XMax(), inner.XMax(), 4) << "right-aligned at the right margin";

    const Vector2 withMargins = label.GetPreferredValues();
    // The plain size was taken without a width limit, so the margins add to it directly: 200
    // across and 30 up.
    EXPECT_NEAR(withMargins.x, plain.x + 200, 1e-3);
    EXPECT_NEAR(withMargins.y, plain.y + 30, 1e-3);

    // Margins wider than the label leave no room, not a negative one.
    label.SetMargins({200, 0, 200, 0});
    // 300 - 400 would be -100; the width is held at 0.
    EXPECT_EQ(label.TextRect().width, 0);

    // Auto-size fits the inner rectangle.
    label.SetMargins({100, 0, 100, 0});
    label.SetWrap(false);
    label.SetAutoSize(true);
    label.SetMinFontSize(5);
    label.SetMaxFontSize(80);
    ui.Step();
    EXPECT_LE(label.TextBounds().width, 100 + 1);
}

// Does without the fixture, so no font library is ever given to the services.
TEST(LabelWithoutFonts, DrawsNothingAndDoesNotFail) {
    UiWorld ui;
    Label& label = ui.Element("Label").Add<Label>();
    label.SetText("nothing to draw it with");
    ui.Step();
    EXPECT_EQ(ui.canvas->Mesh().VertexCount(), 0u);
    EXPECT_EQ(label.LineCount(), 0);
}

}  // namespace
}  // namespace UiTest
