// Start-up of the ad manager: the facade and the ad params, the offline
// retry, the persisted counters and the settings passed to the library.
#include <algorithm>
#include <cctype>
#include <utility>

#include "foundations/dispatch/KVTThreadManager.h"
#include "foundations/engine_bound/KVTUtilPlatform.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTIntervalTimer.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTISponsoredAdManager.h"
#include "game/base/services/KVTIUIManager.h"
#include "platform/android/KVTIAndroidCallBridge.h"
#include "platform/crash/KVTFirebaseCrashlyticsHandler.h"
#include "platform/events/QVESManager.h"
#include "services/adcontrol/AdControl.h"
#include "services/ads/KVTAC2AdParams.h"
#include "services/ads/KVTAdManager.h"
#include "services/ads/KVTAndroidAdParamsLite.h"

namespace KVT::Common {

using Quorvant::Engine::AdControl2::AdClickEventArgs;
using Quorvant::Engine::AdControl2::AdControl;
using Quorvant::Engine::AdControl2::AdControlEventArgs;
using Quorvant::Engine::AdControl2::AdControlPlatforms;
using Quorvant::Engine::AdControl2::AdCrashDataEventArgs;
using Quorvant::Engine::AdControl2::AdDataEventArgs;
using Designation = KVTAdManagerServices::UserDataRightsDesignation;

namespace {
// The slots under which the manager's own handlers are subscribed.
enum Slot { kDismissed = 1, kRewarded, kAdData, kCrashData, kClick, kBanner, kTracking };

// A game offers a handful of rewarded videos; more than this is no count
// the game made.
// Ads counted over the whole install: far above what any player is shown.
constexpr std::int64_t kMaxStoredLifetimeAds = 100000000;
// No more ads in a day than one a second of it.
constexpr std::int64_t kMaxStoredAdsInADay = 86400;
// The pause after a rewarded video before an interstitial may show, in
// seconds: a week is far above any pause the ad params set.
constexpr std::int64_t kMaxStoredPauseAfterRewardedVideo = 7 * 86400;
// Allowed range for each number and date that LoadMyData reads, as key, lowest and highest value;
// the trailing true marks the two date rows, whose limits are ticks. A stored daily count of
// 90000, for example, lies outside 0 to 86400. The two stored flags need no row. A new numeric key
// needs one here before LoadMyData can pass it through the table.
const KVTStoredKeyTable kStoredKeys{
    "KVTAdManager",
    {{KVTAdManager::RV_WATCHED_IN_CURRENT_GAME, 0, 1000},
     {KVTAdManager::ADS_SHOWN_TODAY_KEY, 0, kMaxStoredAdsInADay},
     {KVTAdManager::MIN_AD_TIME_AFTER_RV_KEY, 0, kMaxStoredPauseAfterRewardedVideo},
     {KVTAdManager::LAST_DAY_ADS_SHOWN_KEY, kEarliestStoredDateTicks, kLatestStoredDateTicks, true},
     {KVTAdManager::LAST_TIME_REWARDED_KEY, kEarliestStoredDateTicks, kLatestStoredDateTicks, true},
     {KVTAdManager::ADS_SHOWN_LIFETIME_KEY, 0, kMaxStoredLifetimeAds},
     {KVTAdManager::INTERSTITIAL_ADS_SHOWN_LIFETIME_KEY, 0, kMaxStoredLifetimeAds},
     {KVTAdManager::PAID_INTERSTITIAL_AND_RV_ADS_SHOWN_LIFETIME_KEY, 0, kMaxStoredLifetimeAds}}};
}  // namespace

void KVTAdManager::Start() {
    // The loading overlay is the composition's: without one, each request
    // reports it as missing.
    if (services_.setAdLoadingOverlayActive) services_.setAdLoadingOverlayActive(false);
}

void KVTAdManager::DoFirstUpdate() {
    RegisterOnAdParamsReadyCB(this, "KVTAdManager.HandleAdParamsReady",
                              [this] { HandleAdParamsReady(); });
    // The listeners are also called with an empty id when the lookup gives up;
    // AddQVXIDToCrashlytics ignores that call.
    onQVXIDCached.push_back([this](const std::string& id) { AddQVXIDToCrashlytics(id); });
}

// The composition's answer wins when it is set; otherwise the device is asked. Nothing is cached,
// so two calls in a row may differ.
bool KVTAdManager::IsInternetAvailable() const {
    return services_.isInternetAvailable ? services_.isInternetAvailable()
                                         : KVTUtil::IsInternetAvailable();
}

// With false the answer is true even when there is no controller, so only a call with true allows
// adController_ to be used afterwards.
bool KVTAdManager::AreAdsEnabled(bool argCheckNullAdController) const {
    return !argCheckNullAdController || adController_ != nullptr;
}

std::string KVTAdManager::GetAdParamsFileName() const {
    return adParamsName.empty() ? applicationIdentifier : adParamsName;
}

// A provider that already exists makes a further call do nothing, and the start time stays as it
// was. With forceNewAdParams everything is built again, which InitializeAdsWithInternetCheck uses
// once the connection is back.
void KVTAdManager::InitializeAds(bool argDoLoadAds, bool forceNewAdParams) {
    if (adParamsProvider_ && !forceNewAdParams) return;
    timeAtInitializeStart = KVTDateTime::Now();
    InitializeAdParams(argDoLoadAds, GetAdParamsFileName());
}

void KVTAdManager::InitializeAdParams(bool argDoLoadAds, const std::string& paramsName) {
    // The old provider leaves the old facade before the new facade replaces
    // the library's client.
    adParamsProvider_.reset();
    if (argDoLoadAds) {
        // Read before the facade is built, because the designation is a constructor argument;
        // without the service the answer is false.
        const bool gdpr = services_.userDataRightsDesignation &&
                          services_.userDataRightsDesignation() == Designation::GDPR;
        // The old facade is destroyed first. Assigning the new one directly would construct it
        // while the old one was still alive.
        adController_.reset();
        adController_ =
            std::make_unique<AdControl>(paramsName, AdControlPlatforms::Android, true, gdpr);
        // Subscribed right after construction, before the provider and the settings below make use
        // of the new facade.
        SubscribeToController();
        adParamsProvider_ = std::make_unique<KVTAC2AdParams>(*adController_);
        // A new facade knows nothing of earlier choices, so the stored demographic choice and the
        // sound setting are applied again after each rebuild.
        EnableDemographicAds(demoAdsEnabled);
        // Sound is on unless the service or, failing that, the game manager says otherwise.
        bool audio = true;
        if (services_.isAudioEnabled)
            audio = services_.isAudioEnabled();
        else if (auto* gm = KVTGameManagerBase::instance())
            audio = gm->baseSettings.isAudioEnabled;
        SetAdAudioEnabled(audio);
        // Starting offline still builds the facade, but marks the start as one to repeat. The
        // timer is only created here; InitializeAdsWithInternetCheck starts it when it finds the
        // device still offline.
        if (!IsInternetAvailable()) {
            initializedWithoutInternet = true;
            internetCheckIntervalTimer = std::make_shared<Timer::KVTIntervalTimer>(
                POLL_INTERNET_DURATION,
                [this](Timer::KVTTimerBase&) { InitializeAdsWithInternetCheck(); });
        }
    } else if (auto* bridge = Platform::Android::KVTIAndroidCallBridge::Instance()) {
        // Without loading, the params come through the Android bridge alone and no new facade is
        // made.
        adParamsProvider_ = std::make_unique<KVTAndroidAdParamsLite>(*bridge, paramsName);
    } else {
        // The params-only plug-in exists on a device alone; here the values
        // stay with the callers' defaults.
        KVTLogger::LogWarning(
            "KVTAdManager: ads initialised without loading; no ad params source here");
    }
    // A missing service counts as not opted out. The call has an effect only with a controller and
    // the CCPA designation.
    SetCCPAOptOutStatus(services_.ccpaHasUserOptedOut && services_.ccpaHasUserOptedOut());
    // The provider can be null here, when ads are not loaded and there is no bridge; InitializeAds
    // may then be called again without force.
    if (adParamsProvider_)
        adParamsProvider_->SetOnAdParamsReadyCB(this, "KVTAdManager.OnAdParamsReady",
                                                [this] { OnAdParamsReady(); });
}

// Queues work for the main thread and drops it if the manager is gone by the time it runs. The
// work receives the manager as an argument, so the handlers need not capture this.
void KVTAdManager::OnMainThread(std::function<void(KVTAdManager&)> work) const {
    KVTThreadManager::ExecuteOnMainThread([alive = alive_, work = std::move(work)] {
        if (auto* self = *alive) work(*self);
    });
}

// The library's events arrive on its thread: each handler takes its
// arguments and hands the work to the main thread.
void KVTAdManager::SubscribeToController() {
    auto& c = *adController_;
    // Wraps a member function in the form the events expect, with this bound to it.
    const auto handler = [this](void (KVTAdManager::*h)(const void*, const AdControlEventArgs&)) {
        return [this, h](const void* sender, const AdControlEventArgs& args) {
            (this->*h)(sender, args);
        };
    };
    c.adDismissed.Add(this, kDismissed, handler(&KVTAdManager::OnAdDismissed));
    c.adRewarded.Add(this, kRewarded, handler(&KVTAdManager::OnAdAwarded));
    c.logAdData.Add(this, kAdData, handler(&KVTAdManager::OnLogAdData));
    c.adCrashData.Add(this, kCrashData, handler(&KVTAdManager::OnCrashData));
    c.adClick.Add(this, kClick, handler(&KVTAdManager::OnAdClick));
    c.adBannerReady.Add(this, kBanner, handler(&KVTAdManager::OnBannerAdReady));
    // The static event outlives this manager: its handler holds no pointer
    // to it, only the flag that says whether it still lives.
    AdControl::trackingPopupComplete.Remove(this, kTracking);
    // The slot is cleared just before, so that a rebuild of the facade does not leave two handlers
    // on the static event, which would report one popup twice.
    AdControl::trackingPopupComplete.Add(this, kTracking,
                                         [alive = alive_](const void*, const AdControlEventArgs&) {
                                             KVTThreadManager::ExecuteOnMainThread([alive] {
                                                 if (auto* self = *alive)
                                                     self->OnTrackingPopupComplete();
                                             });
                                         });
}

void KVTAdManager::OnAdDismissed(const void* /*sender*/, const AdControlEventArgs& /*args*/) {
    OnMainThread([](KVTAdManager& m) { m.OnAdNoLongerShowing(); });
}

// The text is copied before the hand-over, as args is only a reference. Arguments of another type
// still reach HandleAdData, as an empty text.
void KVTAdManager::OnLogAdData(const void* /*sender*/, const AdControlEventArgs& args) {
    const auto* data = dynamic_cast<const AdDataEventArgs*>(&args);
    OnMainThread(
        [json = data ? data->json : std::string()](KVTAdManager& m) { m.HandleAdData(json); });
}

// Arguments of another type are ignored, and so is an entry without a key.
void KVTAdManager::OnCrashData(const void* /*sender*/, const AdControlEventArgs& args) {
    const auto* crash = dynamic_cast<const AdCrashDataEventArgs*>(&args);
    if (!crash) return;
    OnMainThread([key = crash->key, value = crash->value](KVTAdManager&) {
        if (!key.empty()) Platform::KVTFirebaseCrashlyticsHandler::SetCustomKey(key, value);
    });
}

// Logs each click to the analytics under Flurry. This is separate from the click handler a
// rewarded request adds for itself, so a click during such a video can reach both.
void KVTAdManager::OnAdClick(const void* /*sender*/, const AdControlEventArgs& args) {
    const auto* click = dynamic_cast<const AdClickEventArgs*>(&args);
    if (!click) return;
    OnMainThread([click = *click](KVTAdManager&) {
        try {
            if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
                Platform::AnalyticsParameters p{{"AdSource", click.adSource},
                                                {"AdNet", click.adNet},
                                                {"Placement", click.placement}};
                analytics->LogEvent(Platform::AnalyticsServices::Flurry, "AdClick", &p);
            }
        } catch (const std::exception& e) {
            KVTLogger::LogException(e);
        }
    });
}

void KVTAdManager::OnBannerAdReady(const void* /*sender*/, const AdControlEventArgs& /*args*/) {
    hasReceivedBannerAd_ = true;
    OnMainThread([](KVTAdManager& m) { m.onBannerAdReady.Trigger(); });
}

// Called by the polling timer and when the app regains focus after an offline start. Online, it
// ends the polling and initialises again from scratch; offline, it makes sure the timer is
// running.
void KVTAdManager::InitializeAdsWithInternetCheck() {
    if (IsInternetAvailable()) {
        // The flag falls before the new start, as InitializeAdParams sets it again if the
        // connection is lost in between.
        initializedWithoutInternet = false;
        StopInternetTimerCheck();
        // Tiers asked for while offline are activated only once the params of the new facade are
        // ready, so this is registered before the new start.
        RegisterOnAdParamsReadyCB(this, "KVTAdManager.ActivatePendingRewardedTiers",
                                  [this] { ActivatePendingRewardedTiers(); });
        InitializeAds(true, true);
        return;
    }
    // Only a timer that has not been started is started, so a call from the running timer itself
    // leaves it alone.
    if (internetCheckIntervalTimer &&
        internetCheckIntervalTimer->currentState() == Timer::KVTTimerBase::States::NotStarted)
        internetCheckIntervalTimer->Start();
}

// Picks up work left from an offline period. A start without internet comes first, since repeating
// it also takes care of the pending tiers; otherwise only those tiers are retried, at once when
// online and by polling when not.
void KVTAdManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) return;
    if (initializedWithoutInternet) {
        InitializeAdsWithInternetCheck();
        return;
    }
    if (pendingNoInternetRewardedTiers.empty()) return;
    if (IsInternetAvailable()) {
        ActivatePendingRewardedTiers();
        return;
    }
    // A poll that already runs is kept; replacing it on each focus would begin its interval anew
    // every time.
    if (internetCheckIntervalTimer &&
        internetCheckIntervalTimer->currentState() == Timer::KVTTimerBase::States::Running)
        return;
    internetCheckIntervalTimer = std::make_shared<Timer::KVTIntervalTimer>(
        POLL_INTERNET_DURATION, [this](Timer::KVTTimerBase&) {
            if (ActivatePendingRewardedTiersWhenInternetIsAvailable()) StopInternetTimerCheck();
        });
    internetCheckIntervalTimer->Start();
}

// The pointer is cleared as well, so the next offline period begins with a fresh timer. Calling it
// without a timer does nothing.
void KVTAdManager::StopInternetTimerCheck() {
    if (internetCheckIntervalTimer) internetCheckIntervalTimer->Stop();
    internetCheckIntervalTimer.reset();
}

// Restores the counters and settings that SaveMyData writes, with each number and date passed
// through kStoredKeys. A missing count reads as 0 and a missing date as MinValue.
void KVTAdManager::LoadMyData(KVTIStorageReader& reader) {
    const auto never = System::DateTime::MinValue();
    lastDayAdsShown = kStoredKeys.ClampDate(
        LAST_DAY_ADS_SHOWN_KEY, reader.GetDateTime(LAST_DAY_ADS_SHOWN_KEY, never), never);
    // The daily count is valid only for its own day. With 12 ads stored for yesterday it starts at
    // 0 and the day becomes today; since the test is for inequality, a stored day in the future
    // resets it as well.
    if (lastDayAdsShown.Date() != KVTDateTime::Today().Date()) {
        lastDayAdsShown = KVTDateTime::Today();
        adsShownToday = 0;
    } else {
        adsShownToday = static_cast<std::uint32_t>(
            kStoredKeys.Clamp(ADS_SHOWN_TODAY_KEY, reader.GetInt(ADS_SHOWN_TODAY_KEY, 0)));
    }
    adsShownLifetime =
        kStoredKeys.Clamp(ADS_SHOWN_LIFETIME_KEY, reader.GetInt(ADS_SHOWN_LIFETIME_KEY, 0));
    interstitialAdsShownLifetime = kStoredKeys.Clamp(
        INTERSTITIAL_ADS_SHOWN_LIFETIME_KEY, reader.GetInt(INTERSTITIAL_ADS_SHOWN_LIFETIME_KEY, 0));
    paidInterstitialAndRVAdsShownLifetime =
        kStoredKeys.Clamp(PAID_INTERSTITIAL_AND_RV_ADS_SHOWN_LIFETIME_KEY,
                          reader.GetInt(PAID_INTERSTITIAL_AND_RV_ADS_SHOWN_LIFETIME_KEY, 0));
    paidInterstitialAdsMigrationComplete =
        reader.GetBool(PAID_INTERSTITIAL_ADS_MIGRATION_COMPLETE_KEY, false);
    // Runs once per install: data without the flag takes the total as the start of the two finer
    // counters. A stored total of 40 gives 40 for both, and the flag, saved with the rest, keeps
    // later loads from overwriting them. It must follow the reads above, whose values it replaces.
    if (!paidInterstitialAdsMigrationComplete) {
        paidInterstitialAdsMigrationComplete = true;
        interstitialAdsShownLifetime = adsShownLifetime;
        paidInterstitialAndRVAdsShownLifetime = adsShownLifetime;
    }
    // With nothing stored, a fresh install starts with demographic ads on and any other with them
    // off. This only sets the member; EnableDemographicAds is what tells the library.
    demoAdsEnabled =
        reader.GetBool(DEMO_ADS_ENABLED, services_.isFreshInstall && services_.isFreshInstall());
    // The member's current value is the default, so a missing key leaves the pause unchanged.
    minAdTimeAfterRV = kStoredKeys.Clamp(MIN_AD_TIME_AFTER_RV_KEY,
                                         reader.GetInt(MIN_AD_TIME_AFTER_RV_KEY, minAdTimeAfterRV));
    lastTimeRVRewarded = kStoredKeys.ClampDate(
        LAST_TIME_REWARDED_KEY, reader.GetDateTime(LAST_TIME_REWARDED_KEY, never), never);
    // A reward time in the future (the clock was set back, or the value was
    // tampered with) would hold back every interstitial until that date.
    if (const auto now = KVTDateTime::UtcNow(); lastTimeRVRewarded > now) {
        KVTLogger::LogWarning(std::string("KVTAdManager: the stored ") + LAST_TIME_REWARDED_KEY +
                              " lies in the future; it is taken as now");
        lastTimeRVRewarded = now;
    }
    rvsWatchedInCurrentGame =
        kStoredKeys.Clamp(RV_WATCHED_IN_CURRENT_GAME, reader.GetInt(RV_WATCHED_IN_CURRENT_GAME, 0));
}

// Must write the same keys that LoadMyData reads. The migration flag belongs to them: without it,
// the next load would overwrite the two finer counters with the total.
void KVTAdManager::SaveMyData(KVTIStorageWriter& writer) {
    writer.SetDateTime(LAST_DAY_ADS_SHOWN_KEY, lastDayAdsShown);
    writer.SetInt(ADS_SHOWN_TODAY_KEY, static_cast<std::int32_t>(adsShownToday));
    writer.SetInt(ADS_SHOWN_LIFETIME_KEY, adsShownLifetime);
    writer.SetInt(INTERSTITIAL_ADS_SHOWN_LIFETIME_KEY, interstitialAdsShownLifetime);
    writer.SetInt(PAID_INTERSTITIAL_AND_RV_ADS_SHOWN_LIFETIME_KEY,
                  paidInterstitialAndRVAdsShownLifetime);
    writer.SetBool(PAID_INTERSTITIAL_ADS_MIGRATION_COMPLETE_KEY,
                   paidInterstitialAdsMigrationComplete);
    writer.SetBool(DEMO_ADS_ENABLED, demoAdsEnabled);
    writer.SetInt(MIN_AD_TIME_AFTER_RV_KEY, minAdTimeAfterRV);
    writer.SetDateTime(LAST_TIME_REWARDED_KEY, lastTimeRVRewarded);
    writer.SetInt(RV_WATCHED_IN_CURRENT_GAME, rvsWatchedInCurrentGame);
}

// The same day test as in LoadMyData, for a session that runs past midnight.
void KVTAdManager::CheckIfDateRolledOver() {
    if (lastDayAdsShown.Date() != KVTDateTime::Today().Date()) {
        adsShownToday = 0;
        lastDayAdsShown = KVTDateTime::Today();
    }
}

// The choice is stored even without a controller, and InitializeAdParams applies it later. Passing
// false only stores it; the library gets no call.
void KVTAdManager::EnableDemographicAds(bool argEnableDemoAds) {
    demoAdsEnabled = argEnableDemoAds;
    if (adController_ && argEnableDemoAds) adController_->allowDemographicAds();
}

void KVTAdManager::SetAdAudioEnabled(bool argIsAdAudioEnabled) {
    if (adController_) adController_->setSound(argIsAdAudioEnabled);
}

// Does nothing unless the designation is CCPA, so the library hears neither an opt-out nor an
// opt-in for other users.
void KVTAdManager::SetCCPAOptOutStatus(bool userOptedOut) {
    if (!adController_ || !services_.userDataRightsDesignation ||
        services_.userDataRightsDesignation() != Designation::CCPA)
        return;
    if (userOptedOut)
        adController_->optOutCCPA();
    else
        adController_->optInCCPA();
}

// A static call that needs no facade, so it can come before InitializeAds.
void KVTAdManager::SetUASource(const std::string& argSource) {
    AdControl::setUASource(argSource);
}

void KVTAdManager::ShowTrackingPopup() {
    AdControl::showTrackingPopup();
}

std::int32_t KVTAdManager::GetTrackingAuthorizationStatus() const {
    return AdControl::getTrackingAuthorizationStatus();
}

void KVTAdManager::RegisterOnTrackingPopupCompleteCB(const void* owner, std::string_view name,
                                                     OnTrackingPopupCompleteCB argCB) {
    // The same owner and name replace the earlier entry instead of adding a second one, and an
    // empty callback just removes it.
    std::erase_if(onTrackingPopupCompleteCB,
                  [&](const PendingCallback& p) { return p.owner == owner && p.name == name; });
    if (argCB) onTrackingPopupCompleteCB.push_back({owner, std::string(name), std::move(argCB)});
}

void KVTAdManager::OnTrackingPopupComplete() {
    // The list is emptied before the callbacks run, so each is called once, and one that registers
    // again during the loop waits for the next popup.
    for (const auto& p : std::exchange(onTrackingPopupCompleteCB, {})) RunGuarded(p.callback);
}

// Works without a manager and then gives "N/A" for its entries. Asking for the id is not a pure
// read: GetQVXID may begin a lookup with timed retries.
KVTAdManager::AdMetaData KVTAdManager::GetAdMetaData() {
    static constexpr const char* NOT_AVAILABLE = "N/A";
    AdMetaData data;
    auto* manager = dynamic_cast<KVTAdManager*>(KVTIAdManager::instance());
    data["Ad Control Version"] = manager ? manager->GetAdControlVersion() : NOT_AVAILABLE;
    // Three cases are kept apart: "N/A" without a manager, the library's text with a controller,
    // and no value at all when only the controller is missing.
    if (manager == nullptr)
        data["Last Ad Networks"] = NOT_AVAILABLE;
    else if (manager->adController_)
        data["Last Ad Networks"] = manager->GetLastAdNets();
    else
        data["Last Ad Networks"] = std::nullopt;
    data["QVID"] = manager ? manager->GetQVXID() : NOT_AVAILABLE;
    auto& events = Platform::Events::QVESManager::instance();
    data["QVES Session ID"] =
        events.isInitialized() ? events.GetQVESSessionID() : std::string(NOT_AVAILABLE);
    return data;
}

// Returns what is known now, which may be empty; the listeners in onQVXIDCached learn of an id
// that arrives later.
std::string KVTAdManager::GetQVXID() {
    if (cachedQVXID.empty()) TryCacheQVXID();
    return cachedQVXID;
}

// Asks the library and, while the id is empty, tries again by timer until the waiting time is used
// up. With an interval of 5 and a maximum of 15, the attempts at 0, 5 and 10 each plan another,
// and the fourth, at 15, gives up.
void KVTAdManager::TryCacheQVXID() {
    cachedQVXID = AdControl::getQVXGlobalID();
    auto tell = [this](const std::string& id) {
        for (const auto& listener : onQVXIDCached) RunGuarded([&] { listener(id); });
    };
    if (!cachedQVXID.empty()) {
        // The flag makes sure the listeners get the real id only once.
        if (!hasCachedQVXID) {
            hasCachedQVXID = true;
            tell(cachedQVXID);
        }
        return;
    }
    if (qvxIDCacheTimeAccumulated >= qvxIDCacheMaxTime) {
        // The listeners are told of the failure with an empty id, and the sum returns to zero so
        // that a later GetQVXID can begin a new round.
        qvxIDCacheTimeAccumulated = 0.0f;
        tell({});
        return;
    }
    if (qvxIDCacheTimer) {
        const auto state = qvxIDCacheTimer->currentState();
        // Calls to GetQVXID during the wait end here, so they neither restart the timer nor add to
        // the waiting time.
        if (state != Timer::KVTTimerBase::States::Stop) return;  // a retry is pending
        qvxIDCacheTimer->SetTime(qvxIDCacheTimerInterval);
        qvxIDCacheTimer->SetTimerState(Timer::KVTTimerBase::States::NotStarted);
    } else {
        qvxIDCacheTimer = std::make_shared<Timer::KVTCountdownTimer>(
            qvxIDCacheTimerInterval, [this](Timer::KVTTimerBase&) { TryCacheQVXID(); });
    }
    // Counts the planned wait, not the measured time, and is added once for each retry.
    qvxIDCacheTimeAccumulated += qvxIDCacheTimerInterval;
    qvxIDCacheTimer->Start();
}

void KVTAdManager::AddQVXIDToCrashlytics(const std::string& id) {
    if (!id.empty()) Platform::KVTFirebaseCrashlyticsHandler::SetCustomKey("QVID", id);
}

// Only a non-empty answer is kept: an early ask, before the library, would
// otherwise hold the empty text for the whole run.
std::string KVTAdManager::GetAdControlVersion() {
    if (!cachedAdControlVersion.empty()) return cachedAdControlVersion;
    std::string version = adController_ ? adController_->getVersion() : std::string();
    if (!version.empty()) cachedAdControlVersion = version;
    return version;
}

// The library is asked once, after the ad params have arrived; whatever it answers, even an empty
// text, is then kept. Before that the cached value is returned. GetDemographicAgeRange works the
// same way with its own flag.
std::string KVTAdManager::GetDemographicGender() {
    if (needsAdControlGenderCheck && adController_ && adParamsReceived()) {
        cachedAdControlGender = adController_->getGender();
        needsAdControlGenderCheck = false;
    }
    return cachedAdControlGender;
}

std::string KVTAdManager::GetDemographicAgeRange() {
    if (needsAdControlAgeCheck && adController_ && adParamsReceived()) {
        cachedAdControlAge = adController_->getAgeRange();
        needsAdControlAgeCheck = false;
    }
    return cachedAdControlAge;
}

std::string KVTAdManager::GetLastAdNets() const {
    return adController_ ? adController_->getLastAdNets() : std::string();
}
std::string KVTAdManager::GetCachedAdInfo() const {
    return adController_ ? adController_->getCachedAdInfo() : std::string();
}
// The value noted when the last video started goes first, which is how the house video keeps its
// own name. Only an empty field falls back to the library, and without a controller the answer
// stays empty.
std::string KVTAdManager::lastRewardedAdNetwork() const {
    if (!lastRewardedAdNetwork_.empty() || !adController_) return lastRewardedAdNetwork_;
    return adController_->getLastRewardedAdNetworkName();
}
std::string KVTAdManager::lastRewardedAdSource() const {
    if (!lastRewardedAdSource_.empty() || !adController_) return lastRewardedAdSource_;
    return adController_->getLastRewardedAdSourceName();
}

// True only when the country is on the list and the device is offline. An empty list or a missing
// country source means no restriction, and the connection is checked last, for listed countries
// only.
bool KVTAdManager::ShouldShowNoInternetRestriction() const {
    if (noInternetRestrictedCountryCodes.empty() || !countryCode) return false;
    const std::string code = countryCode();
    return std::find(noInternetRestrictedCountryCodes.begin(),
                     noInternetRestrictedCountryCodes.end(),
                     code) != noInternetRestrictedCountryCodes.end() &&
           !IsInternetAvailable();
}

// Passing true demands a controller, and ShowBannerAd relies on that when it uses adController_
// without a check of its own. Without a sponsored ad manager nothing else blocks banners.
bool KVTAdManager::AreBannerAdsEnabled() const {
    const auto* sponsored = KVTISponsoredAdManager::instance();
    return AreAdsEnabled(true) && !(sponsored && sponsored->ShouldBannerAdsBeDisabled());
}

void KVTAdManager::ShowBannerAd(BannerAdPosition argPosition) {
    if (AreBannerAdsEnabled() && IsInternetAvailable())
        adController_->showBanner(
            static_cast<Quorvant::Engine::AdControl2::QVBannerAdPosition>(argPosition));
}

void KVTAdManager::DismissBannerAd() {
    // Cleared even without a controller, so the flag speaks only of banners that arrived since the
    // last dismissal.
    hasReceivedBannerAd_ = false;
    if (adController_) adController_->clearBanner();
}

std::int32_t KVTAdManager::GetBannerAdHeight() const {
    const auto* ui = UI::KVTIUIManager::instance();
    // Without a UI manager the phone height is used.
    return ui && ui->isTablet() ? BANNER_AD_HEIGHT_TABLET : BANNER_AD_HEIGHT_PHONE;
}

}  // namespace KVT::Common
