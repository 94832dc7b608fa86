/*
 * Stands in for the ad service in tests: fields such as adParams, adAvailable and trackingStatus
 * are set by a test and read back through the interface, while counters and lists collect what the
 * caller asked for. Display and message callbacks run inside the call that receives them, so
 * nothing is left pending afterwards. Two kinds of callback wait for the test to act: ad-params
 * ones until NotifyAdParamsReceived, and tracking-popup ones until CompleteTrackingPopup.
 * InitializeAds does not deliver the params; that stays a separate step for the test.
 */
#pragma once
// An ad manager whose interstitial shows at once while one is available; no
// rewarded video is ever available. Its ad params are texts ("true"/"1" read
// as booleans, decimal texts as numbers, a JSON array or {"arraydata":[...]}
// as an array). It counts the rewarded-ads activations and
// remote-configuration reads it is asked for, and records the ad library's
// start and, into `log` when one is given, the ad-params callbacks registered.
#include <algorithm>
#include <charconv>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/base/services/KVTIAdManager.h"

namespace KVT::Testing {

class RecordingAdManager : public Common::KVTIAdManager {
public:
    std::string GetAdParamString(std::string_view key, std::string_view defaultValue,
                                 bool = false) const override {
        auto it = adParams.find(key);
        return it == adParams.end() ? std::string(defaultValue) : it->second;
    }
    std::int32_t GetAdParamInt(std::string_view key, std::int32_t defaultValue,
                               bool = false) const override {
        auto it = adParams.find(key);
        if (it == adParams.end()) return defaultValue;
        std::int32_t out = 0;
        const auto& v = it->second;
        // The parse must succeed and also stop at the end of the text: "12" gives 12, while "12s",
        // " 12", an empty text or a value beyond 32 bits gives the default.
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
        return ec == std::errc() && p == v.data() + v.size() ? out : defaultValue;
    }
    bool GetAdParamBool(std::string_view key, bool defaultValue, bool = false) const override {
        auto it = adParams.find(key);
        if (it == adParams.end()) return defaultValue;
        const auto& v = it->second;
        // Spellings match exactly, so "TRUE" or "yes" is neither true nor false here and falls
        // through to the default.
        if (v == "true" || v == "True" || v == "1") return true;
        if (v == "false" || v == "False" || v == "0") return false;
        return defaultValue;
    }
    std::vector<std::string> GetAdParamArray(std::string_view key, bool = false) const override {
        std::vector<std::string> items;
        auto it = adParams.find(key);
        if (it == adParams.end()) return items;
        // With exceptions turned off, malformed text yields a discarded value that is neither
        // object nor array, so the caller gets an empty list instead of a throw.
        auto json = nlohmann::json::parse(it->second, nullptr, false);
        // The json assignment takes its argument by value, so the inner value is copied out before
        // the enclosing object is replaced.
        if (json.is_object() && json.contains("arraydata")) json = json["arraydata"];
        if (!json.is_array()) return items;
        // Elements that are not strings are dropped without notice: ["a", 1, "b"] gives "a" and
        // "b".
        for (const auto& item : json)
            if (item.is_string()) items.push_back(item.get<std::string>());
        return items;
    }
    bool adParamsReceived() const override { return paramsReceived; }
    void RegisterOnAdParamsReadyCB(const void* owner, std::string_view name,
                                   Action callback) override {
        // Logged before any check, so empty, immediate and repeated registrations appear in the
        // log too.
        if (log) log->push_back("KVTAdManager.RegisterOnAdParamsReadyCB " + std::string(name));
        if (!callback) return;
        if (paramsReceived) {
            callback();
            return;
        }
        // The first callback held for an owner and name wins and a repeat is dropped, unlike the
        // tracking-popup registration, which replaces the held one.
        for (const auto& waiting : waiting_)
            if (waiting.owner == owner && waiting.name == name) return;
        waiting_.push_back({owner, std::string(name), std::move(callback)});
    }
    void UnregisterOnAdParamsReadyCBs(const void* owner) override {
        std::erase_if(waiting_, [owner](const Waiting& w) { return w.owner == owner; });
    }
    // The ad params have arrived: every waiting callback runs once.
    void NotifyAdParamsReceived() {
        // Raised before the loop so that a callback which registers another one has it run at once
        // rather than left waiting.
        paramsReceived = true;
        // Moved out first because a callback may unregister its owner, which would otherwise erase
        // from the vector being iterated. Entries unregistered that way during the loop still run
        // in this round.
        auto waiting = std::move(waiting_);
        waiting_.clear();
        for (auto& entry : waiting) entry.callback();
    }
    std::size_t numWaitingAdParamsReadyCallbacks() const { return waiting_.size(); }

    void InitializeAds(bool loadAds, bool forceNewAdParams) override {
        initializeAdsCalls.push_back({loadAds, forceNewAdParams});
        if (log) log->push_back("KVTAdManager.InitializeAds");
        // Counts a load unless params are already there and no refresh is forced: two unforced
        // calls before NotifyAdParamsReceived give 2, a third after it leaves 2, and a forced one
        // then gives 3.
        if (!paramsReceived || forceNewAdParams) ++adParamsLoads;
    }
    bool AreAdsEnabled() const override { return adsEnabled; }
    bool ShouldShowInterstitial() const override { return interstitialDue; }
    bool DisplayAd(Action onStarted, Action onShown, Action onNoAd,
                   std::function<std::int32_t()> timeBetweenAds = {}) override {
        ++displayRequests;
        // Stored before the availability check, so a refused request replaces it too. It is not
        // called here; a test can call it to read the pacing.
        lastTimeBetweenAds = std::move(timeBetweenAds);
        if (!adAvailable) {
            if (onNoAd) onNoAd();
            return false;
        }
        // Both callbacks run before the return, started first. The outcome depends on adAvailable
        // alone: adsEnabled and interstitialDue are not consulted, and showingAd is not touched.
        if (onStarted) onStarted();
        if (onShown) onShown();
        return true;
    }
    void IncrementNumberOfGamesSinceLastAd() override {}
    bool isShowingAd() const override { return showingAd; }
    bool IsAdDisplayOrRewardProcessing() const override { return showingAd; }
    void OnTouchCheckCancelAdShowing() override {}
    bool DisplayRewardedVideo(Action, Action, Action, Action onNoAdShown,
                              Common::KVTRewardedAdEventParams*) override {
        // The other callbacks are ignored, so a caller waiting on them must recover through this
        // one or the false result.
        if (onNoAdShown) onNoAdShown();
        return false;
    }
    void ActivateRewardedAds() override { ++rewardedAdsActivations; }
    bool IsIncentivizedAdAvailable() const override { return false; }
    void ShowAdNotAvailableMessage(Action onConfirm) override {
        if (onConfirm) onConfirm();
    }
    void ShowNoSkippingAdMessage(Action onConfirm) override {
        if (onConfirm) onConfirm();
    }
    void ShowBannerAd(BannerAdPosition) override {}
    void DismissBannerAd() override {}
    std::int32_t GetBannerAdHeight() const override { return 50; }
    bool hasReceivedBannerAd() const override { return false; }
    void EnableDemographicAds(bool enable) override { demographicAdsEnabled = enable; }
    void SetAdAudioEnabled(bool) override {}
    void SetCCPAOptOutStatus(bool) override {}
    void SetUASource(const std::string& source) override { uaSources.push_back(source); }
    void ShowTrackingPopup() override { ++trackingPopupsShown; }
    std::int32_t GetTrackingAuthorizationStatus() const override { return trackingStatus; }
    // Held by owner and name; an empty callback drops the held one.
    void RegisterOnTrackingPopupCompleteCB(const void* owner, std::string_view name,
                                           Action callback) override {
        const auto key = std::make_pair(owner, std::string(name));
        if (callback)
            trackingPopupCallbacks[key] = std::move(callback);
        else
            trackingPopupCallbacks.erase(key);
    }
    // The platform's popup answered: every held callback runs once.
    void CompleteTrackingPopup() {
        // The map is emptied before the first callback runs, so one registered during the loop is
        // held for the next completion. The order is that of the map keys, not of registration.
        for (auto& [key, callback] : std::exchange(trackingPopupCallbacks, {})) callback();
    }
    std::string GetLastAdNets() const override { return {}; }
    void LoadFirebaseRemoteConfigData() override { ++remoteConfigLoads; }
    std::string GetQVXID() override { return qvxId; }
    int trackingPopupsShown = 0;
    std::map<std::pair<const void*, std::string>, Action> trackingPopupCallbacks;
    std::string GetAdControlVersion() override { return {}; }
    std::string GetDemographicGender() override { return gender; }
    std::string GetDemographicAgeRange() override { return ageRange; }
    std::int32_t rvsWatchedInCurrentSession() const override { return 0; }

    std::vector<std::string> uaSources;
    std::string qvxId, gender, ageRange;
    std::int32_t trackingStatus = 3;
    int rewardedAdsActivations = 0;
    int remoteConfigLoads = 0;
    bool interstitialDue = false;
    int displayRequests = 0;
    // The pacing function of the last request (none when the caller gave none).
    std::function<std::int32_t()> lastTimeBetweenAds;
    bool adAvailable = true;
    bool adsEnabled = true;
    bool showingAd = false;
    // Setting this directly makes later registrations run at once but does not run those already
    // waiting; NotifyAdParamsReceived does both.
    bool paramsReceived = false;
    bool demographicAdsEnabled = false;
    // The transparent comparator lets the getters look up a string_view without building a string.
    std::map<std::string, std::string, std::less<>> adParams;
    struct InitializeAdsCall {
        bool loadAds = false;
        bool forceNewAdParams = false;
    };
    std::vector<InitializeAdsCall> initializeAdsCalls;
    int adParamsLoads = 0;
    // Not owned; it must outlive its use here. Sharing one list between recorders shows the order
    // of calls across them.
    std::vector<std::string>* log = nullptr;

private:
    struct Waiting {
        const void* owner = nullptr;
        std::string name;
        Action callback;
    };
    std::vector<Waiting> waiting_;
};

}  // namespace KVT::Testing
