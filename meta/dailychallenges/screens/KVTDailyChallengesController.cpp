/*
 * Drives the daily-challenge screen by sending each action to all of its layouts, so that hidden
 * ones keep the same day, month and checkbox state as the shown one. State is read back from the
 * first layout, which stands for the rest. Init wires the layouts' buttons to this controller, and
 * InitScreen later supplies the services, data sources and outside callbacks. The View methods
 * then follow the screen from showing to dismissal. Most services are optional functions that are
 * checked before they are called.
 */
#include "meta/dailychallenges/screens/KVTDailyChallengesController.h"

#include "content/localization/KVTLocalization.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTIAudioManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "meta/dailychallenges/KVTDailyChallengesManager.h"
#include "meta/dailychallenges/screens/KVTDailyChallengesBannerAds.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::DailyChallenges {

namespace {

using Common::KVTDailyChallengesManager;
using Content::KVTLocalization;
using Key = Content::LocKey::KVT;
using Elements = KVTDailyChallengesElements;

// Without an audio manager the sound is simply skipped.
void PlayHook(std::string_view hook) {
    if (auto* audio = Common::KVTIAudioManager::instance())
        audio->PlayCoreSound(hook, {}, 0.0f, 1.0f);
}

}  // namespace

void KVTDailyChallengesController::DescribeFields(
    Engine::FieldTable<KVTDailyChallengesController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<Elements>>());
    t.Field("dimmer", &KVTDailyChallengesController::_dimmer)
        .Field("onlyDimTablet", &KVTDailyChallengesController::_onlyDimTablet);
}

// Used when no data sources are known yet: the layouts start with null ones, and InitScreen can
// fill them in later.
void KVTDailyChallengesController::Init(const UI::KVTLayout& currentLayout,
                                        const UI::KVTLayout& supportedLayouts) {
    Init(currentLayout, supportedLayouts, nullptr, nullptr);
}

void KVTDailyChallengesController::Init(const UI::KVTLayout& currentLayout,
                                        const UI::KVTLayout& supportedLayouts,
                                        const Common::KVTITimeProvider* timeProvider,
                                        const Common::KVTDailyChallengesArchives* archives) {
    KVTMultiLayoutUI::Init(currentLayout, supportedLayouts);
    // Each callback below goes through this handle, so a button pressed after the controller is
    // gone has no effect.
    Engine::Handle<KVTDailyChallengesController> self(this);
    ForEachLayout([&](Elements& e) {
        e.Init(timeProvider, archives);
        e.SetPreviousMonthButtonCallback([self] {
            if (auto* c = self.Get()) c->OnPreviousMonthButtonPressed();
        });
        e.SetNextMonthButtonCallback([self] {
            if (auto* c = self.Get()) c->OnNextMonthButtonPressed();
        });
        e.SetDaySelectedCallback([self](DateTime date) {
            if (auto* c = self.Get()) c->OnDayButtonPressed(date);
        });
        e.SetDoneButtonCallback([self] {
            if (auto* c = self.Get()) c->OnDoneButtonPressed();
        });
        e.SetHelpButtonCallback([self] {
            if (auto* c = self.Get()) c->OnHelpButtonPressed();
        });
    });
    // Has an effect here only if the services are already set. Otherwise it returns at once and
    // InitScreen tries again.
    RegisterFrameRateBlocker();
}

// Called from both Init and InitScreen, so it must register at most once. It also refuses after a
// dismissal has taken the blocker back, and while no service exists to register with.
void KVTDailyChallengesController::RegisterFrameRateBlocker() {
    if (frameRateBlockerRegistered || frameRateBlockerTakenBack || !services.addFrameRateBlocker)
        return;
    Engine::Handle<KVTDailyChallengesController> self(this);
    // The controller's address is the key under which ViewWillBeDismissed removes the blocker. The
    // condition itself uses the handle and answers false once the controller is gone.
    services.addFrameRateBlocker(this, [self] {
        auto* c = self.Get();
        return c && c->DailyChallengesFrameRateBlocker();
    });
    frameRateBlockerRegistered = true;
}

void KVTDailyChallengesController::InitScreen(
    const Common::KVTIDailyChallengesArchives* archives,
    const Common::KVTITimeProvider* timeProvider, Callbacks callbacks,
    Common::KVTDailyChallengesScreenServices screenServices) {
    // The template's Init ran before the UI manager could hand the services
    // over: the last step of Init, the frame-rate blocker, runs here.
    services = std::move(screenServices);
    RegisterFrameRateBlocker();
    // The screen reads more of the record than the shell's view of it: only
    // the daily challenges' own archives fill it.
    const auto* record = dynamic_cast<const Common::KVTDailyChallengesArchives*>(archives);
    // The record is null when the archives are null or of another type, and the layouts then
    // receive a null source.
    ForEachLayout([&](Elements& e) { e.SetSources(timeProvider, record); });
    SetPlayButtonCallback(callbacks.play);
    SetPlayFutureButtonCallback(callbacks.playFuture);
    SetLeaderboardButtonCallback(callbacks.leaderboard);
    SetHelpButtonCallback(callbacks.help);
    SetTrophyMeterButtonCallback(callbacks.trophyMeter);
    SetDoneButtonCallback(callbacks.done);
}

void KVTDailyChallengesController::HandleScreenSizeChanged(const UI::KVTLayout& layout) {
    BaseHandleScreenSizeChanged(layout);
    // Puts the displayed layout's presentation target back at its origin after the base class has
    // handled the new size.
    if (auto* target = GetPresentationTarget()) target->GetTransform().SetLocalPosition({0, 0, 0});
}

// The minimum date means that no layout exists, so callers should not take it for a real
// selection.
System::DateTime KVTDailyChallengesController::selectedDay() const {
    return instancedLayouts.empty() ? DateTime::MinValue()
                                    : instancedLayouts.front()->selectedDay();
}

void KVTDailyChallengesController::SelectDay(DateTime day) {
    ForEachLayout([day](Elements& e) { e.SelectDay(day); });
}

void KVTDailyChallengesController::PopulateCalendar(DateTime month) {
    ForEachLayout([month](Elements& e) { e.SelectMonth(month); });
}

void KVTDailyChallengesController::ClearAndRepopulateCalendar() {
    ForEachLayout([](Elements& e) { e.ClearAndRepopulateCalendar(); });
}

void KVTDailyChallengesController::RefreshCalendar() {
    ForEachLayout([](Elements& e) { e.Refresh(); });
}

void KVTDailyChallengesController::SetPlayButtonCallback(Action action) {
    ForEachLayout([&](Elements& e) { e.SetPlayButtonCallback(action); });
}

void KVTDailyChallengesController::SetPlayFutureButtonCallback(Action action) {
    ForEachLayout([&](Elements& e) { e.SetPlayFutureButtonCallback(action); });
}

void KVTDailyChallengesController::SetLeaderboardButtonCallback(Action action) {
    ForEachLayout([&](Elements& e) { e.SetLeaderboardButtonCallback(action); });
}

void KVTDailyChallengesController::SetLeaderboardButtonVisible(bool visible) {
    ForEachLayout([visible](Elements& e) { e.SetLeaderboardButtonVisible(visible); });
}

// The badge is updated after the action has run, and on all layouts. The action may close the
// screen, so the handle is looked up only afterwards.
void KVTDailyChallengesController::SetTrophyMeterButtonCallback(Action action) {
    Engine::Handle<KVTDailyChallengesController> self(this);
    ForEachLayout([&](Elements& e) {
        e.SetTrophyMeterButtonCallback([self, action] {
            if (action) action();
            if (auto* c = self.Get())
                c->ForEachLayout([](Elements& l) { l.UpdateTrophyMeterBadge(); });
        });
    });
}

// The sound follows the press itself and plays even when the month stays the same.
void KVTDailyChallengesController::OnPreviousMonthButtonPressed() {
    ChangeSelectedMonth([this] { ForEachLayout([](Elements& e) { e.SelectPreviousMonth(); }); });
    PlayHook("defaultButtonTapSound");
}

void KVTDailyChallengesController::OnNextMonthButtonPressed() {
    ChangeSelectedMonth([this] { ForEachLayout([](Elements& e) { e.SelectNextMonth(); }); });
    PlayHook("defaultButtonTapSound");
}

// Runs the change and compares the first layout's month before and after. If the layouts stay on
// March, nothing is announced; if they move from March to February, listeners get February once.
void KVTDailyChallengesController::ChangeSelectedMonth(const Action& changeMonthDelegate) {
    if (instancedLayouts.empty()) return;
    const DateTime before = instancedLayouts.front()->selectedMonth();
    if (changeMonthDelegate) changeMonthDelegate();
    const DateTime after = instancedLayouts.front()->selectedMonth();
    if (onMonthSelected.ListenerCount() > 0 && after != before) onMonthSelected.Invoke(after);
}

// A tap in one layout is repeated to all of them, so a change of layout keeps the chosen day.
void KVTDailyChallengesController::OnDayButtonPressed(DateTime date) {
    ForEachLayout([date](Elements& e) { e.SelectDay(date); });
    PlayHook("defaultButtonTapSound");
}

// Shows at most one popup per showing. The first visit opens the help and later visits try the
// month-expiration notice, so a new player does not meet both at once.
void KVTDailyChallengesController::DailyChallengesPopups() {
    auto* dc = KVTDailyChallengesManager::instance();
    if (!dc) return;
    if (dc->hasViewedDailyChallengeMenu) {
        if (services.attemptDisplayMonthExpirationPopup)
            services.attemptDisplayMonthExpirationPopup();
    } else {
        // Set before the help opens, so the visit counts as seen whatever the help callback does.
        dc->hasViewedDailyChallengeMenu = true;
        OnHelpButtonPressed();
    }
}

void KVTDailyChallengesController::OnDoneButtonPressed() {
    // Calls a copy of the callback, which stays alive even if the call replaces the member or
    // destroys this screen.
    if (auto done = delOnDoneButtonPressed) done();
}

void KVTDailyChallengesController::OnHelpButtonPressed() {
    if (auto help = delOnHelpButtonPressed) help();
}

void KVTDailyChallengesController::OnPlayButtonPressed() {
    if (services.onDailyChallengesMenuPlayPressed) services.onDailyChallengesMenuPlayPressed();
}

// Switching on asks the manager, and the answer arrives in a callback. Switching off takes effect
// at once. Without a manager only the sound plays.
void KVTDailyChallengesController::OnNotificationsToggled(bool on) {
    auto* dc = KVTDailyChallengesManager::instance();
    if (dc) {
        if (on) {
            Engine::Handle<KVTDailyChallengesController> self(this);
            dc->EnableNotifications(
                [self](bool granted) {
                    auto* c = self.Get();
                    // The answer may come after the screen has closed, so nothing here may assume
                    // that the controller still exists.
                    if (!c) return;
                    // Applies the real answer to all layouts, so a refusal clears the box the
                    // player has just ticked. Only a refusal goes on to the message box.
                    c->OnNotificationsEnabledStateChanged(granted);
                    if (granted) return;
                    auto* ui = Common::KVTIUIManagerBase::instance();
                    if (!ui) return;
                    using Color = Common::KVTMessageBoxButton::ButtonColor;
                    Common::KVTMessageBoxConfig box;
                    box.title = KVTLocalization::Get(Key::ALLOW_NOTIFICATIONS_TITLE);
                    box.message = KVTLocalization::Get(Key::ALLOW_NOTIFICATIONS_MESSAGE);
                    box.image = "Message Box Images/Img_Popup_Icon_MessageBox_Warning_";
                    // Declining has no action of its own: the checkboxes were already cleared
                    // above.
                    box.button1 = {KVTLocalization::Get(Key::NO_THANKS), {}, Color::Red};
                    box.button2 = {KVTLocalization::Get(Key::YES),
                                   [self] {
                                       // The manager is fetched again because the player may
                                       // answer the box much later. Notifications are enabled
                                       // through it even if the screen has gone by then.
                                       if (auto* m = KVTDailyChallengesManager::instance())
                                           m->EnableNotifications({}, false);
                                       auto* again = self.Get();
                                       if (!again) return;
                                       // Ticks the boxes again, which the refusal had cleared,
                                       // before the settings are opened.
                                       again->OnNotificationsEnabledStateChanged(true);
                                       if (again->services.openNotificationSettings)
                                           again->services.openNotificationSettings();
                                   },
                                   Color::Green};
                    ui->ShowMessageBox(std::move(box));
                },
                true);
        } else {
            dc->DisableNotifications();
            OnNotificationsEnabledStateChanged(false);
        }
    }
    PlayHook("defaultSettingChangedSound");
}

// Brings the checkbox of each layout in line with the state. The analytics event is logged only
// for switching on, so a refusal or a switch-off leaves no event.
void KVTDailyChallengesController::OnNotificationsEnabledStateChanged(bool enabled) {
    ForEachLayout([enabled](Elements& e) { e.SetNotificationsToggleChecked(enabled); });
    if (!enabled) return;
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        const Platform::AnalyticsParameters parameters{{"Activation Type", "Clicks"}};
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, "TurnedOnDailyNotifications",
                            &parameters);
    }
}

// The blocker holds while the selected day lies in the premium date range around the current time.
// It is evaluated anew at each call, so choosing another day can change the answer.
bool KVTDailyChallengesController::DailyChallengesFrameRateBlocker() const {
    const DateTime now = Common::KVTDateTime::Now();
    return Common::KVTIDailyChallengesManager::IsDateWithinPremiumDateRange(selectedDay(), now);
}

// Back acts as the done button and always counts as handled, even when no done callback is set.
bool KVTDailyChallengesController::HandleBackButtonPressed() {
    OnDoneButtonPressed();
    return true;
}

bool KVTDailyChallengesController::ShouldShowBannerAd() {
    return ScreenShowsBannerAd(*this);
}

int KVTDailyChallengesController::GetBannerAdPosition() {
    return ScreenBannerAdPosition(*this);
}

void KVTDailyChallengesController::ShowBannerAd(
    std::shared_ptr<const Common::KVTInternalBannerAdDefinition> definition) {
    ShowScreenBannerAds(*this, definition);
}

void KVTDailyChallengesController::HideBannerAd() {
    HideScreenBannerAds(*this);
}

// Unlike ShowBannerAd, this only switches the banner objects: it neither asks whether a layout
// supports banners nor starts an ad.
void KVTDailyChallengesController::ToggleBannerAdObject(bool active) {
    ForEachLayout([active](Elements& e) {
        if (e.bannerAd()) e.bannerAd()->SetActive(active);
    });
}

// Reports true even when no deal service is set.
bool KVTDailyChallengesController::DealDefaultGameForScreen() {
    if (services.dealDailyChallenge) services.dealDailyChallenge();
    return true;
}

void KVTDailyChallengesController::ViewWillBeShown() {
    analyticsDealEntryPoint.clear();
    ForEachLayout([this](Elements& e) {
        e.Refresh();
        // Only layouts that are not on display go on from here, and only if there is a view stack
        // to build the tween.
        if (&e == currentlyDisplayedElement || !services.viewStack) return;
        auto* params = e.GetPresentationParams();
        if (!params) return;
        if (auto tween = services.viewStack->CreateTweener(e.GetPresentationTarget(),
                                                           params->presentParameters, false, {}))
            tween->SetCurrentTweenFactor(1.0f, true);
    });
    Engine::Handle<KVTDailyChallengesController> self(this);
    // A second pass, so the checkbox listener is attached after all layouts have been refreshed.
    ForEachLayout([self](Elements& e) {
        e.SetCheckBoxOnValueChangedListener([self](bool on) {
            if (auto* c = self.Get()) c->OnNotificationsToggled(on);
        });
    });
}

// Runs once the screen is up: the viewed timer is reset first, then a popup may open on top.
void KVTDailyChallengesController::ViewWasShown() {
    if (auto* dc = KVTDailyChallengesManager::instance()) dc->ResetCalendarViewedTimer();
    DailyChallengesPopups();
}

void KVTDailyChallengesController::ViewWillBeDismissed() {
    // If no blocker was registered there is nothing to take back, and a later InitScreen may still
    // register one.
    if (!frameRateBlockerRegistered) return;
    if (services.removeFrameRateBlocker) services.removeFrameRateBlocker(this);
    frameRateBlockerRegistered = false;
    // Stays set from here on, so a late InitScreen cannot register a blocker for a screen that is
    // already leaving.
    frameRateBlockerTakenBack = true;
}

// Resources are released only after the dismissal has finished, so the layouts keep them while the
// screen is still leaving.
void KVTDailyChallengesController::ViewWasDismissed() {
    ForEachLayout([](Elements& e) { e.UnloadResources(); });
}

// Presentation follows the layout on display. Null means that none is displayed, and the same
// holds for the target below.
const UI::KVTPresentationParams* KVTDailyChallengesController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTDailyChallengesController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace KVT::DailyChallenges
