#pragma once
// The ad manager of the desktop: there is no ad service here, so it never
// shows an ad or a rewarded video, and no ad params arrive (every read
// answers its default; the loading screen's time-out dismisses it) unless the
// configuration setting "AdParamsFile" names a JSON object of ad params (a
// relative path is taken from the data folder), which then arrive when the
// ads are initialised. It takes
// its turn in the game manager's first update, frame, load and save, with
// nothing to do or store.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundations/core/KVTISingletonManager.h"
#include "game/base/services/KVTAdManager.h"

namespace KVT::Common {

class KVTDesktopAdManager final : public KVTAdManager, public KVTISingletonManager {
public:
    KVTDesktopAdManager() { adsEnabled = false; }

    bool ShouldShowInterstitial() override { return false; }
    bool ShouldIgnoreInputBelowAd() const override { return false; }
    void OnTouchCheckCancelAdShowing() override {}
    void DisplayAd(const std::function<void()>& onStarted, const std::function<void()>& onShown,
                   const std::function<void()>& onNoAd) override;
    void IncrementNumberOfGamesSinceLastAd() override {}
    void DisplayRewardedVideo(const std::function<void()>& onShowStarted,
                              const RewardedVideoParameters& parameters,
                              const std::function<void(RewardedVideoResult)>& onResult) override;
    // Nothing was offered, so there is nothing to explain: the caller goes on.
    void ShowNoSkippingMessage(const std::function<void()>& onConfirm) override;
    void ShowAdNotAvailableMessage(const std::function<void()>& onConfirm) override;
    static constexpr std::string_view AD_PARAMS_FILE_SETTING = "AdParamsFile";
    std::optional<std::string> GetAdParam(std::string_view key) const override;
    // Kept for an ad service to read; the desktop shows no ads.
    void EnableDemographicAds() override { demographicAdsEnabled = true; }
    bool demographicAdsEnabled = false;

    void DoFirstUpdate() override {}
    void DoUpdate(KVTTimeVals) override {}
    void LoadMyData(KVTIStorageReader&) override {}
    void SaveMyData(KVTIStorageWriter&) override {}

protected:
    void LoadAdParams() override;

private:
    std::map<std::string, std::string, std::less<>> adParams_;
};

}  // namespace KVT::Common
