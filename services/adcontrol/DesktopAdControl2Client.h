/*
 * Declares a client that answers the ad interface from local settings and its own records. Display
 * calls go through the private Present, whose end reaches OnAdEnded, which queues callbacks with
 * Post for the thread in Run. Operations with no desktop counterpart are answered inline with a
 * fixed value or do nothing, and placement arguments are dropped in favour of the plain overload.
 * Callers may use it from several threads' worth of callbacks only through the locks below, so new
 * state belongs under one of the two mutexes.
 */
#pragma once
// The ad library's stand-in on a desktop. It reads its ad params from a JSON
// file on a worker thread and reports them ready; an interstitial or a video
// "plays" through the presenter (a full-screen view with a countdown; a video
// can be skipped) and is then reported dismissed or rewarded; banners fill
// the presenter's strip. Like the real library it calls its listener on its
// own thread. The pause between interstitials runs on the app clock it is
// given, so a driven run is the same every time. Destroying the client
// delivers the callbacks still queued and joins the thread.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "foundations/core/KVTAliveToken.h"
#include "services/adcontrol/DesktopAdParams.h"
#include "services/adcontrol/IAdControl2Client.h"
#include "services/adcontrol/IAdControl2Listener.h"
#include "services/adcontrol/IDesktopAdPresenter.h"

namespace Quorvant::Engine::AdControl2 {

class DesktopAdControl2Client final : public IAdControl2Client {
public:
    using Clock = std::function<double()>;  // seconds on the app clock

    // Neither pointer is owned. The listener must not be null and must outlive the client, because
    // the destructor still delivers queued callbacks to it. The presenter may be null: ads are
    // then refused and banners do nothing.
    DesktopAdControl2Client(IAdControl2Listener* listener, std::string paramsFilePath,
                            IDesktopAdPresenter* presenter, Clock clock);
    ~DesktopAdControl2Client() override;
    // The running thread and the queued jobs hold this, so a copy could not take them over.
    DesktopAdControl2Client(const DesktopAdControl2Client&) = delete;
    DesktopAdControl2Client& operator=(const DesktopAdControl2Client&) = delete;

    bool displayAd() override;
    bool displayAdTime(std::int32_t secs) override;
    bool displayAd2() override { return displayAd(); }
    bool displayAd(const std::string&) override { return displayAd(); }
    bool displayAdTime(std::int32_t secs, const std::string&) override {
        return displayAdTime(secs);
    }
    bool displayAd2(const std::string&) override { return displayAd(); }
    bool displayRewardedAd() override;
    bool displayRewardedAdWithTierName(const std::string& tierName) override;
    bool displayRewardedAd(const std::string&) override { return displayRewardedAd(); }
    bool displayRewardedAdWithTierName(const std::string& tierName, const std::string&) override {
        return displayRewardedAdWithTierName(tierName);
    }
    void activateRewardedAd() override;
    void activateRewardedAdWithTierName(const std::string& tierName) override;
    void revokeConsent() override {}
    void setUserEmail(const std::string&) override {}
    std::string getLastRewardedAdNetworkName() override;
    std::string getLastRewardedAdSourceName() override;
    bool getLastRewardedAdClicked() override { return false; }
    std::string getLastDisplayAdNetworkName() override;
    bool isRewardedAdAvailable() override;
    bool isRewardedAdAvailableWithTierName(const std::string& tierName) override;
    std::string getRewardTierNames() override;
    std::string getLastAdNets() override;
    std::string getVersion() override { return "desktop-1.0"; }
    std::string getAdparamString(const std::string& key, const std::string& defaultValue) override;
    std::int32_t getAdparamInt(const std::string& key, std::int32_t defaultValue) override;
    bool getAdparamBool(const std::string& key, bool defaultValue) override;
    // Remembered for soundEnabled; the request Present builds does not carry it.
    void setSound(bool sound) override { sound_ = sound; }
    std::string getAdparamArray(const std::string& key, const std::string& defaultValue) override;
    void setLogging(bool) override {}
    std::string getCachedAdInfo() override { return "{}"; }
    void setAdParamsTimeout(std::int32_t) override {}
    // True from just before the presenter is asked until it refuses or reports the end, so it can
    // already be false while the dismissal callback is still queued.
    bool isAdDisplaying() override { return displaying_.load(); }
    bool isTimeForAd() override;
    void disableInternalAds() override { internalAds_ = false; }
    void restoreInternalAds() override { internalAds_ = true; }
    std::string getGender() override { return {}; }
    std::string getAgeRange() override { return {}; }
    void showBanner(QVBannerAdPosition position) override;
    // Pixel coordinates are ignored: the presenter takes a QVBannerAdPosition, so these overloads
    // settle on the bottom centre.
    void showBanner(std::int32_t, std::int32_t) override {
        showBanner(QVBannerAdPosition::BottomCenter);
    }
    void showBanner(QVBannerAdPosition position, const std::string&) override {
        showBanner(position);
    }
    void showBanner(std::int32_t, std::int32_t, const std::string&) override {
        showBanner(QVBannerAdPosition::BottomCenter);
    }
    void clearBanner() override;
    void allowDemographicAds() override { demographic_ = true; }
    void hideVolumeControl(bool) override {}
    std::string getSourceNames() override { return {}; }
    bool requestAdFromSource(const std::string&) override { return false; }
    bool displayAdFromSource(const std::string&) override { return false; }
    std::string getAdSourceInfo(const std::string&) override { return {}; }
    void requestNativeAd() override {}
    void requestNativeAd(const std::string&) override {}
    std::optional<NativeAd> displayNativeAd() override { return std::nullopt; }
    void nativeDisplayAdFinished() override {}
    void nativeAdClick() override {}
    void nativeAdPrivacyClick() override {}
    std::optional<std::string> getAdControlError() override { return std::nullopt; }
    void optOutCCPA() override { ccpaOptedOut_ = true; }
    void optInCCPA() override { ccpaOptedOut_ = false; }
    void setBannerRefreshTime(std::int32_t) override {}
    std::int32_t getTotalAdsDisplayed() override { return totalDisplayed_; }
    std::int32_t getTotalAdsDisplayedByType(std::int32_t adType) override;
    double getTotalAdsRevenue() override { return 0.0; }
    double getTotalAdsRevenueByType(std::int32_t) override { return 0.0; }
    // There is no loading step here, so ready means switched on and past the pause.
    bool isInterstitialReady() override { return isTimeForAd(); }
    bool displayOfferwall() override { return false; }
    bool isOfferwallAvailable() override { return false; }
    bool displayInternalRewardedAd() override;
    void verifyMAXMediation() override {}
    std::int32_t getMinAdTime() override;
    std::int32_t getTimeTillNextAd() override;

    // Waits until the worker has delivered everything queued so far.
    void WaitForIdle();
    bool soundEnabled() const { return sound_; }
    bool demographicAllowed() const { return demographic_; }
    bool ccpaOptedOut() const { return ccpaOptedOut_; }

    static constexpr const char* HOUSE_VIDEO_NETWORK = "InternalVideo";

private:
    // Must be called without paramsMutex_, which it takes itself. False means that nothing was
    // shown or counted.
    bool Present(DesktopAdKind kind, const std::string& tier);
    void OnAdEnded(DesktopAdKind kind, DesktopAdOutcome outcome, std::string adDataJson);
    void Post(std::function<void()> job);
    void Run();
    void LoadParams();
    // The template is defined in the .cpp file, so it can be used there but not from other
    // sources.
    template <typename Result, typename Read>
    Result Lookup(const std::string& key, Result defaultValue, DesktopAdParams::Value::Kind kind,
                  Read read);

    IAdControl2Listener* listener_;
    // A ready call still waiting for the next frame when the client goes is
    // not made.
    KVT::Common::KVTAliveToken alive_;
    std::string paramsFilePath_;
    IDesktopAdPresenter* presenter_;
    Clock clock_;

    // Guards data_, wrongKindLogged_, activatedTiers_ and the last-network strings. It is not
    // recursive, so a method that calls another locking method has to release it first.
    mutable std::mutex paramsMutex_;
    DesktopAdParams data_;
    std::set<std::string, std::less<>> wrongKindLogged_;

    // Holds the construction time until the first interstitial is shown, so with a 30 s pause and
    // a start at 0 isTimeForAd turns true at 30.
    std::optional<double> lastInterstitialAt_;
    // Names are stored whether or not they are configured; the list is checked when availability
    // is asked.
    std::set<std::string, std::less<>> activatedTiers_;
    std::string lastDisplayNetwork_, lastRewardedNetwork_, lastRewardedSource_, lastAdNets_;
    // The total is the sum of the other two, house videos being counted as rewarded.
    std::int32_t totalDisplayed_ = 0, interstitialsDisplayed_ = 0, rewardedDisplayed_ = 0;
    // Atomic because it is read and written without either mutex.
    std::atomic<bool> displaying_{false};
    bool sound_ = true, demographic_ = false, ccpaOptedOut_ = false, internalAds_ = true;

    // Guards queue_, stopping_ and busy_, and is released while a job runs.
    std::mutex queueMutex_;
    std::condition_variable queueChanged_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    bool busy_ = false;
    // Joined in the destructor's body, before the members its jobs use are destroyed.
    std::thread worker_;
};

}  // namespace Quorvant::Engine::AdControl2
