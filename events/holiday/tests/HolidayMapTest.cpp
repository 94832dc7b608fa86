// The holiday manager on the real events map and its screen from the shipped
// holiday templates: the map opens at the level to play in the week's theme
// and closes with its screen; a missing template or an unlock on a week
// never attempted shows nothing; a blocked level opens through the video
// after its unblock animation; a badge level won plays the badge, then the
// walk; a decoration level keeps the map on it; a challenge level's play
// button wears its border on every path; the last level closes the map into
// the hub's rewards; the blocker wears the definition's picture; and the input
// lock is let go by every flow.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "events/holiday/tests/HolidayMapFixture.h"
#include "events/map/KVTEventsHubSagaMapBackground.h"
#include "events/map/tests/BlockerBreakClip.h"

namespace KVT::Events::Holiday::Testing {
namespace {

using BlockerState = KVTSagaMapBlockerDefinition::BlockerState;

class HolidayMapTest : public HolidayMapFixture {
protected:
    // Levels 1 to 3 won on an attempted week: the map shows level 4, drawn.
    KVTHolidayEventsManager& ShowLevel4() {
        auto& m = PlaceOnMap();
        Win(3);
        m.activeEvent()->MarkEventAttempted();
        m.ShowSagaMap(false, false);
        Run(0.5f);
        return m;
    }
    // A blocker every 2 levels from level 3; level 3, the next to play, is
    // blocked; the map shows it, its blocker breaking in half a second.
    KVTHolidayEventsManager& OpenOnBlockedLevel() {
        auto& m = PlaceOnMap(false);
        m.defaultBlockerDefinition.blockerLevelsDistance = 2;
        m.defaultBlockerDefinition.rewardedVideosEnabled = [] { return true; };
        m.DoFirstUpdate();
        EXPECT_EQ(m.activeEvent()->blockerDefinition.blockerLevel, 3);
        Win(2);
        m.ShowSagaMap(false, false);
        m.sagaMapWorldSpaceController()->scroller().levelBlocker()->blockerDisappearAnimationClip =
            BlockerBreakClip(0.5f);
        return m;
    }
};

// The manager goes while its map is shown; frames run, the screen is
// dismissed and the world ends later: nothing reaches the manager or its map.
TEST_F(HolidayMapTest, AManagerGoneWhileItsMapIsShownLeavesTheScreenHarmless) {
    auto& m = OpenOnBlockedLevel();
    Run(0.5f);
    auto* screen = m.sagaMapUIController();
    ASSERT_NE(screen, nullptr);
    Engine::Handle<Events::UI::KVTHolidayEventsHubSagaMapScreenController> view = screen;
    HolidayFixture::manager.reset();
    Steps(3, 1.0f / 30);
    ASSERT_TRUE(view.Get());
    view->OnPlayButtonClicked();
    view->OnHomeButtonClicked();
    ui->DismissViewImmediately(view.Get());
    Steps(3, 1.0f / 30);
}

TEST_F(HolidayMapTest, TheMapOpensAtTheLevelToPlayInTheWeeksThemeAndClosesWithItsScreen) {
    auto& m = PlaceOnMap();
    Win(3);
    m.activeEvent()->MarkEventAttempted();
    m.ShowSagaMap(false, false);
    ASSERT_TRUE(m.IsEventViewDisplayed());
    EXPECT_TRUE(m.IsHolidayEventSagaMapActive());
    EXPECT_TRUE(m.ShouldHidePlayfieldButton());
    auto* map = m.sagaMapWorldSpaceController();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsSagaMapConfigured());
    EXPECT_EQ(map->currentDisplayedLevel(), 4);
    EXPECT_TRUE(Sounded("sagaMapOpen"));
    EXPECT_EQ(Layout()->sagaMapNameText->GetText(), "<HOLIDAY_EVENT_NAME_WINTER>");
    EXPECT_EQ(PlayText(), "<HOLIDAY_EVENTS_PLAY_LEVEL_X>");
    const auto* theme = m.activeEvent()->eventDefinition()->GetMapTheme();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(Layout()->headerImage->GetColor(), theme->mapBackgroundColor);
    EXPECT_EQ(Layout()->homeButtonImage->GetColor(), theme->buttonColor);
    EXPECT_FALSE(PlayBorder());
    EXPECT_TRUE(m.isWatchingBlockerRVFirstTime);
    // Each frame the header shows the hub's time-left text.
    m.holidayServices.hubTimeLeftText = [] { return std::string("3d 9h"); };
    Run(0.5f);
    EXPECT_EQ(Layout()->textCountdownTimer->GetText(), "3d 9h");
    Shot("holiday_map");

    // Home: the hub at once, the map two frames later, made anew next time.
    Layout()->buttonHome->onClick.Invoke();
    EXPECT_TRUE(Sounded("sagaMapHomeButton"));
    EXPECT_EQ(hub.calls.back(), "show hub instantly");
    EXPECT_TRUE(m.IsEventViewDisplayed());
    Run(1.0f);
    EXPECT_FALSE(m.IsEventViewDisplayed());
    EXPECT_EQ(m.sagaMapWorldSpaceController(), nullptr);
    EXPECT_EQ(inputLocks, 0);
    m.ShowSagaMap(false, false);
    ASSERT_NE(m.sagaMapWorldSpaceController(), nullptr);
    EXPECT_EQ(m.sagaMapWorldSpaceController()->currentDisplayedLevel(), 4);
}

// The whole frame as the app draws it: the holiday map's nodes and marker
// under the screen's header and buttons, and a tap on the level's node
// through the screen plays it.
TEST_F(HolidayMapTest, TheWholeFrameShowsTheMapUnderTheScreenAndATapOnTheNodePlaysIt) {
    using Travel::Testing::Near;
    auto& m = ShowLevel4();
    Travel::Testing::DrawnPatternMap drawn(world);
    const auto places = drawn.NodePlaces(4, 6);
    ASSERT_TRUE(places) << "the drawn map with levels 4 and 6";
    const auto [at4, at6] = *places;
    const auto* theme = m.activeEvent()->eventDefinition()->GetMapTheme();
    ASSERT_NE(theme, nullptr);
    {
        Travel::Testing::PatternMapFrame frame(world, "HOLIDAY_SHOTS", "holiday_map_frame");
        const auto& mapCamera = drawn.camera();
        const Engine::Color32 ground = frame.AtMap(mapCamera, {at6.x + 1.6f, at6.y});
        EXPECT_TRUE(frame.NodeStandsOut(mapCamera, at4, ground)) << "level 4's node";
        EXPECT_TRUE(frame.NodeStandsOut(mapCamera, at6, ground)) << "locked level 6's node";
        EXPECT_TRUE(
            Near(frame.AtHeader(*camera, *Layout()), Engine::Color32(theme->mapBackgroundColor)))
            << "the header over the map";
    }
    calls.clear();
    Travel::Testing::TapAt(world, drawn.OnScreen(at4), [this] { Run(1.0f / 30); });
    EXPECT_EQ(analytics.back(), "ClickedEventCurrentLevelNode");
    Run(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"deal"}));
    EXPECT_FALSE(m.IsEventViewDisplayed());
}

// The whole frame behind the holiday map: the week's theme picture under
// the vignette; a fling over the map scrolls the picture's pattern, so a
// strip of the ground at the screen's edge changes between two frames.
TEST_F(HolidayMapTest, TheThemesBackgroundLiesBehindTheMapAndAFlingScrollsIt) {
    using Travel::Testing::Near;
    auto& m = ShowLevel4();
    Travel::Testing::DrawnPatternMap drawn(world);
    ASSERT_TRUE(drawn.exists());
    auto* background = dynamic_cast<KVTHolidayEventsSagaMapBackground*>(
        &m.sagaMapWorldSpaceController()->background());
    ASSERT_NE(background, nullptr) << "the holiday kind hands its background to the map";
    const auto* theme = m.activeEvent()->eventDefinition()->GetMapTheme();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(background->backgroundSprite, theme->mapBackgroundSprite());
    ASSERT_TRUE(background->backgroundSpriteRenderer && background->backgroundVignette);
    const auto strip = [&](const char* name) {
        Travel::Testing::PatternMapFrame frame(world, "HOLIDAY_SHOTS", name);
        std::vector<Engine::Color32> pixels;
        for (float y = 400; y < 1500; y += 10) pixels.push_back(frame.At({12, y}));
        return pixels;
    };
    const auto before = strip("holiday_background_before_fling");
    const Engine::Vector2 from = drawn.OnScreen(drawn.Node(4)->position);
    for (int i = 0; i <= 7; ++i) {
        world.GetInput().BeginFrame();
        const auto phase = i == 0   ? Engine::TouchPhase::Began
                           : i == 7 ? Engine::TouchPhase::Ended
                                    : Engine::TouchPhase::Moved;
        world.GetInput().TouchChanged(0, phase, from.x, from.y - 40.0f * static_cast<float>(i));
        Run(1.0f / 30);
    }
    Run(0.3f);
    const auto after = strip("holiday_background_after_fling");
    EXPECT_NE(background->textureOffset.y, 0.0f);
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) changed += !Near(before[i], after[i], 10);
    EXPECT_GT(changed, 3) << "the pattern moved";
}

TEST_F(HolidayMapTest, AMissingTemplateOrAnUnlockOnAWeekNeverAttemptedShowsNothing) {
    auto& m = PlaceOnMap();
    // Unlock asked on a week never attempted: the expired prompt's turn.
    m.ShowSagaMap(true, false);
    EXPECT_FALSE(m.IsEventViewDisplayed());
    EXPECT_EQ(m.sagaMapWorldSpaceController(), nullptr);
    m.holidayEventSagaMapWorldSpacePath = "holiday/NoSuchMap";
    m.ShowSagaMap(false, false);
    EXPECT_FALSE(m.IsEventViewDisplayed());
    EXPECT_EQ(Count("You must assign a lazy loading holidayEventSagaMapWorldSpacePath for saga "
                    "map world space controller: "),
              1);
}

TEST_F(HolidayMapTest, ABlockedLevelOpensThroughTheVideoAfterItsUnblockAnimation) {
    auto& m = OpenOnBlockedLevel();
    auto& blocker = m.activeEvent()->blockerDefinition;
    EXPECT_EQ(blocker.blockerTimerState, BlockerState::InProgress);
    EXPECT_TRUE(m.ShouldActivateRewardedVideo());
    EXPECT_EQ(PlayText(), "<HOLIDAY_EVENTS_SAGA_MAP_UNLOCK_PATH_BUTTON>");

    // Only the node to play answers; the blocked one opens the popup with
    // its picture loaded.
    m.OnSagaMapNodeClicked(2);
    EXPECT_TRUE(prompts.empty());
    m.OnSagaMapNodeClicked(3);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].popupName, "HolidayEventNoMoreObjectives");
    EXPECT_EQ(prompts[0].mainText, "<HOLIDAY_EVENTS_COME_BACK_TOMORROW_OR_WATCH_RV>");
    EXPECT_EQ(prompts[0].button1Text, "<HOLIDAY_EVENTS_BLOCKER_POPUP_UNLOCK_NOW_BUTTON>");
    ASSERT_NE(prompts[0].imageSprite, nullptr);
    EXPECT_NE(m.LoadMessageBoxImage(m.GetBlockerMessageBoxImagePath()), nullptr);

    // The play button first, then the popup's unlock: the first request
    // after the map opened always goes through.
    m.OnSagaMapPlayButtonClicked();
    prompts[0].playAction();
    EXPECT_EQ(videos, (std::vector<std::string>{
                          "holiday_event_level_start|free_holiday_event_deals|2",
                          "holiday_event_more_deals_prompt|free_holiday_event_deals|2"}));
    ASSERT_TRUE(reward);
    calls.clear();
    reward();
    EXPECT_EQ(inputLocks, 1);
    EXPECT_FALSE(Layout()->buttonPlay->Interactable());
    EXPECT_EQ(blocker.blockerTimerState, BlockerState::Completed);
    Run(3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"noInterstitial", "deal"}));
    EXPECT_FALSE(blocker.IsLevelBlocked(m.highestUnlockedLevel()));
    EXPECT_EQ(inputLocks, 0);
    EXPECT_FALSE(m.IsEventViewDisplayed());
}

// The blocker wears the picture the week's definition names, which ships.
TEST_F(HolidayMapTest, TheBlockerShowsTheDefinitionsPicture) {
    auto& m = OpenOnBlockedLevel();
    Run(0.2f);
    const auto* blocker = m.sagaMapWorldSpaceController()->scroller().levelBlocker();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->BlockerPicture(), "Images/Holiday/blocker");
    EXPECT_TRUE(std::filesystem::exists(std::string(RUMMY_SOURCE_DIR) +
                                        "/assets/Images/Holiday/blocker.png"));
}

TEST_F(HolidayMapTest, AMapClosedDuringTheUnblockGivesInputBackAndDealsNothing) {
    auto& m = OpenOnBlockedLevel();
    m.OnSagaMapPlayButtonClicked();
    ASSERT_TRUE(reward);
    calls.clear();
    reward();
    ASSERT_EQ(inputLocks, 1);
    ui->DismissAllViewsImmediately();
    Run(3.0f);
    EXPECT_EQ(inputLocks, 0);
    EXPECT_EQ(m.inputLock.count(), 0u);
    EXPECT_EQ(calls, (std::vector<std::string>{"noInterstitial"}));
}

TEST_F(HolidayMapTest, ABadgeLevelWonPlaysTheBadgeThenWalksToTheNextLevel) {
    auto& m = PlaceOnMap();
    Win(2);
    sounds.clear();
    WinFromMap();  // level 3: the first badge
    ASSERT_TRUE(m.IsEventViewDisplayed());
    EXPECT_EQ(inputLocks, 1);
    EXPECT_FALSE(Layout()->buttonPlay->Interactable());
    EXPECT_TRUE(m.activeEvent()->rewardsStatusTyped()->IsNewlyEarned());
    EXPECT_EQ(analytics.back(), "HolidayEventProgress");
    ASSERT_FALSE(m.badgeAnimations().empty());  // one per layout
    auto& animation = *m.badgeAnimations().front();
    EXPECT_TRUE(animation.IsRunning());
    ASSERT_NE(animation.widget(), nullptr);
    EXPECT_EQ(m.earnedBadgeWidgets().size(), m.badgeAnimations().size());
    ASSERT_EQ(m.badgeContainerImageTransforms().size(), m.badgeAnimations().size());
    EXPECT_TRUE(m.badgeContainerImageTransforms().front()->IsActiveSelf());

    Run(1.2f);  // the badge is up, in the middle of the screen
    EXPECT_TRUE(Sounded("weeklyEventMilestoneBadgeAppear"));
    EXPECT_FLOAT_EQ(animation.widget()->badgeCanvasGroup->Alpha(), 1.0f);
    Shot("holiday_badge_earned");
    Run(1.6f);  // it has flown into the rewards button
    EXPECT_TRUE(Sounded("weeklyEventMilestoneBadgeLand"));
    EXPECT_TRUE(Layout()->rewardsBadged());
    Run(3.0f);  // faded, then the walk to level 4
    EXPECT_FALSE(animation.IsRunning());
    EXPECT_TRUE(Sounded("sagaMapUnlockMovement"));
    EXPECT_EQ(inputLocks, 0);
    EXPECT_TRUE(Layout()->buttonPlay->Interactable());
    EXPECT_EQ(m.sagaMapWorldSpaceController()->currentDisplayedLevel(), 4);
    Shot("holiday_after_walk");

    // Level 4 earns nothing: the walk at once; a win before the walk has
    // ended still gives the input back.
    sounds.clear();
    WinFromMap();
    EXPECT_FALSE(animation.IsRunning());
    WinFromMap();
    Run(4.0f);
    EXPECT_FALSE(Sounded("weeklyEventMilestoneBadgeAppear"));
    EXPECT_EQ(inputLocks, 0);
    EXPECT_EQ(m.inputLock.count(), 0u);
}

TEST_F(HolidayMapTest, ADecorationLevelKeepsTheMapOnItBeforeAndAfterItsWin) {
    auto& m = PlaceOnMap();
    m.activeEvent()->SetEventProgress(15);
    m.activeEvent()->MarkEventAttempted();
    EXPECT_TRUE(m.IsDecorationLevel(17));
    EXPECT_EQ(m.sagaMapConfigData->NodeTypeForLevel(17), KVTEventsHubSagaMapNodeType::Decoration);
    EXPECT_EQ(m.sagaMapConfigData->decorationNodeLevelConfigData.at(17).cardFrontSprite,
              "Images/Holiday/winter/decoration_1");
    // The map's element that holds a level (three levels an element after
    // the first: 16 and 17 lie in two), the one the map rests on, and the
    // marker's level.
    const auto& scroller = [&]() -> const auto& {
        return m.sagaMapWorldSpaceController()->scroller();
    };
    const auto elementOf = [&](std::int32_t level) {
        return scroller().GetElementIndexBasedOnNodeIndex(level - 1);
    };
    // Level 16 won: 17, a decoration, is the level to play; the map rests on
    // it, the marker on the level just passed.
    WinFromMap();
    ASSERT_NE(m.sagaMapWorldSpaceController(), nullptr);
    ASSERT_NE(elementOf(16), elementOf(17));
    EXPECT_EQ(scroller().currentElementIndex(), elementOf(17));
    EXPECT_EQ(scroller().markedLevel(), 16);
    Run(4.0f);
    // Level 17 won: the map rests on the level just passed, with the marker.
    WinFromMap();
    EXPECT_EQ(scroller().currentElementIndex(), elementOf(17));
    EXPECT_EQ(scroller().markedLevel(), 17);
    Run(4.0f);
    EXPECT_EQ(m.sagaMapWorldSpaceController()->currentDisplayedLevel(), 18);
    EXPECT_EQ(inputLocks, 0);
}

TEST_F(HolidayMapTest, AChallengeLevelsPlayButtonWearsItsBorderOnEveryPath) {
    remote.bools[KVTHolidayEventsManager::ENABLE_CHALLENGE_LEVELS_KEY] = true;
    auto& m = PlaceOnMap(false);
    m.challengeLevelIndexes = {4};
    m.DoFirstUpdate();
    Win(2);
    m.activeEvent()->MarkEventAttempted();
    m.ShowSagaMap(false, false);
    EXPECT_FALSE(PlayBorder());  // level 3
    m.DismissSagaMap();
    Run(0.2f);
    WinFromMap();  // level 3 won: the badge, then the walk to level 4
    EXPECT_TRUE(m.IsChallengeLevel(4));
    EXPECT_TRUE(PlayBorder()) << "disabled while the unlock runs";
    Run(6.0f);
    EXPECT_TRUE(Layout()->buttonPlay->Interactable());
    EXPECT_TRUE(PlayBorder()) << "enabled after the walk";
    m.DismissSagaMap();
    Run(0.2f);
    m.ShowSagaMap(false, false);
    EXPECT_TRUE(PlayBorder()) << "shown on the level";
}

// The walk onto a challenge level plays the challenge's sounds (the marker's
// move and the node's unlock); onto a plain level the map's own.
TEST_F(HolidayMapTest, TheWalkOntoAChallengeLevelPlaysTheChallengeSounds) {
    struct Case {
        std::vector<std::int32_t> challenges;
        const char *move, *open;
    };
    for (const Case& c : {Case{{4}, "challengeLevelUnlockMovement", "challengeLevelUnlockOpen"},
                          Case{{}, "sagaMapUnlockMovement", "sagaMapUnlockOpen"}}) {
        SCOPED_TRACE(c.move);
        remote.bools[KVTHolidayEventsManager::ENABLE_CHALLENGE_LEVELS_KEY] = true;
        auto& m = PlaceOnMap(false);
        m.challengeLevelIndexes = c.challenges;
        m.DoFirstUpdate();
        Win(2);
        m.activeEvent()->MarkEventAttempted();
        sounds.clear();
        WinFromMap();  // level 3 won: the badge, then the walk to level 4
        Run(6.0f);
        EXPECT_EQ(m.sagaMapWorldSpaceController()->currentDisplayedLevel(), 4);
        EXPECT_EQ(m.IsChallengeLevel(4), !c.challenges.empty());
        for (const char* hook : {"challengeLevelUnlockMovement", "challengeLevelUnlockOpen",
                                 "sagaMapUnlockMovement", "sagaMapUnlockOpen"})
            EXPECT_EQ(Sounded(hook), hook == std::string(c.move) || hook == std::string(c.open))
                << hook;
        m.DismissSagaMap();
        Run(0.5f);
    }
}

TEST_F(HolidayMapTest, TheLastLevelWonClosesTheMapIntoTheHubsRewards) {
    auto& m = PlaceOnMap();
    m.activeEvent()->SetEventProgress(49);
    m.activeEvent()->MarkEventAttempted();
    WinFromMap();
    ASSERT_TRUE(m.IsEventCompleted());
    EXPECT_EQ(analytics.back(), "HolidayEventComplete");
    Run(6.0f);
    EXPECT_TRUE(Sounded("weeklyEventCompleteBadgeAppear"));
    EXPECT_FALSE(m.IsEventViewDisplayed());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "rewards"), calls.end());
    EXPECT_NE(std::find(hub.calls.begin(), hub.calls.end(), "show hub instantly"), hub.calls.end());
    EXPECT_EQ(inputLocks, 0);
    // The map of a completed week offers no level: play goes to the hub.
    m.ShowSagaMap(false, false);
    EXPECT_EQ(PlayText(), "<HOLIDAY_EVENTS_COMPLETED_SAGAMAP_BUTTON>");
}

}  // namespace
}  // namespace KVT::Events::Holiday::Testing
