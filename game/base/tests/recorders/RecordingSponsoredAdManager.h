/*
 * Stands in for sponsored ads: it counts what the game logic asked for and answers from flags that
 * are off by default.
 */
#pragma once
#include <cstdint>
#include <functional>

#include "game/base/services/KVTISponsoredAdManager.h"

namespace KVT::Testing {

class RecordingSponsoredAdManager : public Common::KVTISponsoredAdManager {
public:
    void EvaluateCampaignActivity() override { ++evaluations; }
    void SetActiveCampaignRewardStatusSeen() override { ++rewardsSeen; }
    bool sponsoredAdsEnabled() const override { return adsEnabled; }
    bool sponsoredHouseAdsEnabled() const override { return houseAdsEnabled; }
    // Nothing is dismissed on its own; the test ends the ad by calling onAdDismissed. A second ad
    // replaces the callback of the first.
    void ShowSponsoredAd(std::function<void()> argOnAdDismissed) override {
        ++adsShown;
        onAdDismissed = std::move(argOnAdDismissed);
    }
    bool ShouldBannerAdsBeDisabled() const override { return bannersDisabled; }
    std::int32_t evaluations = 0;
    std::int32_t rewardsSeen = 0;
    std::int32_t adsShown = 0;
    // Independent switches: turning ads on does not disable banners.
    bool adsEnabled = false, houseAdsEnabled = false, bannersDisabled = false;
    std::function<void()> onAdDismissed;
};

}  // namespace KVT::Testing
