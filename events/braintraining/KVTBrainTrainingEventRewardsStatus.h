#pragma once
// The reward status of a brain-training event: the highest tier completed,
// whether the reward collection has yet to show that badge, and when it was
// earned.
#include "events/braintraining/KVTBrainTrainingEventTypes.h"
#include "events/framework/KVTEventRewardsStatusBase.h"

namespace KVT::Events::BrainTraining {

class KVTBrainTrainingEventRewardsStatus : public KVTEventRewardsStatusBase {
public:
    static constexpr const char* HIGHEST_TIER_KEY = "HighestCompletedBadgeTier";
    static constexpr const char* EARNED_DATE_KEY = "BadgeEarnedDate";

    std::int32_t GetCurrentRewardStatusValue() const override {
        return static_cast<std::int32_t>(highestCompletedBadgeTier);
    }
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    KVTBrainTrainingEventBadgeTier highestCompletedBadgeTier = KVTBrainTrainingEventBadgeTier::NONE;
};

}  // namespace KVT::Events::BrainTraining
