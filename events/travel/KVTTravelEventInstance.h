#pragma once
// The running travel event: the pattern's level count, badge levels and
// prompt flags over the framework's instance, with the travel reward status.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "events/travel/KVTTravelEventDefinition.h"
#include "events/travel/KVTTravelEventRewardsStatus.h"
#include "events/travel/KVTTravelPatternInstance.h"
#include "foundations/logging/KVTLogger.h"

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
    // A stored map has the level counts a remote one may have.
    std::int32_t MaxStoredNumberOfNodes() const override { return TRAVEL_MAX_MAP_NODES; }
    // A stored badge at no level of the loaded map is dropped, with a log line.
    std::vector<std::int32_t> ParseStoredLevels(std::string_view text) const override {
        std::vector<std::int32_t> levels;
        for (const std::int32_t level : Pattern::ParseStoredLevels(text)) {
            if (level >= 1 && level <= numberOfNodes) {
                levels.push_back(level);
            } else {
                Common::KVTLogger::LogErrorFormat(
                    "Stored badge level {0} is outside the levels 1 to {1}; it is dropped", level,
                    numberOfNodes);
            }
        }
        return levels;
    }
};

}  // namespace KVT::Events::Travel
