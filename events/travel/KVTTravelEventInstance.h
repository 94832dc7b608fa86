#pragma once
// The running travel event: the pattern's level count, badge levels and
// prompt flags over the framework's instance, with the travel reward status.
#include <memory>

#include "events/travel/KVTTravelEventDefinition.h"
#include "events/travel/KVTTravelEventRewardsStatus.h"
#include "events/travel/KVTTravelPatternInstance.h"

namespace KVT::Events::Travel {

class KVTTravelEventInstance
    : public KVTTravelPatternInstance<KVTTravelEventDefinition, KVTTravelEventRewards,
                                      KVTTravelEventRewardsStatus> {
public:
    using Pattern = KVTTravelPatternInstance<KVTTravelEventDefinition, KVTTravelEventRewards,
                                             KVTTravelEventRewardsStatus>;

    KVTTravelEventInstance(std::shared_ptr<KVTTravelEventDefinition> definition,
                           KVTTravelInstanceDefaults defaults = {})
        : Pattern(std::move(defaults)) {
        InitWithDefinition(std::move(definition));
    }
    // For loading: the definition is found by id.
    KVTTravelEventInstance(DefinitionLookup lookup, KVTTravelInstanceDefaults defaults)
        : Pattern(std::move(defaults), std::move(lookup)) {}

    KVTTravelEventRewardsStatus* rewardsStatusTyped() const { return rewardsStatus().get(); }

protected:
    std::unique_ptr<KVTTravelEventRewardsStatus> CreateRewardsStatus() const override {
        return std::make_unique<KVTTravelEventRewardsStatus>();
    }
};

}  // namespace KVT::Events::Travel
