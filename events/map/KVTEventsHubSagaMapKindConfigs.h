#pragma once
// The map configurations of the three event kinds with a map: holiday,
// travel and travel souvenir. Each adds its node records and looks and
// fills the special-node table in its own order.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "events/map/KVTEventsHubSagaMapConfigData.h"
#include "events/map/KVTSagaMapPropsDefinitions.h"
#include "events/sagamap/KVTSagaMapBlockerTheme.h"

namespace KVT::Events {

class KVTHolidayEventsSagaMapConfigData : public KVTEventsHubSagaMapConfigData {
public:
    using KVTEventsHubSagaMapConfigData::KVTEventsHubSagaMapConfigData;

    std::optional<HolidayEventBaseNodeConfigData> baseNodeConfigData;
    std::map<std::int32_t, KVTEventsHubSagaMapBadgeNodeConfigData> badgeNodeLevelConfigData;
    std::map<std::int32_t, SagaMapDecorationNodeConfigData> decorationNodeLevelConfigData;
    std::optional<HolidayEventChallengeNodeConfigData> challengeNodeLevelConfigData;
    KVTSpritePath backgroundSprite;
    std::optional<SagaMap::KVTSagaMapBlockerTheme> blockerTheme;

    std::optional<std::string> GetSettingsEntryPoint() const override { return "HolidaySagaMap"; }
    // Badges, then decorations: a decoration wins over a badge (logged).
    void UpdateSpecialNodeLocations() override;
    // The holiday event's challenge levels, which never replace a badge or a
    // decoration (logged).
    void UpdateChallengeNodeLocations(std::span<const std::int32_t> challengeLevels);
    const KVTEventsHubSagaMapBadgeNodeConfigData* GetBadgeNodeConfigIfAny(
        std::int32_t level) const override;
    const SagaMap::KVTSagaMapBlockerTheme* GetBlockerThemeIfAny() const override {
        return blockerTheme ? &*blockerTheme : nullptr;
    }
};

// The travel map's configuration; the souvenir map's shares its fields with
// its own node record and special node kind.
template <typename BaseNodeRecord, KVTEventsHubSagaMapNodeType BadgeType>
class KVTTravelMapConfigData : public KVTEventsHubSagaMapConfigData {
public:
    using KVTEventsHubSagaMapConfigData::KVTEventsHubSagaMapConfigData;

    BaseNodeRecord baseNodeConfigData{};
    std::map<std::int32_t, KVTEventsHubSagaMapBadgeNodeConfigData> badgeNodeLevelConfigData;
    std::optional<KVTSagaMapPropsDefinitions> propsDefinitions;
    std::int32_t propsPlacementSeed = 0;
    KVTSpritePath blockerSprite;
    Engine::Color backgroundBaseColor = Engine::Color::White();
    Engine::Color backgroundGradientColor = Engine::Color::White();

    std::optional<std::string> GetSettingsEntryPoint() const override { return "TravelSagaMap"; }
    void UpdateSpecialNodeLocations() override {
        for (const auto& entry : badgeNodeLevelConfigData)
            specialNodeLocations[entry.first] = BadgeType;
    }
    const KVTEventsHubSagaMapBadgeNodeConfigData* GetBadgeNodeConfigIfAny(
        std::int32_t level) const override {
        const auto it = badgeNodeLevelConfigData.find(level);
        return it == badgeNodeLevelConfigData.end() ? nullptr : &it->second;
    }
    const KVTSagaMapPropsDefinitions* GetPropsDefinitionsIfAny() const override {
        return propsDefinitions ? &*propsDefinitions : nullptr;
    }
    std::int32_t GetPropsPlacementSeed() const override { return propsPlacementSeed; }
};

class KVTTravelEventsSagaMapConfigData
    : public KVTTravelMapConfigData<TravelEventsBaseNodeConfigData,
                                    KVTEventsHubSagaMapNodeType::Badge> {
public:
    using KVTTravelMapConfigData::KVTTravelMapConfigData;
};

class KVTTravelSouvenirEventsSagaMapConfigData
    : public KVTTravelMapConfigData<TravelSouvenirEventsBaseNodeConfigData,
                                    KVTEventsHubSagaMapNodeType::TravelSouvenirBadge> {
public:
    using KVTTravelMapConfigData::KVTTravelMapConfigData;
};

}  // namespace KVT::Events
