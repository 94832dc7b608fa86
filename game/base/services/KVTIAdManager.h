#pragma once
// The ad manager as the rest of the app sees it: the remote "ad params",
// whether an interstitial is due and showing it, rewarded videos, banners and
// the privacy and audio switches of the ad library. The ad manager of the
// running app registers as the instance; without one no ad is shown and every
// ad param reads its default.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTRewardedAdEventParams.h"

namespace KVT::Common {

class KVTIAdManager : public KVTSingletonBehaviour<KVTIAdManager> {
public:
    using Action = std::function<void()>;

    // The ad params. Before ads are initialised, and for keys the ad library
    // does not hold, every read answers the caller's default (an empty array).
    virtual std::string GetAdParamString(std::string_view key, std::string_view defaultValue,
                                         bool disableEarlyAccessWarning = false) const = 0;
    virtual std::int32_t GetAdParamInt(std::string_view key, std::int32_t defaultValue,
                                       bool disableEarlyAccessWarning = false) const = 0;
    virtual bool GetAdParamBool(std::string_view key, bool defaultValue,
                                bool disableEarlyAccessWarning = false) const = 0;
    virtual std::vector<std::string> GetAdParamArray(
        std::string_view key, bool disableEarlyAccessWarning = false) const = 0;
    virtual bool adParamsReceived() const = 0;
    // Runs the callback at once when the ad params are there; otherwise keeps
    // it (once per owner and name, a later one replacing the earlier) until
    // they arrive, on the main thread, in order of registration.
    virtual void RegisterOnAdParamsReadyCB(const void* owner, std::string_view name,
                                           Action callback) = 0;
    // Drops the owner's waiting callbacks (an owner going away calls it).
    virtual void UnregisterOnAdParamsReadyCBs(const void* owner) = 0;

    // Starts the ad library and the ad params once, or again when forced.
    virtual void InitializeAds(bool argDoLoadAds, bool forceNewAdParams) = 0;
    // The device's country is on the no-internet restricted list and there is
    // no connection: features that need the network are held back.
    virtual bool ShouldShowNoInternetRestriction() const { return false; }
    virtual bool AreAdsEnabled() const = 0;

    // Interstitials between deals.
    virtual bool ShouldShowInterstitial() const = 0;
    // Shows an interstitial; onNoAdShown runs when none shows. The optional
    // function gives the minimum seconds between ads, asked at the request.
    virtual bool DisplayAd(Action argOnAdShowStarted, Action argOnAdFinishedDisplaying,
                           Action argOnNoAdShown,
                           std::function<std::int32_t()> argTimeBetweenAdsFunc = {}) = 0;
    virtual void IncrementNumberOfGamesSinceLastAd() = 0;
    virtual bool isShowingAd() const = 0;
    virtual bool IsAdDisplayOrRewardProcessing() const = 0;
    // True while an ad covers the screen: touch input treats the pointer as
    // up. Read every frame, so it is a flag the manager keeps current.
    bool ShouldIgnoreInputBelowAd() const { return ignoreInputBelowAd_; }
    // A touch: ends the ad state once input no longer has to be ignored.
    virtual void OnTouchCheckCancelAdShowing() = 0;

    // Rewarded videos: true when a video is on screen; then exactly one of
    // onRewarded and onSkipped runs (a skip without callback shows the
    // no-skipping message). onNoAdShown, or the not-available message, when
    // none shows; a refused request (offline, debounce) runs none of them.
    virtual bool DisplayRewardedVideo(Action argOnAdShowStarted, Action argOnAdRewarded,
                                      Action argOnAdSkipped, Action argOnNoAdShown,
                                      KVTRewardedAdEventParams* adEventParams) = 0;
    virtual void ActivateRewardedAds() = 0;
    virtual bool IsIncentivizedAdAvailable() const = 0;
    virtual void ShowAdNotAvailableMessage(Action onConfirm) = 0;
    virtual void ShowNoSkippingAdMessage(Action onConfirm) = 0;

    // Banners; the position numbers are the ad library's.
    enum class BannerAdPosition : std::int32_t {
        TopLeft = 0,
        TopCenter = 1,
        TopRight = 2,
        Centered = 3,
        BottomLeft = 4,
        BottomCenter = 5,
        BottomRight = 6,
    };
    virtual void ShowBannerAd(BannerAdPosition argPosition) = 0;
    virtual void DismissBannerAd() = 0;
    virtual std::int32_t GetBannerAdHeight() const = 0;
    virtual bool hasReceivedBannerAd() const = 0;

    // Settings passed to the ad library.
    virtual void EnableDemographicAds(bool argEnableDemoAds) = 0;
    virtual void SetAdAudioEnabled(bool argIsAdAudioEnabled) = 0;
    virtual void SetCCPAOptOutStatus(bool userOptedOut) = 0;
    virtual void SetUASource(const std::string& argSource) = 0;
    // The platform's tracking-consent popup and its authorisation status (3,
    // authorised, where the platform has no popup); the callback runs once
    // the popup completes (held once per owner and name).
    virtual void ShowTrackingPopup() = 0;
    virtual std::int32_t GetTrackingAuthorizationStatus() const = 0;
    virtual void RegisterOnTrackingPopupCompleteCB(const void* owner, std::string_view name,
                                                   Action argCB) = 0;
    // The second remote-configuration service has loaded (nothing to do here).
    virtual void LoadFirebaseRemoteConfigData() {}

    // Facts for analytics and support.
    virtual std::string GetQVXID() = 0;
    virtual std::string GetAdControlVersion() = 0;
    // The ad networks of the last ads (empty without the library).
    virtual std::string GetLastAdNets() const = 0;
    virtual std::string GetDemographicGender() = 0;
    virtual std::string GetDemographicAgeRange() = 0;
    virtual std::int32_t rvsWatchedInCurrentSession() const = 0;

protected:
    KVTIAdManager() = default;
    bool ignoreInputBelowAd_ = false;
};

}  // namespace KVT::Common
