#pragma once
// The look of one holiday event's map: background, path and node colours
// (plain, challenge and decoration nodes), the background picture, and the
// map screen's colours. There is no music and no hub card theme: the hub
// card's theme is built from these colours.
#include <string>

#include "engine/math/Color.h"

namespace KVT::Events::Holiday {

struct KVTHolidayEventMapTheme {
    Engine::Color mapBackgroundColor{1, 1, 1, 1};
    Engine::Color mapPathColor{1, 1, 1, 1};
    Engine::Color mapPathFilledColor{1, 1, 1, 1};
    Engine::Color StartColor{1, 1, 1, 1};
    // The background picture's resource path.
    std::string mapBackgroundResourceDefinition;
    Engine::Color nodeBaseColor{1, 1, 1, 1};
    Engine::Color nodeDarkColor{1, 1, 1, 1};
    Engine::Color nodeOuterCircleColor{1, 1, 1, 1};
    Engine::Color nodeOutlineColor{1, 1, 1, 1};
    Engine::Color nodeOutlineFilledColor{1, 1, 1, 1};
    Engine::Color nodeChallengeBaseColor{1, 1, 1, 1};
    Engine::Color nodeChallengeDarkColor{1, 1, 1, 1};
    Engine::Color nodeChallengeOuterCircleColor{1, 1, 1, 1};
    Engine::Color nodeChallengeOutlineColor{1, 1, 1, 1};
    Engine::Color nodeChallengeOutlineFilledColor{1, 1, 1, 1};
    Engine::Color decorationNodeCenterColor{1, 1, 1, 1};
    Engine::Color decorationNodeIconLockedColor{1, 1, 1, 1};
    Engine::Color decorationNodeIconUnlockedColor{1, 1, 1, 1};
    Engine::Color decorationCardBackColor{1, 1, 1, 1};
    Engine::Color decorationCardBackOutlineColor{1, 1, 1, 1};
    Engine::Color subheaderColor{1, 1, 1, 1};
    Engine::Color dividerColor{1, 1, 1, 1};
    Engine::Color progressionColor{1, 1, 1, 1};
    Engine::Color buttonColor{1, 1, 1, 1};

    const std::string& mapBackgroundSprite() const { return mapBackgroundResourceDefinition; }
};

}  // namespace KVT::Events::Holiday
