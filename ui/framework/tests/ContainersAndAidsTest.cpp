// Orientation containers, the aspect-ratio scaler and the button greying.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "ui/framework/layout/KVTOrientationContainers.h"
#include "ui/framework/tests/ViewStackTestSupport.h"
#include "ui/framework/views/KVTLayoutAids.h"

namespace UiFrameworkTest {
namespace {

// Drives the layout helpers through a real canvas and compares anchors, corners, scales and
// colours before and after. The two container tests cover the two ways a visibility change can
// run: as a tween that can be turned round midway, and as an immediate move with the callback run
// inside the call. The last two tests need no frames, because the scaler and the greying act
// within the call itself.
TEST(Containers, AnchorContainerReversesFromWhereItStands) {
    StackFixture fx(1000, 1000);
    Engine::Object& panel = fx.world.CreateObject("Panel", *fx.canvasObject);
    auto& rect = panel.Add<Engine::UI::RectTransform>();
    rect.SetAnchors({0, 0.8f}, {1, 1});
    auto& container = panel.Add<KVTToggleableAnchorContainer>();
    container.toggleAnimationDuration = 0.4f;
    container.toggleEasing = KVTTweenerBase::TweenEasing::Linear;
    int done = 0;
    container.SetVisibility(false, true, [&] { ++done; });
    fx.Frames(3, 0.1f);  // start, then half way
    // The first of the three frames only starts the tween, so 0.2 s of the 0.4 s have passed.
    // Linear easing makes that exactly half of the way.
    EXPECT_NEAR(container.shownProgress(), 0.5f, 1e-4f);
    const float halfway = rect.AnchorMin().y;
    container.SetVisibility(true, true, [&] { ++done; });
    EXPECT_NEAR(rect.AnchorMin().y, halfway, 1e-4f);  // no jump
    // After the starting frame, 0.3 s remain for moving. That covers the missing half at the same
    // speed (0.2 s) but not a fresh run of the full 0.4 s.
    fx.Frames(4, 0.1f);
    EXPECT_NEAR(rect.AnchorMin().y, 0.8f, 1e-4f);
    EXPECT_EQ(done, 1);                                    // the interrupted hide never completes
    container.SetVisibility(true, true, [&] { ++done; });  // no change: only the callback
    EXPECT_EQ(done, 2);
}

TEST(Containers, ToggleableContainerMovesAtOnceWhileASizeChangeIsPending) {
    StackFixture fx(1000, 1000);
    fx.world.GetScreen().SetSize(1000, 1200);
    fx.ui->DoUpdate({0, 0});
    // The update above has noticed the new height, but the event is held back until the next one.
    // The container must be toggled inside this gap for the test to mean anything.
    ASSERT_TRUE(fx.ui->needsToTriggerSizeChange());
    Engine::Object& panel = fx.world.CreateObject("Panel", *fx.canvasObject);
    panel.Add<Engine::UI::RectTransform>().SetSizeDelta({100, 100});
    auto& container = panel.Add<KVTToggleableContainer>();
    container.uiManager = fx.ui.get();
    container.hideParameters.localPivot = KVT::Extensions::PivotPreset::BottomCenter;
    container.hideParameters.targetPivot = KVT::Extensions::PivotPreset::TopCenter;
    container.hideParameters.constraint = KVTToggleableContainer::ConstraintType::Vertical;
    bool done = false;
    auto* rect = Engine::UI::RectTransform::Of(panel);
    const float x = rect->GetWorldCorners()[0].x;
    const float y = rect->GetWorldCorners()[0].y;
    container.SetVisibility(false, true, [&] { done = true; });
    // Animation was asked for, yet no frame has run: the pending size change makes the container
    // skip the tween and complete inside the call.
    EXPECT_TRUE(done);
    const auto corners = rect->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, x);  // vertical only, moved at once
    EXPECT_NE(corners[0].y, y);
}

TEST(LayoutAids, AspectRatioScalerFitsTheParent) {
    struct Case {
        float w, h, expected;
    };
    // The scale is the smaller of the two ratios. For 1000 by 1000 these are 1000/400 = 2.5 and
    // 1000/200 = 5; for 1000 by 300 the height decides with 300/200 = 1.5.
    for (const Case c : {Case{1000, 1000, 2.5f}, Case{1000, 300, 1.5f}}) {
        StackFixture fx(1000, 1000);
        Engine::Object& parent = fx.world.CreateObject("Parent", *fx.canvasObject);
        parent.Add<Engine::UI::RectTransform>().SetSizeDelta({c.w, c.h});
        Engine::Object& child = fx.world.CreateObject("Child", parent);
        child.Add<Engine::UI::RectTransform>().SetSizeDelta({400, 200});
        auto& scaler = child.Add<KVTAspectRatioScaler>();
        scaler.ForceRecalculate();
        EXPECT_FLOAT_EQ(child.GetTransform().LocalScale().x, c.expected);
    }
}

TEST(LayoutAids, GreyingTwiceAndRestoringOnceGivesBackTheColours) {
    StackFixture fx;
    Engine::Object& o = fx.world.CreateObject("Button", *fx.canvasObject);
    o.Add<Engine::UI::RectTransform>();
    auto& button = o.Add<Engine::UI::Button>();
    const Engine::UI::ColorBlock original = button.Colors();
    auto& grey = o.Add<KVTButtonVisualDisable>();
    grey.targetButton = &button;
    grey.VisuallyDisableButton();
    // The second call finds the button already grey. If it saved the colours again, the grey ones
    // would replace the originals and could not be undone.
    grey.VisuallyDisableButton();
    EXPECT_EQ(button.Colors().normalColor, original.disabledColor);
    grey.setShowDisabled(false);
    EXPECT_EQ(button.Colors(), original);
}

}  // namespace
}  // namespace UiFrameworkTest
