#pragma once
// The reward status of a royal garden event: its garden status, with the
// shared newly-earned mark and (in memory only) the date it was earned. A
// stored status beyond the gardens loads as the nearest one, with a log line.
#include "events/framework/KVTEventRewardsStatusBase.h"
#include "events/royalgarden/KVTRoyalGardenEventGardenStatus.h"
#include "foundations/util/KVTStoredRange.h"

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenEventRewardsStatus : public KVTEventRewardsStatusBase {
public:
    static constexpr const char* GARDEN_STATUS_KEY = "GardenStatus";
    // The newly-earned mark's key, shared with every kind's status.
    static constexpr const char* NEWLY_EARNED_BADGE_KEY = NEWLY_EARNED_KEY;

    std::int32_t GetCurrentRewardStatusValue() const override {
        return static_cast<std::int32_t>(gardenStatus);
    }
    void SaveMyData(Common::KVTIStorageWriter& writer) override {
        writer.SetInt(GARDEN_STATUS_KEY, static_cast<std::int32_t>(gardenStatus));
        SaveNewlyEarned(writer);
    }
    void LoadMyData(Common::KVTIStorageReader& reader) override {
        gardenStatus = static_cast<KVTRoyalGardenEventGardenStatus>(Common::StoredClamp(
            GARDEN_STATUS_KEY, reader.GetInt(GARDEN_STATUS_KEY, 0), 0,
            static_cast<std::int32_t>(KVTRoyalGardenEventGardenStatus::ThirdGarden)));
        LoadNewlyEarned(reader);
    }

    KVTRoyalGardenEventGardenStatus gardenStatus = KVTRoyalGardenEventGardenStatus::NONE;
};

}  // namespace KVT::Events::RoyalGarden
