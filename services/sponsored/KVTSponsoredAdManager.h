#pragma once
// The sponsored-ad manager: in place of an interstitial the ad library did
// not fill it shows either a sponsor's campaign screen (whose button opens
// the customization previewer on the items the campaign unlocks) or one of
// the maker's house ads, in rotation. Campaigns are data with a date window
// and a country list; while one is active its rewards are unlocked.
//
// Rotation: with a campaign active and both switches on, the sponsored
// screen comes first, then the house ads up to the rotation count, then the
// sponsored screen again. The rotation lives for the run only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "content/assets/KVTResourceDefinitions.h"
#include "engine/core/Handle.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/events/KVTEvent.h"
#include "game/base/services/KVTISponsoredAdManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "services/ads/KVTInternalAdsConfigs.h"
#include "services/sponsored/KVTSponsoredAdCampaignInstance.h"
#include "services/sponsored/KVTSponsoredAdManagerServices.h"

namespace Engine {
class Object;
}

namespace KVT::SponsoredAd {

class KVTSponsoredAdManager : public Common::KVTSingletonManagerBehaviour<KVTSponsoredAdManager>,
                              public Common::KVTISponsoredAdManager {
public:
    static constexpr const char* SPONSORED_ADS_ENABLED_KEY = "SponsoredAdsEnabled2";
    static constexpr const char* SPONSORED_HOUSE_ADS_ENABLED_KEY = "SponsoredHouseAdsEnabled2";
    static constexpr const char* HOUSE_AD_MAX_ROTATION_COUNT_KEY = "HouseAdMaxRotationCount2";

    explicit KVTSponsoredAdManager(KVTSponsoredAdManagerServices services = {});
    ~KVTSponsoredAdManager() override;
    static KVTSponsoredAdManager* instance() {
        return Common::KVTSingletonManagerBehaviour<KVTSponsoredAdManager>::instance();
    }

    void DoFirstUpdate() override;
    void DoUpdate(Common::KVTTimeVals) override {}
    void LoadMyData(Common::KVTIStorageReader& reader) override;
    void SaveMyData(Common::KVTIStorageWriter& writer) override;

    void EvaluateCampaignActivity() override;
    bool IsUsingCampaignReward() const;
    bool ShouldBannerAdsBeDisabled() const override { return IsUsingCampaignReward(); }
    KVTSponsoredAdCampaignInstance* GetActiveCampaign() const;
    void SetActiveCampaignRewardStatusSeen() override;
    void ShowSponsoredAd(std::function<void()> argOnAdDismissed) override;
    bool sponsoredAdsEnabled() const override { return sponsoredAdsEnabledValue; }
    bool sponsoredHouseAdsEnabled() const override { return sponsoredHouseAdsEnabledValue; }
    void HandleAdParamsReady();

    // Set by the scene.
    std::vector<KVTSponsoredAdCampaignDefinition> sponsoredAdCampaignDefinitions;
    std::optional<Common::KVTInternalAdsConfigs> androidInternalAdsConfig;
    std::optional<Common::KVTInternalAdsConfigs> iOSInternalAdsConfig;
    Assets::KVTStringBackedTemplateAsset houseAdPrefabPath;

    std::vector<std::unique_ptr<KVTSponsoredAdCampaignInstance>> sponsoredAdCampaignInstances;
    // The active ones, in the order they became active.
    std::vector<KVTSponsoredAdCampaignInstance*> activeSponsoredAdCampaignInstances;
    bool sponsoredAdsEnabledValue = false;
    bool sponsoredHouseAdsEnabledValue = false;
    // The configuration of the running platform, or none.
    const Common::KVTInternalAdsConfigs* adConfigs = nullptr;
    std::int32_t currentHouseAdIndex = 0;
    std::int32_t houseAdMaxRotationCount = -1;
    bool shouldShowSponsoredAd = true;
    Engine::Handle<Engine::Object> currentDisplayedAd;

    Common::KVTEvent<KVTSponsoredAdCampaignInstance*> OnSetActiveCampaignRewardStatusSeen;

private:
    void LoadSponsoredAdInstances(Common::KVTIStorageReader& reader);
    void Activate(KVTSponsoredAdCampaignInstance& campaign);
    void Deactivate(KVTSponsoredAdCampaignInstance& campaign);
    // Each ends with argOnAdDismissed, at once when no screen shows.
    void ShowSponsoredScreen(KVTSponsoredAdCampaignInstance& campaign,
                             std::function<void()> onDismissed);
    void ShowHouseAd(std::function<void()> onDismissed);
    void OpenSponsoredPreview(KVTSponsoredAdCampaignInstance& campaign,
                              std::function<void()> onDismissed);
    void DismissDisplayedAd();
    std::int32_t RotationCount() const;
    std::int32_t HouseAdCount() const;
    KVTCurrentCustomization CurrentCustomization() const;
    static void LogAdEvent(std::string_view name, Platform::AnalyticsParameters params);

    KVTSponsoredAdManagerServices services_;
};

}  // namespace KVT::SponsoredAd
