#pragma once
// The badges earned in one event of the travel pattern (on the kind's badge
// scale), whether the reward collection has yet to show the last one, and
// when it was earned, over the framework's reward status; keys "BadgeStatus",
// "NewlyEarnedBadge" and "BadgeEarnedDate". A stored status beyond the scale
// loads as its nearest end, with a log line.
#include <cstdint>

#include "events/framework/KVTEventRewardsStatusBase.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/time/DateTime.h"
#include "foundations/util/KVTStoredRange.h"

namespace KVT::Events::Travel {

template <typename TBadgeStatus, TBadgeStatus Highest>
class KVTTravelPatternRewardsStatus : public KVTEventRewardsStatusBase {
public:
    static constexpr const char* BADGE_STATUS_KEY = "BadgeStatus";
    static constexpr const char* EARNED_DATE_KEY = "BadgeEarnedDate";

    std::int32_t GetCurrentRewardStatusValue() const override {
        return static_cast<std::int32_t>(badgeStatus);
    }
    // The archive merge's typed write of the status value.
    void SetCurrentRewardStatusValue(std::int32_t value) {
        badgeStatus = static_cast<TBadgeStatus>(value);
    }

    void SaveMyData(Common::KVTIStorageWriter& writer) override {
        writer.SetInt(BADGE_STATUS_KEY, GetCurrentRewardStatusValue());
        SaveNewlyEarned(writer);
        writer.SetDateTime(EARNED_DATE_KEY, earnedDate);
    }
    void LoadMyData(Common::KVTIStorageReader& reader) override {
        SetCurrentRewardStatusValue(Common::StoredClamp(BADGE_STATUS_KEY,
                                                        reader.GetInt(BADGE_STATUS_KEY, 0), 0,
                                                        static_cast<std::int32_t>(Highest)));
        LoadNewlyEarned(reader);
        earnedDate = reader.GetDateTime(EARNED_DATE_KEY, System::DateTime::MinValue());
    }

    TBadgeStatus badgeStatus = static_cast<TBadgeStatus>(0);
};

}  // namespace KVT::Events::Travel
