// The daily-challenge archives: crowns, trophies, the status rule, storage
// with its bad input, cloud merge and the playable dates.
#include <gtest/gtest.h>

#include <string>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/tests/recorders/RecordingDailyChallengesManager.h"
#include "game/base/tests/recorders/RecordingServerTimeManager.h"
#include "meta/dailychallenges/KVTDailyChallengesArchives.h"

namespace {

using KVT::Common::KVTDailyChallengesArchives;
using KVT::Common::KVTDictionaryStorage;
using Status = KVT::Common::KVTDailyChallengeStatus;
using Trophy = KVT::Common::KVTDailyChallengeTrophyType;
using KVT::System::DateTime;

// A manager with two daily deal types whose current deal is of the second.
struct TwoDealTypes : KVT::Testing::RecordingDailyChallengesManager {
    // Replies with null before returning, so no request is left pending.
    KVT::Common::KVTNetworkRequestHandle GetChallengeForDay(
        DateTime, DateTime, const OnChallengeLoaded& reply) override {
        reply(nullptr);
        return {};
    }
    // Two types give each day's record two attempt counters, one for each deal type.
    std::int32_t GetNumDailyChallengeDealTypes() const override { return 2; }
    // The current deal counts in slot 1 and the other in slot 0, so an attempt written to the
    // wrong slot shows up.
    std::int32_t GetDailyChallengeDealTypeIndex(bool current) const override {
        return current ? 1 : 0;
    }
};

struct FixedServerTime : KVT::Testing::RecordingServerTimeManager {
    DateTime now;
    DateTime currentTime() const override { return now; }
    // Runs the action at once with the fixed time instead of waiting for a server's answer.
    void PerformTimeDependentAction(TimeDependentAction action) override { action(now, true); }
};

// Fills consecutive days and crosses month ends: 42 days from 2 February 2024 run through 14
// March. Days that already hold a crown can be included, as a repeated status does not count
// twice.
void Complete(KVTDailyChallengesArchives& a, DateTime first, int days,
              Status status = Status::CompletedOnTime) {
    for (int i = 0; i < days; ++i) a.SetDataForDay(first.AddDays(i), status, 10, 60, 40);
}

TEST(DailyChallengesArchives, TrophiesFollowTheMonthsCrowns) {
    struct Case {
        DateTime month;
        int crowns, modifier;
        Trophy current, next;
    };
    const DateTime april(2024, 4, 1), leapFeb(2024, 2, 1), feb(2023, 2, 1);
    // Bronze starts at 10 crowns, silver at 20, and gold takes every day of the month: 30 in
    // April, 29 or 28 in February. The modifier shifts the current trophy alone. With 10 crowns
    // and -1 the current one is judged on 9 and is None, while the next is still Silver.
    for (const Case c : {Case{april, 9, 0, Trophy::None, Trophy::Bronze},
                         Case{april, 10, 0, Trophy::Bronze, Trophy::Silver},
                         Case{april, 10, -1, Trophy::None, Trophy::Silver},
                         Case{april, 20, 0, Trophy::Silver, Trophy::Gold},
                         Case{april, 29, 0, Trophy::Silver, Trophy::Gold},
                         Case{april, 30, 0, Trophy::Gold, Trophy::None},
                         Case{leapFeb, 28, 0, Trophy::Silver, Trophy::Gold},
                         Case{leapFeb, 29, 0, Trophy::Gold, Trophy::None},
                         Case{feb, 28, 0, Trophy::Gold, Trophy::None}}) {
        SCOPED_TRACE(std::to_string(c.month.Year()) + "-" + std::to_string(c.month.Month()) + " " +
                     std::to_string(c.crowns));
        KVTDailyChallengesArchives a;
        // Late crowns are used throughout, which shows that they count towards trophies too.
        Complete(a, c.month, c.crowns, Status::CompletedLate);
        EXPECT_EQ(a.GetCurrentTrophyForMonth(c.month, c.modifier), c.current);
        // Any day of the month will do as the argument; here it is the fourth.
        EXPECT_EQ(a.GetNextTrophyForMonth(c.month.AddDays(3)), c.next);
        // A month adds one trophy at most, whatever its tier: 30 crowns in April still give 1, not
        // one each for bronze, silver and gold.
        EXPECT_EQ(a.GetTotalNumberOfTrophiesEarned(), c.crowns >= 10);
    }
    EXPECT_EQ(KVTDailyChallengesArchives().GetNumCrownsNeededForTrophy(Trophy::Gold, leapFeb), 29);
    // None has no threshold, and -1 says so.
    EXPECT_EQ(KVTDailyChallengesArchives().GetNumCrownsNeededForTrophy(Trophy::None, leapFeb), -1);
}

TEST(DailyChallengesArchives, StatusesOnlyClimbAndTheTotalsCountEachDayOnce) {
    KVTDailyChallengesArchives a;
    const DateTime day(2024, 3, 15), other(2024, 3, 16), third(2024, 3, 17);
    a.SetDataForDay(day, Status::CompletedOnTime, 50, 90, 30);
    // A worse status with a better score and fewer moves. The status stays, and each figure keeps
    // its own best: the higher score (70 over 50), the shorter time (90 over 120) and the fewer
    // moves (20 over 30).
    a.SetDataForDay(day, Status::CompletedLate, 70, 120, 20);
    EXPECT_EQ(a.GetStatusForDay(day), Status::CompletedOnTime);
    EXPECT_EQ(a.totalChallengesCompleted(), 1);
    EXPECT_EQ(a.totalChallengesCompletedOnTime(), 1);
    const auto* record = a.GetArchiveForDay(day);
    EXPECT_EQ(record->score, 70);
    EXPECT_EQ(record->time, 90);
    EXPECT_EQ(record->moves, 20);
    // A later perfect crown replaces the jeweled one: one jeweled crown less.
    a.SetDataForDay(day, Status::CompletedLatePerfect, 0, -1, -1);
    EXPECT_EQ(a.GetStatusForDay(day), Status::CompletedLatePerfect);
    EXPECT_EQ(a.totalChallengesCompletedOnTime(), 0);
    // The day moves from one count to the other, so it is never counted in both.
    EXPECT_EQ(a.totalChallengesCompletedLate(), 1);

    a.MarkChallengeViewed(other);
    EXPECT_EQ(a.GetStatusForDay(other), Status::Viewed);
    a.SetDataForDay(other, Status::CompletedLate, 1, 1, 1);
    EXPECT_EQ(a.GetStatusForDay(other), Status::CompletedLate);
    // Marking a finished day as attempted or viewed must not take its crown away.
    a.MarkChallengeAttempted(other);
    a.MarkChallengeViewed(other);
    EXPECT_EQ(a.GetStatusForDay(other), Status::CompletedLate);

    a.MarkChallengeViewed(third);
    a.MarkChallengeAttempted(third);
    EXPECT_EQ(a.GetStatusForDay(third), Status::Attempted);
    // Viewing does not count as an attempt, so the two marks above add up to one.
    EXPECT_EQ(a.GetNumTimesDealAttempted(third, true), 1);
    // The two crowned days count; the third was merely attempted.
    EXPECT_EQ(a.totalChallengesCompleted(), 2);
    EXPECT_EQ(a.GetTotalNumberOfCrownsEarned(), 2);
    EXPECT_EQ(a.GetNumEarnedCrownsForMonth(DateTime(2024, 4, 1), false), 0);
    // Counting a day's attempts creates its record.
    EXPECT_EQ(a.GetNumTimesDealAttempted(DateTime(2023, 1, 9), false), 0);
    // The question alone moved the oldest month back from March 2024, so a caller that just wants
    // to look still changes the record.
    EXPECT_EQ(a.oldestMonthOnRecord, DateTime(2023, 1, 1));
}

TEST(DailyChallengesArchives, ADayOutsideTheMonthIsAnError) {
    KVT::Common::KVTDailyChallengesMonthArchive month(30);
    // Caught by hand because the message is checked as well as the type. FAIL leaves the test if
    // nothing is thrown.
    try {
        month.GetArchiveForDay(31, true);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(),
                     "Tried to fetch data for an invalid day (31) in a month with 30 days.");
    }
    // Days count from 1, so 0 is refused just as 31 is in a month of 30 days.
    EXPECT_THROW(month.SetArchiveForDay(0, {}), std::out_of_range);
}

TEST(DailyChallengesArchives, SavedAndLoadedTheRecordStaysTheSame) {
    // Never passed to the archives: its being alive is what gives them two deal types. Declared
    // first, it outlives them.
    TwoDealTypes manager;
    KVTDailyChallengesArchives a;
    a.MarkChallengeAttempted(DateTime(2024, 3, 15));
    a.MarkChallengeAttempted(DateTime(2024, 3, 15));
    a.SetDataForDay(DateTime(2024, 3, 15), Status::CompletedOnTime, 30, 100, 50);
    a.MarkChallengeViewed(DateTime(2024, 4, 2));
    a.SetDataForDay(DateTime(2024, 1, 31), Status::CompletedLate, 5, 5, 5);
    KVTDictionaryStorage store;
    store.SaveMyDataWithPrefix(a, "DailyChallengesArchives");
    // A month's code is year * 12 + month - 1, so March 2024 is 24288 + 2 = 24290. The day is
    // stored from 0, which makes the 15th "14". The key is the prefix, the code, the day index and
    // the field's name, with nothing in between.
    EXPECT_EQ(store.GetInt("DailyChallengesArchives2429014STATUS", -1), 3);
    EXPECT_EQ(store.GetInt("DailyChallengesArchives24290NumDays", -1), 31);
    // Two attempts on the current deal, which has index 1. Completing the day afterwards added
    // none.
    EXPECT_EQ(store.GetInt("DailyChallengesArchives2429014GAME_TYPE1", -1), 2);
    // The range runs from January (24288) to April (24291). February has no record but lies inside
    // it.
    EXPECT_EQ(store.GetInt("DailyChallengesArchivesOldestMonthArchiveCode", 0), 24288);
    EXPECT_EQ(store.GetInt("DailyChallengesArchivesNewestMonthArchiveCode", 0), 24291);

    KVTDailyChallengesArchives b;
    store.LoadMyDataWithPrefix(b, "DailyChallengesArchives");
    for (const DateTime d : {DateTime(2024, 3, 15), DateTime(2024, 4, 2), DateTime(2024, 1, 31)}) {
        EXPECT_EQ(b.GetStatusForDay(d), a.GetStatusForDay(d));
        EXPECT_EQ(b.GetArchiveForDay(d)->attemptedGameTypes,
                  a.GetArchiveForDay(d)->attemptedGameTypes);
    }
    // 15 March and 31 January are completed, and the first of them on time. 2 April was just
    // viewed and adds nothing.
    EXPECT_EQ(b.totalChallengesCompleted(), 2);
    EXPECT_EQ(b.totalChallengesCompletedOnTime(), 1);
    EXPECT_EQ(b.oldestMonthOnRecord, DateTime(2024, 1, 1));

    // Counters never written: an attempted or completed day counts one.
    KVTDictionaryStorage old;
    // These keys have no prefix because LoadMyData below reads the store directly. Both codes name
    // March 2024, so a single month is walked.
    old.SetInt("OldestMonthArchiveCode", 24290);
    old.SetInt("NewestMonthArchiveCode", 24290);
    old.SetInt("24290NumDays", 31);
    old.SetInt("242900STATUS", 1);
    old.SetInt("242901STATUS", 4);
    KVTDailyChallengesArchives c;
    c.LoadMyData(old);
    // The manager from the top is still alive, so the counters have two slots, and the missing
    // ones are filled with 1 for both types.
    EXPECT_EQ(c.GetArchiveForDay(DateTime(2024, 3, 1))->attemptedGameTypes,
              (std::vector<std::int32_t>{1, 1}));
    // Status 4 is neither attempted nor completed, so its counters start at 0.
    EXPECT_EQ(c.GetArchiveForDay(DateTime(2024, 3, 2))->attemptedGameTypes,
              (std::vector<std::int32_t>{0, 0}));
}

TEST(DailyChallengesArchives, DamagedRecordsAreRefusedOneByOneAndTheWalkIsBounded) {
    KVTDictionaryStorage store;
    // The invalid code marks a store without any month, and loading it must leave the archives
    // empty.
    store.SetInt("OldestMonthArchiveCode", KVTDailyChallengesArchives::INVALID_MONTH_CODE);
    KVTDailyChallengesArchives empty;
    empty.LoadMyData(store);
    EXPECT_TRUE(empty.archivedMonths.empty());
    EXPECT_FALSE(empty.hasPlayedAnyChallenges());

    // Months from before the first archive month up to far beyond the walk.
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    // Codes 12 and 9999 * 12 stand for January of year 1 and January 9999. Walking all of that
    // would take over a hundred thousand steps, so the load starts at July 2014 (code 24174) and
    // stops after 1200 months.
    store.SetInt("OldestMonthArchiveCode", 12);
    store.SetInt("NewestMonthArchiveCode", 9999 * 12);
    store.SetInt("24100NumDays", 31);  // January 2008: before the walk
    store.SetInt("241000STATUS", 3);
    store.SetInt("24290NumDays", 31);  // March 2024
    store.SetInt("242900STATUS", 3);
    // Day index 1 is 2 March. An unknown status costs that day alone; its neighbours still load.
    store.SetInt("242901STATUS", 9);  // unknown status
    store.SetInt("242902STATUS", 2);
    // The status of 3 March is valid, but one bad counter refuses the day's whole record.
    store.SetInt("242902GAME_TYPE0", -4);  // negative counter
    store.SetInt("242903STATUS", 2);
    // The count is checked against 28 to 31 first, and the month is dropped with its otherwise
    // good day.
    store.SetInt("24291NumDays", 45);  // April 2024: impossible day count
    store.SetInt("242910STATUS", 3);
    // 28 passes that range, but May has 31 days, so the month is refused by the calendar check.
    store.SetInt("24292NumDays", 28);  // May 2024: not its calendar's days
    store.SetInt("242920STATUS", 3);
    KVTDailyChallengesArchives a;
    a.LoadMyData(store);
    // The oldest month is the start of the bounded walk, not the first month that held data.
    EXPECT_EQ(a.oldestMonthOnRecord, DateTime(2014, 7, 1));
    // March alone survives: one month lies before the walk and two have a wrong day count.
    ASSERT_EQ(a.archivedMonths.size(), 1u);
    EXPECT_EQ(a.GetStatusForDay(DateTime(2024, 3, 1)), Status::CompletedOnTime);
    EXPECT_EQ(a.GetStatusForDay(DateTime(2024, 3, 2)), Status::NeverAttempted);
    EXPECT_EQ(a.GetStatusForDay(DateTime(2024, 3, 3)), Status::NeverAttempted);
    EXPECT_EQ(a.GetStatusForDay(DateTime(2024, 3, 4)), Status::CompletedLate);
    // 1 March and 4 March, the two records that loaded.
    EXPECT_EQ(a.totalChallengesCompleted(), 2);
    EXPECT_TRUE(
        log.Contains("Daily challenges: stored months outside July 2014 to 1200 months "
                     "later were not loaded."))
        << log.All();
    EXPECT_TRUE(log.Contains("Stored value \"NumDays\" of 45 is outside [28, 31]; it is refused"))
        << log.All();
}

TEST(DailyChallengesArchives, CloudMergeTakesTheFurtherStatusAndAddsTheAttempts) {
    struct Case {
        Status local, cloud, merged;
    };
    // The further status wins whichever side holds it, by the same order that SetDataForDay
    // climbs: a late perfect crown stands above an on-time one.
    for (const Case c : {Case{Status::Viewed, Status::Attempted, Status::Attempted},
                         Case{Status::Viewed, Status::NeverAttempted, Status::Viewed},
                         Case{Status::CompletedLate, Status::Viewed, Status::CompletedLate},
                         Case{Status::CompletedOnTime, Status::CompletedLatePerfect,
                              Status::CompletedLatePerfect}}) {
        // The arguments are score, time, moves, attempts and status. Each side is better at
        // something, so taking one side whole would fail: the score 3 and time 40 come from b, the
        // 9 moves from a.
        KVT::Common::KVTDailyChallengesDayArchive a(1, 50, 9, {2}, c.local),
            b(3, 40, 12, {1}, c.cloud);
        const auto merged = KVT::Common::KVTDailyChallengesDayArchive::Merge(a, b);
        EXPECT_EQ(merged.status, c.merged);
        // Attempts are added, 2 + 1, since each side counted its own games.
        EXPECT_EQ(merged.attemptedGameTypes, std::vector<std::int32_t>{3});
        EXPECT_EQ(merged.score, 3);
        EXPECT_EQ(merged.time, 40);
        EXPECT_EQ(merged.moves, 9);
    }

    KVTDailyChallengesArchives local, cloud;
    // Local holds 1 and 2 March late, the cloud 2 and 3 March on time. The 2nd is on both sides
    // and must count once, with the better status.
    Complete(local, DateTime(2024, 3, 1), 2, Status::CompletedLate);
    Complete(cloud, DateTime(2024, 3, 2), 2);
    Complete(cloud, DateTime(2023, 11, 5), 1);
    // A cloud month whose day count differs keeps the local month.
    Complete(local, DateTime(2024, 6, 1), 1);
    // June has 30 days. The month is put straight into the map, because the dated setters would
    // not make one with 31.
    cloud.archivedMonths.emplace(DateTime(2024, 6, 1),
                                 KVT::Common::KVTDailyChallengesMonthArchive(31));
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    local.MergeNewDataFromCloud(&cloud);
    // 1, 2 and 3 March, 5 November and 1 June make 5. All but 1 March are on time, which leaves 4.
    EXPECT_EQ(local.totalChallengesCompleted(), 5);
    EXPECT_EQ(local.totalChallengesCompletedOnTime(), 4);
    EXPECT_EQ(local.GetStatusForDay(DateTime(2024, 3, 2)), Status::CompletedOnTime);
    // November 2023 came from the cloud alone, so the merge has to move the oldest month back as
    // well.
    EXPECT_EQ(local.oldestMonthOnRecord, DateTime(2023, 11, 1));
    EXPECT_EQ(local.archivedMonths.at(DateTime(2024, 6, 1)).numDays(), 30);
    EXPECT_EQ(local.GetStatusForDay(DateTime(2024, 6, 1)), Status::CompletedOnTime);
    EXPECT_TRUE(
        log.Contains("Tried to merge two instances of KVTDailyChallengesMonthArchive, but "
                     "they do not have the same number of days."));
    // Without a cloud record the call must simply return.
    local.MergeNewDataFromCloud(nullptr);
    local.ClearAllData();
    EXPECT_FALSE(local.hasPlayedAnyChallenges());
    EXPECT_EQ(local.totalChallengesCompleted(), 0);
}

TEST(DailyChallengesArchives, TheSearchTakesTheNextOpenDayThenTheLatestPastOne) {
    const DateTime today(2024, 3, 15);
    KVTDailyChallengesArchives a;
    // Today done, tomorrow open.
    Complete(a, today, 1);
    // The search looks ahead from today before it looks back, so tomorrow comes before the open 14
    // March.
    EXPECT_EQ(a.GetNextAvailableDailyChallengeDate(today, today), DateTime(2024, 3, 16));
    // Today and the future window (to 22 March) done: the latest open past day.
    Complete(a, today, 8);
    EXPECT_EQ(a.GetNextAvailableDailyChallengeDate(today, today), DateTime(2024, 3, 14));
    // Three days are asked for with the 13th excluded. The result runs from the newest day back
    // and steps over the excluded one: 14, 12, 11.
    const auto three =
        a.GetNextAvailableDailyChallengeDates(today, today, 3, {DateTime(2024, 3, 13)});
    EXPECT_EQ(three, (std::vector<DateTime>{DateTime(2024, 3, 14), DateTime(2024, 3, 12),
                                            DateTime(2024, 3, 11)}));
    // The backward pass ends on 1 February; with every day done none is left.
    Complete(a, DateTime(2024, 2, 2), 42);
    // 2 February to 22 March is now full. Five days were asked for, and the list is shorter when
    // fewer are open.
    EXPECT_EQ(a.GetNextAvailableDailyChallengeDates(today, today, 5, {}),
              std::vector<DateTime>{DateTime(2024, 2, 1)});
    Complete(a, DateTime(2024, 2, 1), 1);
    EXPECT_TRUE(a.GetNextAvailableDailyChallengeDates(today, today, 5, {}).empty());
    // The single search has no way to say "none" and gives today back, although today is done. The
    // list above is empty in the same state, so callers that must tell the difference need that
    // one.
    EXPECT_EQ(a.GetNextAvailableDailyChallengeDate(today, today), today);
    // The search by month takes no current date, so the seven-day window does not limit it. With 1
    // to 22 March done it gives the month's latest open day, the 31st.
    EXPECT_EQ(a.GetNextAvailableDailyChallengeDateInMonth(DateTime(2024, 3, 1)),
              DateTime(2024, 3, 31));
    // February's search reaches back into January (two playable months).
    EXPECT_EQ(a.GetNextAvailableDailyChallengeDateInMonth(DateTime(2024, 2, 1)),
              DateTime(2024, 1, 31));
    Complete(a, DateTime(2024, 1, 1), 31);
    // With January full as well, both months it searches are done, and it does not go on into
    // December.
    EXPECT_EQ(a.GetNextAvailableDailyChallengeDateInMonth(DateTime(2024, 2, 1)), std::nullopt);
    // This search has no such lower limit: it goes back past 1 January and keeps the time of day
    // it was given.
    EXPECT_EQ(a.GetMostRecentIncompleteDate(DateTime(2024, 3, 22, 9, 0, 0)),
              DateTime(2023, 12, 31, 9, 0, 0));

    // The first day of the month before today's.
    EXPECT_EQ(KVTDailyChallengesArchives::GetOldestPlayableDate(today), DateTime(2024, 2, 1));
    EXPECT_EQ(a.GetOldestViewableMonth(today), DateTime(2024, 1, 1));  // January is on record
    // A record older than the playable window widens what may be viewed, so June 2023 becomes the
    // oldest viewable month.
    a.SetDataForDay(DateTime(2023, 6, 9), Status::CompletedLate, 0, 0, 0);
    EXPECT_EQ(a.GetOldestViewableMonth(today), DateTime(2023, 6, 1));
    // Seven days after 15 March is still March, so the date comes back unchanged. From 28 March
    // they reach 4 April, and that date is returned, not the first of the month.
    EXPECT_EQ(KVTDailyChallengesArchives::GetNewestViewableMonth(today), today);
    EXPECT_EQ(KVTDailyChallengesArchives::GetNewestViewableMonth(DateTime(2024, 3, 28)),
              DateTime(2024, 4, 4));
}

TEST(DailyChallengesArchives, APlayableDateLiesStrictlyInsideTheWindowOfTheServersTime) {
    KVTDailyChallengesArchives a;
    // Asked before any server time exists: without one, no date is playable, not even today.
    EXPECT_FALSE(a.CheckIfDateIsPlayable(DateTime(2024, 3, 15)));  // no server time
    // Not passed to the archives either; once it exists, they take the time from it.
    FixedServerTime server;
    server.now = DateTime(2024, 3, 15, 10, 0, 0);
    struct Case {
        DateTime date;
        bool playable;
    };
    // The window runs from 1 February at midnight to 22 March at 10:00, seven days after now, and
    // both ends are outside. That is why 22 March is playable at midnight but not at 10:00, and 1
    // February not at all.
    for (const Case c :
         {Case{DateTime(2024, 2, 1), false}, Case{DateTime(2024, 2, 2), true},
          Case{DateTime(2024, 3, 15), true}, Case{DateTime(2024, 3, 22), true},
          Case{DateTime(2024, 3, 22, 10, 0, 0), false}, Case{DateTime(2024, 1, 31), false}}) {
        SCOPED_TRACE(std::to_string(c.date.Month()) + "-" + std::to_string(c.date.Day()));
        EXPECT_EQ(a.CheckIfDateIsPlayable(c.date), c.playable);
    }
}

}  // namespace
