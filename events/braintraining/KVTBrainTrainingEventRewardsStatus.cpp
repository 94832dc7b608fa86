/*
 * Saves an event's badge progress and restores it from the same keys, so a key or format changed
 * on one side must change on the other. With nothing stored, the tier loads as NONE and the date
 * as a default DateTime.
 */
#include "events/braintraining/KVTBrainTrainingEventRewardsStatus.h"

#include "foundations/util/KVTStoredRange.h"

namespace KVT::Events::BrainTraining {

void KVTBrainTrainingEventRewardsStatus::SaveMyData(Common::KVTIStorageWriter& writer) {
    // The tier is stored as its number, Third as 3, so renumbering the enum would change what
    // existing saves mean.
    writer.SetInt(HIGHEST_TIER_KEY, static_cast<std::int32_t>(highestCompletedBadgeTier));
    SaveNewlyEarned(writer);
    writer.SetDateTime(EARNED_DATE_KEY, earnedDate);
}

void KVTBrainTrainingEventRewardsStatus::LoadMyData(Common::KVTIStorageReader& reader) {
    // A stored tier beyond the badge tiers loads as the nearest one.
    highestCompletedBadgeTier = static_cast<KVTBrainTrainingEventBadgeTier>(
        Common::StoredClamp(HIGHEST_TIER_KEY, reader.GetInt(HIGHEST_TIER_KEY, 0), 0,
                            static_cast<std::int32_t>(KVTBrainTrainingEventBadgeTier::Fourth)));
    LoadNewlyEarned(reader);
    earnedDate = reader.GetDateTime(EARNED_DATE_KEY, System::DateTime());
}

}  // namespace KVT::Events::BrainTraining
