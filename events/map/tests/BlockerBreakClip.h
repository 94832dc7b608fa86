#pragma once
// A blocker's break clip of a given length with nothing to pose: the break
// runs for that long on the map's clock.
#include <memory>

#include "engine/anim/AnimationClip.h"
#include "events/sagamap/KVTSagaMapNodeButtonParts.h"

namespace KVT::Events {

inline SagaMap::KVTSagaMapClip BlockerBreakClip(float seconds) {
    auto clip = std::make_shared<Engine::Anim::AnimationClip>("anim_blocker_break");
    clip->SetLength(seconds);
    return clip;
}

}  // namespace KVT::Events
