/*
 * Stands in for the ad client so that a test can script its answers and check which calls were
 * made. An override passes its name and arguments to Record, then most that return a value look it
 * up by method name in bools, texts or ints, while the getAdparam reads go to params and kinds. No
 * call changes a later answer: a successful displayAd leaves isAdDisplaying as scripted. The mutex
 * covers just the call log, so the scripted maps should be filled before another thread starts
 * calling.
 */
#pragma once
// An ad-control client for tests: it records every call as "name(arguments)"
// in order, answers from scripted values (false, 0 and the empty text when
// none is scripted), holds ad params with their kinds, and fires its
// listener's callbacks from a thread of its own, as the ad library does.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "services/adcontrol/IAdControl2Client.h"
#include "services/adcontrol/IAdControl2Listener.h"

namespace Quorvant::Engine::AdControl2::Testing {

class RecordingAdControl2Client final : public IAdControl2Client {
public:
    // Parameter values are all stored as text; the kind decides which getter may read one.
    enum class Kind { Text, Int, Bool, Array };
    // The listener is borrowed, not owned. It must outlive this client and must not be null once
    // listener() or FireFromLibraryThread is used.
    explicit RecordingAdControl2Client(IAdControl2Listener* listener) : listener_(listener) {}

    bool displayAd() override {
        Record("displayAd", "");
        return Bool("displayAd");
    }
    bool displayAdTime(std::int32_t secs) override {
        Record("displayAdTime", std::to_string(secs));
        return Bool("displayAdTime");
    }
    bool displayAd2() override {
        Record("displayAd2", "");
        return Bool("displayAd2");
    }
    // Overloads share one scripted answer, because the lookup uses the bare method name:
    // bools["displayAd"] serves both forms. The log tells them apart, as "displayAd()" and
    // "displayAd(menu)".
    bool displayAd(const std::string& placement) override {
        Record("displayAd", placement);
        return Bool("displayAd");
    }
    bool displayAdTime(std::int32_t secs, const std::string& placement) override {
        Record("displayAdTime", std::to_string(secs) + ", " + placement);
        return Bool("displayAdTime");
    }
    bool displayAd2(const std::string& placement) override {
        Record("displayAd2", placement);
        return Bool("displayAd2");
    }
    bool displayRewardedAd() override {
        Record("displayRewardedAd", "");
        return Bool("displayRewardedAd");
    }
    bool displayRewardedAdWithTierName(const std::string& tierName) override {
        Record("displayRewardedAdWithTierName", tierName);
        return Bool("displayRewardedAdWithTierName");
    }
    bool displayRewardedAd(const std::string& placement) override {
        Record("displayRewardedAd", placement);
        return Bool("displayRewardedAd");
    }
    // Arguments are joined with a comma and a space and are not quoted, so a tier name that
    // contains a comma reads like two arguments in the log.
    bool displayRewardedAdWithTierName(const std::string& tierName,
                                       const std::string& placement) override {
        Record("displayRewardedAdWithTierName", tierName + ", " + placement);
        return Bool("displayRewardedAdWithTierName");
    }
    void activateRewardedAd() override { Record("activateRewardedAd", ""); }
    void activateRewardedAdWithTierName(const std::string& tierName) override {
        Record("activateRewardedAdWithTierName", tierName);
    }
    void revokeConsent() override { Record("revokeConsent", ""); }
    void setUserEmail(const std::string& email) override { Record("setUserEmail", email); }
    std::string getLastRewardedAdNetworkName() override {
        Record("getLastRewardedAdNetworkName", "");
        return Text("getLastRewardedAdNetworkName");
    }
    std::string getLastRewardedAdSourceName() override {
        Record("getLastRewardedAdSourceName", "");
        return Text("getLastRewardedAdSourceName");
    }
    bool getLastRewardedAdClicked() override {
        Record("getLastRewardedAdClicked", "");
        return Bool("getLastRewardedAdClicked");
    }
    std::string getLastDisplayAdNetworkName() override {
        Record("getLastDisplayAdNetworkName", "");
        return Text("getLastDisplayAdNetworkName");
    }
    bool isRewardedAdAvailable() override {
        Record("isRewardedAdAvailable", "");
        return Bool("isRewardedAdAvailable");
    }
    // The tier is logged but plays no part in the answer, so all tiers share one scripted value.
    bool isRewardedAdAvailableWithTierName(const std::string& tierName) override {
        Record("isRewardedAdAvailableWithTierName", tierName);
        return Bool("isRewardedAdAvailableWithTierName");
    }
    std::string getRewardTierNames() override {
        Record("getRewardTierNames", "");
        return Text("getRewardTierNames");
    }
    std::string getLastAdNets() override {
        Record("getLastAdNets", "");
        return Text("getLastAdNets");
    }
    std::string getVersion() override {
        Record("getVersion", "");
        return Text("getVersion");
    }
    // A parameter of another kind gives the default, just as a missing one does. The at() call
    // relies on SetParam having filled both maps for the key.
    std::string getAdparamString(const std::string& key, const std::string& defaultValue) override {
        Record("getAdparamString", key + ", " + defaultValue);
        return Param(key, Kind::Text) ? params.at(key) : defaultValue;
    }
    // The stored text must start with a number that fits an int: "12" gives 12, while "abc" makes
    // std::stoi throw instead of giving the default.
    std::int32_t getAdparamInt(const std::string& key, std::int32_t defaultValue) override {
        Record("getAdparamInt", key + ", " + std::to_string(defaultValue));
        return Param(key, Kind::Int) ? std::stoi(params.at(key)) : defaultValue;
    }
    // Only the exact text "true" reads as true. A Bool parameter stored as "1" or "True" comes
    // back false, not as the default.
    bool getAdparamBool(const std::string& key, bool defaultValue) override {
        Record("getAdparamBool", key + ", " + std::string(defaultValue ? "true" : "false"));
        return Param(key, Kind::Bool) ? params.at(key) == "true" : defaultValue;
    }
    void setSound(bool sound) override {
        Record("setSound", std::string(sound ? "true" : "false"));
    }
    // The stored text is returned as it is, with no wrapping, so a test must store the full form
    // its reader expects, such as {"arraydata":["a","b"]}.
    std::string getAdparamArray(const std::string& key, const std::string& defaultValue) override {
        Record("getAdparamArray", key + ", " + defaultValue);
        return Param(key, Kind::Array) ? params.at(key) : defaultValue;
    }
    void setLogging(bool log) override {
        Record("setLogging", std::string(log ? "true" : "false"));
    }
    std::string getCachedAdInfo() override {
        Record("getCachedAdInfo", "");
        return Text("getCachedAdInfo");
    }
    void setAdParamsTimeout(std::int32_t timeout) override {
        Record("setAdParamsTimeout", std::to_string(timeout));
    }
    bool isAdDisplaying() override {
        Record("isAdDisplaying", "");
        return Bool("isAdDisplaying");
    }
    bool isTimeForAd() override {
        Record("isTimeForAd", "");
        return Bool("isTimeForAd");
    }
    void disableInternalAds() override { Record("disableInternalAds", ""); }
    void restoreInternalAds() override { Record("restoreInternalAds", ""); }
    std::string getGender() override {
        Record("getGender", "");
        return Text("getGender");
    }
    std::string getAgeRange() override {
        Record("getAgeRange", "");
        return Text("getAgeRange");
    }
    // The position is logged as the enum's number, so an expected call has to be built with the
    // same cast.
    void showBanner(QVBannerAdPosition position) override {
        Record("showBanner", std::to_string(static_cast<int>(position)));
    }
    void showBanner(std::int32_t x, std::int32_t y) override {
        Record("showBanner", std::to_string(x) + ", " + std::to_string(y));
    }
    void showBanner(QVBannerAdPosition position, const std::string& placement) override {
        Record("showBanner", std::to_string(static_cast<int>(position)) + ", " + placement);
    }
    // The four showBanner forms log under one name and differ only in their arguments: 10, 20 and
    // "menu" give "showBanner(10, 20, menu)".
    void showBanner(std::int32_t x, std::int32_t y, const std::string& placement) override {
        Record("showBanner", std::to_string(x) + ", " + std::to_string(y) + ", " + placement);
    }
    void clearBanner() override { Record("clearBanner", ""); }
    void allowDemographicAds() override { Record("allowDemographicAds", ""); }
    void hideVolumeControl(bool hide) override {
        Record("hideVolumeControl", std::string(hide ? "true" : "false"));
    }
    std::string getSourceNames() override {
        Record("getSourceNames", "");
        return Text("getSourceNames");
    }
    bool requestAdFromSource(const std::string& source) override {
        Record("requestAdFromSource", source);
        return Bool("requestAdFromSource");
    }
    bool displayAdFromSource(const std::string& source) override {
        Record("displayAdFromSource", source);
        return Bool("displayAdFromSource");
    }
    std::string getAdSourceInfo(const std::string& source) override {
        Record("getAdSourceInfo", source);
        return Text("getAdSourceInfo");
    }
    void requestNativeAd() override { Record("requestNativeAd", ""); }
    void requestNativeAd(const std::string& placement) override {
        Record("requestNativeAd", placement);
    }
    // Has no scripted answer: the result is empty on each call, so code under test always takes
    // its path for no native ad.
    std::optional<NativeAd> displayNativeAd() override {
        Record("displayNativeAd", "");
        return std::nullopt;
    }
    void nativeDisplayAdFinished() override { Record("nativeDisplayAdFinished", ""); }
    void nativeAdClick() override { Record("nativeAdClick", ""); }
    void nativeAdPrivacyClick() override { Record("nativeAdPrivacyClick", ""); }
    // Reports no error whatever was called before; this cannot be scripted either.
    std::optional<std::string> getAdControlError() override {
        Record("getAdControlError", "");
        return std::nullopt;
    }
    void optOutCCPA() override { Record("optOutCCPA", ""); }
    void optInCCPA() override { Record("optInCCPA", ""); }
    void setBannerRefreshTime(std::int32_t interval) override {
        Record("setBannerRefreshTime", std::to_string(interval));
    }
    std::int32_t getTotalAdsDisplayed() override {
        Record("getTotalAdsDisplayed", "");
        return Int("getTotalAdsDisplayed");
    }
    // The type is logged but not looked up: a single ints entry answers for all types.
    std::int32_t getTotalAdsDisplayedByType(std::int32_t adType) override {
        Record("getTotalAdsDisplayedByType", std::to_string(adType));
        return Int("getTotalAdsDisplayedByType");
    }
    // No map holds doubles, so both revenue calls return a fixed 0.0.
    double getTotalAdsRevenue() override {
        Record("getTotalAdsRevenue", "");
        return 0.0;
    }
    double getTotalAdsRevenueByType(std::int32_t adType) override {
        Record("getTotalAdsRevenueByType", std::to_string(adType));
        return 0.0;
    }
    bool isInterstitialReady() override {
        Record("isInterstitialReady", "");
        return Bool("isInterstitialReady");
    }
    bool displayOfferwall() override {
        Record("displayOfferwall", "");
        return Bool("displayOfferwall");
    }
    bool isOfferwallAvailable() override {
        Record("isOfferwallAvailable", "");
        return Bool("isOfferwallAvailable");
    }
    bool displayInternalRewardedAd() override {
        Record("displayInternalRewardedAd", "");
        return Bool("displayInternalRewardedAd");
    }
    void verifyMAXMediation() override { Record("verifyMAXMediation", ""); }
    std::int32_t getMinAdTime() override {
        Record("getMinAdTime", "");
        return Int("getMinAdTime");
    }
    std::int32_t getTimeTillNextAd() override {
        Record("getTimeTillNextAd", "");
        return Int("getTimeTillNextAd");
    }

    // Runs the callback on a new thread and waits for it.
    template <typename Fire>
    void FireFromLibraryThread(Fire fire) {
        // The join makes what the callback did visible to the caller on return. It also means the
        // callback must not wait for something the calling thread holds, or neither gets further.
        // The callable is captured by value in a lambda that is not mutable, so it has to be
        // callable as const, and an exception that leaves it ends the program.
        std::thread([this, fire] { fire(*listener_); }).join();
    }
    // For firing a callback on the caller's own thread, where FireFromLibraryThread would use a
    // new one.
    IAdControl2Listener& listener() { return *listener_; }
    // Fills both maps together, which the getters depend on: a key in kinds without one in params
    // makes at() throw. Setting a key again replaces its value and its kind.
    void SetParam(const std::string& key, Kind kind, const std::string& value) {
        params[key] = value;
        kinds[key] = kind;
    }
    // Returns a copy made under the lock, so a test can compare it while another thread is still
    // recording.
    std::vector<std::string> Calls() {
        std::lock_guard lock(mutex_);
        return calls;
    }
    // Drops the log only; scripted answers and parameters stay, so a test can clear after its
    // setup and check just what follows.
    void ClearCalls() {
        std::lock_guard lock(mutex_);
        calls.clear();
    }

    // Keys are method names exactly as the overrides spell them. A misspelt key raises no error:
    // the method simply goes on answering false.
    std::map<std::string, bool> bools;
    std::map<std::string, std::string> texts;
    std::map<std::string, std::int32_t> ints;
    std::map<std::string, std::string> params;
    std::map<std::string, Kind> kinds;
    // Off by default, so parameter reads do not crowd the exact call lists a test compares. Turn
    // it on before the reads that should be logged.
    bool recordParamReads = false;
    // Changed under mutex_, so use Calls() and not this field while another thread may be
    // recording.
    std::vector<std::string> calls;

private:
    // Builds the entry from name and arguments: "displayAdTime" with "30" becomes
    // "displayAdTime(30)", and empty arguments leave "displayAd()".
    void Record(const char* name, const std::string& args) {
        const std::string n(name);
        // rfind with position 0 can match only at the start, which makes it a prefix test that
        // covers the String, Int, Bool and Array getters at once.
        if (!recordParamReads && n.rfind("getAdparam", 0) == 0) return;
        std::lock_guard lock(mutex_);
        calls.push_back(n + "(" + args + ")");
    }
    // True only if the key is known and was stored with this very kind; there is no conversion, so
    // an Int parameter is not readable as Text.
    bool Param(const std::string& key, Kind kind) const {
        auto it = kinds.find(key);
        return it != kinds.end() && it->second == kind;
    }
    // Uses find instead of operator[], so asking for an unscripted name adds no entry and the
    // method can stay const.
    bool Bool(const char* n) const {
        auto it = bools.find(n);
        return it != bools.end() && it->second;
    }
    // A name with no entry and one scripted as empty text look the same to the caller.
    std::string Text(const char* n) const {
        auto it = texts.find(n);
        return it == texts.end() ? std::string() : it->second;
    }
    std::int32_t Int(const char* n) const {
        auto it = ints.find(n);
        return it == ints.end() ? 0 : it->second;
    }

    IAdControl2Listener* listener_;
    // Held only while the log is read or changed, never while a callback runs, so a listener may
    // call back into this client from the fired thread without blocking.
    std::mutex mutex_;
};

}  // namespace Quorvant::Engine::AdControl2::Testing
