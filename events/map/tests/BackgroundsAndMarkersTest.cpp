// The kinds' backgrounds, blockers and markers: the holiday pattern's
// drift, the travel sprites covering the camera, the blocker sprite of the
// travel maps, the blocker's appear easing and break, and the marker's
// walk to level 1 without a path.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/render/Material.h"
#include "events/map/KVTEventsHubSagaMapBackground.h"
#include "events/map/KVTEventsHubSagaMapKindBlockers.h"
#include "events/map/KVTEventsHubSagaMapKindConfigs.h"
#include "events/map/KVTEventsHubSagaMapLevelMarker.h"

namespace KVT::Events {
namespace {

TEST(BackgroundsTest, TheHolidayPatternDriftsAndTravelSpritesCoverTheCamera) {
    KVTHolidayEventsSagaMapBackground holiday;
    holiday.InitBackground();
    EXPECT_FLOAT_EQ(holiday.z, KVTEventsHubSagaMapBackground::BACKGROUND_Z_DEPTH);
    // Without its material (no renderer yet) the pattern stays.
    holiday.UpdateMaterialOffset(2.0f);
    EXPECT_EQ(holiday.textureOffset, Engine::Vector2(0, 0));
    holiday.backgroundMaterial = std::make_shared<Engine::Material>();
    holiday.UpdateMaterialOffset(2.0f);
    holiday.UpdateMaterialOffset(-0.5f);
    EXPECT_FLOAT_EQ(holiday.textureOffset.y, -0.15f);
    EXPECT_EQ(holiday.backgroundMaterial->GetTextureOffset(Engine::Material::kMainTexture),
              holiday.textureOffset);
    // Without a renderer a configuration's picture shows nowhere.
    KVTHolidayEventsSagaMapConfigData holidayConfig(nullptr, nullptr, nullptr, nullptr, 30);
    holidayConfig.backgroundSprite = "snow";
    holiday.UpdateBackgroundWithConfigData(&holidayConfig);
    EXPECT_EQ(holiday.backgroundSprite, "");

    KVTTravelEventsSagaMapBackground travel;
    travel.baseSpriteRenderer = {"base", 512, 1024, 100};
    travel.ResizeWithRect(10.0f, 20.0f);
    EXPECT_FLOAT_EQ(travel.baseSpriteRenderer.scaleX, 1.953125f);
    EXPECT_FLOAT_EQ(travel.baseSpriteRenderer.scaleY, 1.953125f);
    KVTTravelEventsSagaMapConfigData travelConfig(nullptr, nullptr, nullptr, nullptr, 30);
    travelConfig.backgroundBaseColor = Engine::Color::Red();
    travel.UpdateBackgroundWithConfigData(&holidayConfig);  // another kind: nothing
    EXPECT_EQ(travel.baseSpriteRenderer.color, Engine::Color::White());
    travel.UpdateBackgroundWithConfigData(&travelConfig);
    EXPECT_EQ(travel.baseSpriteRenderer.color, Engine::Color::Red());
}

TEST(BackgroundsTest, TravelBlockersWearTheirOwnKindsSprite) {
    KVTTravelEventsSagaMapConfigData travel(nullptr, nullptr, nullptr, nullptr, 30);
    KVTTravelSouvenirEventsSagaMapConfigData souvenir(nullptr, nullptr, nullptr, nullptr, 30);
    travel.blockerSprite = "gate";
    souvenir.blockerSprite = "fence";
    KVTTravelEventsSagaMapBlocker blocker;
    blocker.UpdateBlockerFromConfig(&souvenir);
    EXPECT_TRUE(blocker.closedBlockerSprite.empty());
    blocker.UpdateBlockerFromConfig(&travel);
    EXPECT_EQ(blocker.closedBlockerSprite, "gate");
    EXPECT_EQ(blocker.openBlockerSprite, "gate");
}

// The blocker grows in with its template's easing (back-out overshoots its
// scale on the way, linear never does) and ends at its scale; its break
// runs for the clip's length, reports how far it has gone, and goes back
// to the intact look before its completion runs.
TEST(BlockersTest, TheBlockGrowsWithItsEasingAndTheBreakResetsBeforeItsCompletion) {
    using Easing = UI::KVTTweenerBase::TweenEasing;
    for (const auto& [easing, overshoots] :
         std::vector<std::pair<Easing, bool>>{{Easing::Linear, false}, {Easing::BackOut, true}}) {
        KVTTravelEventsSagaMapBlocker blocker;
        blocker.blockAnimationEasing = easing;
        blocker.blockerScale = 1.0f;
        blocker.blockAnimationDuration = 0.4f;
        bool grown = false;
        blocker.PlayBlockAnimation([&] { grown = true; });
        float highest = 0.0f;
        for (int i = 0; i < 30; ++i) {
            blocker.Update(0.02f);
            highest = std::max(highest, blocker.scale());
        }
        EXPECT_TRUE(grown);
        EXPECT_FLOAT_EQ(blocker.scale(), 1.0f);
        EXPECT_EQ(highest > 1.01f, overshoots) << static_cast<int>(easing);
    }
    KVTTravelEventsSagaMapBlocker blocker;
    blocker.disappearClipLength = 0.5f;
    bool brokenAtCompletion = true;
    blocker.PlayUnblockAnimation([&] { brokenAtCompletion = blocker.broken(); });
    blocker.Update(0.25f);
    EXPECT_NEAR(blocker.breakProgress(), 0.5f, 1e-4f);
    blocker.Update(0.3f);
    EXPECT_FALSE(brokenAtCompletion);
    EXPECT_FLOAT_EQ(blocker.breakProgress(), 0.0f);
}

TEST(MarkersTest, AWalkWithoutAPathShrinksWaitsAndGrowsIn) {
    KVTTravelEventsSagaMapLevelMarker marker;
    marker.Init();
    KVTEventsHubSagaMapLevelNode node;
    node.levelIndex = 0;
    marker.AppearAtNode(&node, -1, false, nullptr);
    ASSERT_FLOAT_EQ(marker.core.scale(), 1.0f);
    bool done = false;
    marker.MoveToNode(&node, -1, std::nullopt, 1.0f, SagaMap::KVTSagaMapLevelMarker::Easing::Linear,
                      0.0f, [&] { done = true; });
    marker.Update(0.5f);
    EXPECT_FLOAT_EQ(marker.core.scale(), 0.0f);
    marker.Update(0.6f);  // the move's second ends; the marker grows in
    EXPECT_FALSE(done);
    marker.Update(0.5f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(marker.core.scale(), 1.0f);
    // Without a node the marker hides and still calls back.
    bool hidden = false;
    marker.AppearAtNode(nullptr, -1, false, [&] { hidden = true; });
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(marker.core.active());
}

}  // namespace
}  // namespace KVT::Events
