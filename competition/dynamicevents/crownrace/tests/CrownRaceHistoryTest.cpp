// The crown race screen's history page on the shipped templates: the chart's
// cell widths and week texts, the first-time sample, the cells of a real
// history (points, labels, trophies, the line between points), the stat
// lines, the page's analytics and the chart's reload after being switched
// off and on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionCompletedArchive.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionHistoryScreenContentView.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScreenController.h"
#include "competition/dynamicevents/crownrace/tests/CrownRaceViewsFixture.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "meta/rewards/TBXAvatarTrophyReward.h"

namespace TBX::DynamicEvent::PodiumCompetition::Testing {
namespace {

using Chart = TBXPodiumCompetitionHistoryChartView;
using Segment = TBXPodiumCompetitionHistoryChartSegment;
using HistoryPage = TBXPodiumCompetitionHistoryScreenContentView;

// Opens the race screen at its history page and checks the chart, the statistics and the scroll
// position. AddRace writes completed races straight into the manager's history, so they and the
// standings must be in place before OpenHistory builds the page. The chart turns the races into
// cellData, one entry per race with the running one last, and its scroller shows them through live
// cell views. Cells puts those views back into data order, so a test can compare a race with the
// cell that draws it.
struct HistoryScreen : CrownRaceViews {
    TBXPodiumCompetitionScreenController* screen = nullptr;

    HistoryScreen() {
        auto* definition = race.manager->GetPodiumEventDefinition();
        definition->eventScreenControllerAsset = "crownrace/TBXPodiumCompetitionScreen";
        // One trophy for each of the top three places, the ones whose cells can carry a crown.
        for (int i = 0; i < 3; ++i) {
            auto trophy = std::make_shared<Rewards::TBXAvatarTrophyReward>();
            trophy->avatarTrophy = "crownrace/art/crownrace_crown";
            trophy->avatarTrophyFrame = "crownrace/art/crownrace_border_first";
            definition->topXTrophies.push_back(trophy);
        }
        // Marked as shown so that the start popup is no longer due when the screen opens.
        Archive().hasShownStartPopup = true;
        // Sends the manager's state through a save and a load, so the tests run on loaded data.
        // What is set above has to come first to be part of what is saved.
        KVT::Common::KVTDictionaryStorage store;
        race.manager->SaveMyData(store);
        race.manager->LoadMyData(store);
    }
    // A completed race `daysAgo` before now at `placement`.
    void AddRace(double daysAgo, std::int32_t placement, std::int32_t crowns = 100) {
        // Now is noon on day 2. The history is keyed by this date, so a second race with the same
        // daysAgo replaces the first.
        const auto date = Day(2, 12).AddDays(-daysAgo);
        auto archive = std::make_shared<TBXPodiumCompetitionCompletedArchive>(date);
        archive->finalPlacement = placement;
        archive->collectionAmount = crowns;
        race.manager->GetHistory()->completedArchives[date] = archive;
    }
    // The screen opened at its history page and shown.
    void OpenHistory() {
        race.manager->ShowEventScreenAtPageType(TBXPodiumCompetitionManager::HISTORY_PAGE_TYPE,
                                                race.manager->GetPodiumEventDefinition(), RacePtr(),
                                                "Test", nullptr, nullptr, true);
        Steps(30);
        screen = world.FindComponent<TBXPodiumCompetitionScreenController>(true);
        // A failed ASSERT leaves only this function; the calling test goes on with `screen` still
        // null.
        ASSERT_NE(screen, nullptr);
    }
    HistoryPage& Page() { return *world.FindComponent<HistoryPage>(true); }
    Chart& TheChart() { return *Page().historyChart.Get(); }
    // The chart's live cells by data index.
    std::vector<Segment*> Cells() {
        // Starts with one null per data entry, so an entry without a live view stays null and the
        // caller must check for it. Views of another type, or with an index outside the data, are
        // passed over.
        std::vector<Segment*> cells(TheChart().cellData.size(), nullptr);
        for (const auto& view : TheChart().scroller->ActiveCellViews())
            if (auto* cell = dynamic_cast<Segment*>(view.Get()))
                if (cell->dataIndex >= 0 && cell->dataIndex < static_cast<int>(cells.size()))
                    cells[static_cast<std::size_t>(cell->dataIndex)] = cell;
        return cells;
    }
};

// Up to two entries the width is shared as if there were one cell more, three take a step in
// between, and from four on a cell stays at a quarter. For a width of 900 that is 900, 450, 300,
// 250 and then 225.
TEST(CrownRaceHistory, CellsShareTheListWidthByTheirNumber) {
    HistoryScreen fx;
    fx.OpenHistory();
    auto& chart = fx.TheChart();
    auto& list = *chart.scroller.Get();
    const float w = list.ViewportSize() - list.padding.x - list.padding.y;
    struct Case {
        std::size_t cells;
        float width;
    };
    const Case cases[] = {{0, w},     {1, w / 2}, {2, w / 3}, {3, 5 * w / 18},
                          {4, w / 4}, {5, w / 4}, {9, w / 4}};
    for (const auto& c : cases) {
        // Only the number of entries matters to GetCellViewSize, so the data is replaced without
        // reloading the chart.
        chart.cellData.assign(c.cells, {});
        EXPECT_NEAR(chart.GetCellViewSize(list, 0), c.width, 1e-3f) << c.cells;
    }
}

// The cases fit whole days divided by seven and rounded up: 7.5 days count as 7 and give one week,
// 9 give two, 15.2 count as 15 and give three. Half a day counts as 0 and reads "This week". A
// missing date does not share that text and gives "0 weeks ago".
TEST(CrownRaceHistory, WeeksAgoCountsAWeekOnceADayOfItHasPassed) {
    const DateTime now = Day(20, 12);
    struct Case {
        std::optional<double> daysAgo;
        const char* text;
    };
    const Case cases[] = {{6.5, "Last week"},           {9, "2 weeks ago"}, {14, "2 weeks ago"},
                          {7.5, "Last week"},           {0.5, "This week"}, {15.2, "3 weeks ago"},
                          {std::nullopt, "0 weeks ago"}};
    for (const auto& c : cases) {
        const auto target =
            c.daysAgo ? std::optional<DateTime>(now.AddDays(-*c.daysAgo)) : std::nullopt;
        EXPECT_EQ(Chart::GetRelativeWeeksString(target, now), c.text)
            << (c.daysAgo ? *c.daysAgo : -1);
    }
}

TEST(CrownRaceHistory, WithoutHistoryTheChartShowsTheRisingSampleAndTakesNoInput) {
    HistoryScreen fx;
    fx.OpenHistory();
    auto& page = fx.Page();
    auto& chart = fx.TheChart();
    EXPECT_FALSE(page.hasHistory);
    EXPECT_TRUE(page.ShouldUseAlternateHeader());
    EXPECT_TRUE(chart.isShowingFTUE);
    EXPECT_TRUE(chart.ftueContainer->IsActiveSelf());
    // With the raycast off the chart gets no drags, so the sample cannot be scrolled.
    EXPECT_FALSE(chart.scrollInputTarget->RaycastTarget());
    ASSERT_EQ(chart.cellData.size(), 5u);
    // The sample ranks run 5, 4, 3, 2, 1 from left to right, so the line climbs to first place.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(chart.cellData[i].eventRank, 5 - int(i));
    // The sample stands for no real weeks, so its date labels are switched off.
    for (auto* cell : fx.Cells()) {
        ASSERT_NE(cell, nullptr);
        EXPECT_FALSE(cell->dateLabel->IsEnabled());
    }
    fx.Render("crownrace_history_first_time");
}

// Three completed races and the running one give four cells. Each cell draws its own race's point
// and, on its left, the point of the race before, so what a race shows may have to be looked up in
// the next cell.
TEST(CrownRaceHistory, AHistoryDrawsOnePointPerRaceWithTheRunningRaceLast) {
    HistoryScreen fx;
    fx.AddRace(21, 2);
    fx.AddRace(14, 7);
    fx.AddRace(7, TBXPodiumCompetitionCompletedArchive::NO_PLACEMENT);
    fx.SetStandings(4);
    fx.OpenHistory();
    auto& chart = fx.TheChart();
    ASSERT_TRUE(fx.Page().hasHistory);
    EXPECT_FALSE(chart.ftueContainer->IsActiveSelf());
    EXPECT_TRUE(chart.scrollInputTarget->RaycastTarget());
    ASSERT_EQ(chart.cellData.size(), 4u);
    EXPECT_TRUE(chart.cellData.back().isOngoing);
    EXPECT_EQ(chart.cellData.back().eventRank, 4);
    const auto cells = fx.Cells();
    for (auto* cell : cells) ASSERT_NE(cell, nullptr);

    // The first cell has no point before it; its line keeps the template angle.
    EXPECT_FALSE(cells[0]->leftDot->GetObject().IsActiveSelf());
    EXPECT_TRUE(cells[0]->showLineAsDefault);
    EXPECT_NEAR(cells[0]->chartLineSegment->GetObject().GetTransform().LocalEulerAngles().z,
                cells[0]->defaultLineLocalRotationZDeg, 1e-3f);
    // Only the last cell carries its dot and placement on the right.
    for (std::size_t i = 0; i + 1 < cells.size(); ++i) {
        EXPECT_FALSE(cells[i]->dot->GetObject().IsActiveSelf()) << i;
        EXPECT_FALSE(cells[i]->rightmostRankLabel->GetObject().IsActiveSelf()) << i;
    }
    EXPECT_EQ(cells[3]->rightmostRankLabel->GetText(), "4th");
    // The left label belongs to the race before: cells[1] shows the 2nd place of the oldest race.
    EXPECT_EQ(cells[1]->leftRankLabel->GetText(), "2nd");
    // No ordinal for a race without a recorded placement ("-1th").
    EXPECT_FALSE(cells[3]->leftRankLabel->GetObject().IsActiveSelf());
    EXPECT_FALSE(cells[3]->leftRankLabelBackgroundShadow->IsActiveSelf());
    // The dot stays although its label is hidden, so the line still has a point to end at.
    EXPECT_TRUE(cells[3]->leftDot->GetObject().IsActiveSelf());
    // Trophies for the top three only; no placement draws at the top without one.
    EXPECT_TRUE(cells[0]->crownContainer->GetObject().IsActiveSelf());
    EXPECT_FALSE(cells[1]->crownContainer->GetObject().IsActiveSelf());
    EXPECT_FALSE(cells[2]->crownContainer->GetObject().IsActiveSelf());
    EXPECT_FLOAT_EQ(cells[2]->movingElementsContainer->AnchorMax().y, 1.0f);
    // The last rank is drawn at 0.2 of the height and not at 0, which keeps the lowest point off
    // the bottom edge.
    EXPECT_FLOAT_EQ(chart.RankNorm(15), 0.2f);
    EXPECT_EQ(cells[0]->dateLabel->GetText(), "3 weeks ago");
    EXPECT_EQ(cells[3]->dateLabel->GetText(), "This week");
    EXPECT_TRUE(cells[3]->verticalLineDotted->IsActiveSelf());
    EXPECT_FALSE(cells[3]->verticalLineSolid->IsActiveSelf());

    // A joined line runs from the point to the one before.
    fx.Step();
    // The second cell is the first one with a point before it, so the first whose line is joined.
    auto* cell = cells[1];
    const auto at = [](const Engine::UI::RectTransform& r) {
        return r.GetObject().GetTransform().Position();
    };
    const Engine::Vector3 gap = at(*cell->leftDot) - at(*cell->dot);
    const float expected = std::sqrt(gap.x * gap.x + gap.y * gap.y);
    const float scale = cell->movingElementsContainer->GetObject().GetTransform().LossyScale().x;
    // The points are world positions while the line's size is in local units, so the size is
    // multiplied by the scale: at a scale of 0.5 a size of 100 covers 50.
    EXPECT_NEAR(cell->chartLineSegment->Size().x * scale, expected, 1.0f);
    fx.Render("crownrace_history_chart");
}

TEST(CrownRaceHistory, ThePageListsTheStatisticsAndLogsItsOpening) {
    HistoryScreen fx;
    fx.AddRace(14, 1, 400);
    fx.AddRace(7, 5, 300);
    // Cleared so that the event found below comes from this opening and not from the setup.
    fx.analytics.events.clear();
    fx.OpenHistory();
    auto& page = fx.Page();
    ASSERT_FALSE(page.activeStats.empty());
    // Equal sizes are required before the loop, which uses one index for both lists.
    ASSERT_EQ(page.statWidgets.size(), page.activeStats.size());
    for (std::size_t i = 0; i < page.statWidgets.size(); ++i) {
        EXPECT_EQ(page.statWidgets[i]->statName->GetText(), page.activeStats[i].name);
        EXPECT_EQ(page.statWidgets[i]->statValue->GetText(), page.activeStats[i].value);
    }
    const auto opened = std::find_if(fx.analytics.events.begin(), fx.analytics.events.end(),
                                     [](const auto& e) { return e.name == "EventHistoryOpen"; });
    ASSERT_NE(opened, fx.analytics.events.end());
    EXPECT_EQ(opened->services, KVT::Platform::AnalyticsServices::TreasureData);
    // The manager supplies the parameter's name; the value is the entry point that OpenHistory
    // passed in.
    EXPECT_EQ(opened->parameters.at(fx.race.manager->GetEntryPointParameterForAnalytics()), "Test");
    EXPECT_EQ(opened->parameters.at("parameter_event_status"), "Active");
}

TEST(CrownRaceHistory, SwitchedOffAndOnTheChartReloadsWhereItWas) {
    HistoryScreen fx;
    // Eight races and the running one make nine cells of a quarter width each, more than twice
    // what the list can show, so there is something to scroll.
    for (int i = 8; i >= 1; --i) fx.AddRace(7.0 * i, i);
    fx.OpenHistory();
    auto& chart = fx.TheChart();
    ASSERT_TRUE(chart.isChartSetup);
    auto& list = *chart.scroller.Get();
    EXPECT_FLOAT_EQ(list.ScrollPosition(), list.ScrollSize());  // scrolled to its end
    // A third of the way is neither the start nor the end, so a reload that jumped to either would
    // be noticed.
    list.SetScrollPosition(list.ScrollSize() / 3);
    const float kept = list.ScrollPosition();
    chart.GetObject().SetActive(false);
    EXPECT_FALSE(chart.isChartSetup);
    chart.GetObject().SetActive(true);
    // Switching the chart on only makes the reload due; it happens in the next frame, and until
    // then the chart counts as not set up.
    EXPECT_FALSE(chart.isChartSetup);
    fx.Step();
    EXPECT_TRUE(chart.isChartSetup);
    EXPECT_FLOAT_EQ(list.ScrollPosition(), kept);
}

}  // namespace
}  // namespace TBX::DynamicEvent::PodiumCompetition::Testing
