/*
 * Shows a year of month trophies as a popup, with one set of month tiles shared by the layouts of
 * the popup. The tiles are moved into the displayed layout, while the year, the month and the
 * callbacks are pushed to every layout so that a layout switch needs no catching up. The
 * template's Init builds the tiles and hooks the buttons; InitRoom then brings in the archives and
 * services and resets the room. Clicks come back through handles into SelectMonth and SetYear,
 * which redraw tiles and layouts from currDisplayedYear, while currDateTime, taken at Init, limits
 * the year buttons.
 */
#include "meta/dailychallenges/screens/KVTTrophyRoomPopupController.h"

#include "engine/core/World.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIAudioManager.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "meta/dailychallenges/KVTDailyChallengesManager.h"
#include "meta/dailychallenges/screens/KVTDailyChallengesBannerAds.h"
#include "meta/dailychallenges/screens/KVTDailyChallengesElements.h"

namespace KVT::DailyChallenges {

namespace {
using Common::KVTDailyChallengesArchives;
using Element = KVTTrophyRoomPopupElement;
using System::DateTime;

void Tap() {
    if (auto* audio = Common::KVTIAudioManager::instance())
        audio->PlayCoreSound("defaultButtonTapSound", {}, 0.0f, 1.0f);
}

// A null button is skipped, so a layout may leave one out. A second call adds another listener
// rather than replacing the first, and an empty action is tested for at click time.
void AddClick(Engine::UI::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.AddListener([action] {
        if (action) action();
    });
}
}  // namespace

// ---------------------------------------------------------------------------
// Element

void KVTTrophyRoomPopupElement::DescribeFields(Engine::FieldTable<KVTTrophyRoomPopupElement>& t) {
    KVTMultiLayoutElementBase::DescribeFields(t.As<KVTMultiLayoutElementBase>());
    using E = KVTTrophyRoomPopupElement;
    // The strings are the keys used in the template data: a member can be renamed alone, but a key
    // has to change together with the data.
    t.Field("monthTrophyParent", &E::monthTrophyParent)
        .Field("selectedTrophyOverview", &E::selectedTrophyOverview)
        .Field("yearText", &E::yearText)
        .Field("previousYearButton", &E::previousYearButton)
        .Field("nextYearButton", &E::nextYearButton)
        .Field("closeButton", &E::closeButton)
        .Field("helpButton", &E::helpButton)
        .Field("scrollRect", &E::scrollRect);
}

// Runs from the controller's Init and again from InitRoom. While the archives are null both year
// buttons come out disabled, so the second run is what brings them to life.
void KVTTrophyRoomPopupElement::Init(const KVTDailyChallengesArchives* archives, DateTime date) {
    dailyChallengeArchives = archives;
    currDateTime = date;
    if (auto* overview = selectedTrophyOverview.Get()) overview->Init(archives, date);
    setNextYearButtonEnabled(IsNextYearButtonEnabled(date.Year()));
    setPreviousYearButtonEnabled(IsPreviousYearButtonEnabled(date.Year()));
}

// Walks the map from its highest month down and puts each tile last, so 12 is placed first and 1
// ends up at the bottom. A tile has one parent, so this also takes the tiles away from the layout
// that held them before.
void KVTTrophyRoomPopupElement::SetTrophyRoomButtons(
    const std::map<int, KVTTrophyMonthButton*>& buttons) {
    Engine::Object* parent = monthTrophyParent.Get();
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        Engine::Object& tile = it->second->GetObject();
        tile.SetParent(parent, false);
        tile.SetAsLastSibling();
    }
}

// Changes the year label, the year buttons and the overview of this layout. The month tiles belong
// to the controller, which has to update them itself.
void KVTTrophyRoomPopupElement::SetSelectedMonth(int year, int month, bool resetScrollPosition) {
    SetSelectedYear(year, resetScrollPosition);
    if (auto* overview = selectedTrophyOverview.Get()) overview->SetSelectedMonth(year, month);
}

void KVTTrophyRoomPopupElement::SetSelectedYear(int year, bool resetScrollPosition) {
    setNextYearButtonEnabled(IsNextYearButtonEnabled(year));
    setPreviousYearButtonEnabled(IsPreviousYearButtonEnabled(year));
    if (auto* l = yearText.Get()) l->SetText(std::to_string(year));
    // A month tap passes false, so the list stays where the player scrolled it; a change of year
    // or a reset passes true.
    if (resetScrollPosition)
        if (auto* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
}

// Compares years, not months. If the newest viewable month is January 2025, the button is enabled
// for 2024 (2024 < 2025) and disabled for 2025.
bool KVTTrophyRoomPopupElement::IsNextYearButtonEnabled(int year) const {
    return dailyChallengeArchives &&
           year < KVTDailyChallengesArchives::GetNewestViewableMonth(currDateTime).Year();
}

// The lower limit comes from the archives object itself, so null archives answer false. With an
// oldest viewable month of December 2023, 2024 can step back and 2023 cannot.
bool KVTTrophyRoomPopupElement::IsPreviousYearButtonEnabled(int year) const {
    return dailyChallengeArchives &&
           dailyChallengeArchives->GetOldestViewableMonth(currDateTime).Year() < year;
}

void KVTTrophyRoomPopupElement::SetNextYearCallback(Action action) {
    AddClick(nextYearButton.Get(), std::move(action));
}
void KVTTrophyRoomPopupElement::SetPreviousYearCallback(Action action) {
    AddClick(previousYearButton.Get(), std::move(action));
}
void KVTTrophyRoomPopupElement::SetCloseButtonCallback(Action action) {
    AddClick(closeButton.Get(), std::move(action));
}
void KVTTrophyRoomPopupElement::SetHelpButtonCallback(Action action) {
    AddClick(helpButton.Get(), std::move(action));
}

void KVTTrophyRoomPopupElement::SetSolvedTextFormat(const std::string& format) {
    if (auto* overview = selectedTrophyOverview.Get()) overview->SetSolvedTextFormat(format);
}

// A layout without the button reports it as disabled, and the matching setter does nothing there.
bool KVTTrophyRoomPopupElement::previousYearButtonEnabled() const {
    return previousYearButton.Get() && previousYearButton->Interactable();
}
void KVTTrophyRoomPopupElement::setPreviousYearButtonEnabled(bool value) {
    if (auto* b = previousYearButton.Get()) b->SetInteractable(value);
}
bool KVTTrophyRoomPopupElement::nextYearButtonEnabled() const {
    return nextYearButton.Get() && nextYearButton->Interactable();
}
void KVTTrophyRoomPopupElement::setNextYearButtonEnabled(bool value) {
    if (auto* b = nextYearButton.Get()) b->SetInteractable(value);
}

// Both the base's answer and the shape of the device have to allow a banner.
bool KVTTrophyRoomPopupElement::areBannerAdsSupported() const {
    return KVTMultiLayoutElementBase::areBannerAdsSupported() &&
           !KVTDailyChallengesElements::IsDeviceTooSquareForBannerAd();
}

// ---------------------------------------------------------------------------
// Controller

void KVTTrophyRoomPopupController::DescribeFields(
    Engine::FieldTable<KVTTrophyRoomPopupController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<Element>>());
    t.Field("trophyMonthButtonPrefab", &KVTTrophyRoomPopupController::trophyMonthButtonPrefab)
        .Field("dimmer", &KVTTrophyRoomPopupController::_dimmer);
}

// The archives and the dismiss action are stored before the two-argument Init, because that one
// passes the archives on to the layouts and tiles it sets up.
void KVTTrophyRoomPopupController::Init(const UI::KVTLayout& currentLayout,
                                        const UI::KVTLayout& supportedLayouts,
                                        const KVTDailyChallengesArchives* archives,
                                        Action dismiss) {
    dailyChallengeArchives = archives;
    dismissCallback = std::move(dismiss);
    Init(currentLayout, supportedLayouts);
}

void KVTTrophyRoomPopupController::InitRoom(
    const Common::KVTIDailyChallengesArchives* archives, Action dismiss,
    Common::KVTDailyChallengesScreenServices screenServices) {
    dismissCallback = std::move(dismiss);
    // The template's Init ran before the UI manager could hand the services
    // over: its scroll-view watch runs here.
    services = std::move(screenServices);
    WatchScrollViews();
    // The room reads more of the record than the shell's view of it: only
    // the daily challenges' own archives fill it.
    dailyChallengeArchives = dynamic_cast<const KVTDailyChallengesArchives*>(archives);
    // Uses the date taken at Init, so the year limits are worked out again for the new archives
    // but for the same moment. The cast above gives null for another implementation of the
    // interface, which leaves the year buttons disabled.
    ForEachLayout([this](Element& e) { e.Init(dailyChallengeArchives, currDateTime); });
    // The tiles were built in Init with the pointer held then. Replacing it is enough, since the
    // reset below redraws them; the reset therefore has to stay last.
    for (auto& [month, tile] : trophyMonthButtons)
        tile->dailyChallengeArchives = dailyChallengeArchives;
    ResetTrophyRoom();
}

// Server time is used when both the game manager and the time manager exist; otherwise the result
// is KVTDateTime::Now().
DateTime KVTTrophyRoomPopupController::GetServerDateTime() const {
    const auto* time = Common::KVTServerTimeManager::instance();
    if (Common::KVTGameManagerBase::instance() && time) return time->currentTime();
    return Common::KVTDateTime::Now();
}

void KVTTrophyRoomPopupController::Init(const UI::KVTLayout& currentLayout,
                                        const UI::KVTLayout& supportedLayouts) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    // Taken before the layouts and tiles are set up, as both receive it.
    currDateTime = GetServerDateTime();
    currDisplayedYear = currDateTime.Year();
    ForEachLayout([this](Element& e) { e.Init(dailyChallengeArchives, currDateTime); });
    WatchScrollViews();
    // The callbacks capture this handle instead of the raw pointer, and test it, so a click that
    // arrives after the room was destroyed does nothing.
    Engine::Handle<KVTTrophyRoomPopupController> self(this);
    // Without a prefab the loop never starts. The tile map then stays empty, and the loops over it
    // elsewhere have nothing to do.
    for (int month = 1; month <= 12 && trophyMonthButtonPrefab; ++month) {
        // The tile starts as a child of the controller's object; SetTrophyRoomButtonsToLayout
        // moves it into the displayed layout once the loop is done.
        Engine::Object* o = GetWorld().Instantiate(*trophyMonthButtonPrefab, &GetObject());
        auto* tile = o ? o->Find<KVTTrophyMonthButton>() : nullptr;
        // A month whose tile can't be made gets no entry, so the map never holds a null tile and
        // the other methods use its values unchecked.
        if (!tile) continue;
        tile->Init(month, currDateTime, dailyChallengeArchives);
        tile->SetSelectedCallback([self](int m) {
            if (auto* c = self.Get()) c->SelectMonth(m);
        });
        trophyMonthButtons[month] = tile;
    }
    SetTrophyRoomButtonsToLayout();
    // Hidden layouts are hooked up too. The year is read at click time, so a click in any layout
    // steps from the year shown: 2024 becomes 2023 or 2025. SetYear checks no limits; the disabled
    // buttons keep the year in range.
    ForEachLayout([this, self](Element& e) {
        e.SetSelectedMonth(currDateTime.Year(), currDateTime.Month(), true);
        e.SetNextYearCallback([self] {
            if (auto* c = self.Get()) c->SetYear(c->currDisplayedYear + 1);
        });
        e.SetPreviousYearCallback([self] {
            if (auto* c = self.Get()) c->SetYear(c->currDisplayedYear - 1);
        });
        e.SetCloseButtonCallback([self] {
            // Read when clicked, so the action InitRoom stores later is the one that runs.
            if (auto* c = self.Get(); c && c->dismissCallback) c->dismissCallback();
        });
    });
}

void KVTTrophyRoomPopupController::WatchScrollViews() {
    if (!services.watchScrollView) return;
    ForEachLayout([this](Element& e) {
        if (auto* scroll = e.scrollRect.Get()) services.watchScrollView(*scroll);
    });
}

// Called after the tiles are built, on a reset and after a screen size change, because the tiles
// can sit in just one layout at a time.
void KVTTrophyRoomPopupController::SetTrophyRoomButtonsToLayout() {
    if (currentlyDisplayedElement)
        currentlyDisplayedElement->SetTrophyRoomButtons(trophyMonthButtons);
}

void KVTTrophyRoomPopupController::HandleScreenSizeChanged(const UI::KVTLayout& layout) {
    KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
    SetTrophyRoomButtonsToLayout();
}

// Looks up with find, since operator[] would insert a null tile that the loops over the map would
// then dereference.
KVTTrophyMonthButton* KVTTrophyRoomPopupController::Tile(int month) const {
    auto it = trophyMonthButtons.find(month);
    return it == trophyMonthButtons.end() ? nullptr : it->second;
}

// Returns the room to the current month of a freshly read server time, whatever year and month
// were shown before.
void KVTTrophyRoomPopupController::ResetTrophyRoom() {
    const DateTime now = GetServerDateTime();
    currDisplayedYear = now.Year();
    for (auto& [month, tile] : trophyMonthButtons) {
        tile->SetYear(currDisplayedYear, false);
        tile->UpdateInformation();
        tile->UpdateUi();
        if (month == now.Month()) {
            // The tile was refreshed above while not yet selected, so it is refreshed again after
            // the selection.
            tile->setSelected(true);
            tile->UpdateInformation();
            tile->UpdateUi();
        }
    }
    SetTrophyRoomButtonsToLayout();
    ForEachLayout([&](Element& e) { e.SetSelectedMonth(currDisplayedYear, now.Month(), true); });
}

void KVTTrophyRoomPopupController::SetHelpButtonCallback(Action action) {
    // Copied for each layout rather than moved, because every layout's button needs its own
    // working action.
    ForEachLayout([&](Element& e) { e.SetHelpButtonCallback(action); });
}

void KVTTrophyRoomPopupController::SetSolvedTextFormat(const std::string& format) {
    ForEachLayout([&](Element& e) { e.SetSolvedTextFormat(format); });
}

// Reached from a tile's callback. With 2024 displayed, a tap on month 3 points the layouts at
// March 2024 and deselects the other tiles; the tapped tile is not touched here.
void KVTTrophyRoomPopupController::SelectMonth(int month) {
    Tap();
    ForEachLayout([&](Element& e) { e.SetSelectedMonth(currDisplayedYear, month, false); });
    for (auto& [m, tile] : trophyMonthButtons) {
        if (m == month) continue;
        tile->setSelected(false);
        tile->UpdateInformation();
        tile->UpdateUi();
    }
}

// Shows another year and picks a month in it. The second parameter is ignored. In the year of
// currDateTime its own month is picked; in another year it is the lowest month whose tile is
// enabled, so if just October to December are enabled, October is picked.
void KVTTrophyRoomPopupController::SetYear(int year, int /*month*/) {
    currDisplayedYear = year;
    Tap();
    KVTTrophyMonthButton* chosen = nullptr;
    // A full pass of its own: the search below asks tiles whether they are enabled, and that
    // answer has to be for the new year.
    for (auto& [m, tile] : trophyMonthButtons) {
        tile->SetYear(year, false);
        tile->UpdateInformation();
        tile->UpdateUi();
    }
    for (auto& [m, tile] : trophyMonthButtons) {
        const bool pick =
            year == currDateTime.Year() ? m == currDateTime.Month() : tile->ItemMonthTileEnabled();
        if (pick) {
            chosen = tile;
            break;
        }
    }
    if (chosen) {
        chosen->SetYear(year, true);
        chosen->UpdateInformation();
        chosen->UpdateUi();
    }
    // When no tile qualifies, none is selected and the layouts fall back to January.
    const int month = chosen ? chosen->month() : 1;
    ForEachLayout([&](Element& e) { e.SetSelectedMonth(year, month, true); });
}

// The four banner overrides hand the room itself to free functions and keep no banner state here.
bool KVTTrophyRoomPopupController::ShouldShowBannerAd() {
    return ScreenShowsBannerAd(*this);
}

int KVTTrophyRoomPopupController::GetBannerAdPosition() {
    return ScreenBannerAdPosition(*this);
}

void KVTTrophyRoomPopupController::ShowBannerAd(
    std::shared_ptr<const Common::KVTInternalBannerAdDefinition> definition) {
    ShowScreenBannerAds(*this, definition);
}

void KVTTrophyRoomPopupController::HideBannerAd() {
    HideScreenBannerAds(*this);
}

// Reports the key as handled even when there is no dismiss action.
bool KVTTrophyRoomPopupController::HandleBackButtonPressed() {
    if (dismissCallback) dismissCallback();
    return true;
}

void KVTTrophyRoomPopupController::ViewDismissedByClickingDimmer() {
    if (dismissCallback) dismissCallback();
}

// Puts each layout that is not displayed at the end of its presentation tween (factor 1), so that
// it is already in its presented state if a screen size change brings it up. The displayed layout
// is skipped, and the returns inside the lambda skip one layout, not the rest.
void KVTTrophyRoomPopupController::ViewWillBeShown() {
    ForEachLayout([this](Element& e) {
        if (&e == currentlyDisplayedElement || !services.viewStack) return;
        auto* params = e.GetPresentationParams();
        if (!params) return;
        if (auto tween = services.viewStack->CreateTweener(e.GetPresentationTarget(),
                                                           params->presentParameters, false, {}))
            tween->SetCurrentTweenFactor(1.0f, true);
    });
}

// Destroys the room's own object, so no member may be used after this call.
void KVTTrophyRoomPopupController::ViewWasDismissed() {
    GetWorld().Destroy(GetObject());
}

// Null when no layout is displayed, as for the presentation target below.
const UI::KVTPresentationParams* KVTTrophyRoomPopupController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTTrophyRoomPopupController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

bool KVTTrophyRoomPopupController::IsCovering() {
    return currentlyDisplayedElement && currentlyDisplayedElement->isCovering();
}

// Despite the name, the answer depends on the safe area: true on a device without one.
bool KVTTrophyRoomPopupController::onlyDimTablet() {
    return !Common::KVTUtil::DeviceHasSafeArea();
}

}  // namespace KVT::DailyChallenges
