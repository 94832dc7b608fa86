#pragma once
// Sponsored ads as the game logic and the UI manager see them: campaigns
// re-evaluated at each deal, and the active campaign's reward seen in the
// themes picker. The sponsored-ad manager registers as the instance; without
// it (this game creates none) both are skipped.
#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {

class KVTISponsoredAdManager : public KVTSingletonBehaviour<KVTISponsoredAdManager> {
public:
    virtual void EvaluateCampaignActivity() = 0;
    virtual void SetActiveCampaignRewardStatusSeen() = 0;

protected:
    KVTISponsoredAdManager() = default;
};

}  // namespace KVT::Common
