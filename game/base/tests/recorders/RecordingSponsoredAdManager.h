#pragma once
#include "game/base/services/KVTSponsoredAdManager.h"

namespace KVT::Testing {

class RecordingSponsoredAdManager : public Common::KVTSponsoredAdManager {
public:
    void EvaluateCampaignActivity() override { ++evaluations; }
    std::int32_t evaluations = 0;
};

}  // namespace KVT::Testing
