// Which objective a souvenir deal plays: by the event's own year, week and
// progress, wrapped by the schedule, also for an event over 1 January; and
// the ad-params replacement that applies only to a different goal or deal.
#include <gtest/gtest.h>

#include "events/travel/souvenir/KVTTravelSouvenirObjectivePick.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace KVT::Events::TravelSouvenir {
namespace {

using System::DateTime;

// Two years of 53 weeks of 3 deals; deal numbers say year, week and deal.
KVTEventObjectiveScheduledCollection<KVTTravelSouvenirEventDealObjective> Schedule() {
    KVTEventObjectiveScheduledCollection<KVTTravelSouvenirEventDealObjective> s;
    for (int y = 0; y < 2; ++y) {
        KVTYearsEventObjectives<KVTTravelSouvenirEventDealObjective> year;
        for (int w = 0; w < 53; ++w) {
            KVTWeeksEventObjectives<KVTTravelSouvenirEventDealObjective> week;
            for (int d = 0; d < 3; ++d)
                week.weekObjectives.push_back(std::make_unique<KVTTravelSouvenirEventDealObjective>(
                    y * 10000 + (w + 1) * 10 + d, 1, "1"));
            year.yearObjectives.push_back(std::move(week));
        }
        s.scheduledObjectives.push_back(std::move(year));
    }
    return s;
}

TEST(SouvenirObjectivePick, YearWeekAndDealOfTheEventsOwnStart) {
    KVT::Testing::LogCapture log;
    const auto schedule = Schedule();
    const struct {
        DateTime start;
        int progress;
        int deal;
    } cases[] = {
        {DateTime(2024, 1, 9), 0, 10},  // 2024, week 1, first deal
        {DateTime(2024, 1, 9), 2, 12},      {DateTime(2024, 1, 9), 4, 11},  // deals wrap
        {DateTime(2024, 1, 2), 1, 11},       // week 53 of 2023 wraps to 2024's week 1
        {DateTime(2025, 12, 30), 0, 10520},  // over 1 January: the start's year and week
        {DateTime(2026, 1, 6), 0, 10},       // years wrap
    };
    for (const auto& c : cases) {
        const auto* o = GetDealCurrentObjective(schedule, c.start, c.progress);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->dealNumber, c.deal) << c.start.Year() << "-" << c.start.Month() << "-"
                                         << c.start.Day() << " deal " << c.progress;
    }
    EXPECT_EQ(GetDealCurrentObjective(schedule, DateTime(2023, 12, 26), 0), nullptr);
}

TEST(SouvenirObjectivePick, ReplacementsApplyOnlyToAnotherGoalOrDeal) {
    KVT::Testing::LogCapture log;
    const KVTTravelSouvenirEventDealObjective scheduled(7, 1, "3");
    EXPECT_EQ(GetReplacementKeyForObjective(scheduled), "replaceTravelSouvenir_7");
    const struct {
        const char* text;
        bool found;
        int goal;
    } cases[] = {
        {"", false, 1},
        {R"({"dealNumber": 7, "goalId": 2, "tokenCardsValue": "4"})", true, 2},
        {R"({"dealNumber": 7, "goalId": 1, "tokenCardsValue": "9"})", false, 1},
        {"not json", false, 1},
    };
    for (const auto& c : cases) {
        const auto r = ReplaceDealObjectiveIfNeeded(scheduled, [&](std::string_view key) {
            return key == "replaceTravelSouvenir_7" ? std::string(c.text) : std::string();
        });
        ASSERT_TRUE(r.objective);
        EXPECT_EQ(r.replacementFound, c.found) << c.text;
        EXPECT_EQ(r.objective->goalId, c.goal) << c.text;
    }
}

}  // namespace
}  // namespace KVT::Events::TravelSouvenir
