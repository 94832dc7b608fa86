#pragma once
#include "game/base/services/KVTSponsoredAdManager.h"

namespace KVT::Testing {

class RecordingSponsoredAdManager : public Common::KVTSponsoredAdManager {
public:
    void EvaluateCampaignActivity() override { ++evaluations; }
    void SetActiveCampaignRewardStatusSeen() override { ++rewardsSeen; }
    std::int32_t evaluations = 0;
    std::int32_t rewardsSeen = 0;
};

}  // namespace KVT::Testing
