#pragma once
// Sponsored ads: a campaign re-evaluated at each deal.
#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

class KVTSponsoredAdManager : public KVTSingletonBehaviour<KVTSponsoredAdManager> {
public:
    virtual void EvaluateCampaignActivity() = 0;
    // The player has seen the active campaign's reward (a background) in the picker.
    virtual void SetActiveCampaignRewardStatusSeen() = 0;

protected:
    KVTSponsoredAdManager() = default;
};

}  // namespace KVT::Common
