// Safe-area components on a 1024 x 1366 screen (two canvas units a pixel),
// following the UI manager's screen changes.
#include <gtest/gtest.h>

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/controls/safearea/KVTSafeAreaOffset.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace ControlsTest {
namespace {

// Checks how safe-area components move a rectangle's edges or a layout group's padding when the
// screen's safe area changes. A test adds the component, sets its options and then calls
// SetSafeArea, which lets the UI manager notice and announce the change. Insets are given in
// pixels and double in canvas units, so the canvas is 2048 units wide.
struct SafeFixture : ControlsFixture {
    SafeFixture() : ControlsFixture(1024, 1366) {}
    void SetSafeArea(Engine::Rect r) {
        world.GetScreen().SetSafeArea(r);
        // The change is measured in one frame and announced in the next.
        ui->DoUpdate({0, 0});
        ui->DoUpdate({0, 0});
    }
    // A strip 200 units high along the top edge, 10 units in from each side. The offsets start at
    // a top of 0 and a left of 10, the values the cases compare against.
    Engine::Object& Bar() {
        Engine::Object& o = world.CreateObject("Bar", *canvasObject);
        auto& rect = o.Add<Engine::UI::RectTransform>();
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetOffsetMin({10, -200});
        rect.SetOffsetMax({-10, 0});
        return o;
    }
};

TEST(SafeArea, OffsetInsetsOrRaisesTheChosenEdges) {
    struct Case {
        int options, invert;
        float maxY, minX;
    } cases[] = {{0, 0, 0, 10}, {1, 0, -88, 10}, {1, 1, 88, 10}, {5, 0, -88, 10}};
    // The top loses 44 pixels, which is 88 units: option 1 lowers the top edge by 88 and its
    // inversion raises it by 88. Options 5 are 1 and 4 together; 4 is the left edge, whose inset
    // is 0 here, so the left stays at 10.
    for (const auto& c : cases) {
        SafeFixture fx;
        Engine::Object& bar = fx.Bar();
        auto& offset = bar.Add<KVTSafeAreaOffset>();
        offset.offsetOptions = c.options;
        offset.invertOffset = c.invert;
        fx.SetSafeArea({0, 0, 1024, 1366 - 44});
        auto* rect = Engine::UI::RectTransform::Of(bar);
        EXPECT_NEAR(rect->OffsetMax().y, c.maxY, 0.01f) << c.options << " " << c.invert;
        EXPECT_NEAR(rect->OffsetMin().x, c.minX, 0.01f) << c.options;
        bar.SetActive(false);
        EXPECT_NEAR(rect->OffsetMax().y, 0, 0.01f) << "restored";
    }
}

TEST(SafeArea, OverlapModeInsetsOnlyWhatReachesIn) {
    SafeFixture fx;
    fx.SetSafeArea({20, 0, 1024 - 20, 1366});  // 40 units on the left
    struct Case {
        float left;
        float expected;
    } cases[] = {{10, 30}, {60, 0}};  // 30 units in: raised by 30; inside: kept
    for (const auto& c : cases) {
        Engine::Object& o = fx.world.CreateObject("Panel", *fx.canvasObject);
        auto& rect = o.Add<Engine::UI::RectTransform>();
        // The edge is measured with the offsets at zero: the anchors place it.
        rect.SetAnchors({c.left / 2048, 0}, {c.left / 2048, 1});
        rect.SetOffsetMin({0, 0});
        rect.SetOffsetMax({300, 0});
        auto& offset = o.Add<KVTSafeAreaOffset>();
        offset.offsetOptions = 4;
        offset.useOverlapMode = true;
        // The safe area was set before the panel existed, so no announcement will follow; the call
        // applies the options just chosen.
        offset.UpdateSafeArea();
        EXPECT_NEAR(rect.OffsetMin().x, c.expected, 0.05f) << c.left;
    }
}

TEST(SafeArea, PaddingRoundsHalvesToEvenAndComesBack) {
    SafeFixture fx;
    Engine::Object& o = fx.world.CreateObject("Row", *fx.canvasObject);
    o.Add<Engine::UI::RectTransform>();
    auto& group = o.Add<Engine::UI::HorizontalLayoutGroup>();
    group.SetPadding({5, 5, 5, 5});
    auto& padding = o.Add<KVTSafeAreaPadding>();
    // Left, right and bottom; the top is not chosen and keeps its 5.
    padding.paddingOptions = 4 | 8 | 2;
    padding.invertPadding = 2;
    fx.SetSafeArea({22.25f, 0.75f, 1024 - 22.25f - 22.75f, 1366 - 0.75f});  // 44.5, 45.5, 1.5
    // 44.5 rounds to the even 44 where rounding halves up would give 45, while 45.5 becomes 46 and
    // 1.5 becomes 2. The bottom is inverted, so its 2 is taken away.
    EXPECT_EQ(group.Padding(), (Engine::UI::LayoutPadding{5 + 44, 5 + 46, 5, 5 - 2}));
    o.SetActive(false);
    EXPECT_EQ(group.Padding(), (Engine::UI::LayoutPadding{5, 5, 5, 5}));
    o.SetActive(true);
    // Applied afresh to the original 5 and not on top of an earlier result.
    EXPECT_EQ(group.Padding(), (Engine::UI::LayoutPadding{49, 51, 5, 3}));

    Engine::Object& bare = fx.world.CreateObject("Bare", *fx.canvasObject);
    bare.Add<KVTSafeAreaPadding>();
    fx.Step();
    EXPECT_TRUE(
        fx.log.Contains("No layout group attached to object Bare, unable to adjust padding"));
}

}  // namespace
}  // namespace ControlsTest
