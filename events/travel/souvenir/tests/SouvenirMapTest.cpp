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
#include "engine/ui/Image.h"
#include "engine/ui/UiServices.h"
#include "events/framework/tests/RecordingEventsHub.h"
#include "events/hub/KVTEventsHubTypes.h"
#include "events/map/KVTEventsHubSagaMapLevelNode.h"
#include "events/map/KVTEventsHubSagaMapSceneView.h"
#include "events/map/KVTEventsHubSagaMapTravelNodeButtons.h"
#include "events/map/screens/KVTEventsMapScreensTypes.h"
#include "events/map/tests/BlockerBreakClip.h"
#include "events/travel/souvenir/KVTTravelSouvenirAirplane.h"
#include "events/travel/souvenir/screens/KVTTravelSouvenirEventsHubSagaMapScreenElements.h"
#include "events/travel/souvenir/screens/KVTTravelSouvenirScreenTypes.h"
#include "events/travel/souvenir/tests/SouvenirFixture.h"
#include "events/travel/tests/PatternMapScreenTestSupport.h"
#include "foundations/engine_bound/KVTEngineContext.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "ui/controls/tests/ControlsRenderSupport.h"

namespace KVT::Events::TravelSouvenir::Testing {
namespace {

using NodeType = KVTEventsHubSagaMapNodeType;
using NodeState = KVTEventsHubSagaMapNodeState;

// The UI world of the events map screens, with the shipped templates.
struct MapStage : ControlsTest::RenderedControlsFixture {
    // The component types are registered here, before a test shows a map, so that the templates
    // can be made in this world.
    MapStage() : RenderedControlsFixture(1080, 1920) {
        UI::RegisterEventsMapScreenTypes(world);
        UI::RegisterEventsHubTypes(world);
        RegisterTravelSouvenirScreenTypes(world);
        Travel::Testing::DrawUiCameraOverTheWorld(*camera);
        // The event system reads the world's input: taps reach screen and map.
        services->input = &world.GetInput();
        // The resource root is static state shared by the whole process, not a setting of this
        // stage's world.
        Assets::KVTResourcesAssetLoader::SetResourcesRoot(std::string(RUMMY_SOURCE_DIR) +
                                                          "/assets");
    }
    // Without this reset, later tests in the same process would go on loading from the source
    // tree.
    ~MapStage() { Assets::KVTResourcesAssetLoader::SetResourcesRoot("assets"); }
    // The fixture's Frame calls this before the manager's DoUpdate, so the UI world has already
    // stepped when the manager updates.
    void StageFrame(float seconds) { Step(seconds); }
};

class SouvenirOnTheMapTest : public SouvenirFixtureOn<MapStage> {
protected:
    // Makes the manager with a UI to fly and show maps in. The theme colours go into all 53
    // definitions, so whichever week the clock selects has them. The blocked levels are copied
    // here, so a test that wants some must fill `blocked` before this call.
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
    // Plays levels without the map: each is dealt, completed and taken off the table, then the
    // next objective is assigned. Win(3) on a fresh event leaves level 4 as the level to play.
    void Win(int levels) {
        for (int i = 0; i < levels; ++i) {
            WinLevel();
            manager->AssignNextDealObjective();
        }
    }
    // Wins the level to play and comes back to the map behind the airplane.
    void WinAndReturn(float seconds = 5.0f) {
        Win(1);
        // The first argument says the map follows a win, the second sends it in behind the
        // airplane. Other tests pass (false, false) to get the map at once and (false, true) for a
        // flight without a win.
        manager->ShowSagaMap(true, true);
        Run(seconds);
    }
    // The badge status of the scrapbook the displayed layout shows, 0 for
    // none.
    int ShownScrapbookStatus() const {
        // Layout() gives the base type. With no screen, or a layout that is not the souvenir one,
        // the cast gives null and the status is 0, the same as for a scrapbook that is not shown.
        auto* layout = dynamic_cast<KVTTravelSouvenirEventsHubSagaMapScreenElements*>(Layout());
        auto* book = layout ? layout->scrapbookInstance() : nullptr;
        return book ? book->badgeStatus() : 0;
    }
    // The list holds both the hooks played by name and the core hooks, which are recorded by their
    // clip's file stem. It grows through the whole test, so tests clear it before the stretch they
    // check.
    bool Sounded(std::string_view hook) const {
        return std::find(sounds.begin(), sounds.end(), hook) != sounds.end();
    }
    bool Called(const std::string& c) const {
        return std::find(calls.begin(), calls.end(), c) != calls.end();
    }
    // Null before the screen is made and after it is destroyed. Tests that dereference the result
    // first assert that the map is displayed or has been made.
    UI::KVTEventsHubSagaMapScreenElements* Layout() const {
        auto* screen = manager->sagaMapUIController();
        return screen ? screen->currentlyDisplayedElement : nullptr;
    }
    // Gives an empty string when there is no layout or label, so a comparison fails instead of
    // crashing. Texts come out as their keys in angle brackets.
    std::string PlayText() const {
        auto* l = Layout();
        return l && l->playButtonLabel.Get() ? l->playButtonLabel->GetText() : std::string();
    }
    void Shot(const std::string& name) { RenderTo("SOUVENIR_SHOTS", name); }
    // The world-space map alone, drawn through the events map's scene view
    // with its drawn sprites.
    void MapShot(const std::string& name) {
        const char* dir = std::getenv("SOUVENIR_SHOTS");
        auto* map = manager->sagaMapWorldSpaceController();
        // Leaves before a second world is built, so runs without the folder set pay nothing for
        // the pictures.
        if (!dir || !map) return;
        // 360 by 640 has the same 9:16 shape as the stage's 1080 by 1920.
        auto target = std::make_shared<Engine::RenderTarget>(360, 640);
        // A world of its own, so the screen's canvas stays out of the picture.
        Engine::WorldSettings settings;
        settings.resourceRoot = std::string(RUMMY_SOURCE_DIR) + "/assets";
        Engine::World drawn(settings);
        Engine::RegisterRenderTypes(drawn);
        // The screen has to match the target's size, so that what depends on the screen's shape
        // fits the picture.
        drawn.GetScreen().SetSize(target->Width(), target->Height());
        auto services = Engine::UI::UiServices::Install(drawn);
        services->fonts = &fonts;
        Engine::Object& o = drawn.CreateObject("SouvenirMapCamera");
        o.GetTransform().SetLocalPosition({0, 0, -10});
        auto& camera = o.Add<Engine::Camera>();
        // Taken from the map itself, so the picture covers the same height of the map as the map's
        // own view.
        camera.SetOrthographicSize(map->GetOrthographicSize());
        camera.SetTargetTexture(target);
        camera.SetBackgroundColor(Engine::Color::Black());
        {
            KVTEventsHubSagaMapSceneView scene(
                drawn, drawn.CreateObject("SouvenirMap"),
                KVTEventsHubSagaMapSprites::LoadFolder(std::string(RUMMY_SOURCE_DIR) +
                                                       "/assets/eventsmap/test/sprites"));
            scene.SetCamera(camera);
            // The order matters: Sync brings the map's state into the scene, the frame lets the
            // new objects update, and only then is the scene drawn.
            scene.Sync(*map);
            drawn.RunFrame(1.0f / 60);
            Engine::SceneRenderer renderer;
            renderer.Render(drawn, target->Device());
        }
        // `drawn` is destroyed when this method returns, so the engine context must point at the
        // stage's world again before the test runs more frames.
        Common::KVTEngineContext::SetWorld(&world);
        target->SavePng(std::filesystem::path(dir) / (name + ".png"));
    }

    // Plain, distinct colours, so that finding them on the header and the home button proves that
    // the week's theme reached the layout.
    static constexpr Engine::Color kHeader{0.55f, 0.3f, 0.2f, 1.0f};
    static constexpr Engine::Color kButton{0.3f, 0.6f, 0.9f, 1.0f};
    // Records the hub calls that the manager makes, such as "dismiss hub" and "show hub
    // instantly".
    Events::Testing::RecordingEventsHub hub;
    // Empty means no blocked levels, so a test can win straight through levels 5 and 15.
    std::vector<std::int32_t> blocked;
};

// The manager goes while its map is shown; frames run and the world ends
// later: nothing reaches the manager or its map.
TEST_F(SouvenirOnTheMapTest, AManagerGoneWhileItsMapIsShownLeavesTheScreenHarmless) {
    auto& m = PlaceOnMap();
    m.ShowSagaMap(false, false);
    Run(0.5f);
    ASSERT_NE(m.sagaMapUIController(), nullptr);
    // The screen and the map objects are still in the world at this point; only the manager goes.
    manager.reset();
    // Frame skips the missing manager and steps the stage alone. There is nothing to compare: the
    // test passes if these frames and the teardown run without touching what is gone.
    Run(0.1f);
}

TEST_F(SouvenirOnTheMapTest, TheMapOpensBehindTheAirplaneAtTheLevelToPlay) {
    auto& m = PlaceOnMap();
    Win(3);
    m.activeEvent()->MarkEventAttempted();
    // An event with won levels goes to its map. The fresh event of the first-deal test below goes
    // through the same call straight to its deal.
    m.HandleEventSelected(m.activeEvent());
    EXPECT_TRUE(m.IsTransitionPlaying());
    EXPECT_TRUE(m.IsEventViewDisplayed()) << "deep links are refused while it flies";
    EXPECT_EQ(m.sagaMapUIController(), nullptr) << "made behind the airplane";
    // Each frame the header shows the hub's time-left text.
    m.travelServices.hubTimeLeftText = [] { return std::string("2d 9h"); };
    // 45 frames, longer than the one-second flight, so the map has been made behind the airplane
    // and the airplane has passed.
    Run(1.5f);
    ASSERT_TRUE(m.IsEventViewDisplayed());
    EXPECT_EQ(Layout()->textCountdownTimer->GetText(), "2d 9h");
    EXPECT_FALSE(m.IsTransitionPlaying());
    EXPECT_NE(std::find(hub.calls.begin(), hub.calls.end(), "dismiss hub"), hub.calls.end());
    auto* map = m.sagaMapWorldSpaceController();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->active());
    EXPECT_EQ(map->currentDisplayedLevel(), 4);
    // The clouds cover the map beyond the first souvenir.
    EXPECT_EQ(map->GetCloudLevel(), 10);
    // The map's touch area lies on the UI manager's UI root.
    const auto* touchArea = map->scroller().inputRectTransform.Get();
    ASSERT_NE(touchArea, nullptr);
    EXPECT_EQ(touchArea->GetObject().Parent(), &ui->GetUiRoot()->GetObject());
    EXPECT_EQ(Layout()->sagaMapNameText->GetText(), "<SOUVENIR_WEEK_1>");
    EXPECT_EQ(PlayText(), "<TRAVEL_EVENTS_PLAY_LEVEL_X>");
    EXPECT_EQ(Layout()->headerImage->GetColor(), kHeader);
    EXPECT_EQ(Layout()->homeButtonImage->GetColor(), kButton);
    EXPECT_FALSE(Sounded("sagaMapOpen")) << "the airplane's sound only";
    EXPECT_TRUE(Sounded("travelSouvenirSagamapTransition"));
    // The fixture adds one for each switch-off of input and takes one away for each switch-on, so
    // zero means that every lock was given back.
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
    // Without the airplane the map is made inside the call, so both objects can be checked with no
    // frame run.
    m.ShowSagaMap(false, false);
    ASSERT_NE(m.sagaMapWorldSpaceController(), nullptr);
    // The level comes back on a newly made map because it follows the event's progress, not the
    // destroyed map object.
    EXPECT_EQ(m.sagaMapWorldSpaceController()->currentDisplayedLevel(), 4);
    EXPECT_TRUE(m.IsTravelSouvenirEventSagaMapActive());
}

// The whole frame as the app draws it: the souvenir map's nodes, marker and
// clouds under the screen's header and buttons, and a tap on the level's
// node through the screen plays it.
TEST_F(SouvenirOnTheMapTest, TheWholeFrameShowsTheMapUnderTheScreenAndATapOnTheNodePlaysIt) {
    using Travel::Testing::Near;
    auto& m = PlaceOnMap();
    Win(3);
    m.activeEvent()->MarkEventAttempted();
    m.HandleEventSelected(m.activeEvent());
    Run(1.5f);
    ASSERT_TRUE(m.IsEventViewDisplayed());
    Travel::Testing::DrawnPatternMap drawn(world);
    // With three levels won, 4 is the level to play and 6 is still locked. The result may be
    // empty, so it is asserted before it is dereferenced below.
    const auto places = drawn.NodePlaces(4, 6);
    ASSERT_TRUE(places) << "the drawn map with levels 4 and 6";
    const auto [at4, at6] = *places;
    {
        Travel::Testing::PatternMapFrame frame(world, "SOUVENIR_SHOTS", "souvenir_map_frame");
        const auto& mapCamera = drawn.camera();
        // Samples one unit above the node's centre, where the marker's pin covers the map.
        EXPECT_TRUE(Near(frame.AtMap(mapCamera, {at4.x, at4.y + 1.0f}), {40, 150, 210, 255}))
            << "the marker's pin on level 4";
        // Compares the node's own place with the ground 1.6 units to its right, so the check needs
        // no fixed colour for either.
        EXPECT_TRUE(
            frame.NodeStandsOut(mapCamera, at6, frame.AtMap(mapCamera, {at6.x + 1.6f, at6.y})))
            << "locked level 6's node on the ground";
        EXPECT_TRUE(Near(frame.AtHeader(*camera, *Layout()), Engine::Color32(kHeader)))
            << "the header over the map";
    }
    // Win(3) has already recorded three "deal" entries, which would satisfy the check at the end
    // without the tap.
    calls.clear();
    // Run(1.0f / 30) is exactly one frame, so the tap's steps are seen by the event system on
    // separate frames.
    Travel::Testing::TapAt(world, drawn.OnScreen(at4), [this] { Run(1.0f / 30); });
    EXPECT_EQ(analytics.back(), "ClickedEventCurrentLevelNode");
    Run(1.5f);
    EXPECT_TRUE(Called("deal"));
}

TEST_F(SouvenirOnTheMapTest, AMissingMapTemplateIsLoggedAndNothingShows) {
    auto& m = PlaceOnMap();
    // Changed after the first update and still in time: the path is read when the map is made, not
    // when the manager is set up.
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
    // 15 frames, half of the one-second flight, just before the deal is due.
    Run(0.5f);
    EXPECT_FALSE(Called("deal"));
    ASSERT_NE(m.airplane(), nullptr);
    EXPECT_TRUE(m.airplane()->visible);
    EXPECT_NEAR(m.airplane()->anchoredX, 0.0f, m.airplane()->canvasWidth * 0.3f)
        << "about mid-screen half-way through its second";
    Shot("souvenir_airplane_mid_flight");
    Run(0.7f);
    EXPECT_TRUE(Called("deal")) << "dealt at mid-flight, no map";
    EXPECT_EQ(m.sagaMapUIController(), nullptr);
    // Finishes the level by hand instead of with WinLevel, which would ask for another deal
    // although the airplane has already dealt this one.
    m.OnEventGameDealt();
    m.OnDealComplete();
    deal.reset();
    m.AssignNextDealObjective();
    Run(1.0f);

    sounds.clear();
    m.ShowSagaMap(true, true);
    // 6 frames make 0.2 s, just short of the 0.25 s wait.
    Run(0.2f);
    EXPECT_FALSE(manager->airplane()->visible) << "0.25 s after the win before it flies";
    // Now 1.4 s in all, past the 0.25 s wait and the one-second flight, so the map is up while the
    // marker has yet to walk.
    Run(1.2f);
    ASSERT_TRUE(m.IsEventViewDisplayed());
    EXPECT_EQ(inputLocks, 1) << "off until the unlock's walk has ended";
    EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "TravelEventProgress"), 1);
    Run(4.0f);
    EXPECT_TRUE(Sounded("travelSouvenirSagamapMarkerMove"));
    EXPECT_TRUE(Sounded("travelSouvenirSagamapMarkerLandsRegular"));
    EXPECT_EQ(inputLocks, 0);
    // The manager's own lock count has to agree with the switch-offs and switch-ons that the
    // service saw.
    EXPECT_EQ(m.inputLock.count(), 0u);
    EXPECT_TRUE(manager->airplane()->destroyed);
    EXPECT_EQ(m.sagaMapWorldSpaceController()->currentDisplayedLevel(), 2);
    EXPECT_TRUE(Layout()->buttonPlay->Interactable());

    // Play: the next deal, the map leaving as it comes.
    calls.clear();
    // No frames run before the check, so Play on the shown map deals at once, without waiting for
    // a flight.
    Layout()->buttonPlay->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"deal"}));
}

TEST_F(SouvenirOnTheMapTest, ABlockedLevelOpensThroughTheVideoAfterItsUnblockAnimation) {
    blocked = {5};
    auto& m = PlaceOnMap();
    // Level 5 is now the level to play, so the blocker holds the path and the button offers to
    // unlock it instead of to play.
    Win(4);
    m.ShowSagaMap(false, false);
    auto* map = m.sagaMapWorldSpaceController();
    ASSERT_NE(map, nullptr);
    // Gives the blocker a half-second break clip before the reward arrives, so that the 3 s run
    // below is long enough for it to finish.
    map->scroller().levelBlocker()->blockerDisappearAnimationClip = BlockerBreakClip(0.5f);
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
    // Calls the callback that the fixture kept from the video offer, as if the player had watched
    // it to the end.
    reward();
    EXPECT_EQ(inputLocks, 1);
    EXPECT_TRUE(calls.empty()) << "the blocker breaks first";
    // The deal comes once the blocker has broken, and input comes back by then too.
    Run(3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"deal"}));
    EXPECT_EQ(inputLocks, 0);
}

// Going back to a souvenir deal still on the table from the shown map
// (the hub, a prompt) closes the map as a new deal would.
TEST_F(SouvenirOnTheMapTest, ReturningToTheDealInProgressClosesTheMap) {
    auto& m = PlaceOnMap();
    Win(3);
    // Put on the table directly, not through the game logic, so no "deal" is recorded for it.
    deal = std::make_unique<TestDeal>(Common::KVTDealBase::Type::TravelSouvenirEvent);
    ASSERT_TRUE(m.IsPlayingEventDeal());
    int hudOn = 0;
    // Counts the switch-ons alone; switch-offs add nothing.
    m.travelServices.setHUDButtonInteraction = [&](bool on) { hudOn += on ? 1 : 0; };
    m.ShowSagaMap(false, false);
    Run(0.5f);
    ASSERT_TRUE(m.IsEventViewDisplayed());
    calls.clear();
    m.DealNextTravelEventGame();
    EXPECT_EQ(hudOn, 1);
    EXPECT_FALSE(Called("deal")) << "the deal on the table goes on";
    // The call returns with the deal kept, and the map needs these frames to close.
    Run(0.5f);
    EXPECT_FALSE(m.IsEventViewDisplayed());
}

// A cloud copy of the running week whose blocker opens sooner reaches the
// map on show: its countdown moves to the cloud's time.
TEST_F(SouvenirOnTheMapTest, ACloudBlockerThatOpensSoonerMovesTheShownCountdown) {
    blocked = {5};
    auto& m = PlaceOnMap();
    Win(4);
    // A reference into the running event, read again after the merge: the check below relies on
    // the merge changing this same event.
    auto& blocker = m.activeEvent()->blockerDefinition;
    ASSERT_EQ(blocker.blockerTimerState, KVTSagaMapBlockerDefinition::BlockerState::InProgress);
    m.ShowSagaMap(false, false);
    Run(0.5f);
    auto* map = m.sagaMapWorldSpaceController();
    ASSERT_NE(map, nullptr);
    const auto* shownBlocker = map->scroller().levelBlocker();
    ASSERT_NE(shownBlocker, nullptr);
    const std::string before = shownBlocker->timerText();
    ASSERT_FALSE(before.empty());
    // The cloud's copy unblocks eleven hours sooner.
    const auto unblock = blocker.blockerUnblockTime;
    // The level was reached at 15:00, so the blocker opens at 03:00 the next day. Eleven hours
    // sooner is 16:00, still an hour ahead of the clock, so the countdown goes on with a shorter
    // time.
    blocker.SetBlockerUnblockTime(unblock.AddHours(-11));
    Common::KVTDictionaryStorage cloud, previous;
    m.SaveMyData(cloud);
    // Puts the local time back after saving, so that the cloud copy differs from the event in the
    // unblock time while the progress is equal.
    blocker.SetBlockerUnblockTime(unblock);
    m.MergeNewDataFromCloud(cloud, previous);
    EXPECT_EQ(blocker.blockerUnblockTime, unblock.AddHours(-11));
    // The merge has already changed the event; these frames let the text on the map follow it.
    Run(0.5f);
    EXPECT_NE(shownBlocker->timerText(), before);
}

TEST_F(SouvenirOnTheMapTest, ASouvenirLevelPlaysTheShopsCoinsThenTheScrapbookWhichPlayClosesFirst) {
    auto& m = PlaceOnMap();
    Win(9);
    m.ShowSagaMap(false, false);
    // Cleared after the first show, so the coins checked below belong to the return from level 10.
    sounds.clear();
    WinAndReturn();  // level 10: the sticker
    EXPECT_TRUE(Sounded("travelSouvenirSagamapTokens")) << "the shop's coins";
    EXPECT_EQ(ShownScrapbookStatus(), 1) << "the sticker's scrapbook shows";
    // The badge still counts as new while its scrapbook is open, and the button reads collect
    // instead of play.
    EXPECT_TRUE(m.activeEvent()->rewardsStatusTyped()->newlyEarnedBadge);
    EXPECT_EQ(PlayText(), "<PUZZLE_EVENTS_COLLECT>");
    EXPECT_TRUE(Layout()->rewardsBadged());
    EXPECT_EQ(inputLocks, 0) << "the flow waits on the scrapbook with input on";
    Shot("souvenir_scrapbook_level");
    MapShot("souvenir_world_map_level_10");

    calls.clear();
    sounds.clear();
    // The first press on Play closes the scrapbook and lets the waiting flow go on; it takes the
    // second press below to deal.
    Layout()->buttonPlay->onClick.Invoke();
    EXPECT_TRUE(calls.empty()) << "only the scrapbook closes";
    EXPECT_EQ(inputLocks, 1);
    // Time for the scrapbook to close and for the marker to walk on to level 11, with input locked
    // meanwhile.
    Run(5.0f);
    EXPECT_EQ(ShownScrapbookStatus(), 0);
    EXPECT_TRUE(Sounded("travelSouvenirSagamapMarkerMove"));
    EXPECT_EQ(inputLocks, 0);
    // The souvenirs are at levels 10, 20 and 30, so with the first one collected the clouds move
    // from 10 to 20.
    EXPECT_EQ(m.sagaMapWorldSpaceController()->GetCloudLevel(), 20) << "on to the next souvenir";
    EXPECT_EQ(PlayText(), "<TRAVEL_EVENTS_PLAY_LEVEL_X>");
    Layout()->buttonPlay->onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"deal"}));
}

TEST_F(SouvenirOnTheMapTest, TheLastLevelShowsTheBannerAndClosingOpensTheHubRewards) {
    auto& m = PlaceOnMap();
    // Leaves level 30, the event's last, to be won by WinAndReturn.
    Win(29);
    m.ShowSagaMap(false, false);
    sounds.clear();
    // Longer than the default 5 s, because the completed banner plays in this return as well as
    // the scrapbook.
    WinAndReturn(8.0f);
    ASSERT_TRUE(m.IsEventCompleted());
    EXPECT_EQ(std::count(analytics.begin(), analytics.end(), "TravelEventComplete"), 1);
    EXPECT_EQ(ShownScrapbookStatus(), 3) << "the keychain's scrapbook";
    EXPECT_TRUE(Sounded("travelSouvenirEventCompleted")) << "the event-completed banner";
    EXPECT_EQ(inputLocks, 0);
    Shot("souvenir_event_completed");
    EXPECT_EQ(PlayText(), "<PUZZLE_EVENTS_COLLECT>");
    calls.clear();
    hub.calls.clear();
    // Leaving the completed map leads to the rewards: no deal is made, and the hub is shown
    // instantly instead of with its animation.
    m.OnSagaMapBackButtonClicked();
    Run(5.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"rewards"}));
    EXPECT_NE(std::find(hub.calls.begin(), hub.calls.end(), "show hub instantly"), hub.calls.end());
    EXPECT_FALSE(m.IsEventViewDisplayed());
    EXPECT_EQ(inputLocks, 0);
}

TEST_F(SouvenirOnTheMapTest, ACutShortFlightGivesItsInputLockBackAndItsAirplaneGoes) {
    auto& m = PlaceOnMap();
    m.ShowSagaMap(false, true);
    Run(0.3f);
    ASSERT_EQ(inputLocks, 1);
    // Held in a local because its state is read after the manager is gone.
    auto plane = m.airplane();
    ASSERT_NE(plane, nullptr);
    EXPECT_TRUE(plane->visible);
    // Counted while the airplane's view is on the canvas, for the comparison after the flight is
    // cut short.
    const auto before = canvasObject->ChildCount();
    manager.reset();  // the flight ends with the manager gone
    // The manager is gone, so these frames step the stage alone, which gives the world time to
    // drop the airplane's view.
    Run(0.2f);
    EXPECT_EQ(inputLocks, 0);
    EXPECT_TRUE(plane->destroyed);
    EXPECT_LT(canvasObject->ChildCount(), before) << "its view went with it";
}

TEST_F(SouvenirOnTheMapTest, TheBlockersPictureLoadsWithOrWithoutItsExtension) {
    auto& m = PlaceOnMap();
    const std::string path = KVTTravelSouvenirEventsManager::GetBlockerMessageBoxImagePath();
    struct Case {
        std::string path;
        bool loads;
    };
    // The path works as it stands and with ".png" added, and a picture that does not exist gives
    // null.
    for (const Case& c : {Case{path, true}, Case{path + ".png", true},
                          Case{"Message Box Images/NoSuchPicture", false}}) {
        auto texture = m.LoadMessageBoxImage(c.path);
        EXPECT_EQ(texture != nullptr, c.loads) << c.path;
        if (texture) {
            EXPECT_GT(texture->Width(), 0) << c.path;
        }
    }
}

// The check is a static function on plain node objects, so it needs neither a manager nor a world.
TEST(SouvenirShopNode, CountsAsAchievedOnlyAsTheShopShowingThatLevelAchieved) {
    KVTEventsHubSagaMapLevelNodeButtonTravelSouvenirBadge shop;
    shop.displayedLevelNumber = 10;
    shop.currentState = NodeState::Achieved;
    // Same level and state as the shop, so in its case below only the kind of node can make the
    // answer false.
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
    // The first case meets every condition. The others break it in turn: level 11 asked of a shop
    // showing 10, a shop that is merely unlocked, no button, and a normal node.
    for (const Case& c : {
             Case{NodeType::TravelSouvenirBadge, &shop, 10, NodeState::Achieved, true},
             Case{NodeType::TravelSouvenirBadge, &shop, 11, NodeState::Achieved, false},
             Case{NodeType::TravelSouvenirBadge, &shop, 10, NodeState::Unlocked, false},
             Case{NodeType::TravelSouvenirBadge, nullptr, 10, NodeState::Achieved, false},
             Case{NodeType::Normal, &plain, 10, NodeState::Achieved, false},
         }) {
        // The function takes no state argument, so the case's state is written into the shop's
        // button, from which it is read.
        shop.currentState = c.state;
        EXPECT_EQ(
            KVTTravelSouvenirEventsManager::HasShopNodeBeenAchieved(c.type, c.button, c.level),
            c.achieved)
            << static_cast<int>(c.type) << " " << c.level << " " << static_cast<int>(c.state);
    }
}

}  // namespace
}  // namespace KVT::Events::TravelSouvenir::Testing
