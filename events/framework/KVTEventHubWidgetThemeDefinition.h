#pragma once
// The look of an event's card in the events hub: header and footer colours
// and how the card's background image is drawn.
#include "engine/math/Color.h"

namespace KVT::Events {

struct KVTEventHubWidgetThemeDefinition {
    // How an image fills its rectangle: simple 0, sliced 1, tiled 2, filled 3.
    enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

    struct BackgroundImageSettings {
        ImageType backgroundImageType = ImageType::Simple;
        bool preserveAspectRatio = false;
        float pixelsPerUnitMultiplier = 1.0f;
    };

    Engine::Color headerColor{0, 0, 0, 1};
    Engine::Color footerColor{0, 0, 0, 1};
    BackgroundImageSettings backgroundImageSettings{};
};

}  // namespace KVT::Events
