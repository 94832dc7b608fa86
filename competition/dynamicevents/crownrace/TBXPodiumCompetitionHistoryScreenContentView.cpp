/*
 * Fills the history page of the crown race screen from the event manager's history. Init decides
 * whether there is any history, sets up the base page, hands the same answer to the chart, and
 * then copies the statistics and builds one line object for each. The chart and the statistics are
 * independent: a missing chart or line template leaves the other part working. Opening the page is
 * reported to analytics separately, through LogEventPageOpened.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionHistoryScreenContentView.h"

#include "competition/dynamicevents/TBXIDynamicEventManager.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "foundations/logging/KVTLogger.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace TBX::DynamicEvent {

void TBXPodiumCompetitionHistoryStatLineView::PopulateWithStatData(
    const TBXDynamicEventArchiveStatLine& line) {
    if (auto* name = statName.Get()) name->SetText(line.name);
    if (auto* value = statValue.Get()) value->SetText(line.value);
}

}  // namespace TBX::DynamicEvent

namespace TBX::DynamicEvent::PodiumCompetition {

using Page = TBXPodiumCompetitionHistoryScreenContentView;

void Page::DescribeFields(Engine::FieldTable<Page>& t) {
    // The base class registers its own fields in the same table, so data for this page can also
    // set those.
    TBXDynamicEventScreenPagedContentView::DescribeFields(
        t.As<TBXDynamicEventScreenPagedContentView>());
    t.Field("historyChart", &Page::historyChart)
        .Field("statWidgetPrefab", &Page::statWidgetPrefab)
        .Field("scrollableContentRect", &Page::scrollableContentRect);
}

void Page::Init(TBXIDynamicEventManager* manager,
                const std::shared_ptr<TBXIDynamicEventInstance>& optionalInstance,
                TBXDynamicEventScreenPagedElementBase* element) {
    const auto* history = manager ? manager->GetHistory() : nullptr;
    // Set before the base Init, so that ShouldUseAlternateHeader already gives the right answer if
    // it is asked during that call.
    hasHistory = history && history->HasContent();
    TBXDynamicEventScreenPagedContentView::Init(manager, optionalInstance, element);
    eventScreenController = element;
    if (auto* chart = historyChart.Get())
        chart->SetupForEvent(manager, optionalInstance, hasHistory);
    // Without a manager or a history the list is empty, and no lines are made.
    activeStats = history ? history->GetStatList() : std::vector<TBXDynamicEventArchiveStatLine>{};
    PopulateStatsWithCurrentData();
}

void Page::PopulateStatsWithCurrentData() {
    auto* content = scrollableContentRect.Get();
    if (!content || statWidgetPrefab.empty()) return;
    auto& world = GetObject().GetWorld();
    auto prefab = world.GetResources().Load<Engine::ObjectTemplate>(statWidgetPrefab);
    if (!prefab) {
        KVT::Common::KVTLogger::LogError(
            "TBXPodiumCompetitionHistoryScreenContentView: no stat line template " +
            statWidgetPrefab);
        return;
    }
    // The lines are created in the order of the statistics, each as a child of the scroll content.
    for (const auto& line : activeStats) {
        auto* made = world.Instantiate(*prefab, &content->GetObject());
        auto* view =
            made ? made->FindInChildren<TBXPodiumCompetitionHistoryStatLineView>(true) : nullptr;
        if (!view) continue;
        view->PopulateWithStatData(line);
        statWidgets.emplace_back(view);
    }
}

void Page::LogEventPageOpened(TBXIDynamicEventInstance*, const std::string& argEntryPoint) {
    auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance();
    if (!analytics || !eventManager) return;
    TBXAnalyticsParameters parameters;
    parameters[eventManager->GetEntryPointParameterForAnalytics()] = argEntryPoint;
    // The manager adds the event's status to the same parameters, so this has to come before the
    // event is logged.
    eventManager->AddEventStatusForAnalytics(parameters);
    analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData, ANALYTICS_EVENT,
                        &parameters);
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
