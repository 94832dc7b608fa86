/*
 * Stands in for a real ad client so that the facade can forward its calls without checking for a
 * missing library. The facade ends up with it on platforms other than Android, when no client
 * maker or bridge is set, and when the real client throws while starting. Its answers are
 * constants or the caller's own arguments, so no call changes its state and no order of calls
 * matters.
 */
#pragma once
// The client where there is no ad library: it does nothing, never calls its
// listener, and answers every query with a neutral value (the caller's
// default for the ad params).
#include "services/adcontrol/IAdControl2Client.h"
#include "services/adcontrol/IAdControl2Listener.h"

namespace Quorvant::Engine::AdControl2 {

// Final and without state beyond the listener pointer. Tests recognise the fallback by a
// dynamic_cast to this type, so a real client must not derive from it.
class InactiveClient final : public IAdControl2Client {
public:
    // Accepts the listener as the other clients do, but only stores it. A null pointer does no
    // harm here, since nothing in this class dereferences it.
    explicit InactiveClient(IAdControl2Listener* listener) : listener_(listener) {}
    // False from the display calls means that no ad was started, and no dismissed or rewarded
    // callback will follow. A caller that pauses the game for an ad must not wait for one after
    // this answer.
    bool displayAd() override { return false; }
    bool displayAdTime(std::int32_t) override { return false; }
    bool displayAd2() override { return false; }
    bool displayAd(const std::string&) override { return false; }
    bool displayAdTime(std::int32_t, const std::string&) override { return false; }
    bool displayAd2(const std::string&) override { return false; }
    bool displayRewardedAd() override { return false; }
    bool displayRewardedAdWithTierName(const std::string&) override { return false; }
    bool displayRewardedAd(const std::string&) override { return false; }
    bool displayRewardedAdWithTierName(const std::string&, const std::string&) override {
        return false;
    }
    void activateRewardedAd() override {}
    void activateRewardedAdWithTierName(const std::string&) override {}
    void revokeConsent() override {}
    void setUserEmail(const std::string&) override {}
    std::string getLastRewardedAdNetworkName() override { return {}; }
    std::string getLastRewardedAdSourceName() override { return {}; }
    bool getLastRewardedAdClicked() override { return false; }
    std::string getLastDisplayAdNetworkName() override { return {}; }
    bool isRewardedAdAvailable() override { return false; }
    bool isRewardedAdAvailableWithTierName(const std::string&) override { return false; }
    std::string getRewardTierNames() override { return {}; }
    std::string getLastAdNets() override { return {}; }
    // The facade appends its own product name and version after a dash, so with this empty text
    // the full version starts with the dash.
    std::string getVersion() override { return {}; }
    // Returning the caller's default keeps the game on its built-in settings: getAdparamInt with a
    // default of 7 answers 7.
    std::string getAdparamString(const std::string&, const std::string& d) override { return d; }
    std::int32_t getAdparamInt(const std::string&, std::int32_t d) override { return d; }
    bool getAdparamBool(const std::string&, bool d) override { return d; }
    void setSound(bool) override {}
    std::string getAdparamArray(const std::string&, const std::string& d) override { return d; }
    void setLogging(bool) override {}
    std::string getCachedAdInfo() override { return {}; }
    void setAdParamsTimeout(std::int32_t) override {}
    bool isAdDisplaying() override { return false; }
    bool isTimeForAd() override { return false; }
    void disableInternalAds() override {}
    void restoreInternalAds() override {}
    std::string getGender() override { return {}; }
    std::string getAgeRange() override { return {}; }
    void showBanner(QVBannerAdPosition) override {}
    void showBanner(std::int32_t, std::int32_t) override {}
    void showBanner(QVBannerAdPosition, const std::string&) override {}
    void showBanner(std::int32_t, std::int32_t, const std::string&) override {}
    void clearBanner() override {}
    void allowDemographicAds() override {}
    void hideVolumeControl(bool) override {}
    std::string getSourceNames() override { return {}; }
    bool requestAdFromSource(const std::string&) override { return false; }
    bool displayAdFromSource(const std::string&) override { return false; }
    std::string getAdSourceInfo(const std::string&) override { return {}; }
    void requestNativeAd() override {}
    void requestNativeAd(const std::string&) override {}
    // Stays empty however often a native ad was requested, so a caller that polls for one needs
    // its own way to stop.
    std::optional<NativeAd> displayNativeAd() override { return std::nullopt; }
    void nativeDisplayAdFinished() override {}
    void nativeAdClick() override {}
    void nativeAdPrivacyClick() override {}
    // No error is reported even though no ads can be shown, so the absence of an error does not
    // mean that ads work.
    std::optional<std::string> getAdControlError() override { return std::nullopt; }
    void optOutCCPA() override {}
    void optInCCPA() override {}
    void setBannerRefreshTime(std::int32_t) override {}
    std::int32_t getTotalAdsDisplayed() override { return 0; }
    std::int32_t getTotalAdsDisplayedByType(std::int32_t) override { return 0; }
    double getTotalAdsRevenue() override { return 0.0; }
    double getTotalAdsRevenueByType(std::int32_t) override { return 0.0; }
    bool isInterstitialReady() override { return false; }
    bool displayOfferwall() override { return false; }
    bool isOfferwallAvailable() override { return false; }
    bool displayInternalRewardedAd() override { return false; }
    void verifyMAXMediation() override {}
    std::int32_t getMinAdTime() override { return 0; }
    // Zero here does not mean that an ad is due, because isTimeForAd stays false.
    std::int32_t getTimeTillNextAd() override { return 0; }
    IAdControl2Listener* listener() const { return listener_; }

private:
    // Not owned: this class never deletes it.
    IAdControl2Listener* listener_;
};

}  // namespace Quorvant::Engine::AdControl2
