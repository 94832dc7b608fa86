/*
 * Answers which levels of a map are special from the sparse specialNodeLocations table, in which a
 * level without an entry counts as Normal.
 */
#include "events/map/KVTEventsHubSagaMapConfigData.h"

#include <limits>

#include "events/sagamap/layout/KVTSagaMapNodeRules.h"

namespace KVT::Events {

std::int32_t KVTEventsHubSagaMapConfigData::GetNextNodeOfType(std::int32_t level, NodeType type,
                                                              bool inclusive) const {
    return SagaMap::GetNextNodeOfType(specialNodeLocations, level, type, inclusive);
}

KVTEventsHubSagaMapConfigData::NodeType KVTEventsHubSagaMapConfigData::NodeTypeForLevel(
    std::int64_t levelNumber) const {
    // The table's keys are 32-bit, so a wider number is turned away before the cast: 4294967301
    // would otherwise narrow to 5 and take level 5's type.
    if (levelNumber < std::numeric_limits<std::int32_t>::min() ||
        levelNumber > std::numeric_limits<std::int32_t>::max())
        return NodeType::Normal;
    const auto it = specialNodeLocations.find(static_cast<std::int32_t>(levelNumber));
    return it == specialNodeLocations.end() ? NodeType::Normal : it->second;
}

}  // namespace KVT::Events
