#pragma once
// What the kinds' reward statuses share: the reward counts as earned once
// the kind's status value leaves 0, and the status keeps the unseen-badge
// mark (saved under "NewlyEarnedBadge") and the moment the reward was
// earned. A kind adds its own status value and chooses what it stores.
#include "events/framework/KVTIEventRewardsStatus.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/DateTime.h"

namespace KVT::Events {

class KVTEventRewardsStatusBase : public KVTIEventRewardsStatus {
public:
    static constexpr const char* NEWLY_EARNED_KEY = "NewlyEarnedBadge";

    bool IsRewardEarned() const override { return GetCurrentRewardStatusValue() != 0; }
    bool IsNewlyEarned() const override { return newlyEarnedBadge; }
    void SetNewlyEarned(bool value) override { newlyEarnedBadge = value; }
    System::DateTime GetRewardEarnedDateTime() const override { return earnedDate; }
    void SetRewardEarnedDateTime(System::DateTime date) override { earnedDate = date; }

    bool newlyEarnedBadge = false;
    System::DateTime earnedDate{};

protected:
    void SaveNewlyEarned(Common::KVTIStorageWriter& writer) const {
        writer.SetBool(NEWLY_EARNED_KEY, newlyEarnedBadge);
    }
    void LoadNewlyEarned(Common::KVTIStorageReader& reader) {
        newlyEarnedBadge = reader.GetBool(NEWLY_EARNED_KEY, false);
    }
};

}  // namespace KVT::Events
