/*
 * Checks the Android client against a recording bridge, which logs each Java access as text and
 * answers with scripted values, so no device is needed. Calls go from the client to the bridge and
 * are compared as exact log lines, in order; callbacks go the other way, from a fired proxy method
 * to a listener that notes them as text. The last tests go through AdControl itself, to show when
 * the facade picks this client and when it falls back. Those install the bridge as the
 * process-wide instance and must take it out again before it is destroyed.
 */
#include <gtest/gtest.h>

#include "platform/tests/recorders/RecordingAndroidCallBridge.h"
#include "services/adcontrol/AdControl.h"
#include "services/adcontrol/AdControl2ClientFactory.h"
#include "services/adcontrol/AndroidAdControl2Client.h"

using namespace Quorvant::Engine::AdControl2;
using KVT::Platform::Android::KVTAndroidObject;
using KVT::Platform::Android::KVTAndroidValue;
using KVT::Platform::Android::KVTIAndroidCallBridge;
using KVT::Platform::Android::Testing::RecordingAndroidCallBridge;

namespace {

// Used both to build the expected log lines and to name the class that the fallback test reports
// as missing.
constexpr const char* kControl = "com.quorvant.advertising.EngineAdControl";

// Turns each callback into one line with its arguments in the order received, so a single
// comparison covers which callbacks came, their order and their values.
struct Listener : IAdControl2Listener {
    void FireAdDismissed() override { seen.push_back("dismissed"); }
    void FireFirstInterstitialLoaded() override { seen.push_back("first"); }
    void FireAdRewarded(std::int32_t c) override {
        seen.push_back("rewarded " + std::to_string(c));
    }
    void FireAdBannerReady() override { seen.push_back("banner"); }
    void FireAdParamsReady() override { seen.push_back("params"); }
    void FireAdDisplayTimeout() override { seen.push_back("timeout"); }
    // Written value first, as the interface passes it, so that swapped arguments would show in the
    // text.
    void FireAdCrashData(const std::string& v, const std::string& k) override {
        seen.push_back("crash " + v + " " + k);
    }
    void FireLogAdData(const std::string& j) override { seen.push_back("addata " + j); }
    void FireLogEvent(const std::string& n, const std::string& j) override {
        seen.push_back("event " + n + " " + j);
    }
    void FireAdClick(const std::string& s, const std::string& n, const std::string& p) override {
        seen.push_back("click " + s + " " + n + " " + p);
    }
    void FireRequestError() override { seen.push_back("error"); }
    void FireRequestSuccess() override { seen.push_back("success"); }
    void FireOfferwallCredits(std::int32_t c, std::int32_t t) override {
        seen.push_back("credits " + std::to_string(c) + " " + std::to_string(t));
    }
    std::vector<std::string> seen;
};

// The client is built on the bridge and the listener, so it is declared after both: members are
// constructed in order of declaration and destroyed in reverse, and the client must never outlive
// what it points to.
struct AndroidClient : ::testing::Test {
    AndroidClient() : client(bridge, &listener, "RummyParams", false, true, true) {}
    // Clears the log first, so the result holds only the calls made by `op` and not those of the
    // constructor or of an earlier case. Scripted answers are separate from the log, and tests
    // that script before calling this still get them.
    std::vector<std::string> CallsOf(const std::function<void(AndroidAdControl2Client&)>& op) {
        bridge.ClearLog();
        op(client);
        return bridge.Log();
    }
    RecordingAndroidCallBridge bridge;
    Listener listener;
    AndroidAdControl2Client client;
};

// Gives the full name of a call on the ad control object. Log lines write arguments with kind and
// value, as in displayAdTime(i:30), while script keys give only the kinds, as in
// getAdparamInt(si).
std::string C(const std::string& call) {
    return std::string(kControl) + "." + call;
}

}  // namespace

// The order is the point here: the build type is a static setting of the library and has to be in
// place before the ad control object is created.
TEST_F(AndroidClient, TheConstructorSetsTheBuildTypeBeforeTheAdControlExists) {
    // A bridge of its own, because the fixture's bridge already holds the log of the fixture's
    // client.
    RecordingAndroidCallBridge fresh;
    Listener l;
    AndroidAdControl2Client made(fresh, &l, "RummyParams", false, true, true);
    // The activity is fetched first because it is the first argument of the last call. The
    // listener crosses over as a proxy object for the Java interface, and the text and three flags
    // given to the constructor arrive unchanged and in the same order.
    EXPECT_EQ(fresh.Log(),
              (std::vector<std::string>{
                  "get com.quorvant.rummyengine.EnginePlayer.currentActivity",
                  "new com.quorvant.advertising.AdControl2()",
                  "static com.quorvant.advertising.AdControl2.setBuildType(i:1)",
                  "new com.quorvant.advertising.EngineAdControl(o:android.app.Activity,"
                  "o:proxy:com.quorvant.advertising.EngineAdControlListener,s:RummyParams,b:false,"
                  "b:true,b:true,s:1.0)"}));
}

// Pins the native name and argument kinds of each operation, since a misspelt Java method would
// compile here and fail only on a device. Several names differ on purpose: disableInternalAds
// calls noInternalAds, setAdParamsTimeout calls setListenerTimeout, and nativeAdClick calls
// clickOnNativeAd.
TEST_F(AndroidClient, EachOperationIsItsNativeCall) {
    // One operation and the exact log it must leave. An empty list is an expectation too: the
    // operation must not touch the library at all.
    struct Case {
        std::function<void(AndroidAdControl2Client&)> op;
        std::vector<std::string> calls;
    };
    // A few cases take more or less than one call. A banner at exact coordinates first switches on
    // exact positioning. A total by type first reads the enum constant, index 1 being REWARDED and
    // 3 NATIVE, and then passes it on; it shows as o:null because no constant is scripted. Types 4
    // and -1 lie outside the range and give zero with no call, and hideVolumeControl makes none
    // either.
    const Case cases[] = {
        {[](auto& c) { c.displayAd(); }, {C("displayAd()")}},
        {[](auto& c) { c.displayAdTime(30); }, {C("displayAdTime(i:30)")}},
        {[](auto& c) { c.displayAd2(); }, {C("displayAd()")}},
        {[](auto& c) { c.displayAd("p"); }, {C("displayAd(s:p)")}},
        {[](auto& c) { c.displayAdTime(30, "p"); }, {C("displayAdTime(i:30,s:p)")}},
        {[](auto& c) { c.displayAd2("p"); }, {C("displayAd(s:p)")}},
        {[](auto& c) { c.displayRewardedAd(); }, {C("displayRewardedAd()")}},
        {[](auto& c) { c.displayRewardedAdWithTierName("t"); },
         {C("displayRewardedAdWithTierName(s:t)")}},
        {[](auto& c) { c.displayRewardedAd("p"); }, {C("displayRewardedAd(s:p)")}},
        {[](auto& c) { c.displayRewardedAdWithTierName("t", "p"); },
         {C("displayRewardedAdWithTierName(s:t,s:p)")}},
        {[](auto& c) { c.activateRewardedAd(); }, {C("activateRewardedAd()")}},
        {[](auto& c) { c.activateRewardedAdWithTierName("t"); }, {C("activateRewardedAd(s:t)")}},
        {[](auto& c) { c.revokeConsent(); }, {C("revokeConsent()")}},
        {[](auto& c) { c.setUserEmail("e"); }, {C("setUserEmail(s:e)")}},
        {[](auto& c) { c.getLastRewardedAdNetworkName(); }, {C("getLastRewardedAdNetworkName()")}},
        {[](auto& c) { c.getLastRewardedAdSourceName(); }, {C("getLastRewardedAdSourceName()")}},
        {[](auto& c) { c.getLastRewardedAdClicked(); }, {C("getLastRewardedAdClicked()")}},
        {[](auto& c) { c.getLastDisplayAdNetworkName(); }, {C("getLastDisplayAdNetworkName()")}},
        {[](auto& c) { c.isRewardedAdAvailable(); }, {C("isRewardedAdAvailable()")}},
        {[](auto& c) { c.isRewardedAdAvailableWithTierName("t"); },
         {C("isRewardedAdAvailable(s:t)")}},
        {[](auto& c) { c.getRewardTierNames(); }, {C("getRewardedTierNames()")}},
        {[](auto& c) { c.getLastAdNets(); }, {C("getLastAdNets()")}},
        {[](auto& c) { c.getVersion(); }, {C("getVersion()")}},
        {[](auto& c) { c.getAdparamString("k", "d"); }, {C("getAdparamString(s:k,s:d)")}},
        {[](auto& c) { c.getAdparamInt("k", 4); }, {C("getAdparamInt(s:k,i:4)")}},
        {[](auto& c) { c.getAdparamBool("k", true); }, {C("getAdparamBool(s:k,b:true)")}},
        {[](auto& c) { c.setSound(false); }, {C("setSound(b:false)")}},
        {[](auto& c) { c.getAdparamArray("k", ""); }, {C("getAdparamArray(s:k,s:)")}},
        {[](auto& c) { c.setLogging(true); }, {C("setLogging(b:true)")}},
        {[](auto& c) { c.getCachedAdInfo(); }, {C("getCachedAdInfo()")}},
        {[](auto& c) { c.setAdParamsTimeout(9); }, {C("setListenerTimeout(i:9)")}},
        {[](auto& c) { c.isAdDisplaying(); }, {C("isAdDisplaying()")}},
        {[](auto& c) { c.isTimeForAd(); }, {C("isTimeForAd()")}},
        {[](auto& c) { c.disableInternalAds(); }, {C("noInternalAds()")}},
        {[](auto& c) { c.restoreInternalAds(); }, {C("restoreInternalAds()")}},
        {[](auto& c) { c.getGender(); }, {C("getGender()")}},
        {[](auto& c) { c.getAgeRange(); }, {C("getAgeRange()")}},
        {[](auto& c) { c.showBanner(QVBannerAdPosition::TopRight); }, {C("showBanner(i:2)")}},
        {[](auto& c) { c.showBanner(10, 20); },
         {C("setBannerExactPosition(b:true)"), C("showBanner(i:10,i:20)")}},
        {[](auto& c) { c.showBanner(QVBannerAdPosition::BottomLeft, "p"); },
         {C("showBanner(i:4,s:p)")}},
        {[](auto& c) { c.showBanner(10, 20, "p"); },
         {C("setBannerExactPosition(b:true)"), C("showBanner(i:10,i:20,s:p)")}},
        {[](auto& c) { c.clearBanner(); }, {C("clearBanner()")}},
        {[](auto& c) { c.allowDemographicAds(); }, {C("allowDemographicAds()")}},
        {[](auto& c) { c.hideVolumeControl(true); }, {}},
        {[](auto& c) { c.getSourceNames(); }, {C("getSourceNames()")}},
        {[](auto& c) { c.requestAdFromSource("s"); }, {C("requestAdFromSource(s:s)")}},
        {[](auto& c) { c.displayAdFromSource("s"); }, {C("displayAdFromSource(s:s)")}},
        {[](auto& c) { c.getAdSourceInfo("s"); }, {C("getAdSourceInfo(s:s)")}},
        {[](auto& c) { c.requestNativeAd(); }, {C("requestNativeAd()")}},
        {[](auto& c) { c.requestNativeAd("p"); }, {C("requestNativeAd(s:p)")}},
        {[](auto& c) { c.nativeDisplayAdFinished(); }, {C("nativeDisplayAdFinished()")}},
        {[](auto& c) { c.nativeAdClick(); }, {C("clickOnNativeAd()")}},
        {[](auto& c) { c.nativeAdPrivacyClick(); }, {C("clickOnNativePrivacy()")}},
        {[](auto& c) { c.getAdControlError(); }, {C("getAdcontrolError()")}},
        {[](auto& c) { c.optOutCCPA(); }, {C("optOutCCPA()")}},
        {[](auto& c) { c.optInCCPA(); }, {C("optInCCPA()")}},
        {[](auto& c) { c.setBannerRefreshTime(15); }, {C("setBannerRefreshTime(i:15)")}},
        {[](auto& c) { c.getTotalAdsDisplayed(); }, {C("getTotalAdsDisplayed()")}},
        {[](auto& c) { c.getTotalAdsDisplayedByType(1); },
         {"get com.quorvant.advertising.QVAdNetController$AdTypes.REWARDED",
          C("getTotalAdsDisplayed(o:null)")}},
        {[](auto& c) { c.getTotalAdsRevenue(); }, {C("getTotalAdsRevenue()")}},
        {[](auto& c) { c.getTotalAdsRevenueByType(3); },
         {"get com.quorvant.advertising.QVAdNetController$AdTypes.NATIVE",
          C("getTotalAdsRevenue(o:null)")}},
        {[](auto& c) { EXPECT_EQ(c.getTotalAdsDisplayedByType(4), 0); }, {}},
        {[](auto& c) { EXPECT_EQ(c.getTotalAdsRevenueByType(-1), 0.0); }, {}},
        {[](auto& c) { c.isInterstitialReady(); }, {C("isInterstitialReady()")}},
        {[](auto& c) { c.displayOfferwall(); }, {C("displayOfferwall()")}},
        {[](auto& c) { c.isOfferwallAvailable(); }, {C("isOfferwallAvailable()")}},
        {[](auto& c) { c.displayInternalRewardedAd(); }, {C("displayInternalRewardedAd()")}},
        {[](auto& c) { c.verifyMAXMediation(); }, {C("verifyMAXMediation()")}},
        {[](auto& c) { c.getMinAdTime(); }, {C("getMinAdTime()")}},
        {[](auto& c) { c.getTimeTillNextAd(); }, {C("getTimeTillNextAd()")}},
    };
    int i = 0;
    // The cases share the fixture's client, so a new case must not depend on an untouched one.
    for (const auto& c : cases) EXPECT_EQ(CallsOf(c.op), c.calls) << "case " << i++;
}

// Scripted answers must come back unchanged when their kind fits. When it does not, the client has
// to fall back to a default and not convert or throw.
TEST_F(AndroidClient, ResultsPassThroughAndTheWrongKindIsTheDefault) {
    bridge.Script(C("displayAd()"), KVTAndroidValue(true));
    bridge.Script(C("getAdparamInt(si)"), KVTAndroidValue(std::int32_t{42}));
    // A number where a text is expected: the caller must get its own default "d", not "5".
    bridge.Script(C("getAdparamString(ss)"), KVTAndroidValue(std::int32_t{5}));  // not a text
    bridge.Script(C("getTotalAdsRevenue()"), KVTAndroidValue(2.5));
    EXPECT_TRUE(client.displayAd());
    EXPECT_EQ(client.getAdparamInt("k", 1), 42);
    EXPECT_EQ(client.getAdparamString("k", "d"), "d");
    EXPECT_EQ(client.getTotalAdsRevenue(), 2.5);
    // Nothing is scripted for the error text yet, and that must read as no error at all, not as an
    // empty one.
    EXPECT_EQ(client.getAdControlError(), std::nullopt);
    bridge.Script(C("getAdcontrolError()"), KVTAndroidValue(std::string("bad")));
    EXPECT_EQ(client.getAdControlError(), "bad");
}

// Walks through the three states of a native ad with one client: still loading, failed, and ready.
// Scripts stay in force between the steps, so each step adds to the one before.
TEST_F(AndroidClient, ANativeAdIsReadOnlyWhenReady) {
    // With nothing scripted, both questions are answered no: the ad is neither ready nor failed,
    // so the client returns empty and requests nothing, leaving the load under way undisturbed.
    EXPECT_EQ(CallsOf([](auto& c) { EXPECT_EQ(c.displayNativeAd(), std::nullopt); }),
              (std::vector<std::string>{C("isNativeAdReady()"), C("isNativeAdError()")}));
    // A failed load will not become ready by itself, so the same call now ends with a new request.
    // The caller still gets nothing this time and has to ask again.
    bridge.Script(C("isNativeAdError()"), KVTAndroidValue(true));
    EXPECT_EQ(CallsOf([](auto& c) { c.displayNativeAd(); }),
              (std::vector<std::string>{C("isNativeAdReady()"), C("isNativeAdError()"),
                                        C("requestNativeAd()")}));
    // Readiness is asked first, so the failure that is still scripted above no longer matters and
    // the ad is read.
    bridge.Script(C("isNativeAdReady()"), KVTAndroidValue(true));
    // The key holds only the argument's kind, so this one answer serves whichever attribute is
    // asked for.
    bridge.Script(C("getNativeAdAttribute(s)"), KVTAndroidValue(std::string("attr")));
    // "[B" is the Java runtime's name for a byte array class. The object is only a handle; its
    // content is looked up by id in the bridge's byte table, which the next step fills.
    const auto icon = bridge.Make("[B");
    bridge.bytes[icon.id] = {1, 2, 3};
    bridge.Script(C("getNativeAdIconImage()"), KVTAndroidValue(icon));
    bridge.Script(C("engineAdNetName()"), KVTAndroidValue(std::string("Net")));
    std::optional<NativeAd> ad;
    const auto calls = CallsOf([&](auto& c) { ad = c.displayNativeAd(); });
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->titleText, "attr");
    EXPECT_EQ(ad->iconImage, (std::vector<std::uint8_t>{1, 2, 3}));
    // No privacy image was scripted, so the field must be absent and not an empty image, and the
    // missing picture must not spoil the rest of the ad.
    EXPECT_FALSE(ad->privacyImage);
    EXPECT_EQ(ad->adNetworkName, "Net");
    // The library is told that the ad can be displayed only after its parts have been read, so
    // this must stay the last call.
    EXPECT_EQ(calls.back(), C("readyToDisplayNativeAd()"));
    // The first attribute is read right after the readiness check, with no question about errors
    // in between.
    EXPECT_EQ(calls[1], C("getNativeAdAttribute(s:Title)"));
}

// Covers the way back from Java: the proxy gets a method name and a list of loosely typed values,
// and must pick the right listener method and unpack the values in order. A name missing from that
// mapping would show up as a gap in the list.
TEST_F(AndroidClient, TheListenerProxyForwardsEveryCallbackFromTheLibrarysThread) {
    // The proxy is found by its Java interface name, the same one that the constructor's log shows
    // for the listener argument.
    const std::string i = AndroidAdControl2Client::LISTENER_INTERFACE;
    using V = KVTAndroidValue;
    bridge.FireProxy(i, "adDismissed");
    bridge.FireProxy(i, "adRewarded", {V(std::int32_t{1})});
    bridge.FireProxy(i, "firstInterstitialLoaded");
    bridge.FireProxy(i, "adBannerReady");
    bridge.FireProxy(i, "adParamsReady");
    bridge.FireProxy(i, "adDisplayTimeout");
    // Java sends the value before the key, the same order as the listener's method, so nothing is
    // swapped on the way.
    bridge.FireProxy(i, "adCrashData", {V(std::string("v")), V(std::string("k"))});
    bridge.FireProxy(i, "logAdData", {V(std::string("{}"))});
    bridge.FireProxy(i, "logEvent", {V(std::string("n")), V(std::string("{}"))});
    bridge.FireProxy(i, "adClick", {V(std::string("s")), V(std::string("n")), V(std::string("p"))});
    bridge.FireProxy(i, "requestError");
    bridge.FireProxy(i, "requestSuccess");
    // The credits just earned come first and the total second; the different numbers 3 and 9 would
    // reveal a mix-up.
    bridge.FireProxy(i, "offerwallCredits", {V(std::int32_t{3}), V(std::int32_t{9})});
    EXPECT_EQ(listener.seen,
              (std::vector<std::string>{"dismissed", "rewarded 1", "first", "banner", "params",
                                        "timeout", "crash v k", "addata {}", "event n {}",
                                        "click s n p", "error", "success", "credits 3 9"}));
}

// These two functions are static and take the bridge as an argument, so they work before any
// client exists.
TEST(AndroidClientStatics, TheCrossAppIdAndSourceAskTheLibraryDirectly) {
    RecordingAndroidCallBridge bridge;
    // The key names AdControl2 and not the ad control class, so the helper C does not fit here.
    bridge.Script("com.quorvant.advertising.AdControl2.getQVXGlobalID()",
                  KVTAndroidValue(std::string("qv-1")));
    EXPECT_EQ(AndroidAdControl2Client::getQVXGlobalID(bridge), "qv-1");
    AndroidAdControl2Client::setUASource(bridge, "organic");
    // Asking for the id first hands the current activity to the library, since no constructor has
    // done so yet. Setting the source needs no activity and goes straight to its static call.
    EXPECT_EQ(
        bridge.Log(),
        (std::vector<std::string>{
            "get com.quorvant.rummyengine.EnginePlayer.currentActivity",
            "new com.quorvant.advertising.EngineAdControl()",
            "static com.quorvant.advertising.EngineAdControl.setActivity(o:android.app.Activity)",
            "new com.quorvant.advertising.AdControl2()",
            "static com.quorvant.advertising.AdControl2.getQVXGlobalID()",
            "new com.quorvant.advertising.AdControl2()",
            "static com.quorvant.advertising.AdControl2.setUASource(s:organic)"}));
}

// Runs the whole path from facade through factory to the Android client, first with a working
// library and then with one whose main class is absent.
TEST(AndroidClientFactory, WithTheBridgeTheFacadeReachesTheLibraryAndFailuresFallBack) {
    RecordingAndroidCallBridge bridge;
    // With an instance set, the factory builds the Android client on it. The pointer is to a local
    // object, so it has to be cleared before this test returns.
    KVTIAndroidCallBridge::SetInstance(&bridge);
    {
        AdControl ads("RummyParams", AdControlPlatforms::Android, true, false);
        EXPECT_NE(dynamic_cast<AndroidAdControl2Client*>(AdControl::client()), nullptr);
        bridge.Script("com.quorvant.advertising.AdControl2.getQVXGlobalID()",
                      KVTAndroidValue(std::string("qv")));
        // The static id is served by the same bridge instance, without going through the facade
        // object above.
        EXPECT_EQ(AdControl::getQVXGlobalID(), "qv");
    }
    // From here on the ad control class cannot be found, so building the Android client fails. The
    // first facade has already gone with its block, so its client cannot be mistaken for the new
    // one.
    bridge.missingClasses.insert(kControl);
    {
        AdControl ads("RummyParams", AdControlPlatforms::Android, true, false);
        EXPECT_EQ(dynamic_cast<AndroidAdControl2Client*>(AdControl::client()), nullptr)
            << "the inactive client";
        // The facade stays usable after the failure and merely reports that no ad was shown.
        EXPECT_FALSE(ads.displayAd());
    }
    // Cleared only after both facades are gone, so no client is left working on a bridge that is
    // about to be destroyed.
    KVTIAndroidCallBridge::SetInstance(nullptr);
}

// Off a device the desktop library's cross-app id answers; on one, the
// Android library's.
TEST(AndroidClientFactory, TheCrossAppIdComesFromTheDesktopWithoutTheBridge) {
    // Depends on earlier tests having cleared the bridge and the desktop id function, as both are
    // process-wide.
    EXPECT_EQ(AdControl::getQVXGlobalID(), "") << "no id without either";
    AdControl2ClientFactory::SetDesktopQVXGlobalID([] { return std::string("desk-1"); });
    EXPECT_EQ(AdControl::getQVXGlobalID(), "desk-1");
    RecordingAndroidCallBridge bridge;
    KVTIAndroidCallBridge::SetInstance(&bridge);
    bridge.Script("com.quorvant.advertising.AdControl2.getQVXGlobalID()",
                  KVTAndroidValue(std::string("qv")));
    // The desktop function is still set at this point, so the answer "qv" shows that the bridge
    // takes precedence over it.
    EXPECT_EQ(AdControl::getQVXGlobalID(), "qv");
    // Both settings outlive the test unless they are reset, and the bridge pointer would then
    // refer to a destroyed local.
    KVTIAndroidCallBridge::SetInstance(nullptr);
    AdControl2ClientFactory::SetDesktopQVXGlobalID({});
}
