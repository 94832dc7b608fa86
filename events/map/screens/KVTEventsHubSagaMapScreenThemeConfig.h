#pragma once
// The six colours of an events map screen, filled from the kind's map theme.
#include "engine/math/Color.h"

namespace KVT::Events::UI {

struct KVTEventsHubSagaMapScreenThemeConfig {
    Engine::Color headerColor = Engine::Color::White();
    Engine::Color footerColor = Engine::Color::White();
    Engine::Color subHeaderColor = Engine::Color::White();
    Engine::Color homeButtonColor = Engine::Color::White();
    Engine::Color progressionBarColor = Engine::Color::White();
    Engine::Color dividerColor = Engine::Color::White();
};

}  // namespace KVT::Events::UI
