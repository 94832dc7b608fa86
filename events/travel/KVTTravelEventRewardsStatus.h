#pragma once
// The badges earned in one travel event, whether the reward collection has
// yet to show the last one, and when it was earned.
#include <cstdint>

#include "events/framework/KVTIEventRewardsStatus.h"
#include "events/travel/KVTTravelEventBadgeStatus.h"
#include "foundations/time/DateTime.h"

namespace KVT::Events::Travel {

class KVTTravelEventRewardsStatus : public KVTIEventRewardsStatus {
public:
    static constexpr const char* BADGE_STATUS_KEY = "BadgeStatus";
    static constexpr const char* NEWLY_EARNED_KEY = "NewlyEarnedBadge";
    static constexpr const char* EARNED_DATE_KEY = "BadgeEarnedDate";

    bool IsRewardEarned() const override { return badgeStatus != KVTTravelEventBadgeStatus::NONE; }
    std::int32_t GetCurrentRewardStatusValue() const override {
        return static_cast<std::int32_t>(badgeStatus);
    }
    bool IsNewlyEarned() const override { return newlyEarnedBadge; }
    void SetNewlyEarned(bool value) override { newlyEarnedBadge = value; }
    System::DateTime GetRewardEarnedDateTime() const override { return earnedDate; }
    void SetRewardEarnedDateTime(System::DateTime date) override { earnedDate = date; }
    // The archive merge's typed write of the status value.
    void SetCurrentRewardStatusValue(std::int32_t value) {
        badgeStatus = static_cast<KVTTravelEventBadgeStatus>(value);
    }

    void SaveMyData(Common::KVTIStorageWriter& writer) override;
    // A stored status outside NONE..ThirdBadge loads as the nearest one.
    void LoadMyData(Common::KVTIStorageReader& reader) override;

    KVTTravelEventBadgeStatus badgeStatus = KVTTravelEventBadgeStatus::NONE;
    bool newlyEarnedBadge = false;
    System::DateTime earnedDate{};
};

}  // namespace KVT::Events::Travel
