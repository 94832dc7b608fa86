// The weekly map's node buttons drawn offscreen and checked by their pixels:
// the level number inside every node that is not locked and the padlock on
// the locked ones, the badge picture inside a badge node, and the padlock's
// shackle lifting on its clip when the level opens.
#include <cmath>

#include "events/sagamap/KVTSagaMapNodeButtonParts.h"
#include "events/sagamap/tests/RenderedMapFixture.h"

namespace KVT::SagaMap::Testing {
namespace {

const Engine::Color32 kNumber{38, 51, 77, 255};
const Engine::Color32 kPadlock{64, 64, 77, 255};

class RenderedNodes : public RenderedMap {
protected:
    KVTMapPoint At(std::int64_t level) {
        const auto spot = scroller().GetNodeSpotForLevel(level);
        return spot ? spot->position : KVTMapPoint{};
    }
};

TEST_F(RenderedNodes, EveryNodeNotLockedShowsItsNumberAndALockedOneItsPadlock) {
    Configure(8);
    controller->ShowSagaMapElements(true);
    Frames(30);
    Draw("sagamap_nodes_level8");
    // Achieved 6 and 7, the current 8: the number's glyphs in the centre.
    for (const std::int64_t level : {6, 7, 8}) {
        EXPECT_GT(CountNear(At(level), 0.2f, kNumber), 20) << level;
        EXPECT_LT(CountNear(At(level), 0.2f, kPadlock, 12), 5) << level;
    }
    // Locked 9: the padlock, no number.
    EXPECT_GT(CountNear(At(9), 0.2f, kPadlock, 12), 20);
    EXPECT_EQ(CountNear(At(9), 0.2f, kNumber, 12), 0);
    // The marker's pin stands on the current node's rim: none of its red
    // over the number, its head above the node.
    const auto pin = Engine::Texture::LoadFile(std::string(RUMMY_SOURCE_DIR) +
                                               "/assets/sagamap/weekly/sprites/sagamap_marker.png");
    ASSERT_TRUE(pin);
    const Engine::Color32 red = pin->GetPixel(pin->Width() / 2, pin->Height() / 8);
    EXPECT_EQ(CountNear(At(8), 0.25f, red, 30), 0);
    const float rim =
        KVTSagaMapSceneView::MARKER_SPOT_Y * scroller().definitions().selectedNodeScale;
    const KVTMapPoint head{At(8).x, At(8).y + rim + 0.6f};
    EXPECT_GT(CountNear(head, 0.2f, red, 30), 20);
    // The current level glows; the others do not.
    EXPECT_TRUE(scroller().GetNodeForLevel(8)->button()->highestUnlockLevelEffect.active);
    EXPECT_FALSE(scroller().GetNodeForLevel(7)->button()->highestUnlockLevelEffect.active);
}

TEST_F(RenderedNodes, ABadgeNodeShowsItsBadgePicture) {
    Configure(21);
    controller->ShowSagaMapElements(true);
    controller->MoveMapToLevel(20, true);
    Frames(30);
    Draw("sagamap_badge_week_level21");
    // The map's own badge picture (no week's picture in the test data): its
    // centre's colour lies at the reached badge node's centre.
    const auto picture = Engine::Texture::LoadFile(
        std::string(RUMMY_SOURCE_DIR) + "/assets/sagamap/weekly/sprites/sagamap_badge_star.png");
    ASSERT_TRUE(picture);
    const Engine::Color32 centre = picture->GetPixel(picture->Width() / 2, picture->Height() / 2);
    EXPECT_GT(CountNear(At(20), 0.1f, centre, 20), 20);
    // Its outline glows round it, beyond a plain node's disc.
    const auto* badge = dynamic_cast<const KVTSagaMapLevelNodeButtonBadged*>(
        scroller().GetNodeForLevel(20)->button());
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->outlineSprite.active);
    EXPECT_TRUE(badge->achievedMarker.active);
    EXPECT_FALSE(badge->lockShown);
}

TEST_F(RenderedNodes, ThePadlockOpensOnItsClipWhenTheLevelUnlocks) {
    controller->SetUnlockNextLevelTransitionInProgress(true);
    Configure(8);
    OpenForTheWalk(8);
    // The marker would stand over the padlock: out of the way.
    scroller().RemoveLevelMarker(false, nullptr);
    Frames(1);
    Draw("sagamap_padlock_closed");
    const KVTMapPoint node = At(8);
    // Just above the closed shackle: the node's own disc.
    const KVTMapPoint aboveShackle{node.x, node.y + 0.36f};
    EXPECT_FALSE(Near(PixelAt(aboveShackle), kPadlock, 12));
    controller->TransitionFromLastLevelToCurrentLevel([] {});
    auto* button = scroller().GetNodeForLevel(8)->button();
    float progress = 0.0f;
    for (int i = 0; i < 240 && progress < 0.45f; ++i) {
        Frames(1, 1.0f / 60);
        progress = ClipProgress(button->lockAnimation.Get(), button->lockAnimationClip);
    }
    ASSERT_GE(progress, 0.45f);
    ASSERT_LT(progress, 0.7f);
    Draw("sagamap_padlock_opening");
    // The shackle has lifted out of the body.
    EXPECT_GT(CountNear(aboveShackle, 0.04f, kPadlock, 12), 0);
    EXPECT_EQ(CountSound("sagaMapUnlockOpen"), 1);
    Frames(120);
    Draw("sagamap_padlock_opened");
    EXPECT_EQ(button->currentState, KVTNodeState::Unlocked);
    EXPECT_GT(CountNear(node, 0.2f, kNumber), 20);
}

}  // namespace
}  // namespace KVT::SagaMap::Testing
