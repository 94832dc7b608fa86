// The map through the controller: element and node naming as elements are
// recycled, node states and the filled path, the marker on its node (also on
// a week shorter than the current level), the walk to the next level after a
// win with its watchdog, and the frame-rate limiter.
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "events/sagamap/tests/SagaMapFixture.h"
#include "events/weekly/KVTWeeklyEventDefinition.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "foundations/tests/KVTRecordingFrameRateLimiter.h"
#include "game/base/tests/recorders/RecordingHolidayEventsManager.h"

namespace KVT::SagaMap::Testing {
namespace {

const KVTSagaMapScrollerElement* LiveView(const KVTSagaMapProceduralVerticalScroller& s,
                                          std::int64_t index) {
    for (const auto& e : s.window().spawnedElements())
        if (e.index == index) return &s.elementViews()[static_cast<std::size_t>(e.slot)];
    return nullptr;
}

TEST_F(SagaMapFixture, ElementsAndNodesAreNamedAndLabelledByTheirIndex) {
    Configure(5);
    const auto* e2 = LiveView(scroller(), 2);
    ASSERT_NE(e2, nullptr);
    EXPECT_EQ(e2->name(), "Element 2 [ElementRight]");
    EXPECT_EQ(e2->levelNodes[0].name, "Level 5");
    EXPECT_EQ(e2->levelNodes[2].button()->levelNumberText.text, "7");
    // Badge beats decoration; decoration on 5 and 15.
    EXPECT_EQ(e2->levelNodes[0].button()->type(), KVTNodeType::Decoration);
    const auto* e3 = LiveView(scroller(), 3);
    ASSERT_NE(e3, nullptr);
    EXPECT_EQ(e3->levelNodes[2].button()->type(), KVTNodeType::Badge);  // level 10
    EXPECT_EQ(e2->levelNodes[2].button()->levelNumberText.maxFontSize, 12.0f);
    // Recycling renames the pooled element.
    bool pooledNamed = false;
    controller->MoveMapToLevel(29, true);
    for (const auto& v : scroller().elementViews())
        if (v.pooled) pooledNamed = pooledNamed || v.name().rfind("PooledElement (", 0) == 0;
    EXPECT_TRUE(pooledNamed);
}

TEST_F(SagaMapFixture, NodeStatesAndThePathFollowTheCurrentLevel) {
    Configure(5);
    for (int level = 2; level <= 8; ++level) {
        const auto* node = scroller().GetNodeForLevel(level);
        ASSERT_NE(node, nullptr) << level;
        const auto want = level < 5 ? KVTNodeState::Achieved
                                    : (level == 5 ? KVTNodeState::Unlocked : KVTNodeState::Locked);
        EXPECT_EQ(node->button()->currentState, want) << level;
        EXPECT_FLOAT_EQ(node->button()->GetNodeButtonLocalScale(), level == 5 ? 1.25f : 1.0f)
            << level;
        EXPECT_EQ(scroller().GetPathSegment(level - 1)->locked, level >= 5) << level;
    }
}

TEST_F(SagaMapFixture, TheMarkerStandsOnItsNodeAndAShortWeekClampsIt) {
    Configure(5);
    auto* marker = scroller().levelMarker();
    ASSERT_NE(marker, nullptr);
    const auto spot = scroller().GetNodeSpotForLevel(5);
    ASSERT_TRUE(spot);
    EXPECT_FLOAT_EQ(marker->position().x, spot->position.x);
    EXPECT_FLOAT_EQ(marker->position().y, spot->position.y);
    // The week is complete: current level 31 of 30.
    Configure(31);
    controller->MoveMapToLevel(31, true);
    controller->MoveMarkerToLevel(31);
    EXPECT_EQ(scroller().markedLevel(), 30);
    const auto last = scroller().GetNodeSpotForLevel(30);
    ASSERT_TRUE(last);
    EXPECT_TRUE(scroller().levelMarker()->active());
    EXPECT_FLOAT_EQ(scroller().levelMarker()->position().y, last->position.y);
    // Past the end, the nodes beyond level 30 and the path leaving it hide.
    const auto* node30 = scroller().GetNodeForLevel(30);
    ASSERT_NE(node30, nullptr);
    EXPECT_FALSE(scroller().GetPathSegment(29)->active);
}

TEST_F(SagaMapFixture, TheMarkerFollowsItsNodeWhileTheStripMoves) {
    Configure(8);
    controller->ShowSagaMapElements(true);
    auto& w = scroller().window();
    w.OnPointerDown({0, 0}, 0.0f, true);
    for (int i = 1; i <= 3; ++i) {
        w.OnDrag({0, -30.0f * i}, -0.8f * i, true);
        Frames(1);
    }
    w.OnPointerUp();
    Frames(120);
    const auto spot = scroller().GetNodeSpotForLevel(8);
    if (spot) {
        EXPECT_TRUE(scroller().levelMarker()->active());
        EXPECT_FLOAT_EQ(scroller().levelMarker()->position().y, spot->position.y);
    } else {
        EXPECT_FALSE(scroller().levelMarker()->active());
    }
    EXPECT_NE(w.spawnedElements().front().y, 0.0f);
}

TEST_F(SagaMapFixture, TheWalkAfterAWinFillsThePathAndUnlocksTheNode) {
    // Level 3 was just won: the map opens to walk on to 4.
    controller->SetUnlockNextLevelTransitionInProgress(true);
    Configure(4);
    OpenForTheWalk(4);
    EXPECT_TRUE(scroller().GetPathSegment(2)->locked);
    EXPECT_EQ(scroller().markedLevel(), 3);
    int done = 0;
    controller->TransitionFromLastLevelToCurrentLevel([&] { ++done; });
    EXPECT_EQ(inputOff, 1);
    // Watch the path fill: it grows from empty to full, never back.
    float lastFill = 0.0f;
    bool sawPartial = false;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        const float fill = scroller().GetPathSegment(2)->fill;
        EXPECT_GE(fill, lastFill - 1e-6f) << i;
        sawPartial = sawPartial || (fill > 0.05f && fill < 0.95f);
        lastFill = fill;
    }
    EXPECT_TRUE(sawPartial);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(controller->isUnlockNextLevelTransitionInProgress());
    EXPECT_FALSE(scroller().GetPathSegment(2)->locked);
    const auto* node = scroller().GetNodeForLevel(4);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->button()->currentState, KVTNodeState::Unlocked);
    Frames(10);  // the scale-up runs on after the walk reports back
    EXPECT_FLOAT_EQ(node->button()->GetNodeButtonLocalScale(), 1.25f);
    EXPECT_TRUE(node->button()->highestUnlockLevelEffect.active);
    const auto spot = scroller().GetNodeSpotForLevel(4);
    EXPECT_NEAR(scroller().levelMarker()->position().y, spot->position.y, 1e-4f);
    EXPECT_FLOAT_EQ(scroller().levelMarker()->scale(), 1.0f);
    EXPECT_EQ(scroller().markedLevel(), 4);
    EXPECT_EQ(CountSound("sagaMapUnlockMovement"), 1);
    EXPECT_EQ(inputOn, 0);  // the caller turns input back on
}

// The element holding the filling segment is recycled during the walk: the
// fill leaves the segment it had alone from then on and the walk still
// ends on time; an element that shows the path again before the fill ends
// shows it filled at the end.
TEST_F(SagaMapFixture, AnElementRecycledDuringTheFillIsLeftAloneAndTheWalkStillEnds) {
    for (const bool comesBack : {false, true}) {
        SCOPED_TRACE(comesBack ? "shown again during the fill" : "scrolled away");
        controller->SetUnlockNextLevelTransitionInProgress(true);
        Configure(4);
        OpenForTheWalk(4);
        int done = 0;
        controller->TransitionFromLastLevelToCurrentLevel([&] { ++done; });
        for (int i = 0; i < 120 && !(scroller().GetPathSegment(2)->fill > 0.2f); ++i) Frames(1);
        ASSERT_GT(scroller().GetPathSegment(2)->fill, 0.2f);
        ASSERT_LT(scroller().GetPathSegment(2)->fill, 0.8f);
        // Where the filling segment sits: its element's slot and place.
        const auto* e = scroller().window().ElementForNodeIndex(2);
        ASSERT_NE(e, nullptr);
        const auto slot = static_cast<std::size_t>(e->slot);
        const auto place = static_cast<std::size_t>(2 - e->firstNode);
        const auto segmentInSlot = [&] {
            return scroller().elementViews()[slot].pathSegments[place];
        };

        controller->MoveMapToLevel(29, true);
        ASSERT_EQ(scroller().GetPathSegment(2), nullptr) << "the element was recycled";
        const auto recycled = segmentInSlot();
        if (comesBack) controller->MoveMapToLevel(4, true);
        for (int i = 0; i < 120 && done == 0; ++i) {
            Frames(1);
            if (comesBack) continue;
            EXPECT_EQ(segmentInSlot().locked, recycled.locked) << i;
            EXPECT_FLOAT_EQ(segmentInSlot().fill, recycled.fill) << i;
        }
        EXPECT_EQ(done, 1);
        if (comesBack) {
            ASSERT_NE(scroller().GetPathSegment(2), nullptr);
            EXPECT_FALSE(scroller().GetPathSegment(2)->locked);
            EXPECT_FLOAT_EQ(scroller().GetPathSegment(2)->fill, 1.0f);
        }
        Frames(30);
    }
}

// Shown, the map takes the week's looks: the marker's picture from its
// resources, the background from its map theme and the blockers' theme it
// names, kept for the blocker; without a week the theme lookup says so.
TEST_F(SagaMapFixture, TheShownMapTakesTheWeeksMarkerBackgroundAndBlockerTheme) {
    Configure(3);
    EXPECT_EQ(controller->GetSagaMapTheme(), nullptr);
    EXPECT_TRUE(
        log.Contains("Could not get saga map theme! saga map config data is null or "
                     "not weekly events config data"));
    Events::KVTWeeklyEventDefinition week;
    week.eventResources->markerResourceDefinition = {"weekly_art", "pin", "weekly/pin.png"};
    week.mapTheme = std::make_shared<Events::KVTEventMapTheme>();
    week.mapTheme->mapBackgroundResourceDefinition = {"weekly_art", "bg", "weekly/bg.png"};
    week.blockerTheme = "weekly/blockers/Default";
    config.weeklyEventDefinition = &week;
    controller->SetConfigData(config, 3);
    controller->ShowSagaMapElements(true);
    EXPECT_EQ(scroller().levelMarker()->sprite(), "weekly/pin.png");
    EXPECT_EQ(controller->background().texture(), "weekly/bg.png");
    ASSERT_TRUE(scroller().levelBlockerTheme());
    EXPECT_EQ(scroller().levelBlockerTheme()->blockerSprite, "weekly/blockers/Default");
}

// The walk sounds as a challenge level's, both the marker's movement and the
// padlock's opening, only while the holiday event is available and stands
// on one of its challenge levels.
TEST_F(SagaMapFixture, TheWalkSoundsAsAChallengeLevelsWhileTheHolidayEventStandsOnOne) {
    const struct {
        bool holiday, available, challenge, challengeSounds;
    } cases[] = {{false, false, false, false},
                 {true, true, false, false},
                 {true, false, true, false},
                 {true, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.holiday << c.available << c.challenge);
        std::optional<KVT::Testing::RecordingHolidayEventsManager> holiday;
        if (c.holiday) {
            holiday.emplace();
            holiday->featureEnabled = c.available;
            holiday->challengeReached = c.challenge;
        }
        sounds.clear();
        controller->SetUnlockNextLevelTransitionInProgress(true);
        Configure(4);
        OpenForTheWalk(4);
        controller->TransitionFromLastLevelToCurrentLevel([] {});
        Frames(120);
        EXPECT_EQ(CountSound("challengeLevelUnlockMovement"), c.challengeSounds ? 1 : 0);
        EXPECT_EQ(CountSound("sagaMapUnlockMovement"), c.challengeSounds ? 0 : 1);
        EXPECT_EQ(CountSound("challengeLevelUnlockOpen"), c.challengeSounds ? 1 : 0);
        EXPECT_EQ(CountSound("sagaMapUnlockOpen"), c.challengeSounds ? 0 : 1);
    }
}

// A walk asked for while one is under way ends that one first: each caller
// hears its own walk end once, so each gives back the input it turned off.
TEST_F(SagaMapFixture, ASecondWalkEndsTheFirstAndEachCallerHearsItsOwnEnd) {
    controller->SetUnlockNextLevelTransitionInProgress(true);
    Configure(4);
    OpenForTheWalk(4);
    int first = 0, second = 0;
    controller->TransitionFromLastLevelToCurrentLevel([&] { ++first; });
    Frames(3);
    controller->TransitionFromLastLevelToCurrentLevel([&] { ++second; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(inputOff, 2);
    Frames(120);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(controller->isUnlockNextLevelTransitionInProgress());
}

// Removing the marker while it walks ends the walk where it was going, its
// completion called, then the marker leaves; nothing of the walk grows it
// back afterwards. To level 6 it walks the path from 5; to level 1 there is
// no path, so it shrinks, waits and would grow in.
TEST_F(SagaMapFixture, RemovingTheMarkerMidWalkEndsTheWalkThenLeaves) {
    for (const std::int64_t target : {6, 1}) {
        SCOPED_TRACE(target);
        Configure(5);
        controller->ShowSagaMapElements(true);
        controller->MoveMapToLevel(target == 1 ? 2 : 5, true);
        const auto spot = scroller().GetNodeSpotForLevel(target);
        ASSERT_TRUE(spot);
        int walked = 0;
        scroller().MoveLevelMarkerToNode(target, 1.0f, KVTSagaMapLevelMarker::Easing::Linear, 0.0f,
                                         [&] { ++walked; });
        Frames(10);
        const auto* marker = scroller().levelMarker();
        ASSERT_TRUE(marker->animationInProgress());
        int left = 0;
        scroller().RemoveLevelMarker(false, [&] { ++left; });
        EXPECT_EQ(walked, 1);
        EXPECT_EQ(left, 1);
        EXPECT_FALSE(marker->animationInProgress());
        EXPECT_FLOAT_EQ(marker->scale(), 0.0f);
        EXPECT_NEAR(marker->position().x, spot->position.x, 1e-3f);
        EXPECT_NEAR(marker->position().y, spot->position.y, 1e-3f);
        Frames(90);
        EXPECT_EQ(walked, 1);
        EXPECT_FLOAT_EQ(marker->scale(), 0.0f);
    }
}

// A new week's theme reaches nodes whose state stays the same.
TEST_F(SagaMapFixture, ANewWeeksThemeRecoloursTheNodes) {
    Events::KVTWeeklyEventDefinition first, second;
    first.mapTheme = std::make_shared<Events::KVTEventMapTheme>();
    first.mapTheme->nodeBaseColor = {0.9f, 0.1f, 0.1f, 1};
    second.mapTheme = std::make_shared<Events::KVTEventMapTheme>();
    second.mapTheme->nodeBaseColor = {0.1f, 0.1f, 0.9f, 1};
    config.weeklyEventDefinition = &first;
    Configure(5);
    const auto base = [this] { return scroller().GetNodeForLevel(3)->button()->baseSprite.color; };
    EXPECT_EQ(base(), first.mapTheme->nodeBaseColor);
    config.weeklyEventDefinition = &second;
    controller->SetConfigData(config, 5);
    EXPECT_EQ(base(), second.mapTheme->nodeBaseColor);
    EXPECT_EQ(scroller().GetNodeForLevel(3)->button()->currentState, KVTNodeState::Achieved);
}

TEST_F(SagaMapFixture, AStuckWalkEndsByTheWatchdogAndTurnsInputBackOn) {
    // The map is hidden, so its scroll never runs and never arrives.
    controller->SetUnlockNextLevelTransitionInProgress(true);
    Configure(25);
    controller->MoveMapToLevel(2, true);
    int done = 0;
    controller->TransitionFromLastLevelToCurrentLevel([&] { ++done; });
    Frames(60, 0.1f);  // 6 s
    EXPECT_EQ(done, 0);
    Frames(50, 0.1f);  // past 10 s
    EXPECT_EQ(done, 1);
    EXPECT_EQ(inputOn, 1);
    EXPECT_TRUE(log.Contains("transition timed out"));
    Frames(200, 0.1f);
    EXPECT_EQ(done, 1);
}

TEST_F(SagaMapFixture, TheFrameRateLimiterStaysOffWhileTheMapIsShownOrScrolled) {
    Configure(5);
    // The map screen blocks the limiter as it shows.
    controller->EnableFrameRateLimiter(true);
    ASSERT_TRUE(limiterPredicate);
    EXPECT_TRUE(limiterPredicate());
    Frames(9, 1.0f);
    EXPECT_TRUE(controller->IsFrameRateLimiterBlocked());
    Frames(2, 1.0f);
    EXPECT_FALSE(controller->IsFrameRateLimiterBlocked());
    EXPECT_FALSE(limiterPredicate);
    controller->EnableFrameRateLimiter(true);
    controller->EnableFrameRateLimiter(false);
    EXPECT_FALSE(controller->IsFrameRateLimiterBlocked());
}

// A composer that brings no limiter of its own: showing the map holds the
// game manager's limiter for ten seconds, and a map that goes lets it go.
TEST_F(SagaMapFixture, WithoutItsOwnLimiterTheMapHoldsTheGameManagers) {
    KVT::Testing::RecordingFrameRateLimiter limiter;
    KVTSagaMapWorldSpaceServices s;
    s.now = [this] { return clock; };
    auto map = KVTSagaMapWorldSpaceController::Create(definitions, std::move(s));
    ASSERT_NE(map, nullptr);
    map->Configure(5, config, [](std::int32_t) {});
    map->EnableFrameRateLimiter(true);
    EXPECT_TRUE(limiter.Blocked());
    EXPECT_TRUE(limiter.HasFrameRateLimiterBlocker(map.get()));
    for (int i = 0; i < 9; ++i) map->DoUpdate(Common::KVTTimeVals(1.0f, 1.0f));
    EXPECT_TRUE(limiter.Blocked()) << "held for ten seconds";
    for (int i = 0; i < 2; ++i) map->DoUpdate(Common::KVTTimeVals(1.0f, 1.0f));
    EXPECT_FALSE(limiter.HasFrameRateLimiterBlocker(map.get()));
    map->EnableFrameRateLimiter(true);
    const void* gone = map.get();
    map.reset();
    EXPECT_FALSE(limiter.HasFrameRateLimiterBlocker(gone));
}

TEST_F(SagaMapFixture, TheBackgroundScrollsWithTheMapOnceSetUp) {
    KVTSagaMapBackground early;
    early.ResizeWithRect(10, 20);  // before set-up: ignored
    EXPECT_EQ(early.width(), 0.0f);
    Configure(10);
    controller->ShowSagaMapElements(true);
    EXPECT_EQ(controller->background().depth(), KVTSagaMapBackground::BACKGROUND_Z_DEPTH);
    EXPECT_GT(controller->background().height(), 0.0f);
    auto& w = scroller().window();
    w.OnPointerDown({0, 0}, 0.0f, true);
    w.OnDrag({0, 20}, 0.5f, true);
    const float before = controller->background().textureOffset().y;
    Frames(1);
    // The frame's speed was 0.5 before smoothing: -0.1 x 0.5 at most.
    const float moved = controller->background().textureOffset().y - before;
    EXPECT_LT(moved, 0.0f);
    EXPECT_GE(moved, -0.05f - 1e-6f);
}

TEST_F(SagaMapFixture, TitleAndDecorationsNeedTheWeeksConfiguration) {
    EXPECT_EQ(controller->GetSagaMapTitle(), "");
    EXPECT_TRUE(controller->GetSagaMapDecorationLevelConfig().empty());
    EXPECT_TRUE(log.Contains("Could not get saga map decoration config!"));
    Configure(2);
    EXPECT_EQ(controller->GetSagaMapDecorationLevelConfig(), (std::vector<std::int32_t>{5, 15}));
    EXPECT_TRUE(controller->IsDecorationLevel(15));
    EXPECT_FALSE(controller->IsDecorationLevel(16));
}

TEST(SagaMapDefinitionsTest, MissingFieldsKeepTheirDefaultsFieldByField) {
    KVT::Testing::LogCapture log;
    const auto d = KVTSagaMapDefinitionsAsset::FromJson(
        R"({"reducedNodeFontSize": "big", "blockerLevelsDistance": 4,
            "excludedBlockerLevels": [{"startLevel": 6}, 3],
            "scroller": {"numOfElementsToSpawn": 7}})");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->defaultNodeFontSize, 12.0f);
    EXPECT_EQ(d->reducedNodeFontSize, 9.0f);
    EXPECT_EQ(d->reducedNodeFontSizeLevelStart, 1000);
    EXPECT_EQ(d->blockerLevelsDistance, 4);
    ASSERT_EQ(d->excludedBlockerLevels.size(), 1u);
    EXPECT_EQ(d->excludedBlockerLevels[0], (KVTBlockerRange{6, 0}));
    EXPECT_EQ(d->orthgraphicCameraSizingConstant, 12.0f);
    EXPECT_EQ(d->scroller.numOfElementsToSpawn, 7);
    EXPECT_EQ(d->scroller.autoScrollMaxSpeed, 0.14f);
    // No element templates: no map can be made, and the controller says so.
    EXPECT_EQ(KVTSagaMapWorldSpaceController::Create(*d, {}), nullptr);
    EXPECT_FALSE(log.errors.empty());
    EXPECT_FALSE(KVTSagaMapDefinitionsAsset::FromJson("[1, 2]").has_value());
    // Whole numbers past their field's range are held at its end.
    const auto huge = KVTSagaMapDefinitionsAsset::FromJson(
        R"({"blockerLevelsDistance": 1e30, "reducedNodeFontSizeLevelStart": -1e30})");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->blockerLevelsDistance, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(huge->reducedNodeFontSizeLevelStart, std::numeric_limits<std::int32_t>::min());
}

}  // namespace
}  // namespace KVT::SagaMap::Testing

namespace KVT::SagaMap::Testing {
namespace {

TEST_F(SagaMapFixture, ALandscapePhoneShiftsTheMapTowardADecorationCard) {
    Configure(5);
    // Level 5's card lies above its element's centre: the top offset.
    EXPECT_EQ(scroller().GetDecorationNodeElementOffset(4), 0.0f);  // portrait
    auto view = scroller().window().view();
    view.isPortrait = false;
    scroller().SetView(view);
    EXPECT_EQ(scroller().GetDecorationNodeElementOffset(4), 1.0f);
    EXPECT_EQ(scroller().GetDecorationNodeElementOffset(5), 0.0f);  // not a decoration level
    scroller().isTablet = true;
    EXPECT_EQ(scroller().GetDecorationNodeElementOffset(4), 0.0f);
}

// A visible area the scene narrows is the window's view: a map at its
// first level stands on the area's bottom, lifted as far as the area's
// bottom is; without one the map camera's whole view holds again.
TEST_F(SagaMapFixture, TheMapStandsInTheVisibleAreaTheSceneGives) {
    Configure(1);
    const KVTScrollerView whole = scroller().window().view();
    const auto before = scroller().GetNodeSpotForLevel(1);
    ASSERT_TRUE(before);
    scroller().scrollViewRectTransform =
        Engine::Rect(-5.0f, whole.yMin + 3.0f, 10.0f, whole.yMax - whole.yMin - 4.0f);
    controller->UpdateLayout();
    controller->MoveMapToLevel(1, true);
    EXPECT_FLOAT_EQ(scroller().window().view().yMin, whole.yMin + 3.0f);
    EXPECT_FLOAT_EQ(scroller().window().view().yMax, whole.yMax - 1.0f);
    const auto lifted = scroller().GetNodeSpotForLevel(1);
    ASSERT_TRUE(lifted);
    EXPECT_NEAR(lifted->position.y, before->position.y + 3.0f, 1e-4f);

    scroller().scrollViewRectTransform.reset();
    controller->UpdateLayout();
    EXPECT_FLOAT_EQ(scroller().window().view().yMin, whole.yMin);
    EXPECT_FLOAT_EQ(scroller().window().view().yMax, whole.yMax);
}

TEST_F(SagaMapFixture, LabelsOfFourDigitLevelsAreGroupedAndSmaller) {
    config.totalNumLevels = 1200;
    Configure(1000);
    const auto* node = scroller().GetNodeForLevel(1000);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->button()->levelNumberText.text, "1,000");
    EXPECT_EQ(node->button()->levelNumberText.maxFontSize, 9.0f);
    EXPECT_EQ(scroller().GetNodeForLevel(999)->button()->levelNumberText.maxFontSize, 12.0f);
}

}  // namespace
}  // namespace KVT::SagaMap::Testing
