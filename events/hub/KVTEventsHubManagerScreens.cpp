// The hub's time-left texts and its screens: the hub screen, the reward
// collection, the in-game events button and the events prompt.
#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "events/framework/KVTEventTexts.h"
#include "events/framework/KVTIEventInstance.h"
#include "events/framework/KVTIEventRewardsStatus.h"
#include "events/hub/KVTEventsHubController.h"
#include "events/hub/KVTEventsHubManager.h"
#include "events/hub/KVTEventsPlayfieldButtonController.h"
#include "events/hub/KVTEventsPromptController.h"
#include "events/hub/KVTEventsRewardCollectionController.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTIEventManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/controls/toasts/KVTPlayfieldButtonToastHost.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events {

using KVT::UI::KVTUIManagerBaseCore;
using UI::KVTEventsHubController;
using UI::KVTEventsPlayfieldButtonController;
using UI::KVTEventsPromptController;
using UI::KVTEventsRewardCollectionController;

// --- Time-left texts --------------------------------------------------------------------

// Whole seconds, truncated; the compact form picks one unit pair, the full
// form always shows days-hours and minutes-seconds.
std::string KVTEventsHubManager::GetTimeLeftString(const KVTIEventInstance* instance, bool addLabel,
                                                   bool eventButtonTimer) const {
    // A null instance gives an empty string. An expired event gives the out-of-time text alone,
    // without a label, whatever addLabel asks for.
    if (!instance) return {};
    if (instance->IsEventExpired()) return KVTEventTexts::Get("EVENT_TIMER_OUT_OF_TIME");
    // Integer division drops the fraction, so 59.9 seconds left counts as 59 and the text never
    // promises more time than remains.
    long long t = static_cast<long long>(instance->GetTimeRemainingInEvent().Ticks() /
                                         System::TimeSpan::TicksPerSecond);
    // At the very end tick the event is not yet expired: no negative parts.
    if (t < 0) t = 0;
    std::string text;
    // The label is added only while the event is in progress, so an event that has not started
    // gets bare numbers even when addLabel is true. The trailing space separates it from the
    // number text appended below.
    if (addLabel && instance->IsEventInProgress()) text = KVTEventTexts::Get("TIME_LEFT") + " ";
    // The four parts are remainders of one another: t = 93784 gives 1 day, then 7384 seconds over
    // for 2 hours, 184 over for 3 minutes and 4 seconds.
    const int days = static_cast<int>(t / 86400), hours = static_cast<int>((t % 86400) / 3600);
    const int minutes = static_cast<int>((t % 3600) / 60), seconds = static_cast<int>(t % 60);
    // The compact form moves to a larger unit pair exactly at each limit: 59 shows seconds only,
    // 60 shows 1 minute 0 seconds, 3600 shows 1 hour 0 minutes and 86400 shows 1 day 0 hours. The
    // tests run from small to large, so each one may rely on the earlier ones having failed.
    if (eventButtonTimer) {
        if (t < 60)
            return text +
                   KVTEventTexts::Format("EVENT_TIMER_FORMAT_SECONDS", {static_cast<int>(t)});
        if (t < 3600)
            return text +
                   KVTEventTexts::Format("EVENT_TIMER_FORMAT_MINUTES_SECONDS",
                                         {static_cast<int>(t / 60), static_cast<int>(t % 60)});
        if (days < 1)
            return text +
                   KVTEventTexts::Format("EVENT_TIMER_FORMAT_HOURS_MINUTES", {hours, minutes});
        return text + KVTEventTexts::Format("EVENT_TIMER_FORMAT_DAYS_HOURS", {days, hours});
    }
    // Zero parts are kept here: with 45 seconds left the text still holds 0 days 0 hours, followed
    // by 0 minutes 45 seconds.
    return text + KVTEventTexts::Format("EVENT_TIMER_FORMAT_DAYS_HOURS", {days, hours}) + " " +
           KVTEventTexts::Format("EVENT_TIMER_FORMAT_MINUTES_SECONDS", {minutes, seconds});
}

// --- The hub screen -----------------------------------------------------------------------

KVTEventsHubController* KVTEventsHubManager::eventsHubController() const {
    // Null until ShowEventsHubScreen has made the screen. A result that is not null says only that
    // the screen exists, since a dismissed hub is kept for reuse; ask IsEventsHubDisplayed whether
    // it is on show.
    return eventsHubController_.Get();
}

KVTEventsRewardCollectionController* KVTEventsHubManager::eventsRewardCollectionController() const {
    return eventsRewardCollectionController_.Get();
}

KVTEventsPlayfieldButtonController* KVTEventsHubManager::eventsPlayfieldButton() const {
    return eventsPlayfieldButton_.Get();
}

bool KVTEventsHubManager::IsEventsHubDisplayed() const {
    auto* hub = eventsHubController();
    return hub && services.kvtUIManager && services.kvtUIManager->IsViewDisplayed(hub);
}

bool KVTEventsHubManager::IsEventsRewardCollectionDisplayed() const {
    auto* screen = eventsRewardCollectionController();
    return screen && services.kvtUIManager && services.kvtUIManager->IsViewDisplayed(screen);
}

void KVTEventsHubManager::ShowEventsHub(bool argShowInstantly,
                                        std::function<void()> closeCallback) {
    ShowEventsHubScreen(argShowInstantly, std::move(closeCallback));
}

// The screen is made on the first call and reused afterwards. Returns null when there is no UI
// manager, no UI root or the template cannot be made; a failed attempt stores nothing, so the next
// call tries again.
KVTEventsHubController* KVTEventsHubManager::ShowEventsHubScreen(
    bool argShowInstantly, std::function<void()> closeCallback) {
    auto* ui = services.kvtUIManager;
    if (!ui) return nullptr;
    auto* hub = eventsHubController();
    if (!hub) {
        auto* world = ui->GetUiRoot() ? &ui->GetUiRoot()->GetWorld() : nullptr;
        hub = world ? KVT::UI::InstantiateMultiLayoutUI<KVTEventsHubController>(
                          *ui, *world, eventHubControllerPath)
                    : nullptr;
        if (!hub) {
            Common::KVTLogger::LogErrorFormat("The events hub screen {0} could not be made.",
                                              eventHubControllerPath);
            return nullptr;
        }
        // Stored before anything else is done with the screen, because the dismissal, the badge
        // update and the card refresh all find the hub through this handle.
        eventsHubController_ = hub;
        hub->SetUpEventsHubButtonCallback(
            [this, closeCallback = std::move(closeCallback)] {
                HandleEventsHubCloseButtonPressed(closeCallback);
            },
            [this] { ShowEventsRewardCollection(System::DateTime()); },
            [this](const InstancePtr& e) { HandleEventSelected(e); });
    } else if (ui->IsViewDisplayed(hub)) {
        // A hub already on show is returned as it is: no second opening sound, no second analytics
        // event and no new presentation.
        return hub;
    }
    // The cards are rebuilt on each opening, before the view is shown, since a kept hub may hold
    // the events of its last showing.
    hub->ConfigureEventInstances(GetSortedListOfEventsForEventsHub());
    KVT::UI::KVTTweenerPtr tween;
    // Presentation parameters are asked for only once a layout is displayed. Without a layout or
    // parameters the tween stays null and the view is shown without one.
    if (hub->currentlyDisplayedElement)
        if (const auto* params = hub->GetPresentationParams())
            tween = ui->CreateTweener(hub->GetPresentationTarget(), params->presentParameters,
                                      false, {});
    // An instant opening keeps the tween but gives it no length, so the view goes through the same
    // ShowView call either way.
    if (tween && argShowInstantly) tween->duration = 0;
    services.PlaySound("eventHubOpen");
    Analytics("EventHubShown");
    // The fifth argument is the one ShowEventsPrompt fills from playDefaultSound. It is false here
    // because the hub has just played its own opening sound.
    ui->ShowView(hub, tween, {}, true, false, false);
    UpdateRewardsCollectionIconBadge();
    return hub;
}

// Does nothing when the hub was never made or there is no UI manager. The screen object stays in
// its handle for the next opening. As with opening, playAnimation false shortens the tween to zero
// instead of leaving it out.
void KVTEventsHubManager::DismissEventsHub(bool playAnimation) {
    auto* hub = eventsHubController();
    auto* ui = services.kvtUIManager;
    if (!hub || !ui) return;
    KVT::UI::KVTTweenerPtr tween;
    if (const auto* params = hub->GetPresentationParams())
        tween =
            ui->CreateTweener(hub->GetPresentationTarget(), params->dismissParameters, false, {});
    if (tween && !playAnimation) tween->duration = 0;
    ui->DismissView(hub, tween, {}, true, true, false);
}

void KVTEventsHubManager::HandleEventsHubCloseButtonPressed(
    const std::function<void()>& closeCallback) {
    DismissEventsHub(true);
    // With a game in progress the player simply returns to it. Otherwise nothing lies behind the
    // hub, so the after-game UI is set up, and the play menu follows unless the results UI is
    // already showing.
    if (!KVTEventManagerServices::Ask(services.isGameInProgress)) {
        if (services.setUIForAfterGame) services.setUIForAfterGame();
        if (!KVTEventManagerServices::Ask(services.isResultsUIShowing) && services.showPlayMenu)
            services.showPlayMenu();
    }
    services.PlaySound("eventHubClosed");
    Analytics("ClickedEventHubClose");
    // Runs last, after the dismissal has been requested and the UI behind the hub is set up, so
    // the caller's callback can put its own screen on top of that.
    if (closeCallback) closeCallback();
}

// Refreshes the cards whenever the hub screen exists, even while it is not displayed, and then
// lets the in-game button choose its event again, since the same change can alter both.
void KVTEventsHubManager::HandleEventsHubEventsUpdated() {
    if (auto* hub = eventsHubController())
        hub->ConfigureEventInstances(GetSortedListOfEventsForEventsHub());
    UpdatePlayfieldButton();
}

void KVTEventsHubManager::ClearAllEventsHubEventCards() {
    if (auto* hub = eventsHubController()) hub->ClearAllEventCards();
}

void KVTEventsHubManager::UpdateRewardsCollectionIconBadge() {
    auto* hub = eventsHubController();
    if (!hub) return;
    const bool badge = ShouldBadgeRewardCollection();
    // Goes through the screen's layouts and not just the displayed one, so the badge is right
    // after a change of layout too. Layouts without a rewards button are skipped.
    hub->ForEachLayout([badge](UI::KVTEventsHubElements& e) {
        auto* button = e.GetRewardsButton();
        if (!button) return;
        if (badge)
            KVT::UI::KVTBadge::Attach(&button->GetObject());
        else
            KVT::UI::KVTBadge::Remove(&button->GetObject());
    });
}

// --- The reward collection ------------------------------------------------------------

KVTEventsRewardCollectionController* KVTEventsHubManager::CreateEventsRewardCollectionController() {
    // Can be overridden to supply another screen. Null means that the UI manager, its root or the
    // template was not available; ShowEventsRewardCollection logs that and stores nothing.
    auto* ui = services.kvtUIManager;
    auto* world = ui && ui->GetUiRoot() ? &ui->GetUiRoot()->GetWorld() : nullptr;
    if (!world) return nullptr;
    return KVT::UI::InstantiateMultiLayoutUI<KVTEventsRewardCollectionController>(
        *ui, *world, eventsRewardCollectionPath);
}

KVTEventsRewardCollectionController* KVTEventsHubManager::ShowEventsRewardCollection(
    System::DateTime yearToShow) {
    auto* ui = services.kvtUIManager;
    if (!ui) return nullptr;
    const auto data = GetEventsRewardCollectionData();
    auto* screen = eventsRewardCollectionController();
    if (!screen) {
        screen = CreateEventsRewardCollectionController();
        if (!screen) {
            Common::KVTLogger::LogErrorFormat("The reward collection {0} could not be made.",
                                              eventsRewardCollectionPath);
            return nullptr;
        }
        eventsRewardCollectionController_ = screen;
        // Done only for a newly made screen; later calls reuse the same screen and change just its
        // data and year.
        screen->InitButtons();
    }
    screen->SetRewardCollectionData(eventsRewardCollectionPrefabs, data);
    // Zero ticks is the mark for no year chosen. The hub's rewards button passes a default
    // DateTime, so it opens on the current year.
    screen->SetRewardsPageYearToShow(yearToShow.Ticks() == 0 ? Common::KVTDateTime::Now()
                                                             : yearToShow);
    ui->ShowView(screen, nullptr, {}, true, false, false);
    UpdateRewardsCollectionIconBadge();
    return screen;
}

void KVTEventsHubManager::DismissEventsRewardCollection() {
    auto* screen = eventsRewardCollectionController();
    if (screen && services.kvtUIManager)
        services.kvtUIManager->DismissView(screen, nullptr, {}, true, true, false);
}

void KVTEventsHubManager::ResetBadgeNewlyEarnedIndicators() {
    // The entries are returned by value, but rewardsStatus is a pointer, so the flag is cleared on
    // the status object itself. The badge is worked out again only after the loop, when the flags
    // are already down.
    for (const auto& entry : GetEventsRewardCollectionData())
        if (entry.rewardsStatus) entry.rewardsStatus->SetNewlyEarned(false);
    UpdateRewardsCollectionIconBadge();
}

std::string KVTEventsHubManager::GetRewardCollectionPrefabForRewardType(
    const KVTEventRewards* rewards) const {
    return eventsRewardCollectionPrefabs
               ? eventsRewardCollectionPrefabs->GetPrefabForRewardType(rewards)
               : std::string();
}

// --- The in-game events button ------------------------------------------------------------

void KVTEventsHubManager::CreateEventsPlayfieldButton() {
    auto* ui = services.kvtUIManager;
    // At most one button exists at a time: a repeated call returns here, while a call after a
    // failed attempt tries again because the handle is still empty.
    if (!IsFeatureAvailable() || !ui || eventsPlayfieldButton()) return;
    auto* world = ui->GetUiRoot() ? &ui->GetUiRoot()->GetWorld() : nullptr;
    auto* button = world ? KVT::UI::InstantiateMultiLayoutUI<KVTEventsPlayfieldButtonController>(
                               *ui, *world, eventPlayfieldButtonPath)
                         : nullptr;
    if (!button) {
        Common::KVTLogger::LogErrorFormat("The events button {0} could not be made.",
                                          eventPlayfieldButtonPath);
        return;
    }
    // Must come before the calls below: sending the button back, setting its visibility and
    // choosing its event all look it up through this handle and do nothing while it is empty.
    eventsPlayfieldButton_ = button;
    // Persistent: its object stays active, the button root shows or hides.
    button->GetObject().SetActive(true);
    SendEventsPlayfieldButtonToBack();
    // ShouldShowPlayfieldButton answers false for a button without a displayed event, so a new
    // button stays hidden here; its event is chosen only by UpdatePlayfieldButton further down.
    SetButtonVisible(ShouldShowPlayfieldButton());
    // The button lives as long as the app; the hub outlives neither.
    Engine::Handle<KVTEventsPlayfieldButtonController> handle(button);
    // The subscribers hold a handle and not a raw pointer, because nothing here ends the
    // subscription: once the button is gone the handle yields null and the notice is ignored.
    if (services.subscribeHandednessChanged)
        services.subscribeHandednessChanged([handle](KVT::UI::KVTHandedness hand) {
            if (auto* b = handle.Get()) b->HandleHandednessChanged(hand);
        });
    if (services.subscribeCrossPromoTrayToggled)
        services.subscribeCrossPromoTrayToggled([handle] {
            if (auto* b = handle.Get()) b->SetButtonVisible(true);
        });
    button->SetEventButtonPressedCallback([this] { HandlePlayfieldButtonPressed(); });
    UpdatePlayfieldButton();
    MakePlayfieldButtonToastHost();
}

void KVTEventsHubManager::MakePlayfieldButtonToastHost() {
    using Host = KVT::UI::KVTPlayfieldButtonToastHost;
    // If a toast host already exists elsewhere, that one stays in use and the hub's own pointer
    // remains null, so playfieldButtonToastHost can return null even though the button was made.
    if (playfieldButtonToastHost_ || Host::instance()) return;
    playfieldButtonToastHost_ = std::make_unique<Host>();
    Host& host = *playfieldButtonToastHost_;
    // A toast attaches to the shown button's root, never to a hidden button.
    host.playfieldButton = [this]() -> std::optional<Host::PlayfieldButton> {
        auto* button = eventsPlayfieldButton();
        const auto* e = button ? button->currentlyDisplayedElement : nullptr;
        // Asked anew at each call, so toasts follow the present layout and visibility. An empty
        // result covers three cases: no button, no displayed layout, or a button that should not
        // be shown.
        if (!e || !ShouldShowPlayfieldButton()) return std::nullopt;
        return Host::PlayfieldButton{e->buttonRoot ? &e->buttonRoot->GetObject() : nullptr,
                                     e->layoutType()};
    };
    // Goes through the virtual method, so a derived hub that places the button differently also
    // moves the toasts.
    host.shouldShowPlayfieldButtonOnRight = [this](const KVT::UI::KVTLayout& layout) {
        return ShouldShowPlayfieldButtonOnRight(
            layout, KVTEventManagerServices::Ask(services.isRightHandMode));
    };
    // The service is looked up when the host calls, not now, so it may be filled in after the
    // button is made; while it is unset the call does nothing.
    host.bringBackgroundCameraToFront = [this] {
        if (services.bringBackgroundCameraToFront) services.bringBackgroundCameraToFront();
    };
    host.sendBackgroundCameraToBack = [this] {
        if (services.sendBackgroundCameraToBack) services.sendBackgroundCameraToBack();
    };
}

// Only this per-frame step depends on the feature being available; size changes and toolbar
// changes are passed on regardless, so the button's layout stays current.
void KVTEventsHubManager::DoPlayfieldButtonUpdate(Common::KVTTimeVals timeVals) {
    if (auto* button = eventsPlayfieldButton(); button && IsFeatureAvailable())
        button->DoUpdate(timeVals);
}

void KVTEventsHubManager::HandlePlayfieldButtonScreenSizeChanged(const KVT::UI::KVTLayout& layout) {
    if (auto* button = eventsPlayfieldButton()) button->HandleScreenSizeChanged(layout);
}

void KVTEventsHubManager::OnPlayfieldButtonToolbarToggled(bool toolbarShowing) {
    if (auto* button = eventsPlayfieldButton()) button->OnToolbarToggled(toolbarShowing);
}

float KVTEventsHubManager::GetPlayfieldButtonHeightAboveToolbar() const {
    const auto* button = eventsPlayfieldButton();
    // A hidden button takes up no room above the toolbar, so callers get 0 and can use the result
    // without asking about visibility first.
    return button && ShouldShowPlayfieldButton() ? button->GetHeightAboveToolbar() : 0.0f;
}

void KVTEventsHubManager::SetButtonVisible(bool visible) {
    if (auto* button = eventsPlayfieldButton()) button->SetButtonVisible(visible);
}

void KVTEventsHubManager::SendEventsPlayfieldButtonToBack() {
    auto* button = eventsPlayfieldButton();
    auto* ui = services.kvtUIManager;
    if (!button || !ui) return;
    // The background canvas is the preferred parent; without one the UI root takes its place, and
    // without either the button stays where it is.
    auto* background = ui->UIBackgroundCanvas.Get();
    Engine::Object* parent = background ? &background->GetObject() : nullptr;
    if (!parent && ui->GetUiRoot()) parent = &ui->GetUiRoot()->GetObject();
    if (!parent) return;
    button->GetObject().SetParent(parent, false);
    // The button has already been added to the parent, so ChildCount is at least 1 and the
    // subtraction cannot wrap below zero. As an only child it gets index 0; among five children it
    // gets index 1, just after the first.
    button->GetObject().SetSiblingIndex(std::min<std::size_t>(1, parent->ChildCount() - 1));
}

// Counterpart of SendEventsPlayfieldButtonToBack: the button leaves the background canvas for the
// UI root and becomes its last child.
void KVTEventsHubManager::BringEventsPlayfieldButtonToFront() {
    auto* button = eventsPlayfieldButton();
    auto* ui = services.kvtUIManager;
    if (!button || !ui || !ui->GetUiRoot()) return;
    button->GetObject().SetParent(&ui->GetUiRoot()->GetObject(), false);
    button->GetObject().SetAsLastSibling();
}

KVTEventsHubManager::InstancePtr KVTEventsHubManager::GetEventToShowOnPlayfieldButton() const {
    // The event of the deal being played comes first, whatever its end time. If that event is
    // missing or already completed, the search goes on through the other kinds and then to the
    // active events.
    for (auto* k : eventManagers_) {
        if (!k->IsPlayingEventDeal()) continue;
        auto e = k->GetEventForCurrentDeal();
        if (e && !e->IsEventCompleted()) return e;
    }
    auto active = GetActiveEvents();
    // Sorting by the lesser key first and then stably by end time leaves duration as the
    // tie-breaker. With A ending at 18:00 after 3 days, B at 18:00 after 1 day and C at 12:00, the
    // order becomes C, B, A. The second sort has to be stable too, or equal end times would lose
    // their duration order.
    std::stable_sort(active.begin(), active.end(), [](const auto& a, const auto& b) {
        return a->GetEventDuration() < b->GetEventDuration();
    });
    std::stable_sort(active.begin(), active.end(), [](const auto& a, const auto& b) {
        return a->GetEventEndTime() < b->GetEventEndTime();
    });
    for (const auto& e : active)
        if (!e->IsEventCompleted()) return e;
    return nullptr;
}

void KVTEventsHubManager::UpdatePlayfieldButton() {
    auto* button = eventsPlayfieldButton();
    if (!button) return;
    // With no event to show, the button keeps its last one. ShouldShowPlayfieldButton then finds
    // no unfinished active event and answers false.
    if (auto e = GetEventToShowOnPlayfieldButton()) button->SetEvent(e);
}

// A chain of vetoes: one failed condition hides the button. Some conditions can be waived by the
// event now set on the button, so UpdatePlayfieldButton has to run before this answer is
// meaningful for a new event.
bool KVTEventsHubManager::ShouldShowPlayfieldButton() const {
    using Ask = KVTEventManagerServices;
    auto* button = eventsPlayfieldButton();
    if (!button || !button->GetDisplayedEvent()) return false;
    const auto& shown = button->GetDisplayedEvent();
    // Applies only to users who are not existing users and only until the new-player window ends;
    // an event may ask to be shown during the window all the same.
    if (!Ask::Ask(services.isExistingUser) && Common::KVTDateTime::Now() < suppressFeaturesDate_ &&
        !shown->ShouldShowPlayfieldButtonDuringSuppression())
        return false;
    const auto active = GetActiveEvents();
    if (!IsFeatureAvailable() || !Ask::Ask(services.eventsEnabled) || active.empty()) return false;
    // A single registered kind can hide the button for all of them, even when the displayed event
    // belongs to another kind.
    for (auto* k : eventManagers_)
        if (k->ShouldHidePlayfieldButton()) return false;
    if (const auto* deal = services.CurrentDeal();
        deal && deal->type == Common::KVTDealBase::Type::Tutorial &&
        !shown->ShouldShowPlayfieldButtonDuringFTUE())
        return false;
    // An open cross-promo tray hides the button unless the current layout has room for both, which
    // by default means landscape.
    if (Ask::Ask(services.isCrossPromoTrayOpen) &&
        !ShouldShowPlayfieldButtonWithCrossPromo(KVTUIManagerBaseCore::currentLayout()))
        return false;
    // Unlike the tutorial and winning-sequence checks around it, the displayed event has no say in
    // these three.
    if (Ask::Ask(services.isReplaying) || Ask::Ask(services.isMultiplayerMatch) ||
        Ask::Ask(services.isAnimationCollectionShowing))
        return false;
    if (Ask::Ask(services.isWinningSequencePlaying) &&
        !shown->ShouldShowPlayfieldButtonForWinSequence())
        return false;
    // The active list is known not to be empty here, but all of its events may be completed, and
    // then there is nothing left to offer.
    return std::any_of(active.begin(), active.end(),
                       [](const auto& e) { return !e->IsEventCompleted(); });
}

void KVTEventsHubManager::HandlePlayfieldButtonPressed() {
    // A press during a card drag or the winning sequence is dropped completely, so it is not
    // counted in the analytics either.
    if (KVTEventManagerServices::Ask(services.isTouchingCardGroup) ||
        KVTEventManagerServices::Ask(services.isWinningSequencePlaying))
        return;
    Analytics("ClickedEventHubInGame");
    ShowEventsHub(false, {});
}

bool KVTEventsHubManager::ShouldShowPlayfieldButtonOnRight(const KVT::UI::KVTLayout&,
                                                           bool rightHanded) const {
    return rightHanded;
}

bool KVTEventsHubManager::ShouldShowPlayfieldButtonWithCrossPromo(
    const KVT::UI::KVTLayout& layout) const {
    return layout.IsOrientationMatch(KVT::UI::KVTLayout::LayoutOrientations::Landscape);
}

// Portrait layouts and tablets follow the toolbar by orientation; landscape
// phones only on screens narrower than 1.3 to 1.
bool KVTEventsHubManager::ShouldPlayfieldButtonMatchToolbarHeight(
    const KVT::UI::KVTLayout& layout) const {
    using L = KVT::UI::KVTLayout;
    const bool portrait = layout.IsOrientationMatch(L::LayoutOrientations::Portrait);
    // Portrait layouts leave here with true and landscape tablets with false, so the screen's
    // aspect ratio matters only for landscape layouts on other devices.
    if (!layout.IsOrientationMatch(L::LayoutOrientations::Landscape) ||
        layout.IsDeviceMatch(L::LayoutDevices::Tablet))
        return portrait;
    // An aspect of 1.2 gives true. An aspect of 1.78 gives false, unless the layout also matches
    // portrait.
    return KVTEventsHubServices::Number(services.screenAspect) <
               PLAYFIELD_BUTTON_LANDSCAPE_TOOLBAR_OVERLAP_RATIO ||
           portrait;
}

Engine::Vector2 KVTEventsHubManager::CalculatePlayfieldButtonGroupContainerAnchoredPosition(
    const UI::KVTEventsPlayfieldButtonElements& elements, bool toolbarShowing) const {
    // The toolbar counts only when it is showing and the layout follows its height; otherwise the
    // target height is the one without a toolbar. The horizontal offset stays 0.
    return {0,
            elements.GetTargetHeightWithToolbar(
                toolbarShowing && ShouldPlayfieldButtonMatchToolbarHeight(elements.layoutType()))};
}

float KVTEventsHubManager::ToolbarHeightFor(const KVT::UI::KVTLayout& layout) const {
    return services.toolbarHeightForLayout ? services.toolbarHeightForLayout(layout) : 0.0f;
}

void KVTEventsHubManager::RefreshPlayfieldButtonBadge() {
    if (auto* button = eventsPlayfieldButton()) button->RefreshBadge();
}

void KVTEventsHubManager::SetPlayfieldButtonInteractable(bool interactable) {
    if (auto* button = eventsPlayfieldButton()) button->SetButtonInteractable(interactable);
}

Engine::UI::RectTransform* KVTEventsHubManager::GetPlayfieldButtonRectTransform(
    bool& visible) const {
    // Cleared first, so a null result goes with visible false. A container that exists but is
    // inactive is still returned, with visible false, so callers must check both.
    visible = false;
    auto* button = eventsPlayfieldButton();
    auto* elements = button ? button->currentlyDisplayedElement : nullptr;
    auto* container = elements ? elements->currentButtonContainer() : nullptr;
    if (!container) return nullptr;
    visible = container->GetObject().IsActiveInHierarchy();
    return container;
}

void KVTEventsHubManager::ResetPlayfieldButtonVisualState() {
    auto* button = eventsPlayfieldButton();
    if (!button) return;
    // Resets the scale before laying out again, in the layouts that are not displayed as well, so
    // none keeps a scale left by an animation. A layout without a button root is still laid out.
    button->ForEachLayout([](UI::KVTEventsPlayfieldButtonElements& e) {
        if (auto* root = e.buttonRoot.Get())
            root->GetObject().GetTransform().SetLocalScale({1, 1, 1});
        e.UpdateLayout();
    });
}

// --- The events prompt ------------------------------------------------------------------

bool KVTEventsHubManager::ShouldUseDontShowAnalytics(const std::string& analyticsText,
                                                     const KVTEventsPromptController* popup) const {
    // An option without analytics text is never swapped for its check-box variant, and a prompt
    // that is gone or has no displayed layout counts as unchecked.
    return !analyticsText.empty() && popup && popup->currentlyDisplayedElement &&
           popup->currentlyDisplayedElement->IsChecked();
}

// Unlike the hub and the reward collection, each call makes a new prompt, and the hub keeps no
// handle to it; the returned pointer is the caller's only link.
KVTEventsPromptController* KVTEventsHubManager::ShowEventsPrompt(PromptArguments a) {
    auto* ui = services.kvtUIManager;
    if (!ui) return nullptr;
    // With neither button nothing but another part of the app could close it.
    if (a.button1Text.empty() && a.button2Text.empty()) {
        Common::KVTLogger::LogErrorFormat("The events prompt {0} has no button and is not shown.",
                                          a.popupName);
        return nullptr;
    }
    auto* world = ui->GetUiRoot() ? &ui->GetUiRoot()->GetWorld() : nullptr;
    auto* popup = world ? KVT::UI::InstantiateMultiLayoutUI<KVTEventsPromptController>(
                              *ui, *world, eventNewEventPromptPath)
                        : nullptr;
    if (!popup) {
        Common::KVTLogger::LogErrorFormat("The events prompt {0} could not be made.",
                                          eventNewEventPromptPath);
        return nullptr;
    }
    Engine::Handle<KVTEventsPromptController> handle(popup);
    // Shared by both buttons. The check box is read before the prompt is dismissed, while its
    // layout can still be asked, and the action runs last so that a screen it opens comes after
    // the dismissal request. If the prompt is already gone, the plain option is reported and the
    // action still runs.
    auto press = [this, handle, name = a.popupName](const std::string& option,
                                                    const std::string& checkBoxOption,
                                                    const std::function<void()>& action) {
        auto* shown = handle.Get();
        const std::string reported =
            ShouldUseDontShowAnalytics(option, shown) ? checkBoxOption : option;
        if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
            analytics->FirePopupClickedEvent(name, reported);
        if (shown && services.kvtUIManager)
            services.kvtUIManager->DismissView(shown, nullptr, {}, true, true, true);
        if (action) action();
    };
    KVTEventsPromptController::Configuration c;
    c.title = a.titleText;
    c.mainText = a.mainText;
    c.button1Text = a.button1Text;
    c.button2Text = a.button2Text;
    c.image = a.image;
    c.showTimer = a.showTimer;
    c.setYearText = a.setYearText;
    c.instance = a.eventInstance;
    // Each callback holds its own copies of the texts and the action, because the arguments end
    // with this call while the buttons are pressed later.
    c.playAction = [press, o = a.optionOneAnalytics, co = a.optionOneCheckBoxAnalytics,
                    act = a.playAction] { press(o, co, act); };
    c.closeAction = [press, o = a.optionTwoAnalytics, co = a.optionTwoCheckBoxAnalytics,
                     act = a.closeAction] { press(o, co, act); };
    c.shownAction = [this, name = a.popupName] {
        if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
            analytics->FirePopupShownEvent(name);
        services.PlaySound("windowInSound");
    };
    c.showDecoration = a.showPlayButtonDecoration;
    c.checkBoxEnabled = a.checkBoxEnabled;
    c.checkBoxText = a.checkBoxText;
    c.checkBoxCallback = a.checkBoxCallback;
    popup->Configure(std::move(c));
    // Fills the timer text before the prompt is shown. This has to follow Configure, which hands
    // the prompt the event whose time is displayed.
    if (a.showTimer) popup->UpdateTimeLeftLabel();
    ui->ShowView(popup, nullptr, {}, true, a.playDefaultSound, false);
    return popup;
}

}  // namespace KVT::Events
