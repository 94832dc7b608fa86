#pragma once
// The reward status of a royal garden event: its garden status, the
// newly-earned flag and (in memory only) the date it was earned.
#include "events/framework/KVTIEventRewardsStatus.h"
#include "events/royalgarden/KVTRoyalGardenEventGardenStatus.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenEventRewardsStatus : public KVTIEventRewardsStatus {
public:
    static constexpr const char* GARDEN_STATUS_KEY = "GardenStatus";
    static constexpr const char* NEWLY_EARNED_BADGE_KEY = "NewlyEarnedBadge";

    bool IsRewardEarned() const override {
        return gardenStatus != KVTRoyalGardenEventGardenStatus::NONE;
    }
    std::int32_t GetCurrentRewardStatusValue() const override {
        return static_cast<std::int32_t>(gardenStatus);
    }
    bool IsNewlyEarned() const override { return newlyEarnedBadge; }
    void SetNewlyEarned(bool value) override { newlyEarnedBadge = value; }
    System::DateTime GetRewardEarnedDateTime() const override { return earnedDate; }
    void SetRewardEarnedDateTime(System::DateTime date) override { earnedDate = date; }
    void SaveMyData(Common::KVTIStorageWriter& writer) override {
        writer.SetInt(GARDEN_STATUS_KEY, static_cast<std::int32_t>(gardenStatus));
        writer.SetBool(NEWLY_EARNED_BADGE_KEY, newlyEarnedBadge);
    }
    void LoadMyData(Common::KVTIStorageReader& reader) override {
        gardenStatus =
            static_cast<KVTRoyalGardenEventGardenStatus>(reader.GetInt(GARDEN_STATUS_KEY, 0));
        newlyEarnedBadge = reader.GetBool(NEWLY_EARNED_BADGE_KEY, false);
    }

    KVTRoyalGardenEventGardenStatus gardenStatus = KVTRoyalGardenEventGardenStatus::NONE;
    bool newlyEarnedBadge = false;
    System::DateTime earnedDate{};
};

}  // namespace KVT::Events::RoyalGarden
