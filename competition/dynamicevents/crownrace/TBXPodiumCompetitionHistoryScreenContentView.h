#pragma once
// The crown race screen's history page: the chart of the player's past
// placements and, under it, one line per statistic of the race's history.
// Without a completed race the page takes its alternate header.
//
// Data fields: the page's fields, "historyChart"
// (TBXPodiumCompetitionHistoryChartView id), "statWidgetPrefab" (template
// path of a TBXPodiumCompetitionHistoryStatLineView),
// "scrollableContentRect" (RectTransform id).
#include <memory>
#include <string>
#include <vector>

#include "competition/dynamicevents/TBXDynamicEventHistoricArchiveBase.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionHistoryChartView.h"
#include "competition/dynamicevents/screens/TBXDynamicEventScreenPagedContentView.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace TBX::DynamicEvent {

// One statistic: its name and value.
class TBXPodiumCompetitionHistoryStatLineView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXPodiumCompetitionHistoryStatLineView>& t) {
        t.Field("statName", &TBXPodiumCompetitionHistoryStatLineView::statName)
            .Field("statValue", &TBXPodiumCompetitionHistoryStatLineView::statValue);
    }
    void PopulateWithStatData(const TBXDynamicEventArchiveStatLine& line);

    Engine::Handle<Engine::UI::Label> statName;
    Engine::Handle<Engine::UI::Label> statValue;
};

}  // namespace TBX::DynamicEvent

namespace TBX::DynamicEvent::PodiumCompetition {

class TBXPodiumCompetitionHistoryScreenContentView : public TBXDynamicEventScreenPagedContentView {
public:
    static constexpr const char* ANALYTICS_EVENT = "EventHistoryOpen";

    static void DescribeFields(Engine::FieldTable<TBXPodiumCompetitionHistoryScreenContentView>& t);

    void Init(TBXIDynamicEventManager* manager,
              const std::shared_ptr<TBXIDynamicEventInstance>& optionalInstance,
              TBXDynamicEventScreenPagedElementBase* element) override;
    void LogEventPageOpened(TBXIDynamicEventInstance* instance,
                            const std::string& argEntryPoint) override;
    bool ShouldUseAlternateHeader() const override { return !hasHistory; }
    // The page has no opening animations; the callback is not called.
    void DoEventAnimations(std::function<void()>) override {}
    void CancelAnimations() override {}
    // One stat line view per statistic, under the scroll content.
    void PopulateStatsWithCurrentData();

    Engine::Handle<TBXPodiumCompetitionHistoryChartView> historyChart;
    std::string statWidgetPrefab;
    Engine::Handle<Engine::UI::RectTransform> scrollableContentRect;
    std::vector<TBXDynamicEventArchiveStatLine> activeStats;
    std::vector<Engine::Handle<TBXPodiumCompetitionHistoryStatLineView>> statWidgets;
    TBXDynamicEventScreenPagedElementBase* eventScreenController = nullptr;
    bool hasHistory = false;
};

}  // namespace TBX::DynamicEvent::PodiumCompetition
