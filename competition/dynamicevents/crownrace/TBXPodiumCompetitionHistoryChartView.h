#pragma once
// The crown race's history chart: one cell per completed race (oldest
// first) and the running race, each a point at the height of its placement
// joined to the one before, with the trophy won and how long ago it was.
// Without a completed race it shows five sample cells rising from 5th to
// 1st and takes no scroll input. The chart feeds a recycling scroll list;
// it reloads at the end of a frame when it was not ready at set-up or was
// switched off and on again.
//
// Data fields: "scroller" (KVTRecyclingScrollList id), "chartSegmentPrefab"
// (TBXPodiumCompetitionHistoryChartSegment id, the cell template),
// "ftueContainer" (object id), "scrollInputTarget" (Image id),
// "zeroPositionOffset".
//
// A segment's data fields: "crownContainer"
// (TBXDynamicEventAvatarRewardElement id), "rightmostRankLabel",
// "leftRankLabel", "dateLabel" (Label ids), "leftRankLabelBackgroundShadow",
// "verticalLineSolid", "verticalLineDotted" (object ids),
// "chartLineSegment", "movingElementsContainer", "dot",
// "leftMovingElementsContainer", "leftDot" (RectTransform ids).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/dynamicevents/TBXDynamicEventAvatarRewardElement.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundations/time/DateTime.h"
#include "ui/controls/layout/KVTRecyclingScrollList.h"

namespace TBX::DynamicEvent {

class TBXIDynamicEventInstance;
class TBXIDynamicEventManager;

// One cell of the chart: the point of its race, the line from the point
// before, the labels and the trophy.
class TBXPodiumCompetitionHistoryChartSegment : public KVT::UI::KVTRecyclingCellView,
                                                public Engine::UI::IRectSizeListener {
public:
    static void DescribeFields(Engine::FieldTable<TBXPodiumCompetitionHistoryChartSegment>& t);

    // The heights (0 bottom, 1 top) of this cell's point and of the one before.
    void SetCurrentAndPreviousCellRanks(float rankNorm, std::optional<float> previousRankNorm);
    // Lays the line out from the points.
    void UpdateTransforms();
    // The points move with the cell's size: the line follows at the end of the frame.
    void OnRectSizeChanged() override { transformsDirty_ = true; }

    Engine::Handle<TBXDynamicEventAvatarRewardElement> crownContainer;
    Engine::Handle<Engine::UI::Label> rightmostRankLabel;
    Engine::Handle<Engine::UI::Label> leftRankLabel;
    Engine::Handle<Engine::Object> leftRankLabelBackgroundShadow;
    Engine::Handle<Engine::UI::Label> dateLabel;
    Engine::Handle<Engine::UI::RectTransform> chartLineSegment;
    Engine::Handle<Engine::UI::RectTransform> movingElementsContainer;
    Engine::Handle<Engine::UI::RectTransform> dot;
    Engine::Handle<Engine::Object> verticalLineSolid;
    Engine::Handle<Engine::Object> verticalLineDotted;
    Engine::Handle<Engine::UI::RectTransform> leftMovingElementsContainer;
    Engine::Handle<Engine::UI::RectTransform> leftDot;
    bool showLineAsDefault = true;
    float defaultLineLocalRotationZDeg = 0.0f;

protected:
    void OnCreated() override;
    void OnEndOfFrame() override;

private:
    bool transformsDirty_ = false;
};

}  // namespace TBX::DynamicEvent

namespace TBX::DynamicEvent::PodiumCompetition {

class TBXPodiumCompetitionProgressArchive;

class TBXPodiumCompetitionHistoryChartView : public Engine::Component,
                                             public KVT::UI::KVTIRecyclingScrollListDelegate {
public:
    struct HistoryCellData {
        bool isOngoing = false;
        std::optional<KVT::System::DateTime> eventDate;
        std::int32_t eventRank = 0;
    };
    static constexpr std::int32_t FTUE_CELLS = 5;
    static constexpr std::int32_t LOWEST_RANK = 15;

    static void DescribeFields(Engine::FieldTable<TBXPodiumCompetitionHistoryChartView>& t);

    int GetNumberOfCells(KVT::UI::KVTRecyclingScrollList& list) override;
    float GetCellViewSize(KVT::UI::KVTRecyclingScrollList& list, int dataIndex) override;
    KVT::UI::KVTRecyclingCellView* GetCellView(KVT::UI::KVTRecyclingScrollList& list, int dataIndex,
                                               int cellIndex) override;

    void SetupForEvent(TBXIDynamicEventManager* manager,
                       const std::shared_ptr<TBXIDynamicEventInstance>& race, bool hasHistory);
    void SetDataToFTUE();
    void SetDataWithEventInstance(const TBXPodiumCompetitionProgressArchive* progress);
    void UpdateLookAheadDistances();
    // Reloads at the end of this frame (replacing a pending reload), while active.
    void PerformFrameDelay();
    static std::string GetRelativeWeeksString(std::optional<KVT::System::DateTime> target,
                                              KVT::System::DateTime now);
    // The height of a placement: 1st at the top, 15th at zeroPositionOffset.
    float RankNorm(std::int32_t rank) const;

    KVT::System::DateTime cachedNowTime;
    std::vector<HistoryCellData> cellData;
    Engine::Handle<KVT::UI::KVTRecyclingScrollList> scroller;
    Engine::Handle<TBXPodiumCompetitionHistoryChartSegment> chartSegmentPrefab;
    Engine::Handle<Engine::Object> ftueContainer;
    Engine::Handle<Engine::UI::Image> scrollInputTarget;
    float zeroPositionOffset = 0.2f;
    bool reloadPending = false;
    bool isChartSetup = false;
    std::optional<float> scrollPositionToRestore;
    TBXIDynamicEventManager* eventManager = nullptr;
    bool isShowingFTUE = false;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnEndOfFrame() override;

private:
    bool ListReady() const;
    void ReloadScrolledToEnd();
};

}  // namespace TBX::DynamicEvent::PodiumCompetition
