#pragma once
// The animator of a view whose states simply last a set time, one after
// another: each state moves on to the next when its time is over and the
// last one to an empty end state. The first state scales the view up from
// `introScale` to its full size; the rest hold the view as it is.
#include <string>
#include <utility>
#include <vector>

#include "ui/framework/mecanim/KVTMecanimComponent.h"

namespace Rummy::Avatars {

struct RummyTimedState {
    std::string name;
    float seconds = 0.0f;
};

// Adds an animator and its player to `object` (once) and returns the player.
KVT::Mecanim::KVTMecanimComponent& AddTimedStatesAnimator(
    Engine::Object& object, const std::vector<RummyTimedState>& states, float introScale = 1.0f);

}  // namespace Rummy::Avatars
