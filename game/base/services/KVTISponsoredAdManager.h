#pragma once
// Sponsored ads as the rest of the app sees them: campaigns re-evaluated at
// each deal, the active campaign's reward seen in the themes picker, the two
// switches the ad params set, and the ad that takes the place of an
// interstitial the ad library did not fill. The sponsored-ad manager
// registers as the instance; without it (this game creates none) all of it
// is skipped.
#include <functional>

#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

class KVTISponsoredAdManager : public KVTSingletonBehaviour<KVTISponsoredAdManager> {
public:
    virtual void EvaluateCampaignActivity() = 0;
    virtual void SetActiveCampaignRewardStatusSeen() = 0;
    virtual bool sponsoredAdsEnabled() const = 0;
    virtual bool sponsoredHouseAdsEnabled() const = 0;
    // Shows a sponsored or a house ad, or none; argOnAdDismissed runs once
    // when the ad ends (at once when none shows).
    virtual void ShowSponsoredAd(std::function<void()> argOnAdDismissed) = 0;
    // The player uses a campaign's item: banners stay away.
    virtual bool ShouldBannerAdsBeDisabled() const = 0;

protected:
    KVTISponsoredAdManager() = default;
};

}  // namespace KVT::Common
