// The choice-row auto-sizer: minimum widths for short labels, equal shares
// when the labels do not fit or when forced, and a row without a width yet
// measured again a frame later.
#include <gtest/gtest.h>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Toggle.h"
#include "ui/menus/listview/KVTListViewToggleGroupAutoSizer.h"
#include "ui/menus/tests/MenusTestSupport.h"

namespace MenusTest {
namespace {

// Builds one row with a toggle, a layout element and a label for each text. The elements are kept
// in label order, since the tests read the computed widths from them.
struct RowFixture : MenusFixture {
    Engine::Object* row = nullptr;
    KVTListViewToggleGroupAutoSizer* sizer = nullptr;
    std::vector<Engine::UI::LayoutElement*> elements;

    RowFixture(float width, const std::vector<std::string>& labels) {
        SetDevice(320, {0, 0, 1080, 1920});
        row = &world.CreateObject("Row", *canvasObject);
        auto& rect = row->Add<Engine::UI::RectTransform>();
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // Both anchors lie at one point, so the size delta is the row's own size and a width of 0
        // means a row not laid out yet.
        rect.SetSizeDelta({width, 100});
        auto& group = row->Add<Engine::UI::HorizontalLayoutGroup>();
        group.SetChildForceExpandWidth(false);
        for (const std::string& text : labels) {
            Engine::Object& t = world.CreateObject("Toggle", *row);
            t.Add<Engine::UI::RectTransform>();
            t.Add<Engine::UI::Toggle>();
            elements.push_back(&t.Add<Engine::UI::LayoutElement>());
            Engine::Object& l = world.CreateObject("Label", t);
            l.Add<Engine::UI::RectTransform>().SetSizeDelta({300, 100});
            auto& label = l.Add<Engine::UI::Label>();
            label.SetFontSize(40);
            label.SetText(text);
        }
        // Added last, so the toggles it sizes already exist.
        sizer = &row->Add<KVTListViewToggleGroupAutoSizer>();
    }
};

// Two toggles take 720 of the 2000; a flexible width of 0 keeps the layout group from handing out
// the rest.
TEST(ToggleAutoSizer, ShortLabelsTakeTheMinimumAndTheRestStaysEmpty) {
    RowFixture fx(2000, {"2", "3"});
    fx.Steps(2);
    for (auto* e : fx.elements) {
        EXPECT_FLOAT_EQ(e->PreferredWidth(), 360);
        EXPECT_FLOAT_EQ(e->FlexibleWidth(), 0);
    }
}

TEST(ToggleAutoSizer, LabelsThatDoNotFitOrAForcedRowShareEqually) {
    // An equal share would be 900 / 3 = 300, so the minimum of 360 applies even though the row
    // then overflows.
    RowFixture fx(900, {"Portrait", "Landscape", "Automatic"});
    fx.Steps(2);
    for (auto* e : fx.elements) EXPECT_FLOAT_EQ(e->PreferredWidth(), 360) << "never below 360";
    RowFixture forced(1800, {"a", "b", "c"});
    forced.sizer->forceExpand = true;
    // Called directly because no frame is stepped for this row; 1800 / 3 gives 600 each despite
    // the short labels.
    forced.sizer->Recalculate();
    for (auto* e : forced.elements) EXPECT_FLOAT_EQ(e->PreferredWidth(), 600);
}

TEST(ToggleAutoSizer, ARowWithoutAWidthIsMeasuredAgainNextFrame) {
    RowFixture fx(0, {"2", "3"});
    fx.Steps(2);
    // The request stays pending while the width is 0, so the later width is picked up without
    // another call from outside.
    EXPECT_TRUE(fx.sizer->isRecalculationPending());
    Engine::UI::RectTransform::Of(*fx.row)->SetSizeDelta({2000, 100});
    fx.Steps(3);
    EXPECT_FALSE(fx.sizer->isRecalculationPending());
    EXPECT_FLOAT_EQ(fx.elements[0]->PreferredWidth(), 360);
}

}  // namespace
}  // namespace MenusTest
