#pragma once
// The weekly events' badge book: one calendar year a page, a tile for every
// week of the year that earned a badge, newest first, with arrows to the
// year before and after. Badges not seen yet use the new-tile template;
// showing a year marks its weeks seen. Built once by the UI manager and kept.
//
// Element fields: those of KVTMultiLayoutElementBase,
// "badgeScreenEmptyContainer", "badgeScreenWithBadgesContainer",
// "badgeScreenTilesContainer" (object ids), "badgeScreenEmptyText",
// "badgeScreenYearText" (Label ids), "badgePageLeftArrowButton",
// "badgePageRightArrowButton", "buttonClose" (Button ids),
// "badgeScreenScrollRect" (ScrollRect id), "badgeScreenTile",
// "badgeScreenNewTile" (template paths), "topMaskRect", "bottomMaskRect"
// (RectTransform ids). Controller: "layoutPrefabs", "dimmer".
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "events/weekly/KVTEventBadgeTile.h"
#include "events/weekly/KVTWeeklyEventsArchives.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTISagaMapScreens.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::SagaMap {

class KVTWeeklyEventsBadgesScreenElements : public UI::KVTMultiLayoutElementBase {
public:
    static void DescribeFields(Engine::FieldTable<KVTWeeklyEventsBadgesScreenElements>& t);

    // The page of the year: year text, arrows, and the badge tiles from the
    // pools (made from the templates when a pool runs short).
    void ShowBadgePage(const std::vector<Events::KVTWeeklyEventsWeekArchive>& archives, int year,
                       int oldestYear, int nowYear);
    void ShowEmptyYearBadgeScreen();
    void SetSafeAreaMasks(float top, float bottom);

    Engine::Handle<Engine::Object> badgeScreenEmptyContainer, badgeScreenWithBadgesContainer,
        badgeScreenTilesContainer;
    Engine::Handle<Engine::UI::Label> badgeScreenEmptyText, badgeScreenYearText;
    Engine::Handle<Engine::UI::Button> badgePageLeftArrowButton, badgePageRightArrowButton,
        buttonClose;
    Engine::Handle<Engine::UI::ScrollRect> badgeScreenScrollRect;
    std::string badgeScreenTile, badgeScreenNewTile;
    Engine::Handle<Engine::UI::RectTransform> topMaskRect, bottomMaskRect;
    // Created tiles, seen and new; they only grow.
    std::vector<Engine::Handle<Events::UI::KVTEventBadgeTile>> badgeScreenTiles,
        badgeScreenNewTiles;

private:
    Events::UI::KVTEventBadgeTile* TakeTile(bool isNew, std::size_t& nextSeen,
                                            std::size_t& nextNew);
};

class KVTWeeklyEventsBadgesScreenController
    : public UI::KVTMultiLayoutUI<KVTWeeklyEventsBadgesScreenElements>,
      public virtual UI::KVTIDimmableView,
      public Common::KVTIWeeklyEventsBadgesScreen {
public:
    static void DescribeFields(Engine::FieldTable<KVTWeeklyEventsBadgesScreenController>& t);

    // KVTIWeeklyEventsBadgesScreen: arrows page by a year, close and back run onClose.
    void Configure(std::function<void()> onClose, PlaceAtShownEnd placeAtShownEnd) override;
    int badgePageYearShown() const override { return badgePageYearShown_.Year(); }

    // Shows the year's page on every layout, then marks its weeks seen.
    void SetBadgePageYearShown(System::DateTime date);

    void HandleScreenSizeChanged(const UI::KVTLayout& layout) override;
    void ViewWillBeShown() override;
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    // Kept by the UI manager for later showings.
    void ViewWasDismissed() override {}
    bool HandleBackButtonPressed() override;
    const UI::KVTPresentationParams* GetPresentationParams() override;
    Engine::Object* GetPresentationTarget() override;
    UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Handle<UI::KVTBackgroundDimmer> _dimmer;

private:
    void HandleCloseButtonClicked();

    System::DateTime badgePageYearShown_{};
    std::function<void()> onClose_;
    PlaceAtShownEnd placeAtShownEnd_;
    bool configured_ = false;
};

}  // namespace KVT::SagaMap
