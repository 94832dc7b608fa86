// The manager's schedule and parameters: refresh dates, the definition of a
// week, remote values defaulted or clamped, the puzzles of a new event, a
// clock set back, the deals that count and the board's play text.
#include <gtest/gtest.h>

#include "events/jigsaw/tests/JigsawFixture.h"

namespace KVT::Events::Jigsaw::Testing {
namespace {

using System::DayOfWeek;

// Adds nothing to the shared fixture; the empty class gives these tests a suite name of their own.
class JigsawSchedule : public JigsawFixture {};

TEST_F(JigsawSchedule, NextRefreshIsTheNextStartWeekdayAtTheHour) {
    auto& m = Place();
    // Days count from Sunday as 0, so 2 is Tuesday, and 9 June 2026 is a Tuesday. Asked at 10:00
    // that day, with the refresh hour at 0, the answer is a week later, because that day's refresh
    // has already passed.
    remote.ints["jigsaw_event_start_day"] = 2;
    m.UpdateDataWithFirebaseRemoteConfigValues();
    EXPECT_EQ(m.GetNextRefreshDate(DateTime(2026, 6, 9, 10, 0, 0)), DateTime(2026, 6, 16, 0, 0, 0));
    m.eventRefreshHour = 6;
    EXPECT_EQ(m.GetNextRefreshDate(DateTime(2026, 6, 10, 23, 0, 0)),
              DateTime(2026, 6, 16, 6, 0, 0));
}

TEST_F(JigsawSchedule, DefinitionOfAWeekByItsSundayThenByWeekIndex) {
    // The ids are Sundays written as year, month and day. The third argument marks the week of the
    // 14th as badge-collection-only.
    definitions->eventDefinitions = {Week(20240107), Week(20240114, 3, true), Week(20240121)};
    auto& m = Place();
    EXPECT_EQ(m.GetEventDefinitionByDate(DateTime(2024, 1, 10, 15, 0, 0), false)->definitionId(),
              20240107);
    // Midnight on the Sunday already belongs to the week it opens, so the lower bound is
    // inclusive.
    EXPECT_EQ(m.GetEventDefinitionByDate(DateTime(2024, 1, 7, 0, 0, 0), false)->definitionId(),
              20240107);
    // Badge-collection-only definitions only when asked.
    EXPECT_EQ(m.GetEventDefinitionByDate(DateTime(2024, 1, 16, 0, 0, 0), false), nullptr);
    EXPECT_NE(m.GetEventDefinitionByDate(DateTime(2024, 1, 16, 0, 0, 0), true), nullptr);
    // No id of that week: the list entry at the week index, when there is one.
    const DateTime later(2024, 3, 6, 0, 0, 0);
    // The index counts from 1, hence the minus 1 below. It is taken from the manager rather than
    // written out, so the test accepts either outcome: an entry of the three, or null past the
    // end.
    const std::int32_t index = m.GetWeekIndexForDate(later);
    const auto d = m.GetEventDefinitionByDate(later, true);
    if (index <= 3)
        EXPECT_EQ(d, definitions->eventDefinitions[index - 1]);
    else
        EXPECT_EQ(d, nullptr);
    EXPECT_EQ(m.GetEventDefinitionByDate(DateTime(2024, 12, 4, 0, 0, 0), true), nullptr);
}

TEST_F(JigsawSchedule, RemoteValuesAreDefaultedOrClamped) {
    // Each row gives the remote values, then the expected day, duration, puzzle count, pieces per
    // deal and sizes. Duration is clamped to 1 to 7 (0 gives 1, 12 gives 7) and a puzzle count of
    // -3 is raised to 1, while a bad start day, size or award falls back to its default.
    struct Case {
        const char* name;
        std::map<std::string, std::int32_t, std::less<>> ints;
        DayOfWeek day;
        std::int32_t duration, puzzles, awarded;
        std::vector<std::int32_t> sizes;
    } cases[] = {
        {"nothing remote", {}, DayOfWeek::Sunday, 7, 2, 2, {3, 4}},
        {"duration 0", {{"duration_of_jigsaw_event", 0}}, DayOfWeek::Sunday, 1, 2, 2, {3, 4}},
        {"duration 12", {{"duration_of_jigsaw_event", 12}}, DayOfWeek::Sunday, 7, 2, 2, {3, 4}},
        {"start day 7", {{"jigsaw_event_start_day", 7}}, DayOfWeek::Sunday, 7, 2, 2, {3, 4}},
        {"start day 5", {{"jigsaw_event_start_day", 5}}, DayOfWeek::Friday, 7, 2, 2, {3, 4}},
        {"size 10", {{"jigsaw_event_puzzle_2_size", 10}}, DayOfWeek::Sunday, 7, 2, 2, {3, 4}},
        {"size 9", {{"jigsaw_event_puzzle_1_size", 9}}, DayOfWeek::Sunday, 7, 2, 2, {9, 4}},
        {"awarded 0",
         {{"amount_of_jigsaw_pieces_awarded_per_game", 0}},
         DayOfWeek::Sunday,
         7,
         2,
         2,
         {3, 4}},
        {"awarded 6",
         {{"amount_of_jigsaw_pieces_awarded_per_game", 6}},
         DayOfWeek::Sunday,
         7,
         2,
         6,
         {3, 4}},
        {"puzzles -3", {{"jigsaw_event_num_puzzles", -3}}, DayOfWeek::Sunday, 7, 1, 2, {3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole map is replaced, so a key set by one row cannot leak into the next.
        remote.ints = c.ints;
        auto& m = Place();
        m.UpdateDataWithFirebaseRemoteConfigValues();
        EXPECT_EQ(m.GetEventRefreshDayOfWeek(), c.day);
        EXPECT_EQ(m.GetEventDurationInDays(), c.duration);
        EXPECT_EQ(m.GetNumOfPuzzlesForNextEvent(), c.puzzles);
        EXPECT_EQ(m.GetPiecesAwardedPerDeal(), c.awarded);
        // Sizes stand in puzzle order: 9 for puzzle 1 gives {9, 4}, while the refused 10 for
        // puzzle 2 leaves the default 4 in place.
        EXPECT_EQ(m.firebasePuzzleSize, c.sizes);
    }
}

TEST_F(JigsawSchedule, PuzzlesOfANewEventFallBackAndStopAtTheArt) {
    definitions->eventDefinitions = {Week(20260607, 4)};
    auto& m = Place();
    m.defaultPuzzleSize = {3, 4, 3};
    // Five puzzles are asked for, with three default sizes and art for four. The fourth borrows
    // the first default size and the fifth is dropped for want of art.
    remote.ints["jigsaw_event_num_puzzles"] = 5;
    m.UpdateDataWithFirebaseRemoteConfigValues();
    const auto puzzles = m.GetPuzzleDataForNextEvent(*definitions->eventDefinitions[0]);
    ASSERT_EQ(puzzles.size(), 4u);
    EXPECT_EQ(puzzles[3].eventPuzzleRows, 3);  // the first default size
    EXPECT_EQ(Logged("falling back to default puzzle size"), 1);
    EXPECT_EQ(Logged("not enough puzzle assets"), 1);
    // A size without a cut is skipped; no default size at all gives none.
    m.jigsawEventsData.puzzleShapes = {Cut(3)};
    // The sizes are now 3, 4, 3 and the borrowed 3. With only a cut for 3 left, the second puzzle
    // drops out and three remain.
    EXPECT_EQ(m.GetPuzzleDataForNextEvent(*definitions->eventDefinitions[0]).size(), 3u);
    EXPECT_EQ(Logged("puzzle shape for size 4 not found"), 1);
    m.defaultPuzzleSize.clear();
    // The sizes in use are worked out from the defaults during this call, so clearing the defaults
    // needs another update to take effect.
    m.UpdateDataWithFirebaseRemoteConfigValues();
    EXPECT_TRUE(m.GetPuzzleDataForNextEvent(*definitions->eventDefinitions[0]).empty());
}

TEST_F(JigsawSchedule, ChangedStartDayReplacesTheQueuedEventAndCountDoesNot) {
    auto& m = Started();
    ASSERT_NE(m.upcomingEvent(), nullptr);
    const auto queued = m.upcomingEvent();
    remote.ints["jigsaw_event_num_puzzles"] = 3;
    m.OnRemoteConfigManagerValuesActivated();
    // The same pointer means the queued event was kept: a new puzzle count alone does not rebuild
    // it.
    EXPECT_EQ(m.upcomingEvent(), queued);
    // The puzzle count stays at 3, so the start day is the one difference between the two
    // activations. Day 3 is Wednesday.
    remote.ints["jigsaw_event_start_day"] = 3;
    m.OnRemoteConfigManagerValuesActivated();
    ASSERT_NE(m.upcomingEvent(), nullptr);
    EXPECT_NE(m.upcomingEvent(), queued);
    EXPECT_EQ(m.upcomingEvent()->GetEventStartTime().DayOfWeek(), DayOfWeek::Wednesday);
}

TEST_F(JigsawSchedule, AClockSetBackMovesNoEvent) {
    auto& m = Started();
    ASSERT_NE(m.activeEvent(), nullptr);
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 20260607);
    // One hour past the Sunday boundary, enough for the next week's event to take over.
    Tick(m, DateTime(2026, 6, 14, 1, 0, 0));
    ASSERT_NE(m.activeEvent(), nullptr);
    EXPECT_EQ(m.activeEvent()->eventDefinitionId(), 20260614);
    // Back two days: the week of the 7th does not come back.
    Tick(m, DateTime(2026, 6, 12, 1, 0, 0));
    // The latest time seen does not follow the clock back; it stays at the 14th.
    EXPECT_EQ(m.latestDateTimeEver, DateTime(2026, 6, 14, 1, 0, 0));
    for (const auto& e : m.activeEvents) EXPECT_NE(e->eventDefinitionId(), 20260607);
}

TEST_F(JigsawSchedule, OnlyOrdinaryDealsAreEventDeals) {
    auto& m = Started();
    using T = Common::KVTDealBase::Type;
    const std::pair<T, bool> cases[] = {
        {T::Random, true},   {T::Winning, true}, {T::Daily, true},       {T::Tutorial, true},
        {T::Numbered, true}, {T::Multi, false},  {T::WeeklyEvent, false}};
    for (const auto& [type, counts] : cases) {
        deal.emplace(type);
        EXPECT_EQ(m.IsPlayingEventDeal(), counts) << static_cast<int>(type);
    }
    // With no deal on the table there is nothing to count, whatever type was there before.
    deal.reset();
    EXPECT_FALSE(m.IsPlayingEventDeal());
}

TEST_F(JigsawSchedule, PlayTextCollectsAWaitingPuzzleWhateverElseHolds) {
    auto& m = Started();
    auto a = m.activeEvent();
    deal.emplace(Common::KVTDealBase::Type::Winning);
    EXPECT_EQ(m.GetPuzzleUIPlayButtonText(), "<NEW_DEAL>");
    gameInProgress = true;
    EXPECT_EQ(m.GetPuzzleUIPlayButtonText(), "<CONTINUE>");
    auto* p = a->GetCurrentPuzzleData();
    // Filling the placed set directly finishes the puzzle without going through the holding area.
    // The game is still in progress, so the last check shows that collecting wins over continuing.
    for (std::int32_t i = 0; i < p->GetNumberOfPieces(); ++i) p->placed().insert(i);
    EXPECT_EQ(m.GetPuzzleUIPlayButtonText(), "<PUZZLE_EVENTS_COLLECT>");
}

TEST_F(JigsawSchedule, NewEventPromptOnlyForAnUntouchedEvent) {
    auto& m = Started();
    EXPECT_TRUE(m.AttemptToShowNewEventPrompt());
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].popupName, "JigsawEventFirstPrompt");
    EXPECT_EQ(prompts[0].button2Text, "<HOLIDAY_EVENTS_NOT_NOW_BUTTON>");
    EXPECT_FALSE(m.AttemptToShowNewEventPrompt());  // its started prompt was seen
    m.activeEvent()->ResetEventProgress();
    // Even with its progress reset, an event marked as attempted gets no prompt.
    m.activeEvent()->MarkAttempted();
    EXPECT_FALSE(m.CanShowNewEventPrompt());
}

}  // namespace
}  // namespace KVT::Events::Jigsaw::Testing
