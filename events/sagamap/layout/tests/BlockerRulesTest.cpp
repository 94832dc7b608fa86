// Blocker placement, the stored state's check, the countdown text and the
// zero-time event that fires once per unblock time.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "events/sagamap/layout/KVTSagaMapBlockerRules.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace KVT::SagaMap {
namespace {

using Mode = KVTBlockerExclusionMode;
using System::DateTime;

// Without ranges the target is the first position 1 + k * distance strictly above the highest
// level: at distance 5, level 5 gives 6 and level 6 gives 11. When 6 falls in the range 6 to 8,
// SkipPosition adds whole distances until it is out (11), while NextLevel takes the level after
// the range's end (9).
TEST(BlockerRulesTest, TargetsFollowTheDistanceAndTheExclusionWalk) {
    const struct {
        std::int32_t highest, distance;
        Mode mode;
        std::vector<KVTBlockerRange> ranges;
        // -1 means there is no target, as with a distance of 0.
        std::int32_t target;
    } cases[] = {
        {1, 5, Mode::SkipPosition, {}, 6},
        {5, 5, Mode::SkipPosition, {}, 6},
        {6, 5, Mode::SkipPosition, {}, 11},
        {10, 5, Mode::SkipPosition, {}, 11},
        {3, 5, Mode::SkipPosition, {{6, 8}}, 11},
        {3, 5, Mode::NextLevel, {{6, 8}}, 9},
        // The walk never looks back at a range it passed.
        {3, 5, Mode::SkipPosition, {{11, 12}, {6, 8}}, 11},
        {3, 5, Mode::SkipPosition, {{6, 8}, {11, 12}}, 16},
        {3, 5, Mode::SkipPosition, {{6, 6}, {11, 11}}, 16},
        {3, 5, Mode::SkipPosition, {{11, 11}, {6, 6}}, 11},
        // A range ending on a position hands on to the very next one.
        {3, 5, Mode::SkipPosition, {{6, 10}}, 11},
        {3, 5, Mode::SkipPosition, {{4, 15}}, 16},
        {12, 4, Mode::SkipPosition, {{13, 16}}, 17},
        {3, 5, static_cast<Mode>(7), {{6, 8}}, 6},  // an unknown mode leaves it
        // A range reaching the 32-bit end saturates instead of wrapping.
        {3,
         5,
         Mode::SkipPosition,
         {{6, std::numeric_limits<std::int32_t>::max()}},
         std::numeric_limits<std::int32_t>::max()},
        {3, 0, Mode::SkipPosition, {}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetBlockerTargetLevel(c.highest, c.distance, c.mode, c.ranges), c.target)
            << "highest " << c.highest << " ranges " << c.ranges.size();
}

TEST(BlockerRulesTest, TheListRuleTakesTheFirstListedLevelAbove) {
    // 9 is listed before 7 on purpose: above 4 the answer is 9 although 7 is nearer, so list order
    // decides and not the smallest difference.
    const std::vector<std::int32_t> list{4, 9, 7, 12};
    EXPECT_EQ(GetBlockerTargetLevelFromList(1, list), 4);
    EXPECT_EQ(GetBlockerTargetLevelFromList(4, list), 9);
    EXPECT_EQ(GetBlockerTargetLevelFromList(9, list), 12);
    EXPECT_EQ(GetBlockerTargetLevelFromList(12, list), -1);
    EXPECT_EQ(GetBlockerTargetLevelFromList(1, {}), -1);
}

// A map's size and blocker rule, and the levels it blocks.
struct FiniteMapCase {
    std::int32_t total, distance;
    Mode mode;
    std::vector<KVTBlockerRange> ranges;
    // Compared as a whole vector, so the order counts too; an empty one means the map has no
    // blocker.
    std::vector<std::int32_t> levels;
};

// The walk goes on from wherever a blocker ended up: with NextLevel and the range 6 to 8, 6 moves
// to 9 and the next ones are 14 and 19, not 11 and 16.
TEST(BlockerRulesTest, AFiniteMapListsEveryBlockerButItsLastLevel) {
    const FiniteMapCase cases[] = {
        {20, 5, Mode::SkipPosition, {}, {6, 11, 16}},
        {16, 5, Mode::SkipPosition, {}, {6, 11}},  // 16 is the last level
        {5, 5, Mode::SkipPosition, {}, {}},
        {20, 5, Mode::NextLevel, {{6, 8}}, {9, 14, 19}},
        {20, 5, Mode::SkipPosition, {{6, 8}}, {11, 16}},
        // Only the first range holding a position applies in one step.
        {30, 5, Mode::SkipPosition, {{6, 6}, {11, 11}}, {11, 16, 21, 26}},
        {20, 0, Mode::SkipPosition, {}, {}},
        {20, -3, Mode::SkipPosition, {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetBlockerLevelsForFiniteSagaMap(c.total, c.distance, c.mode, c.ranges), c.levels)
            << "total " << c.total << " ranges " << c.ranges.size();
    // The list rule keeps the listed levels inside the map that rise.
    const std::vector<std::int32_t> list{4, 9, 7, 12};
    // 7 is dropped because it does not rise above 9, and 12 because it is the last level of this
    // map.
    EXPECT_EQ(GetBlockerLevelsFromListForFiniteSagaMap(12, list),
              (std::vector<std::int32_t>{4, 9}));
    // 0 and -2 lie below the first level, and the second 5 does not rise above the first.
    EXPECT_EQ(GetBlockerLevelsFromListForFiniteSagaMap(30, std::vector<std::int32_t>{0, -2, 5, 5}),
              (std::vector<std::int32_t>{5}));
}

// Each expected level is what the next-blocker rule gives from the one before. With NextLevel and
// the range 6 to 8, 6 moves to 9, and the first regular position above 9 is 11, then 16. For 10
// levels at distance 3 with 4 to 10 excluded, the position goes 4, 7, 10, 13 and so leaves the map
// without a blocker.
TEST(BlockerRulesTest, TheLevelsAMapBlocksAreThoseTheNextBlockerRuleReaches) {
    const FiniteMapCase cases[] = {
        {20, 5, Mode::SkipPosition, {}, {6, 11, 16}},
        {16, 5, Mode::SkipPosition, {}, {6, 11, 16}},  // a blocker can stand on the last level
        // After the moved blocker the rule goes back to its regular places.
        {20, 5, Mode::NextLevel, {{6, 8}}, {9, 11, 16}},
        {20, 5, Mode::SkipPosition, {{6, 8}}, {11, 16}},
        // Skipping out of a range that runs to the end leaves no blocker in
        // it (the finite walk keeps 29 here).
        {30, 4, Mode::SkipPosition, {{25, 30}}, {5, 9, 13, 17, 21}},
        {10, 3, Mode::SkipPosition, {{4, 10}}, {}},
        {20, 0, Mode::SkipPosition, {}, {}},
        {20, -3, Mode::SkipPosition, {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetLevelsBlockedOnFiniteSagaMap(c.total, c.distance, c.mode, c.ranges), c.levels)
            << "total " << c.total << " distance " << c.distance;
}

// The state picks the starting point: a blocker in progress stands on the highest level itself,
// here 6, while a completed one at the same level already points to the next position, 11. A
// target past the total, a disabled blocker and a distance of 0 all give -1.
TEST(BlockerRulesTest, PlacementStandsOnTheRunningLevelAndNeverBeyondTheMap) {
    const struct {
        std::int32_t highest, total;
        KVTBlockerState state;
        bool enabled;
        std::int32_t distance, level;
    } cases[] = {
        {3, 30, KVTBlockerState::NotStarted, true, 5, 6},
        {6, 30, KVTBlockerState::InProgress, true, 5, 6},  // waits where the player is
        {6, 30, KVTBlockerState::Completed, true, 5, 11},
        {28, 30, KVTBlockerState::NotStarted, true, 5, -1},  // 31 lies past the map
        {3, 30, KVTBlockerState::NotStarted, false, 5, -1},  // this game's setting
        {3, 30, KVTBlockerState::NotStarted, true, 0, -1},
    };
    for (const auto& c : cases) {
        // These values go in by position and must follow the member order of
        // KVTBlockerPlacementInput; the next test sets its members by name.
        KVTBlockerPlacementInput in{c.highest, c.total,    c.state,
                                    c.enabled, c.distance, KVTBlockerExclusionMode::SkipPosition,
                                    {},        false,      {}};
        EXPECT_EQ(BlockerLevelFor(in), c.level) << c.highest << " enabled " << c.enabled;
    }
}

// From 9 the target is 12 even though that is the last of the 12 levels;
// GetBlockerLevelsFromListForFiniteSagaMap leaves the same level out. A blocker in progress stays
// on the highest level as long as the map has it.
TEST(BlockerRulesTest, TheListPlacementTargetsTheNextListedLevel) {
    const std::vector<std::int32_t> list{4, 9, 7, 12};
    const struct {
        std::int32_t highest;
        KVTBlockerState state;
        std::vector<std::int32_t> levels;
        std::int32_t level;
    } cases[] = {
        {9, KVTBlockerState::NotStarted, list, 12},
        {12, KVTBlockerState::NotStarted, list, -1},
        {4, KVTBlockerState::InProgress, list, 4},
        {13, KVTBlockerState::InProgress, list, -1},  // past the map's 12 levels
        {1, KVTBlockerState::NotStarted, {}, -1},     // an empty list blocks nothing
    };
    for (const auto& c : cases) {
        KVTBlockerPlacementInput in;
        in.highestLevel = c.highest;
        in.numTotalLevels = 12;
        in.state = c.state;
        in.enabled = true;
        // Makes blockedLevels decide the target; the distance and the exclusion mode are left at
        // their defaults.
        in.explicitList = true;
        in.blockedLevels = c.levels;
        EXPECT_EQ(BlockerLevelFor(in), c.level) << c.highest;
    }
}

// The cloud's blocker counts only while the local one is in progress. It then wins if it is in any
// other state, whatever its time, or if it is also in progress and ends strictly earlier: one
// second earlier is enough, an equal time keeps the local one.
TEST(BlockerRulesTest, ACloudBlockerReplacesOnlyARunningLocalOne) {
    const DateTime t(2026, 3, 1, 12, 0, 0);
    using S = KVTBlockerState;
    const struct {
        S local;
        DateTime localTime;
        S cloud;
        DateTime cloudTime;
        bool use;
    } cases[] = {
        {S::NotStarted, t, S::InProgress, t.AddHours(-1), false},
        {S::Completed, t, S::InProgress, t.AddHours(-1), false},
        {S::InProgress, t, S::Completed, t.AddHours(5), true},
        {S::InProgress, t, S::NotStarted, t, true},
        {S::InProgress, t, S::InProgress, t.AddSeconds(-1), true},
        {S::InProgress, t, S::InProgress, t, false},
        {S::InProgress, t, S::InProgress, t.AddHours(1), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShouldUseCloudBlocker({c.local, c.localTime}, {c.cloud, c.cloudTime}), c.use)
            << static_cast<int>(c.local) << " " << static_cast<int>(c.cloud);
}

TEST(BlockerRulesTest, StoredRangesAndListsReadPieceByPiece) {
    const std::vector<KVTBlockerRange> two{{10, 15}, {20, 25}};
    // The range separator also follows the last range, so one range still ends in ';'. Reading
    // accepts the text with or without that last separator.
    EXPECT_EQ(FormatBlockerExcludeRanges(two), "10,15;20,25;");
    EXPECT_EQ(FormatBlockerExcludeRanges({}), "");
    EXPECT_EQ(FormatBlockerExcludeRanges(two, '-', '|'), "10-15|20-25|");
    // In "10;abc,5;7,8,9" the first part has one number and the last has three, so both are
    // dropped, and only the middle part gives a range, 0 to 5. Empty parts give no range but are
    // logged, while a wholly empty text is read silently.
    const struct {
        const char* text;
        std::vector<KVTBlockerRange> ranges;
        // Whether at least one error is logged; the number of errors is not checked.
        bool logs;
    } cases[] = {
        {"10,15;20,25;", two, false},
        {"10,15;20,25", two, false},
        {"", {}, false},
        {"10;abc,5;7,8,9", {{0, 5}}, true},  // a part that is no number reads as 0
        {";;", {}, true},
        {" 3 , 4 ;", {{3, 4}}, false},
        {"99999999999,2;", {{0, 2}}, true},  // beyond 32 bits
    };
    for (const auto& c : cases) {
        // A capture per case keeps an error logged by one text from counting for the next.
        KVT::Testing::LogCapture log;
        EXPECT_EQ(ParseBlockerExcludeRanges(c.text), c.ranges) << c.text;
        EXPECT_EQ(!log.errors.empty(), c.logs) << c.text;
    }
    EXPECT_EQ(ParseBlockerExcludeRanges(FormatBlockerExcludeRanges(two)), two);

    const std::vector<std::int32_t> levels{4, 9, 7};
    EXPECT_EQ(FormatBlockedLevels(levels), "4,9,7");
    EXPECT_EQ(ParseBlockedLevels("4,9,7"), levels);
    KVT::Testing::LogCapture log;
    // Unlike in the ranges, an entry that is no whole number is dropped instead of read as 0: "x",
    // the empty entry and "3.5" go, with one error each. The -2 stays, since reading does not
    // check that a level can exist.
    EXPECT_EQ(ParseBlockedLevels("4,x,,12,3.5,-2"), (std::vector<std::int32_t>{4, 12, -2}));
    EXPECT_EQ(log.errors.size(), 3u);
    EXPECT_TRUE(ParseBlockedLevels("").empty());
}

TEST(BlockerRulesTest, RemoteTuningReplacesTheAssetOnlyWhenItSaysSomething) {
    // A remote distance of 0 counts as not set, and with false as the first argument even a remote
    // 8 is ignored.
    EXPECT_EQ(ChooseBlockerLevelsDistance(true, 0, 5), 5);
    EXPECT_EQ(ChooseBlockerLevelsDistance(true, 5, 5), 5);
    EXPECT_EQ(ChooseBlockerLevelsDistance(true, 8, 5), 8);
    EXPECT_EQ(ChooseBlockerLevelsDistance(false, 8, 5), 5);
    const std::vector<KVTBlockerRange> asset{{6, 8}}, remote{{1, 2}}, empty;
    // Comparing data() shows which list was handed back, not just equal contents. The result
    // points into the caller's vector, so that vector has to outlive it. An empty remote list is
    // treated like a missing one.
    EXPECT_EQ(ChooseBlockerExcludeRanges(true, &empty, asset).data(), asset.data());
    EXPECT_EQ(ChooseBlockerExcludeRanges(true, nullptr, asset).data(), asset.data());
    EXPECT_EQ(ChooseBlockerExcludeRanges(true, &remote, asset).data(), remote.data());
    EXPECT_EQ(ChooseBlockerExcludeRanges(false, &remote, asset).data(), asset.data());
}

// The last argument, 24.0, is the longest time in hours that an unblock time may lie ahead:
// exactly 24 hours is kept, 25 is not. A time already past is fine. An entry that fails either
// check loses both its state and its time and is logged.
TEST(BlockerRulesTest, StoredStatesOutsideTheRulesStartOver) {
    const DateTime now(2026, 3, 1);
    const struct {
        std::int32_t state;
        DateTime time;
        KVTBlockerState expectState;
        bool keepsTime, logs;
    } cases[] = {
        {1, now.AddHours(23), KVTBlockerState::InProgress, true, false},
        {2, now.AddHours(-3), KVTBlockerState::Completed, true, false},
        {1, now.AddHours(24), KVTBlockerState::InProgress, true, false},  // the longest allowed
        {1, now.AddHours(25), KVTBlockerState::NotStarted, false, true},
        {7, now, KVTBlockerState::NotStarted, false, true},
        {-1, now, KVTBlockerState::NotStarted, false, true},
    };
    for (const auto& c : cases) {
        KVT::Testing::LogCapture log;
        const auto r = RestoreStoredBlocker(c.state, c.time, now, 24.0);
        EXPECT_EQ(r.state, c.expectState) << c.state;
        // A refused entry must come back with a default DateTime, not with the stored time next to
        // a reset state.
        EXPECT_EQ(r.unblockTime, c.keepsTime ? c.time : DateTime{}) << c.state;
        EXPECT_EQ(!log.errors.empty(), c.logs) << c.state;
    }
}

// Hours do not roll over into days: 90061 is 25 * 3600 + 60 + 1, so it reads 25:01:01, and 100
// hours simply take a third digit. Fractions are cut, not rounded (59.9 shows 59), and negative
// time shows zeros.
TEST(BlockerRulesTest, CountdownReadsHoursMinutesSeconds) {
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{90061, "25:01:01"}, {59, "00:00:59"},      {59.9, "00:00:59"},  {-4, "00:00:00"},
                 {0, "00:00:00"},     {360000, "100:00:00"}, {3725.9, "01:02:05"}};
    for (const auto& c : cases) {
        std::string out;
        AppendCountdown(c.seconds, out);
        EXPECT_EQ(out, c.text) << c.seconds;
    }
}

TEST(BlockerRulesTest, TheZeroEventFiresOncePerUnblockTime) {
    // One latch serves the whole test, so each expectation depends on the calls before it and
    // their order matters.
    KVTBlockerZeroLatch latch;
    const DateTime t(2026, 3, 1, 12, 0, 0);
    EXPECT_FALSE(latch.ShouldFire(t, t.AddSeconds(-1)));
    // The event is due at the unblock time itself, not only after it.
    EXPECT_TRUE(latch.ShouldFire(t, t));
    for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(latch.ShouldFire(t, t.AddSeconds(frame)));
    // A time long past still fires, once.
    const DateTime past = t.AddHours(-48);
    // This time is earlier than the one that has just fired, so the latch has to react to a
    // different time, not only to a later one.
    EXPECT_TRUE(latch.ShouldFire(past, t));
    EXPECT_FALSE(latch.ShouldFire(past, t));
    // A new unblock time arms it again.
    EXPECT_TRUE(latch.ShouldFire(t.AddHours(1), t.AddHours(2)));
}

}  // namespace
}  // namespace KVT::SagaMap
