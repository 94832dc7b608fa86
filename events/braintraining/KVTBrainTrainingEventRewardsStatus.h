#pragma once
// The reward status of a brain-training event: the highest tier completed,
// whether the reward collection has yet to show that badge, and when it was
// earned.
#include "events/braintraining/KVTBrainTrainingEventTypes.h"
#include "events/framework/KVTIEventRewardsStatus.h"
#include "foundations/time/DateTime.h"

namespace KVT::Events::BrainTraining {

class KVTBrainTrainingEventRewardsStatus : public KVTIEventRewardsStatus {
public:
    static constexpr const char* HIGHEST_TIER_KEY = "HighestCompletedBadgeTier";
    static constexpr const char* NEWLY_EARNED_KEY = "NewlyEarnedBadge";
    static constexpr const char* EARNED_DATE_KEY = "BadgeEarnedDate";

    bool IsRewardEarned() const override {
        return highestCompletedBadgeTier != KVTBrainTrainingEventBadgeTier::NONE;
    }
    std::int32_t GetCurrentRewardStatusValue() const override {
        return static_cast<std::int32_t>(highestCompletedBadgeTier);
    }
    bool IsNewlyEarned() const override { return newlyEarnedBadge; }
    void SetNewlyEarned(bool value) override { newlyEarnedBadge = value; }
    System::DateTime GetRewardEarnedDateTime() const override { return earnedDate; }
    void SetRewardEarnedDateTime(System::DateTime date) override { earnedDate = date; }
    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    KVTBrainTrainingEventBadgeTier highestCompletedBadgeTier = KVTBrainTrainingEventBadgeTier::NONE;
    bool newlyEarnedBadge = false;
    System::DateTime earnedDate{};
};

}  // namespace KVT::Events::BrainTraining
