// The blocker definition of an event map: where blockers stand on both
// rules, when rewarded videos let them exist, its stored keys, the cloud
// copy and the refusal of stored values that do not read.
#include <gtest/gtest.h>

#include <vector>

#include "events/map/KVTTravelSouvenirSagaMapBlockerDefinition.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace KVT::Events {
namespace {

using State = KVTSagaMapBlockerDefinition::BlockerState;
using Mode = KVTSagaMapBlockerDefinition::BlockerExclusionMode;
using System::DateTime;

// The lambda keeps its own copy of `videos`, since the definition asks it long after this helper
// has returned; capturing by reference would leave it reading a dead parameter. State, exclusion
// mode and ranges stay at their defaults, so each test sets just what it varies.
KVTSagaMapBlockerDefinition Distance(std::int32_t d, bool videos = true) {
    KVTSagaMapBlockerDefinition b;
    b.blockerLevelsDistance = d;
    b.rewardedVideosEnabled = [videos] { return videos; };
    return b;
}

TEST(BlockerDefinitionTest, TheNextBlockerFollowsTheDistanceTheStateAndTheMapsEnd) {
    auto b = Distance(5);
    // With distance 5 the blockers stand at 1 + 5k, and the target is the first one strictly above
    // the given level: 1 and 5 both give 6, while 6 itself already gives 11.
    EXPECT_EQ(b.GetBlockerTargetLevel(1), 6);
    EXPECT_EQ(b.GetBlockerTargetLevel(5), 6);
    EXPECT_EQ(b.GetBlockerTargetLevel(6), 11);
    EXPECT_EQ(b.GetBlockerLevelsForFiniteSagaMap(20), (std::vector<std::int32_t>{6, 11, 16}));
    // The map's last level never carries a blocker: 16 is listed on a map of 20 levels but dropped
    // when the map ends at 16.
    EXPECT_EQ(b.GetBlockerLevelsForFiniteSagaMap(16), (std::vector<std::int32_t>{6, 11}));
    EXPECT_EQ(b.GetNextBlockerLevel(3, 30), 6);
    EXPECT_EQ(b.GetNextBlockerLevel(28, 30), -1);  // 31 lies past the map
    b.SetBlockerState(State::InProgress);
    // While a countdown runs, the level asked about counts as the blocker itself, so 6 answers 6
    // where the plain target would be 11. The map's end still applies: 31 on a map of 30 gives -1.
    EXPECT_EQ(b.GetNextBlockerLevel(6, 30), 6);
    EXPECT_EQ(b.GetNextBlockerLevel(31, 30), -1);
    b.excludedBlockerLevels = {{6, 8}};
    b.blockerExclusionMode = Mode::NextLevel;
    // Both ends of the range are excluded. From 3 the target would be 6; this mode moves up level
    // by level past 6, 7 and 8 to 9.
    EXPECT_EQ(b.GetBlockerTargetLevel(3), 9);
    b.blockerExclusionMode = Mode::SkipPosition;
    // The same range now costs the whole position: 6 is given up and the next step of the
    // distance, 11, is taken.
    EXPECT_EQ(b.GetBlockerTargetLevel(3), 11);
}

TEST(BlockerDefinitionTest, BlockersExistOnlyWithRewardedVideosAndATuning) {
    const struct {
        bool videos;
        std::int32_t distance;
        bool enabled;
    } cases[] = {{true, 5, true}, {false, 5, false}, {true, 0, false}, {true, -1, false}};
    for (const auto& c : cases) {
        const auto b = Distance(c.distance, c.videos);
        EXPECT_EQ(b.IsBlockerEnabled(), c.enabled) << c.videos << " " << c.distance;
        // The same switch must silence the lookup as well: from 3 the enabled case finds 6, the
        // disabled ones answer -1.
        EXPECT_EQ(b.GetNextBlockerLevel(3, 30) != -1, c.enabled);
    }
    // Without a query the ad manager answers; this game has none in tests.
    KVTSagaMapBlockerDefinition unset;
    unset.blockerLevelsDistance = 5;
    EXPECT_FALSE(unset.IsBlockerEnabled());

    KVTTravelSouvenirSagaMapBlockerDefinition s;
    s.rewardedVideosEnabled = [] { return true; };
    // The distance plays no part for this kind: it is never set here, and filling the list alone
    // turns blockers on.
    EXPECT_FALSE(s.IsBlockerEnabled());
    s.blockedLevels = {4, 9, 7, 12};
    EXPECT_TRUE(s.IsBlockerEnabled());
    // The list is followed in its stored order, not sorted: after 9 the lower 7 is passed over. 12
    // is dropped as the map's last level, though the bare target lookup below, which knows no map
    // end, still returns it.
    EXPECT_EQ(s.GetBlockerLevelsForFiniteSagaMap(12), (std::vector<std::int32_t>{4, 9}));
    EXPECT_EQ(s.GetBlockerTargetLevel(9), 12);
    EXPECT_EQ(s.GetBlockerTargetLevel(12), -1);
    EXPECT_EQ(s.GetNextBlockerLevel(4, 12), 9);
}

TEST(BlockerDefinitionTest, ALevelIsBlockedUntilItsBlockerIsCompleted) {
    auto b = Distance(5);
    EXPECT_FALSE(b.IsLevelBlocked(1));  // no blocker matches no real level
    b.SetBlockerLevel(6);
    EXPECT_TRUE(b.IsLevelBlocked(6));
    EXPECT_FALSE(b.IsLevelBlocked(5));
    b.SetBlockerState(State::InProgress);
    EXPECT_TRUE(b.IsLevelBlocked(6));
    b.SetBlockerState(State::Completed);
    EXPECT_FALSE(b.IsLevelBlocked(6));
}

TEST(BlockerDefinitionTest, TheStoredKeysRoundTripAndTheLevelIsNotSaved) {
    const DateTime t(2026, 5, 2, 10, 30, 0);
    KVTTravelSouvenirSagaMapBlockerDefinition saved;
    saved.blockerLevelsDistance = 7;
    saved.blockerExclusionMode = Mode::NextLevel;
    saved.excludedBlockerLevels = {{10, 15}, {20, 25}};
    saved.blockerTimerState = State::InProgress;
    saved.blockerUnblockTime = t;
    saved.blockedLevels = {4, 9, 7};
    saved.SetBlockerLevel(9);
    Common::KVTDictionaryStorage store;
    saved.SaveMyData(store);
    // These key names and the numbers behind the enums are the stored format, so renaming a key or
    // reordering an enum changes how existing saves are read. The fallback 0 differs from each
    // expected number, so a missing key fails the check.
    EXPECT_EQ(store.GetInt("BlockerDistance", 0), 7);
    EXPECT_EQ(store.GetInt("BlockerExclusionMode", 0), 1);
    EXPECT_EQ(store.GetString("BlockerExclusionLevels", std::nullopt), "10,15;20,25;");
    EXPECT_EQ(store.GetInt("BlockerTimerState", 0), 1);
    EXPECT_EQ(store.GetDateTime("BlockerUnblockTime", DateTime{}), t);
    EXPECT_EQ(store.GetString("BlockedDeals", std::nullopt), "4,9,7");

    KVTTravelSouvenirSagaMapBlockerDefinition loaded;
    // A level different from the saved 9 is set first, so that finding 3 after the load shows that
    // loading leaves the field alone.
    loaded.SetBlockerLevel(3);
    loaded.LoadMyData(store);
    EXPECT_EQ(loaded.blockerLevelsDistance, 7);
    EXPECT_EQ(loaded.blockerExclusionMode, Mode::NextLevel);
    EXPECT_EQ(loaded.excludedBlockerLevels, saved.excludedBlockerLevels);
    EXPECT_EQ(loaded.blockerTimerState, State::InProgress);
    EXPECT_EQ(loaded.blockerUnblockTime, t);
    EXPECT_EQ(loaded.blockedLevels, saved.blockedLevels);
    EXPECT_EQ(loaded.blockerLevel, 3);

    // An empty store gives the defaults.
    Common::KVTDictionaryStorage empty;
    KVTTravelSouvenirSagaMapBlockerDefinition fresh;
    // The list starts filled to show that a missing key clears old contents instead of keeping
    // them.
    fresh.blockedLevels = {1};
    fresh.LoadMyData(empty);
    EXPECT_EQ(fresh.blockerLevelsDistance, -1);
    EXPECT_TRUE(fresh.excludedBlockerLevels.empty());
    EXPECT_TRUE(fresh.blockedLevels.empty());
    EXPECT_EQ(fresh.blockerTimerState, State::NotStarted);
}

TEST(BlockerDefinitionTest, StoredValuesThatDoNotReadAreRefusedPieceByPiece) {
    Common::KVTDictionaryStorage store;
    store.SetInt("BlockerDistance", 5);
    store.SetInt("BlockerExclusionMode", 9);
    store.SetString("BlockerExclusionLevels", "10;abc,5;7,8,9");
    store.SetInt("BlockerTimerState", 42);
    store.SetDateTime("BlockerUnblockTime", DateTime(2026, 1, 1));
    store.SetString("BlockedDeals", "4,x,12");
    KVT::Testing::LogCapture log;
    KVTTravelSouvenirSagaMapBlockerDefinition b;
    b.LoadMyData(store);
    EXPECT_EQ(b.blockerLevelsDistance, 5);
    EXPECT_EQ(b.blockerExclusionMode, Mode::SkipPosition);
    // Ranges are judged one by one: "10" has too few numbers and "7,8,9" too many, so both go,
    // while "abc,5" has the right shape and stays with its unreadable start as 0.
    EXPECT_EQ(b.excludedBlockerLevels,
              (std::vector<KVTSagaMapBlockerDefinition::BlockerExcludeRange>{{0, 5}}));
    EXPECT_EQ(b.blockerTimerState, State::NotStarted);
    // The stored time is itself readable, but it is not kept once the state beside it has been
    // refused.
    EXPECT_EQ(b.blockerUnblockTime, DateTime{});
    // In this list an unreadable entry is left out, not turned into 0 as in a range, so no blocker
    // appears at a level 0.
    EXPECT_EQ(b.blockedLevels, (std::vector<std::int32_t>{4, 12}));
    // A lower bound, so that extra log lines do not break the test.
    EXPECT_GE(log.errors.size(), 4u);
}

TEST(BlockerDefinitionTest, TheCloudCopyWinsOnlyOverARunningLocalCountdown) {
    const DateTime t(2026, 5, 2, 10, 0, 0);
    KVTSagaMapBlockerDefinition local, cloud;
    local.blockerTimerState = State::InProgress;
    local.blockerUnblockTime = t;
    cloud.blockerTimerState = State::InProgress;
    cloud.blockerUnblockTime = t.AddMinutes(-5);
    cloud.blockerLevelsDistance = 9;
    EXPECT_TRUE(KVTSagaMapBlockerDefinition::ShouldUseCloudBlocker(local, cloud));
    local.CopyFromCloudBlocker(cloud);
    EXPECT_EQ(local.blockerUnblockTime, cloud.blockerUnblockTime);
    EXPECT_EQ(local.blockerLevelsDistance, -1);  // only the state and time come over
    local.blockerTimerState = State::Completed;
    EXPECT_FALSE(KVTSagaMapBlockerDefinition::ShouldUseCloudBlocker(local, cloud));
    // The copy constructor keeps every field and its own list.
    auto copy = Distance(5);
    copy.excludedBlockerLevels = {{1, 2}};
    KVTSagaMapBlockerDefinition other(copy);
    // Clearing the source after the copy tells a separate list from a shared one, which would now
    // be empty in both.
    copy.excludedBlockerLevels.clear();
    EXPECT_EQ(other.excludedBlockerLevels.size(), 1u);
    EXPECT_EQ(other.blockerLevelsDistance, 5);
}

}  // namespace
}  // namespace KVT::Events
