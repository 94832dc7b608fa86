#include "events/braintraining/KVTBrainTrainingEventRewardsStatus.h"

namespace KVT::Events::BrainTraining {

void KVTBrainTrainingEventRewardsStatus::SaveMyData(Common::KVTIStorageWriter& writer) {
    writer.SetInt(HIGHEST_TIER_KEY, static_cast<std::int32_t>(highestCompletedBadgeTier));
    SaveNewlyEarned(writer);
    writer.SetDateTime(EARNED_DATE_KEY, earnedDate);
}

void KVTBrainTrainingEventRewardsStatus::LoadMyData(Common::KVTIStorageReader& reader) {
    highestCompletedBadgeTier =
        static_cast<KVTBrainTrainingEventBadgeTier>(reader.GetInt(HIGHEST_TIER_KEY, 0));
    LoadNewlyEarned(reader);
    earnedDate = reader.GetDateTime(EARNED_DATE_KEY, System::DateTime());
}

}  // namespace KVT::Events::BrainTraining
