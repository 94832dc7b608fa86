/*
 * Drives the saga map screen: it fills every layout with the event's title and theme, forwards
 * button clicks, and switches between the game camera and the map's cameras as the view comes and
 * goes. Configure supplies the map and must come before the view is shown for the map to appear;
 * most map steps are skipped while map_ is null. Button, label and badge changes go to all layouts
 * so that a rotation shows the same state, while the mask, insets and presentation use the
 * displayed one. isShowing_ links ShowMap with the temporary hide and show. Services are optional
 * hooks, tested before use.
 */
#include "events/map/screens/KVTEventsHubSagaMapScreenController.h"

#include "engine/core/World.h"
#include "engine/render/CameraSwitch.h"
#include "events/framework/KVTEventTexts.h"
#include "events/hub/KVTEventsHubManager.h"
#include "events/map/KVTEventsHubSagaMapConfigData.h"
#include "events/sagamap/KVTSagaMapProgressionElementsDataSource.h"
#include "events/sagamap/KVTSagaMapScrollAreaMask.h"
#include "foundations/engine_bound/KVTUtilScreen.h"
#include "foundations/extensions/DelegateExtensions.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::UI {

// The base class describes its own fields through a view of the same table, so both sets end up in
// one table.
void KVTEventsHubSagaMapScreenController::DescribeFields(
    Engine::FieldTable<KVTEventsHubSagaMapScreenController>& t) {
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTEventsHubSagaMapScreenElements>>());
    t.Field("scrollAreaMask", &KVTEventsHubSagaMapScreenController::scrollAreaMask);
}

KVTEventsHubSagaMapScreenController::KVTEventsHubSagaMapScreenController()
    : progressionDataSource_(std::make_unique<SagaMap::KVTSagaMapProgressionElementsDataSource>(
          SagaMap::KVTSagaMapProgressionElementsDataSource::FromProgressionManager(
              [](const char* key) {
                  std::string text = KVTEventTexts::Get(key);
                  // A key without a text is shown as the key itself, so a label is not left blank.
                  return text.empty() ? std::string(key) : text;
              }))) {}

KVTEventsHubSagaMapScreenController::~KVTEventsHubSagaMapScreenController() = default;

Progression::KVTIProgressionElementsDataSource*
KVTEventsHubSagaMapScreenController::progressionDataSource() const {
    return progressionDataSource_.get();
}

// May be called again with another map or theme: title, theme and map are replaced, while the
// button listeners are added on the first call only.
void KVTEventsHubSagaMapScreenController::Configure(
    KVTEventsHubSagaMapWorldSpaceController* map, const std::string& title,
    const KVTEventsHubSagaMapScreenThemeConfig& theme, std::function<void()> onDismissed) {
    map_ = map;
    onDismissed_ = std::move(onDismissed);
    ForEachLayout([&](KVTEventsHubSagaMapScreenElements& e) {
        // The layouts get a plain pointer to the data source, which this controller owns.
        e.Configure(title, theme, progressionDataSource_.get());
    });
    // Without this guard a second Configure would add the listeners again and one click would act
    // twice. The listeners call members of this object, so callbacks and overrides set later still
    // take effect.
    if (!buttonsConfigured_) {
        ForEachLayout([this](KVTEventsHubSagaMapScreenElements& e) {
            e.TakeOwnPlayButtonMaterial();
            if (auto* b = e.buttonPlay.Get())
                b->onClick.AddListener([this] { OnPlayButtonClicked(); });
            if (auto* b = e.buttonHome.Get())
                b->onClick.AddListener([this] { OnHomeButtonClicked(); });
            if (auto* b = e.settingsButton.Get())
                b->onClick.AddListener([this] { ShowSettings(); });
            if (auto* b = e.goalsButton.Get()) b->onClick.AddListener([this] { ShowGoals(); });
            if (auto* b = e.rewardsButton.Get())
                b->onClick.AddListener([this] { ShowRewardsScreen(); });
        });
        buttonsConfigured_ = true;
    }
    // Runs last because the layout pass uses the map and theme set above. The call is virtual, so
    // derived screens apply their own sizing here.
    HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
}

void KVTEventsHubSagaMapScreenController::SetSagaMapUIButtonCallback(std::function<void()> onPlay,
                                                                     std::function<void()> onHome) {
    playButtonClickedCallback_ = std::move(onPlay);
    homeButtonClickedCallback_ = std::move(onHome);
}

void KVTEventsHubSagaMapScreenController::SetPlayButtonEnabled(bool enabled, bool gleam,
                                                               bool border) {
    ForEachLayout([&](KVTEventsHubSagaMapScreenElements& e) {
        if (auto* b = e.buttonPlay.Get()) b->SetInteractable(enabled);
        // The gleam needs both flags: a disabled button gets speed 0 even when gleam is asked for.
        // The border follows its own flag regardless.
        e.SetPlayButtonGleam(enabled && gleam ? GLEAM_SPEED : 0.0f);
        if (auto* o = e.buttonPlayChallengeBorder.Get()) o->SetActive(border);
    });
}

void KVTEventsHubSagaMapScreenController::SetPlayButtonBorder(bool border) {
    ForEachLayout([&](KVTEventsHubSagaMapScreenElements& e) {
        if (auto* o = e.buttonPlayChallengeBorder.Get()) o->SetActive(border);
    });
}

void KVTEventsHubSagaMapScreenController::UpdatePlayButtonText(const std::string& text,
                                                               bool levelBlocked) {
    ForEachLayout([&](KVTEventsHubSagaMapScreenElements& e) {
        if (auto* l = e.playButtonLabel.Get()) l->SetText(text);
        if (auto* o = e.buttonPlayAD.Get()) o->SetActive(levelBlocked);
    });
}

void KVTEventsHubSagaMapScreenController::UpdateTimeLeftLabel(int secondsLeft,
                                                              const std::string& text) {
    // Called with 90, 90 and 89, this writes the label for the first 90 and for 89. A new text for
    // an unchanged second is therefore not shown.
    if (secondsLeft == prevTimeLeftSeconds_) return;
    prevTimeLeftSeconds_ = secondsLeft;
    ForEachLayout([&](KVTEventsHubSagaMapScreenElements& e) {
        if (auto* l = e.textCountdownTimer.Get()) l->SetText(text);
    });
}

// Gives the view back to the game without ending the map's session. isShowing_ stays true on
// purpose, since ShowTemporarily does nothing without it.
void KVTEventsHubSagaMapScreenController::HideTemporarily() {
    if (!isShowing_ || !map_) return;
    SetMapCamerasActive(false);
    if (services.setGameCameraActive) services.setGameCameraActive(true);
    map_->SetActive(false);
}

void KVTEventsHubSagaMapScreenController::ShowTemporarily() {
    if (!isShowing_ || !map_) return;
    SetMapCamerasActive(true);
    if (services.setGameCameraActive) services.setGameCameraActive(false);
    // Back where the player left it.
    map_->SetActive(true);
}

// Uses map_ unchecked, so callers test it first, as HideTemporarily, ShowTemporarily and ShowMap
// do.
void KVTEventsHubSagaMapScreenController::SetMapCamerasActive(bool active) {
    Engine::Camera* const cameras[] = {map_->backgroundCamera(), map_->sagaMapCamera(),
                                       map_->sagaMapForegroundCamera()};
    Engine::SetCamerasActive(cameras, active);
}

Engine::Object* KVTEventsHubSagaMapScreenController::GetCurrentlyDisplayedElementTransform() {
    return currentlyDisplayedElement ? &currentlyDisplayedElement->GetObject() : nullptr;
}

// Leaves the mask as it was when there is no mask, displayed layout or scroll area to fit.
void KVTEventsHubSagaMapScreenController::UpdateScrollAreaMask() {
    auto* mask = scrollAreaMask.Get();
    auto* e = currentlyDisplayedElement;
    auto* area = e ? e->scrollArea.Get() : nullptr;
    if (mask && area) SagaMap::FitScrollAreaMask(*mask, e->GetObject(), *area);
}

void KVTEventsHubSagaMapScreenController::ApplySafeArea() {
    auto* e = currentlyDisplayedElement;
    auto* ui = services.uiManager;
    if (!e || !ui) return;
    const Engine::Vector2 canvas = ui->GetCanvasSize();
    const Engine::Rect safe = Common::KVTUtil::GetSafeAreaInUISpace();
    // The insets are what the canvas has outside the safe rectangle: far y, near y, near x, far x.
    // On a canvas 1000 by 2000 with the rectangle at (0, 60) sized 1000 by 1840, they are 100, 60,
    // 0 and 0.
    e->ApplySafeAreaInsets(canvas.y - (safe.y + safe.height), safe.y, safe.x,
                           canvas.x - (safe.x + safe.width));
}

void KVTEventsHubSagaMapScreenController::HandleScreenSizeChanged(
    const KVT::UI::KVTLayout& layout) {
    // The layout is switched first, because the mask and the insets below are fitted to
    // currentlyDisplayedElement.
    KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
    if (map_) map_->UpdateLayout();
    UpdateScrollAreaMask();
    ApplySafeArea();
}

// The game camera gets the opposite state of the map cameras. Recording isShowing_ here is what
// permits or blocks the temporary hide and show.
void KVTEventsHubSagaMapScreenController::ShowMap(bool shown) {
    if (!map_) return;
    SetMapCamerasActive(shown);
    if (services.setGameCameraActive) services.setGameCameraActive(!shown);
    map_->ShowSagaMapElements(shown);
    isShowing_ = shown;
}

bool KVTEventsHubSagaMapScreenController::DailyStreakAvailable() const {
    return services.dailyStreakAvailable && services.dailyStreakAvailable();
}

void KVTEventsHubSagaMapScreenController::ApplyNoAds(bool active) {
    if (!DailyStreakAvailable()) return;
    const bool tablet = services.uiManager && services.uiManager->isTablet();
    ForEachLayout([&](KVTEventsHubSagaMapScreenElements& e) {
        const bool applied = e.ConfigureDailyStreakSubscriptionCountdown(active, tablet);
        // The interstitial is held back only if a layout took the active countdown, not when the
        // inactive look is applied.
        if (applied && active && services.dontShowNextInterstitial)
            services.dontShowNextInterstitial();
    });
}

// The gleam advances on every update. The countdown part needs the daily streak and a
// noAdsTimersTick that returns true, so it stays idle without that hook.
void KVTEventsHubSagaMapScreenController::DoUpdate(Common::KVTTimeVals timeVals) {
    ForEachLayout(
        [&](KVTEventsHubSagaMapScreenElements& e) { e.AdvanceGleam(timeVals.deltaRealTime()); });
    if (!DailyStreakAvailable() || !(services.noAdsTimersTick && services.noAdsTimersTick()))
        return;
    const bool tablet = services.uiManager && services.uiManager->isTablet();
    ForEachLayout([&](KVTEventsHubSagaMapScreenElements& e) {
        // The countdown ran out: the next interstitial waits, the layout goes green.
        if (e.UpdateNoAdsTimer(timeVals) != 0) return;
        if (services.dontShowNextInterstitial) services.dontShowNextInterstitial();
        e.ConfigureDailyStreakSubscriptionCountdown(false, tablet);
    });
}

// Prepares the map before it becomes visible: the object is activated, then background and mask
// are sized, and only then does ShowMap switch the cameras. The frame rate limiter enabled here is
// released in ViewWasDismissed.
void KVTEventsHubSagaMapScreenController::ViewWillBeShown() {
    GetObject().SetActive(true);
    if (map_) map_->UpdateBackgroundSize();
    UpdateScrollAreaMask();
    if (map_) map_->EnableFrameRateLimiter(true);
    if (services.pauseGameplayTimer) services.pauseGameplayTimer();
    ShowMap(true);
    if (map_ && map_->ShouldActivateRewardedVideo() && services.activateRewardedAds)
        services.activateRewardedAds();
    ApplyNoAds(DailyStreakAvailable() && services.dailyStreakNoAdsActive &&
               services.dailyStreakNoAdsActive());
}

void KVTEventsHubSagaMapScreenController::ViewWasShown() {
    if (services.hideHeaderAndHud) services.hideHeaderAndHud();
    // Sets the badge but does not clear it; ShowRewardsScreen does that once the player opens the
    // rewards.
    if (RewardsNewlyEarned())
        ForEachLayout([](KVTEventsHubSagaMapScreenElements& e) { e.SetRewardsBadged(true); });
    if (services.clearHints) services.clearHints();
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, "EventMapShown", nullptr);
}

void KVTEventsHubSagaMapScreenController::ViewWillBeDismissed() {
    ForEachLayout([this](KVTEventsHubSagaMapScreenElements& e) {
        e.FadeOutConfettiSound(CONFETTI_FADE_SECONDS);
        // The confetti is given this object's parent, as ViewWasDismissed destroys the object
        // itself.
        e.FadeOutConfetti(GetObject().Parent(), CONFETTI_FADE_SECONDS);
    });
    if (services.enableInput) services.enableInput();
    if (map_) ShowMap(false);
}

void KVTEventsHubSagaMapScreenController::ViewWasDismissed() {
    GetObject().SetActive(false);
    // Runs while map_ is still set, so the listener can still reach the map through this screen.
    Extensions::InvokeNullCheck(onDismissed_);
    if (map_) {
        map_->EnableFrameRateLimiter(false);
        if (map_->destroyOnViewDismissed) {
            map_->Cleanup();
            // Cleared before onMapDestroyed, so a handler that calls back into this screen finds
            // no map instead of a cleaned-up one.
            map_ = nullptr;
            if (onMapDestroyed) onMapDestroyed();
        }
    }
    if (services.showHud) services.showHud();
    // Stays last, since everything above still uses this screen and its members.
    GetWorld().Destroy(GetObject());
}

// Acts like the home button and reports the press as handled even when no home callback is set.
bool KVTEventsHubSagaMapScreenController::HandleBackButtonPressed() {
    OnHomeButtonClicked();
    return true;
}

const KVT::UI::KVTPresentationParams* KVTEventsHubSagaMapScreenController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTEventsHubSagaMapScreenController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

bool KVTEventsHubSagaMapScreenController::IsCovering() {
    return currentlyDisplayedElement && currentlyDisplayedElement->isCovering();
}

void KVTEventsHubSagaMapScreenController::ShowSettings() {
    std::string entry;
    // The entry point stays empty when there is no map, no config data or no value; the event is
    // logged all the same.
    if (map_ && map_->sagaMapConfigData())
        entry = map_->sagaMapConfigData()->GetSettingsEntryPoint().value_or(std::string());
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        const Platform::AnalyticsParameters parameters{{"parameter_settings_entry_point", entry}};
        analytics->LogEvent(Platform::AnalyticsServices::TreasureData, "SettingsEnter",
                            &parameters);
    }
    if (services.showSettingsMenu) services.showSettingsMenu();
}

// The badge is cleared on all layouts before anything opens. The service hook takes precedence and
// the hub is the fallback; with neither, only the badge changes.
void KVTEventsHubSagaMapScreenController::ShowRewardsScreen() {
    ForEachLayout([](KVTEventsHubSagaMapScreenElements& e) { e.SetRewardsBadged(false); });
    if (services.showRewardCollection) {
        services.showRewardCollection();
    } else if (auto* hub = KVTEventsHubManager::instance()) {
        // The empty date is the current year.
        hub->ShowEventsRewardCollection(System::DateTime());
    }
}

bool KVTEventsHubSagaMapScreenController::RewardsNewlyEarned() const {
    // The hook's answer is final, even when false; the hub is asked only if no hook is set.
    if (services.rewardsNewlyEarned) return services.rewardsNewlyEarned();
    const auto* hub = KVTEventsHubManager::instance();
    return hub && hub->ShouldBadgeRewardCollection();
}

void KVTEventsHubSagaMapScreenController::ShowGoals() {
    if (services.showGoals) services.showGoals();
}

void KVTEventsHubSagaMapScreenController::OnPlayButtonClicked() {
    Extensions::InvokeNullCheck(playButtonClickedCallback_);
}

void KVTEventsHubSagaMapScreenController::OnHomeButtonClicked() {
    Extensions::InvokeNullCheck(homeButtonClickedCallback_);
}

}  // namespace KVT::Events::UI
