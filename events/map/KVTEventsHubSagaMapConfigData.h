#pragma once
// The description of one event's map, built by its event kind: how many
// levels, which levels carry special nodes, the path colours, the blocker
// definition, and the kind's looks behind virtual lookups. Every map piece
// reads it; nothing of it is saved.
#include <cstdint>
#include <map>
#include <optional>
#include <span>

#include "events/map/KVTEventsHubSagaMapNodeKinds.h"
#include "events/map/KVTEventsHubSagaMapNodeRecords.h"

namespace KVT::SagaMap {
struct KVTSagaMapBlockerTheme;
}

namespace KVT::Events {

class KVTEventsHubSagaMapWorldSpaceController;
class KVTEventsHubSagaMapDefinitions;
class KVTSagaMapBlockerDefinition;
class KVTSagaMapPropsDefinitions;

class KVTEventsHubSagaMapConfigData {
public:
    using NodeType = KVTEventsHubSagaMapNodeType;
    using NodeState = KVTEventsHubSagaMapNodeState;
    static constexpr std::int32_t DEFAULT_PROPS_PLACEMENT_SEED = 999;

    KVTEventsHubSagaMapConfigData(KVTEventsHubSagaMapWorldSpaceController* controller,
                                  const KVTEventsHubSagaMapDefinitions* definitions,
                                  const MapPathConfigData* pathConfig,
                                  KVTSagaMapBlockerDefinition* blocker, std::int32_t totalLevels)
        : totalNumLevels(totalLevels),
          sagaMapController(controller),
          sagaMapDefinitions(definitions),
          mapPathConfigData(pathConfig),
          blockerDefinition(blocker) {}
    virtual ~KVTEventsHubSagaMapConfigData() = default;

    std::int32_t totalNumLevels = 0;
    KVTEventsHubSagaMapWorldSpaceController* sagaMapController = nullptr;
    const KVTEventsHubSagaMapDefinitions* sagaMapDefinitions = nullptr;
    const MapPathConfigData* mapPathConfigData = nullptr;
    KVTSagaMapBlockerDefinition* blockerDefinition = nullptr;
    std::map<std::int32_t, NodeType> specialNodeLocations;

    // The settings screen's entry point for analytics; none in the base.
    virtual std::optional<std::string> GetSettingsEntryPoint() const { return std::nullopt; }
    virtual void UpdateSpecialNodeLocations() {}
    virtual const KVTEventsHubSagaMapBadgeNodeConfigData* GetBadgeNodeConfigIfAny(
        std::int32_t /*displayedLevel*/) const {
        return nullptr;
    }
    virtual const SagaMap::KVTSagaMapBlockerTheme* GetBlockerThemeIfAny() const { return nullptr; }
    virtual const KVTSagaMapPropsDefinitions* GetPropsDefinitionsIfAny() const { return nullptr; }
    virtual std::int32_t GetPropsPlacementSeed() const { return DEFAULT_PROPS_PLACEMENT_SEED; }

    // The lowest special level of that type above `level` (from it when
    // inclusive), or -1.
    std::int32_t GetNextNodeOfType(std::int32_t level, NodeType type, bool inclusive) const;
    // A level in the table gets its type; every other level is Normal.
    NodeType NodeTypeForLevel(std::int64_t levelNumber) const;
};

}  // namespace KVT::Events
