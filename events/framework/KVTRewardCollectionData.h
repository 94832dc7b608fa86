#pragma once
// One entry of the reward collection: an event's rewards, the status of its
// reward (shared with the instance or archive it came from), its times and,
// for the events' entries, its definition.
#include <memory>

#include "events/framework/KVTIEventArchive.h"
#include "events/framework/KVTIEventDefinition.h"
#include "events/framework/KVTIEventInstance.h"
#include "events/framework/KVTIEventRewardsStatus.h"
#include "foundations/time/DateTime.h"

namespace KVT::Events {

class KVTEventRewards;

class KVTRewardCollectionData {
public:
    KVTRewardCollectionData(const KVTEventRewards* argRewards,
                            std::shared_ptr<KVTIEventRewardsStatus> argRewardStatus,
                            System::DateTime argStartTime, System::DateTime argEndTime)
        : rewards(argRewards),
          rewardsStatus(std::move(argRewardStatus)),
          startTime(argStartTime),
          endTime(argEndTime) {}
    virtual ~KVTRewardCollectionData() = default;

    const KVTEventRewards* rewards;
    std::shared_ptr<KVTIEventRewardsStatus> rewardsStatus;
    System::DateTime startTime;
    System::DateTime endTime;
};

class KVTEventsRewardCollectionData : public KVTRewardCollectionData {
public:
    // From an active event; the definition keeps its rewards alive.
    KVTEventsRewardCollectionData(std::shared_ptr<const KVTIEventDefinition> argDefinition,
                                  std::shared_ptr<KVTIEventRewardsStatus> argRewardStatus,
                                  System::DateTime argStartTime, System::DateTime argEndTime)
        : KVTRewardCollectionData(argDefinition ? argDefinition->rewards() : nullptr,
                                  std::move(argRewardStatus), argStartTime, argEndTime),
          eventDefinition(std::move(argDefinition)) {}

    std::shared_ptr<const KVTIEventDefinition> eventDefinition;
};

}  // namespace KVT::Events
