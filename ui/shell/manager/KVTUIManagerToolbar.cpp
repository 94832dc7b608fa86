// What the header and the toolbar show, which of their buttons take
// touches and carry badges, when the toolbar slides, and the play menu.
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIEventsHubManager.h"
#include "game/base/services/KVTIHolidayEventsManager.h"
#include "game/base/services/KVTITravelEventsManager.h"
#include "game/base/services/KVTITravelSouvenirEventsManager.h"
#include "game/base/services/KVTIWeeklyEventsManager.h"
#include "ui/shell/manager/KVTUIManager.h"
#include "ui/shell/widgets/interfaces/KVTIDealNumberLabel.h"
#include "ui/shell/widgets/interfaces/KVTITimedEventToolbar.h"

namespace KVT::UI {

using Deal = Common::KVTDealBase;

void KVTUIManager::SetUIButtonInteraction(bool allow) {
    SetHUDButtonInteraction(allow);
}

// One switch for the touches of the toolbar, the header, the timed event toolbar and the two event
// buttons. Parts that do not exist are skipped. Visibility is not changed here; the
// ShowDealBasedUI steps handle that.
void KVTUIManager::SetHUDButtonInteraction(bool allow) {
    SetToolBarButtonInteraction(allow);
    SetHeaderButtonInteraction(allow);
    if (timedEventToolbar) timedEventToolbar->SetButtonsInteraction(allow);
    if (auto* button = weeklyEventsPlayfieldButtonScreen()) button->SetButtonInteractable(allow);
    if (auto* hub = AvailableEventsHub()) hub->SetPlayfieldButtonInteractable(allow);
}

void KVTUIManager::SetToolBarButtonInteraction(bool allow) {
    if (toolBar) toolBar->SetInteractionWithAllToolbarButtons(allow);
}

void KVTUIManager::SetToolBarButtonInteraction(KVTToolbarButtons button, bool allow) {
    if (toolBar) toolBar->SetInteractionWithToolbarButton(button, allow);
}

void KVTUIManager::SetHeaderButtonInteraction(bool allow) {
    if (inGameHeader) inGameHeader->SetButtonsInteraction(allow);
}

void KVTUIManager::SetUIForAfterGame() {
    SetToolBarButtonsForAfterGame();
    ShowDealBasedUI();
    if (KVTUIManagerServices::Ask(services().hasHintManager))
        KVTUIManagerServices::Run(services().clearCardHighlights);
}

// The order matters: the first call enables the whole HUD, and Undo and Hint are then turned off
// again. The other way round, the general call would re-enable both.
void KVTUIManager::SetToolBarButtonsForAfterGame() {
    SetUIButtonInteraction(true);
    SetToolBarButtonInteraction(KVTToolbarButtons::Undo, false);
    SetToolBarButtonInteraction(KVTToolbarButtons::Hint, false);
}

// Erasing first keeps a listener registered once: adding the same pointer twice leaves a single
// entry, moved to the end. Pointers are compared, not functions, so two pointers to equal
// functions are two listeners. The new listener gets the current value at once instead of waiting
// for the next change.
void KVTUIManager::AddListener(std::vector<std::shared_ptr<std::function<void(bool)>>>& listeners,
                               const std::shared_ptr<std::function<void(bool)>>& listener,
                               bool current) {
    if (!listener) return;
    std::erase(listeners, listener);
    listeners.push_back(listener);
    // A pointer to an empty function is kept in the list but not called. NotifyListeners makes the
    // same check, so the function can be filled in later.
    if (*listener) (*listener)(current);
}

void KVTUIManager::NotifyListeners(
    std::vector<std::shared_ptr<std::function<void(bool)>>>& listeners, bool value) {
    // A listener may add or remove listeners: walk a snapshot.
    const auto snapshot = listeners;
    // The snapshot shares ownership, so a listener removed during the walk stays alive and is
    // still called in this round. One added during the walk is not in the snapshot.
    for (const auto& l : snapshot)
        if (l && *l) (*l)(value);
}

// The header takes the badge when it has a settings button, and the toolbar gets it otherwise. The
// flag is stored even when neither exists, because AddSettingsBadgeListener hands it to listeners
// that join later.
void KVTUIManager::SetSettingsButtonBadgeVisible(bool visible) {
    isSettingsBadged = visible;
    if (inGameHeader && inGameHeader->HasSettingsButton()) {
        inGameHeader->SetBadgeVisibleForSettingsButton(visible);
    } else if (toolBar) {
        if (visible)
            toolBar->AttachBadgeToSettings();
        else
            toolBar->RemoveBadgeFromSettings();
    }
    NotifyListeners(onSettingsBadgeChanged, visible);
}

void KVTUIManager::AddSettingsBadgeListener(
    const std::shared_ptr<std::function<void(bool)>>& listener) {
    AddListener(onSettingsBadgeChanged, listener, isSettingsBadged);
}

// The amount on the badge is read only when the badge is turned on. To refresh a changed amount,
// call this again with true.
void KVTUIManager::BadgeGoalsButton(bool visible) {
    isGoalsBadged = visible;
    if (toolBar) {
        if (visible)
            toolBar->AttachBadgeToGoalsButton(GetAmountShouldShowOnGoalsBadge());
        else
            toolBar->RemoveBadgeFromGoalsButton();
    }
    NotifyListeners(onGoalsBadgeChanged, visible);
}

void KVTUIManager::AddGoalsBadgeListener(
    const std::shared_ptr<std::function<void(bool)>>& listener) {
    AddListener(onGoalsBadgeChanged, listener, isGoalsBadged);
}

void KVTUIManager::PlayGoalsButtonWiggleAnimation() {
    if (toolBar) toolBar->PlayGoalsButtonWiggleAnimation();
}

void KVTUIManager::ShowDealBasedUI() {
    ShowDealBasedToolbarButtons();
    ShowDealBasedHeaderContent();
    ShowEventsPlayfieldButton();
    AttemptToShowDealNumberLabel();
}

// The events hub's button takes precedence, and the weekly button is used only when the hub is
// unavailable or has no button. This method only shows a button; it does not hide the other one.
void KVTUIManager::ShowEventsPlayfieldButton() {
    auto* hub = AvailableEventsHub();
    if (hub && hub->HasPlayfieldButton()) {
        hub->SetPlayfieldButtonVisible(true);
    } else if (auto* button = weeklyEventsPlayfieldButtonScreen()) {
        button->SetButtonVisible(true);
    }
}

void KVTUIManager::AttemptToShowDealNumberLabel() {
    if (!dealNumberLabelController) return;
    const Deal* deal = CurrentDeal();
    if (!ShouldShowDealNumberLabelForCurrentDeal(deal)) {
        dealNumberLabelController->SetLabelVisibility(false);
        return;
    }
    dealNumberLabelController->SetLabelVisibility(true);
    // Sets the label to match the toolbar's present state without animation. ToggleToolbar makes
    // the same call with animation when the bar slides.
    UpdateDealNumberLabelToggleVisibility(false);
    // Drawn beneath the rest of the UI.
    dealNumberLabelController->gameObject().SetAsFirstSibling();
    dealNumberLabelController->SetDealNumberText(GetDealNumberLabelText(*deal));
}

// The null check here also protects AttemptToShowDealNumberLabel, which dereferences the deal
// after a true result. A gameId below 1 rules out a deal unless it is Random: a Winning deal with
// gameId 0 gets no label, while a Random one with gameId 0 goes on to the remaining checks.
bool KVTUIManager::ShouldShowDealNumberLabelForCurrentDeal(const Deal* deal) const {
    if (!deal || !prefabDefs().IsSet("dealNumberLabelControllerPath")) return false;
    if (deal->gameId < 1 && deal->type != Deal::Type::Random) return false;
    if (replayController) return false;
    return ShouldDealTypeShowDealNumberLabel(static_cast<int>(deal->type));
}

void KVTUIManager::UpdateDealNumberLabelToggleVisibility(bool animate) {
    if (dealNumberLabelController)
        dealNumberLabelController->SetToggleVisibility(ShouldShowDealNumberLabelOnPortrait(), true,
                                                       animate);
}

// The label gives way to the toolbar: it is wanted while the bar is hidden, and also when there is
// no toolbar at all.
bool KVTUIManager::ShouldShowDealNumberLabelOnPortrait() const {
    return dealNumberLabelController && !(toolBar && toolBar->IsToolbarShowing());
}

void KVTUIManager::ShowDealBasedToolbarButtons() {
    if (toolBar) {
        const Deal* deal = CurrentDeal();
        // Without a current deal, both the Winning and the DailyChallenge buttons are hidden.
        // Goals depends on its service and not on the deal.
        toolBar->ShowToolbarButton(KVTToolbarButtons::Winning,
                                   deal && deal->type == Deal::Type::Winning);
        toolBar->ShowToolbarButton(KVTToolbarButtons::DailyChallenge,
                                   deal && deal->type == Deal::Type::Daily);
        toolBar->ShowToolbarButton(KVTToolbarButtons::Goals,
                                   KVTUIManagerServices::Ask(services().isGoalsEnabled));
    }
    UpdateAutoCompleteToolbarButtonVisibility();
}

// Undo and AutoComplete swap places: exactly one of them is asked to show, depending on whether
// auto-complete was declined. AutoComplete is also made touchable as it appears, so an earlier
// call that disabled the toolbar's buttons does not leave it dead.
void KVTUIManager::UpdateAutoCompleteToolbarButtonVisibility() {
    if (!toolBar) return;
    const bool declined = KVTUIManagerServices::Ask(services().declinedAutoComplete);
    toolBar->ShowToolbarButton(KVTToolbarButtons::Undo, !declined);
    toolBar->ShowToolbarButton(KVTToolbarButtons::AutoComplete, declined);
    if (declined) toolBar->SetInteractionWithToolbarButton(KVTToolbarButtons::AutoComplete, true);
}

// Alternate content replaces the choice entirely, so the mode is left as it was in that case.
// Otherwise a single running event is enough for Objective, and Stats is the fallback.
void KVTUIManager::ShowDealBasedHeaderContent() {
    if (ShouldShowAlternateHeaderContent()) {
        ShowAlternateHeaderContent();
        return;
    }
    // A deal of a running holiday, travel, souvenir or weekly event shows
    // the event's objective until the event is completed.
    const auto eventDealRunning = [](const auto* kind) {
        // The null test must stay first, as the event managers may be absent. The later tests run
        // only while the earlier ones hold.
        return kind && kind->IsFeatureEnabled() && kind->IsPlayingEventDeal() &&
               kind->HasActiveEvent() && !kind->IsEventCompleted();
    };
    bool objective = eventDealRunning(Common::KVTIHolidayEventsManager::instance()) ||
                     eventDealRunning(Common::KVTITravelEventsManager::instance()) ||
                     eventDealRunning(Common::KVTITravelSouvenirEventsManager::instance());
    // The weekly event is recognised by the deal's type instead of IsPlayingEventDeal, and is
    // looked at only when no other event has claimed the header.
    if (!objective && Common::KVTIWeeklyEventsManager::IsFeatureAvailable()) {
        const Deal* deal = CurrentDeal();
        const auto* weekly = Common::KVTIWeeklyEventsManager::instance();
        objective =
            deal && deal->type == Deal::Type::WeeklyEvent && weekly && !weekly->IsEventCompleted();
    }
    if (inGameHeader)
        inGameHeader->SetHeaderContentMode(objective
                                               ? KVTIHeaderController::HeaderContentMode::Objective
                                               : KVTIHeaderController::HeaderContentMode::Stats);
}

// Random deals are numbered by their seed, others by gameId. A Random deal with randomSeed 5123
// and gameId 0 puts 5123 into the text; a Winning deal with gameId 42 puts in 42.
std::string KVTUIManager::GetDealNumberLabelText(const Deal& deal) const {
    const int number = deal.type == Deal::Type::Random ? deal.randomSeed : deal.gameId;
    return TextFormat("DEAL_DATE", std::to_string(number));
}

// Toggles only when the wanted state differs from the present one. Asking for true while the bar
// already shows starts no slide and goes straight to the completion, as does a missing toolbar.
void KVTUIManager::SetToolbarShowing(bool show, std::function<void()> onComplete) {
    if (toolBar && show != toolBar->IsToolbarShowing()) {
        ToggleToolbar(std::move(onComplete));
        return;
    }
    // Nothing slides, so nothing would ever call the completion: run it now.
    if (onComplete) onComplete();
}

// The toolbar has to be toggled first, because the steps after it read IsToolbarShowing to follow
// the new state. Without a toolbar the event buttons are told false and onCompleted is not run
// from here, a case SetToolbarShowing handles before it calls this.
void KVTUIManager::ToggleToolbar(std::function<void()> onCompleted) {
    if (toolBar) toolBar->ToggleToolbar(std::move(onCompleted), true);
    // Reads the toolbar's state once its own toggle has started.
    ToggleTimedEventToolbar();
    if (auto* button = weeklyEventsPlayfieldButtonScreen())
        button->OnToolbarToggled(toolBar && toolBar->IsToolbarShowing());
    // The hub's button only follows the slide; whether it shows is the
    // HUD's and the deal's to say (a button hidden on purpose stays hidden).
    if (auto* hub = AvailableEventsHub())
        hub->OnPlayfieldButtonToolbarToggled(toolBar && toolBar->IsToolbarShowing());
    UpdateDealNumberLabelToggleVisibility(true);
}

// Can return null, so callers check the result before using it.
Common::KVTIEventsHubManager* KVTUIManager::AvailableEventsHub() {
    return Common::KVTIEventsHubManager::IsFeatureAvailable()
               ? Common::KVTIEventsHubManager::instance()
               : nullptr;
}

// Sets the menu up and leaves it inactive until ShowPlayMenu. The Events button is visible when
// either the weekly events or the events hub is available.
void KVTUIManager::InitPlayMenu() {
    if (!playMenu) return;
    playMenu->Init(currentLayout(), supportedLayouts());
    playMenu->SetButtonCallback(PlayMenuButtons::Close, [this] { DismissPlayMenu(); });
    playMenu->SetButtonVisible(PlayMenuButtons::Events,
                               Common::KVTIWeeklyEventsManager::IsFeatureAvailable() ||
                                   Common::KVTIEventsHubManager::IsFeatureAvailable());
    playMenu->gameObject().SetActive(false);
}

void KVTUIManager::ShowPlayMenu(std::function<void()> onTweenInComplete) {
    if (!playMenu) return;
    PauseGameplayTimer();
    // The device is a set of bits, so Phone is tested with a mask. The test for a positive value
    // comes first because a negative one such as -1 has all its bits set and would otherwise match
    // Phone.
    const auto device = static_cast<std::int32_t>(currentLayout().device);
    const bool phone =
        device > 0 && (device & static_cast<std::int32_t>(KVTLayout::LayoutDevices::Phone));
    if (phone) playMenu->CentreDisplayedElements();
    ShowView(playMenu, nullptr, std::move(onTweenInComplete), true, true, false);
}

// On the immediate path the dismissed callback is run here, after the view is gone; on the other
// path it is handed to DismissView. It must not be run in both places. The choice is read once,
// before dismissal, and used again for ShowHUD, so both steps agree.
void KVTUIManager::DismissPlayMenu() {
    if (!playMenu) return;
    const bool immediate = ShouldDismissPlayMenuImmediately();
    if (immediate) {
        DismissViewImmediately(playMenu);
        KVTUIManagerServices::Run(services().onBlockingViewDismissed);
    } else {
        DismissView(playMenu, nullptr, services().onBlockingViewDismissed, true, true, true);
    }
    if (KVTUIManagerServices::Ask(services().shouldGlowPlayButton) && toolBar)
        toolBar->StartPlayButtonGlow();
    ShowHUD(!immediate);
}

}  // namespace KVT::UI
