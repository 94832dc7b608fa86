#pragma once
// Places the events map's node colliders where the scroller's elements now
// are when the 2-D physics asks for it (after a scrolling frame's position
// pass), ahead of the drawing's own sync at the frame's end.
#include <functional>

#include "engine/physics2d/TransformSync2D.h"

namespace KVT::Events {

class KVTEventsHubSagaMapNodeColliderSync final : public Engine::TransformSync2D {
public:
    // What places the colliders; none places nothing.
    std::function<void()> place;
    void SyncTransforms2D() override {
        if (place) place();
    }
};

}  // namespace KVT::Events
