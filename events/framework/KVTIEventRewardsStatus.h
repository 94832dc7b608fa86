#pragma once
// The status of an event's reward, on the kind's own scale, saved under the
// writer's current key prefix.
#include <cstdint>

#include "foundations/core/KVTISaveable.h"
#include "foundations/time/DateTime.h"

namespace KVT::Events {

class KVTIEventRewardsStatus : public Common::KVTISaveable {
public:
    virtual bool IsRewardEarned() const = 0;
    // 0 means nothing earned.
    virtual std::int32_t GetCurrentRewardStatusValue() const = 0;
    // Earned and not yet seen in the reward collection.
    virtual bool IsNewlyEarned() const = 0;
    virtual void SetNewlyEarned(bool argNewReward) = 0;
    virtual System::DateTime GetRewardEarnedDateTime() const = 0;
    virtual void SetRewardEarnedDateTime(System::DateTime argEarnedDate) = 0;
};

}  // namespace KVT::Events
