/*
 * Shows the badge book one year at a time, drawing the page in every instanced layout and not just
 * the displayed one. Opening the view and pressing an arrow both go through SetBadgePageYearShown,
 * which gathers the archives and the years and gives them to each layout. A layout fills its page
 * from two pools of tiles, one for new badges and one for seen ones, and keeps them for the next
 * page. Configure connects the buttons of the layouts that exist at its first call.
 */
#include "events/sagamap/KVTWeeklyEventsBadgesScreenController.h"

#include "engine/core/World.h"
#include "events/sagamap/KVTWeeklyEventsBadgePages.h"
#include "events/weekly/KVTWeeklyEventsManager.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"

namespace KVT::SagaMap {

namespace {

using Elements = KVTWeeklyEventsBadgesScreenElements;
using Controller = KVTWeeklyEventsBadgesScreenController;
using Tile = Events::UI::KVTEventBadgeTile;

void SetActive(const Engine::Handle<Engine::Object>& o, bool active) {
    if (auto* object = o.Get()) object->SetActive(active);
}

}  // namespace

// [SECTION] the elements

void Elements::DescribeFields(Engine::FieldTable<Elements>& t) {
    UI::KVTMultiLayoutElementBase::DescribeFields(t.As<UI::KVTMultiLayoutElementBase>());
    t.Field("badgeScreenEmptyContainer", &Elements::badgeScreenEmptyContainer)
        .Field("badgeScreenWithBadgesContainer", &Elements::badgeScreenWithBadgesContainer)
        .Field("badgeScreenTilesContainer", &Elements::badgeScreenTilesContainer)
        .Field("badgeScreenEmptyText", &Elements::badgeScreenEmptyText)
        .Field("badgeScreenYearText", &Elements::badgeScreenYearText)
        .Field("badgePageLeftArrowButton", &Elements::badgePageLeftArrowButton)
        .Field("badgePageRightArrowButton", &Elements::badgePageRightArrowButton)
        .Field("buttonClose", &Elements::buttonClose)
        .Field("badgeScreenScrollRect", &Elements::badgeScreenScrollRect)
        .Field("badgeScreenTile", &Elements::badgeScreenTile)
        .Field("badgeScreenNewTile", &Elements::badgeScreenNewTile)
        .Field("topMaskRect", &Elements::topMaskRect)
        .Field("bottomMaskRect", &Elements::bottomMaskRect);
}

// The two counters say how many tiles of each pool the current page has used, so the caller starts
// both at zero for each page. A pool grows only when it runs out: with three seen tiles in it, a
// page that needs five reuses three and instantiates two.
Tile* Elements::TakeTile(bool isNew, std::size_t& nextSeen, std::size_t& nextNew) {
    auto& pool = isNew ? badgeScreenNewTiles : badgeScreenTiles;
    // Erasing moves the next tile into the same slot, so the counter stays put and the loop tests
    // that slot again.
    std::size_t& next = isNew ? nextNew : nextSeen;
    // A tile destroyed with its container is dropped from the pool.
    while (next < pool.size() && !pool[next].Get()) pool.erase(pool.begin() + next);
    if (next < pool.size()) return pool[next++].Get();
    Engine::Object* container = badgeScreenTilesContainer.Get();
    const std::string& path = isNew ? badgeScreenNewTile : badgeScreenTile;
    auto t = path.empty() || !container
                 ? nullptr
                 : GetWorld().GetResources().Load<Engine::ObjectTemplate>(path);
    Engine::Object* object = t ? GetWorld().Instantiate(*t, container) : nullptr;
    Tile* tile = object ? object->FindInChildren<Tile>(true) : nullptr;
    // An empty path, a lost container and a template that fails to load end here too, with the
    // same message. An object that was made without a tile in it is destroyed, so it does not stay
    // behind in the container.
    if (!tile) {
        Common::KVTLogger::LogErrorFormat("The badge tile template '{0}' has no badge tile", path);
        if (object) Engine::Destroy(*object);
        return nullptr;
    }
    // The counter equals the pool's size here, so the new tile goes in at that index and the
    // counter then steps past it.
    pool.emplace_back(tile);
    ++next;
    return tile;
}

void Elements::ShowBadgePage(const std::vector<Events::KVTWeeklyEventsWeekArchive>& archives,
                             int year, int oldestYear, int nowYear) {
    if (auto* scroll = badgeScreenScrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    if (auto* l = badgeScreenYearText.Get()) l->SetText(std::to_string(year));
    const KVTBadgePage page = BuildBadgePage(archives, year, oldestYear, nowYear);
    if (auto* b = badgePageLeftArrowButton.Get()) b->SetInteractable(page.leftArrowEnabled);
    if (auto* b = badgePageRightArrowButton.Get()) b->SetInteractable(page.rightArrowEnabled);
    SetActive(badgeScreenEmptyContainer, false);
    SetActive(badgeScreenWithBadgesContainer, true);
    // Both pools are hidden first because this page may need fewer tiles than the last one; those
    // not taken again below stay hidden.
    for (auto* pool : {&badgeScreenTiles, &badgeScreenNewTiles})
        for (auto& tile : *pool)
            if (auto* t = tile.Get()) t->GetObject().SetActive(false);
    // The container for badges was switched on above, and this call switches it off again in
    // favour of the empty one.
    if (page.empty) {
        ShowEmptyYearBadgeScreen();
        return;
    }
    std::size_t nextSeen = 0, nextNew = 0, placed = 0;
    // Tiles from both pools share one container, so the sibling index is what keeps the page's
    // order: new, seen, new take 1, 2 and 3. A tile that could not be made is skipped without
    // leaving a gap in the numbering.
    for (const KVTBadgePageTile& entry : page.tiles) {
        Tile* tile = TakeTile(entry.isNew, nextSeen, nextNew);
        if (!tile) continue;
        tile->SetEvent(archives[entry.archive]);
        // Child 0 of the container belongs to the template.
        tile->GetObject().SetSiblingIndex(++placed);
        tile->GetObject().SetActive(true);
    }
}

void Elements::ShowEmptyYearBadgeScreen() {
    SetActive(badgeScreenEmptyContainer, true);
    SetActive(badgeScreenWithBadgesContainer, false);
}

void Elements::SetSafeAreaMasks(float top, float bottom) {
    using Engine::UI::Axis;
    if (auto* r = topMaskRect.Get()) r->SetSizeWithCurrentAnchors(Axis::Vertical, top);
    if (auto* r = bottomMaskRect.Get()) r->SetSizeWithCurrentAnchors(Axis::Vertical, bottom);
    // The list goes back to its top on each call, so a change of screen size loses the scroll
    // position.
    if (auto* scroll = badgeScreenScrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

// [SECTION] the controller

void Controller::DescribeFields(Engine::FieldTable<Controller>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<UI::KVTMultiLayoutUI<Elements>>());
    t.Field("dimmer", &Controller::_dimmer);
}

// May be called again: the two callbacks are replaced each time, but the listeners are added once.
// A second set would make one arrow press move two years.
void Controller::Configure(std::function<void()> onClose, PlaceAtShownEnd placeAtShownEnd) {
    onClose_ = std::move(onClose);
    placeAtShownEnd_ = std::move(placeAtShownEnd);
    if (configured_) return;
    configured_ = true;
    // The listeners hold a handle and look the controller up at each press, so a press that comes
    // after it is gone does nothing.
    Engine::Handle<Controller> self(this);
    // The year is not checked here; the page keeps it in range by making the arrow at either end
    // not interactable.
    auto page = [self](int years) {
        if (auto* c = self.Get()) c->SetBadgePageYearShown(c->badgePageYearShown_.AddYears(years));
    };
    for (auto* e : instancedLayouts) {
        if (auto* b = e->badgePageLeftArrowButton.Get())
            b->onClick.AddListener([page] { page(-1); });
        if (auto* b = e->badgePageRightArrowButton.Get())
            b->onClick.AddListener([page] { page(1); });
        if (auto* b = e->buttonClose.Get())
            b->onClick.AddListener([self] {
                if (auto* c = self.Get()) c->HandleCloseButtonClicked();
            });
    }
}

void Controller::HandleCloseButtonClicked() {
    // The copy keeps the callback alive while it runs, even if closing replaces onClose_ or
    // destroys this controller.
    if (auto close = onClose_) close();
}

bool Controller::HandleBackButtonPressed() {
    HandleCloseButtonClicked();
    // The press counts as handled even when no close callback is set.
    return true;
}

void Controller::SetBadgePageYearShown(System::DateTime date) {
    badgePageYearShown_ = date;
    auto* weekly = Events::KVTWeeklyEventsManager::instance();
    static const std::vector<Events::KVTWeeklyEventsWeekArchive> kNone;
    // Without a weekly manager the page is built from an empty list and the oldest year falls back
    // to the current one, so the empty screen appears with no left arrow for the current year. The
    // list is static so that the reference has a lasting object to bind to.
    const auto& archives = weekly ? weekly->archives.GetWeekArchives() : kNone;
    const System::DateTime now = Common::KVTDateTime::Now();
    const int oldest = weekly ? weekly->archives.GetOldestViewableYear(now).Year() : now.Year();
    for (auto* e : instancedLayouts) e->ShowBadgePage(archives, date.Year(), oldest, now.Year());
    // This has to follow the drawing: a tile counts as new while its archive is not yet viewed, so
    // marking the year first would show new badges as seen.
    if (weekly) weekly->archives.SetYearViewed(date);
}

void Controller::HandleScreenSizeChanged(const UI::KVTLayout& layout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
    const auto offsets = Common::KVTUtil::GetFullscreenSafeAreaOffsets();
    // The top offset is negated to give a height: an offsetMax.y of -90 and an offsetMin.y of 60
    // make masks 90 and 60 high. Only the displayed layout gets them.
    if (currentlyDisplayedElement)
        currentlyDisplayedElement->SetSafeAreaMasks(-offsets.offsetMax.y, offsets.offsetMin.y);
}

void Controller::ViewWillBeShown() {
    auto* weekly = Events::KVTWeeklyEventsManager::instance();
    SetBadgePageYearShown(weekly ? weekly->GetCurrentEventStartDate() : Common::KVTDateTime::Now());
    // Called directly so that the masks are sized for the current layout on opening, without
    // waiting for a size change.
    HandleScreenSizeChanged(UI::KVTUIManagerBaseCore::currentLayout());
    // The view stack animates the layout shown; the others wait in their
    // shown place, so switching to one while the book is up shows it there.
    if (!placeAtShownEnd_) return;
    for (auto* e : instancedLayouts) {
        if (e == currentlyDisplayedElement) continue;
        const UI::KVTPresentationParams* params = e->GetPresentationParams();
        // A layout without presentation parameters or without a target is left where it is.
        if (Engine::Object* target = e->GetPresentationTarget(); params && target)
            placeAtShownEnd_(*target, params->presentParameters);
    }
}

// This and GetPresentationTarget answer for the displayed layout, so both follow a layout switch,
// and both give null while none is displayed.
const UI::KVTPresentationParams* Controller::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* Controller::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace KVT::SagaMap
