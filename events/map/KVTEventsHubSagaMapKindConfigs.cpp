/*
 * Fills the holiday map's special-node table and finds a level's badge record. The table holds one
 * type per level, so the order of writing settles conflicts, and UpdateSpecialNodeLocations has to
 * run before UpdateChallengeNodeLocations: a badge would otherwise replace a challenge without a
 * log line.
 */
#include "events/map/KVTEventsHubSagaMapKindConfigs.h"

#include "foundations/logging/KVTLogger.h"

namespace KVT::Events {

void KVTHolidayEventsSagaMapConfigData::UpdateSpecialNodeLocations() {
    for (const auto& entry : badgeNodeLevelConfigData)
        specialNodeLocations[entry.first] = NodeType::Badge;
    for (const auto& entry : decorationNodeLevelConfigData) {
        if (specialNodeLocations.contains(entry.first)) {
            Common::KVTLogger::LogErrorFormat(
                "There are overlapping badge and decoration nodes in this holiday event instance "
                "at level {0}!",
                entry.first);
        }
        specialNodeLocations[entry.first] = NodeType::Decoration;
    }
}

void KVTHolidayEventsSagaMapConfigData::UpdateChallengeNodeLocations(
    std::span<const std::int32_t> challengeLevels) {
    for (std::int32_t level : challengeLevels) {
        const auto it = specialNodeLocations.find(level);
        if (it == specialNodeLocations.end()) {
            specialNodeLocations.emplace(level, NodeType::Challenge);
            continue;
        }
        // A challenge level listed twice ends here too: [7, 7] adds level 7 once, then logs it.
        Common::KVTLogger::LogErrorFormat(
            "Attempted to make {0} node at level {1} a Challenge node",
            std::string(NodeTypeName(it->second)), level);
    }
}

const KVTEventsHubSagaMapBadgeNodeConfigData*
KVTHolidayEventsSagaMapConfigData::GetBadgeNodeConfigIfAny(std::int32_t level) const {
    // Goes by the badge records, not the table, so a level whose badge lost to a decoration still
    // returns its record. The pointer is good only while that map entry exists.
    const auto it = badgeNodeLevelConfigData.find(level);
    return it == badgeNodeLevelConfigData.end() ? nullptr : &it->second;
}

}  // namespace KVT::Events
