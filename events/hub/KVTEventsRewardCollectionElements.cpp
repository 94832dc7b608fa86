/*
 * Turns reward records into a scrolling list of rows for one year at a time.
 * SetRewardCollectionData files the earned records by year, and SetRewardsPageYearToShow sorts one
 * year, cuts it into rows and reloads the list. The list then calls back for the row count, size
 * and views, and GetCellView fills a row with tiles taken from pools kept per template path. Rows
 * refer to records by index, so the record vector must stay unchanged while rows built from it are
 * in use.
 */
#include "events/hub/KVTEventsRewardCollectionElements.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "events/framework/KVTIEventRewardsStatus.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"

namespace KVT::Events::UI {

using System::DateTime;

void KVTEventsRewardCollectionElements::DescribeFields(
    Engine::FieldTable<KVTEventsRewardCollectionElements>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTEventsRewardCollectionElements;
    t.Field("rewardScreenEmptyContainer", &E::rewardScreenEmptyContainer)
        .Field("rewardPageLeftArrowButton", &E::rewardPageLeftArrowButton)
        .Field("rewardPageRightArrowButton", &E::rewardPageRightArrowButton)
        .Field("rewardScreenYearText", &E::rewardScreenYearText)
        .Field("rewardsCollectionGroupPrefab", &E::rewardsCollectionGroupPrefab)
        .Field("rewardScreenScroller", &E::rewardScreenScroller)
        .Field("rewardScreenScrollRect", &E::rewardScreenScrollRect)
        .Field("buttonClose", &E::buttonClose)
        .Field("topMaskRect", &E::topMaskRect)
        .Field("bottomMaskRect", &E::bottomMaskRect);
}

// Follow this with SetRewardsPageYearToShow: the current rows are not rebuilt here and still hold
// indexes into the previous records.
void KVTEventsRewardCollectionElements::SetRewardCollectionData(
    std::shared_ptr<const KVTEventsRewardCollectionPrefabsSO> prefabs,
    std::vector<KVTEventsRewardCollectionData> records) {
    rewardCollectionPrefabs = std::move(prefabs);
    records_ = std::move(records);
    rewardsPerYear.clear();
    const DateTime now = Common::KVTDateTime::Now();
    // Both ends start at the present, so the current year can be reached even without rewards. In
    // 2024, earned records from 2021 and 2023 give the range 2021 to 2024.
    oldestViewableYear_ = newestViewableYear_ = now;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const auto& r = records_[i];
        // Unearned records neither appear nor widen the range. This check also guarantees that
        // every filed record has a status, which the sorting dereferences without a test.
        if (!r.rewardsStatus || !r.rewardsStatus->IsRewardEarned()) continue;
        // The page is chosen by the event's start year, not by the date the reward was earned: an
        // event that starts in December 2022 and is rewarded in January 2023 belongs to 2022.
        rewardsPerYear[r.startTime.Year()].push_back(i);
        if (r.startTime.Year() < oldestViewableYear_.Year()) oldestViewableYear_ = r.startTime;
        if (r.startTime.Year() > newestViewableYear_.Year()) newestViewableYear_ = r.startTime;
    }
}

namespace {
// Newest first: by earned dates, or by start times when either has none.
bool Newer(const KVTEventsRewardCollectionData& a, const KVTEventsRewardCollectionData& b) {
    const DateTime ea = a.rewardsStatus->GetRewardEarnedDateTime();
    const DateTime eb = b.rewardsStatus->GetRewardEarnedDateTime();
    // MinValue marks a missing earned date. One missing date is enough to compare this pair by
    // start time.
    if (ea == DateTime::MinValue() || eb == DateTime::MinValue()) return a.startTime > b.startTime;
    return ea > eb;
}
}  // namespace

void KVTEventsRewardCollectionElements::SetRewardsPageYearToShow(DateTime year) {
    currentYearShown_ = year;
    if (auto* list = rewardScreenScroller.Get()) list->SetScrollPosition(0);
    if (auto* l = rewardScreenYearText.Get()) l->SetText(std::to_string(year.Year()));
    // Each arrow works only while a viewable year lies beyond the shown one. With a range of 2021
    // to 2024, showing 2021 disables the left arrow and leaves the right one enabled.
    if (auto* left = rewardPageLeftArrowButton.Get())
        left->SetInteractable(oldestViewableYear_.Year() < year.Year());
    if (auto* right = rewardPageRightArrowButton.Get())
        right->SetInteractable(year.Year() < newestViewableYear_.Year());
    // Both vectors describe the same rows and are cleared and filled together, so one index fits
    // both.
    currentYearGroupsOfRewardData.clear();
    currentYearGroupsOfRewardPrefabs.clear();
    const auto found = rewardsPerYear.find(year.Year());
    if (found != rewardsPerYear.end()) {
        auto& indexes = found->second;
        // Sorts the stored index list in place and leaves the records where they are. Stable
        // sorting keeps records that compare equal in their earlier order.
        std::stable_sort(indexes.begin(), indexes.end(), [this](std::size_t a, std::size_t b) {
            return Newer(records_[a], records_[b]);
        });
        auto* row = RowTemplate();
        // At least one per row, since a step of zero would never end the loop below. Without a row
        // template, two per row are assumed.
        const std::size_t perRow =
            static_cast<std::size_t>(std::max(1, row ? row->rewardsInGroup : 2));
        // Five rewards at two per row give rows of 2, 2 and 1; the min keeps the last slice within
        // the list.
        for (std::size_t i = 0; i < indexes.size(); i += perRow) {
            std::vector<std::size_t> data(indexes.begin() + static_cast<std::ptrdiff_t>(i),
                                          indexes.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                indexes.size(), i + perRow)));
            // Runs parallel to the row's indexes. Without a prefab set the paths are empty, and
            // FetchTile then yields no tile.
            std::vector<std::string> templates;
            for (std::size_t index : data)
                templates.push_back(
                    rewardCollectionPrefabs
                        ? rewardCollectionPrefabs->GetPrefabForRewardType(records_[index].rewards)
                        : std::string());
            currentYearGroupsOfRewardData.push_back(std::move(data));
            currentYearGroupsOfRewardPrefabs.push_back(std::move(templates));
        }
    }
    // A year has an entry only if at least one earned record was filed under it, so a missing
    // entry means an empty page.
    if (auto* empty = rewardScreenEmptyContainer.Get())
        empty->SetActive(found == rewardsPerYear.end());
    // Comes last, because the list asks this object for rows that must be complete by then.
    ReloadList();
}

// Sizes the two masks to the insets, given in the same UI units as the canvas.
void KVTEventsRewardCollectionElements::SetSafeAreaInsets(float top, float bottom) {
    if (auto* r = topMaskRect.Get()) r->SetSizeDeltaAxis(Engine::UI::Axis::Vertical, top);
    if (auto* r = bottomMaskRect.Get()) r->SetSizeDeltaAxis(Engine::UI::Axis::Vertical, bottom);
}

void KVTEventsRewardCollectionElements::ReloadList() {
    if (auto* list = rewardScreenScroller.Get()) {
        // Set on each reload, so the list has its delegate before it asks for data, whichever
        // caller comes first.
        list->SetDelegate(this);
        list->ReloadData();
    }
}

KVTEventsRewardCollectionGroup* KVTEventsRewardCollectionElements::RowTemplate() const {
    // The template row is created on first use and then kept, inactive, as the source for row
    // size, rewards per row and the list's cells. The const_cast allows this caching inside a
    // const method.
    if (!rowTemplateObject_ && rewardsCollectionGroupPrefab) {
        auto* self = const_cast<KVTEventsRewardCollectionElements*>(this);
        self->rowTemplateObject_ =
            self->GetWorld().Instantiate(*rewardsCollectionGroupPrefab, &self->GetObject());
        if (self->rowTemplateObject_) self->rowTemplateObject_->SetActive(false);
    }
    return rowTemplateObject_ ? rowTemplateObject_->Find<KVTEventsRewardCollectionGroup>()
                              : nullptr;
}

int KVTEventsRewardCollectionElements::GetNumberOfCells(KVT::UI::KVTRecyclingScrollList&) {
    // Counts rows, not rewards.
    return static_cast<int>(currentYearGroupsOfRewardData.size());
}

float KVTEventsRewardCollectionElements::GetCellViewSize(KVT::UI::KVTRecyclingScrollList&, int) {
    auto* row = RowTemplate();
    // All rows have the template's size; without a template the size is zero.
    return row ? row->GetCellSize() : 0.0f;
}

KVT::UI::KVTRecyclingCellView* KVTEventsRewardCollectionElements::GetCellView(
    KVT::UI::KVTRecyclingScrollList& list, int dataIndex, int) {
    auto* rowTemplate = RowTemplate();
    auto* row = rowTemplate
                    ? dynamic_cast<KVTEventsRewardCollectionGroup*>(list.GetCellView(*rowTemplate))
                    : nullptr;
    // One message covers a missing template, a cell of another type and an index out of range;
    // each returns null.
    if (!row || dataIndex < 0 ||
        static_cast<std::size_t>(dataIndex) >= currentYearGroupsOfRewardData.size()) {
        Common::KVTLogger::LogError(
            "KVTEventsRewardCollectionElements.GetCellView: rewardCollectionGroup is null");
        return nullptr;
    }
    const auto& data = currentYearGroupsOfRewardData[static_cast<std::size_t>(dataIndex)];
    const auto& templates = currentYearGroupsOfRewardPrefabs[static_cast<std::size_t>(dataIndex)];
    // The row's earlier tiles go back first, so that they can serve again.
    row->ReturnAllRewardPrefabInstancesToPool();
    // These pointers lead into records_ and stay valid only until the next
    // SetRewardCollectionData.
    std::vector<const KVTRewardCollectionData*> records;
    std::vector<KVTEventsRewardCollectionRewardBase*> tiles;
    for (std::size_t i = 0; i < data.size(); ++i) {
        // A record without a tile of its kind is left out.
        auto* tile = FetchTile(templates[i]);
        if (!tile) continue;
        // Record and tile are added together, so both lists stay aligned after a skipped entry. If
        // the second of three has no tile, the first and third end up at positions 0 and 1.
        records.push_back(&records_[data[i]]);
        tiles.push_back(tile);
    }
    // The row gets the way back to the pool along with its tiles, since the pools belong to this
    // element.
    row->SetRewardsInGroup(records, tiles, [this](KVTEventsRewardCollectionRewardBase& t) {
        ReturnRewardPrefabInstanceToPool(t);
    });
    return row;
}

KVTEventsRewardCollectionRewardBase* KVTEventsRewardCollectionElements::FetchTile(
    const std::string& path) {
    if (path.empty()) return nullptr;
    auto& pool = rewardsPool[path];
    // Pooled handles may refer to tiles destroyed in the meantime; those are dropped until a live
    // one turns up or the pool is empty.
    while (!pool.empty()) {
        auto handle = pool.back();
        pool.pop_back();
        if (auto* tile = handle.Get()) return tile;
    }
    auto tileTemplate = GetWorld().GetResources().Load<Engine::ObjectTemplate>(path);
    if (!tileTemplate) return nullptr;
    // A new tile starts as a child of this element's object.
    Engine::Object* made = GetWorld().Instantiate(*tileTemplate, &GetObject());
    auto* tile = made ? made->Find<KVTEventsRewardCollectionRewardBase>() : nullptr;
    // Remembers the template path by object, so that a returned tile finds the pool it can be
    // reused from.
    if (tile) tileTemplates_[made] = path;
    return tile;
}

// A tile whose template has no pool is destroyed.
void KVTEventsRewardCollectionElements::ReturnRewardPrefabInstanceToPool(
    KVTEventsRewardCollectionRewardBase& tile) {
    const auto known = tileTemplates_.find(&tile.GetObject());
    if (known == tileTemplates_.end()) {
        GetWorld().Destroy(tile.GetObject());
        return;
    }
    // Hidden while it waits in the pool, ready for the next row that needs the same template.
    tile.GetObject().SetActive(false);
    rewardsPool[known->second].emplace_back(&tile);
}

void KVTEventsRewardCollectionElements::OnDestroyed() {
    // Clears the delegate so that the list does not call back into a destroyed element.
    if (auto* list = rewardScreenScroller.Get()) list->SetDelegate(nullptr);
}

}  // namespace KVT::Events::UI
