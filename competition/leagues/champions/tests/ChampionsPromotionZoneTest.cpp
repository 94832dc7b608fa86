// The weekly promotion zone: frames from local Monday midnight (Sunday
// included) across a daylight-saving change, the base target from the
// activity history, the rivals' targets and simulated climb, chase mode,
// the end of a frame at the hub and the zone-loss notification.
#include <gtest/gtest.h>

#include "competition/leagues/champions/tests/ChampionsFixture.h"
#include "foundations/storage/KVTDictionaryStorage.h"

#include <set>

namespace ChampionsTest {
namespace {

using KVT::System::DateTime;
using KVT::System::DateTimeKind;
using KVT::System::TimeSpan;

struct ZoneFixture : ChampionsFixture {
    // A user in champions tier 2 with the promotion zone.
    std::unique_ptr<ChampionsLeagues> MakeZone(std::int32_t promoting = 3) {
        // False picks the zone strategy; with the threshold one the getter below would give null.
        auto m = Make(false, promoting);
        PlaceInChampionsTier(*m, 2, 1);
        // Borrowed from the returned manager, so a test must keep that manager alive for as long
        // as it uses zone.
        zone = m->GetChampionsManager()->GetPromotionZoneLogic();
        return m;
    }
    TBXLeaguesChampionsPromotionZoneLogic* zone = nullptr;
};

TEST_F(ZoneFixture, FramesRunFromLocalMondayMidnightAndASundayStartsTheNextDay) {
    auto m = MakeZone();
    ASSERT_NE(zone, nullptr);
    struct Case {
        DateTime utc;
        DateTime start;
    };
    const Case cases[] = {
        // Wednesday 11 March 12:00 local: Monday 9 March.
        {DateTime(2026, 3, 11, 11, 0, 0, DateTimeKind::Utc), DateTime(2026, 3, 9)},
        // Monday 00:30 local is its own frame's first half hour.
        {DateTime(2026, 3, 8, 23, 30, 0, DateTimeKind::Utc), DateTime(2026, 3, 9)},
        // Sunday 15 March: the following Monday.
        {DateTime(2026, 3, 15, 10, 0, 0, DateTimeKind::Utc), DateTime(2026, 3, 16)},
    };
    for (const auto& c : cases) {
        SetUtc(c.utc);
        // The start is worked out at a reset and then kept; moving the clock alone would leave the
        // old frame in place.
        zone->ResetPromotionTimeFrameStart();
        EXPECT_EQ(zone->currentPromotionTimeFrameStart, c.start);
        EXPECT_EQ(zone->GetPromotionTimeFrameEnd(), c.start.AddDays(7));
    }
    // The Sunday frame has more than seven days left.
    EXPECT_GT(zone->GetPromotionTimeLeft(), TimeSpan::FromDays(7));
    // It is Sunday 15 March, 11:00 local, and the frame ends on Monday 23 March: 7 days and 13
    // hours are left, more than the frame's own length. Code using the ratio cannot take 1 as its
    // upper limit.
    EXPECT_GT(zone->GetRatioOfTimeLeft(), 1.0);
}

TEST_F(ZoneFixture, AFrameAcrossTheSpringChangeEndsAtTheNextLocalMidnightOfMonday) {
    auto m = MakeZone();
    SetUtc(DateTime(2026, 3, 24, 9, 0, 0, DateTimeKind::Utc));  // Tuesday, CET
    zone->ResetPromotionTimeFrameStart();
    EXPECT_EQ(zone->currentPromotionTimeFrameStart, DateTime(2026, 3, 23));
    // Clocks go forward on Sunday 29 March; Monday 00:00 CEST is 22:00 UTC.
    SetUtc(DateTime(2026, 3, 29, 21, 59, 0, DateTimeKind::Utc));
    // 21:59 UTC is 23:59 in summer time. Ending the frame by the winter offset it began with would
    // put the end at 23:00 UTC and leave 61 minutes.
    EXPECT_EQ(zone->GetPromotionTimeLeft(), TimeSpan::FromMinutes(1));
    EXPECT_TRUE(zone->IsPromotionTimeFrameActive());
    SetUtc(DateTime(2026, 3, 29, 22, 0, 0, DateTimeKind::Utc));
    // The end is exclusive: at the exact minute of midnight the frame is over and may be replaced.
    EXPECT_FALSE(zone->IsPromotionTimeFrameActive());
    EXPECT_TRUE(zone->IsReadyToUpdatePromotionTimeFrame());
}

TEST_F(ZoneFixture, TheBaseTargetFollowsActivityAndFailedFrames) {
    auto m = MakeZone();
    // Clears the history so that the target rests on the fixed activity of 30.
    zone->pointsLastTimeframesByMostRecent = {};
    zone->playerScoreAtStartOfPromotionTimeFrame = 1000;
    // No history: activity 30 plus two first places (F = 100).
    EXPECT_EQ(zone->GetBaseTargetScoreForCurrentPromotionTimeFrame(), 1000 + 30 + 200);
    zone->pointsLastTimeframesByMostRecent = {200, -50, 400, 0};
    // The loss and the empty frame are left out: (200 + 400) / 2 = 300.
    EXPECT_EQ(zone->GetAveragePointsLastTwoActiveTimeFrames(), 300);
    zone->numFailedPromotionsInARow = 1;
    // Failed frames shrink the part added on top of activity: 200 at first, 50 after one failure
    // and nothing after two.
    EXPECT_EQ(zone->GetBaseTargetScoreForCurrentPromotionTimeFrame(), 1000 + 300 + 50);
    zone->pointsLastTimeframesByMostRecent = {};
    zone->numFailedPromotionsInARow = 2;
    EXPECT_EQ(zone->GetBaseTargetScoreForCurrentPromotionTimeFrame(), 1000 + 30);
}

TEST_F(ZoneFixture, ANewFrameKeepsTheHistoryForNetGainsOnly) {
    auto m = MakeZone();
    zone->pointsLastTimeframesByMostRecent = {50, 40, 30, 20};
    zone->numFailedPromotionsInARow = 0;
    // A frame with no net points counts as not played: the history does not shift and no failure
    // is added.
    zone->pointsThisTimeFrame = 0;
    zone->ResetPromotionTimeFrameStart();
    EXPECT_EQ(zone->pointsLastTimeframesByMostRecent[0], 50);
    EXPECT_EQ(zone->numFailedPromotionsInARow, 0);
    // A net loss does count as played. It goes in at the front, pushes out the oldest entry, 20,
    // and adds a failed frame.
    zone->pointsThisTimeFrame = -20;
    zone->ResetPromotionTimeFrameStart();
    EXPECT_EQ(zone->pointsLastTimeframesByMostRecent,
              (std::array<std::int32_t, 4>{-20, 50, 40, 30}));
    EXPECT_EQ(zone->numFailedPromotionsInARow, 1);
    // The reset also starts the new frame's count from zero; otherwise the same points would enter
    // the history twice.
    EXPECT_EQ(zone->pointsThisTimeFrame, 0);
    // The loss is passed over here; averaged with the other three entries it would pull the result
    // down to 25.
    EXPECT_EQ(zone->GetAveragePointsLastTwoActiveTimeFrames(), 40);
}

TEST_F(ZoneFixture, ChallengersAimAboveTheBaseAndGeneralRivalsBelowIt) {
    auto m = MakeZone();
    const std::int32_t base = zone->baseTargetScoreThisTimeframe;
    // The stored base must match a fresh calculation, since the rivals' targets below are measured
    // from it.
    ASSERT_EQ(base, zone->GetBaseTargetScoreForCurrentPromotionTimeFrame());
    std::set<std::int32_t> indexes;
    for (const auto& row : m->sortedParticipantsInTier) {
        if (row->isHumanPlayer) continue;
        const auto& data = row->championsData;
        indexes.insert(data.challengerIndex);
        // One simulated game is worth 40 (challengers) or 10 (general rivals).
        const std::int32_t expected = data.challengerIndex < 3
                                          ? base + 40 * (2 - data.challengerIndex)
                                          : base - 10 * (data.challengerIndex - 2);
        EXPECT_EQ(data.targetScore, expected) << data.challengerIndex;
        const TimeSpan climb = data.dateTimeToReachTargetScore - data.dateTimeToStartSimulations;
        // The climb lasts half of the 168-hour week. As it ends between hours 84 and 152, it
        // starts between hours 0 and 68: not before the frame, and done at least 16 hours before
        // its end.
        EXPECT_EQ(climb, TimeSpan::FromHours(84));
        EXPECT_GE(data.dateTimeToReachTargetScore,
                  zone->currentPromotionTimeFrameStart.AddHours(84));
        EXPECT_LT(data.dateTimeToReachTargetScore,
                  zone->currentPromotionTimeFrameStart.AddHours(152));
    }
    // There are as many slots here as rivals, so equal sets also prove that no two rivals share a
    // slot.
    std::set<std::int32_t> all;
    for (std::int32_t i = 0; i + 1 < static_cast<std::int32_t>(m->sortedParticipantsInTier.size());
         ++i)
        all.insert(i);
    EXPECT_EQ(indexes, all) << "every slot but the last";
    // The highest target is that of slot 0, two challenger games above the base. Passing it is
    // what sets off chase mode.
    EXPECT_EQ(zone->maxBotTargetScore, base + 80);
}

TEST_F(ZoneFixture, RivalsClimbLinearlyAndRestAtTheirTargets) {
    auto m = MakeZone();
    auto rival = m->sortedParticipantsInTier[1];
    // The user may hold the second row, and the user's points are not simulated.
    if (rival->isHumanPlayer) rival = m->sortedParticipantsInTier[2];
    auto& data = rival->championsData;
    // The climb's times are kept in local time, so they are compared with the local clock and not
    // with UTC.
    const DateTime local = KVT::Common::KVTDateTime::Now();
    // Half way up the climb.
    const TimeSpan toMiddle =
        (data.dateTimeToStartSimulations - local) +
        TimeSpan::FromTicks(
            (data.dateTimeToReachTargetScore - data.dateTimeToStartSimulations).Ticks() / 2);
    AdvanceHours(toMiddle.TotalHours());
    zone->TryUpdateBotPoints(*rival, true);
    // Halfway in time is halfway in points; the tolerance of 1 allows for rounding to whole
    // points.
    EXPECT_NEAR(rival->currentPoints, (data.startingScore + data.targetScore) / 2, 1);
    // Only 42 hours of the climb remain, so this goes well past its end and the points must stop
    // at the target.
    AdvanceHours(100);
    zone->TryUpdateBotPoints(*rival, true);
    EXPECT_EQ(rival->currentPoints, data.targetScore);
    EXPECT_TRUE(data.hasEverReachedPoints);
    const std::int32_t rested = rival->currentPoints;
    AdvanceHours(5);
    zone->TryUpdateBotPoints(*rival, false);
    // A rival at rest gains nothing more, however much time passes.
    EXPECT_EQ(rival->currentPoints, rested);
}

TEST_F(ZoneFixture, ReachingTheHighestTargetTurnsChaseModeOnAndRetargetsRivalsBelow) {
    auto m = MakeZone();
    ASSERT_FALSE(zone->areBotsInChaseMode);
    auto& user = *m->humanPlayerParticipantData;
    // Setting the points is enough to turn the mode on; no hub opening or ranking update is
    // needed.
    user.SetPoints(zone->maxBotTargetScore + 20, true, 0, true);
    EXPECT_TRUE(zone->areBotsInChaseMode);
    for (const auto& row : m->sortedParticipantsInTier) {
        // Rivals level with the user or ahead are not checked here.
        if (row->isHumanPlayer || row->currentPoints >= user.currentPoints) continue;
        // The new targets sit just under the user: slot 0 aims 10 points below and slot 4 aims 50
        // below. Challengers use the general step of 10 here too, not their own 40.
        EXPECT_EQ(row->championsData.targetScore,
                  user.currentPoints - 10 * (row->championsData.challengerIndex + 1));
    }
}

TEST_F(ZoneFixture, TheTopThreePromoteWhenTheEndedFrameIsResolvedAtTheHub) {
    auto m = MakeZone();
    auto& user = *m->humanPlayerParticipantData;
    user.SetPoints(zone->maxBotTargetScore + 500, true, 0, true);
    // Promotion goes by rank, so the new points must be in the ranking before the frame is
    // resolved.
    m->UpdateRanking();
    // Eight days on is 19 March, past the frame's end on the 16th.
    SetUtc(KVT::Common::KVTDateTime::UtcNow().AddDays(8));
    // With this unset the opening would show just the information popup; with notifications off, a
    // prompt could come up as well.
    zone->hasSeenChampionsFTUEPopup = true;
    zone->notificationsEnabled = true;
    const std::int32_t before = m->GetHumanPlayerCurrentLeagueTier();
    int continued = 0;
    ASSERT_TRUE(zone->HandleLeaguesHubOpened([&] { ++continued; }, {}, 0));
    EXPECT_EQ(m->GetHumanPlayerCurrentLeagueTier(), before + 1);
    EXPECT_EQ(continued, 1);
    // Searches the whole list of calls, so the notice may come before or after other screens.
    EXPECT_NE(std::find(m->recordingUI->calls.begin(), m->recordingUI->calls.end(),
                        "TimeEnded:1:promoted:2"),
              m->recordingUI->calls.end());
    // The list of the ended frame is cleared, so that its winners cannot be promoted again.
    EXPECT_TRUE(zone->promotingParticipants.empty());
    EXPECT_TRUE(zone->IsPromotionTimeFrameActive()) << "a new frame in the new tier";
}

TEST_F(ZoneFixture, TheFirstHubOpeningShowsOnlyTheInformationPopup) {
    auto m = MakeZone();
    zone->hasSeenChampionsFTUEPopup = false;
    // Drops the calls recorded during setup, so that the exact comparison covers this opening
    // alone.
    m->recordingUI->calls.clear();
    ASSERT_TRUE(zone->HandleLeaguesHubOpened([] {}, {}, 0));
    EXPECT_EQ(m->recordingUI->calls, (std::vector<std::string>{"ChampionsInfo"}));
    m->recordingUI->calls.clear();
    // The next opening may prompt for notifications (the user is in the zone).
    m->humanPlayerParticipantData->SetPoints(zone->maxBotTargetScore + 500, true, 0, true);
    // The prompt depends on being in the zone, so the rank has to follow the new points first.
    m->UpdateRanking();
    ASSERT_TRUE(zone->HandleLeaguesHubOpened([] {}, {}, 0));
    ASSERT_EQ(m->recordingUI->calls.size(), 1u);
    EXPECT_EQ(m->recordingUI->lastChoice.title, "Notifications");
    // Declined: a day later at the earliest, a week after the second refusal.
    m->recordingUI->lastChoice.onButton1();
    EXPECT_FALSE(zone->AttemptToShowNotificationPrompt([] {}));
    AdvanceHours(25);
    EXPECT_TRUE(zone->AttemptToShowNotificationPrompt([] {}));
    // Cancelling counts as a refusal, just as the first button does.
    m->recordingUI->lastChoice.onCancel();
    AdvanceHours(25);
    EXPECT_FALSE(zone->AttemptToShowNotificationPrompt([] {}));
    // Adds to the 25 hours already waited, 193 in all, which passes the week's 168.
    AdvanceHours(24 * 7);
    EXPECT_TRUE(zone->AttemptToShowNotificationPrompt([] {}));
    m->recordingUI->lastChoice.onButton1();
    AdvanceHours(24 * 30);
    EXPECT_FALSE(zone->AttemptToShowNotificationPrompt([] {})) << "never after three refusals";
}

TEST_F(ZoneFixture, TheZoneLossNotificationFiresWhenEnoughRivalsWillHavePassed) {
    auto m = MakeZone();
    zone->notificationsEnabled = true;
    auto& user = *m->humanPlayerParticipantData;
    // Only the three challengers aim above the user: the third to pass it
    // pushes the user out of the zone of three.
    user.SetPoints(zone->baseTargetScoreThisTimeframe - 5, true, 0, true);
    m->UpdateRanking();
    // The user must still be inside the zone now, or there would be no loss to announce.
    ASSERT_LE(user.currentRankInTier, 3);
    std::vector<KVT::Common::KVTNotification> list;
    zone->AddChampionsNotifications(list);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].requestCode, 106);
    EXPECT_EQ(list[0].notificationChannelID, "ChampionsNotificationChannelID");
    EXPECT_GT(list[0].fireDate, KVT::Common::KVTDateTime::Now());
    // Outside the zone nothing is scheduled.
    user.SetPoints(0, true, 0, true);
    m->UpdateRanking();
    // AddChampionsNotifications adds to the list it is given, so the earlier entry has to go
    // before the list can be expected empty.
    list.clear();
    zone->AddChampionsNotifications(list);
    EXPECT_TRUE(list.empty());
}

TEST_F(ZoneFixture, AZoneLargerThanTheRosterIsReadAsTheWholeRoster) {
    auto m = MakeZone(40);
    zone->GeneratePromotingParticipants();
    // The zone is cut to the number of rows, the user's included, so asking for 40 does not read
    // past the list.
    EXPECT_EQ(zone->promotingParticipants.size(), m->sortedParticipantsInTier.size());
    zone->ClearPromotingParticipants();
    const auto& last = *m->sortedParticipantsInTier.back();
    // With the whole roster in the zone there is no row outside it to measure from, and the
    // largest 32-bit value stands for that. Adding to it would overflow.
    EXPECT_EQ(zone->HowManyPointsIsParticipantFromThePromotionZone(last), 2147483647);
}

TEST_F(ZoneFixture, AZoneOfZeroMakesEveryRivalAGeneralRivalAndPromotesNobody) {
    // No slot number is below a zone size of 0, so no rival can be a challenger.
    auto m = MakeZone(0);
    for (const auto& row : m->sortedParticipantsInTier) {
        if (!row->isHumanPlayer) {
            EXPECT_FALSE(zone->IsBotAChallenger(*row));
        }
    }
    zone->GeneratePromotingParticipants();
    EXPECT_TRUE(zone->promotingParticipants.empty());
}

TEST_F(ZoneFixture, StoredStateRoundTripsAndBadTicksReadAsUnset) {
    auto m = MakeZone();
    zone->pointsThisTimeFrame = 35;
    zone->numFailedPromotionsInARow = 2;
    KVT::Common::KVTDictionaryStorage store;
    m->SaveMyData(store);
    // Spoils one saved time after the save, under the second row's prefix, while the rest of the
    // store stays good.
    store.SetLong("CurrentTierParticipantData_1TimeToReachTargetScore", -5);
    auto again = Make(false);
    // This manager has already loaded an empty store, so the second load must replace that state.
    again->LoadMyData(store);
    // Fetched after the load, since loading may decide which strategy is in use.
    auto* loaded = again->GetChampionsManager()->GetPromotionZoneLogic();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->pointsThisTimeFrame, 35);
    EXPECT_EQ(loaded->numFailedPromotionsInARow, 2);
    EXPECT_EQ(loaded->currentPromotionTimeFrameStart, zone->currentPromotionTimeFrameStart);
    // The bad time becomes unset and the load still goes through, as the values checked above
    // show.
    EXPECT_EQ(again->sortedParticipantsInTier[1]->championsData.dateTimeToReachTargetScore,
              DateTime::MinValue());
    // The upper side of the same rule: one tick past the calendar's last is unset too.
    EXPECT_EQ(TBXLeaguesParticipantChampionsData::DateFromTicks(DateTime::MaxTicks + 1),
              DateTime::MinValue());
}

}  // namespace
}  // namespace ChampionsTest
