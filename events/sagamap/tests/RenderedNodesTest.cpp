// The weekly map's node buttons drawn offscreen and checked by their pixels:
// the level number inside every node that is not locked and the padlock on
// the locked ones, the badge picture inside a badge node, and the padlock's
// shackle lifting on its clip when the level opens.
#include <cmath>

#include "events/sagamap/KVTSagaMapNodeButtonParts.h"
#include "events/sagamap/tests/RenderedMapFixture.h"
#include "events/weekly/KVTWeeklyEventsDataReader.h"
#include "events/weekly/KVTWeeklyEventsManager.h"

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

// Each reached badge node wears its tier's look from the shipped weekly
// data: the badge picture in the tier's tint, so the first and second
// tiers differ, with the data's outline, border and shadow pictures; one
// not reached shows the data's locked picture.
TEST_F(RenderedNodes, EachBadgeTierWearsItsLookFromTheWeeklyData) {
    Events::KVTWeeklyEventsManager weekly;
    weekly.weeklyEventsData = Events::KVTWeeklyEventsDataReader::ReadFile(
        std::string(RUMMY_SOURCE_DIR) + "/assets", "weekly/KVTWeeklyEventsData");
    ASSERT_TRUE(weekly.weeklyEventsData);
    const auto& data = *weekly.weeklyEventsData;
    const auto picture = Engine::Texture::LoadFile(
        std::string(RUMMY_SOURCE_DIR) + "/assets/sagamap/weekly/sprites/sagamap_badge_star.png");
    ASSERT_TRUE(picture);
    const Engine::Color32 centre = picture->GetPixel(picture->Width() / 2, picture->Height() / 2);
    Configure(21);
    controller->ShowSagaMapElements(true);
    Engine::Color32 shown[2];
    const struct {
        std::int64_t level;
        Events::KVTWeeklyEventBadgeStatus status;
    } tiers[] = {{10, Events::KVTWeeklyEventBadgeStatus::FirstBadge},
                 {20, Events::KVTWeeklyEventBadgeStatus::SecondBadge}};
    for (int i = 0; i < 2; ++i) {
        const auto& tier = tiers[i];
        controller->MoveMapToLevel(static_cast<int>(tier.level), true);
        Frames(30);
        Draw("sagamap_badge_tier_" + std::to_string(i + 1));
        const Engine::Color tint = data.GetBadgeColorForStatus(tier.status, false);
        const Engine::Color32 tinted(static_cast<std::uint8_t>(centre.r * tint.r),
                                     static_cast<std::uint8_t>(centre.g * tint.g),
                                     static_cast<std::uint8_t>(centre.b * tint.b), 255);
        EXPECT_GT(CountNear(At(tier.level), 0.1f, tinted, 16), 20) << "tier " << i + 1;
        shown[i] = PixelAt(At(tier.level));
        const auto* badge = dynamic_cast<const KVTSagaMapLevelNodeButtonBadged*>(
            scroller().GetNodeForLevel(tier.level)->button());
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->outlineSprite.sprite, "Images/Weekly/weekly_badge_path_fill.png");
        EXPECT_EQ(badge->achievedMarker.sprite, "Images/Weekly/weekly_badge_border.png");
        EXPECT_EQ(badge->shadowSprite.sprite, "Images/Weekly/weekly_badge_border.png");
    }
    EXPECT_FALSE(Near(shown[0], shown[1], 20)) << "the two tiers look alike";
    // The third badge, not reached: the data's locked picture under the lock.
    controller->MoveMapToLevel(30, true);
    Frames(2);
    const auto* locked = dynamic_cast<const KVTSagaMapLevelNodeButtonBadged*>(
        scroller().GetNodeForLevel(30)->button());
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(locked->lockShown);
    EXPECT_EQ(locked->lockedBadgeSprite.sprite, "Images/Weekly/weekly_badge_locked.png");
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
