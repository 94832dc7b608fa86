/*
 * Connects an Animator to its scene object: the data field installs the controller, and each frame
 * advances the animator against that object.
 */
#include "engine/anim/AnimatorComponent.h"

#include "engine/anim/AnimatorControllerField.h"
#include "engine/anim/ObjectAnimationTarget.h"
#include "engine/core/World.h"

namespace Engine::Anim {

void AnimatorComponent::DescribeFields(FieldTable<AnimatorComponent>& t) {
    t.Property(
        "controller", [](const AnimatorComponent& a) { return a.animator_.Controller(); },
        [](AnimatorComponent& a, std::shared_ptr<const AnimatorController> controller) {
            // Setting the field resets state and parameters, as SetController does.
            a.SetController(std::move(controller));
        });
}

void AnimatorComponent::OnFrame() {
    ObjectAnimationTarget target(GetObject());
    animator_.Update(GetWorld().Clock().RealStepF(), target);
}

}  // namespace Engine::Anim
