#pragma once
// The ad manager: it starts the ad library's facade and owns the ad params
// store, decides and shows interstitials and rewarded videos through one
// display step, shows banners, keeps the ad counters in the save store, and
// passes privacy, demographic and audio settings to the library. The library
// calls back on its own thread; every handler here only moves its work to
// the main thread (a received flag aside).
//
// Index: store (KVTAdManager.cpp), start-up and persistence
// (KVTAdManagerStartup.cpp), display and interstitials
// (KVTAdManagerDisplay.cpp), rewarded videos (KVTAdManagerRewarded.cpp),
// ad data, revenue and clicks (KVTAdManagerAdData.cpp).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <atomic>

#include "foundations/core/KVTISingletonManager.h"
#include "foundations/events/KVTEvent.h"
#include "foundations/time/DateTime.h"
#include "game/base/services/KVTIAdManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "services/ads/KVTAdManagerServices.h"
#include "services/ads/KVTAdParamsProvider.h"
#include "services/ads/KVTIRewardedAdEventHandler.h"

namespace Quorvant::Engine::AdControl2 {
class AdControl;
struct AdControlEventArgs;
}  // namespace Quorvant::Engine::AdControl2

namespace KVT::Timer {
class KVTTimerBase;
}

namespace KVT::Common {

class KVTAdManager : public KVTIAdManager, public KVTISingletonManager {
public:
    enum class AdType : std::int32_t { Interstitial = 0, Rewarded = 1, Banner = 2, Native = 3 };
    using AdDisplayMethod = std::function<bool()>;

    static constexpr const char* AD_LOADING_LOCATION = "Prefabs/UI_Ad_Loading/KVT_UI_Ad_Loading";
    static constexpr float POLL_INTERNET_DURATION = 2.0f;
    static constexpr float qvxIDCacheMaxTime = 10.0f;
    static constexpr float qvxIDCacheTimerInterval = 1.0f;
    static constexpr const char* ADPARAM_KEY_LOADING_SCREEN_MAX_DURATION =
        "AdLoadingScreen_MaxDuration";
    static constexpr const char* MIN_AD_TIME_AFTER_RV_KEY = "minAdTimeAfterRV";
    static constexpr const char* LAST_DAY_ADS_SHOWN_KEY = "ADMANAGER_lastDayAdShown";
    static constexpr const char* ADS_SHOWN_TODAY_KEY = "ADMANAGER_adsShownToday";
    static constexpr const char* ADS_SHOWN_LIFETIME_KEY = "ADMANAGER_adsShownLifetime";
    static constexpr const char* INTERSTITIAL_ADS_SHOWN_LIFETIME_KEY =
        "ADMANAGER_interstitialAdsShownLifetime";
    static constexpr const char* PAID_INTERSTITIAL_AND_RV_ADS_SHOWN_LIFETIME_KEY =
        "ADMANAGER_paidInterstitialAndRVAdsShownLifetime";
    static constexpr const char* PAID_INTERSTITIAL_ADS_MIGRATION_COMPLETE_KEY =
        "ADMANAGER_paidInterstitialAdsMigrationComplete";
    static constexpr const char* DEMO_ADS_ENABLED = "ADMANAGER_demo_ads_enabled";
    static constexpr const char* LAST_TIME_REWARDED_KEY = "lastTimeRewarded";
    static constexpr const char* RV_WATCHED_IN_CURRENT_GAME = "RvsWatchedInCurrentGame";
    static constexpr const char* AD_DATA_EVENT_NAME = "AdData";
    static constexpr const char* INTERNAL_RV_TIER = "InternalVideo";
    static constexpr std::int32_t AD_REWARDED_CODE = 0;
    static constexpr std::int32_t AD_SKIPPED_CODE = 1;
    static constexpr std::int32_t BANNER_AD_HEIGHT_PHONE = 50;
    static constexpr std::int32_t BANNER_AD_HEIGHT_TABLET = 90;

    explicit KVTAdManager(KVTAdManagerServices services = {});
    ~KVTAdManager() override;

    // KVTISingletonManager.
    void DoFirstUpdate() override;
    void DoUpdate(KVTTimeVals) override {}
    void LoadMyData(KVTIStorageReader& reader) override;
    void SaveMyData(KVTIStorageWriter& writer) override;
    // Engine callbacks.
    void Start();
    void OnApplicationFocus(bool hasFocus);

    // The store (KVTIAdManager).
    std::string GetAdParamString(std::string_view key, std::string_view defaultValue,
                                 bool disableEarlyAccessWarning = false) const override;
    std::int32_t GetAdParamInt(std::string_view key, std::int32_t defaultValue,
                               bool disableEarlyAccessWarning = false) const override;
    bool GetAdParamBool(std::string_view key, bool defaultValue,
                        bool disableEarlyAccessWarning = false) const override;
    std::vector<std::string> GetAdParamArray(std::string_view key,
                                             bool disableEarlyAccessWarning = false) const override;
    bool adParamsReceived() const override;
    void RegisterOnAdParamsReadyCB(const void* owner, std::string_view name,
                                   Action callback) override;
    void UnregisterOnAdParamsReadyCBs(const void* owner) override;
    virtual void OnAdParamsReady();

    // Start-up.
    void InitializeAds(bool argDoLoadAds, bool forceNewAdParams) override;
    std::string GetAdParamsFileName() const;
    bool AreAdsEnabled() const override { return AreAdsEnabled(true); }
    virtual bool AreAdsEnabled(bool argCheckNullAdController) const;
    virtual bool AreRewardedVideoAdsEnabled() const { return AreAdsEnabled(true); }
    // Also off while the sponsored-ad manager, where the app has one, shows a
    // campaign's look: its sponsor's screens carry no other ads.
    virtual bool AreBannerAdsEnabled() const;
    virtual bool AreInterstitialAdsEnabled() const { return AreAdsEnabled(true); }

    // Interstitials and the shared display step.
    bool ShouldShowInterstitial() const override;
    std::int64_t SecondsSinceLastReward() const;
    bool DisplayAd(Action argOnAdShowStarted, Action argOnAdFinishedDisplaying,
                   Action argOnNoAdShown,
                   std::function<std::int32_t()> argTimeBetweenAdsFunc = {}) override;
    virtual bool DisplayAd(AdDisplayMethod adDisplayMethod, Action argOnAdShowStarted,
                           Action argOnAdFinishedDisplaying, Action argOnNoAdShown);
    virtual void OnAdNoLongerShowing();
    bool IsRetryAfterPriorIncompleteAd() const;
    bool IsAdDisplayOrRewardProcessing() const override;
    void OnTouchCheckCancelAdShowing() override;
    virtual bool CanShowCustomHouseAd() const { return false; }
    virtual void ShowCustomHouseAd(Action /*argOnAdDismissed*/) { SetInternalAdsEnabled(true); }
    void SetInternalAdsEnabled(bool argEnableInternalAds);
    virtual Platform::AnalyticsParameters AddInterstitialParams(
        Platform::AnalyticsParameters argEventParams) {
        return argEventParams;
    }
    void IncrementNumberOfGamesSinceLastAd() override { ++gamesSinceLastAd; }
    bool isShowingAd() const override { return isShowingAd_; }
    Platform::AnalyticsParameters GetLastAdTreasureParams() const;

    // Rewarded videos.
    void ActivateRewardedAds() override;
    bool ActivateRewardedAdTier(const std::string& tierName);
    void ActivatePendingRewardedTiers();
    bool ActivatePendingRewardedTiersWhenInternetIsAvailable();
    void StopInternetTimerCheck();
    bool DisplayRewardedVideo(Action argOnAdShowStarted, Action argOnAdRewarded,
                              Action argOnAdSkipped, Action argOnNoAdShown,
                              KVTRewardedAdEventParams* adEventParams) override;
    bool IsIncentivizedAdAvailable() const override;
    // A rewarded video of the library's default kind (no tier named), through
    // the shared display step; no caller in this game.
    bool DisplayedIncentivizedAd(Action onStart, Action onFinished, Action onNoAd);
    // Reward arguments with the rewarded code (0); a skip, another code or
    // none is no reward.
    static bool ShouldRewardUser(const Quorvant::Engine::AdControl2::AdControlEventArgs* args);
    void ShowAdNotAvailableMessage(Action onConfirm) override;
    void ShowNoSkippingAdMessage(Action onConfirm) override;
    void TryShowAdNotAvailableMessage(Action argOnNoAdShown);
    void SetAdEventHandler(std::shared_ptr<KVTIRewardedAdEventHandler> handler) {
        rewardedAdEventHandler = std::move(handler);
    }

    // Banners.
    void ShowBannerAd(BannerAdPosition argPosition) override;
    void DismissBannerAd() override;
    std::int32_t GetBannerAdHeight() const override;
    bool hasReceivedBannerAd() const override { return hasReceivedBannerAd_.load(); }
    KVTEvent<> onBannerAdReady;

    // Settings and facts.
    void EnableDemographicAds(bool argEnableDemoAds) override;
    void SetAdAudioEnabled(bool argIsAdAudioEnabled) override;
    void SetCCPAOptOutStatus(bool userOptedOut) override;
    void SetUASource(const std::string& argSource) override;
    // The platform's tracking-consent popup, its status, and the callbacks
    // run once when the library reports the popup complete (each held once
    // per owner and name; the list is emptied when they run).
    using OnTrackingPopupCompleteCB = Action;
    void ShowTrackingPopup() override;
    std::int32_t GetTrackingAuthorizationStatus() const override;
    void RegisterOnTrackingPopupCompleteCB(const void* owner, std::string_view name,
                                           OnTrackingPopupCompleteCB argCB) override;
    std::string GetQVXID() override;
    void AddQVXIDToCrashlytics(const std::string& id);
    std::string GetAdControlVersion() override;
    std::string GetDemographicGender() override;
    std::string GetDemographicAgeRange() override;
    std::string GetLastAdNets() const override;
    std::string GetCachedAdInfo() const;
    // Facts for support reports: "Ad Control Version", "Last Ad Networks",
    // "QVID" and "QVES Session ID"; "N/A" without the ad manager (for the
    // session id: without a started event service), and no value for the
    // networks while the ad manager has no library.
    using AdMetaData = std::map<std::string, std::optional<std::string>>;
    static AdMetaData GetAdMetaData();
    std::string lastRewardedAdNetwork() const;
    std::string lastRewardedAdSource() const;
    std::int32_t rvsWatchedInCurrentSession() const override { return rvsWatchedInCurrentSession_; }
    void ResetRvsWatchedInGame() { rvsWatchedInCurrentGame = 0; }
    bool ShouldShowNoInternetRestriction() const override;
    std::string connectionType() const {
        return services_.connectionType ? services_.connectionType() : "Unknown";
    }
    void AddLifetimeRVWatched() const {
        if (services_.addLifetimeRVWatched) services_.addLifetimeRVWatched();
    }
    std::vector<std::function<void(const std::string&)>> onQVXIDCached;

    // Ad data, revenue and clicks (the library's messages, on the main thread).
    using AdDataEntries = std::vector<std::pair<std::string, std::string>>;
    void HandleAdData(const std::string& json);
    virtual void LogAdData(const std::string& argEventName, AdDataEntries argEventParams);
    virtual void TryAddBannerParameters(const std::string& argEventName,
                                        Platform::AnalyticsParameters& argEventParams);
    void LogAdRevData(const std::string& argEventName, const AdDataEntries& argEventParams);
    static std::string FormatRevenue(double revenue);

    // State, readable by tests and features.
    Quorvant::Engine::AdControl2::AdControl* adController() const { return adController_.get(); }
    KVTAdParamsProvider* adParamsProvider() const { return adParamsProvider_.get(); }
    std::int32_t rvsWatchedInCurrentSession_ = 0;
    std::int32_t rvsWatchedInCurrentGame = 0;
    bool demoAdsEnabled = false;
    std::string adParamsName;  // the params name of the platform; empty: the app's id
    std::string applicationIdentifier = "com.quorvant.Rummy";
    System::DateTime timeAtInitializeStart = System::DateTime::MinValue();
    bool isInternalAdShowing = false, isShowingSponsorAd = false, isCustomHouseAdShowing = false;
    AdType currentDisplayAdType = AdType::Interstitial;
    bool isRewardProcessing = false;
    std::vector<std::string> activatedRewardedTiers, pendingNoInternetRewardedTiers;
    System::DateTime lastDayAdsShown = System::DateTime::MinValue();
    System::DateTime lastTimeAdShown = System::DateTime::MinValue();
    // Mutable: a reading that finds it in the future (the clock set back
    // during the run) takes it as now.
    mutable System::DateTime lastTimeRVRewarded = System::DateTime::MinValue();
    System::DateTime lastTimeRVRequested = System::DateTime::MinValue();
    std::string lastRewardedAdNetwork_, lastRewardedAdSource_;
    std::int32_t minAdTimeAfterRV = 30;
    std::uint32_t adsShownInSession = 0, adsShownToday = 0;
    std::int32_t adsShownLifetime = 0;
    std::uint32_t gamesSinceLastAd = 0;
    std::int32_t interstitialAdsShownLifetime = 0, paidInterstitialAndRVAdsShownLifetime = 0;
    bool paidInterstitialAdsMigrationComplete = false;
    std::int32_t loadingScreenMaxDurationSeconds = 7;
    bool initializedWithoutInternet = false;
    std::vector<std::string> noInternetRestrictedCountryCodes;
    std::function<std::string()> countryCode;  // the device's country (empty: none)
    std::shared_ptr<KVTIRewardedAdEventHandler> rewardedAdEventHandler;
    std::shared_ptr<Timer::KVTTimerBase> internetCheckIntervalTimer, hideLoadingScreenTimer,
        inputGuardTimer, qvxIDCacheTimer;
    float qvxIDCacheTimeAccumulated = 0.0f;

    // The library's events, on its thread: each hands its work to the main
    // thread (the banner flag aside). A rewarded video subscribes its own
    // reward handler, so OnAdAwarded does nothing here.
    virtual void OnAdDismissed(const void* sender,
                               const Quorvant::Engine::AdControl2::AdControlEventArgs& args);
    virtual void OnAdAwarded(const void* /*sender*/,
                             const Quorvant::Engine::AdControl2::AdControlEventArgs& /*args*/) {}
    void OnLogAdData(const void* sender,
                     const Quorvant::Engine::AdControl2::AdControlEventArgs& args);
    void OnCrashData(const void* sender,
                     const Quorvant::Engine::AdControl2::AdControlEventArgs& args);
    void OnAdClick(const void* sender,
                   const Quorvant::Engine::AdControl2::AdControlEventArgs& args);
    void OnBannerAdReady(const void* sender,
                         const Quorvant::Engine::AdControl2::AdControlEventArgs& args);

protected:
    void UpdateInputGuard();

private:
    class Impl;
    friend class Impl;
    void InitializeAdParams(bool argDoLoadAds, const std::string& paramsName);
    void InitializeAdsWithInternetCheck();
    void SubscribeToController();
    void HandleAdParamsReady();
    void OnTrackingPopupComplete();
    void OnMainThread(std::function<void(KVTAdManager&)> work) const;
    void HandleReadyOnMainThread();
    void StartLoadingOverlay();
    void StopLoadingOverlay();
    void CheckIfDateRolledOver();
    bool IsInternetAvailable() const;
    void AddCurrentAdParams(Platform::AnalyticsParameters& params) const;
    void TryCacheQVXID();
    bool DisplayActivatedRewardedVideo(std::function<void(const std::string&)> onStart,
                                       Action onFinished);
    bool DisplayedIncentivizedAdWithTierName(const std::string& tierName,
                                             std::function<void(const std::string&)> onStart,
                                             Action onFinished, Action onNoAd);
    bool DisplayedIncentivizedBakedAd(std::function<void(const std::string&)> onStart,
                                      Action onFinished, Action onNoAd);
    void ShowRewardMessage(const char* titleKey, const char* bodyKey, Action onConfirm);
    void RunGuarded(const Action& action) const;

    struct PendingCallback {
        const void* owner;
        std::string name;
        Action callback;
    };
    KVTAdManagerServices services_;
    std::unique_ptr<Quorvant::Engine::AdControl2::AdControl> adController_;
    std::unique_ptr<KVTAdParamsProvider> adParamsProvider_;
    std::vector<PendingCallback> onAdParamsReadyCB;
    std::vector<PendingCallback> onTrackingPopupCompleteCB;
    Action onAdFinishedDisplaying;
    std::shared_ptr<const Quorvant::Engine::AdControl2::AdControlEventArgs> adRewardEventArgs;
    std::atomic<bool> hasReceivedBannerAd_{false};
    bool isShowingAd_ = false;
    bool inputGuardOpen_ = false;
    bool needsAdControlGenderCheck = true, needsAdControlAgeCheck = true;
    std::string cachedAdControlGender, cachedAdControlAge;
    std::string cachedAdControlVersion, cachedQVXID;
    bool hasCachedQVXID = false;
    // Lets queued main-thread work find out that the manager has gone.
    std::shared_ptr<KVTAdManager*> alive_;
};

}  // namespace KVT::Common
