#pragma once
// The flights of earned points outside the event page, as the manager asks
// for them: a card point to the in-game events button, a mini-game point to
// the mini game's event button, whether card flights run, and cancelling
// them all. The points controller implements it.
#include <functional>

#include "engine/math/Vector2.h"

namespace Engine {
class Transform;
}

namespace KVT::Events::BrainTraining {

class KVTIBrainTrainingPointsDisplay {
public:
    virtual ~KVTIBrainTrainingPointsDisplay() = default;
    virtual void HandleCardPointAwarded(Engine::Vector2 canvasPosition, bool wasPointAwarded,
                                        std::function<void()> animationStartCb) = 0;
    virtual void HandleMiniGamePointAwarded(Engine::Vector2 canvasPosition,
                                            Engine::Transform* pointIconParent,
                                            Engine::Transform* eventButtonTransform,
                                            std::function<void()> onAnimationComplete) = 0;
    virtual bool IsAnimatingCardPoints() const = 0;
    virtual void CancelAllAnimations() = 0;
};

}  // namespace KVT::Events::BrainTraining
