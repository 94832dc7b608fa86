/*
 * Translates the client interface into calls by name on a Java ad object through the Android call
 * bridge. The constructor builds that object together with a proxy for its callbacks; after that,
 * each method packs its arguments, goes through Invoke, and unpacks the answer with the As
 * function that fits the kind it asked for. Callbacks take the opposite road: the library calls
 * the proxy by method name, and the proxy calls the facade. Method names are plain strings, some
 * differ from the C++ names, and a misspelt one still compiles.
 */
#include "services/adcontrol/AndroidAdControl2Client.h"

namespace Quorvant::Engine::AdControl2 {

using namespace KVT::Platform::Android;

namespace {

// The library's listener interface, implemented here: each callback goes on
// to the facade, on the library's thread.
class AdControl2Listener final : public KVTIAndroidProxy {
public:
    // Keeps the pointer without owning it, so the facade has to outlive every callback the library
    // may still deliver.
    explicit AdControl2Listener(IAdControl2Listener* l) : listener(l) {}
    // Names the Java interface that this proxy stands in for.
    std::string interfaceName() const override {
        return AndroidAdControl2Client::LISTENER_INTERFACE;
    }
    // Matches the callback by its exact name. A name not listed is ignored, so a callback added to
    // the library does no harm but is lost until a branch is written for it.
    KVTAndroidValue Invoke(const std::string& m, const std::vector<KVTAndroidValue>& a) override {
        // Missing arguments are tolerated: an adClick arriving with two values gives an empty
        // placement, and number() below gives 0 in the same way. The index check keeps a short
        // list from being read past its end.
        auto text = [&a](std::size_t i) { return i < a.size() ? AsText(a[i]) : std::string(); };
        auto number = [&a](std::size_t i) { return i < a.size() ? AsInt(a[i]) : 0; };
        if (m == "adDismissed")
            listener->FireAdDismissed();
        else if (m == "adRewarded")
            listener->FireAdRewarded(number(0));
        else if (m == "firstInterstitialLoaded")
            listener->FireFirstInterstitialLoaded();
        else if (m == "adBannerReady")
            listener->FireAdBannerReady();
        else if (m == "adParamsReady")
            listener->FireAdParamsReady();
        else if (m == "adDisplayTimeout")
            listener->FireAdDisplayTimeout();
        else if (m == "adCrashData")
            listener->FireAdCrashData(text(0), text(1));
        else if (m == "logAdData")
            listener->FireLogAdData(text(0));
        else if (m == "logEvent")
            listener->FireLogEvent(text(0), text(1));
        else if (m == "adClick")
            listener->FireAdClick(text(0), text(1), text(2));
        else if (m == "requestError")
            listener->FireRequestError();
        else if (m == "requestSuccess")
            listener->FireRequestSuccess();
        else if (m == "offerwallCredits")
            listener->FireOfferwallCredits(number(0), number(1));
        // The empty value serves as the answer to every callback, known or unknown, as none of
        // them returns data.
        return {};
    }
    IAdControl2Listener* listener;
};

}  // namespace

// The order matters: the build type is set before the ad object exists, and the proxy is made
// before it because the Java constructor takes the proxy as an argument. Callbacks may therefore
// start as soon as the object is built.
AndroidAdControl2Client::AndroidAdControl2Client(Bridge& bridge, IAdControl2Listener* listener,
                                                 const std::string& paramsName, bool test,
                                                 bool consent, bool gdpr)
    : bridge_(bridge) {
    const auto activity = bridge_.CurrentActivity();
    setBuildType(bridge_, 1);
    const auto proxy = bridge_.CreateProxy(std::make_shared<AdControl2Listener>(listener));
    // The list is positional and has to match the Java constructor: activity, listener, parameter
    // name, test, consent, gdpr, engine version. Swapping two of the flags would still compile.
    // The resulting object is the target of every later Invoke.
    adControl = bridge_.New(AD_CONTROL_CLASS, {activity, proxy, paramsName, test, consent, gdpr,
                                               std::string(ENGINE_VERSION)});
}

void AndroidAdControl2Client::setBuildType(Bridge& bridge, std::int32_t buildType) {
    // The instance itself is not used. It is constructed before the static call and its handle
    // released at once, so no reference is left behind; the two static calls below follow the same
    // pattern.
    bridge.Release(bridge.New(AD_CONTROL2_CLASS, {}));
    bridge.CallStatic(AD_CONTROL2_CLASS, "setBuildType", {buildType}, KVTAndroidKind::None);
}

// Needs no client object, so the activity the library would otherwise get from the constructor is
// handed over here first. The id is asked for only after that, and an exception on the way is left
// to the caller.
std::string AndroidAdControl2Client::getQVXGlobalID(Bridge& bridge) {
    const auto activity = bridge.CurrentActivity();
    bridge.Release(bridge.New(AD_CONTROL_CLASS, {}));
    bridge.CallStatic(AD_CONTROL_CLASS, "setActivity", {activity}, KVTAndroidKind::None);
    bridge.Release(bridge.New(AD_CONTROL2_CLASS, {}));
    return AsText(bridge.CallStatic(AD_CONTROL2_CLASS, "getQVXGlobalID", {}, KVTAndroidKind::Text));
}

void AndroidAdControl2Client::setUASource(Bridge& bridge, const std::string& source) {
    bridge.Release(bridge.New(AD_CONTROL2_CLASS, {}));
    bridge.CallStatic(AD_CONTROL2_CLASS, "setUASource", {source}, KVTAndroidKind::None);
}

// Every call on the ad object passes through here. The result kind given has to agree with the As
// function the caller wraps around it; change the two together.
KVTAndroidValue AndroidAdControl2Client::Invoke(const char* method, const Bridge::Args& args,
                                                KVTAndroidKind result) {
    return bridge_.Call(adControl, method, args, result);
}

bool AndroidAdControl2Client::displayAd() {
    return AsBool(Invoke("displayAd", {}, KVTAndroidKind::Bool));
}
bool AndroidAdControl2Client::displayAdTime(std::int32_t secs) {
    return AsBool(Invoke("displayAdTime", {Arg(secs)}, KVTAndroidKind::Bool));
}
bool AndroidAdControl2Client::displayAd2() {
    // The library method is the same as for displayAd(), so on Android the two calls do the same
    // thing; the placement overloads further down are paired in the same way.
    return AsBool(Invoke("displayAd", {}, KVTAndroidKind::Bool));
}
bool AndroidAdControl2Client::displayAd(const std::string& placement) {
    return AsBool(Invoke("displayAd", {Arg(placement)}, KVTAndroidKind::Bool));
}
bool AndroidAdControl2Client::displayAdTime(std::int32_t secs, const std::string& placement) {
    // The argument order follows the library: seconds first, then the placement.
    return AsBool(Invoke("displayAdTime", {Arg(secs), Arg(placement)}, KVTAndroidKind::Bool));
}
bool AndroidAdControl2Client::displayAd2(const std::string& placement) {
    return AsBool(Invoke("displayAd", {Arg(placement)}, KVTAndroidKind::Bool));
}
bool AndroidAdControl2Client::displayRewardedAd() {
    return AsBool(Invoke("displayRewardedAd", {}, KVTAndroidKind::Bool));
}
bool AndroidAdControl2Client::displayRewardedAdWithTierName(const std::string& tierName) {
    return AsBool(Invoke("displayRewardedAdWithTierName", {Arg(tierName)}, KVTAndroidKind::Bool));
}
bool AndroidAdControl2Client::displayRewardedAd(const std::string& placement) {
    return AsBool(Invoke("displayRewardedAd", {Arg(placement)}, KVTAndroidKind::Bool));
}
bool AndroidAdControl2Client::displayRewardedAdWithTierName(const std::string& tierName,
                                                            const std::string& placement) {
    return AsBool(Invoke("displayRewardedAdWithTierName", {Arg(tierName), Arg(placement)},
                         KVTAndroidKind::Bool));
}
void AndroidAdControl2Client::activateRewardedAd() {
    Invoke("activateRewardedAd", {}, KVTAndroidKind::None);
}
void AndroidAdControl2Client::activateRewardedAdWithTierName(const std::string& tierName) {
    // The library has no separate tier name for this call: the same method name is used as without
    // a tier, and the extra argument makes the difference.
    Invoke("activateRewardedAd", {Arg(tierName)}, KVTAndroidKind::None);
}
void AndroidAdControl2Client::revokeConsent() {
    Invoke("revokeConsent", {}, KVTAndroidKind::None);
}
void AndroidAdControl2Client::setUserEmail(const std::string& email) {
    Invoke("setUserEmail", {Arg(email)}, KVTAndroidKind::None);
}
std::string AndroidAdControl2Client::getLastRewardedAdNetworkName() {
    return AsText(Invoke("getLastRewardedAdNetworkName", {}, KVTAndroidKind::Text));
}
std::string AndroidAdControl2Client::getLastRewardedAdSourceName() {
    return AsText(Invoke("getLastRewardedAdSourceName", {}, KVTAndroidKind::Text));
}
bool AndroidAdControl2Client::getLastRewardedAdClicked() {
    return AsBool(Invoke("getLastRewardedAdClicked", {}, KVTAndroidKind::Bool));
}
std::string AndroidAdControl2Client::getLastDisplayAdNetworkName() {
    return AsText(Invoke("getLastDisplayAdNetworkName", {}, KVTAndroidKind::Text));
}
bool AndroidAdControl2Client::isRewardedAdAvailable() {
    return AsBool(Invoke("isRewardedAdAvailable", {}, KVTAndroidKind::Bool));
}
bool AndroidAdControl2Client::isRewardedAdAvailableWithTierName(const std::string& tierName) {
    // Here too the tier is only an added argument, while displayRewardedAdWithTierName keeps its
    // long name on the library side.
    return AsBool(Invoke("isRewardedAdAvailable", {Arg(tierName)}, KVTAndroidKind::Bool));
}
std::string AndroidAdControl2Client::getRewardTierNames() {
    // The library spells this one Rewarded, unlike the C++ method.
    return AsText(Invoke("getRewardedTierNames", {}, KVTAndroidKind::Text));
}
std::string AndroidAdControl2Client::getLastAdNets() {
    return AsText(Invoke("getLastAdNets", {}, KVTAndroidKind::Text));
}
std::string AndroidAdControl2Client::getVersion() {
    return AsText(Invoke("getVersion", {}, KVTAndroidKind::Text));
}
std::string AndroidAdControl2Client::getAdparamString(const std::string& key,
                                                      const std::string& defaultValue) {
    // The default is given twice: to the library along with the key, and to AsText as the fallback
    // for the returned value. The number, bool and array getters do the same, so both places have
    // to change together.
    return AsText(Invoke("getAdparamString", {Arg(key), Arg(defaultValue)}, KVTAndroidKind::Text),
                  defaultValue);
}
std::int32_t AndroidAdControl2Client::getAdparamInt(const std::string& key,
                                                    std::int32_t defaultValue) {
    return AsInt(Invoke("getAdparamInt", {Arg(key), Arg(defaultValue)}, KVTAndroidKind::Int),
                 defaultValue);
}
bool AndroidAdControl2Client::getAdparamBool(const std::string& key, bool defaultValue) {
    return AsBool(Invoke("getAdparamBool", {Arg(key), Arg(defaultValue)}, KVTAndroidKind::Bool),
                  defaultValue);
}
void AndroidAdControl2Client::setSound(bool sound) {
    Invoke("setSound", {Arg(sound)}, KVTAndroidKind::None);
}
std::string AndroidAdControl2Client::getAdparamArray(const std::string& key,
                                                     const std::string& defaultValue) {
    // The array comes back as one text and is not parsed here; splitting it is up to the caller.
    return AsText(Invoke("getAdparamArray", {Arg(key), Arg(defaultValue)}, KVTAndroidKind::Text),
                  defaultValue);
}
void AndroidAdControl2Client::setLogging(bool log) {
    Invoke("setLogging", {Arg(log)}, KVTAndroidKind::None);
}
std::string AndroidAdControl2Client::getCachedAdInfo() {
    return AsText(Invoke("getCachedAdInfo", {}, KVTAndroidKind::Text));
}
void AndroidAdControl2Client::setAdParamsTimeout(std::int32_t timeout) {
    // The library knows this setting under another name. The number is passed on unchanged,
    // without conversion or a range check.
    Invoke("setListenerTimeout", {Arg(timeout)}, KVTAndroidKind::None);
}
bool AndroidAdControl2Client::isAdDisplaying() {
    return AsBool(Invoke("isAdDisplaying", {}, KVTAndroidKind::Bool));
}
bool AndroidAdControl2Client::isTimeForAd() {
    return AsBool(Invoke("isTimeForAd", {}, KVTAndroidKind::Bool));
}
void AndroidAdControl2Client::disableInternalAds() {
    // The counterpart of restoreInternalAds, though the library's name for it does not follow the
    // same pattern.
    Invoke("noInternalAds", {}, KVTAndroidKind::None);
}
void AndroidAdControl2Client::restoreInternalAds() {
    Invoke("restoreInternalAds", {}, KVTAndroidKind::None);
}
std::string AndroidAdControl2Client::getGender() {
    return AsText(Invoke("getGender", {}, KVTAndroidKind::Text));
}
std::string AndroidAdControl2Client::getAgeRange() {
    return AsText(Invoke("getAgeRange", {}, KVTAndroidKind::Text));
}
void AndroidAdControl2Client::showBanner(QVBannerAdPosition position) {
    // The enum is sent as its number, for example 5 for BottomCenter, so the enum's values must
    // not be renumbered.
    Invoke("showBanner", {Arg(static_cast<std::int32_t>(position))}, KVTAndroidKind::None);
}
void AndroidAdControl2Client::showBanner(QVBannerAdPosition position,
                                         const std::string& placement) {
    Invoke("showBanner", {Arg(static_cast<std::int32_t>(position)), Arg(placement)},
           KVTAndroidKind::None);
}
void AndroidAdControl2Client::clearBanner() {
    Invoke("clearBanner", {}, KVTAndroidKind::None);
}
void AndroidAdControl2Client::allowDemographicAds() {
    Invoke("allowDemographicAds", {}, KVTAndroidKind::None);
}
std::string AndroidAdControl2Client::getSourceNames() {
    return AsText(Invoke("getSourceNames", {}, KVTAndroidKind::Text));
}
bool AndroidAdControl2Client::requestAdFromSource(const std::string& source) {
    return AsBool(Invoke("requestAdFromSource", {Arg(source)}, KVTAndroidKind::Bool));
}
bool AndroidAdControl2Client::displayAdFromSource(const std::string& source) {
    return AsBool(Invoke("displayAdFromSource", {Arg(source)}, KVTAndroidKind::Bool));
}
std::string AndroidAdControl2Client::getAdSourceInfo(const std::string& source) {
    return AsText(Invoke("getAdSourceInfo", {Arg(source)}, KVTAndroidKind::Text));
}
void AndroidAdControl2Client::requestNativeAd() {
    Invoke("requestNativeAd", {}, KVTAndroidKind::None);
}
void AndroidAdControl2Client::requestNativeAd(const std::string& placement) {
    Invoke("requestNativeAd", {Arg(placement)}, KVTAndroidKind::None);
}
void AndroidAdControl2Client::nativeDisplayAdFinished() {
    Invoke("nativeDisplayAdFinished", {}, KVTAndroidKind::None);
}
void AndroidAdControl2Client::nativeAdClick() {
    // The library's click methods for the native ad and for its privacy icon have names of their
    // own and take no ad, so they concern the ad the library currently holds.
    Invoke("clickOnNativeAd", {}, KVTAndroidKind::None);
}
void AndroidAdControl2Client::nativeAdPrivacyClick() {
    Invoke("clickOnNativePrivacy", {}, KVTAndroidKind::None);
}
void AndroidAdControl2Client::optOutCCPA() {
    Invoke("optOutCCPA", {}, KVTAndroidKind::None);
}
void AndroidAdControl2Client::optInCCPA() {
    Invoke("optInCCPA", {}, KVTAndroidKind::None);
}
void AndroidAdControl2Client::setBannerRefreshTime(std::int32_t interval) {
    Invoke("setBannerRefreshTime", {Arg(interval)}, KVTAndroidKind::None);
}
std::int32_t AndroidAdControl2Client::getTotalAdsDisplayed() {
    // Without an argument the library method gives the total over all types;
    // getTotalAdsDisplayedByType calls the same name with a type constant. The revenue pair works
    // alike.
    return AsInt(Invoke("getTotalAdsDisplayed", {}, KVTAndroidKind::Int));
}
double AndroidAdControl2Client::getTotalAdsRevenue() {
    return AsDouble(Invoke("getTotalAdsRevenue", {}, KVTAndroidKind::Double));
}
bool AndroidAdControl2Client::isInterstitialReady() {
    return AsBool(Invoke("isInterstitialReady", {}, KVTAndroidKind::Bool));
}
bool AndroidAdControl2Client::displayOfferwall() {
    return AsBool(Invoke("displayOfferwall", {}, KVTAndroidKind::Bool));
}
bool AndroidAdControl2Client::isOfferwallAvailable() {
    return AsBool(Invoke("isOfferwallAvailable", {}, KVTAndroidKind::Bool));
}
bool AndroidAdControl2Client::displayInternalRewardedAd() {
    return AsBool(Invoke("displayInternalRewardedAd", {}, KVTAndroidKind::Bool));
}
void AndroidAdControl2Client::verifyMAXMediation() {
    Invoke("verifyMAXMediation", {}, KVTAndroidKind::None);
}
std::int32_t AndroidAdControl2Client::getMinAdTime() {
    return AsInt(Invoke("getMinAdTime", {}, KVTAndroidKind::Int));
}
std::int32_t AndroidAdControl2Client::getTimeTillNextAd() {
    return AsInt(Invoke("getTimeTillNextAd", {}, KVTAndroidKind::Int));
}
void AndroidAdControl2Client::showBanner(std::int32_t x, std::int32_t y) {
    // The exact-position flag goes over first, in a call of its own, so that it is already on when
    // showBanner delivers x and y.
    Invoke("setBannerExactPosition", {true}, KVTAndroidKind::None);
    Invoke("showBanner", {x, y}, KVTAndroidKind::None);
}

void AndroidAdControl2Client::showBanner(std::int32_t x, std::int32_t y,
                                         const std::string& placement) {
    Invoke("setBannerExactPosition", {true}, KVTAndroidKind::None);
    // Same order as above; the placement follows the coordinates as a third argument.
    Invoke("showBanner", {x, y, placement}, KVTAndroidKind::None);
}

std::optional<std::string> AndroidAdControl2Client::getAdControlError() {
    const auto value = Invoke("getAdcontrolError", {}, KVTAndroidKind::Text);
    // Tells no error text apart from an empty one: a value of another kind gives an empty
    // optional, while a text of length zero gives an optional that holds an empty string.
    if (KindOf(value) != KVTAndroidKind::Text) return std::nullopt;
    return AsText(value);
}

// Meant to be called repeatedly until it yields an ad. It never waits: it checks readiness, and
// only when an ad is ready does it copy the parts out one by one.
std::optional<NativeAd> AndroidAdControl2Client::displayNativeAd() {
    if (!AsBool(Invoke("isNativeAdReady", {}, KVTAndroidKind::Bool))) {
        // After a failed load a new request is started, and its outcome is seen by a later call.
        // If the ad is merely still loading, nothing is requested, so polling does not pile up
        // requests.
        if (AsBool(Invoke("isNativeAdError", {}, KVTAndroidKind::Bool))) requestNativeAd();
        return std::nullopt;
    }
    NativeAd ad;
    auto attribute = [this](const char* name) {
        // The attribute names are the library's own keys and have to be spelt exactly as below,
        // capitals included.
        return AsText(Invoke("getNativeAdAttribute", {std::string(name)}, KVTAndroidKind::Text));
    };
    ad.titleText = attribute("Title");
    ad.mainText = attribute("Text");
    ad.callToAction = attribute("CallToAction");
    // An ad may come without pictures: when no object is returned, the optional stays empty, and
    // ReadBytes is not called on a missing object. The privacy image is treated likewise.
    if (auto icon = AsObject(Invoke("getNativeAdIconImage", {}, KVTAndroidKind::Object)))
        ad.iconImage = bridge_.ReadBytes(icon);
    if (auto privacy = AsObject(Invoke("getNativeAdPrivacyImage", {}, KVTAndroidKind::Object)))
        ad.privacyImage = bridge_.ReadBytes(privacy);
    ad.adNetworkName = AsText(Invoke("engineAdNetName", {}, KVTAndroidKind::Text));
    // Comes last, after every text and image has been read, so the library is told the ad is ready
    // for display only when the record is complete.
    Invoke("readyToDisplayNativeAd", {}, KVTAndroidKind::None);
    return ad;
}

// 0 interstitial, 1 rewarded, 2 banner, 3 native; any other has no constant.
KVTAndroidObject AndroidAdControl2Client::AdTypeConstant(std::int32_t adType) {
    // The position in this table is the type number, so entries must keep their order; a new type
    // also means raising the limit of 3 here and in both ByType methods.
    static constexpr const char* kNames[] = {"INTERSTITIAL", "REWARDED", "BANNER", "NATIVE"};
    // Guards the table index: -1 or 4 gives an empty object instead of reading outside the array.
    if (adType < 0 || adType > 3) return {};
    return AsObject(bridge_.GetStatic(AD_TYPES_CLASS, kNames[adType], KVTAndroidKind::Object));
}

std::int32_t AndroidAdControl2Client::getTotalAdsDisplayedByType(std::int32_t adType) {
    // Checked before the lookup, so the library is not called with an empty constant. Type 2 asks
    // for the BANNER count, while type 7 answers 0 without any call.
    if (adType < 0 || adType > 3) return 0;
    return AsInt(Invoke("getTotalAdsDisplayed", {AdTypeConstant(adType)}, KVTAndroidKind::Int));
}

double AndroidAdControl2Client::getTotalAdsRevenueByType(std::int32_t adType) {
    // The same range rule as for the counts, so an unknown type earns 0.0.
    if (adType < 0 || adType > 3) return 0.0;
    return AsDouble(Invoke("getTotalAdsRevenue", {AdTypeConstant(adType)}, KVTAndroidKind::Double));
}

}  // namespace Quorvant::Engine::AdControl2
