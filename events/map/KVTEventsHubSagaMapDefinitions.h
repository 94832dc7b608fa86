#pragma once
// The events map's definitions asset: label sizes, the node-button, marker,
// blocker and cloud templates, camera sizing, and the scroller's element
// templates (read in the saga map core's definitions form, shared with the
// weekly map) with each element's scenery slots.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "events/map/KVTEventsHubSagaMapNodeKinds.h"
#include "events/map/KVTSagaMapPropsDefinitions.h"
#include "events/sagamap/KVTSagaMapMapDefinitions.h"
#include "game/base/KVTPlayfieldSpacingValues.h"

namespace KVT::Events {

// The scenery slots of one element template.
struct KVTSagaMapPropsGroupTemplate {
    KVTSagaMapSegmentType segmentType = KVTSagaMapSegmentType::NONE;
    std::vector<KVTSagaMapPropsZoneType> zoneTypes{KVTSagaMapPropsZoneType::ZoneA,
                                                   KVTSagaMapPropsZoneType::ZoneB};
    float offsetX = 0.0f, offsetY = 0.0f;  // the group's spot in its element
};

class KVTEventsHubSagaMapDefinitions {
public:
    virtual ~KVTEventsHubSagaMapDefinitions() = default;

    float defaultNodeFontSize = 12.0f;
    float reducedNodeFontSize = 9.0f;
    std::int32_t reducedNodeFontSizeLevelStart = 1000;
    std::string nodeButton, nodeButtonBadge, nodeButtonDecoration, nodeButtonChallenge,
        nodeTravelSouvenirBadge;
    std::string nodeMarkerPrefab, sagaMapBlockerPrefab, sagaMapCloudsPrefab;
    // The playfield's horizontal size per screen layout
    // ("playfieldSpacingValues"); without entries the single size of the
    // core form stands for every layout.
    KVTPlayfieldSpacingValues playfieldSpacingValues;
    float playfieldHorizontalSize = 1.0f;
    float orthgraphicCameraSizingConstant = 12.0f;
    // The level nodes' own number label and where it stands from its node
    // ("nodeNumberText": [x, y]); none when the definitions give none.
    std::optional<SagaMap::KVTMapPoint> nodeNumberText;

    // The scroller's element templates and tuning, and the end margins.
    SagaMap::KVTSagaMapDefinitionsAsset scroller;
    // Per template slot (0 the starting element): its scenery slots.
    std::vector<KVTSagaMapPropsGroupTemplate> propsGroups;

    // The template of a node type; none for Base or a type without one.
    const std::string* TemplateForNodeType(KVTEventsHubSagaMapNodeType type) const;
    float FontSizeForLevel(std::int64_t levelNumber) const;
    float GetPlayfieldHorizontalSize(const ::KVT::UI::KVTLayout& layout, float screenWidth,
                                     float screenHeight) const;
    // The map camera's orthographic size: the playfield's horizontal size
    // times the sizing constant.
    float GetOrthographicSize(const ::KVT::UI::KVTLayout& layout, float screenWidth,
                              float screenHeight) const {
        return GetPlayfieldHorizontalSize(layout, screenWidth, screenHeight) *
               orthgraphicCameraSizingConstant;
    }

    // Defaults for every field the text lacks; none (logged) for text that
    // is not a JSON object.
    static std::optional<KVTEventsHubSagaMapDefinitions> FromJson(std::string_view text);

protected:
    void ReadOwnFields(std::string_view text);
};

// The travel maps' definitions add a decoration seed and decoration props,
// which no map operation reads.
class KVTTravelEventsSagaMapDefinitions : public KVTEventsHubSagaMapDefinitions {
public:
    std::int32_t decorationGenerationSeed() const { return decorationGenerationSeed_; }
    const std::optional<KVTSagaMapPropsDefinitions>& decorationDefinitions() const {
        return decorationDefinitions_;
    }
    std::int32_t decorationGenerationSeed_ = -1;
    std::optional<KVTSagaMapPropsDefinitions> decorationDefinitions_;
};

}  // namespace KVT::Events
