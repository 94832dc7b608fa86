// The events map as its event kind drives it: opening at a level, scrolling
// and recycling, winning a level through the unlock walk, the blocker's
// countdown and unblocking, the clouds, the scenery and the limiter hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>

#include "events/map/tests/BlockerBreakClip.h"
#include "events/map/tests/EventsMapFixture.h"
#include "foundations/core/KVTIFrameRateLimiterBlockers.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "foundations/tests/KVTRecordingFrameRateLimiter.h"

namespace KVT::Events::Testing {
namespace {

using State = KVTEventsHubSagaMapNodeState;
using Type = KVTEventsHubSagaMapNodeType;
using BlockerState = KVTSagaMapBlockerDefinition::BlockerState;

TEST_F(EventsMapFixture, OpensWithTheCurrentLevelEnlargedAndTheBlockerAhead) {
    Open(8);
    ASSERT_NE(Node(8), nullptr);
    EXPECT_EQ(Node(7)->activeButton()->currentState, State::Achieved);
    EXPECT_EQ(Node(8)->activeButton()->currentState, State::Unlocked);
    EXPECT_FLOAT_EQ(Node(8)->activeButton()->scale, 1.25f);
    EXPECT_FLOAT_EQ(Node(7)->activeButton()->scale, 1.0f);
    ASSERT_NE(Node(9), nullptr);
    EXPECT_EQ(Node(9)->activeButton()->currentState, State::Locked);
    // The badge level wears the badge button, the others the travel node.
    ASSERT_NE(Node(10), nullptr);
    EXPECT_EQ(Node(10)->activeButton()->type(), Type::Badge);
    EXPECT_EQ(Node(9)->activeButton()->type(), Type::Normal);
    // The path is filled below the current level and locked from it on.
    auto& view = map->sagaMapWorldSpaceScrollView();
    EXPECT_FALSE(view.GetPathSegmentStartingAtLevel(7)->locked());
    EXPECT_TRUE(view.GetPathSegmentStartingAtLevel(8)->locked());
    // The marker stands on level 8; the blocker waits on 11.
    EXPECT_EQ(scroller().markedLevel(), 8);
    EXPECT_TRUE(scroller().levelMarker()->core.active());
    EXPECT_EQ(map->GetBlockerLevel(), 11);
    EXPECT_TRUE(scroller().levelBlocker()->active());
    EXPECT_FALSE(scroller().levelBlocker()->timerObjectContainerShown());
    EXPECT_FALSE(map->ShouldActivateRewardedVideo());
    // The screen's show holds the limiter at full speed; its dismissal ends
    // the hold.
    map->EnableFrameRateLimiter(true);
    ASSERT_TRUE(limiterPredicate);
    EXPECT_TRUE(limiterPredicate());
    map->EnableFrameRateLimiter(false);
    EXPECT_FALSE(limiterPredicate);
    // Clicking a node reports its level.
    scroller().ClickNode(9);
    EXPECT_EQ(clicked, (std::vector<std::int32_t>{9}));
}

TEST_F(EventsMapFixture, AMapAtLevelOneHasNoRunningBlocker) {
    blocker.blockerTimerState = BlockerState::InProgress;
    Open(1);
    EXPECT_EQ(blocker.blockerTimerState, BlockerState::NotStarted);
    EXPECT_FALSE(scroller().levelBlocker()->timerObjectContainerShown());
    EXPECT_EQ(Node(1)->activeButton()->currentState, State::Unlocked);
}

// Past the blocker at 26 the next target, 31, lies beyond the 30 levels:
// the map holds no blocker and the marker stands on its level.
TEST_F(EventsMapFixture, ABlockerTargetPastTheLastLevelBlocksNothing) {
    Open(22);
    ASSERT_EQ(map->GetBlockerLevel(), 26);
    map->UpdateSagaMapCurrentLevel(27);
    map->SetSagaMapToLevel(27, true, true);
    map->SetSagaMapLevelMarkerToLevel(27, false);
    const int before = blockerUpdates;
    map->UpdateBlockedLevel(false);
    EXPECT_EQ(map->GetBlockerLevel(), -1);
    EXPECT_EQ(blocker.blockerLevel, -1);
    EXPECT_FALSE(map->IsLevelBlocked(26));
    EXPECT_EQ(blockerUpdates, before + 1);
    Frames(60);
    EXPECT_FLOAT_EQ(scroller().levelMarker()->core.scale(), 1.0f);
}

TEST_F(EventsMapFixture, AFlingRecyclesOneElementAFrameAndKeepsTheScenery) {
    Open(2);
    std::map<std::int64_t, std::vector<std::string>> sceneryByIndex;
    const auto record = [&] {
        scroller().ForEachSpawnedElement([&](KVTEventsHubSagaMapScrollerElement& e) {
            if (!e.propsGroup) return;
            std::vector<std::string> names;
            for (const auto* z : e.propsGroup->zoneObjects) names.push_back(z->zoneTemplate->name);
            auto [it, fresh] = sceneryByIndex.emplace(e.currentIndex(), names);
            EXPECT_EQ(it->second, names) << "element " << e.currentIndex();
        });
    };
    record();
    for (int fling = 0; fling < 6; ++fling) {
        const float sign = fling < 3 ? -1.0f : 1.0f;  // up the map, then back
        scroller().OnPointerDown({0, 0}, 0.0f);
        for (int i = 1; i <= 3; ++i) {
            scroller().OnDrag({0, sign * 40.0f * static_cast<float>(i)},
                              sign * 0.9f * static_cast<float>(i));
            const auto before = scroller().spawnedElements().front().currentIndex();
            Frames(1);
            const auto after = scroller().spawnedElements().front().currentIndex();
            EXPECT_LE(std::abs(after - before), 1);
            record();
        }
        scroller().OnPointerUp();
        for (int i = 0; i < 90; ++i) {
            Frames(1);
            record();
        }
    }
    EXPECT_GT(sceneryByIndex.size(), 5u);
    // Every element name follows the element's index.
    scroller().ForEachSpawnedElement([](KVTEventsHubSagaMapScrollerElement& e) {
        EXPECT_EQ(e.name().rfind("Element " + std::to_string(e.currentIndex()) + " [", 0), 0u)
            << e.name();
    });
    // Pools stop growing: zones are lent and given back.
    EXPECT_LE(map->propsPools().CreatedCount(), 30u);
}

TEST_F(EventsMapFixture, WinningALevelWalksTheMarkerAndFillsThePath) {
    Open(7);
    map->setUnlockNextLevelTransitionInProgress(true);
    map->OnDealCompleted(8, now.AddHours(1), map->GetBlockerLevel());
    map->SetSagaMapToLevel(7, true, true);
    map->SetSagaMapLevelMarkerToLevel(7, false);
    map->ShowPathToHighestLevelLocked();
    EXPECT_TRUE(map->sagaMapWorldSpaceScrollView().GetPathSegmentStartingAtLevel(7)->locked());
    bool done = false;
    map->TransitionFromLastLevelToCurrentLevel([&] { done = true; });
    EXPECT_EQ(inputOff, 1);
    EXPECT_EQ(Node(7)->activeButton()->currentState, State::Achieved);
    // The marker travels with the path's fill, eased as it is: on every
    // frame of the fill it stands at the fill's head on the path drawn from
    // node 7 to node 8 (the first node of the element above).
    const auto* segment = map->sagaMapWorldSpaceScrollView().GetPathSegmentStartingAtLevel(7);
    ASSERT_NE(segment, nullptr);
    int filling = 0;
    for (int i = 0; i < 60 * 4 && !done; ++i) {
        Frames(1);
        if (!segment->filling() || segment->fillProgress() <= 0.0f) continue;
        ++filling;
        const auto marker = scroller().levelMarker()->core.position();
        const auto* from = Node(7);
        const auto* to = Node(8);
        ASSERT_TRUE(from && to);
        const float f = segment->fillProgress();
        const SagaMap::KVTMapPoint head{from->position.x + (to->position.x - from->position.x) * f,
                                        from->position.y + (to->position.y - from->position.y) * f};
        EXPECT_NEAR(marker.x, head.x, 0.02f) << "at fill " << segment->fillProgress();
        EXPECT_NEAR(marker.y, head.y, 0.02f) << "at fill " << segment->fillProgress();
    }
    EXPECT_GT(filling, 30);
    Frames(60 * 4);
    EXPECT_TRUE(done);
    EXPECT_FALSE(map->isUnlockNextLevelTransitionInProgress());
    // The walk scrolled the map: the limiter is held.
    ASSERT_TRUE(limiterPredicate);
    EXPECT_TRUE(limiterPredicate());
    EXPECT_FALSE(map->sagaMapWorldSpaceScrollView().GetPathSegmentStartingAtLevel(7)->locked());
    EXPECT_EQ(scroller().markedLevel(), 8);
    ASSERT_NE(Node(8), nullptr);
    EXPECT_EQ(Node(8)->activeButton()->currentState, State::Unlocked);
    EXPECT_FLOAT_EQ(Node(8)->activeButton()->scale, 1.25f);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sagaMapUnlockMovement"), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "travelSagaMapArriveNextNode"), sounds.end());
    EXPECT_EQ(blockedPopups, 0);
    // Input comes back through the caller's flow, not the walk.
    EXPECT_EQ(inputOn, 0);
}

TEST_F(EventsMapFixture, AWalkWithoutItsNodeStillEndsAndAStuckOneEndsByTheWatchdog) {
    Open(7);
    // The new level's node is far outside the window: the walk goes on.
    map->setUnlockNextLevelTransitionInProgress(true);
    map->UpdateSagaMapCurrentLevel(25);
    bool done = false;
    map->TransitionFromLastLevelToCurrentLevel([&] { done = true; });
    Frames(60);
    EXPECT_TRUE(done);
    // A walk whose fill never ends (no frames reach the scroller while the
    // map is hidden) is ended by the watchdog, which gives input back.
    map->UpdateSagaMapCurrentLevel(8);
    map->SetSagaMapToLevel(7, true, true);
    bool second = false;
    map->TransitionFromLastLevelToCurrentLevel([&] { second = true; });
    map->scroller().SetActive(false);
    Frames(60 * 11);
    EXPECT_TRUE(second);
    EXPECT_EQ(inputOn, 1);
}

TEST_F(EventsMapFixture, ReachingTheBlockerStartsItsCountdownAndTheEndUnblocksIt) {
    Open(10);
    ASSERT_EQ(map->GetBlockerLevel(), 11);
    map->setUnlockNextLevelTransitionInProgress(true);
    map->OnDealCompleted(11, now.AddMinutes(2), 11);
    EXPECT_EQ(blocker.blockerTimerState, BlockerState::InProgress);
    map->SetSagaMapToLevel(10, true, true);
    map->SetSagaMapLevelMarkerToLevel(10, false);
    bool done = false;
    map->TransitionFromLastLevelToCurrentLevel([&] { done = true; });
    Frames(60 * 4);
    ASSERT_TRUE(done);
    EXPECT_EQ(blockedPopups, 1);
    EXPECT_TRUE(scroller().levelBlocker()->timerObjectContainerShown());
    EXPECT_TRUE(map->IsLevelBlocked(11));
    EXPECT_TRUE(map->ShouldActivateRewardedVideo());
    // The marker shrinks away on the blocked level.
    Frames(60);
    EXPECT_FLOAT_EQ(scroller().levelMarker()->core.scale(), 0.0f);
    EXPECT_EQ(scroller().levelBlocker()->timerText(), "00:01:54");
    const int updatesBefore = blockerUpdates;
    Frames(60 * 120);
    // The countdown ran out: the level opened and the blocker moved on.
    EXPECT_GT(blockerUpdates, updatesBefore);
    EXPECT_FALSE(map->IsLevelBlocked(11));
    EXPECT_EQ(map->GetBlockerLevel(), 16);
    EXPECT_EQ(blocker.blockerTimerState, BlockerState::NotStarted);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sagaMapBlockerBreak"), sounds.end());
}

TEST_F(EventsMapFixture, ARewardedVideoUnblocksAtOnceAndWithoutABlockerNothingHappens) {
    Open(10);
    map->OnDealCompleted(11, now.AddHours(5), 11);
    map->RefreshLevelBlocker();
    scroller().levelBlocker()->blockerDisappearAnimationClip = BlockerBreakClip(0.5f);
    const int before = blockerUpdates;
    bool unblocked = false;
    map->UnblockLevel([&] { unblocked = true; });
    EXPECT_EQ(blocker.blockerTimerState, BlockerState::Completed);
    EXPECT_EQ(blockerUpdates, before + 1);  // told before the animation ends
    Frames(60);
    EXPECT_TRUE(unblocked);
    EXPECT_EQ(map->GetBlockerLevel(), 16);
    EXPECT_EQ(blocker.blockerTimerState, BlockerState::NotStarted);

    videos = false;
    map->UpdateBlockedLevel(false);
    EXPECT_EQ(map->GetBlockerLevel(), -1);
    bool called = false;
    const int quiet = blockerUpdates;
    map->UnblockLevel([&] { called = true; });
    Frames(30);
    EXPECT_FALSE(called);
    EXPECT_EQ(blockerUpdates, quiet);
}

// The kinds' managers hear of the blocker through one multicast event:
// a listener that leaves stops hearing, one whose owner is gone is dropped,
// one may leave while it is told, and one that throws is reported without
// stopping the unblock.
TEST_F(EventsMapFixture, BlockerStateListenersComeAndGoAndAFailingOneStopsNothing) {
    Open(10);
    map->OnDealCompleted(11, now.AddHours(5), 11);
    map->RefreshLevelBlocker();
    int leaving = 0, selfRemoving = 0, owned = 0;
    const Common::KVTDelegate<> leaver = [&] { ++leaving; };
    map->onLevelBlockerStateUpdated += leaver;
    Common::KVTDelegate<> self;
    self = [&] {
        ++selfRemoving;
        map->onLevelBlockerStateUpdated -= self;
    };
    map->onLevelBlockerStateUpdated += self;
    struct Owner : Common::KVTEventTarget {};
    auto owner = std::make_unique<Owner>();
    map->onLevelBlockerStateUpdated += Common::KVTDelegate<>(*owner, [&] { ++owned; });
    map->UpdateBlockedLevel(false);
    EXPECT_EQ(leaving, 1);
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(owned, 1);

    map->onLevelBlockerStateUpdated -= leaver;
    owner.reset();
    map->onLevelBlockerStateUpdated += [] { throw std::runtime_error("a listener failed"); };
    scroller().levelBlocker()->blockerDisappearAnimationClip = BlockerBreakClip(0.5f);
    const int before = blockerUpdates;
    bool unblocked = false;
    {
        ::KVT::Testing::LogCapture log;
        map->UnblockLevel([&] { unblocked = true; });
        EXPECT_NE(log.All().find("a listener failed"), std::string::npos) << log.All();
    }
    EXPECT_EQ(blockerUpdates, before + 1);
    EXPECT_EQ(blocker.blockerTimerState, BlockerState::Completed);
    Frames(60);
    EXPECT_TRUE(unblocked) << "the unblock went on";
    EXPECT_EQ(map->GetBlockerLevel(), 16);
    EXPECT_EQ(leaving, 1);
    EXPECT_EQ(selfRemoving, 1);
    EXPECT_EQ(owned, 1);
}

// A kind's callback that throws is reported and the map goes on: the walk
// ends and lets the next ones run, the unblock moves the blocker on.
TEST_F(EventsMapFixture, ACallbackThatThrowsIsReportedAndTheMapGoesOn) {
    Open(7);
    map->setUnlockNextLevelTransitionInProgress(true);
    map->OnDealCompleted(8, now.AddHours(1), map->GetBlockerLevel());
    map->SetSagaMapToLevel(7, true, true);
    map->SetSagaMapLevelMarkerToLevel(7, false);
    {
        ::KVT::Testing::LogCapture log;
        map->TransitionFromLastLevelToCurrentLevel(
            [] { throw std::runtime_error("the walk's caller failed"); });
        Frames(60 * 4);
        EXPECT_NE(log.All().find("the walk's caller failed"), std::string::npos) << log.All();
    }
    EXPECT_FALSE(map->isUnlockNextLevelTransitionInProgress());
    // A walk asked for while one is under way ends that one first: each
    // caller hears its walk end once.
    int first = 0, second = 0;
    map->UpdateSagaMapCurrentLevel(9);
    map->TransitionFromLastLevelToCurrentLevel([&] { ++first; });
    Frames(5);
    map->TransitionFromLastLevelToCurrentLevel([&] { ++second; });
    EXPECT_EQ(first, 1);
    Frames(60 * 4);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    map->OnDealCompleted(11, now.AddHours(5), 11);
    map->RefreshLevelBlocker();
    ASSERT_EQ(map->GetBlockerLevel(), 11);
    scroller().levelBlocker()->blockerDisappearAnimationClip = BlockerBreakClip(0.5f);
    {
        ::KVT::Testing::LogCapture log;
        map->UnblockLevel([] { throw std::runtime_error("the unblock's caller failed"); });
        Frames(60);
        EXPECT_NE(log.All().find("the unblock's caller failed"), std::string::npos) << log.All();
    }
    EXPECT_EQ(map->GetBlockerLevel(), 16);
    EXPECT_EQ(blocker.blockerTimerState, BlockerState::NotStarted);
}

TEST_F(EventsMapFixture, CloudsOpenTheirBanksHoldTheStripAndPartWhenCleared) {
    Open(3);
    map->SetCloudLevel(5);  // Left: only the right bank
    auto* clouds = scroller().clouds();
    ASSERT_NE(clouds, nullptr);
    EXPECT_FALSE(clouds->leftCloudsParent);
    EXPECT_TRUE(clouds->rightCloudsParent);
    ASSERT_TRUE(clouds->active);
    map->SetCloudLevel(4);  // CenterLeft after CenterRight: both, raised
    EXPECT_TRUE(clouds->leftCloudsParent && clouds->rightCloudsParent);
    EXPECT_FLOAT_EQ(clouds->cloudOffset, clouds->partingCloudHeight);
    // Dragging toward higher levels stops while the clouds' level stays
    // above the view's bottom.
    for (int i = 0; i < 20; ++i) {
        scroller().OnPointerDown({0, 0}, 0.0f);
        scroller().OnDrag({0, -60}, -1.0f);
        Frames(1);
    }
    scroller().OnPointerUp();
    ASSERT_NE(clouds->attachedNode(), nullptr);
    EXPECT_GE(clouds->attachedNode()->position.y, scroller().scrollRect().yMin - 1e-3f);
    map->SetCloudLevel(30);  // the last level: no clouds
    EXPECT_EQ(map->GetCloudLevel(), -1);
    map->SetCloudLevel(4);
    sounds.clear();
    map->ClearClouds();
    EXPECT_EQ(scroller().clouds(), nullptr);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "travelSouvenirSagamapCloudsMove"),
              sounds.end());
    // Clouds whose level is not live go at once, silently.
    map->SetCloudLevel(29);
    sounds.clear();
    map->ClearClouds();
    EXPECT_TRUE(sounds.empty());
}

TEST_F(EventsMapFixture, ALayoutChangeDuringTheWalkResizesButDoesNotMove) {
    Open(7);
    map->setUnlockNextLevelTransitionInProgress(true);
    const float y = scroller().spawnedElements().front().y;
    map->SetScreen(1280.0f, 720.0f, false);
    map->UpdateLayout();
    EXPECT_FLOAT_EQ(scroller().spawnedElements().front().y, y);
    EXPECT_FALSE(scroller().scrollRect().isPortrait);
}

TEST_F(EventsMapFixture, TheMapAnswersTheAppsQuestionsAndCleansUp) {
    Open(8);
    Common::KVTISagaMapWorldSpace& app = *map;
    EXPECT_FALSE(app.IsDecorationLevel(10));
    EXPECT_FALSE(app.IsLevelBlocked(8));
    app.MoveMarkerToLevel(9);
    EXPECT_EQ(scroller().markedLevel(), 9);
    EXPECT_EQ(map->GetNodeLocation(5), SagaMap::KVTSagaMapNodeLocation::Left);
    bool destroyedRaised = false;
    map->OnSagaMapDestroyed += [&] { destroyedRaised = true; };
    map->Cleanup();
    EXPECT_TRUE(destroyedRaised);
    EXPECT_FALSE(map->IsSagaMapConfigured());
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    map->UpdateSagaMapWithCurrentConfig();
    EXPECT_TRUE(log.Contains("Unable to update Saga map: The saga map config is null!"));
    EXPECT_FALSE(map->ShouldActivateRewardedVideo());
    // The limiter hold goes with the map.
    map.reset();
    EXPECT_FALSE(limiterPredicate);
}

TEST_F(EventsMapFixture, AConfigurationWithoutLevelsOrTemplatesOpensNoMap) {
    KVT::Testing::LogCapture log;
    map = KVTEventsHubSagaMapWorldSpaceController::Create(definitions, services);
    KVTTravelEventsSagaMapConfigData empty(map.get(), &definitions, &path, &blocker, 0);
    map->Configure(&empty, 1, nullptr, nullptr, nullptr);
    map->SetSagaMapConfigData(&empty);
    EXPECT_FALSE(map->IsSagaMapConfigured());
    map->ShowSagaMapElements(true);
    EXPECT_FALSE(map->active());
    EXPECT_TRUE(log.Contains("has 0 levels"));
    // Element templates without nodes make no map at all.
    auto broken = definitions;
    broken.scroller.scrollElements.clear();
    EXPECT_EQ(KVTEventsHubSagaMapWorldSpaceController::Create(broken, services), nullptr);
}

// A kind that brings no limiter of its own: showing and scrolling the map
// hold the game manager's limiter for ten seconds, and a map that goes lets
// it go.
TEST_F(EventsMapFixture, WithoutItsOwnLimiterTheMapHoldsTheGameManagers) {
    KVT::Testing::RecordingFrameRateLimiter limiter;
    services.registerFrameRatePredicate = nullptr;
    services.removeFrameRatePredicate = nullptr;
    Open(8);
    map->EnableFrameRateLimiter(true);
    EXPECT_TRUE(limiter.Blocked());
    EXPECT_TRUE(limiter.HasFrameRateLimiterBlocker(map.get()));
    Frames(static_cast<int>(9.5f / kFrame));
    EXPECT_TRUE(limiter.Blocked()) << "held for ten seconds";
    Frames(static_cast<int>(1.0f / kFrame));
    EXPECT_FALSE(limiter.Blocked());
    EXPECT_FALSE(limiter.HasFrameRateLimiterBlocker(map.get()));
    map->EnableFrameRateLimiter(true);
    const void* gone = map.get();
    map.reset();
    EXPECT_FALSE(limiter.HasFrameRateLimiterBlocker(gone));
    EXPECT_FALSE(limiter.Blocked());
}

}  // namespace
}  // namespace KVT::Events::Testing
