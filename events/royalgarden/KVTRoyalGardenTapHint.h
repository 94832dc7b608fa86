#pragma once
// The animated pointer that shows a new player which cell to water.
#include "engine/core/Component.h"

namespace Engine::Anim {
class ClipAnimationComponent;
}

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenCellViewBase;

class KVTRoyalGardenTapHint : public Engine::Component {
public:
    explicit KVTRoyalGardenTapHint(Engine::Anim::ClipAnimationComponent* animation)
        : tapAnimation(animation) {}

    // Over the view's cell, playing the animation's default clip; nothing
    // more for a missing view.
    void PlayTapHintForCell(const KVTRoyalGardenCellViewBase* view);
    void CancelTapHint();

    Engine::Anim::ClipAnimationComponent* tapAnimation = nullptr;
};

}  // namespace KVT::Events::RoyalGarden
