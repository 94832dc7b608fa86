#pragma once
// The season badge collection: one calendar year at a time as twelve month
// tiles, each the month's season badge or an empty slot. The screen version
// (interactable elements: year arrows, close button, lifetime points and a
// no-badges message, tiles made from a tile template) is opened from the
// hub; a tile of a month with full season data opens that month's summary.
// The popup version (non-interactable elements: twelve tiles placed in the
// template) is opened by the season-end chain so that a new badge can fly
// into its month's slot. Each version is made once and kept; every opening
// reloads the year (the current one, or the one asked for).
//
// The dimmer is optional: a template without one shows the collection
// undimmed.
//
// Fault mended: opening the collection shows an empty year without adding
// it to the archives.
//
// Data fields. Tile (TBXLeaguesSeasonBadgeTile): "badgeWidget"
// (TBXLeaguesBadge id), "dateText" (Label id), "inactiveIcon" (Object id),
// "seasonsSummaryButton" (Button id), "headerImage" (Image id),
// "clickableHeaderColor", "nonClickableHeaderColor" (colours).
// Elements (after those of the layout element base): "yearLabel" (Label id);
// interactable: "tilePrefab" (template), "closeButton", "leftButton",
// "rightButton" (Button ids), "noBadgeParent", "tileParent" (Object ids),
// "noBadgesLabel", "lifetimeTierPointsEarnedLabel" (Label ids);
// non-interactable: "fixedTiles" (twelve tile ids, January first).
// Controller: "layoutPrefabs", "bgDim".
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "competition/leagues/TBXLeaguesSeasonsYearArchive.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/tween/KVTTweenerBase.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"
#include "ui/framework/views/KVTViewInterfaces.h"

namespace TBX::Leagues {

class TBXLeaguesBadge;
class TBXLeaguesManager;
class TBXLeaguesSeasonsBadgeArchives;
class TBXLeaguesTravelAnimationLeaguesBadge;
class TBXLeaguesBadgeCollectionElementsBase;

class TBXLeaguesSeasonBadgeTile : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesSeasonBadgeTile>& t);
    void SetBadgeInfoForMonth(const TBXLeaguesManager* leagues, std::int32_t month,
                              std::int32_t year, const TBXLeaguesSeasonsMonthArchive* archive,
                              const TBXLeaguesBadgeCollectionElementsBase* parent);
    bool IsSummaryButtonEnabled() const;

    Engine::Handle<TBXLeaguesBadge> badgeWidget;
    Engine::Handle<Engine::UI::Label> dateText;
    Engine::Handle<Engine::Object> inactiveIcon;
    Engine::Handle<Engine::UI::Button> seasonsSummaryButton;
    Engine::Handle<Engine::UI::Image> headerImage;
    Engine::Color clickableHeaderColor{1, 0.85f, 0.35f, 1};
    Engine::Color nonClickableHeaderColor{0.45f, 0.5f, 0.62f, 1};
};

// A year shown (or none) and its neighbours on record.
struct TBXLeaguesBadgeCollectionYears {
    const TBXLeaguesSeasonsYearArchive* yearToShow = nullptr;
    const TBXLeaguesSeasonsYearArchive* previousYear = nullptr;
    const TBXLeaguesSeasonsYearArchive* nextYear = nullptr;
};

class TBXLeaguesBadgeCollectionElementsBase : public KVT::UI::KVTMultiLayoutElementBase {
public:
    using YearToggle = std::function<void(const TBXLeaguesSeasonsYearArchive*)>;

    static void DescribeFields(Engine::FieldTable<TBXLeaguesBadgeCollectionElementsBase> t);
    ~TBXLeaguesBadgeCollectionElementsBase() override;

    virtual void Init(YearToggle /*yearToggleCallback*/) {}
    virtual void LoadYear(const TBXLeaguesBadgeCollectionYears& years);
    virtual void SetOnCloseButtonPressed(std::function<void()> /*callback*/) {}
    virtual void SetCloseButtonVisible(bool /*visible*/) {}
    void DoUpdate(float /*deltaSeconds*/) {}
    void HandleScreenSizeChanged() {}
    // Hides the month's badge, waits for the travelling badge's growth,
    // then flies it into the month's tile; the callback runs when it lands,
    // or at once when the flight cannot run.
    void SetupLeaguesBadgeTransitionAnimationForBadgeCollection(
        std::int32_t year, std::int32_t month, TBXLeaguesTravelAnimationLeaguesBadge* badge,
        std::function<void()> callback);

    Engine::Handle<Engine::UI::Label> yearLabel;
    std::vector<Engine::Handle<TBXLeaguesSeasonBadgeTile>> tiles;
    TBXLeaguesBadgeCollectionYears years;
    // The year shown; 0 when none.
    std::int32_t shownYear = 0;

private:
    KVT::UI::KVTTweenerPtr flightTimer_;
};

class TBXLeaguesBadgeCollectionElementsInteractable : public TBXLeaguesBadgeCollectionElementsBase {
public:
    static void DescribeFields(
        Engine::FieldTable<TBXLeaguesBadgeCollectionElementsInteractable>& t);
    void Init(YearToggle yearToggleCallback) override;
    void LoadYear(const TBXLeaguesBadgeCollectionYears& years) override;
    void SetOnCloseButtonPressed(std::function<void()> callback) override {
        onCloseButtonPressed = std::move(callback);
    }
    void SetCloseButtonVisible(bool visible) override;
    void ToggleNoBadges(bool show);
    void OnLeftButtonPressed();
    void OnRightButtonPressed();
    void OnCloseButtonPressed();

    Engine::ResourceHandle<Engine::ObjectTemplate> tilePrefab;
    Engine::Handle<Engine::UI::Button> closeButton;
    Engine::Handle<Engine::Object> noBadgeParent;
    Engine::Handle<Engine::UI::Label> noBadgesLabel;
    Engine::Handle<Engine::UI::Button> leftButton;
    Engine::Handle<Engine::UI::Button> rightButton;
    Engine::Handle<Engine::Object> tileParent;
    Engine::Handle<Engine::UI::Label> lifetimeTierPointsEarnedLabel;
    YearToggle yearToggleCallback;
    std::function<void()> onCloseButtonPressed;

private:
    void SetLifetimePoints();
};

class TBXLeaguesBadgeCollectionElementsNonInteractable
    : public TBXLeaguesBadgeCollectionElementsBase {
public:
    static void DescribeFields(
        Engine::FieldTable<TBXLeaguesBadgeCollectionElementsNonInteractable>& t);
    void Init(YearToggle yearToggleCallback) override;

    std::vector<Engine::Handle<TBXLeaguesSeasonBadgeTile>> fixedTiles;
};

class TBXLeaguesBadgeCollectionController
    : public KVT::UI::KVTPresentedMultiLayoutUI<TBXLeaguesBadgeCollectionElementsBase>,
      public virtual KVT::UI::KVTIOptionallyDimmableView,
      public virtual KVT::UI::KVTIDimmableView {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesBadgeCollectionController>& t);

    void Init(const KVT::UI::KVTLayout& currentLayout,
              const KVT::UI::KVTLayout& supportedLayouts) override;
    void LoadYear(const TBXLeaguesSeasonsYearArchive* year);
    void SetCloseButtonVisible(bool visible);
    void SetOnBackButtonPressed(std::function<void()> callback) {
        onBackButtonPressed = std::move(callback);
    }
    void OnBackButtonPressed();
    void SetupLeaguesBadgeTransitionAnimationForBadgeCollection(
        std::int32_t year, std::int32_t month, TBXLeaguesTravelAnimationLeaguesBadge* badge,
        std::function<void()> callback);
    // The year an opening shows, before the view is shown.
    std::int32_t YearToOpen() const;

    void ViewWillBeShown() override;
    void ViewWasShown() override {}
    void ViewWillBeDismissed() override {}
    void ViewWasDismissed() override {}
    bool HandleBackButtonPressed() override {
        OnBackButtonPressed();
        return true;
    }
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return bgDim.Get(); }
    bool onlyDimTablet() override { return false; }
    bool clickingDimmerDismissesView() override { return false; }
    void ViewDismissedByClickingDimmer() override {}

    Engine::Handle<KVT::UI::KVTBackgroundDimmer> bgDim;
    std::int32_t preSelectedYear = 0;
    std::function<void()> onBackButtonPressed;
    bool isCancellable = true;
    TBXLeaguesSeasonsBadgeArchives* archives = nullptr;
    const TBXLeaguesSeasonsYearArchive* currentYearSelection = nullptr;
    const TBXLeaguesSeasonsYearArchive* nextYearSelection = nullptr;
    const TBXLeaguesSeasonsYearArchive* previousYearSelection = nullptr;

private:
    // An empty year shown where the archives hold none for it; never added
    // to the archives.
    std::unique_ptr<TBXLeaguesSeasonsYearArchive> emptyYear_;
};

}  // namespace TBX::Leagues
