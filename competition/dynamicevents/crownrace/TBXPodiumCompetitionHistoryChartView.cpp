// The history chart and its cells. Index: the cell's line, the chart's data,
// the list's cells, set-up and reloading.
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionHistoryChartView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "competition/dynamicevents/TBXDynamicEventCollectionConfiguration.h"
#include "competition/dynamicevents/TBXDynamicEventHistoricArchiveBase.h"
#include "competition/dynamicevents/TBXIDynamicEventManager.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionEventDefinition.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionEventInstance.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionManager.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionTrophySprites.h"
#include "content/localization/KVTLocalization.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

namespace TBX::DynamicEvent {

using Segment = TBXPodiumCompetitionHistoryChartSegment;
using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr float kPi = 3.14159265358979f;
// Line angles this close to 0, 90 or 270 degrees take their own branches in UpdateTransforms,
// where dividing by the sine or cosine would blow up.
constexpr float kAngleEpsilon = 0.0001f;

float Degrees(float radians) {
    return radians * 180.0f / kPi;
}
float Radians(float degrees) {
    return degrees * kPi / 180.0f;
}

void SetActive(const Engine::Handle<Engine::Object>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}

}  // namespace

void Segment::DescribeFields(Engine::FieldTable<Segment>& t) {
    t.Field("crownContainer", &Segment::crownContainer)
        .Field("rightmostRankLabel", &Segment::rightmostRankLabel)
        .Field("leftRankLabel", &Segment::leftRankLabel)
        .Field("leftRankLabelBackgroundShadow", &Segment::leftRankLabelBackgroundShadow)
        .Field("dateLabel", &Segment::dateLabel)
        .Field("chartLineSegment", &Segment::chartLineSegment)
        .Field("movingElementsContainer", &Segment::movingElementsContainer)
        .Field("dot", &Segment::dot)
        .Field("verticalLineSolid", &Segment::verticalLineSolid)
        .Field("verticalLineDotted", &Segment::verticalLineDotted)
        .Field("leftMovingElementsContainer", &Segment::leftMovingElementsContainer)
        .Field("leftDot", &Segment::leftDot);
}

// Keeps the template's line angle before UpdateTransforms overwrites it, so a cell without a
// predecessor can go back to it. The double fmod brings it into 0 to 360: -30 becomes 330.
void Segment::OnCreated() {
    if (auto* line = chartLineSegment.Get()) {
        const float z = line->GetObject().GetTransform().LocalEulerAngles().z;
        defaultLineLocalRotationZDeg = std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
    }
}

// Heights are set through the containers' upper anchors, so the dots move with them. Without a
// previous height the left container stays where it was and the line falls back to the template's
// angle.
void Segment::SetCurrentAndPreviousCellRanks(float rankNorm, std::optional<float> previous) {
    if (auto* moving = movingElementsContainer.Get())
        moving->SetAnchorMax({moving->AnchorMax().x, rankNorm});
    showLineAsDefault = !previous.has_value();
    if (previous)
        if (auto* left = leftMovingElementsContainer.Get())
            left->SetAnchorMax({left->AnchorMax().x, *previous});
    UpdateTransforms();
    // The list places the cell after filling it: lay the line out again then.
    transformsDirty_ = true;
}

// Several size changes in one frame only raise the flag, so they cost a single layout here.
void Segment::OnEndOfFrame() {
    if (!transformsDirty_) return;
    transformsDirty_ = false;
    UpdateTransforms();
}

// Stretches and turns the line so that it runs from this cell's dot to the left dot, or at the
// template's angle when there is no left point. It measures in the moving container's space and
// does nothing until the line, the container and the cell all exist.
void Segment::UpdateTransforms() {
    auto* line = chartLineSegment.Get();
    auto* moving = movingElementsContainer.Get();
    auto* cell = Engine::UI::RectTransform::Of(GetObject());
    if (!line || !moving || !cell) return;
    auto& space = moving->GetObject().GetTransform();
    // The two dots may hang under different parents, so both positions are brought into one space
    // before they are subtracted.
    const auto local = [&space](const Engine::Handle<Engine::UI::RectTransform>& r) {
        const Vector3 p = space.InverseTransformPoint(r->GetObject().GetTransform().Position());
        return Vector2{p.x, p.y};
    };
    const Vector2 container = moving->Size();
    // The container's top in the cell's space, measured from the cell's top.
    const auto cellTopGap = [&] {
        const auto cellTop = cell->GetWorldCorners()[1];
        const auto containerTop = moving->GetWorldCorners()[1];
        const Vector3 a = cell->GetObject().GetTransform().InverseTransformPoint(cellTop);
        const Vector3 b = cell->GetObject().GetTransform().InverseTransformPoint(containerTop);
        return a.y - b.y;
    };
    float length = 0.0f;
    float angle = defaultLineLocalRotationZDeg;
    if (showLineAsDefault || !leftDot.Get() || !dot.Get()) {
        const float theta = defaultLineLocalRotationZDeg;
        const float rad = Radians(theta);
        // A line along an axis takes the container's extent directly, as one of the two quotients
        // further down would divide by zero.
        if (std::fabs(theta) < kAngleEpsilon) {
            length = container.x;
        } else if (std::fabs(theta - 90.0f) < kAngleEpsilon) {
            length = container.y;
        } else if (std::fabs(theta - 270.0f) < kAngleEpsilon) {
            length = cellTopGap();
        } else if (theta > 90.0f && theta < 270.0f) {
            // The cosine is negative or zero at these angles, so the quotient below could not
            // serve as a length. The cell's diagonal is used instead.
            const Vector2 size = cell->Size();
            length = std::sqrt(size.x * size.x + size.y * size.y);
        } else {
            // The line stops at whichever edge it meets first. At 45 degrees in a container of 100
            // by 50, across is about 141 and up about 71, so the length is 71.
            const float across = container.x / std::cos(rad);
            const float up = theta < 90.0f ? container.y / std::sin(rad)
                                           : cellTopGap() / std::sin(Radians(360.0f - theta));
            length = std::min(across, up);
        }
    } else {
        // Angle 0 points left, towards the older race. With the left dot 100 to the left and 50
        // below, the length is about 111.8 and the angle about 26.6 degrees.
        const Vector2 v = local(leftDot) - local(dot);
        length = std::sqrt(v.x * v.x + v.y * v.y);
        // The signed angle from (-1, 0) to v, counter-clockwise positive.
        angle = length > 0.0f ? Degrees(std::atan2(-v.y, -v.x)) : 0.0f;
    }
    line->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, length);
    auto& t = line->GetObject().GetTransform();
    // Only the z angle is replaced, so a tilt set in the template on the other axes survives.
    const Vector3 euler = t.LocalEulerAngles();
    t.SetLocalEulerAngles({euler.x, euler.y, angle});
}

}  // namespace TBX::DynamicEvent

namespace TBX::DynamicEvent::PodiumCompetition {

using Chart = TBXPodiumCompetitionHistoryChartView;
using LocTBX = KVT::Content::LocKey::TBX;
using KVT::System::DateTime;

void Chart::DescribeFields(Engine::FieldTable<Chart>& t) {
    t.Field("scroller", &Chart::scroller)
        .Field("chartSegmentPrefab", &Chart::chartSegmentPrefab)
        .Field("ftueContainer", &Chart::ftueContainer)
        .Field("scrollInputTarget", &Chart::scrollInputTarget)
        .Field("zeroPositionOffset", &Chart::zeroPositionOffset);
}

// ---------------------------------------------------------------------------------------
// The chart's data

void Chart::SetDataToFTUE() {
    // The dates are counted back from cachedNowTime, which must be set before this call. The first
    // cell is 35 days old with rank 5, the last 7 days old with rank 1.
    cellData.clear();
    for (std::int32_t i = 0; i < FTUE_CELLS; ++i) {
        HistoryCellData cell;
        cell.eventDate = cachedNowTime.AddDays(-7.0 * (FTUE_CELLS - i));
        cell.eventRank = FTUE_CELLS - i;
        cellData.push_back(cell);
    }
}

// Fills the cells in the order of the archive map and puts the running race last, which
// GetCellView relies on when it treats the last cell as the newest. A null progress means no
// running race is shown.
void Chart::SetDataWithEventInstance(const TBXPodiumCompetitionProgressArchive* progress) {
    cellData.clear();
    if (const auto* history = eventManager ? eventManager->GetHistory() : nullptr)
        for (const auto& [date, archive] : history->completedArchives) {
            // Empty archive entries are skipped, so there can be fewer cells than entries in the
            // history.
            if (!archive) continue;
            HistoryCellData cell;
            cell.eventDate = archive->dateCompleted();
            cell.eventRank = archive->GetEventHistoryChartProgress();
            cellData.push_back(cell);
        }
    if (progress) {
        // The running race has no completion date. Its isOngoing flag makes GetCellView write
        // "this week" without looking at the date.
        HistoryCellData ongoing;
        ongoing.isOngoing = true;
        ongoing.eventRank = progress->GetEventHistoryChartProgress();
        cellData.push_back(ongoing);
    }
}

// Maps a placement linearly to an anchor height. With zeroPositionOffset at 0.2, 1st gives 1.0,
// 8th gives 0.6 and 15th gives 0.2. Placements below 15th are clamped, so 20th is drawn as low as
// 15th.
float Chart::RankNorm(std::int32_t rank) const {
    const float clamped = std::clamp(static_cast<float>(rank), 1.0f, float(LOWEST_RANK));
    const float t = (clamped - 1.0f) / float(LOWEST_RANK - 1);
    return 1.0f + (zeroPositionOffset - 1.0f) * t;
}

std::string Chart::GetRelativeWeeksString(std::optional<DateTime> target, DateTime now) {
    using KVT::Content::KVTLocalization;
    if (!target) return KVTLocalization::Get(LocTBX::RELATIVE_DATE_WEEKS_AGO_PLURAL, 0);
    const double days = (now - *target).TotalDays();
    // A target in the future gives a negative number of days and also counts as this week.
    if (days < 1.0) return KVTLocalization::Get(LocTBX::RELATIVE_DATE_THIS_WEEK);
    const float x = static_cast<float>(days / 7.0);
    const float whole = std::floor(x);
    // A started week counts once at least a full day of it has passed. 7.5 days leave half a day
    // over and stay at 1 week, while 10 days leave three days over and become 2 weeks.
    const float remainderDays = (x - whole) * 7.0f;
    const int weeks = static_cast<int>(remainderDays >= 1.0f ? std::ceil(x) : whole);
    return weeks == 1 ? KVTLocalization::Get(LocTBX::RELATIVE_DATE_WEEKS_AGO_SINGULAR, weeks)
                      : KVTLocalization::Get(LocTBX::RELATIVE_DATE_WEEKS_AGO_PLURAL, weeks);
}

// ---------------------------------------------------------------------------------------
// The list's cells

int Chart::GetNumberOfCells(KVT::UI::KVTRecyclingScrollList&) {
    return static_cast<int>(cellData.size());
}

// All cells have the same width, so the index is ignored. For a usable width of 1200, one cell
// gets 600, two get 400 each, three about 333 and four 300. From five on each keeps 300, so four
// fit in view and the rest scroll.
float Chart::GetCellViewSize(KVT::UI::KVTRecyclingScrollList& list, int) {
    const float w = list.ViewportSize() - list.padding.x - list.padding.y;
    const auto n = static_cast<float>(cellData.size());
    // An empty chart returns the full width here, before the division by n.
    if (n < 1.0f) return w;
    if (n >= 5.0f) return w * 0.25f;
    // From half the width for one cell to the whole width for four, shared.
    const float t = std::clamp((n - 1.0f) / 3.0f, 0.0f, 1.0f);
    return (0.5f * w + (w - 0.5f * w) * t) / n;
}

KVT::UI::KVTRecyclingCellView* Chart::GetCellView(KVT::UI::KVTRecyclingScrollList& list,
                                                  int dataIndex, int) {
    auto* prefab = chartSegmentPrefab.Get();
    if (!prefab || dataIndex < 0 || dataIndex >= static_cast<int>(cellData.size())) return nullptr;
    // The list may hand back a cell that showed another race before, so the code below sets the
    // visible state of each part both ways and does not count on the template's defaults.
    auto* cell = dynamic_cast<TBXPodiumCompetitionHistoryChartSegment*>(list.GetCellView(*prefab));
    if (!cell) return nullptr;
    cell->GetObject().SetActive(true);
    const auto index = static_cast<std::size_t>(dataIndex);
    const HistoryCellData& data = cellData[index];

    const auto* race = dynamic_cast<TBXPodiumCompetitionManager*>(eventManager);
    const auto* definition = race ? race->GetPodiumEventDefinition() : nullptr;
    if (auto* crown = cell->crownContainer.Get()) {
        const auto trophies = definition ? definition->topXTrophies.size() : 0;
        // Ranks start at 1 and the trophy list at 0, so 1st takes entry 0. Without a definition
        // the count is 0 and the definition is not dereferenced. The conditional makes a temporary
        // pointer that the const reference keeps alive to the end of this block.
        const auto& trophy =
            data.eventRank >= 1 && static_cast<std::size_t>(data.eventRank) <= trophies
                ? definition->topXTrophies[static_cast<std::size_t>(data.eventRank - 1)]
                : nullptr;
        if (trophy) {
            const auto sprites = LoadTrophySprites(GetWorld(), *trophy);
            crown->SetDisplayedReward(&sprites);
        } else {
            crown->SetDisplayedReward(nullptr);
        }
    }
    if (auto* date = cell->dateLabel.Get()) {
        // The sample cells have made-up dates, so their date label is switched off.
        date->SetEnabled(!isShowingFTUE);
        date->SetText(data.isOngoing
                          ? KVT::Content::KVTLocalization::Get(LocTBX::RELATIVE_DATE_THIS_WEEK)
                          : GetRelativeWeeksString(data.eventDate, cachedNowTime));
    }
    SetActive(cell->verticalLineDotted, data.isOngoing);
    SetActive(cell->verticalLineSolid, !data.isOngoing);
    // Each point is drawn once: a cell draws the point before it as its left dot, and only the
    // last cell, which has no follower, shows its own dot and rank.
    const bool last = index + 1 == cellData.size();
    if (auto* d = cell->dot.Get()) d->GetObject().SetActive(last);
    if (auto* label = cell->rightmostRankLabel.Get()) {
        label->GetObject().SetActive(last && data.eventRank >= 1);
        if (last)
            label->SetText(
                TBXPodiumCompetitionEventDefinition::GetRankOrdinalString(data.eventRank));
    }
    const bool hasPrevious = index > 0;
    if (auto* d = cell->leftDot.Get()) d->GetObject().SetActive(hasPrevious);
    // A race without a recorded placement has no ordinal to show.
    const bool previousPlaced = hasPrevious && cellData[index - 1].eventRank >= 1;
    SetActive(cell->leftRankLabelBackgroundShadow, previousPlaced);
    if (auto* label = cell->leftRankLabel.Get()) {
        label->GetObject().SetActive(previousPlaced);
        if (previousPlaced)
            label->SetText(TBXPodiumCompetitionEventDefinition::GetRankOrdinalString(
                cellData[index - 1].eventRank));
    }
    // The current height goes to this cell's container and the neighbour's to the left one. Both
    // use RankNorm, so the point where two cells meet has the same height in each.
    cell->SetCurrentAndPreviousCellRanks(
        RankNorm(data.eventRank),
        hasPrevious ? std::optional<float>(RankNorm(cellData[index - 1].eventRank)) : std::nullopt);
    return cell;
}

// ---------------------------------------------------------------------------------------
// Set-up and reloading

void Chart::OnCreated() {
    if (auto* list = scroller.Get()) list->SetDelegate(this);
}

void Chart::OnStart() {
    if (auto* list = scroller.Get()) list->SetScrollPosition(0.0f);
}

// Cell widths come from the viewport, so a reload for display waits until the list has its scroll
// rect and a valid layout.
bool Chart::ListReady() const {
    const auto* list = scroller.Get();
    return list && list->ScrollRect() && list->HasValidLayout();
}

// The caller must have checked ListReady, as the scroller is used here without a test. The reload
// comes first because the scroll size depends on the cells, and the end is where the newest race
// stands.
void Chart::ReloadScrolledToEnd() {
    auto* list = scroller.Get();
    list->ReloadData();
    list->SetScrollPosition(list->ScrollSize() * 1.0f);
}

void Chart::UpdateLookAheadDistances() {
    auto* list = scroller.Get();
    if (!list) return;
    // Index 0 stands for every cell, since the width does not depend on the index.
    const float half = GetCellViewSize(*list, 0) * 0.5f;
    list->lookAheadBefore = half;
    list->lookAheadAfter = half;
}

void Chart::SetupForEvent(TBXIDynamicEventManager* manager,
                          const std::shared_ptr<TBXIDynamicEventInstance>& race, bool hasHistory) {
    // Stays false on each early return below, so OnEnabled knows that the chart still has to be
    // laid out.
    isChartSetup = false;
    // Taken once, before the data is built, so that the sample dates and all the relative labels
    // count from the same moment.
    cachedNowTime = TBXDynamicEventCollectionConfiguration::CurrentServerTime();
    eventManager = manager;
    isShowingFTUE = !hasHistory;
    if (auto* target = scrollInputTarget.Get()) target->SetRaycastTarget(hasHistory);
    if (auto* ftue = ftueContainer.Get()) ftue->SetActive(isShowingFTUE);
    if (isShowingFTUE) {
        SetDataToFTUE();
    } else {
        const auto* crownManager = dynamic_cast<TBXPodiumCompetitionManager*>(manager);
        const auto active = crownManager ? crownManager->activeEventOfKind() : nullptr;
        // Only the race that is running now adds an ongoing cell. For any other race the chart
        // shows completed races alone.
        const bool isActive = active && race && active.get() == race.get();
        SetDataWithEventInstance(isActive ? &active->progressArchive() : nullptr);
    }
    reloadPending = false;
    if (auto* list = scroller.Get()) list->ReloadData();
    // An inactive chart stops here with its data filled, and OnEnabled schedules the layout once
    // it is switched on.
    if (!GetObject().IsActiveInHierarchy()) return;
    if (!ListReady()) {
        PerformFrameDelay();
        return;
    }
    auto* list = scroller.Get();
    auto* content = list->content.Get();
    const float listWidth = list->ScrollRect()->Size().x;
    if (content) {
        const float contentWidth = content->Size().x;
        // Widths that differ only by float rounding count as equal: at 1000 units the tolerance is
        // 0.001. Content that is really narrower than the list is widened to fill it.
        const float tolerance =
            std::max(1e-6f * std::max(std::fabs(listWidth), std::fabs(contentWidth)),
                     8.0f * std::numeric_limits<float>::denorm_min());
        if (std::fabs(listWidth - contentWidth) > tolerance && listWidth > contentWidth)
            content->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, listWidth);
    }
    UpdateLookAheadDistances();
    ReloadScrolledToEnd();
    isChartSetup = true;
}

void Chart::OnEnabled() {
    reloadPending = false;
    if (!isChartSetup) PerformFrameDelay();
}

// Remembers the scroll position for the next time the chart is switched on, but only if it was
// laid out. Otherwise an older remembered position is dropped. The position has to be read before
// isChartSetup is cleared.
void Chart::OnDisabled() {
    reloadPending = false;
    const auto* list = scroller.Get();
    scrollPositionToRestore =
        isChartSetup && list ? std::optional<float>(list->ScrollPosition()) : std::nullopt;
    isChartSetup = false;
}

void Chart::PerformFrameDelay() {
    if (GetObject().IsActiveInHierarchy()) reloadPending = true;
}

// Does the reload that PerformFrameDelay asked for. The flag is cleared first, so one request
// leads to one attempt.
void Chart::OnEndOfFrame() {
    if (!reloadPending) return;
    reloadPending = false;
    if (!ListReady()) return;
    UpdateLookAheadDistances();
    ReloadScrolledToEnd();
    // Must follow the reload, which scrolls to the end. The position is used once, so a later
    // reload shows the newest race again.
    if (scrollPositionToRestore) {
        scroller->SetScrollPosition(*scrollPositionToRestore);
        scrollPositionToRestore.reset();
    }
    isChartSetup = true;
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
