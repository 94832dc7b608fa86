#pragma once
// A blocker's look as the event definitions name it: the barrier's picture
// (by name; empty keeps the blocker's own), its tint and the countdown's
// colour. The weekly map's blocker ignores themes; the events maps' blocker
// wears the theme its configuration carries.
#include <string>

#include "engine/math/Color.h"

namespace KVT::SagaMap {

struct KVTSagaMapBlockerTheme {
    std::string blockerSprite;
    Engine::Color blockerTint = Engine::Color::White();
    Engine::Color timerTextColor = Engine::Color::White();
};

}  // namespace KVT::SagaMap
