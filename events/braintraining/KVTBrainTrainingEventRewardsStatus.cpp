#include "events/braintraining/KVTBrainTrainingEventRewardsStatus.h"

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"

namespace KVT::Events::BrainTraining {

void KVTBrainTrainingEventRewardsStatus::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetInt(HIGHEST_TIER_KEY, static_cast<std::int32_t>(highestCompletedBadgeTier));
    writer.SetBool(NEWLY_EARNED_KEY, newlyEarnedBadge);
    writer.SetDateTime(EARNED_DATE_KEY, earnedDate);
}

void KVTBrainTrainingEventRewardsStatus::LoadMyData(Common::KVTIStorageReader& reader) {
    highestCompletedBadgeTier =
        static_cast<KVTBrainTrainingEventBadgeTier>(reader.GetInt(HIGHEST_TIER_KEY, 0));
    newlyEarnedBadge = reader.GetBool(NEWLY_EARNED_KEY, false);
    earnedDate = reader.GetDateTime(EARNED_DATE_KEY, System::DateTime());
}

}  // namespace KVT::Events::BrainTraining
