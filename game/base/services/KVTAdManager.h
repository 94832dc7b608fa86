#pragma once
// The ad manager as the game logic sees it: whether an interstitial is due,
// showing it and rewarded videos, and the remote "ad params". The manager
// registers as its instance; without it no ad is shown.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

class KVTAdManager : public KVTSingletonBehaviour<KVTAdManager> {
public:
    virtual bool ShouldShowInterstitial() = 0;
    // True while an ad covers the table: touch input treats the pointer as up.
    virtual bool ShouldIgnoreInputBelowAd() const = 0;
    // Called on every frame with the pointer down: a touch ends the ad-showing state.
    virtual void OnTouchCheckCancelAdShowing() = 0;
    // Calls onStarted and onShown when an ad is shown, else onNoAd.
    virtual void DisplayAd(const std::function<void()>& onStarted,
                           const std::function<void()>& onShown,
                           const std::function<void()>& onNoAd) = 0;
    virtual void IncrementNumberOfGamesSinceLastAd() = 0;
    // A rewarded video with its analytics parameters (game location, reward
    // type and amount); the result says whether it was watched to the end.
    enum class RewardedVideoResult : std::int32_t { Rewarded = 0, Skipped = 1, NoAdShown = 2 };
    struct RewardedVideoParameters {
        std::string gameLocation;
        std::string rewardType;
        std::int32_t rewardAmount = 0;
    };
    virtual void DisplayRewardedVideo(const std::function<void()>& onShowStarted,
                                      const RewardedVideoParameters& parameters,
                                      const std::function<void(RewardedVideoResult)>& onResult) = 0;
    // The messages after a skipped video and when no video is available;
    // onConfirm runs when the player closes them.
    virtual void ShowNoSkippingMessage(const std::function<void()>& onConfirm) = 0;
    virtual void ShowAdNotAvailableMessage(const std::function<void()>& onConfirm) = 0;
    // One remote ad parameter, or none when it is not set.
    virtual std::optional<std::string> GetAdParam(std::string_view key) const = 0;
    // The parameter read as a boolean ("true"/"false", "1"/"0") or an integer;
    // the default when it is missing or does not read as one.
    bool GetAdParamBool(std::string_view key, bool defaultValue) const;
    std::int32_t GetAdParamInt(std::string_view key, std::int32_t defaultValue) const;

    // Rewarded videos switched on in the ad library (the leagues' rematch
    // offers one); an ad manager without a library does nothing.
    virtual void ActivateRewardedAds() {}
    // The player accepted the privacy notice: ads may use demographic
    // targeting from now on; an ad manager without a library does nothing.
    virtual void EnableDemographicAds() {}
    // The ad manager's own remote-configuration values read again; nothing
    // without a library.
    virtual void LoadFirebaseRemoteConfigData() {}
    bool AreAdsEnabled() const { return adsEnabled; }

    // Starts the ad library (loading ads when asked) and the download of the
    // ad params when none have arrived yet or when new ones are forced.
    virtual void InitializeAds(bool loadAds, bool forceNewAdParams) {
        adLoadingEnabled = loadAds;
        if (!adParamsReceived || forceNewAdParams) LoadAdParams();
    }
    // Calls the callback at once when the ad params have already arrived;
    // otherwise keeps it, once per owner and name, until they arrive.
    virtual void RegisterOnAdParamsReadyCB(const void* owner, std::string_view name,
                                           std::function<void()> callback) {
        if (!callback) return;
        if (adParamsReceived) {
            callback();
            return;
        }
        for (const auto& waiting : adParamsReadyCallbacks_)
            if (waiting.owner == owner && waiting.name == name) return;
        adParamsReadyCallbacks_.push_back({owner, std::string(name), std::move(callback)});
    }
    // Drops the owner's waiting callbacks (an owner going away calls it).
    void UnregisterOnAdParamsReadyCBs(const void* owner) {
        std::erase_if(adParamsReadyCallbacks_,
                      [owner](const WaitingCallback& w) { return w.owner == owner; });
    }
    // The ad params have arrived: every waiting callback runs once, in the
    // order of registration.
    void NotifyAdParamsReceived() {
        adParamsReceived = true;
        auto waiting = std::move(adParamsReadyCallbacks_);
        adParamsReadyCallbacks_.clear();
        for (auto& entry : waiting) entry.callback();
    }
    std::size_t numWaitingAdParamsReadyCallbacks() const { return adParamsReadyCallbacks_.size(); }

    // True while an ad covers the screen (window changes wait until it closes).
    bool isShowingAd = false;
    bool adsEnabled = true;
    bool adParamsReceived = false;
    bool adLoadingEnabled = false;

protected:
    KVTAdManager() = default;
    // Asks the ad service for the ad params; an ad manager without one has
    // none to ask for.
    virtual void LoadAdParams() {}

private:
    struct WaitingCallback {
        const void* owner = nullptr;
        std::string name;
        std::function<void()> callback;
    };
    std::vector<WaitingCallback> adParamsReadyCallbacks_;
};

}  // namespace KVT::Common
