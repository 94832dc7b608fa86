// The travel manager on the real events map and its screen, made from the
// shipped templates in a UI world: opening and closing the map, the play
// and node buttons on a blocked level with the rewarded video's unblock,
// the badge-earned animation and the walk to the next level after a won
// deal, the last level's close into the hub, the week's end closing its map,
// the merge link and the progress-sync box that show the map, and the input
// lock let go by every flow, also a cancelled one. Set TRAVEL_SHOTS to a
// folder to keep the pictures.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "engine/ui/Image.h"
#include "events/framework/tests/RecordingEventsHub.h"
#include "events/hub/KVTEventHubBadgeWidget.h"
#include "events/map/KVTEventsHubSagaMapSceneHost.h"
#include "events/map/tests/BlockerBreakClip.h"
#include "events/travel/KVTTravelEventsAssetsReader.h"
#include "events/travel/tests/PatternMapScreenTestSupport.h"
#include "events/travel/tests/TravelFixture.h"
#include "game/base/tests/recorders/RecordingHolidayEventsManager.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "ui/controls/tests/ControlsTestSupport.h"

namespace KVT::Events::Travel::Testing {
namespace {

using BlockerState = KVTSagaMapBlockerDefinition::BlockerState;

class TravelMapTest : public TravelFixture, public ControlsTest::ControlsFixture {
protected:
    TravelMapTest() : ControlsFixture(1080, 1920) { DrawUiCameraOverTheWorld(*camera); }
    KVTTravelEventsManager& PlaceOnMap() {
        // The drawn badges and their ring, so the pictures show them.
        for (int w = 1; w <= 53; ++w) {
            auto& assets = definitions->eventDefinitions[w - 1]->_travelEventAssets;
            assets._badgeSprite = "Images/Travel/Badges/travel_" + std::to_string(w);
            assets._grayscaleBadgeSprite = assets._badgeSprite + "_grey";
            auto& theme = definitions->eventDefinitions[w - 1]->mapTheme;
            theme.mapBackgroundColor = kHeader;
            theme.buttonColor = kButton;
        }
        auto& m = Place();
        auto config = std::make_shared<KVTTravelEventsSagaMapBadgeNodeConfig>();
        for (auto status :
             {KVTTravelEventBadgeStatus::FirstBadge, KVTTravelEventBadgeStatus::SecondBadge,
              KVTTravelEventBadgeStatus::ThirdBadge}) {
            TravelEventsSagaMapBadgeConfig c;
            c.badgeStatus = status;
            c.mapBadgeBorderSprite = "Images/Travel/badge_border";
            config->sagaMapBadgeConfigs.push_back(c);
        }
        m.sagaMapBadgeNodeConfig = config;
        m.travelServices.uiManager = ui.get();
        m.travelServices.playAudioHook = [this](std::string_view hook) {
            sounds.emplace_back(hook);
        };
        return m;
    }
    // A blocker every 4 levels; level 5, the next to play, is blocked; the
    // map shows it, its blocker breaking in half a second.
    KVTTravelEventsManager& OpenOnBlockedLevel() {
        remote.ints["travel_saga_map_blocker_level_distance"] = 4;
        remote.ints["travel_saga_map_blocker_exclude_start_level"] = 25;
        auto& m = PlaceOnMap();
        Win(4);
        m.ShowSagaMap(false, false);
        m.sagaMapWorldSpaceController()->scroller().levelBlocker()->blockerDisappearAnimationClip =
            BlockerBreakClip(0.5f);
        return m;
    }
    void Win(int levels) {
        for (int i = 0; i < levels; ++i) {
            WinLevel();
            TravelFixture::manager->AssignNextDealObjective();
        }
    }
    // Frames of the game loop: tweens, timers, the UI manager, the world and
    // the manager (with its map).
    void Run(float seconds, float dt = 1.0f / 30) {
        for (float t = 0; t < seconds; t += dt) {
            Step(dt);
            TravelFixture::manager->DoUpdate({dt, dt});
        }
    }
    bool Sounded(std::string_view hook) const {
        return std::find(sounds.begin(), sounds.end(), hook) != sounds.end();
    }
    UI::KVTEventsHubSagaMapScreenElements* Layout() const {
        return MapLayout(*TravelFixture::manager);
    }
    std::string PlayText() const { return PlayButtonText(Layout()); }
    void Shot(const std::string& name) { SaveShot(world, "TRAVEL_SHOTS", name); }

    static constexpr Engine::Color kHeader{0.16f, 0.36f, 0.6f, 1.0f};
    static constexpr Engine::Color kButton{0.95f, 0.55f, 0.3f, 1.0f};
    static constexpr Engine::Color kGround{0.55f, 0.8f, 0.55f, 1.0f};
    static constexpr Engine::Color kLockedNode{0.8f, 0.35f, 0.6f, 1.0f};
    PatternMapScreenWorld screens{world};
    Events::Testing::RecordingEventsHub hub;
    std::vector<std::string> sounds;
};

// The manager goes while its map is shown; frames run, the screen is
// dismissed and the world ends later: nothing reaches the manager or its map.
TEST_F(TravelMapTest, AManagerGoneWhileItsMapIsShownLeavesTheScreenHarmless) {
    auto& m = OpenOnBlockedLevel();
    Run(0.5f);
    auto* screen = m.sagaMapUIController();
    ASSERT_NE(screen, nullptr);
    Engine::Handle<UI::KVTTravelEventsHubSagaMapScreenController> view = screen;
    TravelFixture::manager.reset();
    Steps(3, 1.0f / 30);
    ASSERT_TRUE(view.Get());
    view->OnPlayButtonClicked();
    view->OnHomeButtonClicked();
    ui->DismissViewImmediately(view.Get());
    Steps(3, 1.0f / 30);
}

TEST_F(TravelMapTest, TheMapOpensAtTheLevelToPlayAndClosesWithItsScreen) {
    Platform::RecordingAnalyticsManager appAnalytics;
    Platform::KVTIAnalyticsManager::SetInstance(&appAnalytics);
    auto& m = PlaceOnMap();
    Win(3);
    m.ShowSagaMap(false, false);
    ASSERT_TRUE(m.IsEventViewDisplayed());
    auto* map = m.sagaMapWorldSpaceController();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsSagaMapConfigured());
    EXPECT_EQ(map->currentDisplayedLevel(), 4);
    EXPECT_TRUE(map->active());
    EXPECT_TRUE(Sounded("sagaMapOpen"));
    EXPECT_EQ(Layout()->sagaMapNameText->GetText(), "<TRAVEL_WEEK_1>");
    EXPECT_EQ(PlayText(), "<TRAVEL_EVENTS_PLAY_LEVEL_X>");
    // The week's theme colours header, footer and home button.
    EXPECT_EQ(Layout()->headerImage->GetColor(), kHeader);
    EXPECT_EQ(Layout()->footerImage->GetColor(), kHeader);
    EXPECT_EQ(Layout()->homeButtonImage->GetColor(), kButton);
    EXPECT_TRUE(m.isWatchingBlockerRVFirstTime);
    // Each frame the header shows the hub's time-left text.
    m.travelServices.hubTimeLeftText = [] { return std::string("2d 9h"); };
    Run(0.5f);
    EXPECT_EQ(Layout()->textCountdownTimer->GetText(), "2d 9h");
    Shot("travel_map");
    // The app's analytics heard of the shown map, on both services.
    Platform::KVTIAnalyticsManager::SetInstance(nullptr);
    const auto shown = std::find_if(appAnalytics.events.begin(), appAnalytics.events.end(),
                                    [](const auto& e) { return e.name == "EventMapShown"; });
    ASSERT_NE(shown, appAnalytics.events.end());
    EXPECT_EQ(shown->services, Platform::AnalyticsServices::FlurryAndTD);

    // Home: the hub at once, the map two frames later.
    Layout()->buttonHome->onClick.Invoke();
    EXPECT_EQ(hub.calls.back(), "show hub instantly");
    EXPECT_TRUE(m.IsEventViewDisplayed());
    Run(1.0f);
    EXPECT_FALSE(m.IsEventViewDisplayed());
    EXPECT_EQ(m.sagaMapWorldSpaceController(), nullptr);
    EXPECT_FALSE(inputOff);

    // Shown again, both are made anew.
    m.ShowSagaMap(false, false);
    EXPECT_TRUE(m.IsEventViewDisplayed());
    ASSERT_NE(m.sagaMapWorldSpaceController(), nullptr);
    EXPECT_EQ(m.sagaMapWorldSpaceController()->currentDisplayedLevel(), 4);
}

// The week's scenery as the shipped definitions name it: the reader takes
// the props resource, the map's configuration its definitions, and the
// drawn frame shows the palms beside the path; a week without props shows
// none.
TEST_F(TravelMapTest, TheMapShowsTheWeeksPropsBesideThePath) {
    const Engine::Color32 palmTrunk(150, 100, 55, 255);
    auto& m = PlaceOnMap();
    for (const bool shipped : {false, true}) {
        SCOPED_TRACE(shipped);
        if (shipped) {
            std::ifstream in(std::string(RUMMY_SOURCE_DIR) +
                             "/assets/travel/TravelEventDefinitions.json");
            ASSERT_TRUE(KVTTravelEventsAssetsReader::ReadDefinitions(
                {std::istreambuf_iterator<char>(in), {}}, m));
            const auto read = m.eventDefinitionCollection;
            m.eventDefinitionCollection = definitions;
            for (int w = 1; w <= 53; ++w)
                definitions->eventDefinitions[w - 1]->mapTheme.propsResource =
                    read->eventDefinitions[w - 1]->mapTheme.propsResource;
            EXPECT_EQ(definitions->eventDefinitions[0]->GetMapTheme().propsResourceDefinition(),
                      "travel/TravelEventProps");
            m.sagaMapConfigData.reset();  // made again at the next show
        }
        m.ShowSagaMap(false, false);
        Run(0.5f);
        ASSERT_NE(m.sagaMapWorldSpaceController(), nullptr);
        const auto* config = m.sagaMapWorldSpaceController()->sagaMapConfigData();
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->GetPropsDefinitionsIfAny() != nullptr, shipped);
        PatternMapFrame frame(world, "TRAVEL_SHOTS",
                              shipped ? "travel_map_props" : "travel_map_no_props");
        if (shipped)
            EXPECT_GT(frame.CountNear(palmTrunk), 200) << "palms beside the path";
        else
            EXPECT_LT(frame.CountNear(palmTrunk), 20) << "no palm, a stray pixel at most";
        m.DismissSagaMap();
        Run(1.0f);
    }
}

// The whole frame as the app draws it: the map's nodes and marker under the
// screen's header and buttons. A tap on the level's node through the screen
// plays it; a tap on a screen button over that node is the button's alone.
TEST_F(TravelMapTest, TheWholeFrameShowsTheMapUnderTheScreenAndTapsLandOnWhatIsOnTop) {
    for (int w = 1; w <= 53; ++w) {
        auto& theme = definitions->eventDefinitions[w - 1]->mapTheme;
        theme.mapBackgroundBaseColor = theme.mapBackgroundGradientColor = kGround;
        theme.nodeConfigThemeData.nodeBaseLockedColor = kLockedNode;
    }
    auto& m = PlaceOnMap();
    Win(3);
    m.ShowSagaMap(false, false);
    Run(0.5f);
    DrawnPatternMap drawn(world);
    const auto places = drawn.NodePlaces(4, 6);
    ASSERT_TRUE(places) << "the drawn map with levels 4 and 6";
    const auto [at4, at6] = *places;
    {
        PatternMapFrame frame(world, "TRAVEL_SHOTS", "travel_map_frame");
        const auto& mapCamera = drawn.camera();
        EXPECT_TRUE(Near(frame.AtMap(mapCamera, {at4.x, at4.y + 1.0f}), {40, 150, 210, 255}))
            << "the marker's pin on level 4";
        EXPECT_TRUE(
            Near(frame.AtMap(mapCamera, {at6.x, at6.y - 0.1f}), Engine::Color32(kLockedNode)))
            << "locked level 6's node";
        EXPECT_TRUE(Near(frame.AtMap(mapCamera, {at6.x + 1.6f, at6.y}), Engine::Color32(kGround)))
            << "the ground beside the path";
        EXPECT_TRUE(Near(frame.AtHeader(*camera, *Layout()), Engine::Color32(kHeader)))
            << "the header over the map";
    }
    const Engine::Vector2 tap4 = drawn.OnScreen(at4);
    const auto frame = [this] { Run(1.0f / 30); };
    calls.clear();

    // The home button moved over level 4's node takes the tap: the hub, and
    // the node never hears of it.
    auto* home = Engine::UI::RectTransform::Of(Layout()->buttonHome->GetObject());
    ASSERT_NE(home, nullptr);
    const Engine::Vector3 homeAt = home->GetTransform().Position();
    const Engine::Vector3 over = camera->ScreenToWorldPoint({tap4.x, tap4.y, 0});
    home->GetTransform().SetPosition({over.x, over.y, homeAt.z});
    Run(1.0f / 30);
    hub.calls.clear();
    TapAt(world, tap4, frame);
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"show hub instantly"}));
    EXPECT_TRUE(std::find(TravelFixture::analytics.begin(), TravelFixture::analytics.end(),
                          "ClickedEventCurrentLevelNode") == TravelFixture::analytics.end());
    EXPECT_TRUE(calls.empty());

    // The map goes with its screen, and its drawing with it.
    Run(1.0f);
    EXPECT_EQ(world.FindComponent<KVTEventsHubSagaMapSceneHost>(true), nullptr);

    // Open again: the node itself, through the screen, plays its level.
    m.ShowSagaMap(false, false);
    Run(0.5f);
    DrawnPatternMap again(world);
    ASSERT_TRUE(again.exists());
    ASSERT_NE(again.Node(4), nullptr);
    TapAt(world, again.OnScreen(again.Node(4)->position), frame);
    EXPECT_EQ(TravelFixture::analytics.back(), "ClickedEventCurrentLevelNode");
    Run(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"deal"}));
    EXPECT_FALSE(m.IsEventViewDisplayed());
}

// The map's touch area lies on the UI manager's UI root, stretched over
// the safe area, and a finger dragged over the ground between header and
// footer goes through the screen to it and scrolls the map.
TEST_F(TravelMapTest, ADragOnTheGroundThroughTheScreenScrollsTheMap) {
    auto& m = PlaceOnMap();
    Win(3);
    m.ShowSagaMap(false, false);
    Run(0.5f);
    DrawnPatternMap drawn(world);
    ASSERT_TRUE(drawn.exists());
    auto& scroller = m.sagaMapWorldSpaceController()->scroller();
    const auto* rect = scroller.inputRectTransform.Get();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->GetObject().Parent(), &ui->GetUiRoot()->GetObject());
    EXPECT_EQ(rect->GetObject().Name(),
              KVTEventsHubSagaMapProceduralVerticalScroller::INPUT_SCROLL_RECT_NAME);

    ASSERT_NE(drawn.Node(6), nullptr);
    const SagaMap::KVTMapPoint at6 = drawn.Node(6)->position;
    const Engine::Vector2 start = drawn.OnScreen({at6.x + 1.6f, at6.y});
    calls.clear();
    for (int i = 0; i <= 7; ++i) {
        const auto phase = i == 0   ? Engine::TouchPhase::Began
                           : i == 7 ? Engine::TouchPhase::Ended
                                    : Engine::TouchPhase::Moved;
        world.GetInput().BeginFrame();
        world.GetInput().TouchChanged(0, phase, start.x,
                                      start.y - 40.0f * static_cast<float>(std::min(i, 6)));
        Run(1.0f / 30);
    }
    ASSERT_NE(drawn.Node(6), nullptr);
    EXPECT_LT(drawn.Node(6)->position.y, at6.y - 0.5f) << "the map followed the finger";
    EXPECT_TRUE(calls.empty()) << "a drag plays no level";
}

// The map is cut to the screen's scroll-area mask: with every picture of the
// screen see-through, the rows just outside the mask show none of the
// map's ground (only the map camera's clear), the rows just inside it do.
TEST_F(TravelMapTest, TheWholeFrameShowsTheMapOnlyInsideTheScrollAreaMask) {
    for (int w = 1; w <= 53; ++w) {
        auto& theme = definitions->eventDefinitions[w - 1]->mapTheme;
        theme.mapBackgroundBaseColor = theme.mapBackgroundGradientColor = kGround;
    }
    auto& m = PlaceOnMap();
    Win(3);
    m.ShowSagaMap(false, false);
    Run(0.5f);
    std::vector<Engine::UI::Image*> images;
    Layout()->GetObject().CollectInChildren(images);
    for (auto* image : images) image->SetColor({1, 1, 1, 0});
    Run(1.0f / 30);
    const auto* mask = m.sagaMapUIController()->scrollAreaMask.Get();
    ASSERT_NE(mask, nullptr);
    // The mask lies on the scroll area, between header and footer.
    const auto* area = Layout()->scrollArea.Get();
    ASSERT_NE(area, nullptr);
    const Engine::Vector2 lo = PatternMapFrame::ScreenPlace(*camera, *mask, 0, 0);
    const Engine::Vector2 hi = PatternMapFrame::ScreenPlace(*camera, *mask, 1, 1);
    EXPECT_TRUE(Engine::Vector2::Distance(lo, PatternMapFrame::ScreenPlace(*camera, *area, 0, 0)) <
                1.0f);
    EXPECT_TRUE(Engine::Vector2::Distance(hi, PatternMapFrame::ScreenPlace(*camera, *area, 1, 1)) <
                1.0f);
    ASSERT_GT(lo.y, 10.0f);
    ASSERT_LT(hi.y, static_cast<float>(world.GetScreen().Height()) - 10.0f);

    PatternMapFrame frame(world, "TRAVEL_SHOTS", "travel_map_clipped");
    const int width = world.GetScreen().Width();
    const auto groundIn = [&](float y) {
        int n = 0;
        for (int x = 0; x < width; x += 4)
            n += Near(frame.At({static_cast<float>(x), y}), Engine::Color32(kGround), 8);
        return n;
    };
    EXPECT_EQ(groundIn(hi.y + 3), 0) << "above the mask, under the header";
    EXPECT_EQ(groundIn(lo.y - 3), 0) << "below the mask, under the footer";
    EXPECT_GT(groundIn(hi.y - 3), width / 16) << "inside the mask's top";
    EXPECT_GT(groundIn(lo.y + 3), width / 16) << "inside the mask's bottom";
}

TEST_F(TravelMapTest, AMissingMapTemplateIsLoggedAndNothingShows) {
    auto& m = PlaceOnMap();
    m.travelEventSagaMapWorldSpacePath = "travel/NoSuchMap";
    m.ShowSagaMap(false, false);
    EXPECT_FALSE(m.IsEventViewDisplayed());
    EXPECT_TRUE(TravelFixture::log.Contains(
        "You must assign a lazy loading travelEventSagaMapWorldSpacePath for "
        "saga map world space controller: "));
}

TEST_F(TravelMapTest, ABlockedLevelOpensThroughTheVideoAfterItsUnblockAnimation) {
    auto& m = OpenOnBlockedLevel();
    EXPECT_EQ(PlayText(), "<TRAVEL_EVENTS_SAGA_MAP_UNLOCK_PATH_BUTTON>");
    EXPECT_TRUE(Layout()->buttonPlayAD->IsActiveSelf());

    // The blocked node opens the blocker popup with its own picture.
    m.OnSagaMapNodeClicked(3);
    EXPECT_TRUE(prompts.empty());
    m.OnSagaMapNodeClicked(5);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].titleText, "<GENERAL_LEVEL_X>");
    EXPECT_EQ(prompts[0].popupName, "TravelEventNoMoreObjectives");
    EXPECT_TRUE(prompts[0].showPlayButtonDecoration);
    EXPECT_NE(prompts[0].imageSprite, nullptr);

    // Unlock now: the video, then the unblock animation, then the deal.
    calls.clear();
    prompts[0].playAction();
    EXPECT_EQ(
        videos,
        (std::vector<std::string>{"travel_event_more_deals_prompt|free_travel_event_deals|4"}));
    ASSERT_TRUE(reward);
    reward();
    EXPECT_TRUE(inputOff);
    EXPECT_FALSE(Layout()->buttonPlay->Interactable());
    EXPECT_EQ(m.activeEvent()->blockerDefinition.blockerTimerState, BlockerState::Completed);
    Run(3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"deal"}));
    EXPECT_FALSE(inputOff);
    EXPECT_FALSE(m.IsEventViewDisplayed());
}

TEST_F(TravelMapTest, AMapClosedDuringTheUnblockGivesInputBackAndDealsNothing) {
    auto& m = OpenOnBlockedLevel();
    m.OnSagaMapPlayButtonClicked();
    ASSERT_TRUE(reward);
    calls.clear();
    reward();
    ASSERT_TRUE(inputOff);
    // The map goes before its animation ends (another screen took over).
    ui->DismissAllViewsImmediately();
    Run(3.0f);
    EXPECT_FALSE(inputOff);
    EXPECT_EQ(m.inputLock.count(), 0u);
    EXPECT_TRUE(calls.empty());
}

// While the holiday event is available and its highest unlocked level is a
// challenge, the travel map's marker walks with the challenge's sound;
// otherwise with the map's own.
TEST_F(TravelMapTest, TheWalkPlaysTheChallengeSoundWhileTheHolidayEventIsOnAChallenge) {
    struct Case {
        bool holiday, onChallenge;
        const char* move;
    };
    for (const Case& c :
         {Case{false, false, "sagaMapUnlockMovement"}, Case{true, false, "sagaMapUnlockMovement"},
          Case{true, true, "challengeLevelUnlockMovement"}}) {
        SCOPED_TRACE(testing::Message() << c.holiday << c.onChallenge);
        std::optional<KVT::Testing::RecordingHolidayEventsManager> holiday;
        if (c.holiday) holiday.emplace().challengeReached = c.onChallenge;
        auto& m = PlaceOnMap();
        Win(3);
        sounds.clear();
        m.ShowSagaMap(true, false);
        Run(4.0f);
        EXPECT_EQ(m.sagaMapWorldSpaceController()->currentDisplayedLevel(), 4);
        for (const char* hook : {"challengeLevelUnlockMovement", "sagaMapUnlockMovement"})
            EXPECT_EQ(Sounded(hook), hook == std::string(c.move)) << hook;
        m.DismissSagaMap();
        Run(1.0f);
    }
}

TEST_F(TravelMapTest, WinningABadgeLevelPlaysTheBadgeThenWalksToTheNextLevel) {
    auto& m = PlaceOnMap();
    Win(10);
    sounds.clear();
    m.ShowSagaMap(true, false);
    ASSERT_TRUE(m.IsEventViewDisplayed());
    EXPECT_TRUE(inputOff);
    EXPECT_FALSE(Layout()->buttonPlay->Interactable());
    EXPECT_TRUE(m.activeEvent()->rewardsStatusTyped()->IsNewlyEarned());
    ASSERT_FALSE(m.badgeAnimations().empty());
    auto& animation = *m.badgeAnimations().front();
    EXPECT_TRUE(animation.IsRunning());
    ASSERT_NE(animation.widget(), nullptr);
    EXPECT_EQ(m.sagaMapWorldSpaceController()->scroller().levelMarker() != nullptr, true);
    EXPECT_EQ(std::find(TravelFixture::analytics.begin(), TravelFixture::analytics.end(),
                        "TravelEventProgress") != TravelFixture::analytics.end(),
              true);

    Run(1.2f);  // the badge is up, in the middle of the screen
    EXPECT_TRUE(Sounded("weeklyEventMilestoneBadgeAppear"));
    EXPECT_TRUE(Sounded("weeklyEventFinalConfettiFlutter"));
    EXPECT_FLOAT_EQ(animation.widget()->badgeCanvasGroup->Alpha(), 1.0f);
    Shot("travel_badge_earned");
    Run(1.6f);  // it has flown into the rewards button
    EXPECT_TRUE(Sounded("weeklyEventBadgeMove"));
    EXPECT_TRUE(Sounded("weeklyEventMilestoneBadgeLand"));
    EXPECT_TRUE(Layout()->rewardsBadged());
    Run(3.0f);  // faded, then the walk to level 11
    EXPECT_FALSE(animation.IsRunning());
    EXPECT_TRUE(Sounded("sagaMapUnlockMovement"));
    EXPECT_FALSE(inputOff);
    EXPECT_TRUE(Layout()->buttonPlay->Interactable());
    EXPECT_EQ(PlayText(), "<TRAVEL_EVENTS_PLAY_LEVEL_X>");
    Shot("travel_after_walk");

    // Level 11 earns nothing: straight to the walk, shown while the last
    // map is still leaving.
    m.DismissSagaMap();
    Run(0.1f);
    Win(1);
    sounds.clear();
    m.ShowSagaMap(true, false);
    EXPECT_TRUE(m.badgeAnimations().empty());
    EXPECT_EQ(m.sagaMapWorldSpaceController()->currentDisplayedLevel(), 12);
    Run(4.0f);
    EXPECT_FALSE(Sounded("weeklyEventMilestoneBadgeAppear"));
    EXPECT_TRUE(Sounded("sagaMapUnlockMovement"));
    EXPECT_FALSE(inputOff);
}

// The week ends while its map shows: the manager dismisses its own map,
// and with no game running the after-game UI follows.
TEST_F(TravelMapTest, TheWeeksEndClosesItsMap) {
    auto& m = PlaceOnMap();
    Win(3);
    int afterGame = 0;
    m.travelServices.setUIForAfterGame = [&] { ++afterGame; };
    m.ShowSagaMap(false, false);
    Run(0.5f);
    ASSERT_TRUE(m.IsEventViewDisplayed());
    ASSERT_NE(m.sagaMapWorldSpaceController(), nullptr);
    ASSERT_TRUE(m.activeEvent());
    clock.Set(m.activeEvent()->GetEventEndTime().AddHours(1));
    TravelFixture::Frame();
    EXPECT_FALSE(m.activeEvent());
    Run(1.0f);
    EXPECT_FALSE(m.IsEventViewDisplayed());
    EXPECT_EQ(m.sagaMapWorldSpaceController(), nullptr);
    EXPECT_EQ(afterGame, 1);
    EXPECT_FALSE(inputOff);
}

// Dealing the next level from outside the map (the hub, a prompt) closes a
// map still shown, as the map's own play button does.
TEST_F(TravelMapTest, DealingTheNextLevelClosesTheMap) {
    auto& m = PlaceOnMap();
    Win(3);
    int dealt = 0;
    m.travelServices.dealTravelEventGame = [&] { ++dealt; };
    m.ShowSagaMap(false, false);
    Run(0.5f);
    ASSERT_TRUE(m.IsEventViewDisplayed());
    m.DealNextTravelEventGame();
    EXPECT_EQ(dealt, 1);
    Run(1.0f);
    EXPECT_FALSE(m.IsEventViewDisplayed());
}

// A deal won while the map is still there moves the map on to the next
// level.
TEST_F(TravelMapTest, ADealWonWhileTheMapIsThereMovesItToTheNextLevel) {
    auto& m = PlaceOnMap();
    Win(3);
    m.ShowSagaMap(false, false);
    Run(0.5f);
    auto* map = m.sagaMapWorldSpaceController();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->currentDisplayedLevel(), 4);
    m.OnEventGameDealt();
    m.OnDealComplete();
    EXPECT_EQ(map->currentDisplayedLevel(), 5);
}

TEST_F(TravelMapTest, TheLastLevelWonClosesTheMapIntoTheHubsRewards) {
    auto& m = PlaceOnMap();
    int rewardsShown = 0;
    m.travelServices.showEventsRewardCollection = [&] { ++rewardsShown; };
    Win(30);
    ASSERT_TRUE(m.activeEvent()->IsEventCompleted());
    sounds.clear();
    m.ShowSagaMap(true, false);
    EXPECT_EQ(std::find(TravelFixture::analytics.begin(), TravelFixture::analytics.end(),
                        "TravelEventComplete") != TravelFixture::analytics.end(),
              true);
    Run(6.0f);
    EXPECT_TRUE(Sounded("weeklyEventCompleteBadgeAppear"));
    EXPECT_TRUE(Sounded("weeklyEventCompleteBadgeLand"));
    EXPECT_FALSE(m.IsEventViewDisplayed());
    EXPECT_EQ(rewardsShown, 1);
    EXPECT_NE(std::find(hub.calls.begin(), hub.calls.end(), "show hub instantly"), hub.calls.end());
    EXPECT_FALSE(inputOff);
}

TEST_F(TravelMapTest, TheMergeLinkAndTheSyncBoxShowTheMap) {
    auto& m = PlaceOnMap();
    Win(10);
    m.DealNextTravelEventGame();
    Common::KVTDictionaryStorage cloud, previous;
    m.SaveMyData(cloud);
    cloud.SetInt("TravelEventsActive_0EventProgress", 12);
    m.MergeNewDataFromCloud(cloud, previous);
    ASSERT_TRUE(MergeLinkPending());
    // Handled after the start-up prompts: the travel map opens.
    linkManager.AttemptHandleLink(Common::KVTLinkManager::AfterStartupPrompts);
    EXPECT_FALSE(MergeLinkPending());
    EXPECT_TRUE(m.IsEventViewDisplayed());
    EXPECT_EQ(m.sagaMapWorldSpaceController()->currentDisplayedLevel(), 13);
    // A merge while the map shows raises no link.
    cloud.SetInt("TravelEventsActive_0EventProgress", 14);
    m.DealNextTravelEventGame();
    m.MergeNewDataFromCloud(cloud, previous);
    EXPECT_FALSE(MergeLinkPending());
    EXPECT_EQ(m.sagaMapWorldSpaceController()->currentDisplayedLevel(), 15);

    m.DismissSagaMap();
    Run(0.2f);
    ASSERT_FALSE(m.IsEventViewDisplayed());
    const KVTTravelMessageBox box = m.ShowCloudProgressSyncPopup();
    EXPECT_EQ(box.title, "<HOLIDAY_EVENTS_PROGRESS_SYNC_PROMPT_TITLE>");
    EXPECT_EQ(box.image, "Message Box Images/Img_Popup_Icon_MessageBox_Privacy_");
    EXPECT_FALSE(box.cancelable);
    EXPECT_FALSE(box.button2Shown);
    EXPECT_EQ(box.button1.colour, "Blue");
    ASSERT_EQ(boxes.size(), 1u);
    boxes[0].button1.onPressed();
    EXPECT_TRUE(m.IsEventViewDisplayed());
}

}  // namespace
}  // namespace KVT::Events::Travel::Testing
