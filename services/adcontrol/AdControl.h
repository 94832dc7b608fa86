/*
 * Wraps the ad library behind a thin facade. Calls run inward: each forwarding method hands its
 * arguments to the shared client on the caller's thread and returns the client's answer as it
 * stands. Callbacks run outward: the client reaches the facade through the listener interface, and
 * a Fire method turns a callback into an event on that facade. The forwarders use the client
 * without checking for one, so a facade with a live client has to exist first; the static calls
 * near the end need no facade object.
 */
#pragma once
// The app's only door to the native ad library. Every operation goes to the
// one current client (a static shared by every facade object; each
// construction replaces it), and the client's callbacks become the events
// below, raised on whatever thread the client calls back on: subscribers move
// their work to the main thread themselves. Nothing is caught here.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services/adcontrol/AdControlEvent.h"
#include "services/adcontrol/IAdControl2Client.h"
#include "services/adcontrol/IAdControl2Listener.h"

namespace Quorvant::Engine::AdControl2 {

// The listener base is private, so outside code cannot treat a facade as a listener or call its
// Fire methods by accident. Only listener() hands that view out.
class AdControl : private IAdControl2Listener {
public:
    // Joined to the engine's name by getVersion(), so a change here shows up in the version text
    // that callers read.
    static constexpr const char* PackageVersion = "3.0.3.1151";
    // The engine's name in the version text.
    static constexpr const char* EngineProductName = "RummyEngine";

    // The short form passes false for test. The flags are positional bools: with four arguments
    // the third is consent, with five the third is test, so adding or dropping one shifts the
    // meaning of the rest without a compile error.
    AdControl(const std::string& paramsName, AdControlPlatforms platform, bool consent, bool gdpr)
        : AdControl(paramsName, platform, false, consent, gdpr) {}
    AdControl(const std::string& paramsName, AdControlPlatforms platform, bool test, bool consent,
              bool gdpr);
    // The newest facade takes its client with it: the client's thread ends
    // (its pending callbacks delivered) before this object's events go.
    ~AdControl() override;
    // A copy would have its own events but no client calling back to it, as the client knows one
    // listener address. Copying and assigning are therefore ruled out.
    AdControl(const AdControl&) = delete;
    AdControl& operator=(const AdControl&) = delete;

    // Every event starts with one shared handler that does nothing, so a
    // raise never meets an empty list.
    static AdControlEvent trackingPopupComplete;
    // These belong to one facade, unlike the static event above. A client calls back the facade it
    // was built for, so after a new facade is constructed, handlers have to be added to the new
    // one to hear the new client.
    AdControlEvent adDismissed, adRewarded, firstInterstitialLoaded, adBannerReady, adParamsReady,
        adDisplayTimeout, adCrashData, logAdData, logEvent, adClick, requestError, offerwallCredits,
        requestSuccess;

    // The client's version, "-", the engine's name and the facade's version.
    std::string getVersion() {
        // There is no separator between the engine's name and the facade's version: a client
        // version of 1.2 gives 1.2-RummyEngine3.0.3.1151. The chain has to begin with the client's
        // std::string, since two character pointers cannot be joined with +.
        return adc->getVersion() + "-" + EngineProductName + PackageVersion;
    }
    // The display calls return the client's bool at once; what happens to the ad afterwards
    // arrives through the events, on the client's thread.
    bool displayAd() { return adc->displayAd(); }
    bool displayAdTime(std::int32_t secs) { return adc->displayAdTime(secs); }
    bool displayAd2() { return adc->displayAd2(); }
    bool displayAd(const std::string& placement) { return adc->displayAd(placement); }
    bool displayAdTime(std::int32_t secs, const std::string& placement) {
        return adc->displayAdTime(secs, placement);
    }
    bool displayAd2(const std::string& placement) { return adc->displayAd2(placement); }
    bool displayRewardedAd() { return adc->displayRewardedAd(); }
    bool displayRewardedAdWithTierName(const std::string& tierName) {
        return adc->displayRewardedAdWithTierName(tierName);
    }
    bool displayRewardedAd(const std::string& placement) {
        return adc->displayRewardedAd(placement);
    }
    bool displayRewardedAdWithTierName(const std::string& tierName, const std::string& placement) {
        return adc->displayRewardedAdWithTierName(tierName, placement);
    }
    void activateRewardedAd() { adc->activateRewardedAd(); }
    // The overload without a tier and this one go to differently named client methods, so a new
    // client has to implement both.
    void activateRewardedAd(const std::string& tierName) {
        adc->activateRewardedAdWithTierName(tierName);
    }
    void revokeConsent() { adc->revokeConsent(); }
    void setUserEmail(const std::string& email) { adc->setUserEmail(email); }
    std::string getLastRewardedAdNetworkName() { return adc->getLastRewardedAdNetworkName(); }
    std::string getLastRewardedAdSourceName() { return adc->getLastRewardedAdSourceName(); }
    bool getLastRewardedAdClicked() { return adc->getLastRewardedAdClicked(); }
    std::string getLastDisplayAdNetworkName() { return adc->getLastDisplayAdNetworkName(); }
    bool isRewardedAdAvailable() { return adc->isRewardedAdAvailable(); }
    bool isRewardedAdAvailableWithTierName(const std::string& tierName) {
        return adc->isRewardedAdAvailableWithTierName(tierName);
    }
    std::string getRewardTierNames() { return adc->getRewardTierNames(); }
    std::string getLastAdNets() { return adc->getLastAdNets(); }
    // The default travels with the key to the client, which decides when to use it; the facade
    // does not look at the answer.
    std::string getAdparamString(const std::string& key, const std::string& defaultValue) {
        return adc->getAdparamString(key, defaultValue);
    }
    std::int32_t getAdparamInt(const std::string& key, std::int32_t defaultValue) {
        return adc->getAdparamInt(key, defaultValue);
    }
    bool getAdparamBool(const std::string& key, bool defaultValue) {
        return adc->getAdparamBool(key, defaultValue);
    }
    void setSound(bool sound) { adc->setSound(sound); }
    std::string getAdparamArray(const std::string& key, const std::string& defaultValue) {
        return adc->getAdparamArray(key, defaultValue);
    }
    void setLogging(bool log) {
        // Unlike the other forwarders, this one does nothing when there is no current client, so
        // the logging choice is then dropped and not kept for a later client.
        if (adc) adc->setLogging(log);
    }
    std::string getCachedAdInfo() { return adc->getCachedAdInfo(); }
    void setAdParamsTimeout(std::int32_t timeout) { adc->setAdParamsTimeout(timeout); }
    bool isAdDisplaying() { return adc->isAdDisplaying(); }
    bool isTimeForAd() { return adc->isTimeForAd(); }
    void disableInternalAds() { adc->disableInternalAds(); }
    void restoreInternalAds() { adc->restoreInternalAds(); }
    std::string getGender() { return adc->getGender(); }
    std::string getAgeRange() { return adc->getAgeRange(); }
    // The position is a scoped enum, which does not convert to a number by itself, so this
    // overload cannot be confused with the x and y one.
    void showBanner(QVBannerAdPosition position) { adc->showBanner(position); }
    void showBanner(std::int32_t x, std::int32_t y) { adc->showBanner(x, y); }
    void showBanner(QVBannerAdPosition position, const std::string& placement) {
        adc->showBanner(position, placement);
    }
    void showBanner(std::int32_t x, std::int32_t y, const std::string& placement) {
        adc->showBanner(x, y, placement);
    }
    void clearBanner() { adc->clearBanner(); }
    void allowDemographicAds() { adc->allowDemographicAds(); }
    void hideVolumeControl(bool hide) { adc->hideVolumeControl(hide); }
    std::string getSourceNames() { return adc->getSourceNames(); }
    bool requestAdFromSource(const std::string& source) { return adc->requestAdFromSource(source); }
    bool displayAdFromSource(const std::string& source) { return adc->displayAdFromSource(source); }
    std::string getAdSourceInfo(const std::string& source) { return adc->getAdSourceInfo(source); }
    void requestNativeAd() { adc->requestNativeAd(); }
    void requestNativeAd(const std::string& placement) { adc->requestNativeAd(placement); }
    // An empty result means there is no native ad to show yet; the caller asks again later.
    std::optional<NativeAd> displayNativeAd() { return adc->displayNativeAd(); }
    // The record is ignored here and in the two click calls below: the client method takes no ad,
    // so the call applies to whichever native ad the library is holding, not to the one passed in.
    void nativeDisplayFinished(const NativeAd&) { adc->nativeDisplayAdFinished(); }
    void nativeAdClick(const NativeAd&) { adc->nativeAdClick(); }
    void nativeAdPrivacyClick(const NativeAd&) { adc->nativeAdPrivacyClick(); }
    std::optional<std::string> getAdControlError() { return adc->getAdControlError(); }
    void optOutCCPA() { adc->optOutCCPA(); }
    void optInCCPA() { adc->optInCCPA(); }
    void setBannerRefreshTime(std::int32_t interval) { adc->setBannerRefreshTime(interval); }
    std::int32_t getTotalAdsDisplayed() { return adc->getTotalAdsDisplayed(); }
    // The type is a bare number passed through unchecked; the Android client knows 0 to 3 and
    // answers zero for others.
    std::int32_t getTotalAdsDisplayedByType(std::int32_t adType) {
        return adc->getTotalAdsDisplayedByType(adType);
    }
    double getTotalAdsRevenue() { return adc->getTotalAdsRevenue(); }
    double getTotalAdsRevenueByType(std::int32_t adType) {
        return adc->getTotalAdsRevenueByType(adType);
    }
    bool isInterstitialReady() { return adc->isInterstitialReady(); }
    bool displayOfferwall() { return adc->displayOfferwall(); }
    bool isOfferwallAvailable() { return adc->isOfferwallAvailable(); }
    bool displayInternalRewardedAd() { return adc->displayInternalRewardedAd(); }
    void verifyMAXMediation() { adc->verifyMAXMediation(); }
    std::int32_t getMinAdTime() { return adc->getMinAdTime(); }
    std::int32_t getTimeTillNextAd() { return adc->getTimeTillNextAd(); }

    static std::string getQVXGlobalID();
    static void setUASource(const std::string& source);
    static std::int32_t getTrackingAuthorizationStatus() { return 3; }
    // Has no effect and does not raise trackingPopupComplete; code waiting for that event depends
    // on fireTrackingPopupComplete.
    static void showTrackingPopup() {}
    static void registerForAdNetworkAttribution() {}
    static void updateConversionValue(std::int32_t) {}
    static void fireTrackingPopupComplete() {
        // The sender is null because no facade is involved, so a handler must not use it as one.
        trackingPopupComplete.Raise(nullptr, AdControlEventArgs::Empty());
    }

    // The current client (for the composition and tests).
    static IAdControl2Client* client() { return adc.get(); }
    // The conversion to the private base is allowed here because it happens inside the class.
    IAdControl2Listener& listener() { return *this; }

private:
    // The overrides are private, yet the client can call them: it holds an IAdControl2Listener
    // pointer, and access is checked against that type.
    void FireAdDismissed() override;
    void FireFirstInterstitialLoaded() override;
    void FireAdRewarded(std::int32_t errCode) override;
    void FireAdBannerReady() override;
    void FireAdParamsReady() override;
    void FireAdDisplayTimeout() override {}
    // The value comes before the key, as in AdCrashDataEventArgs. Both are strings, so swapping
    // them would still compile.
    void FireAdCrashData(const std::string& value, const std::string& key) override;
    void FireLogAdData(const std::string& json) override;
    void FireLogEvent(const std::string& eventName, const std::string& json) override;
    void FireAdClick(const std::string& adSource, const std::string& adNet,
                     const std::string& placement) override;
    void FireRequestError() override;
    void FireRequestSuccess() override;
    void FireOfferwallCredits(std::int32_t credits, std::int32_t totalCredits) override;

    // Sole owner of the client. A pointer taken from client() dangles once another facade is
    // constructed or the newest one is destroyed.
    static std::unique_ptr<IAdControl2Client> adc;
    static const AdControl* owner_;  // the facade the current client calls back
};

}  // namespace Quorvant::Engine::AdControl2
