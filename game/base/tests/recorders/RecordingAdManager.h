#pragma once
// An ad manager whose interstitial shows at once while one is available; no
// rewarded video is ever available. It counts the rewarded-ads activations
// and remote-configuration reads it is asked for, and records the ad
// library's start and, into `log` when one is given, the ad-params
// callbacks registered.
#include <map>
#include <string>
#include <vector>

#include "game/base/services/KVTAdManager.h"

namespace KVT::Testing {

class RecordingAdManager : public Common::KVTAdManager {
public:
    bool ShouldShowInterstitial() override { return interstitialDue; }
    bool ShouldIgnoreInputBelowAd() const override { return false; }
    void OnTouchCheckCancelAdShowing() override {}
    void DisplayAd(const std::function<void()>& onStarted, const std::function<void()>& onShown,
                   const std::function<void()>& onNoAd) override {
        if (!adAvailable) {
            if (onNoAd) onNoAd();
            return;
        }
        if (onStarted) onStarted();
        if (onShown) onShown();
    }
    void IncrementNumberOfGamesSinceLastAd() override {}
    void DisplayRewardedVideo(const std::function<void()>&, const RewardedVideoParameters&,
                              const std::function<void(RewardedVideoResult)>& onResult) override {
        if (onResult) onResult(RewardedVideoResult::NoAdShown);
    }
    void ShowNoSkippingMessage(const std::function<void()>& onConfirm) override {
        if (onConfirm) onConfirm();
    }
    void ShowAdNotAvailableMessage(const std::function<void()>& onConfirm) override {
        if (onConfirm) onConfirm();
    }
    std::optional<std::string> GetAdParam(std::string_view key) const override {
        auto it = adParams.find(key);
        if (it == adParams.end()) return std::nullopt;
        return it->second;
    }

    void ActivateRewardedAds() override { ++rewardedAdsActivations; }
    void LoadFirebaseRemoteConfigData() override { ++remoteConfigLoads; }
    void InitializeAds(bool loadAds, bool forceNewAdParams) override {
        initializeAdsCalls.push_back({loadAds, forceNewAdParams});
        if (log) log->push_back("KVTAdManager.InitializeAds");
        Common::KVTAdManager::InitializeAds(loadAds, forceNewAdParams);
    }
    void RegisterOnAdParamsReadyCB(const void* owner, std::string_view name,
                                   std::function<void()> callback) override {
        if (log) log->push_back("KVTAdManager.RegisterOnAdParamsReadyCB " + std::string(name));
        Common::KVTAdManager::RegisterOnAdParamsReadyCB(owner, name, std::move(callback));
    }

    int rewardedAdsActivations = 0;
    int remoteConfigLoads = 0;
    bool interstitialDue = false;
    bool adAvailable = true;
    std::map<std::string, std::string, std::less<>> adParams;
    struct InitializeAdsCall {
        bool loadAds = false;
        bool forceNewAdParams = false;
    };
    std::vector<InitializeAdsCall> initializeAdsCalls;
    int adParamsLoads = 0;
    std::vector<std::string>* log = nullptr;

protected:
    void LoadAdParams() override { ++adParamsLoads; }
};

}  // namespace KVT::Testing
