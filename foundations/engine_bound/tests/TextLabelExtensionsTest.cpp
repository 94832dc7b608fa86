/*
 * Tests the helpers that write text, colour, font and underlay colour to labels. The list helpers
 * must reach each label given and no other, which the third label, `untouched`, shows. The
 * underlay colour lives in a material that labels may share, so the second test follows material
 * pointers to prove that a write never leaks into another label's material.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "UiCanvasTestSupport.h"
#include "engine/render/Material.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTypes.h"
#include "foundations/engine_bound/extensions/TextLabelExtensions.h"

namespace {

namespace X = KVT::Extensions;
using Engine::Color;
using Engine::Color32;
using Engine::UI::Label;

struct TextLabelExtensionsTest : EngineBoundTest::UiCanvasTest {
    Label& Make(const char* name) { return Centred(name, {}, {200, 50}).GetObject().Add<Label>(); }
    // These initialisers call Make, which needs the canvas; the base class has already built it by
    // then.
    Label& a = Make("A");
    Label& b = Make("B");
    Label& untouched = Make("C");
};

TEST_F(TextLabelExtensionsTest, TextColourAndFontGoToEveryLabelOfTheList) {
    Engine::Text::FontLibrary fonts;
    std::string error;
    const Engine::Text::Font* font = fonts.AddDefaultFont(&error);
    ASSERT_NE(font, nullptr) << error;

    // The null entry must be skipped without stopping the labels after it from being written.
    const std::vector<Label*> labels{&a, nullptr, &b};
    X::SetText(labels, "Gin!");
    X::SetColor(labels, Color(1, 0, 0, 0.5f));
    X::SetFont(labels, font);
    for (const Label* label : {&a, &b}) {
        EXPECT_EQ(label->GetText(), "Gin!");
        EXPECT_EQ(label->GetColor(), Color(1, 0, 0, 0.5f));
        EXPECT_EQ(label->GetFont(), font);
    }
    EXPECT_EQ(untouched.GetText(), "");
    EXPECT_EQ(untouched.GetColor(), Color::White());
}

TEST_F(TextLabelExtensionsTest, TheUnderlayColourGoesToTheLabelsOwnMaterialOnly) {
    // a starts on the plain UI material; b and untouched share one.
    auto shared = std::make_shared<Engine::Material>("UI/Default", "Shared");
    b.SetMaterial(shared);
    untouched.SetMaterial(shared);

    // Bytes become fractions of 255: 51 / 255 = 0.2 and 102 / 255 = 0.4.
    X::SetUnderlayColor(a, Color32(255, 51, 0, 102));
    ASSERT_NE(a.GetMaterial(), nullptr);
    const Color written = a.GetMaterial()->GetColor(X::UNDERLAY_COLOR_PROPERTY);
    EXPECT_FLOAT_EQ(written.r, 1);
    EXPECT_FLOAT_EQ(written.g, 0.2f);
    EXPECT_FLOAT_EQ(written.b, 0);
    EXPECT_FLOAT_EQ(written.a, 0.4f);

    X::SetUnderlayColor(b, Color32(0, 0, 255, 255));
    // The label must leave the shared material for one of its own; otherwise `untouched` would
    // change colour too.
    EXPECT_NE(b.GetMaterial(), shared);
    EXPECT_EQ(b.GetMaterial()->GetColor(X::UNDERLAY_COLOR_PROPERTY), Color(0, 0, 1, 1));
    EXPECT_FALSE(shared->HasProperty(X::UNDERLAY_COLOR_PROPERTY));
    EXPECT_EQ(untouched.GetMaterial(), shared);

    // Once it has its own, the label keeps it.
    const auto own = b.GetMaterial();
    X::SetUnderlayColor(b, Color32(0, 255, 0, 255));
    EXPECT_EQ(b.GetMaterial(), own);
    EXPECT_EQ(own->GetColor(X::UNDERLAY_COLOR_PROPERTY), Color(0, 1, 0, 1));

    // A copy of b shares b's material until it is given an underlay of its own.
    Engine::UI::RegisterUiTypes(world);
    Label* copy = world.Clone(b.GetObject()).Find<Label>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetMaterial(), own);
    X::SetUnderlayColor(*copy, Color32(255, 255, 255, 255));
    // The clone now counts as a sharer and must split off, leaving b's green underlay as it was.
    EXPECT_NE(copy->GetMaterial(), own);
    EXPECT_EQ(own->GetColor(X::UNDERLAY_COLOR_PROPERTY), Color(0, 1, 0, 1));
    EXPECT_TRUE(log.errors.empty()) << log.All();
}

}  // namespace
