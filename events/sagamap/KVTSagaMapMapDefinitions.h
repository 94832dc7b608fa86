#pragma once
// The saga map definitions asset: label sizes, the templates of nodes,
// marker and blocker, blocker spacing and exclusions, camera sizing, and the
// scroller's element templates with where their nodes stand and the scenery
// that dresses them. Read from JSON
// field by field: a missing or mistyped field keeps its default.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "events/sagamap/KVTMapPoint.h"
#include "events/sagamap/layout/KVTSagaMapBlockerRules.h"
#include "events/sagamap/layout/KVTSagaMapElementCycle.h"
#include "events/sagamap/layout/KVTSagaMapImageHolder.h"
#include "events/sagamap/layout/KVTSagaMapScrollerWindow.h"

namespace KVT::SagaMap {

// A scroller element template: its measures and its nodes' local spots,
// bottom to top, and the spots where decoration cards may lie.
struct KVTSagaMapElementTemplate {
    KVTScrollerElementMetrics metrics;
    std::vector<KVTMapPoint> nodePositions;
    std::vector<KVTMapPoint> decorationLocations;
    std::vector<float> decorationRotations;  // degrees, one per location
    // Per node, the points its path passes between it and the next node
    // (element-local); a node without any has a straight path.
    std::vector<std::vector<KVTMapPoint>> pathPoints;
    float topDecorationHeightOffset = 0.0f;
    float bottomDecorationHeightOffset = 0.0f;
    // The element's scenery group as written; each element made from the
    // template reads its own holders from it. None: no scenery.
    std::shared_ptr<const nlohmann::json> scenery;
};

// The margins the scroller keeps free at the top and bottom of its view, in
// canvas units, per device class and orientation.
struct KVTSagaMapEndMargins {
    float offsetFromTopPhonePortrait = 0.0f, offsetFromBottomPhonePortrait = 0.0f;
    float offsetFromTopPhoneLandscape = 0.0f, offsetFromBottomPhoneLandscape = 0.0f;
    float offsetFromTopTabletPortrait = 0.0f, offsetFromBottomTabletPortrait = 0.0f;
    float offsetFromTopTabletLandscape = 0.0f, offsetFromBottomTabletLandscape = 0.0f;
    // The top (or bottom) margin of a device class and orientation.
    float Top(bool isTablet, bool isPortrait) const {
        return isTablet ? (isPortrait ? offsetFromTopTabletPortrait : offsetFromTopTabletLandscape)
                        : (isPortrait ? offsetFromTopPhonePortrait : offsetFromTopPhoneLandscape);
    }
    float Bottom(bool isTablet, bool isPortrait) const {
        return isTablet
                   ? (isPortrait ? offsetFromBottomTabletPortrait : offsetFromBottomTabletLandscape)
                   : (isPortrait ? offsetFromBottomPhonePortrait : offsetFromBottomPhoneLandscape);
    }
};

struct KVTSagaMapDefinitionsAsset {
    float defaultNodeFontSize = 12.0f;
    float reducedNodeFontSize = 9.0f;
    std::int32_t reducedNodeFontSizeLevelStart = 1000;
    std::string nodeButton, nodeButtonBadge, nodeButtonDecoration;
    std::string nodeMarkerPrefab, sagaMapBlockerPrefab;
    std::int32_t blockerLevelsDistance = 0;
    KVTBlockerExclusionMode blockerExclusionMode = KVTBlockerExclusionMode::SkipPosition;
    std::vector<KVTBlockerRange> excludedBlockerLevels;
    // The playfield's horizontal size from its spacing record.
    float playfieldHorizontalSize = 1.0f;
    float orthgraphicCameraSizingConstant = 12.0f;
    // Scale of the current level's node button.
    float selectedNodeScale = 1.0f;
    KVTScrollerSettings scroller;
    // Read with the scroller's settings.
    KVTSagaMapEndMargins endMargins;
    // The scenery's pictures per holder type and its bare elements.
    std::shared_ptr<const KVTSagaMapImageHolderConfiguration> imageHolderConfiguration;
    KVTSagaMapElementTemplate startingScrollElement;
    std::vector<KVTSagaMapElementTemplate> scrollElements;

    // The weekly event's own blocker spacing and exclusions, given with its
    // configuration; 0 and none until then.
    std::int32_t remoteBlockerLevelsDistance = 0;
    std::vector<KVTBlockerRange> remoteBlockerExcludeLevels;

    // The spacing in force: the event's own unless it is 0 or the asset's.
    std::int32_t GetBlockerLevelsDistance() const {
        return ChooseBlockerLevelsDistance(true, remoteBlockerLevelsDistance,
                                           blockerLevelsDistance);
    }
    KVTBlockerExclusionMode GetBlockerExclusionMode() const { return blockerExclusionMode; }
    // The event's own ranges when it has any, else the asset's.
    std::span<const KVTBlockerRange> GetBlockerExcludeLevels() const {
        return ChooseBlockerExcludeRanges(true, &remoteBlockerExcludeLevels, excludedBlockerLevels);
    }

    // Defaults for every field the text lacks; nullopt (with a log line)
    // only for text that is not a JSON object.
    static std::optional<KVTSagaMapDefinitionsAsset> FromJson(std::string_view text);
    // The element cycle, refused (logged) when a template holds no node.
    std::optional<KVTSagaMapElementCycle> MakeCycle() const;
    const KVTSagaMapElementTemplate& TemplateAt(int slot) const {
        return slot == 0 ? startingScrollElement : scrollElements[slot - 1];
    }
};

}  // namespace KVT::SagaMap
