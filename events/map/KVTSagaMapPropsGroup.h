#pragma once
// The scenery beside one scroller element: on every new index its zone
// slots are filled again from the props definitions with the element's
// seeded draw, so an index always looks the same. Zones are lent by pools,
// one per zone template, that belong to the map and die with it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/map/KVTSagaMapPropsDefinitions.h"

namespace KVT::Events {

class KVTSagaMapPropsPools;

// A placed arrangement of props.
struct KVTSagaMapPropsZone {
    const KVTSagaMapPropsZoneTemplate* zoneTemplate = nullptr;
    std::string name;
    bool active = false;
    bool guideObject = false;  // the layout outline, hidden on the first frame
    KVTSagaMapPropsPools* sourcePool = nullptr;
    void SetSourcePool(KVTSagaMapPropsPools* pool) { sourcePool = pool; }
    void ReturnToPool();
    void UpdatePropsZoneGuideObjectVisibility(bool visible) { guideObject = visible; }
};

class KVTSagaMapPropsPools {
public:
    KVTSagaMapPropsPools() = default;
    KVTSagaMapPropsPools(const KVTSagaMapPropsPools&) = delete;
    KVTSagaMapPropsPools& operator=(const KVTSagaMapPropsPools&) = delete;

    // A zone of the template, made when its pool has none waiting.
    KVTSagaMapPropsZone* Fetch(const KVTSagaMapPropsZoneTemplate* zoneTemplate);
    void Release(KVTSagaMapPropsZone* zone);
    // "[Pool <template>]" per template under the one "[Props Pools]" container.
    std::vector<std::string> PoolContainerNames() const;
    std::size_t CreatedCount() const;
    std::size_t WaitingCount() const;

private:
    struct Pool {
        std::vector<std::unique_ptr<KVTSagaMapPropsZone>> all;
        std::vector<KVTSagaMapPropsZone*> waiting;
    };
    std::map<const KVTSagaMapPropsZoneTemplate*, Pool> pools_;
};

class KVTSagaMapPropsGroup {
public:
    KVTSagaMapSegmentType segmentType = KVTSagaMapSegmentType::NONE;
    std::vector<KVTSagaMapPropsZoneType> zoneTypes{KVTSagaMapPropsZoneType::ZoneA,
                                                   KVTSagaMapPropsZoneType::ZoneB};
    std::vector<KVTSagaMapPropsZone*> zoneObjects;

    void OnSegmentIndexChanged(const KVTSagaMapPropsDefinitions* definitions,
                               KVTSagaMapPropsPools* pools, std::int32_t seed,
                               std::int64_t segmentIndex, std::int64_t firstLevelIndex,
                               std::int64_t numLevels);
    void GenerateForSegmentIndex(const KVTSagaMapPropsDefinitions* definitions,
                                 KVTSagaMapPropsPools* pools, std::int32_t seed,
                                 std::int64_t segmentIndex, std::int64_t firstLevelIndex,
                                 std::int64_t numLevels);
    void UpdatePropsZoneGuideObjectVisibility(bool visible);
    void ReturnAll();
};

}  // namespace KVT::Events
