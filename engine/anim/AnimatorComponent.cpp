#include "engine/anim/AnimatorComponent.h"

#include "engine/anim/ObjectAnimationTarget.h"
#include "engine/core/World.h"

namespace Engine::Anim {

void AnimatorComponent::OnFrame() {
    ObjectAnimationTarget target(GetObject());
    animator_.Update(GetWorld().Clock().RealStepF(), target);
}

}  // namespace Engine::Anim
