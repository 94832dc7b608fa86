#pragma once
// The map configuration fields every kind of the travel pattern takes from
// its week's map theme and running event: background colours, the theme's
// props and their seed (the definition id, so a week's map always places its
// props alike), the blocker picture and the node colours; and the badge
// nodes, one per badge level, from the week's badge pictures and the kind's
// badge looks.
#include <cstdint>
#include <map>
#include <utility>

#include "events/map/KVTEventsHubSagaMapNodeRecords.h"

namespace KVT::Events::Travel {

template <typename Config, typename Theme, typename Instance>
void FillPatternMapConfig(Config& config, const Theme& theme, const Instance& event) {
    config.backgroundBaseColor = theme.mapBackgroundBaseColor;
    config.backgroundGradientColor = theme.mapBackgroundGradientColor;
    if (const auto* props = theme.propsDefinitions()) config.propsDefinitions = *props;
    config.propsPlacementSeed = event.eventDefinitionId();
    config.blockerSprite = theme.blockerSprite();
    config.baseNodeConfigData = theme.nodeConfigThemeData;
}

// Looks answers by badge status (fill, locked, border and shadow pictures,
// badge and border colours); statusOf gives a level's badge status.
template <typename Instance, typename Assets, typename Looks, typename StatusOf>
std::map<std::int32_t, KVTEventsHubSagaMapBadgeNodeConfigData> PatternBadgeNodes(
    const Instance& event, const Assets& assets, const Looks& looks, StatusOf statusOf) {
    std::map<std::int32_t, KVTEventsHubSagaMapBadgeNodeConfigData> nodes;
    for (std::int32_t level : event.badgeLevels()) {
        const auto status = statusOf(level);
        KVTEventsHubSagaMapBadgeNodeConfigData node;
        node.badgeSprite = assets.GetBadgeSpriteForStatus(status);
        node.badgeFillSprite = looks.GetBadgePathFillOutlineForStatus(status);
        node.badgeLockedSprite = looks.GetBadgeLockedImageForStatus(status);
        node.borderSprite = looks.GetBadgeBorderSpriteForStatus(status);
        node.shadowSprite = looks.GetBadgeBorderShadowForStatus(status);
        node.badgeLockedColor = looks.GetBadgeColorForStatus(status, true);
        node.badgeUnlockedColor = looks.GetBadgeColorForStatus(status, false);
        node.borderColor = looks.GetBorderColorForStatus(status);
        nodes[level] = std::move(node);
    }
    return nodes;
}

}  // namespace KVT::Events::Travel
