/*
 * Drives toggles, sliders, scroll views and input fields with pointer and key input fed into frame
 * steps, and partly by calling them directly. The controls sit around the screen's centre, 400,
 * 300, at one world unit a pixel, so pointer positions translate straight into expected values.
 * Listeners append to a log or list that shows which events were raised and in which order;
 * clearing a log starts a new stage of a test.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace UiTest {
namespace {

// --- Toggles ---

struct ToggleTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse: the group needs the world above
    // it, and the log outlives the world whose listeners write to it.
    std::vector<std::string> log;
    UiWorld ui;
    Object& groupObject = ui.Element("Group");
    ToggleGroup& group = groupObject.Add<ToggleGroup>();

    Toggle& Make(const char* name, float x, bool on, bool grouped = true) {
        Object& o = ui.Element(name, nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {40, 40});
        o.Add<Image>();
        Object& check = ui.Element("Check", &o);
        Toggle& t = o.Add<Toggle>();
        // No transition, so the check mark's alpha jumps straight to 0 or 1 and can be compared
        // exactly.
        t.SetToggleTransition(ToggleTransition::None);
        t.SetGraphic(&check.Add<Image>());
        // The starting state is set silently and the listener is added last, so building a toggle
        // logs nothing.
        t.SetIsOnWithoutNotify(on);
        if (grouped) t.SetGroup(&group);
        t.onValueChanged.AddListener(
            [this, name](bool v) { log.push_back(std::string(name) + (v ? " on" : " off")); });
        return t;
    }
};

TEST_F(ToggleTest, AClickFlipsItAndRaisesTheChangeOnlyWhenItChanges) {
    Toggle& t = Make("A", 0, false, false);
    ui.Step();
    EXPECT_EQ(t.GetGraphic()->Tint().a, 0) << "the check mark is hidden while off";
    ui.Click(400, 300);
    EXPECT_TRUE(t.IsOn());
    EXPECT_EQ(t.GetGraphic()->Tint().a, 1);
    t.SetIsOn(true);
    t.SetIsOnWithoutNotify(false);
    EXPECT_EQ(log, (std::vector<std::string>{"A on"}));
}

TEST_F(ToggleTest, AGroupKeepsOneOnAndAllowsSwitchingOffOnlyWhenAsked) {
    Toggle& a = Make("A", -100, false);
    Toggle& b = Make("B", 0, false);
    Toggle& c = Make("C", 100, false);
    ui.Step();
    EXPECT_TRUE(a.IsOn()) << "a group that may not be empty turns its first toggle on";
    log.clear();

    ui.Click(400, 300);  // B
    EXPECT_TRUE(b.IsOn());
    EXPECT_FALSE(a.IsOn());
    // The toggle that goes off reports first, so a listener of B already finds A off.
    EXPECT_EQ(log, (std::vector<std::string>{"A off", "B on"}));
    log.clear();

    ui.Click(400, 300);  // B again: it stays on, and nothing is raised
    EXPECT_TRUE(b.IsOn());
    EXPECT_TRUE(log.empty());

    group.SetAllowSwitchOff(true);
    ui.Click(400, 300);
    EXPECT_FALSE(group.AnyTogglesOn());
    EXPECT_EQ(log, (std::vector<std::string>{"B off"}));

    c.SetIsOn(true);
    group.SetAllTogglesOff(false);
    EXPECT_FALSE(c.IsOn());
    EXPECT_EQ(group.FirstActiveToggle(), nullptr);
}

// --- Sliders ---

TEST(SliderTest, PressAndDragSetTheValueAndMoveFillAndHandle) {
    UiWorld ui;
    Object& o = ui.Element("Slider", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 20});
    o.Add<HitArea>();
    Object& fillArea = ui.Element("FillArea", &o, {0, 0}, {1, 1}, {}, {0, 0});
    Object& fill = ui.Element("Fill", &fillArea, {0, 0}, {0, 1}, {}, {0, 0});
    fill.Add<Image>();
    Object& handleArea = ui.Element("HandleArea", &o, {0, 0}, {1, 1}, {}, {0, 0});
    Object& handle = ui.Element("Handle", &handleArea, {0, 0}, {0, 1}, {}, {10, 0});
    handle.Add<Image>();
    Slider& s = o.Add<Slider>();
    s.SetFillRect(fill.Find<RectTransform>());
    s.SetHandleRect(handle.Find<RectTransform>());
    s.SetMinValue(0);
    s.SetMaxValue(10);
    std::vector<float> values;
    s.onValueChanged.AddListener([&](float v) { values.push_back(v); });
    ui.Step();

    // The track runs from screen x 300 to 500: pressing at 350 is a quarter.
    ui.MouseMove(350, 300);
    ui.MouseDown(350, 300);
    // (350 - 300) / 200 = 0.25 of the track, which is 2.5 of the range 0 to 10 and a fill 50 wide.
    EXPECT_NEAR(s.Value(), 2.5f, 1e-4);
    EXPECT_NEAR(fill.Find<RectTransform>()->GetRect().width, 50, 1e-3);
    // Dragging follows from the first pixel (no drag threshold).
    ui.MouseMove(351, 300);
    EXPECT_NEAR(s.Value(), 2.55f, 1e-4);
    ui.MouseMove(600, 300);
    // Past the end the value is held at 10, so the handle, 10 wide, is centred on the track's
    // right end at world x 100.
    EXPECT_EQ(s.Value(), 10);
    ui.MouseUp(600, 300);
    EXPECT_NEAR(handle.Find<RectTransform>()->GetWorldCorners()[0].x, 100 - 5, 1e-3);

    s.SetWholeNumbers(true);
    s.SetValue(3.4f);
    EXPECT_EQ(s.Value(), 3);
    s.SetDirection(SliderDirection::RightToLeft);
    // A value of 3 fills 0.3 * 200 = 60, now measured from the right end.
    EXPECT_NEAR(fill.Find<RectTransform>()->GetWorldCorners()[0].x, 100 - 60, 1e-3);
    // One entry a change: 2.5, 2.55, 10 and 3. Neither whole numbers nor the direction changed the
    // value, so they add none.
    EXPECT_EQ(values.size(), 4u);
}

// --- Scroll views ---

// A vertical list of 20 rows of 50 in a 200 x 200 viewport at the screen's
// centre: the content is 1000 high.
struct ScrollTest : ::testing::Test {
    UiWorld ui;
    Object& view = ui.Element("View", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200});
    Object& content = ui.Element("Content", &view, {0, 1}, {1, 1}, {}, {0, 0});
    ScrollRect& scroll = view.Add<ScrollRect>();
    std::vector<RectTransform*> rows;

    ScrollTest() {
        view.Add<HitArea>();
        view.Add<RectMask>();
        // With pivot and anchors at the top edge, the content's y is the distance scrolled down: 0
        // shows the first row, 800 (1000 - 200) the last.
        content.Find<RectTransform>()->SetPivot({0.5f, 1});
        content.Find<RectTransform>()->SetAnchoredPosition({0, 0});
        // Rows keep their preferred 50 and the fitter adds them up to the content's height; the
        // scroll range follows from that height.
        content.Add<VerticalLayoutGroup>().SetChildForceExpandHeight(false);
        content.Add<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
        for (int i = 0; i < 20; ++i) {
            Object& row = ui.Element("Row", &content);
            row.Add<LayoutElement>().SetPreferredHeight(50);
            rows.push_back(row.Find<RectTransform>());
        }
        scroll.SetContent(content.Find<RectTransform>());
        scroll.SetHorizontal(false);
        scroll.SetMovementType(MovementType::Clamped);
        scroll.SetInertia(false);
        ui.Step();
    }
    float ContentY() const { return content.Find<RectTransform>()->AnchoredPosition().y; }
};

TEST_F(ScrollTest, DraggingMovesTheContentWithinItsEnds) {
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1, 1e-4) << "starts at the top";
    ui.MouseMove(400, 300);
    ui.MouseDown(400, 300);
    // The drag starts here, at 320, and the 20 pixels up to it are not made up for: 420 - 320 =
    // 100.
    ui.MouseMove(400, 320);  // past the threshold
    ui.MouseMove(400, 420);
    ui.MouseUp(400, 420);
    // From where the drag began (past the threshold) to where it was let go.
    EXPECT_NEAR(ContentY(), 100, 1e-3) << "the content follows the pointer up";
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1 - 100.0f / 800, 1e-4);

    // Clamped: dragging far down stops at the top.
    ui.MouseDown(400, 300);
    ui.MouseMove(400, 250);
    // From 100, a drag of 250 down would end at -150; clamping holds it at 0.
    ui.MouseMove(400, 0);
    ui.MouseUp(400, 0);
    EXPECT_NEAR(ContentY(), 0, 1e-3);

    // Normalized 0 is the bottom and 1 the top, so 0.5 lies halfway down the 800 of range, at 400.
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(ContentY(), 800, 1e-3) << "the bottom end";
    scroll.SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(ContentY(), 400, 1e-3);
}

TEST_F(ScrollTest, ElasticSpringsBackAndInertiaGlidesAfterADrag) {
    scroll.SetMovementType(MovementType::Elastic);
    ui.MouseMove(400, 300);
    ui.MouseDown(400, 300);
    ui.MouseMove(400, 200);
    ui.MouseMove(400, 100);  // 200 past the top
    EXPECT_LT(ContentY(), 0);
    EXPECT_GT(ContentY(), -200) << "elastic gives less than the pointer moved";
    ui.MouseUp(400, 100);
    // Two seconds of frames at 1/60 s. The spring closes in on the end gradually, hence the loose
    // tolerance of half a unit.
    for (int i = 0; i < 120; ++i) ui.Step();
    EXPECT_NEAR(ContentY(), 0, 0.5f) << "sprung back to the top";

    scroll.SetInertia(true);
    ui.MouseMove(400, 250);
    ui.MouseDown(400, 250);
    ui.MouseMove(400, 280);
    ui.MouseMove(400, 310);
    ui.MouseUp(400, 310);
    const float released = ContentY();
    ui.Step();
    ui.Step();
    EXPECT_GT(ContentY(), released) << "it glides on";
    for (int i = 0; i < 600; ++i) ui.Step();
    EXPECT_EQ(scroll.Velocity(), Vector2::Zero()) << "and stops";
}

TEST_F(ScrollTest, ScrollToItemBringsAnEntryIntoViewOrToTheCentre) {
    const Vector2 p = scroll.ScrollToItem(*rows[10], false);
    // Row 10 spans 500..550 from the top: its bottom edge meets the view's.
    EXPECT_NEAR(p.y, 550 - 200, 1e-3);
    scroll.ScrollToItem(*rows[9], false);
    EXPECT_NEAR(ContentY(), 350, 1e-3) << "already in view: nothing moves";
    // Row 10's centre is at 525 and half the view is 100, which gives 425. Row 0 would need 25 -
    // 100 = -75 and is held at 0.
    scroll.ScrollToItem(*rows[10], true);
    EXPECT_NEAR(ContentY(), 525 - 100, 1e-3);
    scroll.ScrollToItem(*rows[0], true);
    EXPECT_NEAR(ContentY(), 0, 1e-3) << "the clamped view stops at its end";
    EXPECT_EQ(content.Find<RectTransform>()->AnchoredPosition().x, 0) << "vertical only";

    // The mouse wheel: up shows what is above.
    scroll.SetScrollSensitivity(30);
    ui.MouseMove(400, 300);
    // A wheel step of -2 at sensitivity 30 scrolls 60 down from the 0 left above.
    ui.Step([](Input& in) { in.MouseWheel(0, -2); });
    EXPECT_NEAR(ContentY(), 60, 1e-3);
}

// --- Input fields ---

struct InputFieldTest : ::testing::Test {
    std::vector<std::string> log;
    UiWorld ui;
    Object& object = ui.Element("Field", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 50});
    InputField& field = object.Add<InputField>();
    Label& label = ui.Element("Text", &object).Add<Label>();

    InputFieldTest() {
        object.Add<Image>();
        field.SetTextComponent(&label);
        field.onValueChanged.AddListener(
            [this](const std::string& t) { log.push_back("change " + t); });
        field.onSubmit.AddListener([this](const std::string& t) { log.push_back("submit " + t); });
        field.onEndEdit.AddListener([this](const std::string& t) { log.push_back("end " + t); });
    }
};

TEST_F(InputFieldTest, ContentTypesAcceptOnlyTheirCharacters) {
    struct Case {
        InputContentType type;
        const char* typed;
        const char* kept;
    };
    // Integers take a minus only in front and no point; decimals take one point; names lose
    // leading and doubled spaces and get a capital at each word's start, but not after an
    // apostrophe; addresses keep the first @ and one of two neighbouring points.
    const Case cases[] = {
        {InputContentType::Standard, "Hi <b>you</b>\n", "Hi <b>you</b>"},
        {InputContentType::IntegerNumber, "-12-3.4a", "-1234"},
        {InputContentType::DecimalNumber, "3.1.4-1", "3.141"},
        {InputContentType::Alphanumeric, "ab_12 C!", "ab12C"},
        {InputContentType::Name, "  john  o'neil-", "John O'neil-"},
        {InputContentType::EmailAddress, "a..b@c@d.e", "a.b@cd.e"},
        {InputContentType::Pin, "12ab34", "1234"},
    };
    for (const Case& c : cases) {
        field.SetContentType(c.type);
        field.SetTextWithoutNotify("");
        field.ActivateInputField();
        field.InsertText(c.typed);
        EXPECT_EQ(field.GetText(), c.kept) << int(c.type);
        field.DeactivateInputField();
    }
    // What is shown: a PIN as stars, a standard text as plain text.
    EXPECT_EQ(label.GetText(), "****");
    EXPECT_FALSE(label.RichText());
}

TEST_F(InputFieldTest, NeverHoldsMoreThanItsLimitHoweverTheTextArrives) {
    field.SetCharacterLimit(5);
    field.SetText("abcdefgh");
    EXPECT_EQ(field.GetText(), "abcde");
    field.SetText("");
    field.ActivateInputField();
    field.InsertText("ab");
    field.InsertText("cdefg");
    EXPECT_EQ(field.GetText(), "abcde");
    // Characters, not bytes: five two-byte letters fit.
    field.SetText("\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6\xC3\xBC");
    // Six letters in twelve bytes arrive; five letters in ten bytes stay.
    EXPECT_EQ(field.GetText(), "\xC3\xA4\xC3\xB6\xC3\xBC\xC3\xA4\xC3\xB6");
    field.SetCharacterLimit(2);
    EXPECT_EQ(field.GetText(), "\xC3\xA4\xC3\xB6");
    // Malformed bytes are refused, not cut in half.
    field.SetCharacterLimit(0);
    // The limit of 0 set above means none. In the literal the y ends the xFE escape; a letter from
    // a to f there would be read as part of it.
    field.SetText("ok\xFF\xFEyes");
    EXPECT_EQ(field.GetText(), "okyes");
}

TEST_F(InputFieldTest, CustomValidationDecidesTypedCharactersOnly) {
    field.SetContentType(InputContentType::Alphanumeric);
    std::vector<std::pair<std::string, int>> asked;
    field.SetCustomValidation(
        [&](std::string_view soFar, int index, char32_t c) -> std::optional<char32_t> {
            asked.emplace_back(std::string(soFar), index);
            if (c == 'x') return std::nullopt;  // rejected
            if (c == '!') return U'\n';         // a control character is refused anyway
            return c == '_' ? U'-' : c;         // replaced
        });
    field.SetCharacterLimit(6);
    field.ActivateInputField();
    // One by one: a stays, _ becomes -, x is rejected, ! becomes a line break and is refused, and
    // b, the space and c pass.
    field.InsertText("a_x!b c");
    EXPECT_EQ(field.GetText(), "a-b c");  // the content type no longer decides typing
    field.SetCaretPosition(1);
    // The text has 5 characters, so only the first z fits.
    field.InsertText("zz");
    EXPECT_EQ(field.GetText(), "az-b c");  // limit 6 still holds
    EXPECT_EQ(asked[1], (std::pair<std::string, int>{"a", 1}));
    // Had the second z been put to the function, the last entry would be "az-b c" at 2: a full
    // field does not ask.
    EXPECT_EQ(asked.back(), (std::pair<std::string, int>{"a-b c", 1}));
    field.SetText("q_r");  // set in code: the content type filters
    EXPECT_EQ(field.GetText(), "qr");
    // An empty function hands typing back to the content type, which refuses the underscore.
    field.SetCustomValidation({});
    field.InsertText("_");
    EXPECT_EQ(field.GetText(), "qr");
}

TEST_F(InputFieldTest, AClickFocusesItAndKeysEditSubmitAndCancel) {
    field.SetText("ab");
    log.clear();
    ui.Click(400, 300);
    EXPECT_TRUE(field.IsFocused());
    EXPECT_EQ(ui.events->CurrentSelected(), &object);
    // Presses the keys in one step and releases them in the next, with typed text queued in
    // between. A letter key alone types its letter, so C adds c.
    auto keys = [&](std::initializer_list<Key> pressed, std::string_view text = {}) {
        ui.Step([&](Input& in) {
            for (Key k : pressed) in.KeyChanged(k, true);
        });
        if (!text.empty()) ui.events->AddTypedText(text);
        ui.Step([&](Input& in) {
            for (Key k : pressed) in.KeyChanged(k, false);
        });
    };
    keys({Key::C});
    // The caret stands after abc; Left moves it before c, so Backspace takes b and X lands in its
    // place.
    keys({Key::Left});
    keys({Key::Backspace});
    keys({}, "X");
    EXPECT_EQ(field.GetText(), "aXc");
    // Return submits and then ends the edit; Escape or a press elsewhere ends it without a submit.
    keys({Key::Return});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(log, (std::vector<std::string>{"change abc", "change ac", "change aXc", "submit aXc",
                                             "end aXc"}));
    log.clear();

    // Escape puts back the text the edit started with.
    field.ActivateInputField();
    keys({Key::D});
    keys({Key::Escape});
    EXPECT_EQ(field.GetText(), "aXc");
    EXPECT_EQ(log, (std::vector<std::string>{"change aXcd", "change aXc", "end aXc"}));
    log.clear();

    // Pressing elsewhere ends the edit.
    field.ActivateInputField();
    ui.Click(10, 10);
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(log, (std::vector<std::string>{"end aXc"}));
}

TEST_F(InputFieldTest, TheCaretBlinksAtTheCaretPlaceWhileFocused) {
    Text::FontLibrary fonts;
    ASSERT_NE(fonts.AddDefaultFont(), nullptr);
    ui.services->fonts = &fonts;
    label.SetFontSize(20);
    // A child of the label, so its local position can be compared directly with the label's glyph
    // positions.
    Object& caretObject =
        ui.Element("Caret", &label.GetObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {2, 24});
    caretObject.Add<Image>();
    field.SetCaret(caretObject.Find<RectTransform>());
    EXPECT_FALSE(caretObject.IsActiveSelf()) << "hidden until focused";

    field.ActivateInputField();
    field.InsertText("ab");
    ui.Step();
    EXPECT_TRUE(caretObject.IsActiveSelf());
    const auto& glyphs = label.Layout().Glyphs();
    ASSERT_EQ(glyphs.size(), 2u);
    // The caret after character n stands where glyph n ends, its origin plus its advance: behind b
    // for caret 2, behind a for caret 1.
    EXPECT_NEAR(caretObject.GetTransform().LocalPosition().x,
                glyphs[1].origin.x + glyphs[1].advance, 1e-3);
    field.SetCaretPosition(1);
    EXPECT_NEAR(caretObject.GetTransform().LocalPosition().x,
                glyphs[0].origin.x + glyphs[0].advance, 1e-3);

    for (int i = 0; i < 36; ++i) ui.Step();  // 0.6 s
    EXPECT_FALSE(caretObject.IsActiveSelf()) << "blinked off";
    field.InsertText("c");
    EXPECT_TRUE(caretObject.IsActiveSelf()) << "typing shows it again";
    field.DeactivateInputField();
    EXPECT_FALSE(caretObject.IsActiveSelf());
    // The library is a local and goes before the fixture's world does, so the services must not
    // keep pointing at it.
    ui.services->fonts = nullptr;
}

}  // namespace
}  // namespace UiTest
