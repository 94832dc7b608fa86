// Width shared among active children, world objects pinned to the screen and
// rectangles that follow another's world rectangle.
#include <gtest/gtest.h>

#include "ui/controls/layout/KVTAnchorWorldObjectToScreen.h"
#include "ui/controls/layout/KVTHorizontalLayoutGroupManager.h"
#include "ui/controls/layout/KVTRectTransformSynchronizer.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace ControlsTest {
namespace {

using Engine::UI::RectTransform;

// Anchors and pivot all sit at the parent's left middle. The anchored x is therefore the distance
// from the parent's left edge to this one's, and the size delta is the actual size, which lets the
// tests compare plain numbers.
RectTransform& AddRect(Engine::World& world, Engine::Object& parent, const char* name,
                       Engine::Vector2 size) {
    Engine::Object& o = world.CreateObject(name, parent);
    auto& rect = o.Add<RectTransform>();
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta(size);
    return rect;
}

// The holder exists so that a test can deactivate the row's parent without touching the row
// itself.
struct RowFixture : ControlsFixture {
    Engine::Object* holder = nullptr;
    RectTransform* row = nullptr;
    RectTransform* cells[3] = {};
    KVTHorizontalLayoutGroupManager* manager = nullptr;
    RowFixture() {
        holder = &world.CreateObject("Holder", *canvasObject);
        holder->Add<RectTransform>().SetSizeDelta({600, 100});
        row = &AddRect(world, *holder, "Row", {600, 100});
        for (int i = 0; i < 3; ++i) cells[i] = &AddRect(world, row->GetObject(), "Cell", {10, 40});
        // Switched off before the manager is added, so the first layout already has to share the
        // width between two cells only.
        cells[1]->GetObject().SetActive(false);
        manager = &row->GetObject().Add<KVTHorizontalLayoutGroupManager>();
        Step();
    }
};

TEST(HorizontalLayoutGroup, SharesWidthAmongActiveChildrenAndFollowsToggles) {
    RowFixture fx;
    // The inactive cell is listed as well. It merely gets no share: 600 / 2 = 300 for each of the
    // others.
    ASSERT_EQ(fx.manager->layoutElements.size(), 3u);
    EXPECT_FLOAT_EQ(fx.cells[0]->AnchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(fx.cells[0]->SizeDelta().x, 300);
    EXPECT_FLOAT_EQ(fx.cells[2]->AnchoredPosition().x, 300);
    EXPECT_FLOAT_EQ(fx.cells[2]->SizeDelta().y, 40);  // y values stay

    // No frame follows, so the toggle itself must bring about the new layout of 600 / 3 = 200
    // each.
    fx.cells[1]->GetObject().SetActive(true);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(fx.cells[i]->AnchoredPosition().x, 200.0f * i);
        EXPECT_FLOAT_EQ(fx.cells[i]->SizeDelta().x, 200);
    }
}

TEST(HorizontalLayoutGroup, ResizeUnderAnInactiveParentWaitsForTheNextLayout) {
    RowFixture fx;
    fx.holder->SetActive(false);
    fx.row->SetSizeDelta({900, 100});
    // Still the position from the 600 wide row; a layout for 900 would have put the third cell at
    // 450.
    EXPECT_FLOAT_EQ(fx.cells[2]->AnchoredPosition().x, 300);
    fx.holder->SetActive(true);
    fx.manager->UpdateUI();
    EXPECT_FLOAT_EQ(fx.cells[2]->AnchoredPosition().x, 450);
    fx.row->SetSizeDelta({300, 100});  // parent active: at once
    EXPECT_FLOAT_EQ(fx.cells[2]->AnchoredPosition().x, 150);
}

TEST(AnchorWorldObjectToScreen, PinsToTheScreenPointAtItsOwnDepth) {
    ControlsFixture fx;
    Engine::Object& o = fx.world.CreateObject("Sparkle");
    // x and y are arbitrary and get replaced. Only z must survive, because the object keeps its
    // own depth.
    o.GetTransform().SetPosition({123, -45, 5});
    auto& anchor = o.Add<KVTAnchorWorldObjectToScreen>();
    anchor.cameraReference = fx.camera;
    // Positions are fractions of the screen, and 0.5 in both directions is the point the camera
    // looks at, here the world origin.
    anchor.xPosition = anchor.yPosition = 0.5f;
    anchor.PositionElement();
    EXPECT_NEAR(o.GetTransform().Position().x, 0, 1e-3);
    EXPECT_NEAR(o.GetTransform().Position().y, 0, 1e-3);
    EXPECT_FLOAT_EQ(o.GetTransform().Position().z, 5);
    // One pixel is one world unit under the fixture's camera.
    anchor.xPosition = 1;
    // Full width and zero height is the lower right corner, (540, -960) on the 1080 x 1920 screen.
    // The offsets move it inwards to (500, -900).
    anchor.yPosition = 0;
    anchor.xOffset = -40;
    anchor.yOffset = 60;
    anchor.PositionElement();
    EXPECT_NEAR(o.GetTransform().Position().x, 540 - 40, 1e-2);
    EXPECT_NEAR(o.GetTransform().Position().y, -960 + 60, 1e-2);
    anchor.cameraReference = nullptr;  // no camera: left alone
    // Without an offset the object would move to 540 if it were still being placed, so staying at
    // 500 proves that nothing ran.
    anchor.xOffset = 0;
    anchor.PositionElement();
    EXPECT_NEAR(o.GetTransform().Position().x, 500, 1e-2);
}

// Compares corners in the world, because sizes and anchored positions mean different things under
// parents of different scale.
void ExpectSameWorldRect(const RectTransform& a, const RectTransform& b) {
    const auto ca = a.GetWorldCorners(), cb = b.GetWorldCorners();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(ca[i].x, cb[i].x, 1e-2) << i;
        EXPECT_NEAR(ca[i].y, cb[i].y, 1e-2) << i;
    }
}

TEST(RectTransformSynchronizer, FollowersTakeTheLeadersWorldRectangleAndCanBeRestored) {
    ControlsFixture fx;
    RectTransform& leader = AddRect(fx.world, *fx.canvasObject, "Leader", {300, 120});
    leader.SetAnchoredPosition({100, 250});
    auto& sync = leader.GetObject().Add<KVTRectTransformSynchronizer>();
    Engine::Object& other = fx.world.CreateObject("Other", *fx.canvasObject);
    other.Add<RectTransform>().SetSizeDelta({500, 500});
    // The scale of 2 forces a conversion: to cover a leader of 300 x 120, the follower's own size
    // has to be 150 x 60.
    other.GetTransform().SetLocalScale({2, 2, 1});
    RectTransform& follower = AddRect(fx.world, other, "Follower", {40, 30});
    follower.SetAnchoredPosition({7, 9});
    fx.Step();

    sync.AddFollower(&follower);
    // Adding the same follower twice must not list it twice.
    sync.AddFollower(&follower);
    EXPECT_EQ(sync.followers.size(), 1u);
    // No frame has run since the follower was added, so AddFollower has to sync at once.
    ExpectSameWorldRect(follower, leader);

    leader.SetSizeDelta({200, 200});  // synced on the next frame
    fx.Step();
    ExpectSameWorldRect(follower, leader);

    RectTransform& stranger = AddRect(fx.world, *fx.canvasObject, "Stranger", {1, 1});
    // Removing a rectangle that was never added leaves the list as it is.
    sync.RemoveFollower(&stranger, true);
    EXPECT_EQ(sync.followers.size(), 1u);
    sync.RemoveFollower(&follower, true);
    EXPECT_TRUE(sync.followers.empty());
    // The leader was followed in two sizes by now, so the values restored must be those from
    // before the first sync.
    EXPECT_EQ(follower.SizeDelta(), (Engine::Vector2{40, 30}));
    EXPECT_EQ(follower.AnchoredPosition(), (Engine::Vector2{7, 9}));
}

// The caller passes the start values and the progress. At 0.5 the width is 100 + (300 - 100) / 2 =
// 200 and the height 50 + (100 - 50) / 2 = 75.
TEST(RectTransformSynchronizer, TweenedSyncMovesPartWayAndClearRestoresAll) {
    ControlsFixture fx;
    RectTransform& leader = AddRect(fx.world, *fx.canvasObject, "Leader", {300, 100});
    auto& sync = leader.GetObject().Add<KVTRectTransformSynchronizer>();
    RectTransform& a = AddRect(fx.world, *fx.canvasObject, "A", {100, 50});
    RectTransform& b = AddRect(fx.world, *fx.canvasObject, "B", {20, 20});
    fx.Step();
    const Engine::Vector3 p0 = a.GetObject().GetTransform().LocalPosition();
    sync.SyncFollowerTweened(a, p0, {100, 50}, 0.5f);
    EXPECT_NEAR(a.SizeDelta().x, 200, 1e-3);
    EXPECT_NEAR(a.SizeDelta().y, 75, 1e-3);
    // The same start values go in again although the rectangle has moved since: the progress
    // counts from the start, not from the current state.
    sync.SyncFollowerTweened(a, p0, {100, 50}, 1.0f);
    ExpectSameWorldRect(a, leader);

    sync.AddFollower(&a);
    sync.AddFollower(&b);
    sync.ClearFollowers(true);
    EXPECT_TRUE(sync.followers.empty());
    // Only the second follower can show the restore. The first already had the leader's rectangle
    // when it was added.
    EXPECT_EQ(b.SizeDelta(), (Engine::Vector2{20, 20}));
}

}  // namespace
}  // namespace ControlsTest
