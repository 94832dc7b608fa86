#pragma once
#include "game/base/services/KVTISponsoredAdManager.h"

namespace KVT::Testing {

class RecordingSponsoredAdManager : public Common::KVTISponsoredAdManager {
public:
    void EvaluateCampaignActivity() override { ++evaluations; }
    void SetActiveCampaignRewardStatusSeen() override { ++rewardsSeen; }
    std::int32_t evaluations = 0;
    std::int32_t rewardsSeen = 0;
};

}  // namespace KVT::Testing
