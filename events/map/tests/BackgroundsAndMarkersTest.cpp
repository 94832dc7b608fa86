// The kinds' backgrounds, blockers and markers: the holiday pattern's
// drift, the travel sprites covering the camera, the blocker sprite of the
// travel maps, the blocker's appear easing and break, the marker's walk to
// level 1 without a path, its first appearance and its eased shrink on the
// blocked level after a walk along the path.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "events/map/KVTEventsHubSagaMapBackground.h"
#include "events/map/KVTEventsHubSagaMapKindBlockers.h"
#include "events/map/KVTEventsHubSagaMapKindConfigs.h"
#include "events/map/KVTEventsHubSagaMapLevelMarker.h"
#include "events/map/KVTEventsHubSagaMapServices.h"
#include "events/map/tests/BlockerBreakClip.h"
#include "events/sagamap/KVTSplinePath.h"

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
    blocker.blockerDisappearAnimationClip = BlockerBreakClip(0.5f);
    bool brokenAtCompletion = true;
    blocker.PlayUnblockAnimation([&] { brokenAtCompletion = blocker.broken(); });
    blocker.Update(0.25f);
    EXPECT_NEAR(blocker.breakProgress(), 0.5f, 1e-4f);
    blocker.Update(0.3f);
    EXPECT_FALSE(brokenAtCompletion);
    EXPECT_FLOAT_EQ(blocker.breakProgress(), 0.0f);
}

// With its objects bound, the blocker shows its countdown's container only
// while an unblock time is set, and its break clip poses the barrier on
// the map's clock: halfway through the clip the barrier stands halfway
// along the clip's track; at the end it is back at the intact first frame.
TEST(BlockersTest, TheCountdownContainerAndTheBreakClipMoveTheBlockersObjects) {
    Engine::World world;
    Engine::Object& root = world.CreateObject("LevelBlocker");
    Engine::Object& bar = world.CreateObject("Bar", root);
    Engine::Object& container = world.CreateObject("Countdown", root);
    auto& animation = root.Add<Engine::Anim::ClipAnimationComponent>();
    animation.playAutomatically = false;
    animation.SetEnabled(false);
    auto clip = std::make_shared<Engine::Anim::AnimationClip>("anim_blocker_break");
    using Engine::Anim::AnimationCurve;
    clip->AddTrack("Bar", Engine::Anim::AnimProperty::LocalPosition,
                   {AnimationCurve::Linear(0, 0, 0.5f, 1), AnimationCurve::Linear(0, 0, 0.5f, 0),
                    AnimationCurve::Linear(0, 0, 0.5f, 0)});
    clip->SetLength(0.5f);

    KVTTravelEventsSagaMapBlocker blocker;
    blocker.timerObjectContainer = &container;
    blocker.blockerAnimation = &animation;
    blocker.blockerDisappearAnimationClip = clip;
    bar.GetTransform().SetLocalPosition({3, 0, 0});
    blocker.ConfigureBlocker(nullptr, nullptr);
    EXPECT_FLOAT_EQ(bar.GetTransform().LocalPosition().x, 0.0f) << "posed intact";
    EXPECT_FALSE(container.IsActiveSelf());
    blocker.SetUnblockTime(System::DateTime(2026, 1, 1));
    EXPECT_TRUE(container.IsActiveSelf());

    bool done = false;
    blocker.PlayUnblockAnimation([&] { done = true; });
    EXPECT_FALSE(container.IsActiveSelf());
    blocker.Update(0.25f);
    EXPECT_NEAR(bar.GetTransform().LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_FALSE(done);
    blocker.Update(0.3f);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(bar.GetTransform().LocalPosition().x, 0.0f) << "back to intact";
    EXPECT_FALSE(container.IsActiveSelf());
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

// A marker just made is hidden and counted as blocked, so its first node
// grows it in through its easing, unless that node is the blocked level;
// the holiday marker alone takes its theme as it is made.
TEST(MarkersTest, AFreshMarkerGrowsInOnItsFirstNodeUnlessItIsTheBlockedLevel) {
    using Easing = SagaMap::KVTSagaMapLevelMarker::Easing;
    KVTEventsHubSagaMapServices services;
    services.markerThemeSprite = [] { return std::string("snowflake"); };
    using Make = std::function<std::unique_ptr<KVTEventsHubSagaMapLevelMarker>()>;
    struct Case {
        const char* name;
        Make make;
        std::int32_t blockerLevel;
        Easing easingIn;
        float halfway, end;
        const char* sprite;
    };
    const Case cases[] = {
        {"travel", [] { return std::make_unique<KVTTravelEventsSagaMapLevelMarker>(); }, -1,
         Easing::Linear, 0.5f, 1.0f, ""},
        {"holiday, cubic in", [] { return std::make_unique<KVTHolidayEventsSagaMapLevelMarker>(); },
         7, Easing::CubeIn, 0.125f, 1.0f, "snowflake"},
        {"souvenir on the blocked level",
         [] { return std::make_unique<KVTTravelSouvenirEventsSagaMapLevelMarker>(); }, 3,
         Easing::Linear, 0.0f, 0.0f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto marker = c.make();
        marker->SetServices(&services);
        marker->core.easingIn = c.easingIn;
        marker->Init();
        EXPECT_FLOAT_EQ(marker->core.scale(), 0.0f);
        EXPECT_TRUE(marker->core.isBlocked());
        EXPECT_FALSE(marker->core.active());
        EXPECT_EQ(marker->core.sprite(), c.sprite);
        KVTEventsHubSagaMapLevelNode node;
        node.levelIndex = 2;
        marker->OnSegmentUpdated(&node, c.blockerLevel);
        EXPECT_TRUE(marker->core.active());
        marker->Update(0.25f);
        EXPECT_NEAR(marker->core.scale(), c.halfway, 1e-4f);
        marker->Update(0.3f);
        EXPECT_FLOAT_EQ(marker->core.scale(), c.end);
    }
}

// A walk along the path lasts the fill's time and the marker's own extra
// time, lands on the node, and on the blocked level shrinks away there
// through its easing.
TEST(MarkersTest, AWalkOntoTheBlockedLevelTakesItsExtraTimeThenShrinksAway) {
    using Easing = SagaMap::KVTSagaMapLevelMarker::Easing;
    KVTTravelEventsSagaMapLevelMarker marker;
    marker.Init();
    marker.core.additionalPathTime = 0.3f;
    marker.core.easingOut = Easing::CubeOut;
    KVTEventsHubSagaMapLevelNode from, to;
    from.levelIndex = 3;
    to.levelIndex = 4;
    to.SetPosition({0.5f, 2.0f});
    marker.AppearAtNode(&from, 5, false, nullptr);
    ASSERT_FLOAT_EQ(marker.core.scale(), 1.0f);
    SagaMap::KVTSplinePath spline;
    spline.points = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}};
    bool landed = false;
    marker.MoveToNode(&to, 5, spline.GetBezierSplinePath(), 1.0f, Easing::Linear, 0.0f,
                      [&] { landed = true; });
    for (int i = 0; i < 25; ++i) marker.Update(0.05f);
    EXPECT_FALSE(landed) << "1.25 s into a 1.3 s walk";
    EXPECT_TRUE(marker.core.animationInProgress());
    for (int i = 0; i < 2; ++i) marker.Update(0.05f);
    ASSERT_TRUE(landed);
    EXPECT_FLOAT_EQ(marker.core.position().x, 0.5f);
    EXPECT_FLOAT_EQ(marker.core.position().y, 2.0f);
    EXPECT_TRUE(marker.core.isBlocked());
    marker.Update(0.25f);
    EXPECT_NEAR(marker.core.scale(), 0.125f, 1e-4f) << "cubic out, half way";
    marker.Update(0.3f);
    EXPECT_FLOAT_EQ(marker.core.scale(), 0.0f);
}

}  // namespace
}  // namespace KVT::Events
