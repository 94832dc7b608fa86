// The bars around the table and the card-game widgets, by their rules: the
// deal-number inset, the timed-event toolbar's toggles and bubble side, the
// toolbar's first-time overlay, the replay buttons, the multi-path meter,
// the scale override, the corner anchor, the mask padding, the curtain's
// safety timeout and the skeletal placeholders.
#include <gtest/gtest.h>

#include <cmath>

#include "ui/shell/widgets/cardgame/TBXCardGameWidgetMath.h"
#include "ui/shell/widgets/replay/KVTReplayButtons.h"
#include "ui/shell/widgets/spine/TBXSkeletonDataAsset.h"
#include "ui/shell/widgets/spine/TBXSkeletonGraphic.h"
#include "ui/shell/widgets/tablebars/KVTTableBarRules.h"

namespace {

using namespace KVT::UI;
using namespace TBX::UI;

// The first flag alone rules the inset out. Otherwise the long side over the short side decides,
// in either orientation: 1920 / 1080 = 1.78 gets none, 2340 / 1080 = 2.17 gets 100.
TEST(DealNumberLabel, CornerInsetByDeviceAndShape) {
    EXPECT_FALSE(DealNumberLabelLeftOffset(false, false, 1920, 1080));       // 16:9 landscape phone
    EXPECT_EQ(DealNumberLabelLeftOffset(false, false, 2340, 1080), 100.0f);  // 19.5:9
    EXPECT_EQ(DealNumberLabelLeftOffset(false, true, 1080, 2340), 100.0f);
    EXPECT_FALSE(DealNumberLabelLeftOffset(true, true, 1536, 2048));
    EXPECT_FALSE(DealNumberLabelLeftOffset(true, false, 2732, 1000));
    // An element for any orientation ends with the landscape value.
    EXPECT_TRUE(DealNumberElementVisibility(true, true, false, true, false));
    EXPECT_FALSE(DealNumberElementVisibility(true, false, false, true, true));
    EXPECT_TRUE(DealNumberElementVisibility(false, false, false, false, true));
}

TEST(TimedEventToolbar, TogglesAndBubbleSide) {
    // The first flag wins: with both set the toggle is dropped, while the second flag on its own
    // slides the playfield.
    EXPECT_EQ(DecidePlayfieldToggle(true, true), KVTPlayfieldToggle::Dropped);
    EXPECT_EQ(DecidePlayfieldToggle(false, false), KVTPlayfieldToggle::NoMovement);
    EXPECT_EQ(DecidePlayfieldToggle(false, true), KVTPlayfieldToggle::Slide);
    const auto right = BubbleLayoutFor(true);
    EXPECT_TRUE(right.buttonOnLeft);
    EXPECT_EQ(right.maskPivot.x, 0.0f) << "opens to the right from its left edge";
    EXPECT_EQ(right.containerAnchor.x, 1.0f);
    EXPECT_FALSE(right.containerAtTargetWidth);
    EXPECT_EQ(right.maskX, 0.0f);
    const auto left = BubbleLayoutFor(false);
    EXPECT_FALSE(left.buttonOnLeft);
    EXPECT_EQ(left.maskPivot.x, 1.0f);
    EXPECT_EQ(left.containerAnchor.x, 0.0f);
    EXPECT_TRUE(left.containerAtTargetWidth);
    // Pivot and anchor mirror between the sides, 0 against 1, but the mask offset does not: it is
    // 0 on the right and -150 on the left.
    EXPECT_EQ(left.maskX, -150.0f);
}

TEST(ToolbarFTUE, TwoTapsHideThenShowTheToolbarAndClose) {
    auto tap = AdvanceToolbarFTUE(KVTToolbarFTUEStep::Stage1);
    EXPECT_EQ(tap.next, KVTToolbarFTUEStep::Stage2);
    EXPECT_FALSE(tap.showToolbar);
    EXPECT_FALSE(tap.dismiss);
    // The step travels through the caller: the returned one has to be passed back in, or the
    // overlay would never get from Stage2 to Closed.
    tap = AdvanceToolbarFTUE(tap.next);
    EXPECT_EQ(tap.next, KVTToolbarFTUEStep::Closed);
    EXPECT_TRUE(tap.showToolbar);
    EXPECT_TRUE(tap.dismiss);
}

TEST(ReplayButtons, SpeedsSelectionAndRepeatedTaps) {
    EXPECT_EQ(ReplaySpeedToButtonType(1), KVTReplayButtonType::Play);
    EXPECT_EQ(ReplaySpeedToButtonType(2), KVTReplayButtonType::DoubleSpeed);
    EXPECT_EQ(ReplaySpeedToButtonType(3), KVTReplayButtonType::TripleSpeed);
    EXPECT_EQ(ReplaySpeedToButtonType(7), KVTReplayButtonType::Play);

    KVTReplayButtons buttons;
    EXPECT_EQ(buttons.selected(), KVTReplayButtonType::Play);
    int paused = 0, doubled = 0, first = 0;
    buttons.SetButtonAction(KVTReplayButtonType::Pause, [&] { ++first; });
    // Setting an action replaces the earlier one for that button, so the tap below runs this
    // lambda alone and first stays 0.
    buttons.SetButtonAction(KVTReplayButtonType::Pause, [&] { ++paused; });
    buttons.SetButtonAction(KVTReplayButtonType::DoubleSpeed, [&] { ++doubled; });
    EXPECT_TRUE(buttons.OnToggleValueChanged(KVTReplayButtonType::Pause, true, true));
    EXPECT_EQ(buttons.selected(), KVTReplayButtonType::Pause);
    // Pause is already selected, so the second tap returns false and runs nothing, which keeps
    // paused at 1.
    EXPECT_FALSE(buttons.OnToggleValueChanged(KVTReplayButtonType::Pause, true, true));
    // A toggle switching off must not run its action, or doubled would count here.
    EXPECT_FALSE(buttons.OnToggleValueChanged(KVTReplayButtonType::DoubleSpeed, false, true));
    EXPECT_FALSE(buttons.OnToggleValueChanged(KVTReplayButtonType::DoubleSpeed, true, false))
        << "a hidden element's toggle never calls";
    EXPECT_FALSE(buttons.OnToggleValueChanged(static_cast<KVTReplayButtonType>(9), true, true));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(doubled, 0);
}

TEST(MultiPathFill, SharesByWeights) {
    // No weights means equal shares. 0.5 of 3 paths is 1.5 paths: the first is full, the second
    // half full, the third empty, and the highest filled index, counted from 0, is 1.
    auto r = SplitMultiPathFill(0.5f, 3, {});
    EXPECT_EQ(r.amounts, (std::vector<float>{1.0f, 0.5f, 0.0f}));
    EXPECT_EQ(r.highestFilledPath, 1);
    // Weights 1 and 3 sum to 4, so half is 2 units: the first path takes its 1 and the second gets
    // the other 1 of its 3.
    r = SplitMultiPathFill(0.5f, 2, {1.0f, 3.0f});
    EXPECT_FLOAT_EQ(r.amounts[0], 1.0f);
    EXPECT_FLOAT_EQ(r.amounts[1], 1.0f / 3.0f);
    r = SplitMultiPathFill(1.0f, 3, {1.0f, 1.0f});
    EXPECT_EQ(r.amounts, (std::vector<float>{1.0f, 1.0f, 0.0f})) << "unweighted path stays empty";
    r = SplitMultiPathFill(1.5f, 3, {1.0f, 1.0f});
    EXPECT_EQ(r.amounts[2], 1.0f) << "reached only above 1, then full";
    r = SplitMultiPathFill(0.0f, 3, {});
    EXPECT_EQ(r.highestFilledPath, -1);
}

TEST(OverrideCanvasScaler, MatchRuleAndLandscapeMirror) {
    EXPECT_FLOAT_EQ(OverrideCanvasScale(2732, 2048, 2732, 2048, 0.5f, false), 1.0f);
    EXPECT_FLOAT_EQ(OverrideCanvasScale(1366, 2048, 2732, 2048, 0.0f, false), 0.5f);  // width
    // The flag mirrors the match value from 0 to 1, so height decides, 2048 / 2048 = 1, instead of
    // width, 1366 / 2732 = 0.5.
    EXPECT_FLOAT_EQ(OverrideCanvasScale(1366, 2048, 2732, 2048, 0.0f, true), 1.0f);   // height
    // The blend is made on base-2 logarithms: width 0.5 gives -1, height 0.25 gives -2, and
    // halfway is -1.5, about 0.354. Averaging the ratios themselves would give 0.375.
    EXPECT_FLOAT_EQ(OverrideCanvasScale(1366, 1024, 2732, 4096, 0.5f, false), std::exp2(-1.5f));
}

TEST(PlayfieldWidgetPositioner, AnchorsInCardHeightsClamped) {
    const TBXRect camera{0, 0, 1000, 500};
    const TBXRect playfield{100, 50, 800, 400};
    // Offsets run inward from the playfield's corner: x is (100 + 1 * 100) / 1000 = 0.2, and y
    // starts at the top edge, (450 - 0.5 * 100) / 500 = 0.8.
    auto a = PlayfieldWidgetAnchor(TBXWidgetCorner::UpperLeft, camera, playfield, 100, 1, 0.5f);
    EXPECT_FLOAT_EQ(a.x, 0.2f);
    EXPECT_FLOAT_EQ(a.y, 0.8f);
    a = PlayfieldWidgetAnchor(TBXWidgetCorner::LowerRight, camera, playfield, 100, 1, 1);
    EXPECT_FLOAT_EQ(a.x, 0.8f);
    EXPECT_FLOAT_EQ(a.y, 0.3f);
    // Unclamped, x would be (100 - 5 * 100) / 1000 = -0.4, outside the camera.
    a = PlayfieldWidgetAnchor(TBXWidgetCorner::LowerLeft, camera, playfield, 100, -5, 0);
    EXPECT_EQ(a.x, 0.0f);
    // An empty camera has no width or height to divide by, so the anchor falls back to 0, 0.
    a = PlayfieldWidgetAnchor(TBXWidgetCorner::LowerLeft, TBXRect{}, playfield, 100, 1, 1);
    EXPECT_EQ(a.x, 0.0f);
    EXPECT_EQ(a.y, 0.0f);
}

TEST(ScalableMask, PaddingFollowsScaleAndWritesOnlyOnChange) {
    // The first scale applies to left and right, the second to bottom and top: 1 * 2, 2 * 0.5, 3 *
    // 2, 4 * 0.5.
    const TBXPadding p = ScaledPadding({1, 2, 3, 4}, 2, 0.5f);
    EXPECT_EQ(p.left, 2);
    EXPECT_EQ(p.bottom, 1);
    EXPECT_EQ(p.right, 6);
    EXPECT_EQ(p.top, 2);
    EXPECT_FALSE(PaddingDiffers(p, p));
    EXPECT_TRUE(PaddingDiffers(p, {2, 1, 6, 2.001f}));
}

TEST(CurtainSafetyTimer, ACloseWithoutOpenHidesAfterFiveSeconds) {
    TBXCurtainSafetyTimer timer;
    timer.Reset(0, false);
    EXPECT_FALSE(timer.Update(4.9f));
    // Update takes the time passed since the last call and adds it up: 4.9 + 0.2 = 5.1 is past
    // five seconds.
    EXPECT_TRUE(timer.Update(0.2f));
    // The timer fires once and then stays quiet until the next Reset.
    EXPECT_FALSE(timer.Update(10));
    timer.Reset(0, false);
    timer.Reset(0, true);  // hidden: the timer is cleared
    EXPECT_FALSE(timer.Update(10));
}

// There is no result to compare: getting to the end without a crash, null asset and empty name
// included, is the whole check.
TEST(SpinePlaceholders, CallsAreSafeWithAnyArgument) {
    TBX::SpineAnimations::TBXSkeletonGraphic graphic;
    graphic.AssignSkeleton(nullptr, "");
    TBX::SpineAnimations::TBXSkeletonDataAsset asset;
    graphic.AssignSkeleton(&asset, "open");
    graphic.PlayAnimation("anything");
    SUCCEED();
}

}  // namespace
