#pragma once
// The data asset that times hold-to-undo: the seconds until the next repeated
// undo as a curve over how long the undo button has been held, how many single
// undos in a row are allowed before the hold-to-undo hint, how often that hint
// may be shown, and how long repeated undo stays marked as running after a
// release. The defaults are ours; a scene's asset replaces them.
#include <cstdint>

#include "engine/anim/AnimationCurve.h"

namespace KVT::Common {

class KVTHoldUndoBehavior {
public:
    KVTHoldUndoBehavior()
        : delayUntilNextTrigger(Engine::Anim::AnimationCurve::Linear(0.0f, 0.5f, 2.0f, 0.1f)) {}

    float GetTimeUntilNextTrigger(float currentHoldTime) const {
        return delayUntilNextTrigger.Evaluate(currentHoldTime);
    }

    Engine::Anim::AnimationCurve delayUntilNextTrigger;
    std::int32_t individualUndoThreshold = 5;
    std::int32_t numPromptsToUser = 3;
    float timeInSecUntilNextUndoClick = 0.2f;
};

}  // namespace KVT::Common
