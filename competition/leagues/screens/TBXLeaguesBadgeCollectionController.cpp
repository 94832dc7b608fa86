/*
 * Shows one calendar year of season badges as month tiles and moves between the years on record.
 * The controller picks the year, looks up its neighbours and hands the same three pointers to
 * every layout, whose elements draw the tiles. The arrows come back to the controller through the
 * toggle callback given to Init, so a change of year reaches all layouts together. Init has to run
 * before a year is loaded, because it finds the archives and fills the tile lists. Year pointers
 * are borrowed from the archives or from the controller's own empty year.
 */
#include "competition/leagues/screens/TBXLeaguesBadgeCollectionController.h"

#include "competition/leagues/TBXLeaguesAudioType.h"
#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/leagues/TBXLeaguesSeasonsManager.h"
#include "competition/leagues/TBXLeaguesTexts.h"
#include "competition/leagues/screens/TBXLeaguesBadge.h"
#include "competition/leagues/screens/TBXLeaguesSeasonsPopups.h"
#include "competition/leagues/screens/TBXLeaguesTravelAnimationLeaguesBadge.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "content/localization/KVTLocalization.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTISmartNotificationScheduler.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace TBX::Leagues {

using Tile = TBXLeaguesSeasonBadgeTile;
using Base = TBXLeaguesBadgeCollectionElementsBase;
using Interactable = TBXLeaguesBadgeCollectionElementsInteractable;
using NonInteractable = TBXLeaguesBadgeCollectionElementsNonInteractable;
using Collection = TBXLeaguesBadgeCollectionController;

namespace {

// Null for no year. Months count from 1, as in the tile loops, and are cast straight to the enum,
// so its values must follow the same count.
const TBXLeaguesSeasonsMonthArchive* MonthOf(const TBXLeaguesSeasonsYearArchive* year, int month) {
    return year ? year->GetArchiveForMonth(static_cast<TBXLeaguesSeasonsMonth>(month)) : nullptr;
}

}  // namespace

// --- Tile -----------------------------------------------------------------------------------

void Tile::DescribeFields(Engine::FieldTable<Tile>& t) {
    t.Field("badgeWidget", &Tile::badgeWidget)
        .Field("dateText", &Tile::dateText)
        .Field("inactiveIcon", &Tile::inactiveIcon)
        .Field("seasonsSummaryButton", &Tile::seasonsSummaryButton)
        .Field("headerImage", &Tile::headerImage)
        .Field("clickableHeaderColor", &Tile::clickableHeaderColor)
        .Field("nonClickableHeaderColor", &Tile::nonClickableHeaderColor);
}

// Tells what the last SetBadgeInfoForMonth decided; false too for a tile without a button.
bool Tile::IsSummaryButtonEnabled() const {
    const auto* button = seasonsSummaryButton.Get();
    return button && button->Interactable();
}

// Starts from the locked look and opens up step by step. No archive gives the inactive icon, an
// archive without full season data gives the badge alone, and full data also gives the clickable
// header colour and, outside the non-interactable elements, a working button.
void Tile::SetBadgeInfoForMonth(const TBXLeaguesManager* leagues, std::int32_t month,
                                std::int32_t year, const TBXLeaguesSeasonsMonthArchive* archive,
                                const Base* parent) {
    SetLabelText(dateText.Get(), KVT::Content::KVTLocalization::GetMonthName(month, true));
    auto* button = seasonsSummaryButton.Get();
    if (button) {
        button->SetInteractable(false);
        // The same tile is reused for every year shown, so without this a click would also open
        // the summaries of years loaded earlier.
        button->onClick.RemoveAllListeners();
    }
    if (auto* header = headerImage.Get()) header->SetColor(nonClickableHeaderColor);
    auto* badge = badgeWidget.Get();
    if (!archive) {
        if (auto* icon = inactiveIcon.Get()) icon->SetActive(true);
        if (badge) badge->GetObject().SetActive(false);
        return;
    }
    if (auto* icon = inactiveIcon.Get()) icon->SetActive(false);
    if (badge) {
        badge->GetObject().SetActive(true);
        badge->SetUpLeagueBadgeIconForMonth(leagues, archive);
    }
    const bool full = archive->IsSeasonsDataValidForSummaryScreen();
    if (button)
        button->SetInteractable(full && dynamic_cast<const NonInteractable*>(parent) == nullptr);
    if (!full) return;
    if (auto* header = headerImage.Get()) header->SetColor(clickableHeaderColor);
    if (button) {
        // The summary shows a copy: the archive may change while it is open.
        auto copy = std::shared_ptr<TBXLeaguesSeasonsMonthArchive>(archive->GetCopy());
        // The listener shares ownership of the copy, which therefore lives until the listeners are
        // next cleared. The managers are looked up at the click, not now, so a click without them
        // does nothing.
        button->onClick.AddListener([copy, year] {
            auto* l = TheLeaguesManager();
            if (auto* seasons = l ? l->GetSeasonsManager() : nullptr)
                seasons->ShowSeasonsSummary(copy.get(), year, true, nullptr);
        });
    }
}

// --- Elements ----------------------------------------------------------------------------------

void Base::DescribeFields(Engine::FieldTable<Base> t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    t.Field("yearLabel", &Base::yearLabel);
}

Base::~TBXLeaguesBadgeCollectionElementsBase() {
    // The timer moves into a local first, so the member is already empty while Remove runs. A
    // completed timer needs no removal.
    if (auto timer = std::move(flightTimer_); timer && !timer->tweenCompleted())
        timer->Remove(false, false);
}

// Without a year nothing changes, not even the stored neighbours. A year with no badges still sets
// the label and shownYear but leaves the tiles alone; the interactable elements hide theirs
// afterwards through ToggleNoBadges.
void Base::LoadYear(const TBXLeaguesBadgeCollectionYears& argYears) {
    if (!argYears.yearToShow) return;
    years = argYears;
    // The flight into a tile compares its year with this value, so it must follow the label.
    shownYear = argYears.yearToShow->year;
    SetLabelText(yearLabel.Get(), std::to_string(shownYear));
    if (argYears.yearToShow->badgeCount() == 0) return;
    const auto* leagues = TheLeaguesManager();
    // Month 1 sits at index 0 and month 12 at index 11. A short list or an empty handle skips that
    // month and the others are still drawn.
    for (int month = 1; month <= 12; ++month) {
        const auto at = static_cast<std::size_t>(month - 1);
        auto* tile = at < tiles.size() ? tiles[at].Get() : nullptr;
        if (!tile) continue;
        // ToggleNoBadges may have hidden the tile for an earlier year without badges.
        tile->GetObject().SetActive(true);
        tile->SetBadgeInfoForMonth(leagues, month, shownYear, MonthOf(argYears.yearToShow, month),
                                   this);
    }
}

void Base::SetupLeaguesBadgeTransitionAnimationForBadgeCollection(
    std::int32_t year, std::int32_t month, TBXLeaguesTravelAnimationLeaguesBadge* badge,
    std::function<void()> callback) {
    // Month 3 gives index 2. Month 0 would wrap to a huge index, which is why the month is tested
    // before the list is read.
    const auto at = static_cast<std::size_t>(month - 1);
    Tile* tile = month >= 1 && at < tiles.size() ? tiles[at].Get() : nullptr;
    // Whoever asked for the flight waits for the callback, so it has to run on this path as well.
    if (!badge || year != shownYear || !tile || !badge->isTransitioning()) {
        if (callback) callback();
        return;
    }
    // Badge and inactive icon both go, so the slot is bare while the badge flies towards it.
    if (auto* widget = tile->badgeWidget.Get()) widget->GetObject().SetActive(false);
    if (auto* icon = tile->inactiveIcon.Get()) icon->SetActive(false);
    // Handles, because the tile or the travelling badge may be destroyed while the timer runs.
    Engine::Handle<Tile> target(tile);
    Engine::Handle<TBXLeaguesTravelAnimationLeaguesBadge> flying(badge);
    // One flight waits at a time: an unfinished earlier timer is removed before the new one takes
    // its place.
    if (auto timer = std::move(flightTimer_); timer && !timer->tweenCompleted())
        timer->Remove(false, false);
    // The wait is the badge's growth plus its pause: times of 0.5 and 0.25 give 0.75. Starting to
    // travel sooner would cut into the growth.
    flightTimer_ = std::make_shared<KVT::UI::KVTGenericTweener>(
        badge->initialScaleAnimationTime + badge->beforeTransitionDelayTime,
        [target, flying, callback = std::move(callback)] {
            auto* t = target.Get();
            auto* b = flying.Get();
            // With either end of the flight gone there is nothing to animate, but the callback
            // still runs.
            if (!t || !b || !t->badgeWidget.Get()) {
                if (callback) callback();
                return;
            }
            // Ends the flight in both cases below. The tile is looked up again, since more time
            // passes before the badge lands.
            auto landed = [target, callback] {
                if (auto* t2 = target.Get())
                    if (auto* widget = t2->badgeWidget.Get()) widget->GetObject().SetActive(true);
                if (callback) callback();
            };
            // The badge may have stopped its transition during the wait; the tile's own badge is
            // then shown without a flight.
            if (!b->isTransitioning()) {
                landed();
                return;
            }
            b->SetBadgeToTravelToDestinationBadge(t->badgeWidget.Get(), std::move(landed));
        });
    flightTimer_->Start();
}

void Interactable::DescribeFields(Engine::FieldTable<Interactable>& t) {
    Base::DescribeFields(t.As<Base>());
    t.Field("tilePrefab", &Interactable::tilePrefab)
        .Field("closeButton", &Interactable::closeButton)
        .Field("noBadgeParent", &Interactable::noBadgeParent)
        .Field("noBadgesLabel", &Interactable::noBadgesLabel)
        .Field("leftButton", &Interactable::leftButton)
        .Field("rightButton", &Interactable::rightButton)
        .Field("tileParent", &Interactable::tileParent)
        .Field("lifetimeTierPointsEarnedLabel", &Interactable::lifetimeTierPointsEarnedLabel);
}

// The total spans the player's whole history and not the year shown. It is read at Init and again
// with each year loaded, so points earned since the last opening appear.
void Interactable::SetLifetimePoints() {
    const auto* leagues = TheLeaguesManager();
    if (!leagues) return;
    SetLabelText(lifetimeTierPointsEarnedLabel.Get(),
                 LeaguesTextFormat("LEAGUES_BADGE_COLLECTION_LIFETIME_POINTS_TITLE",
                                   KVT::Content::LocalizationExtensions::ToDelimitedString(
                                       leagues->GetPlayersTotalTierPoints())));
}

// Wires the buttons and makes the twelve tiles. Clearing the list drops handles and not the tile
// objects, so this is to run once per element. Without a tile template the list stays empty and
// LoadYear draws no months.
void Interactable::Init(YearToggle argYearToggleCallback) {
    yearToggleCallback = std::move(argYearToggleCallback);
    // The clicks hold a handle, so one that arrives after the elements are destroyed does nothing.
    Engine::Handle<Interactable> self(this);
    SetOnlyClick(closeButton.Get(), [self] {
        if (auto* e = self.Get()) e->OnCloseButtonPressed();
    });
    SetOnlyClick(leftButton.Get(), [self] {
        if (auto* e = self.Get()) e->OnLeftButtonPressed();
    });
    SetOnlyClick(rightButton.Get(), [self] {
        if (auto* e = self.Get()) e->OnRightButtonPressed();
    });
    SetLifetimePoints();
    tiles.clear();
    if (!tilePrefab) return;
    Engine::Object* parent = tileParent.Get() ? tileParent.Get() : &GetObject();
    for (int month = 1; month <= 12; ++month) {
        Engine::Object* made = GetWorld().Instantiate(*tilePrefab, parent);
        // A failed instance, or one without the tile component, still takes its place as an empty
        // handle. Skipping it would shift every later month by one.
        tiles.emplace_back(made ? made->Find<Tile>() : nullptr);
    }
}

// An arrow works just where the trio holds a neighbour on its side. Without a year both are off
// and the no-badges message is shown.
void Interactable::LoadYear(const TBXLeaguesBadgeCollectionYears& argYears) {
    Base::LoadYear(argYears);
    if (!argYears.yearToShow) {
        ToggleNoBadges(true);
        if (auto* left = leftButton.Get()) left->SetInteractable(false);
        if (auto* right = rightButton.Get()) right->SetInteractable(false);
        return;
    }
    ToggleNoBadges(argYears.yearToShow->badgeCount() == 0);
    if (auto* left = leftButton.Get()) left->SetInteractable(argYears.previousYear != nullptr);
    if (auto* right = rightButton.Get()) right->SetInteractable(argYears.nextYear != nullptr);
    SetLifetimePoints();
}

// Needs both the holder and the label; with either missing the tiles are left as they are too.
// Hiding the message does not bring the tiles back, since the base LoadYear does that for a year
// with badges.
void Interactable::ToggleNoBadges(bool show) {
    auto* holder = noBadgeParent.Get();
    auto* label = noBadgesLabel.Get();
    if (!holder || !label) return;
    holder->SetActive(show);
    label->SetText(LeaguesText("LEAGUES_SEASONS_NO_BADGES_BODY"));
    if (!show) return;
    for (const auto& tile : tiles)
        if (auto* t = tile.Get()) t->GetObject().SetActive(false);
}

void Interactable::SetCloseButtonVisible(bool visible) {
    if (auto* close = closeButton.Get()) close->GetObject().SetActive(visible);
}

void Interactable::OnLeftButtonPressed() {
    PlayNamedAudio("seasonsBadgesPopupLeft");
    // The neighbour comes from the last year loaded. The toggle leads to the controller's
    // LoadYear, which sends a new trio back here.
    if (yearToggleCallback) yearToggleCallback(years.previousYear);
}

void Interactable::OnRightButtonPressed() {
    PlayNamedAudio("seasonsBadgesPopupRight");
    if (yearToggleCallback) yearToggleCallback(years.nextYear);
}

// Whether the press closes anything is decided by the controller, which checks isCancellable.
void Interactable::OnCloseButtonPressed() {
    PlayNamedAudio("seasonsBadgesPopupDone");
    if (onCloseButtonPressed) onCloseButtonPressed();
}

void NonInteractable::DescribeFields(Engine::FieldTable<NonInteractable>& t) {
    Base::DescribeFields(t.As<Base>());
    t.Field("fixedTiles", &NonInteractable::fixedTiles);
}

void NonInteractable::Init(YearToggle /*yearToggleCallback*/) {
    // The template's own tiles are used as placed, so their order decides the months. The toggle
    // is dropped because these elements have no arrows.
    tiles = fixedTiles;
}

// --- Controller ------------------------------------------------------------------------------

void Collection::DescribeFields(Engine::FieldTable<Collection>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<Base>>());
    t.Field("bgDim", &Collection::bgDim);
}

void Collection::Init(const KVT::UI::KVTLayout& currentLayout,
                      const KVT::UI::KVTLayout& supportedLayouts) {
    // The base goes first: the loop below can reach only layouts that exist.
    KVTPresentedMultiLayoutUI::Init(currentLayout, supportedLayouts);
    Engine::Handle<Collection> self(this);
    ForEachLayout([self](Base& e) {
        e.SetOnCloseButtonPressed([self] {
            if (auto* c = self.Get()) c->OnBackButtonPressed();
        });
        e.Init([self](const TBXLeaguesSeasonsYearArchive* year) {
            if (auto* c = self.Get()) c->LoadYear(year);
        });
    });
    // Passes a flag set before Init on to the layouts.
    SetCloseButtonVisible(isCancellable);
    auto* leagues = TheLeaguesManager();
    auto* seasons = leagues ? leagues->GetSeasonsManager() : nullptr;
    // Borrowed from the seasons manager. When null, an opening shows the empty year with no
    // neighbours.
    archives = seasons ? &seasons->archives() : nullptr;
}

// A preselected 2021 opens 2021; 0 or less opens today's year.
std::int32_t Collection::YearToOpen() const {
    return preSelectedYear >= 1 ? preSelectedYear : KVT::Common::KVTDateTime::Today().Year();
}

void Collection::ViewWillBeShown() {
    // Read before the reset below. The preselection counts for one opening, and the next goes back
    // to the current year.
    const std::int32_t year = YearToOpen();
    preSelectedYear = 0;
    const TBXLeaguesSeasonsYearArchive* shown =
        archives ? archives->GetArchiveForYear(year, false) : nullptr;
    if (!shown) {
        // Owned here because the layouts keep the pointer after the call. Replacing it frees the
        // empty year of an earlier opening, so LoadYear must follow at once to give them the new
        // one.
        emptyYear_ = std::make_unique<TBXLeaguesSeasonsYearArchive>(year);
        shown = emptyYear_.get();
    }
    LoadYear(shown);
    // Counts openings and not years browsed, as the arrows go straight to LoadYear.
    if (KVT::Common::KVTISmartNotificationScheduler::IsCapabilityEnabled())
        KVT::Common::KVTISmartNotificationScheduler::instance()->IncrementHistoryForTag(
            KVT::Common::KVTSmartNotificationTag::Seasons);
}

// Clears both neighbours before looking them up, so none is left from the year before. A lookup
// result of -1 means no year on that side: 2021 and -1 give a previous year and a null next one.
void Collection::LoadYear(const TBXLeaguesSeasonsYearArchive* year) {
    currentYearSelection = year;
    previousYearSelection = nullptr;
    nextYearSelection = nullptr;
    if (year && archives) {
        const std::int32_t previous =
            archives->GetNextOrPreviousYearFromGivenYear(year->year, false);
        const std::int32_t next = archives->GetNextOrPreviousYearFromGivenYear(year->year, true);
        if (previous != -1) previousYearSelection = archives->GetArchiveForYear(previous, false);
        if (next != -1) nextYearSelection = archives->GetArchiveForYear(next, false);
    }
    // A local is enough, since each element copies the trio.
    const TBXLeaguesBadgeCollectionYears years{year, previousYearSelection, nextYearSelection};
    ForEachLayout([&years](Base& e) { e.LoadYear(years); });
}

// Also decides whether the back button works, as both depend on isCancellable.
void Collection::SetCloseButtonVisible(bool visible) {
    isCancellable = visible;
    ForEachLayout([visible](Base& e) { e.SetCloseButtonVisible(visible); });
}

void Collection::OnBackButtonPressed() {
    if (onBackButtonPressed && isCancellable) onBackButtonPressed();
}

// Only the layout on display flies the badge. Without one the callback runs at once, so the caller
// does not wait for a landing.
void Collection::SetupLeaguesBadgeTransitionAnimationForBadgeCollection(
    std::int32_t year, std::int32_t month, TBXLeaguesTravelAnimationLeaguesBadge* badge,
    std::function<void()> callback) {
    if (auto* shown = currentlyDisplayedElement) {
        shown->SetupLeaguesBadgeTransitionAnimationForBadgeCollection(year, month, badge,
                                                                      std::move(callback));
        return;
    }
    if (callback) callback();
}

}  // namespace TBX::Leagues
