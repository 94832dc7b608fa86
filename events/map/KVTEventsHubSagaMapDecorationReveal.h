#pragma once
// The decoration card's reveal as a tween sequence: its six tweens start
// together, each waiting its own delay, on the card front's object: it grows
// out of its node, shrinks to its resting size, is slung halfway to its slot
// with a tilt, and settles there. Positions and turns are in the map's space
// (the card front hangs from the map's root).
#include <functional>
#include <memory>

#include "events/sagamap/KVTSagaMapDecorationCard.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"

namespace Engine {
class Object;
}

namespace KVT::Events {

struct KVTDecorationRevealPlan {
    SagaMap::KVTMapPoint node;                     // where the card grows out
    SagaMap::KVTSagaMapDecorationCard::Spot slot;  // where it settles
    float flightZ = 0.0f;                          // its depth in flight
    SagaMap::KVTDecorationRevealTuning tuning;
    SagaMap::KVTSagaMapDecorationCard::Easings easings;
    // When the card has grown out of its node; when its sling begins.
    std::function<void()> onGrown, onSlingBegan;
};

// The sequence, not started; its tweens drive `front` (none: they drive
// nothing, the sequence still runs its course).
std::unique_ptr<::KVT::UI::KVTTweenSequenceController> MakeDecorationRevealSequence(
    Engine::Object* front, const KVTDecorationRevealPlan& plan);

}  // namespace KVT::Events
