/*
 * Declares the forwarding client: static helpers that need no client instance, one override per
 * operation of the ad interface, and a small private layer the calls share. An override hands its
 * arguments to the bridge as KVTAndroidValue objects together with the expected result kind, and
 * the answer comes back as a plain C++ type. The state is a reference to the bridge and the handle
 * of the ad-control object, so ad params, counters and timing are not held in this class.
 */
#pragma once
// The ad library's client on an Android device: every operation is one call
// by name on the library's ad-control object through the Android bridge,
// and the library's callbacks come back through a listener proxy that
// forwards them, on the library's thread, to the facade. Nothing is caught:
// a missing class or method reaches the caller.
#include <memory>

#include "platform/android/KVTIAndroidCallBridge.h"
#include "services/adcontrol/IAdControl2Client.h"
#include "services/adcontrol/IAdControl2Listener.h"

namespace Quorvant::Engine::AdControl2 {

// A pure method added to IAdControl2Client has to be implemented both here and in
// DesktopAdControl2Client before either can be instantiated. The override marks turn a changed
// signature in the interface into a compile error instead of a silent new overload.
class AndroidAdControl2Client final : public IAdControl2Client {
public:
    using Bridge = KVT::Platform::Android::KVTIAndroidCallBridge;
    using KVTAndroidKind = KVT::Platform::Android::KVTAndroidKind;
    using KVTAndroidValue = KVT::Platform::Android::KVTAndroidValue;
    using KVTAndroidObject = KVT::Platform::Android::KVTAndroidObject;

    // These names are resolved at run time. Renaming or moving a class on the Java side still
    // compiles here and fails at the first call that needs it, so both sides must change together.
    static constexpr const char* AD_CONTROL_CLASS = "com.quorvant.advertising.EngineAdControl";
    static constexpr const char* AD_CONTROL2_CLASS = "com.quorvant.advertising.AdControl2";
    // The dollar sign is the JVM's binary name for a nested class; a dot in its place would name a
    // different class.
    static constexpr const char* AD_TYPES_CLASS =
        "com.quorvant.advertising.QVAdNetController$AdTypes";
    static constexpr const char* LISTENER_INTERFACE =
        "com.quorvant.advertising.EngineAdControlListener";
    static constexpr const char* ENGINE_VERSION = "1.0";

    // The bridge is kept by reference and must outlive the client. The listener is a raw pointer
    // with no field here, so its owner has to keep it alive for as long as callbacks can arrive.
    // The three flags at the end are all bool: swapping two of them compiles without a word.
    AndroidAdControl2Client(Bridge& bridge, IAdControl2Listener* listener,
                            const std::string& paramsName, bool test, bool consent, bool gdpr);

    // The three static calls take the bridge as an argument because they run without a client, and
    // so can be made before one is built.
    static void setBuildType(Bridge& bridge, std::int32_t buildType);
    static std::string getQVXGlobalID(Bridge& bridge);
    static void setUASource(Bridge& bridge, const std::string& source);

    bool displayAd() override;
    bool displayAdTime(std::int32_t secs) override;
    bool displayAd2() override;
    bool displayAd(const std::string& placement) override;
    bool displayAdTime(std::int32_t secs, const std::string& placement) override;
    bool displayAd2(const std::string& placement) override;
    bool displayRewardedAd() override;
    bool displayRewardedAdWithTierName(const std::string& tierName) override;
    bool displayRewardedAd(const std::string& placement) override;
    bool displayRewardedAdWithTierName(const std::string& tierName,
                                       const std::string& placement) override;
    void activateRewardedAd() override;
    void activateRewardedAdWithTierName(const std::string& tierName) override;
    void revokeConsent() override;
    void setUserEmail(const std::string& email) override;
    std::string getLastRewardedAdNetworkName() override;
    std::string getLastRewardedAdSourceName() override;
    bool getLastRewardedAdClicked() override;
    std::string getLastDisplayAdNetworkName() override;
    bool isRewardedAdAvailable() override;
    bool isRewardedAdAvailableWithTierName(const std::string& tierName) override;
    std::string getRewardTierNames() override;
    std::string getLastAdNets() override;
    std::string getVersion() override;
    std::string getAdparamString(const std::string& key, const std::string& defaultValue) override;
    std::int32_t getAdparamInt(const std::string& key, std::int32_t defaultValue) override;
    bool getAdparamBool(const std::string& key, bool defaultValue) override;
    void setSound(bool sound) override;
    std::string getAdparamArray(const std::string& key, const std::string& defaultValue) override;
    void setLogging(bool log) override;
    std::string getCachedAdInfo() override;
    void setAdParamsTimeout(std::int32_t timeout) override;
    bool isAdDisplaying() override;
    bool isTimeForAd() override;
    void disableInternalAds() override;
    void restoreInternalAds() override;
    std::string getGender() override;
    std::string getAgeRange() override;
    void showBanner(QVBannerAdPosition position) override;
    void showBanner(std::int32_t x, std::int32_t y) override;
    void showBanner(QVBannerAdPosition position, const std::string& placement) override;
    void showBanner(std::int32_t x, std::int32_t y, const std::string& placement) override;
    void clearBanner() override;
    void allowDemographicAds() override;
    // The one operation that is not forwarded: its body is empty, so the argument has no effect.
    void hideVolumeControl(bool) override {}
    std::string getSourceNames() override;
    bool requestAdFromSource(const std::string& source) override;
    bool displayAdFromSource(const std::string& source) override;
    std::string getAdSourceInfo(const std::string& source) override;
    void requestNativeAd() override;
    void requestNativeAd(const std::string& placement) override;
    std::optional<NativeAd> displayNativeAd() override;
    void nativeDisplayAdFinished() override;
    void nativeAdClick() override;
    void nativeAdPrivacyClick() override;
    std::optional<std::string> getAdControlError() override;
    void optOutCCPA() override;
    void optInCCPA() override;
    void setBannerRefreshTime(std::int32_t interval) override;
    std::int32_t getTotalAdsDisplayed() override;
    std::int32_t getTotalAdsDisplayedByType(std::int32_t adType) override;
    double getTotalAdsRevenue() override;
    double getTotalAdsRevenueByType(std::int32_t adType) override;
    bool isInterstitialReady() override;
    bool displayOfferwall() override;
    bool isOfferwallAvailable() override;
    bool displayInternalRewardedAd() override;
    void verifyMAXMediation() override;
    std::int32_t getMinAdTime() override;
    std::int32_t getTimeTillNextAd() override;

private:
    // A call by name has no compile-time signature, so the caller states the result kind itself.
    // The method name, the order and types of the arguments and that kind must agree with the Java
    // method.
    KVTAndroidValue Invoke(const char* method, const Bridge::Args& args, KVTAndroidKind result);
    template <typename T>
    static KVTAndroidValue Arg(T value) {
        // T is deduced by value, so a string literal arrives as const char* and a std::string as a
        // copy. A type without a matching KVTAndroidValue constructor fails to compile.
        return KVTAndroidValue(value);
    }
    KVTAndroidObject AdTypeConstant(std::int32_t adType);

    // Being a reference, it also rules out assignment: a client stays with one bridge for life.
    Bridge& bridge_;
    KVTAndroidObject adControl;
};

}  // namespace Quorvant::Engine::AdControl2
