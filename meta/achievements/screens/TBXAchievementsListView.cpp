/*
 * Feeds a recycling scroll list from a vector of cell records that is rebuilt whole and then
 * reloaded when the content changes. The scroll list pulls its data back through the delegate
 * methods, which look up a record by data index and fill a view from it. Achievement order sits in
 * a cache that survives plain refreshes; re-sorting and spacer rebuilds drop it first. Clicks on
 * rows and on the claim-all button go to the page, which in turn asks for spacer rebuilds and
 * floating row copies for its animations.
 */
#include "meta/achievements/screens/TBXAchievementsListView.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "meta/achievements/TBXAchievement.h"
#include "meta/achievements/TBXAchievementsManager.h"
#include "meta/achievements/screens/TBXAchievementsScreenPageView.h"

namespace TBX::Goals {

using Achievements::TBXAchievement;
using Achievements::TBXAchievementsManager;

void TBXAchievementsListView::DescribeFields(Engine::FieldTable<TBXAchievementsListView>& t) {
    using L = TBXAchievementsListView;
    t.Field("scrollList", &L::scrollList)
        .Field("rowTemplate", &L::rowTemplate)
        .Field("claimAllTemplate", &L::claimAllTemplate)
        .Field("spacerTemplate", &L::spacerTemplate)
        .Field("animationContainer", &L::animationContainer);
}

// The delegate is set before the first refresh because the cells of the reload come from this
// object. The templates are hidden here, as they serve only as sources for GetCellView.
void TBXAchievementsListView::Init(TBXAchievementsScreenPageView* page) {
    menu = page;
    for (Engine::Component* t : {static_cast<Engine::Component*>(rowTemplate.Get()),
                                 static_cast<Engine::Component*>(claimAllTemplate.Get()),
                                 static_cast<Engine::Component*>(spacerTemplate.Get())})
        if (t) t->GetObject().SetActive(false);
    if (auto* list = scrollList.Get()) list->SetDelegate(this);
    RefreshCurrentList(false);
}

void TBXAchievementsListView::OnEnabled() {
    // Enabling can come before Init; without a page there is nothing to refresh for yet.
    if (menu) RefreshCurrentList(false);
}

// Rebuilds listData from scratch but does not touch the scroll list, so a caller has to follow up
// with Reload. A non-null `sorted` replaces the cached order; otherwise the cache is filled only
// when it is empty, which is how a plain refresh keeps rows in their places after a claim.
void TBXAchievementsListView::MakeListOfCellData(bool disableClaim,
                                                 const std::vector<TBXAchievement*>* sorted,
                                                 const std::vector<int>& replacedIndexes,
                                                 const std::vector<int>& insertedIndexes) {
    listData.clear();
    auto* manager = TBXAchievementsManager::instance();
    // Kept as a member because the page reads it before a rebuild to work out whether the row
    // indexes will shift by one.
    isClaimButtonShowing =
        manager && !disableClaim && manager->GetNumberOfUnclaimedAchievements() >= 2;
    if (isClaimButtonShowing) listData.push_back(std::make_unique<CellDataClaimAll>());
    if (sorted)
        cachedOrderedAchievements = *sorted;
    else if (!cachedOrderedAchievements && manager)
        cachedOrderedAchievements = manager->SortAchievements(true);
    // Walked backwards: the last achievement of the sorted vector becomes the top row.
    if (cachedOrderedAchievements)
        for (auto it = cachedOrderedAchievements->rbegin(); it != cachedOrderedAchievements->rend();
             ++it)
            listData.push_back(std::make_unique<CellDataAchievement>(*it));
    // Replacements run before insertions, so they refer to the list without inserted spacers. An
    // index out of range is skipped here, while an insertion index is clamped to the ends.
    for (int index : replacedIndexes)
        if (index >= 0 && index < static_cast<int>(listData.size()))
            listData[static_cast<std::size_t>(index)] = std::make_unique<CellDataDummy>();
    // Each insertion sees the list already grown by the ones before it. With records C A B D,
    // replaced {1} and inserted {2, 3}, the result is C, spacer, spacer, spacer, B, D.
    for (int index : insertedIndexes) {
        const auto at = std::clamp(index, 0, static_cast<int>(listData.size()));
        listData.insert(listData.begin() + at, std::make_unique<CellDataDummy>());
    }
}

void TBXAchievementsListView::Reload(bool keepScroll) {
    auto* list = scrollList.Get();
    if (!list) return;
    // Read before ReloadData, so that the old offset can be put back whatever the reload does to
    // it.
    const float position = list->ScrollPosition();
    list->ReloadData();
    list->SetScrollPosition(keepScroll ? position : 0.0f);
    list->RefreshActiveCells();
}

void TBXAchievementsListView::RefreshCurrentList(bool disableClaim) {
    MakeListOfCellData(disableClaim, nullptr, {}, {});
    Reload(false);
}

void TBXAchievementsListView::RefreshCurrentListAndResize() {
    RefreshCurrentList(false);
}

// Dropping the cache makes MakeListOfCellData ask the manager for a new order. Without a scroll
// list the old order stays cached.
void TBXAchievementsListView::ResortAndRefreshList() {
    if (!scrollList.Get()) return;
    cachedOrderedAchievements.reset();
    RefreshCurrentList(false);
}

void TBXAchievementsListView::RebuildWithSpacers(const std::vector<int>& replacedIndexes,
                                                 const std::vector<int>& insertedIndexes) {
    // The indexes are meant for the freshly sorted list, so the cached order has to go before the
    // spacers are placed.
    cachedOrderedAchievements.reset();
    MakeListOfCellData(false, nullptr, replacedIndexes, insertedIndexes);
    Reload(true);
}

std::string TBXAchievementsListView::CellIdentifierAt(int dataIndex) const {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(listData.size())) return {};
    return listData[static_cast<std::size_t>(dataIndex)]->ID();
}

int TBXAchievementsListView::GetNumberOfCells(KVT::UI::KVTRecyclingScrollList&) {
    return static_cast<int>(listData.size());
}

float TBXAchievementsListView::TemplateHeight(const Engine::Component* cellTemplate) const {
    const auto* rect =
        cellTemplate ? Engine::UI::RectTransform::Of(cellTemplate->GetObject()) : nullptr;
    return rect ? rect->SizeDelta().y : 0.0f;
}

float TBXAchievementsListView::GetAchievementHeight() const {
    return TemplateHeight(rowTemplate.Get());
}

// A spacer takes the height of an achievement row, not that of its own template, so replacing a
// row by a spacer leaves the rows below where they were.
float TBXAchievementsListView::GetCellViewSize(KVT::UI::KVTRecyclingScrollList&, int dataIndex) {
    return CellIdentifierAt(dataIndex) == "CLAIM_ALL" ? TemplateHeight(claimAllTemplate.Get())
                                                      : GetAchievementHeight();
}

KVT::UI::KVTRecyclingCellView* TBXAchievementsListView::GetCellView(
    KVT::UI::KVTRecyclingScrollList& list, int dataIndex, int) {
    if (dataIndex < 0 || dataIndex >= static_cast<int>(listData.size())) return nullptr;
    CellData& data = *listData[static_cast<std::size_t>(dataIndex)];
    if (auto* achievement = dynamic_cast<CellDataAchievement*>(&data)) {
        auto* source = rowTemplate.Get();
        auto* row = source ? dynamic_cast<TBXAchievementView*>(list.GetCellView(*source)) : nullptr;
        if (!row) return nullptr;
        // Views can arrive inactive, since Init hides the templates and
        // DetachVisibleViewAndMoveToAnimator hides a row.
        row->GetObject().SetActive(true);
        row->LoadModelImmediate(achievement->model);
        // Assigned rather than added, so a reused row holds one handler.
        row->onClaimClicked = [this](TBXAchievementView& view) {
            if (menu) menu->HandleClaimButtonClicked(view);
        };
        // Rows that scroll into view while the list is locked pick up the stored state here;
        // SetInteractable itself reaches only the visible ones.
        row->SetClaimButtonInteractable(isCurrentlyInteractable);
        row->StopWiggleAnimation();
        row->AnimateSoCloseAchievements();
        return row;
    }
    auto* source =
        dynamic_cast<CellDataClaimAll*>(&data) ? claimAllTemplate.Get() : spacerTemplate.Get();
    auto* view = source ? list.GetCellView(*source) : nullptr;
    if (!view) return nullptr;
    view->GetObject().SetActive(true);
    if (dynamic_cast<CellDataClaimAll*>(&data)) {
        if (auto* button = view->GetObject().FindInChildren<Engine::UI::Button>()) {
            // A reused view may still carry the listener of its last use; without this, one click
            // would call the page several times.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this] {
                if (menu) menu->HandleClaimAllButtonClickedNotEndGameFlow();
            });
            button->SetInteractable(isCurrentlyInteractable);
        }
    }
    return view;
}

std::vector<KVT::UI::KVTRecyclingCellView*> TBXAchievementsListView::GetVisibleViews() const {
    std::vector<KVT::UI::KVTRecyclingCellView*> views;
    if (auto* list = scrollList.Get())
        for (const auto& h : list->ActiveCellViews())
            if (auto* v = h.Get()) views.push_back(v);
    // Ordered top to bottom by data index. The page's row step depends on this to tell the rows
    // above the first claimed one from those below it.
    std::sort(views.begin(), views.end(),
              [](const auto* a, const auto* b) { return a->dataIndex < b->dataIndex; });
    return views;
}

std::vector<TBXAchievementView*> TBXAchievementsListView::GetVisibleAchievementViews() const {
    std::vector<TBXAchievementView*> rows;
    for (auto* v : GetVisibleViews())
        if (auto* row = dynamic_cast<TBXAchievementView*>(v)) rows.push_back(row);
    return rows;
}

// Returns null and leaves the row visible when there is no container. Otherwise the row is hidden
// once its copy stands in its place, so the two do not overlap. The caller has to destroy the
// copy.
TBXAchievementView* TBXAchievementsListView::DetachVisibleViewAndMoveToAnimator(
    TBXAchievementView& view) {
    Engine::Object* container = animationContainer.Get();
    if (!container) return nullptr;
    // Taken before cloning and set again afterwards, because the copy gets a different parent.
    const Engine::Vector3 at = view.GetObject().GetTransform().Position();
    Engine::Object& copy = GetWorld().Clone(view.GetObject(), container);
    copy.GetTransform().SetPosition(at);
    auto* floating = copy.Find<TBXAchievementView>();
    if (floating) floating->LoadModelImmediate(view.model());
    view.GetObject().SetActive(false);
    return floating;
}

void TBXAchievementsListView::SetInteractable(bool interactable) {
    // Stored as well as applied, because GetCellView reads it for views bound later.
    isCurrentlyInteractable = interactable;
    auto* list = scrollList.Get();
    if (list) list->SetEnabled(interactable);
    for (auto* v : GetVisibleViews()) {
        if (auto* row = dynamic_cast<TBXAchievementView*>(v)) {
            row->SetClaimButtonInteractable(interactable);
        } else if (CellIdentifierAt(v->dataIndex) == "CLAIM_ALL") {
            if (auto* button = v->GetObject().FindInChildren<Engine::UI::Button>())
                button->SetInteractable(interactable);
        }
    }
}

float TBXAchievementsListView::ScrollPosition() const {
    auto* list = scrollList.Get();
    return list ? list->ScrollPosition() : 0.0f;
}

void TBXAchievementsListView::SetScrollPosition(float position) {
    if (auto* list = scrollList.Get()) {
        list->SetScrollPosition(position);
        // Brings the active cells in line with the new offset, so that GetVisibleViews matches
        // what is on screen.
        list->RefreshActiveCells();
    }
}

// At position 300 with a scroll size of 1200 this gives 0.25. The page uses the result as the
// duration of its scroll to the top, so a list further down takes longer.
float TBXAchievementsListView::ScrollPercentage() const {
    auto* list = scrollList.Get();
    const float last = list ? list->ScrollSize() : 0.0f;
    return last > 0.0f ? ScrollPosition() / last : 0.0f;
}

// Lets the page's scroll-to-top tween reach the claim handler through its handle to this list.
void TBXAchievementsListView::TryClaimAllAchievements(bool close) {
    if (menu) menu->HandleClaimAllButtonClicked(close);
}

}  // namespace TBX::Goals
