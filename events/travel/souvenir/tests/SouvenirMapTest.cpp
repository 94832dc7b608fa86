// The souvenir manager on the real events map and its souvenir screen, made
// from the shipped templates in a UI world: the map opening behind the
// airplane at the level to play, the airplane to the first deal and back to
// the next level after a win, a blocked level opened through the video, a
// souvenir level's shop coins and scrapbook (on layouts that keep a
// scrapbook), the last level, and both map objects forgotten when the map
// is destroyed. Set SOUVENIR_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/assets/KVTResourcesAssetLoader.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiServices.h"
#include "events/framework/tests/RecordingEventsHub.h"
#include "events/hub/KVTEventsHubTypes.h"
#include "events/map/KVTEventsHubSagaMapLevelNode.h"
#include "events/map/KVTEventsHubSagaMapSceneView.h"
#include "events/map/KVTEventsHubSagaMapTravelNodeButtons.h"
#include "events/map/screens/KVTEventsMapScreensTypes.h"
#include "events/travel/souvenir/tests/SouvenirFixture.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace KVT::Events::TravelSouvenir::Testing {
namespace {

using NodeType = KVTEventsHubSagaMapNodeType;
using NodeState = KVTEventsHubSagaMapNodeState;

// What the scrapbook layouts were asked, in order.
std::vector<std::string> scrapbookCalls;

// A layout of the events map screen that keeps a scrapbook: each step ends
// at once and is written down.
class ScrapbookLayout : public UI::KVTEventsHubSagaMapScreenElements,
                        public UI::KVTISouvenirScrapbookLayout {
public:
    static void DescribeFields(Engine::FieldTable<ScrapbookLayout>& t) {
        auto base = t.template As<UI::KVTEventsHubSagaMapScreenElements>();
        UI::KVTEventsHubSagaMapScreenElements::DescribeFields(base);
    }
    void CreateScrapbook(int badgeStatus) override {
        status_ = badgeStatus;
        scrapbookCalls.push_back("create" + std::to_string(badgeStatus));
    }
    bool HasScrapbook() const override { return status_ > 0; }
    bool IsScrapbookShowing() const override { return showing_; }
    void FlyBadgeToScrapbook(SagaMap::KVTMapPoint, std::function<void()> done) override {
        scrapbookCalls.push_back("fly");
        if (done) done();
    }
    void ShowNewBadgeSlot() override {}
    void SlideScrapbookIn(std::function<void()> done) override {
        showing_ = true;
        scrapbookCalls.push_back("slideIn");
        if (done) done();
    }
    void ActivateScrapbook() override { showing_ = true; }
    void PlayEventCompleted(std::function<void()> done) override {
        scrapbookCalls.push_back("completed");
        if (done) done();
    }
    void DismissScrapbook(bool animate, std::function<void()> done) override {
        showing_ = false;
        if (animate) scrapbookCalls.push_back("slideOut");
        if (done) done();
    }
    void CancelScrapbookAnimations() override {}
    void UpdateScrapbookSizing() override {}
    void MoveHomeButtonToFront() override {}

private:
    int status_ = 0;
    bool showing_ = false;
};

// The UI world of the events map screens, with the shipped templates.
struct MapStage : ControlsTest::ControlsFixture {
    MapStage() : ControlsFixture(1080, 1920) {
        Engine::RegisterRenderTypes(world);
        UI::RegisterEventsMapScreenTypes(world);
        UI::RegisterEventsHubTypes(world);
        world.Registry().Register<ScrapbookLayout>("TestScrapbookLayout");
        fonts.AddDefaultFont();
        uiServices = Engine::UI::UiServices::Find(world);
        if (!uiServices) uiServices = Engine::UI::UiServices::Install(world);
        uiServices->fonts = &fonts;
        Assets::KVTResourcesAssetLoader::SetResourcesRoot(std::string(RUMMY_SOURCE_DIR) +
                                                          "/assets");
        scrapbookCalls.clear();
    }
    ~MapStage() { Assets::KVTResourcesAssetLoader::SetResourcesRoot("assets"); }
    void StageFrame(float seconds) { Step(seconds); }
    // The screen's layouts keep a scrapbook from now on.
    void UseScrapbookLayouts() {
        for (const char* p : {"eventsmap/screens/KVTEventsHubSagaMapScreenLandscape",
                              "eventsmap/screens/KVTEventsHubSagaMapScreenPortrait"}) {
            std::string text;
            ASSERT_TRUE(world.GetResources().ReadBytes(std::string(p) + ".json", text));
            const std::string from = "\"KVTEventsHubSagaMapScreenElements\"";
            const auto at = text.find(from);
            ASSERT_NE(at, std::string::npos);
            text.replace(at, from.size(), "\"TestScrapbookLayout\"");
            auto t = Engine::ObjectTemplate::FromText(text, std::string(p) + ".json");
            ASSERT_NE(t, nullptr);
            world.GetResources().Add<Engine::ObjectTemplate>(p, t);
            layouts.push_back(std::move(t));  // the resources hold it weakly
        }
    }

    Engine::Text::FontLibrary fonts;
    std::shared_ptr<Engine::UI::UiServices> uiServices;
    std::vector<std::shared_ptr<Engine::ObjectTemplate>> layouts;
};

class SouvenirOnTheMapTest : public SouvenirFixtureOn<MapStage> {
protected:
    KVTTravelSouvenirEventsManager& PlaceOnMap() {
        for (auto& d : definitions->eventDefinitions) {
            d->mapTheme.mapBackgroundColor = kHeader;
            d->mapTheme.buttonColor = kButton;
        }
        auto& m = Make();
        m.defaultBlockerDefinition.blockedLevels = blocked;
        m.defaultBlockerDefinition.blockerLevelsDistance = 3;
        m.travelServices.uiManager = ui.get();
        m.LoadFirebaseRemoteConfigData();
        m.DoFirstUpdate();
        return m;
    }
    void Win(int levels) {
        for (int i = 0; i < levels; ++i) {
            WinLevel();
            manager->AssignNextDealObjective();
        }
    }
    // Wins the level to play and comes back to the map behind the airplane.
    void WinAndReturn(float seconds = 5.0f) {
        Win(1);
        manager->ShowSagaMap(true, true);
        Run(seconds);
    }
    bool Sounded(std::string_view hook) const {
        return std::find(sounds.begin(), sounds.end(), hook) != sounds.end();
    }
    bool Called(const std::string& c) const {
        return std::find(calls.begin(), calls.end(), c) != calls.end();
    }
    UI::KVTEventsHubSagaMapScreenElements* Layout() const {
        auto* screen = manager->sagaMapUIController();
        return screen ? screen->currentlyDisplayedElement : nullptr;
    }
    std::string PlayText() const {
        auto* l = Layout();
        return l && l->playButtonLabel.Get() ? l->playButtonLabel->GetText() : std::string();
    }
    void Shot(const std::string& name) {
        const char* dir = std::getenv("SOUVENIR_SHOTS");
        if (!dir) return;
        Engine::UI::Canvas::ForceUpdateCanvases(world);
        Engine::Texture frame(world.GetScreen().Width(), world.GetScreen().Height());
        Engine::SoftwareRenderDevice out(frame);
        Engine::SceneRenderer renderer;
        renderer.Render(world, out);
        frame.SavePng(std::filesystem::path(dir) / (name + ".png"));
    }

    // The world-space map alone, drawn through the events map's scene view
    // with its drawn sprites.
    void MapShot(const std::string& name) {
        const char* dir = std::getenv("SOUVENIR_SHOTS");
        auto* map = manager->sagaMapWorldSpaceController();
        if (!dir || !map) return;
        auto target = std::make_shared<Engine::RenderTarget>(360, 640);
        // A world of its own, so the screen's canvas stays out of the picture.
        Engine::WorldSettings settings;
        settings.resourceRoot = std::string(RUMMY_SOURCE_DIR) + "/assets";
        Engine::World drawn(settings);
        Engine::RegisterRenderTypes(drawn);
        drawn.GetScreen().SetSize(target->Width(), target->Height());
        auto services = Engine::UI::UiServices::Install(drawn);
        services->fonts = &fonts;
        Engine::Object& o = drawn.CreateObject("SouvenirMapCamera");
        o.GetTransform().SetLocalPosition({0, 0, -10});
        auto& camera = o.Add<Engine::Camera>();
        camera.SetOrthographicSize(map->sagaMapCamera().orthographicSize);
        camera.SetTargetTexture(target);
        camera.SetBackgroundColor(Engine::Color::Black());
        {
            KVTEventsHubSagaMapSceneView scene(
                drawn, drawn.CreateObject("SouvenirMap"),
                KVTEventsHubSagaMapSprites::LoadFolder(std::string(RUMMY_SOURCE_DIR) +
                                                       "/assets/eventsmap/test/sprites"));
            scene.SetCamera(camera);
            scene.Sync(*map);
            drawn.RunFrame(1.0f / 60);
            Engine::SceneRenderer renderer;
            renderer.Render(drawn, target->Device());
        }
        Common::KVTEngineContext::SetWorld(&world);
        target->SavePng(std::filesystem::path(dir) / (name + ".png"));
    }

    static constexpr Engine::Color kHeader{0.55f, 0.3f, 0.2f, 1.0f};
    static constexpr Engine::Color kButton{0.3f, 0.6f, 0.9f, 1.0f};
    Events::Testing::RecordingEventsHub hub;
    std::vector<std::int32_t> blocked;
};

TEST_F(SouvenirOnTheMapTest, TheMapOpensBehindTheAirplaneAtTheLevelToPlay) {
    auto& m = PlaceOnMap();
    Win(3);
    m.activeEvent()->MarkEventAttempted();
    m.HandleEventSelected(m.activeEvent());
    EXPECT_TRUE(m.IsTransitionPlaying());
    EXPECT_TRUE(m.IsEventViewDisplayed()) << "deep links are refused while it flies";
    EXPECT_EQ(m.sagaMapUIController(), nullptr) << "made behind the airplane";
    Run(1.5f);
    ASSERT_TRUE(m.IsEventViewDisplayed());
    EXPECT_FALSE(m.IsTransitionPlaying());
    EXPECT_NE(std::find(hub.calls.begin(), hub.calls.end(), "dismiss hub"), hub.calls.end());
    auto* map = m.sagaMapWorldSpaceController();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->active());
    EXPECT_EQ(map->currentDisplayedLevel(), 4);
    // The clouds cover the map beyond the first souvenir.
    EXPECT_EQ(map->GetCloudLevel(), 10);
    EXPECT_EQ(Layout()->sagaMapNameText->GetText(), "<SOUVENIR_WEEK_1>");
    EXPECT_EQ(PlayText(), "<TRAVEL_EVENTS_PLAY_LEVEL_X>");
    EXPECT_EQ(Layout()->headerImage->GetColor(), kHeader);
    EXPECT_EQ(Layout()->homeButtonImage->GetColor(), kButton);
    EXPECT_FALSE(Sounded("sagaMapOpen")) << "the airplane's sound only";
    EXPECT_TRUE(Sounded("travelSouvenirSagamapTransition"));
    EXPECT_EQ(inputLocks, 0);
    EXPECT_TRUE(m.isWatchingBlockerRVFirstTime);
    Shot("souvenir_map");
    MapShot("souvenir_world_map");

    // Home: the hub at once, the map two frames later; its destruction
    // forgets both objects and the next show makes them anew.
    Layout()->buttonHome->onClick.Invoke();
    EXPECT_TRUE(Sounded("sagaMapHomeButton"));
    EXPECT_TRUE(m.IsEventViewDisplayed());
    Run(1.0f);
    EXPECT_FALSE(m.IsEventViewDisplayed());
    EXPECT_EQ(m.sagaMapWorldSpaceController(), nullptr);
    EXPECT_EQ(m.sagaMapUIController(), nullptr);
    m.ShowSagaMap(false, false);
    ASSERT_NE(m.sagaMapWorldSpaceController(), nullptr);
    EXPECT_EQ(m.sagaMapWorldSpaceController()->currentDisplayedLevel(), 4);
    EXPECT_TRUE(m.IsTravelSouvenirEventSagaMapActive());
}

TEST_F(SouvenirOnTheMapTest, AMissingMapTemplateIsLoggedAndNothingShows) {
    auto& m = PlaceOnMap();
    m.travelSouvenirEventSagaMapWorldSpacePath = "travel/souvenir/NoSuchMap";
    m.ShowSagaMap(false, false);
    EXPECT_FALSE(m.IsEventViewDisplayed());
    EXPECT_TRUE(
        log.Contains("You must assign a lazy loading "
                     "travelSouvenirEventSagaMapWorldSpacePath for saga map world "
                     "space controller: "));
}

TEST_F(SouvenirOnTheMapTest, TheAirplaneFliesToTheFirstDealAndAWinFliesBackToTheNextLevel) {
    auto& m = PlaceOnMap();
    m.HandleEventSelected(m.activeEvent());
    Run(1.2f);
    EXPECT_TRUE(Called("deal")) << "dealt at mid-flight, no map";
    EXPECT_EQ(m.sagaMapUIController(), nullptr);
    m.OnEventGameDealt();
    m.OnDealComplete();
    deal.reset();
    m.AssignNextDealObjective();
    Run(1.0f);

    sounds.clear();
    m.ShowSagaMap(true, true);
    Run(0.2f);
    EXPECT_FALSE(plane->visible) << "0.25 s after the win before it flies";
    Run(1.2f);
    ASSERT_TRUE(m.IsEventViewDisplayed());
    EXPECT_EQ(inputLocks, 1) << "off until the unlock's walk has ended";
    EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "TravelEventProgress"), 1);
    Run(4.0f);
    EXPECT_TRUE(Sounded("travelSouvenirSagamapMarkerMove"));
    EXPECT_TRUE(Sounded("travelSouvenirSagamapMarkerLandsRegular"));
    EXPECT_EQ(inputLocks, 0);
    EXPECT_EQ(m.inputLock.count(), 0u);
    EXPECT_TRUE(plane->destroyed);
    EXPECT_EQ(m.sagaMapWorldSpaceController()->currentDisplayedLevel(), 2);
    EXPECT_TRUE(Layout()->buttonPlay->Interactable());

    // Play: the next deal, the map leaving as it comes.
    calls.clear();
    Layout()->buttonPlay->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"deal"}));
}

TEST_F(SouvenirOnTheMapTest, ABlockedLevelOpensThroughTheVideoAfterItsUnblockAnimation) {
    blocked = {5};
    auto& m = PlaceOnMap();
    Win(4);
    m.ShowSagaMap(false, false);
    auto* map = m.sagaMapWorldSpaceController();
    ASSERT_NE(map, nullptr);
    map->scroller().levelBlocker()->disappearClipLength = 0.5f;
    EXPECT_EQ(PlayText(), "<TRAVEL_EVENTS_SAGA_MAP_UNLOCK_PATH_BUTTON>");
    EXPECT_EQ(map->scroller().levelMarker() != nullptr, true);

    // The blocked node opens the blocker popup with its own picture.
    m.OnSagaMapNodeClicked(4);
    EXPECT_TRUE(prompts.empty());
    m.OnSagaMapNodeClicked(5);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].popupName, "TravelEventNoMoreObjectives");
    EXPECT_NE(prompts[0].imageSprite, nullptr);

    calls.clear();
    prompts[0].playAction();
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0], "travel_event_more_deals_prompt|free_travel_souvenir_event_deals|3");
    ASSERT_TRUE(reward);
    reward();
    EXPECT_EQ(inputLocks, 1);
    EXPECT_TRUE(calls.empty()) << "the blocker breaks first";
    Run(3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"deal"}));
    EXPECT_EQ(inputLocks, 0);
}

TEST_F(SouvenirOnTheMapTest, ASouvenirLevelPlaysTheShopsCoinsThenTheScrapbookWhichPlayClosesFirst) {
    UseScrapbookLayouts();
    auto& m = PlaceOnMap();
    Win(9);
    m.ShowSagaMap(false, false);
    sounds.clear();
    WinAndReturn();  // level 10: the sticker
    EXPECT_TRUE(Sounded("travelSouvenirSagamapTokens")) << "the shop's coins";
    EXPECT_EQ(scrapbookCalls, (std::vector<std::string>{"create1", "create1", "fly", "slideIn"}));
    EXPECT_TRUE(m.activeEvent()->rewardsStatusTyped()->newlyEarnedBadge);
    EXPECT_EQ(PlayText(), "<PUZZLE_EVENTS_COLLECT>");
    EXPECT_TRUE(Layout()->rewardsBadged());
    EXPECT_EQ(inputLocks, 0) << "the flow waits on the scrapbook with input on";
    Shot("souvenir_scrapbook_level");
    MapShot("souvenir_world_map_level_10");

    calls.clear();
    sounds.clear();
    Layout()->buttonPlay->onClick.Invoke();
    EXPECT_TRUE(calls.empty()) << "only the scrapbook closes";
    EXPECT_EQ(scrapbookCalls.back(), "slideOut");
    Run(4.0f);
    EXPECT_TRUE(Sounded("travelSouvenirSagamapMarkerMove"));
    EXPECT_EQ(inputLocks, 0);
    EXPECT_EQ(m.sagaMapWorldSpaceController()->GetCloudLevel(), 20) << "on to the next souvenir";
    EXPECT_EQ(PlayText(), "<TRAVEL_EVENTS_PLAY_LEVEL_X>");
    Layout()->buttonPlay->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"deal"}));
}

TEST_F(SouvenirOnTheMapTest, TheLastLevelShowsTheBannerAndClosingOpensTheHubRewards) {
    UseScrapbookLayouts();
    auto& m = PlaceOnMap();
    Win(29);
    m.ShowSagaMap(false, false);
    scrapbookCalls.clear();
    WinAndReturn();
    ASSERT_TRUE(m.IsEventCompleted());
    EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "TravelEventComplete"), 1);
    EXPECT_NE(std::find(scrapbookCalls.begin(), scrapbookCalls.end(), "create3"),
              scrapbookCalls.end());
    EXPECT_NE(std::find(scrapbookCalls.begin(), scrapbookCalls.end(), "completed"),
              scrapbookCalls.end());
    EXPECT_EQ(PlayText(), "<PUZZLE_EVENTS_COLLECT>");
    calls.clear();
    hub.calls.clear();
    m.OnSagaMapBackButtonClicked();
    Run(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"rewards"}));
    EXPECT_NE(std::find(hub.calls.begin(), hub.calls.end(), "show hub instantly"), hub.calls.end());
    EXPECT_FALSE(m.IsEventViewDisplayed());
    EXPECT_EQ(inputLocks, 0);
}

TEST_F(SouvenirOnTheMapTest, TheBlockersPictureLoadsWithOrWithoutItsExtension) {
    auto& m = PlaceOnMap();
    const std::string path = KVTTravelSouvenirEventsManager::GetBlockerMessageBoxImagePath();
    struct Case {
        std::string path;
        bool loads;
    };
    for (const Case& c : {Case{path, true}, Case{path + ".png", true},
                          Case{"Message Box Images/NoSuchPicture", false}}) {
        auto texture = m.LoadMessageBoxImage(c.path);
        EXPECT_EQ(texture != nullptr, c.loads) << c.path;
        if (texture) EXPECT_GT(texture->Width(), 0) << c.path;
    }
}

TEST(SouvenirShopNode, CountsAsAchievedOnlyAsTheShopShowingThatLevelAchieved) {
    KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge shop;
    shop.displayedLevelNumber = 10;
    shop.currentState = NodeState::Achieved;
    KVTTravelSouvenirEventsSagaMapBaseLevelNode plain;
    plain.displayedLevelNumber = 10;
    plain.currentState = NodeState::Achieved;
    struct Case {
        NodeType type;
        const KVTEventsHubSagaMapNodeButtonBase* button;
        std::int32_t level;
        NodeState state;
        bool achieved;
    };
    for (const Case& c : {
             Case{NodeType::TravelSouvenirBadge, &shop, 10, NodeState::Achieved, true},
             Case{NodeType::TravelSouvenirBadge, &shop, 11, NodeState::Achieved, false},
             Case{NodeType::TravelSouvenirBadge, &shop, 10, NodeState::Unlocked, false},
             Case{NodeType::TravelSouvenirBadge, nullptr, 10, NodeState::Achieved, false},
             Case{NodeType::Normal, &plain, 10, NodeState::Achieved, false},
         }) {
        shop.currentState = c.state;
        EXPECT_EQ(
            KVTTravelSouvenirEventsManager::HasShopNodeBeenAchieved(c.type, c.button, c.level),
            c.achieved)
            << static_cast<int>(c.type) << " " << c.level << " " << static_cast<int>(c.state);
    }
}

}  // namespace
}  // namespace KVT::Events::TravelSouvenir::Testing
