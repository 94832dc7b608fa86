/*
 * Pins down how score ranges are parsed and picked, how a bot's crown target is drawn from them,
 * and how that target becomes the crowns shown during a six-day race. The tracker tests need no
 * running event: they pass in the start, the present time and the end, with a seeded random
 * source. IsReadyToRunScoreUpdate may first change the target, by throttling or by retargeting a
 * rival, and RunScoreUpdate then works out the shown crowns and draws the wait until the next
 * update. The tests call the two apart, so each effect shows alone. The last ones cover the choice
 * between a local and a cloud copy, and saving.
 */
#include <gtest/gtest.h>

#include <set>

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionParticipant.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionProgressArchive.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScoreRanges.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScoreTracker.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace TBX::DynamicEvent::PodiumCompetition {
namespace {

using KVT::Common::KVTRandom;
using KVT::System::DateTime;
using Tracker = TBXPodiumCompetitionScoreTracker;

const DateTime kStart(2026, 6, 15, 0, 0, 0);
const DateTime kEnd = kStart.AddDays(6);
// Turns a share of the race into a time: 0.25 of the 8,640 minutes is 2,160, which is Tuesday at
// noon.
DateTime AtFraction(double p) {
    return kStart.AddMinutes(p * 6 * 24 * 60);
}

// A player standing at a rank with a crown count, for the trackers.
struct Standing {
    // Both participants are given this archive's address, so it is declared before them and a
    // Standing should not be copied. The player's crowns are set here, the rank on the participant
    // itself.
    TBXPodiumCompetitionProgressArchive archive;
    TBXPodiumCompetitionParticipantHuman human{0, &archive};
    TBXPodiumCompetitionParticipantBot bot{1, &archive};
    Standing(int rank, int crowns) {
        human.rank = rank;
        archive.collectionAmount = crowns;
    }
};

// Rows are split at % and their fields at &, in the order average bound, minimum, maximum. The
// text "2&0&10%1&0&20" has a good first row, yet the falling average in the second leaves no rows
// at all.
TEST(CrownRaceRanges, OverrideRowsAreCheckedInOrderAndTheFirstFaultRejectsAll) {
    struct Case {
        const char* text;
        const char* message;  // none: accepted
        std::size_t rows;
    };
    // The expected message shows which check comes first: "1&5&abc" counts as a fault of the
    // minimum, while "1&0&abc", whose minimum is 0, gets as far as the fault of the maximum.
    const Case cases[] = {
        {"1&0&2500%2&0&5500%99&0&15000", nullptr, 3},
        {"5&0&100", nullptr, 1},
        {"1&0&10%1&0&20", nullptr, 2},  // equal bounds are allowed
        {"1&0", "Bot Range Target: & is not formatted properly ", 0},
        {"2&0&10%1&0&20", "Bot Range Target: Avg must be ascending ", 0},
        {"x&0&10", "Bot Range Target: Avg must be ascending ", 0},
        {"-1&0&10", "Bot Range Target: Avg must be ascending ", 0},
        {"1&-5&10", "Bot Range Target: Min is not formatted properly ", 0},
        {"1&50&10", "Bot Range Target: Min is not formatted properly ", 0},
        {"1&5&abc", "Bot Range Target: Min is not formatted properly ", 0},
        {"1&0&abc", "Bot Range Target: Max is not formatted properly ", 0},
        {"1&0&0", "Bot Range Target: Max is not formatted properly ", 0},
        {"1&0&99999999999", "Bot Range Target: Max is not formatted properly ", 0},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps one case's errors from satisfying or failing the next.
        KVT::Testing::LogCapture log;
        const auto rows = CalculateOverrideTargetScoreRanges(c.text);
        EXPECT_EQ(rows.size(), c.rows) << c.text;
        if (c.message) {
            EXPECT_TRUE(log.Contains(std::string(c.message) + c.text)) << c.text << log.All();
            EXPECT_EQ(GetScoreRanges(c.text), defaultScoreRanges()) << c.text;
        } else {
            EXPECT_TRUE(log.errors.empty()) << c.text;
        }
    }
    // Empty text means there is no override, so the default table is used without an error, unlike
    // the rejected texts above.
    KVT::Testing::LogCapture log;
    EXPECT_EQ(GetScoreRanges(""), defaultScoreRanges());
    EXPECT_TRUE(log.errors.empty());
}

TEST(CrownRaceRanges, TheFirstRowAboveTheAverageIsChosen) {
    const auto& table = defaultScoreRanges();
    // A row's bound is exclusive: 3.99 still gets the row ending at 12000, but 4.0 moves on to the
    // one ending at 15000.
    EXPECT_EQ(ChooseScoreRange(table, 0.0f).rangeMax, 2500);
    EXPECT_EQ(ChooseScoreRange(table, 1.0f).rangeMax, 5500);
    EXPECT_EQ(ChooseScoreRange(table, 3.99f).rangeMax, 12000);
    EXPECT_EQ(ChooseScoreRange(table, 4.0f).rangeMax, 15000);
    // An average beyond every bound gets the last row instead of none, as does 50 below in a table
    // whose only bound is 5.
    EXPECT_EQ(ChooseScoreRange(table, 1e30f).rangeMax, 15000);
    const auto single = GetScoreRanges("5&0&100");
    for (float average : {0.0f, 5.0f, 50.0f})
        EXPECT_EQ(ChooseScoreRange(single, average).rangeMax, 100);
    EXPECT_EQ(ChooseScoreRange({}, 1.0f), TargetScoreRange{});
}

// Bots 1 to 14 are generated one after another, each being told of the trackers before it. The
// limits checked are shares of the maximum of 15000: a third for bots 1 to 6, two thirds for 7 to
// 9 and a tenth for the rival, bot 10. Forty seeds make it unlikely that a wrong band passes by
// luck.
TEST(CrownRaceTracker, BotNumbersDrawTargetsInTheirBandWithoutRepeats) {
    for (int seed = 1; seed <= 40; ++seed) {
        KVTRandom random(seed);
        std::vector<std::unique_ptr<Tracker>> field;
        // Plain pointers to trackers that `field` owns; they stay valid when that vector grows,
        // because the trackers are held through unique_ptr.
        std::vector<const Tracker*> previous;
        for (int bot = 1; bot <= 14; ++bot) {
            auto tracker = std::make_unique<Tracker>();
            tracker->Generate(kStart, bot, previous, 0, 15000, random);
            const int t = tracker->scoreTarget;
            if (bot <= 3) {
                EXPECT_LT(t, 5000);
            }
            if (bot >= 4 && bot <= 6) {
                EXPECT_GE(t, 5000);
            }
            if (bot >= 7 && bot <= 9) {
                EXPECT_GE(t, 10000);
            }
            if (bot == 10) {
                EXPECT_TRUE(tracker->isRival);
                EXPECT_LT(t, 1500);
                EXPECT_EQ(tracker->rivalStartingRangeMax, 15000);
                EXPECT_EQ(tracker->lastRivalScoreRetargetTimestamp, kStart);
            }
            // The milestone lies in the middle half of the race and is no higher than the target,
            // so the crowns need not fall to reach the target.
            if (!tracker->isRival) {
                EXPECT_GE(tracker->midEventMilestoneDurationPercentage, 0.25f);
                EXPECT_LE(tracker->midEventMilestoneDurationPercentage, 0.75f);
                EXPECT_LE(tracker->midEventMilestoneScore, t);
            }
            // The pointer has to be taken before the move below, which leaves `tracker` empty.
            previous.push_back(tracker.get());
            field.push_back(std::move(tracker));
        }
        std::set<int> targets;
        for (const auto& t : field) targets.insert(t->scoreTarget);
        EXPECT_EQ(targets.size(), field.size()) << "seed " << seed;
    }
}

// From 40 to 40 there is a single value to draw, and the second tracker is told that the first
// already has it. Each new draw would clash again, so the search for a free target must be limited
// and accept the duplicate in the end.
TEST(CrownRaceTracker, AnEmptySpanGivesItsBoundAndTheTenthDrawStands) {
    KVTRandom random(3);
    Tracker first, second;
    first.Generate(kStart, 1, {}, 40, 40, random);
    second.Generate(kStart, 2, {&first}, 40, 40, random);
    EXPECT_EQ(first.scoreTarget, 40);
    EXPECT_EQ(second.scoreTarget, 40);
}

TEST(CrownRaceTracker, ShownCrownsFollowTheMilestoneThenTheTargetLine) {
    KVTRandom random(5);
    Standing standing(1, 0);
    Tracker tracker;
    // A quarter of the race is half way to a milestone at 0.5, so 300 * 0.25 / 0.5 = 150 crowns
    // show. Past the milestone the count is 1000 * 0.75 = 750, on the line from zero to the
    // target; a line from the milestone to the target would give 650.
    tracker.scoreTarget = 1000;
    tracker.midEventMilestoneScore = 300;
    tracker.midEventMilestoneDurationPercentage = 0.5f;
    // Before the milestone: the milestone's share; after: the target line.
    EXPECT_EQ(tracker.RunScoreUpdate(kStart, AtFraction(0.25), kEnd, standing.bot, random), 150);
    EXPECT_EQ(tracker.RunScoreUpdate(kStart, AtFraction(0.75), kEnd, standing.bot, random), 750);
    // A computed 19 shows as 0, 20 as 20.
    tracker.midEventMilestoneScore = 0;
    // With the milestone at the very start, the end of the race lies past it and the whole target
    // is projected, which leaves only the smallest shown count to test.
    tracker.midEventMilestoneDurationPercentage = 0.0f;
    tracker.scoreTarget = 19;
    EXPECT_EQ(tracker.RunScoreUpdate(kStart, kEnd, kEnd, standing.bot, random), 0);
    tracker.scoreTarget = 20;
    EXPECT_EQ(tracker.RunScoreUpdate(kStart, kEnd, kEnd, standing.bot, random), 20);
    EXPECT_EQ(tracker.GetProjectedScore(0.0), 0);
    EXPECT_EQ(tracker.GetProjectedScore(1.0), 20);
}

TEST(CrownRaceTracker, TheNextUpdateIsDrawnWithinItsBoundsAndNeverNearTheEnd) {
    KVTRandom random(9);
    Standing standing(1, 0);
    Tracker tracker;
    // The wait is random, so fifty draws are checked against an inclusive lower bound of an hour
    // and an exclusive upper bound of twelve hours.
    for (int i = 0; i < 50; ++i) {
        tracker.RunScoreUpdate(kStart, kStart, kEnd, standing.bot, random);
        EXPECT_GE(tracker.nextScheduledScoreUpdateMinutes, 60);
        EXPECT_LT(tracker.nextScheduledScoreUpdateMinutes, 720);
    }
    // 80 minutes left: the draw's upper bound (50) is below 60, so 60.
    tracker.RunScoreUpdate(kStart, kEnd.AddMinutes(-80), kEnd, standing.bot, random);
    // The upper bound of 50 is the 80 minutes left less the closing 30, in which nothing is
    // updated.
    EXPECT_EQ(tracker.nextScheduledScoreUpdateMinutes, 60);
    tracker.RunScoreUpdate(kStart, kEnd.AddMinutes(-30), kEnd, standing.bot, random);
    // With only the closing half hour left, the largest int stands for no further update, since
    // the race ends long before such a wait is over.
    EXPECT_EQ(tracker.nextScheduledScoreUpdateMinutes, 2147483647);
}

// Asking whether an update is due can itself change the target. The first block takes an ordinary
// tracker through throttling, which depends on the player's rank and the time; the second takes a
// rival through a retarget, which follows the player's crowns.
TEST(CrownRaceTracker, ReadinessThrottlesLaggingPlayersOnceAndRetargetsRivals) {
    KVTRandom random(11);
    {
        // Rank 10 never throttles; rank 11 in the second half does, once.
        Standing standing(10, 0);
        Tracker tracker;
        tracker.scoreTarget = 1000;
        EXPECT_TRUE(tracker.IsReadyToRunScoreUpdate(kStart, AtFraction(0.6), kEnd, standing.human,
                                                    standing.bot, random));
        EXPECT_FALSE(tracker.didRunThrottling);
        standing.human.rank = 11;
        tracker.IsReadyToRunScoreUpdate(kStart, AtFraction(0.5), kEnd, standing.human, standing.bot,
                                        random);
        EXPECT_FALSE(tracker.didRunThrottling);  // only past the half
        tracker.IsReadyToRunScoreUpdate(kStart, AtFraction(0.6), kEnd, standing.human, standing.bot,
                                        random);
        EXPECT_TRUE(tracker.didRunThrottling);
        // proj = ceil(1000 * 0.6) = 600; 600 + floor(400 * 0.5) = 800.
        EXPECT_EQ(tracker.scoreTarget, 800);
        // Without the flag a second throttle would lower the target again: ceil(800 * 0.7) = 560,
        // and 560 + floor(240 * 0.5) = 680. Staying at 800 shows that it happens once.
        tracker.IsReadyToRunScoreUpdate(kStart, AtFraction(0.7), kEnd, standing.human, standing.bot,
                                        random);
        EXPECT_EQ(tracker.scoreTarget, 800);
    }
    {
        // A rival given more than its starting maximum moves three quarters of the way.
        Standing standing(1, 20000);  // c is 18,000 to 22,000
        Tracker rival;
        rival.isRival = true;
        rival.rivalStartingRangeMax = 15000;
        // Even the lowest draw of c, 18,000, is above the starting maximum of 15000, so the
        // three-quarter step applies whatever the seed gives.
        rival.scoreTarget = 1000;
        rival.lastRivalScoreRetargetTimestamp = kStart;
        const DateTime now = AtFraction(0.25);
        rival.IsReadyToRunScoreUpdate(kStart, now, kEnd, standing.human, standing.bot, random);
        // The target being replaced is kept here, next to the time of the change.
        EXPECT_EQ(rival.lastRivalScoreTarget, 1000);
        EXPECT_EQ(rival.lastRivalScoreRetargetTimestamp, now);
        const int proj = 250;  // ceil(1000 * 0.25)
        // In numbers the new target lies between 250 + 13312 = 13562 and 250 + 16312 + 1 = 16563;
        // the extra 1 allows for the fraction that the integer division here drops.
        EXPECT_GE(rival.scoreTarget, proj + (18000 - proj) * 3 / 4);
        EXPECT_LE(rival.scoreTarget, proj + (22000 - proj) * 3 / 4 + 1);
        // Not again within 360 minutes.
        const int target = rival.scoreTarget;
        // Exactly 360 minutes is still too soon, so the wait has to be exceeded and not just
        // reached.
        rival.IsReadyToRunScoreUpdate(kStart, now.AddMinutes(360), kEnd, standing.human,
                                      standing.bot, random);
        EXPECT_EQ(rival.scoreTarget, target);
    }
}

TEST(CrownRaceTracker, NothingChangesInTheLastHalfHour) {
    KVTRandom random(13);
    // Rank 12 this late is a standing that throttles an ordinary tracker, and the crowns give a
    // rival something to follow, so an unchanged tracker is down to the time alone.
    Standing standing(12, 500);
    Tracker rival;
    rival.isRival = true;
    rival.rivalStartingRangeMax = 15000;
    rival.scoreTarget = 1000;
    const Tracker before = rival;
    // The closing period includes the moment with exactly 30 minutes left, and times at or after
    // the end count as well.
    for (DateTime now : {kEnd.AddMinutes(-30), kEnd, kEnd.AddDays(1)}) {
        EXPECT_FALSE(
            rival.IsReadyToRunScoreUpdate(kStart, now, kEnd, standing.human, standing.bot, random));
        EXPECT_EQ(rival.scoreTarget, before.scoreTarget);
        EXPECT_FALSE(rival.didRunThrottling);
        EXPECT_EQ(rival.lastRivalScoreRetargetTimestamp, before.lastRivalScoreRetargetTimestamp);
    }
}

TEST(CrownRaceTracker, ReadyWhenNeverUpdatedOrWhenTheWaitHasPassed) {
    KVTRandom random(17);
    Standing standing(1, 0);
    Tracker tracker;
    const DateTime now = AtFraction(0.2);
    // A new tracker has the default time as its last update, which makes it ready at once without
    // a wait having been drawn.
    EXPECT_TRUE(
        tracker.IsReadyToRunScoreUpdate(kStart, now, kEnd, standing.human, standing.bot, random));
    tracker.lastScoreUpdateTimestamp = now;
    // The wait is inclusive: 99 minutes after the last update is too early, 100 is enough.
    tracker.nextScheduledScoreUpdateMinutes = 100;
    EXPECT_FALSE(tracker.IsReadyToRunScoreUpdate(kStart, now.AddMinutes(99), kEnd, standing.human,
                                                 standing.bot, random));
    EXPECT_TRUE(tracker.IsReadyToRunScoreUpdate(kStart, now.AddMinutes(100), kEnd, standing.human,
                                                standing.bot, random));
    // Even the largest wait gives way once 720 minutes have passed since the last update, so a
    // stored wait cannot hold a tracker back for longer than that.
    tracker.nextScheduledScoreUpdateMinutes = 2147483647;
    EXPECT_TRUE(tracker.IsReadyToRunScoreUpdate(kStart, now.AddMinutes(720), kEnd, standing.human,
                                                standing.bot, random));
}

// Two copies count as the same tracker when their targets agree or when a known kind of change
// explains the difference. The choice returns a reference to one of the two, hence the compared
// addresses, so both copies must outlive the result.
TEST(CrownRaceTracker, CloudMergeKeepsTheSameTrackerOrTakesTheNewerOrThrottledOne) {
    Tracker local, cloud, previous;
    local.scoreTarget = cloud.scoreTarget = previous.scoreTarget = 500;
    EXPECT_TRUE(local.Cloud_IsSameTracker(cloud, nullptr));
    cloud.scoreTarget = 600;
    EXPECT_FALSE(local.Cloud_IsSameTracker(cloud, nullptr));
    // The cloud copy was throttled from the same generation.
    cloud.didRunThrottling = true;
    // `previous` still has the target of 500 that the local copy has, so the cloud's 600 can be
    // put down to throttling, and the throttled copy is the one to use.
    EXPECT_TRUE(local.Cloud_IsSameTracker(cloud, &previous));
    EXPECT_EQ(&local.Cloud_GetScoreTrackerToUse(cloud, &previous), &cloud);
    cloud.isRival = true;
    EXPECT_FALSE(local.Cloud_IsSameTracker(cloud, &previous));
    local.isRival = true;
    // Two rivals match although their targets are 500 and 600, because retargeting is expected to
    // move them apart; the later retarget time then decides which copy is used.
    EXPECT_TRUE(local.Cloud_IsSameTracker(cloud, nullptr));
    cloud.lastRivalScoreRetargetTimestamp = kStart.AddHours(1);
    EXPECT_EQ(&local.Cloud_GetScoreTrackerToUse(cloud, nullptr), &cloud);
    local.lastRivalScoreRetargetTimestamp = kStart.AddHours(2);
    EXPECT_EQ(&local.Cloud_GetScoreTrackerToUse(cloud, nullptr), &local);
}

TEST(CrownRaceTracker, SavesItsKindsKeysAndLoadsThemBack) {
    KVT::Common::KVTDictionaryStorage store;
    Tracker ordinary;
    ordinary.scoreTarget = 900;
    ordinary.midEventMilestoneScore = 270;
    ordinary.midEventMilestoneDurationPercentage = 0.4f;
    ordinary.SaveMyData(store);
    EXPECT_TRUE(store.HasKey("MID_MS_SCORE"));
    // A tracker that was not updated yet writes no update time, and one that is no rival writes no
    // rival keys.
    EXPECT_FALSE(store.HasKey("LAST_UPDATE"));
    EXPECT_FALSE(store.HasKey("RIVAL_INITIAL_MAX"));
    Tracker loaded;
    loaded.LoadMyData(store);
    EXPECT_EQ(loaded.scoreTarget, 900);
    EXPECT_EQ(loaded.midEventMilestoneScore, 270);
    EXPECT_FLOAT_EQ(loaded.midEventMilestoneDurationPercentage, 0.4f);
    // The missing key loads as the default time, so the tracker still counts as never updated
    // after a load.
    EXPECT_EQ(loaded.lastScoreUpdateTimestamp, DateTime());
}

}  // namespace
}  // namespace TBX::DynamicEvent::PodiumCompetition
