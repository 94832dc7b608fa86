#pragma once
// The map configuration fields every kind of the travel pattern takes from
// its week's map theme and running event: background colours, the props
// seed (the definition id, so a week's map always places its props alike),
// the blocker picture and the node colours.
namespace KVT::Events::Travel {

template <typename Config, typename Theme, typename Instance>
void FillPatternMapConfig(Config& config, const Theme& theme, const Instance& event) {
    config.backgroundBaseColor = theme.mapBackgroundBaseColor;
    config.backgroundGradientColor = theme.mapBackgroundGradientColor;
    config.propsPlacementSeed = event.eventDefinitionId();
    config.blockerSprite = theme.blockerSprite();
    config.baseNodeConfigData = theme.nodeConfigThemeData;
}

}  // namespace KVT::Events::Travel
