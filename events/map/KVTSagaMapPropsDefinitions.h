#pragma once
// Which scenery zones dress the events map beside its path: bands of levels,
// each with a set per side naming, per zone slot, weighted zone templates.
// A zone template is a ready-made arrangement of prop sprites.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/sagamap/layout/KVTSagaMapPropsChoice.h"
#include "foundations/containers/KVTWeightedList.h"

namespace KVT::Events {

enum class KVTSagaMapSegmentType : std::int32_t { NONE = -1, Left = 0, Right = 1 };

enum class KVTSagaMapPropsZoneType : std::int32_t {
    ZoneA = 0,
    ZoneB,
    ZoneC,
    ZoneD,
    ZoneE,
    ZoneF,
    ZoneG,
    ZoneH,
};

// One prop of a zone: a sprite at a spot relative to the zone's origin.
struct KVTSagaMapProp {
    std::string sprite;
    float x = 0.0f, y = 0.0f, scale = 1.0f;
};

// A zone template. Templates are told apart by name.
struct KVTSagaMapPropsZoneTemplate {
    std::string name;
    std::vector<KVTSagaMapProp> props;
};

struct KVTWeightedSagaMapPropsZone {
    const KVTSagaMapPropsZoneTemplate* zone = nullptr;
    std::int32_t _weight = 1;
    std::int32_t weight() const { return _weight; }
    bool operator==(const KVTWeightedSagaMapPropsZone&) const = default;
    operator const KVTSagaMapPropsZoneTemplate*() const { return zone; }
};

using KVTSagaMapPropsZoneWeightedList = Common::KVTWeightedList<KVTWeightedSagaMapPropsZone>;

struct KVTSagaMapPropsZoneTypeDefinition {
    KVTSagaMapPropsZoneType zoneType = KVTSagaMapPropsZoneType::ZoneA;
    KVTSagaMapPropsZoneWeightedList zonePrefabs;
};

struct KVTSagaMapPropsSet {
    std::vector<KVTSagaMapPropsZoneTypeDefinition> zoneDefinitions;

    const KVTSagaMapPropsZoneTemplate* GetZoneObjectForZoneType(KVTSagaMapPropsZoneType zoneType,
                                                                std::int32_t seed,
                                                                std::int64_t sectionIndex) const;
    static const KVTSagaMapPropsZoneTemplate* GetRandomZoneObjectForSet(
        const KVTSagaMapPropsZoneTypeDefinition& zoneDefinition, std::int32_t seed,
        std::int64_t sectionIndex);
};

struct KVTSagaMapPropsSetLevelRange {
    std::optional<KVTSagaMapPropsSet> leftPropsSet;
    std::optional<KVTSagaMapPropsSet> rightPropsSet;
    std::int32_t startLevelIndex = 0;

    const KVTSagaMapPropsSet* GetPropsSetForSegmentType(KVTSagaMapSegmentType segmentType) const;
};

class KVTSagaMapPropsDefinitions {
public:
    std::optional<KVTSagaMapPropsSetLevelRange> firstLevelPropSet;
    std::vector<KVTSagaMapPropsSetLevelRange> levelRangePropsSets;
    KVTSagaMapPropsSetLevelRange lastLevelPropSet;
    std::int32_t loopLevelIndex = 30;
    std::int32_t nodesPerElement = 3;

    // The band of the element whose first level index is given; none for
    // definitions that cannot choose (no band, loop or element size below 1).
    const KVTSagaMapPropsSetLevelRange* GetPropsSetForLevelIndex(std::int64_t levelIndex,
                                                                 std::int64_t numLevels) const;
    const KVTSagaMapPropsZoneTemplate* GetZoneObjectForZoneType(
        KVTSagaMapSegmentType segmentType, KVTSagaMapPropsZoneType zoneType, std::int32_t seed,
        std::int64_t sectionIndex, std::int64_t firstLevelIndex, std::int64_t numLevels) const;

    // The zone templates and the bands from JSON; entries naming an unknown
    // template are left out (logged). None (logged) for text that is not a
    // JSON object.
    static std::optional<KVTSagaMapPropsDefinitions> FromJson(std::string_view text);
    const std::vector<KVTSagaMapPropsZoneTemplate>& zoneTemplates() const { return *templates_; }

private:
    // Owned here so weighted entries can point at them; never resized after
    // reading.
    std::shared_ptr<std::vector<KVTSagaMapPropsZoneTemplate>> templates_ =
        std::make_shared<std::vector<KVTSagaMapPropsZoneTemplate>>();
    // Reused for every choice, so choosing allocates nothing once warm.
    mutable std::vector<std::int32_t> bandStarts_;
};

}  // namespace KVT::Events
