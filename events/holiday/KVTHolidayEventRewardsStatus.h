#pragma once
// The badges earned in one holiday event, whether the reward collection has
// yet to show the last one, when it was earned, and whether the week came
// over from a weekly travel event (its badge then draws as the old travel
// badge); key "LegacyTravelBadge" besides the pattern's.
#include "events/holiday/KVTHolidayEventBadgeStatus.h"
#include "events/travel/KVTTravelPatternRewardsStatus.h"

namespace KVT::Events::Holiday {

class KVTHolidayEventRewardsStatus
    : public Travel::KVTTravelPatternRewardsStatus<KVTHolidayEventBadgeStatus,
                                                   KVTHolidayEventBadgeStatus::FifthBadge> {
public:
    static constexpr const char* LEGACY_TRAVEL_BADGE_KEY = "LegacyTravelBadge";

    void SaveMyData(Common::KVTIStorageWriter& writer) override {
        KVTTravelPatternRewardsStatus::SaveMyData(writer);
        writer.SetBool(LEGACY_TRAVEL_BADGE_KEY, useLegacyTravelBadge);
    }
    void LoadMyData(Common::KVTIStorageReader& reader) override {
        KVTTravelPatternRewardsStatus::LoadMyData(reader);
        useLegacyTravelBadge = reader.GetBool(LEGACY_TRAVEL_BADGE_KEY, false);
    }

    bool useLegacyTravelBadge = false;
};

}  // namespace KVT::Events::Holiday
