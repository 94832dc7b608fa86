/*
 * Lets a ClipPlayer animate the component's object: start optionally plays the default clip, and
 * both frame updates and direct sampling write through a temporary target.
 */
#include "engine/anim/ClipAnimationComponent.h"

#include "engine/anim/ObjectAnimationTarget.h"
#include "engine/core/World.h"

namespace Engine::Anim {

void ClipAnimationComponent::Sample() {
    ObjectAnimationTarget target(GetObject());
    player_.Sample(target);
}

void ClipAnimationComponent::OnStart() {
    if (playAutomatically) player_.Play();
}

void ClipAnimationComponent::OnFrame() {
    ObjectAnimationTarget target(GetObject());
    player_.Update(GetWorld().Clock().RealStepF(), target);
}

}  // namespace Engine::Anim
