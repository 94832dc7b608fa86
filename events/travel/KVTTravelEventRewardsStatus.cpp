/*
 * Stores a travel event's badge status, its newly-earned flag and the earned date under three
 * keys, and reads them back with defaults for absent values.
 */
#include "events/travel/KVTTravelEventRewardsStatus.h"

#include <algorithm>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Events::Travel {

void KVTTravelEventRewardsStatus::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetInt(BADGE_STATUS_KEY, GetCurrentRewardStatusValue());
    writer.SetBool(NEWLY_EARNED_KEY, newlyEarnedBadge);
    writer.SetDateTime(EARNED_DATE_KEY, earnedDate);
}

void KVTTravelEventRewardsStatus::LoadMyData(Common::KVTIStorageReader& reader) {
    // The clamp keeps the number within the enum: a stored 7 becomes 3 (ThirdBadge), and -1
    // becomes 0 (NONE).
    SetCurrentRewardStatusValue(
        std::clamp(reader.GetInt(BADGE_STATUS_KEY, 0), 0,
                   static_cast<std::int32_t>(KVTTravelEventBadgeStatus::ThirdBadge)));
    newlyEarnedBadge = reader.GetBool(NEWLY_EARNED_KEY, false);
    earnedDate = reader.GetDateTime(EARNED_DATE_KEY, System::DateTime::MinValue());
}

}  // namespace KVT::Events::Travel
