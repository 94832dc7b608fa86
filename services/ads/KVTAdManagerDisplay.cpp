// Interstitials and the display step every full-screen ad goes through:
// the request guard, orientation, loading overlay, counting and the end of
// an ad.
#include <cmath>
#include <string>

#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIConversionValueAnalytics.h"
#include "game/base/services/KVTISponsoredAdManager.h"
#include "services/adcontrol/AdControl.h"
#include "services/ads/KVTAdManager.h"

namespace KVT::Common {

// Both sides are in whole seconds: with the initial minAdTimeAfterRV of 30, a reward 29.6 seconds
// ago rounds to 30 and already allows an interstitial.
bool KVTAdManager::ShouldShowInterstitial() const {
    return AreInterstitialAdsEnabled() && SecondsSinceLastReward() >= minAdTimeAfterRV;
}

// Whole seconds, halves to even. A reward time after now (the clock was set
// back since the reward) is taken as now, as a stored one is at the load: it
// would hold every interstitial back until the clock caught up.
std::int64_t KVTAdManager::SecondsSinceLastReward() const {
    const auto now = KVTDateTime::UtcNow();
    if (lastTimeRVRewarded > now) {
        KVTLogger::LogWarning(std::string("KVTAdManager: the ") + LAST_TIME_REWARDED_KEY +
                              " lies in the future; it is taken as now");
        // The correction is stored, so the wait starts over from this moment and later calls
        // neither warn again nor see a negative span, unless the clock is set back once more.
        lastTimeRVRewarded = now;
    }
    return static_cast<std::int64_t>(std::nearbyint((now - lastTimeRVRewarded).TotalSeconds()));
}

// An ad still marked as showing after the loading limit is treated as one that never completed,
// which lets DisplayAd accept a new request. With the initial limit of 7, a request at exactly 7
// seconds is still refused.
bool KVTAdManager::IsRetryAfterPriorIncompleteAd() const {
    return isShowingAd_ && (KVTDateTime::UtcNow() - lastTimeAdShown).TotalSeconds() >
                               loadingScreenMaxDurationSeconds;
}

// A reward in processing counts however long ago the ad started; the time limit applies to the
// display flag only.
bool KVTAdManager::IsAdDisplayOrRewardProcessing() const {
    return (isShowingAd_ && !IsRetryAfterPriorIncompleteAd()) || isRewardProcessing;
}

// The input guard is a flag kept current at every change of the display
// state and by a countdown of the overlay duration from the ad's start, so
// the touch input's per-frame read costs nothing.
void KVTAdManager::UpdateInputGuard() {
    // The countdown opens up input only for ads of the library. A sponsor or house ad holds the
    // guard until its own flag is cleared, so code that changes one of these flags has to call
    // this method afterwards.
    ignoreInputBelowAd_ =
        (isShowingAd_ && inputGuardOpen_) || isShowingSponsorAd || isCustomHouseAdShowing;
}

void KVTAdManager::OnTouchCheckCancelAdShowing() {
    // Once the guard is down, a touch that gets through is taken as a sign that no ad covers the
    // screen, and the display state is ended. With no ad marked as showing, that call returns at
    // once.
    if (!ShouldIgnoreInputBelowAd()) OnAdNoLongerShowing();
}

void KVTAdManager::SetInternalAdsEnabled(bool argEnableInternalAds) {
    if (!adController_) return;
    if (argEnableInternalAds)
        adController_->restoreInternalAds();
    else
        adController_->disableInternalAds();
}

// Prepares an interstitial for the shared step below. When interstitials are disabled the method
// stays empty: the library is not asked, but a custom house ad can still be shown.
bool KVTAdManager::DisplayAd(Action argOnAdShowStarted, Action argOnAdFinishedDisplaying,
                             Action argOnNoAdShown,
                             std::function<std::int32_t()> argTimeBetweenAdsFunc) {
    currentDisplayAdType = AdType::Interstitial;
    isRewardProcessing = false;
    AdDisplayMethod method;
    if (AreInterstitialAdsEnabled()) {
        // The interval is asked for once, here, and captured by value, so the library call uses
        // the number as it stood when the request was made.
        if (argTimeBetweenAdsFunc)
            method = [this, secs = argTimeBetweenAdsFunc()] {
                return adController_->displayAdTime(secs);
            };
        else
            method = [this] { return adController_->displayAd(); };
    }
    return DisplayAd(std::move(method), std::move(argOnAdShowStarted),
                     std::move(argOnAdFinishedDisplaying), std::move(argOnNoAdShown));
}

bool KVTAdManager::DisplayAd(AdDisplayMethod adDisplayMethod, Action argOnAdShowStarted,
                             Action argOnAdFinishedDisplaying, Action argOnNoAdShown) {
    // This refusal comes before orientation and overlay are touched, so the ad already on screen
    // keeps its state.
    if (isShowingAd_ && !IsRetryAfterPriorIncompleteAd()) {
        RunGuarded(argOnNoAdShown);
        return false;
    }
    // The orientation to return to is remembered before the lock changes it. The restore happens
    // either below, when no ad was shown, or in OnAdNoLongerShowing.
    if (services_.rememberRestoreOrientation) services_.rememberRestoreOrientation();
    if (services_.lockScreenOrientationAuto) services_.lockScreenOrientationAuto();
    const bool interstitial = currentDisplayAdType == AdType::Interstitial;
    if (CanShowCustomHouseAd() && interstitial) {
        isCustomHouseAdShowing = false;
        SetInternalAdsEnabled(false);
    }
    if (adDisplayMethod) {
        // The overlay goes up before the library is asked, and its countdown also serves as the
        // fallback that ends a display that never appears.
        StartLoadingOverlay();
        isShowingAd_ = adDisplayMethod();
    }
    if (!isShowingAd_ && CanShowCustomHouseAd() && interstitial) {
        isShowingAd_ = true;
        isCustomHouseAdShowing = true;
        // A house ad of the app's own is not an ad the caller waits to start.
        argOnAdShowStarted = nullptr;
        StopLoadingOverlay();
        // The callback holds the shared alive_ cell instead of this. The destructor nulls the
        // cell, so a dismissal that arrives later does nothing.
        ShowCustomHouseAd([alive = alive_] {
            if (auto* self = *alive) {
                self->OnAdNoLongerShowing();
                self->isCustomHouseAdShowing = false;
                // OnAdNoLongerShowing updated the guard while the house flag was still set, which
                // kept input blocked; this second update releases it.
                self->UpdateInputGuard();
            }
        });
    }
    // The sponsored-ad manager stands in for an interstitial the library did
    // not fill, where the app has one (this game creates none).
    if (adDisplayMethod) {
        isShowingSponsorAd = false;
        auto* sponsored = KVTISponsoredAdManager::instance();
        if (sponsored && !isShowingAd_ && interstitial &&
            (sponsored->sponsoredAdsEnabled() || sponsored->sponsoredHouseAdsEnabled())) {
            isShowingSponsorAd = true;
            isShowingAd_ = true;
            argOnAdShowStarted = nullptr;
            StopLoadingOverlay();
            sponsored->ShowSponsoredAd([alive = alive_] {
                if (auto* self = *alive) {
                    // The end is handled while isShowingSponsorAd is still true, because
                    // OnAdNoLongerShowing reads it to leave out the AdAfterGameStart event. The
                    // guard is then updated again, as for the house ad.
                    self->OnAdNoLongerShowing();
                    self->isShowingSponsorAd = false;
                    self->UpdateInputGuard();
                }
            });
        }
    }
    if (!isShowingAd_) {
        UpdateInputGuard();
        if (services_.restoreScreenToSupportedOrientation)
            services_.restoreScreenToSupportedOrientation();
        // Everything is put back before the caller's callback runs, so that callback sees no
        // overlay and may request another ad.
        StopLoadingOverlay();
        RunGuarded(argOnNoAdShown);
        return false;
    }
    // Counting.
    lastTimeAdShown = KVTDateTime::UtcNow();
    inputGuardOpen_ = true;
    // A countdown left from an earlier ad is stopped first; its expiry would otherwise close the
    // guard of the new one too early.
    if (inputGuardTimer) inputGuardTimer->Stop();
    inputGuardTimer = std::make_shared<Timer::KVTCountdownTimer>(
        static_cast<float>(loadingScreenMaxDurationSeconds),
        [alive = alive_](Timer::KVTTimerBase&) {
            if (auto* self = *alive) {
                self->inputGuardOpen_ = false;
                self->UpdateInputGuard();
            }
        });
    inputGuardTimer->Start();
    UpdateInputGuard();
    CheckIfDateRolledOver();
    ++adsShownInSession;
    ++adsShownToday;
    ++adsShownLifetime;
    // Stored before the start callback runs, so an ad that ends during that callback still finds
    // its finish callback.
    onAdFinishedDisplaying = std::move(argOnAdFinishedDisplaying);
    RunGuarded(argOnAdShowStarted);
    bool paid = false;
    switch (currentDisplayAdType) {
        case AdType::Interstitial: {
            ++interstitialAdsShownLifetime;
            if (auto* conversions = KVTIConversionValueAnalytics::instance())
                conversions->LogEvent(KVTConversionEventType::InterstitialImpression,
                                      interstitialAdsShownLifetime);
            const std::string network =
                adController_ ? adController_->getLastDisplayAdNetworkName() : "";
            // An interstitial counts as paid unless the library names one of these three internal
            // networks.
            paid =
                network != "Internal" && network != "InternalVideo" && network != "Internal Demo";
            break;
        }
        case AdType::Rewarded:
            paid = !isInternalAdShowing;
            break;
        // Banner and native types leave here, after the general counters but without the paid one.
        default:
            return true;
    }
    // The library did not show the sponsor ad, so its network name says nothing about that ad; the
    // flag keeps it out of the paid count.
    if (paid && !isShowingSponsorAd) {
        ++paidInterstitialAndRVAdsShownLifetime;
        if (auto* conversions = KVTIConversionValueAnalytics::instance())
            conversions->LogEvent(KVTConversionEventType::PaidInterstitialAndRVImpression,
                                  paidInterstitialAndRVAdsShownLifetime);
    }
    return true;
}

// Ends the current display. Dismissals, touches and the overlay countdown can all lead here for
// the same ad, so a repeated call returns at the first check. While a reward is being processed
// the call changes nothing, and the display stays open until a later call.
void KVTAdManager::OnAdNoLongerShowing() {
    if (!isShowingAd_ || isRewardProcessing) return;
    isShowingAd_ = false;
    isInternalAdShowing = false;
    inputGuardOpen_ = false;
    if (inputGuardTimer) inputGuardTimer->Stop();
    inputGuardTimer.reset();
    UpdateInputGuard();
    StopLoadingOverlay();
    if (services_.restoreScreenToSupportedOrientation)
        services_.restoreScreenToSupportedOrientation();
    if (auto finished = std::move(onAdFinishedDisplaying)) {
        // The member is emptied before the callback runs: a callback that starts another ad can
        // store its own finish action without having it overwritten, and the old one cannot run
        // twice.
        onAdFinishedDisplaying = nullptr;
        RunGuarded(finished);
    }
    auto* gm = KVTGameManagerBase::instance();
    auto* logic = gm ? gm->gameLogicBase() : nullptr;
    // Reported only when the ad ends over a running game in which a move has already been made,
    // and neither for a sponsor ad nor while reward arguments are held.
    if (logic && logic->IsGameInProgress() && logic->totalMovesMade() > 0 && !adRewardEventArgs &&
        !isShowingSponsorAd)
        if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
            Platform::AnalyticsParameters params;
            AddCurrentAdParams(params);
            analytics->LogEvent(Platform::AnalyticsServices::TreasureData, "AdAfterGameStart",
                                &params);
        }
}

// Describes the ad by its current type: rewarded ads get network and source, interstitials the
// network only, and other types neither. An internal rewarded video is reported as "InternalVideo"
// without asking the library.
void KVTAdManager::AddCurrentAdParams(Platform::AnalyticsParameters& params) const {
    if (currentDisplayAdType == AdType::Rewarded) {
        params["AdNet"] = isInternalAdShowing ? INTERNAL_RV_TIER
                          : adController_     ? adController_->getLastRewardedAdNetworkName()
                                              : "";
        params["AdSource"] = isInternalAdShowing ? INTERNAL_RV_TIER
                             : adController_     ? adController_->getLastRewardedAdSourceName()
                                                 : "";
    } else if (currentDisplayAdType == AdType::Interstitial) {
        params["AdNet"] = adController_ ? adController_->getLastDisplayAdNetworkName() : "";
    }
    // Indexed by the value of AdType, so the order must match its values 0 to 3; a new type needs
    // a name here and in GetLastAdTreasureParams.
    static constexpr const char* kTypeNames[] = {"Interstitial", "Rewarded", "Banner", "Native"};
    params["display_type"] = kTypeNames[static_cast<int>(currentDisplayAdType)];
    params["connectionType"] = services_.connectionType ? services_.connectionType() : "Unknown";
    if (adController_) params["last_3_networks"] = adController_->getLastAdNets();
}

// Unlike AddCurrentAdParams, this reports the display and rewarded networks side by side, whatever
// the current type is.
Platform::AnalyticsParameters KVTAdManager::GetLastAdTreasureParams() const {
    Platform::AnalyticsParameters params;
    params["last_display_network"] =
        adController_ ? adController_->getLastDisplayAdNetworkName() : "";
    params["LastRewardedAdNetworkName"] = lastRewardedAdNetwork();
    params["LastRewardedAdSourceName"] = lastRewardedAdSource();
    static constexpr const char* kTypeNames[] = {"Interstitial", "Rewarded", "Banner", "Native"};
    params["display_type"] = kTypeNames[static_cast<int>(currentDisplayAdType)];
    params["connectionType"] = services_.connectionType ? services_.connectionType() : "Unknown";
    params["last_3_networks"] = GetLastAdNets();
    return params;
}

void KVTAdManager::StartLoadingOverlay() {
    if (services_.setAdLoadingOverlayActive)
        services_.setAdLoadingOverlayActive(true);
    else
        KVTLogger::LogException("KVTAdManager", "handled",
                                "SHOULD NEVER OCCUR: AD LOADING SCREEN IS MISSING!");
    // Only one overlay countdown may be pending, since an older one would hide the new overlay
    // before its time.
    if (hideLoadingScreenTimer) hideLoadingScreenTimer->Stop();
    hideLoadingScreenTimer = std::make_shared<Timer::KVTCountdownTimer>(
        static_cast<float>(loadingScreenMaxDurationSeconds),
        [alive = alive_](Timer::KVTTimerBase&) {
            auto* self = *alive;
            if (!self) return;
            if (self->services_.setAdLoadingOverlayActive)
                self->services_.setAdLoadingOverlayActive(false);
            // The overlay is hidden in any case when the time is up. The display is ended only if
            // neither the library nor an internal, sponsor or house ad is showing; otherwise
            // isShowingAd_ would stay set with nothing on screen.
            const bool libraryShowing =
                self->adController_ && self->adController_->isAdDisplaying();
            if (!libraryShowing && !self->isInternalAdShowing && !self->isShowingSponsorAd &&
                !self->isCustomHouseAdShowing)
                self->OnAdNoLongerShowing();
        });
    hideLoadingScreenTimer->Start();
}

void KVTAdManager::StopLoadingOverlay() {
    if (hideLoadingScreenTimer) hideLoadingScreenTimer->Stop();
    hideLoadingScreenTimer.reset();
    if (services_.setAdLoadingOverlayActive) services_.setAdLoadingOverlayActive(false);
}

}  // namespace KVT::Common
