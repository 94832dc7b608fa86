#pragma once
// A travel-kind map of 30 levels on the shipped test definitions: badges at
// 10, 20 and 30, a blocker every 5 levels, scenery from the test props set,
// and recorders for what the map asks of the app. The fixture plays the
// event kind: it builds the configuration and shows the map in the kind's
// calling order.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "events/map/KVTEventsHubSagaMapBackground.h"
#include "events/map/KVTEventsHubSagaMapKindConfigs.h"
#include "events/map/KVTEventsHubSagaMapWorldSpaceController.h"
#include "events/map/KVTSagaMapBlockerDefinition.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "ui/framework/tween/KVTTweenManager.h"

namespace KVT::Events::Testing {

inline std::string ReadAsset(const std::string& relative) {
    std::ifstream in(std::string(RUMMY_SOURCE_DIR) + "/assets/" + relative);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The map and its recorders, for fixtures of their own.
struct EventsMapRig {
    static constexpr std::int32_t kLevels = 30;
    static constexpr float kFrame = 1.0f / 60.0f;

    EventsMapRig()
        : definitions(*KVTEventsHubSagaMapDefinitions::FromJson(
              ReadAsset("eventsmap/test/map_definitions.json"))),
          props(*KVTSagaMapPropsDefinitions::FromJson(ReadAsset("eventsmap/test/props.json"))) {
        services.disableInput = [this] { ++inputOff; };
        services.enableInput = [this] { ++inputOn; };
        services.playAudioHook = [this](const char* hook) { sounds.emplace_back(hook); };
        services.rewardedVideosEnabled = [this] { return videos; };
        services.registerFrameRatePredicate = [this](const void*, std::function<bool()> p) {
            limiterPredicate = std::move(p);
        };
        services.removeFrameRatePredicate = [this](const void*) { limiterPredicate = nullptr; };
        services.now = [this] { return now; };
        path.pathBaseColor = {0.55f, 0.55f, 0.6f, 1.0f};
        path.pathFillColor = {0.98f, 0.78f, 0.2f, 1.0f};
        blocker.blockerLevelsDistance = 5;
        blocker.rewardedVideosEnabled = [this] { return videos; };
    }

    // Builds the configuration and shows the map at the player's level.
    void Open(std::int32_t highestLevel) {
        // The kind's own background, as the kinds hand it over.
        std::unique_ptr<KVTEventsHubSagaMapBackground> background;
        if (holiday)
            background = std::make_unique<KVTHolidayEventsSagaMapBackground>();
        else if (souvenir)
            background = std::make_unique<KVTTravelSouvenirEventsSagaMapBackground>();
        else
            background = std::make_unique<KVTTravelEventsSagaMapBackground>();
        map = KVTEventsHubSagaMapWorldSpaceController::Create(definitions, services,
                                                              std::move(background));
        ASSERT_NE(map, nullptr);
        map->destroyOnViewDismissed = true;
        map->SetScreen(720.0f, 1280.0f, false);
        // The map camera the app's scene gives the scroller: without one
        // the map does not move.
        if (!cameraWorld) {
            cameraWorld = std::make_unique<Engine::World>();
            mapCamera = &cameraWorld->CreateObject("SagaMapCamera").Add<Engine::Camera>();
        }
        map->scroller().UpdateReferenceCamera(mapCamera);
        KVTEventsHubSagaMapConfigData* shown = nullptr;
        if (holiday) {
            shown = MakeHolidayConfig();
        } else if (souvenir) {
            definitions.nodeButton = "SouvenirLevelNode";
            souvenirConfig = std::make_unique<KVTTravelSouvenirEventsSagaMapConfigData>(
                map.get(), &definitions, &path, &blocker, kLevels);
            FillTravelConfig(*souvenirConfig);
            shown = souvenirConfig.get();
        } else {
            config = std::make_unique<KVTTravelEventsSagaMapConfigData>(map.get(), &definitions,
                                                                        &path, &blocker, kLevels);
            FillTravelConfig(*config);
            shown = config.get();
        }
        blocker.SetBlockerLevel(blocker.GetNextBlockerLevel(highestLevel, kLevels));
        map->onLevelBlockerStateUpdated += [this] { ++blockerUpdates; };
        map->Configure(
            shown, highestLevel, [this](std::int32_t level) { clicked.push_back(level); },
            [this] { ++blockedPopups; }, inputLayer);
        map->SetSagaMapConfigData(shown);
        map->UpdateSagaMapCurrentLevel(highestLevel);
        map->UpdateSagaMapWithCurrentConfig();
        map->ShowSagaMapElements(true);
        map->SetSagaMapToLevel(std::min(highestLevel, kLevels), true, true);
        if (map->IsLevelBlocked(highestLevel))
            map->RemoveLevelMarker();
        else
            map->SetSagaMapLevelMarkerToLevel(std::min(highestLevel, kLevels), false);
    }

    // A travel kind's configuration: badges at 10, 20 and 30, the props,
    // and the node and ground colours (the souvenir's own locked node and
    // ground colours apart).
    template <typename Config>
    void FillTravelConfig(Config& c) {
        for (std::int32_t badge : {10, 20, 30})
            c.badgeNodeLevelConfigData[badge] = TestBadgeRecord();
        c.propsDefinitions = props;
        c.propsPlacementSeed = 4242;
        c.baseNodeConfigData.nodeBaseLockedColor = {0.62f, 0.62f, 0.66f, 1.0f};
        c.baseNodeConfigData.nodeBaseUnlockedColor = {0.35f, 0.75f, 0.4f, 1.0f};
        c.backgroundBaseColor = {0.78f, 0.9f, 0.8f, 1.0f};
        c.backgroundGradientColor = {0.45f, 0.7f, 0.9f, 1.0f};
        if (souvenir) {
            c.baseNodeConfigData.nodeBaseLockedColor = souvenirLockedNode;
            c.backgroundBaseColor = souvenirGround;
            c.backgroundGradientColor = souvenirGround;
        }
        c.UpdateSpecialNodeLocations();
    }

    // A badge node's record: the art tool's badge pictures, a grey lock, a
    // gold border.
    static KVTEventsHubSagaMapBadgeNodeConfigData TestBadgeRecord() {
        KVTEventsHubSagaMapBadgeNodeConfigData r;
        r.badgeSprite = "badge_star";
        r.badgeFillSprite = "badge_fill";
        r.badgeLockedSprite = "badge_locked";
        r.borderSprite = "badge_border";
        r.shadowSprite = "badge_shadow";
        r.badgeLockedColor = {0.35f, 0.35f, 0.42f, 1.0f};
        r.badgeUnlockedColor = Engine::Color::White();
        r.borderColor = {0.95f, 0.75f, 0.2f, 1.0f};
        return r;
    }

    // The holiday kind's map: its level nodes in the theme's colours, a
    // decoration card at each of `decorationLevels`, showing "tree", and a
    // challenge node, gold-rimmed, at each of `challengeLevels`.
    KVTEventsHubSagaMapConfigData* MakeHolidayConfig() {
        definitions.nodeButton = "HolidayLevelNode";
        holidayConfig = std::make_unique<KVTHolidayEventsSagaMapConfigData>(
            map.get(), &definitions, &path, &blocker, kLevels);
        HolidayEventBaseNodeConfigData base;
        base.nodeBaseColor = {0.85f, 0.3f, 0.35f, 1.0f};
        base.nodeRingColor = base.nodeShadowColor = base.nodeLockColor = {0.4f, 0.1f, 0.15f, 1};
        base.nodeOutlineLockedColor = {0.5f, 0.5f, 0.55f, 1.0f};
        base.nodeOutlineInProgressColor = {1.0f, 1.0f, 1.0f, 1.0f};
        base.nodeOutlineAchievedColor = {0.3f, 0.75f, 0.4f, 1.0f};
        holidayConfig->baseNodeConfigData = base;
        HolidayEventChallengeNodeConfigData challenge;
        static_cast<HolidayEventBaseNodeConfigData&>(challenge) = base;
        challenge.nodeBaseColor = {0.45f, 0.25f, 0.75f, 1.0f};
        challenge.nodeOutlineLockedColor = challenge.nodeOutlineAchievedColor =
            challenge.nodeOutlineInProgressColor = {1.0f, 0.8f, 0.25f, 1.0f};
        holidayConfig->challengeNodeLevelConfigData = challenge;
        for (std::int32_t level : decorationLevels) {
            SagaMapDecorationNodeConfigData d;
            d.baseColor = {0.3f, 0.55f, 0.85f, 1.0f};
            d.centerSpriteColor = {1, 1, 1, 1};
            d.nodeCompleteIconColor = {1, 1, 1, 1};
            d.nodeInCompleteIconColor = {0.95f, 0.95f, 1.0f, 1.0f};
            d.cardFrontSprite = "tree";
            d.cardBackSpriteColor = {0.55f, 0.25f, 0.6f, 1.0f};
            d.cardBackOutlineColor = {1.0f, 0.85f, 0.3f, 1.0f};
            holidayConfig->decorationNodeLevelConfigData[level] = d;
        }
        holidayConfig->UpdateSpecialNodeLocations();
        holidayConfig->UpdateChallengeNodeLocations(challengeLevels);
        return holidayConfig.get();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            map->DoUpdate({kFrame, kFrame});
            tweens.DoUpdate({kFrame, kFrame});
            now = now.AddSeconds(kFrame);
        }
    }

    KVTEventsHubSagaMapProceduralVerticalScroller& scroller() { return map->scroller(); }
    KVTEventsHubSagaMapLevelNode* Node(std::int32_t level) {
        return scroller().GetNodeForLevel(level);
    }

    // The app's tween engine, which runs the decoration reveal.
    ::KVT::UI::KVTTweenManager tweens;
    KVTEventsHubSagaMapDefinitions definitions;
    KVTSagaMapPropsDefinitions props;
    KVTEventsHubSagaMapServices services;
    MapPathConfigData path;
    KVTSagaMapBlockerDefinition blocker;
    std::unique_ptr<KVTTravelEventsSagaMapConfigData> config;
    // Set before Open for the holiday kind's map instead of the travel one.
    bool holiday = false;
    std::vector<std::int32_t> decorationLevels;
    std::vector<std::int32_t> challengeLevels;
    std::unique_ptr<KVTHolidayEventsSagaMapConfigData> holidayConfig;
    // Set before Open for the souvenir kind's map, with its own colours.
    bool souvenir = false;
    Engine::Color souvenirLockedNode{0.85f, 0.45f, 0.2f, 1.0f};
    Engine::Color souvenirGround{0.95f, 0.85f, 0.6f, 1.0f};
    std::unique_ptr<KVTTravelSouvenirEventsSagaMapConfigData> souvenirConfig;
    std::unique_ptr<Engine::World> cameraWorld;
    Engine::Camera* mapCamera = nullptr;
    std::unique_ptr<KVTEventsHubSagaMapWorldSpaceController> map;
    // The screen's input layer the touch area goes on; none for a map
    // without a scene.
    Engine::UI::RectTransform* inputLayer = nullptr;
    bool videos = true;
    System::DateTime now{2026, 6, 1, 12, 0, 0};
    int inputOff = 0, inputOn = 0, blockerUpdates = 0, blockedPopups = 0;
    std::vector<std::int32_t> clicked;
    std::vector<std::string> sounds;
    std::function<bool()> limiterPredicate;
};

class EventsMapFixture : public ::testing::Test, public EventsMapRig {};

}  // namespace KVT::Events::Testing
