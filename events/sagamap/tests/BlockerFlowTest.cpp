// The controller's blocker: dormant in this game, and with the test switch
// on, placed, started by a won deal, counted down, unblocked once and moved
// on; stored states that break the rules start over.
#include "events/sagamap/tests/SagaMapFixture.h"
#include "foundations/storage/KVTDictionaryStorage.h"

namespace KVT::SagaMap::Testing {
namespace {

using State = KVTBlockerState;

TEST_F(SagaMapFixture, TheDormantBlockerNeverStandsAnywhere) {
    Common::KVTDictionaryStorage store;
    store.SetInt("BlockerTimerState", 1);
    store.SetDateTime("BlockerUnblockTime", clock.AddHours(2));
    controller->LoadMyData(store);
    Configure(6);
    controller->ShowSagaMapElements(true);
    EXPECT_EQ(controller->GetBlockerLevel(), -1);
    EXPECT_EQ(controller->blockerTimerState(), State::NotStarted);
    for (int level = 1; level <= 31; ++level) EXPECT_FALSE(controller->IsLevelBlocked(level));
    EXPECT_FALSE(controller->ShouldActivateRewardedVideo());
    controller->OnDealCompleted(7, clock.AddHours(24));
    EXPECT_EQ(controller->blockerTimerState(), State::NotStarted);
}

TEST_F(SagaMapFixture, AnEnabledBlockerRunsItsWholeCycle) {
    Configure(3, true);
    controller->ShowSagaMapElements(true);
    EXPECT_EQ(controller->GetBlockerLevel(), 6);
    EXPECT_FALSE(controller->IsLevelBlocked(3));
    EXPECT_FALSE(controller->ShouldActivateRewardedVideo());
    // Levels 4 and 5 won; the deal leading onto 6 starts the countdown.
    controller->OnDealCompleted(5, clock.AddHours(24));
    EXPECT_TRUE(controller->ShouldActivateRewardedVideo());  // the blocker is the next level
    controller->OnDealCompleted(6, clock.AddSeconds(90061));
    EXPECT_EQ(controller->blockerTimerState(), State::InProgress);
    EXPECT_TRUE(controller->IsLevelBlocked(6));
    // The next placement shows the countdown; the blocker stays on 6.
    controller->UpdateBlockedLevel(false);
    scroller().levelBlocker()->SetUnblockTime(controller->blockerUnblockTime());
    Frames(1);
    EXPECT_EQ(controller->GetBlockerLevel(), 6);
    EXPECT_EQ(scroller().levelBlocker()->timerText(), "25:01:01");
    // The time passes while the map is shown: one unblock, then the move.
    clock = clock.AddSeconds(90061 + 5);
    Frames(40);
    EXPECT_EQ(CountSound("sagaMapBlockerBreak"), 1);
    EXPECT_EQ(controller->GetBlockerLevel(), 11);
    EXPECT_EQ(controller->blockerTimerState(), State::NotStarted);
    EXPECT_FALSE(controller->IsLevelBlocked(6));
}

TEST_F(SagaMapFixture, ACountdownOnAHiddenMapWaitsForTheMap) {
    Configure(6, true);
    controller->SetBlockerState(State::InProgress);
    controller->SetBlockerUnblockTime(clock.AddSeconds(30));
    controller->UpdateBlockedLevel(false);
    scroller().levelBlocker()->SetUnblockTime(controller->blockerUnblockTime());
    clock = clock.AddSeconds(60);
    Frames(10);  // not shown: nothing compares the time
    EXPECT_EQ(controller->blockerTimerState(), State::InProgress);
    controller->ShowSagaMapElements(true);
    Frames(1);
    EXPECT_EQ(controller->blockerTimerState(), State::NotStarted);
    EXPECT_EQ(controller->GetBlockerLevel(), 11);
}

TEST_F(SagaMapFixture, ABlockerPastTheWeeksLevelsIsRemoved) {
    Configure(27, true);
    EXPECT_EQ(controller->GetBlockerLevel(), -1);
    controller->SetBlockerEnabledForTesting(true);
    controller->OnDealCompleted(24, clock);
    controller->UpdateBlockedLevel(false);
    EXPECT_EQ(controller->GetBlockerLevel(), 26);
}

TEST_F(SagaMapFixture, StoredBlockerStatesRoundTripAndBadOnesStartOver) {
    const struct {
        std::int32_t state;
        System::DateTime time;
        State loaded;
        bool logged;
    } cases[] = {
        {1, clock.AddHours(20), State::InProgress, false},
        {2, clock.AddHours(-1), State::Completed, false},
        {9, clock.AddHours(1), State::NotStarted, true},
        {1, clock.AddHours(24 * 30), State::NotStarted, true},
    };
    for (const auto& c : cases) {
        log.errors.clear();
        Common::KVTDictionaryStorage store;
        store.SetInt("BlockerTimerState", c.state);
        store.SetDateTime("BlockerUnblockTime", c.time);
        controller->LoadMyData(store);
        EXPECT_EQ(controller->blockerTimerState(), c.loaded) << c.state;
        EXPECT_EQ(!log.errors.empty(), c.logged) << c.state;
        Common::KVTDictionaryStorage saved;
        controller->SaveMyData(saved);
        EXPECT_EQ(saved.GetInt("BlockerTimerState", -1), static_cast<int>(c.loaded));
        EXPECT_EQ(saved.GetDateTime("BlockerUnblockTime", clock),
                  c.logged ? System::DateTime{} : c.time);
    }
}

}  // namespace
}  // namespace KVT::SagaMap::Testing
