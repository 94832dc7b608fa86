/*
 * Declares the calls that the ad facade makes on whichever client was chosen for it, so that
 * callers work the same way with or without an ad library. What is known at once comes back as a
 * return value, while later happenings such as a dismissal or a reward arrive through
 * IAdControl2Listener, which clients are given when they are built. Everything but the destructor
 * is pure virtual, so an operation added here must also be added to InactiveClient and the other
 * clients, or they become abstract and can no longer be created.
 */
#pragma once
// A client of the native ad library: the Android library through the bridge,
// the desktop stand-in, or the inactive client. The operations are the
// library's, in its order; a text the library leaves unset reads as empty,
// except the error text, which is absent when there is none.
#include <cstdint>
#include <optional>
#include <string>

#include "services/adcontrol/AdControlEventArgs.h"

namespace Quorvant::Engine::AdControl2 {

class IAdControl2Client {
public:
    // The factory's makers hand clients over as a unique_ptr to this type, so deleting through the
    // base must reach the real client's destructor.
    virtual ~IAdControl2Client() = default;
    virtual bool displayAd() = 0;
    virtual bool displayAdTime(std::int32_t secs) = 0;
    // On Android this sends the same native call as displayAd, both with and without a placement.
    virtual bool displayAd2() = 0;
    virtual bool displayAd(const std::string& placement) = 0;
    virtual bool displayAdTime(std::int32_t secs, const std::string& placement) = 0;
    virtual bool displayAd2(const std::string& placement) = 0;
    virtual bool displayRewardedAd() = 0;
    virtual bool displayRewardedAdWithTierName(const std::string& tierName) = 0;
    virtual bool displayRewardedAd(const std::string& placement) = 0;
    virtual bool displayRewardedAdWithTierName(const std::string& tierName,
                                               const std::string& placement) = 0;
    virtual void activateRewardedAd() = 0;
    virtual void activateRewardedAdWithTierName(const std::string& tierName) = 0;
    virtual void revokeConsent() = 0;
    virtual void setUserEmail(const std::string& email) = 0;
    virtual std::string getLastRewardedAdNetworkName() = 0;
    virtual std::string getLastRewardedAdSourceName() = 0;
    virtual bool getLastRewardedAdClicked() = 0;
    virtual std::string getLastDisplayAdNetworkName() = 0;
    virtual bool isRewardedAdAvailable() = 0;
    virtual bool isRewardedAdAvailableWithTierName(const std::string& tierName) = 0;
    virtual std::string getRewardTierNames() = 0;
    virtual std::string getLastAdNets() = 0;
    virtual std::string getVersion() = 0;
    // The default also covers an answer of the wrong kind: on Android, a number 5 returned for a
    // text key gives the caller its own default back.
    virtual std::string getAdparamString(const std::string& key,
                                         const std::string& defaultValue) = 0;
    virtual std::int32_t getAdparamInt(const std::string& key, std::int32_t defaultValue) = 0;
    virtual bool getAdparamBool(const std::string& key, bool defaultValue) = 0;
    virtual void setSound(bool sound) = 0;
    virtual std::string getAdparamArray(const std::string& key,
                                        const std::string& defaultValue) = 0;
    virtual void setLogging(bool log) = 0;
    virtual std::string getCachedAdInfo() = 0;
    virtual void setAdParamsTimeout(std::int32_t timeout) = 0;
    virtual bool isAdDisplaying() = 0;
    virtual bool isTimeForAd() = 0;
    virtual void disableInternalAds() = 0;
    virtual void restoreInternalAds() = 0;
    virtual std::string getGender() = 0;
    virtual std::string getAgeRange() = 0;
    virtual void showBanner(QVBannerAdPosition position) = 0;
    // On Android this form takes two native calls, first switching on exact positioning and then
    // showing the banner at x and y.
    virtual void showBanner(std::int32_t x, std::int32_t y) = 0;
    virtual void showBanner(QVBannerAdPosition position, const std::string& placement) = 0;
    virtual void showBanner(std::int32_t x, std::int32_t y, const std::string& placement) = 0;
    virtual void clearBanner() = 0;
    virtual void allowDemographicAds() = 0;
    virtual void hideVolumeControl(bool hide) = 0;
    virtual std::string getSourceNames() = 0;
    virtual bool requestAdFromSource(const std::string& source) = 0;
    virtual bool displayAdFromSource(const std::string& source) = 0;
    virtual std::string getAdSourceInfo(const std::string& source) = 0;
    virtual void requestNativeAd() = 0;
    virtual void requestNativeAd(const std::string& placement) = 0;
    // Empty until a native ad is ready, so callers request one first and ask again later. On
    // Android, asking after a failed load also requests a new ad.
    virtual std::optional<NativeAd> displayNativeAd() = 0;
    virtual void nativeDisplayAdFinished() = 0;
    virtual void nativeAdClick() = 0;
    virtual void nativeAdPrivacyClick() = 0;
    virtual std::optional<std::string> getAdControlError() = 0;
    virtual void optOutCCPA() = 0;
    virtual void optInCCPA() = 0;
    virtual void setBannerRefreshTime(std::int32_t interval) = 0;
    virtual std::int32_t getTotalAdsDisplayed() = 0;
    // The type is an index that the Android client turns into a library constant: 1 is REWARDED
    // and 3 is NATIVE, while 4 and -1 are out of range and give 0 without a native call.
    virtual std::int32_t getTotalAdsDisplayedByType(std::int32_t adType) = 0;
    virtual double getTotalAdsRevenue() = 0;
    virtual double getTotalAdsRevenueByType(std::int32_t adType) = 0;
    virtual bool isInterstitialReady() = 0;
    virtual bool displayOfferwall() = 0;
    virtual bool isOfferwallAvailable() = 0;
    virtual bool displayInternalRewardedAd() = 0;
    virtual void verifyMAXMediation() = 0;
    virtual std::int32_t getMinAdTime() = 0;
    virtual std::int32_t getTimeTillNextAd() = 0;
};

}  // namespace Quorvant::Engine::AdControl2
