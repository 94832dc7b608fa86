/*
 * Checks where layout groups and fitters put their children and how large they make them. The
 * tests build a group under the canvas, let a step or a forced rebuild lay it out, and compare
 * each child's place measured from the group's top left. Children are placed in the order they
 * were created, so that order is part of each expected number. One test counts layout passes
 * instead, to show that frames without a change cost none.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace UiTest {
namespace {

// Where a child sits inside its group: x of its left edge from the group's
// left, y of its top edge down from the group's top, and its size.
Rect PlaceInParent(const RectTransform& child) {
    const RectTransform& parent = *child.ParentRect();
    // Corners go bottom left, top left, top right. World y points up, so the parent's top minus
    // the child's top gives the distance down. The child must have a rectangle as its parent,
    // which is dereferenced above without a check.
    const auto c = child.GetWorldCorners();
    const auto p = parent.GetWorldCorners();
    return {c[1].x - p[1].x, p[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
}

::testing::AssertionResult Near(const Rect& got, const Rect& want) {
    const bool ok = std::fabs(got.x - want.x) < 1e-3f && std::fabs(got.y - want.y) < 1e-3f &&
                    std::fabs(got.width - want.width) < 1e-3f &&
                    std::fabs(got.height - want.height) < 1e-3f;
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << got.x << ", " << got.y << ", " << got.width << ", " << got.height << ") not ("
           << want.x << ", " << want.y << ", " << want.width << ", " << want.height << ")";
}

struct LayoutTest : ::testing::Test {
    UiWorld ui;
    Object& group = ui.Element("Group", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 100});

    // Adds a child 40 high by preference to the end of the group. Widths left at -1 are passed on
    // as they are; child A of the first test has no flexible width and gets no share of the spare
    // room.
    RectTransform& Child(const char* name, float preferredWidth, float flexibleWidth = -1,
                         float minWidth = -1) {
        Object& o = ui.Element(name, &group);
        LayoutElement& e = o.Add<LayoutElement>();
        e.SetPreferredWidth(preferredWidth);
        e.SetPreferredHeight(40);
        e.SetFlexibleWidth(flexibleWidth);
        e.SetMinWidth(minWidth);
        return *o.Find<RectTransform>();
    }
};

TEST_F(LayoutTest, HorizontalGroupSharesTheWidthByPreferredAndFlexibleSizes) {
    auto& h = group.Add<HorizontalLayoutGroup>();
    // The first two values are horizontal and the last two vertical: 300 - 20 leaves 280 across,
    // and the rows start 5 down.
    h.SetPadding({10, 10, 5, 5});
    h.SetSpacing(10);
    // Spare width should go by the flexible widths alone, with none for A.
    h.SetChildForceExpandWidth(false);
    h.SetChildForceExpandHeight(false);
    RectTransform& a = Child("A", 50);
    RectTransform& b = Child("B", 50, 1);
    RectTransform& c = Child("C", 30, 3);
    ui.Step();
    // Inner width 280 - 2 gaps = 260; preferred 130; the 130 left go 1:3 to B and C.
    EXPECT_TRUE(Near(PlaceInParent(a), Rect(10, 5, 50, 40)));
    EXPECT_TRUE(Near(PlaceInParent(b), Rect(70, 5, 50 + 32.5f, 40)));
    // B starts at 10 + 50 + 10 = 70 and gets 130 / 4 = 32.5 extra. C starts at 162.5, is 127.5
    // wide and ends at 290, just where the right padding begins.
    EXPECT_TRUE(Near(PlaceInParent(c), Rect(70 + 82.5f + 10, 5, 30 + 97.5f, 40)));

    // Too narrow for the preferred sizes: each shrinks towards its minimum.
    group.Find<RectTransform>()->SetSizeDelta({120, 100});
    a.GetObject().Find<LayoutElement>()->SetMinWidth(20);
    b.GetObject().Find<LayoutElement>()->SetMinWidth(20);
    c.GetObject().Find<LayoutElement>()->SetMinWidth(10);
    ui.Step();
    // Min total 20+20+10+20+20 = 90, preferred 170: (120-90)/(170-90) = 3/8 of the way.
    EXPECT_NEAR(PlaceInParent(a).width, 20 + 30 * 0.375f, 1e-3);
    EXPECT_NEAR(PlaceInParent(c).width, 10 + 20 * 0.375f, 1e-3);
}

TEST_F(LayoutTest, VerticalGroupAlignsAndForceExpandsAcross) {
    group.Find<RectTransform>()->SetSizeDelta({100, 300});
    auto& v = group.Add<VerticalLayoutGroup>();
    v.SetChildAlignment(ChildAlignment::LowerCenter);
    // Keeps the rows at their preferred 40, so there is free height left for the alignment to
    // place them in.
    v.SetChildForceExpandHeight(false);
    v.SetSpacing(5);
    RectTransform& a = Child("A", 60);
    RectTransform& b = Child("B", 60);
    ui.Step();
    // Two rows of 40 and a gap: 85 of 300, placed at the bottom; each row as
    // wide as the group (force-expanded across).
    EXPECT_TRUE(Near(PlaceInParent(a), Rect(0, 300 - 85, 100, 40)));
    EXPECT_TRUE(Near(PlaceInParent(b), Rect(0, 300 - 40, 100, 40)));

    // Without size control the children keep their size and are only placed.
    v.SetChildControlWidth(false);
    v.SetChildControlHeight(false);
    a.SetSizeDelta({30, 20});
    ui.Step();
    // B keeps the 100 x 40 it was last given, so the column is 20 + 5 + 40 = 65 high and starts at
    // 235. A is centred across: (100 - 30) / 2 = 35.
    EXPECT_TRUE(Near(PlaceInParent(a), Rect(35, 300 - 20 - 5 - 40, 30, 20)));
}

TEST_F(LayoutTest, IgnoredAndInactiveChildrenAreLeftOut) {
    auto& h = group.Add<HorizontalLayoutGroup>();
    h.SetChildForceExpandWidth(false);
    RectTransform& a = Child("A", 50);
    RectTransform& ignored = Child("Ignored", 50);
    ignored.GetObject().Find<LayoutElement>()->SetIgnoreLayout(true);
    // A position the group would not choose, so the check below shows that it left this child
    // alone.
    ignored.SetAnchoredPosition({77, 0});
    RectTransform& hidden = Child("Hidden", 50);
    hidden.GetObject().SetActive(false);
    RectTransform& b = Child("B", 50);
    ui.Step();
    EXPECT_EQ(PlaceInParent(a).x, 0);
    // B follows A directly: the two children between them take neither width nor a gap.
    EXPECT_EQ(PlaceInParent(b).x, 50);
    EXPECT_EQ(ignored.AnchoredPosition(), Vector2(77, 0));
    EXPECT_EQ(h.RectChildren().size(), 2u);

    hidden.GetObject().SetActive(true);
    ui.Step();
    // It comes back between A and B, where it was created, so B moves from 50 to 100.
    EXPECT_EQ(PlaceInParent(b).x, 100) << "reactivated, it takes its place again";
}

TEST_F(LayoutTest, GridFillsRowsFromItsStartCorner) {
    auto& g = group.Add<GridLayoutGroup>();
    group.Find<RectTransform>()->SetSizeDelta({250, 200});
    g.SetCellSize({50, 40});
    g.SetSpacing({10, 5});
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(ui.Element("Cell", &group).Find<RectTransform>());
    ui.Step();
    // Four columns fit in 250 (4 x 50 + 3 x 10 = 230).
    EXPECT_TRUE(Near(PlaceInParent(*cells[3]), Rect(180, 0, 50, 40)));
    EXPECT_TRUE(Near(PlaceInParent(*cells[4]), Rect(0, 45, 50, 40)));

    g.SetConstraint(GridConstraint::FixedColumnCount);
    g.SetConstraintCount(2);
    g.SetStartCorner(GridCorner::UpperRight);
    g.SetChildAlignment(ChildAlignment::UpperRight);
    ui.Step();
    // Two columns of 110 pushed right: the first cell in the right column.
    EXPECT_TRUE(Near(PlaceInParent(*cells[0]), Rect(250 - 50, 0, 50, 40)));
    // The two columns take 2 x 50 + 10 = 110. Starting from the upper right, the second cell goes
    // to the left of the first.
    EXPECT_TRUE(Near(PlaceInParent(*cells[1]), Rect(250 - 110, 0, 50, 40)));
    // The fifth cell opens the third row, at 2 x 45 = 90 down.
    EXPECT_TRUE(Near(PlaceInParent(*cells[4]), Rect(250 - 50, 90, 50, 40)));
    EXPECT_NEAR(g.PreferredHeight(), 3 * 40 + 2 * 5, 1e-4);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsWithNestedGroupsAndForcedRebuildIsImmediate) {
    auto& v = group.Add<VerticalLayoutGroup>();
    v.SetPadding({0, 0, 10, 10});
    v.SetChildForceExpandHeight(false);
    auto& fit = group.Add<ContentSizeFitter>();
    // The fitter shares its object with the group: the group reports the height its rows need, and
    // the fitter sets that as the height of the rectangle.
    fit.SetVerticalFit(FitMode::PreferredSize);
    // Each row is a horizontal group of two cells.
    std::vector<RectTransform*> rows;
    for (int r = 0; r < 3; ++r) {
        Object& row = ui.Element("Row", &group);
        row.Add<HorizontalLayoutGroup>();
        for (int c = 0; c < 2; ++c) {
            LayoutElement& e = ui.Element("Cell", &row).Add<LayoutElement>();
            // The cells prefer 20 and 30, and a row is as high as its tallest cell, 30.
            e.SetPreferredHeight(20.0f + 10.0f * static_cast<float>(c));
        }
        rows.push_back(row.Find<RectTransform>());
    }
    ui.Step();
    EXPECT_NEAR(group.Find<RectTransform>()->GetRect().height, 10 + 3 * 30 + 10, 1e-3);
    EXPECT_TRUE(Near(PlaceInParent(*rows[2]), Rect(0, 10 + 60, 300, 30)));

    // A new row, laid out at once on request.
    Object& extra = ui.Element("Row", &group);
    extra.Add<LayoutElement>().SetPreferredHeight(50);
    // No step is run before the checks, so this call alone must update both the group's height and
    // the new row's place.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*group.Find<RectTransform>());
    EXPECT_NEAR(group.Find<RectTransform>()->GetRect().height, 10 + 3 * 30 + 50 + 10, 1e-3);
    // The new row comes after the top padding and three rows: 10 + 3 x 30 = 100.
    EXPECT_TRUE(Near(PlaceInParent(*extra.Find<RectTransform>()), Rect(0, 100, 300, 50)));
}

TEST_F(LayoutTest, ScreenSizeChangeRelaysOnceAndSteadyFramesNever) {
    // Stretched to all four edges of the canvas, so a new screen size changes the group's width
    // and forces a layout.
    group.Find<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    group.Find<RectTransform>()->SetSizeDelta({0, 0});
    group.Add<HorizontalLayoutGroup>();
    RectTransform& a = Child("A", 50, 1);
    RectTransform& b = Child("B", 50, 1);
    ui.Step();
    EXPECT_NEAR(PlaceInParent(b).x, 400, 1e-3);
    // Taken after the first layout, so that the later counts are measured against a settled
    // canvas.
    const auto passes = ui.canvas->LayoutPassCount();
    ui.Step();
    ui.Step();
    EXPECT_EQ(ui.canvas->LayoutPassCount(), passes);

    ui.world.GetScreen().SetSize(1000, 600);
    ui.Step();
    // One pass must be enough for the whole resize; a second would mean that the layout had set
    // itself off again.
    EXPECT_EQ(ui.canvas->LayoutPassCount(), passes + 1);
    EXPECT_NEAR(PlaceInParent(a).width, 500, 1e-3);
    EXPECT_NEAR(PlaceInParent(b).x, 500, 1e-3);
    ui.Step();
    EXPECT_EQ(ui.canvas->LayoutPassCount(), passes + 1);
}

TEST_F(LayoutTest, AspectRatioFitterKeepsItsRatioInEveryMode) {
    struct Case {
        AspectMode mode;
        float ratio;
        Vector2 want;
    };
    // The group is 300 x 100; the picture starts at 100 x 100.
    for (const Case& c : {Case{AspectMode::WidthControlsHeight, 2.0f, {100, 50}},
                          Case{AspectMode::HeightControlsWidth, 2.0f, {200, 100}},
                          Case{AspectMode::FitInParent, 2.0f, {200, 100}},
                          Case{AspectMode::FitInParent, 6.0f, {300, 50}},
                          Case{AspectMode::EnvelopeParent, 2.0f, {300, 150}},
                          Case{AspectMode::None, 2.0f, {100, 100}}}) {
        Object& picture = ui.Element("Picture", &group);
        auto& fitter = picture.Add<AspectRatioFitter>();
        fitter.SetAspectMode(c.mode);
        fitter.SetAspectRatio(c.ratio);
        ui.Step();
        const Rect r = PlaceInParent(*picture.Find<RectTransform>());
        EXPECT_NEAR(r.width, c.want.x, 1e-3) << static_cast<int>(c.mode) << " " << c.ratio;
        EXPECT_NEAR(r.height, c.want.y, 1e-3) << static_cast<int>(c.mode) << " " << c.ratio;
        if (c.mode == AspectMode::FitInParent || c.mode == AspectMode::EnvelopeParent) {
            EXPECT_NEAR(r.x, (300 - c.want.x) / 2, 1e-3);  // centred
            // An enveloping picture sticks out evenly: (100 - 150) / 2 = -25, so it starts above
            // the group's top edge.
            EXPECT_NEAR(r.y, (100 - c.want.y) / 2, 1e-3);
        }
        // Each case starts again with an empty group and a new picture of the default size.
        ui.world.DestroyNow(picture);
        ui.Step();
    }
}

TEST_F(LayoutTest, AspectRatioFitterRefusesRatiosThatWouldBreakTheRect) {
    auto& fitter = group.Add<AspectRatioFitter>();
    // A height computed as width / 0 would be infinite, so zero is raised to the smallest allowed
    // ratio.
    fitter.SetAspectRatio(0.0f);
    EXPECT_FLOAT_EQ(fitter.AspectRatio(), AspectRatioFitter::kMinRatio);
    fitter.SetAspectRatio(-3.0f);
    EXPECT_FLOAT_EQ(fitter.AspectRatio(), AspectRatioFitter::kMinRatio);
    fitter.SetAspectRatio(std::nanf(""));
    // NaN compares false with every limit, so a clamp by comparison cannot be relied on to catch
    // it; the ratio falls back to a square instead.
    EXPECT_FLOAT_EQ(fitter.AspectRatio(), 1.0f);
}

}  // namespace
}  // namespace UiTest
