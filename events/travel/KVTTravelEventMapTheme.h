#pragma once
// The look of one travel event's map: background colours, props, node and
// path colours, the blocker picture, the map screen's colours, the hub
// card's theme and the map music. The souvenir map has the same fields with
// its own node colour record.
#include <string>

#include "engine/math/Color.h"
#include "events/framework/KVTEventHubWidgetThemeDefinition.h"
#include "events/map/KVTEventsHubSagaMapNodeRecords.h"
#include "events/map/KVTSagaMapPropsResource.h"

namespace KVT::Events::Travel {

template <typename NodeColours>
struct KVTTravelPatternMapTheme {
    Engine::Color mapBackgroundBaseColor{1, 1, 1, 1};
    Engine::Color mapBackgroundGradientColor{1, 1, 1, 1};
    // The scenery beside the path, read from its resource when a map first
    // asks for it.
    KVTSagaMapPropsResource propsResource;
    NodeColours nodeConfigThemeData;
    Engine::Color pathSegmentBaseColor{1, 1, 1, 1};
    std::string blockerSpriteResourceDefinition;
    Engine::Color mapBackgroundColor{0, 0, 0, 0};
    Engine::Color subheaderColor{1, 1, 1, 1};
    Engine::Color dividerColor{1, 1, 1, 1};
    Engine::Color progressionColor{1, 1, 1, 1};
    Engine::Color buttonColor{1, 1, 1, 1};
    KVTEventHubWidgetThemeDefinition eventHubWidgetTheme;
    MusicTrack musicTrack;

    const std::string& propsResourceDefinition() const { return propsResource.path(); }
    // None without a props resource or when it does not read.
    const KVTSagaMapPropsDefinitions* propsDefinitions() const { return propsResource.Get(); }
    const std::string& blockerSprite() const { return blockerSpriteResourceDefinition; }
    const MusicTrack& GetMapThemeMusic() const { return musicTrack; }
};

using KVTTravelEventMapTheme = KVTTravelPatternMapTheme<TravelEventsBaseNodeConfigData>;

}  // namespace KVT::Events::Travel
