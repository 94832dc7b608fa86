/*
 * Makes the victory view's component types known to a world's registry by name, after the screens'
 * types that the view refers to; this has to happen before the view's template is instantiated in
 * that world.
 */
#include "meta/dailychallenges/victory/KVTDailyChallengesVictoryTypes.h"

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/dailychallenges/screens/KVTDailyChallengesScreensTypes.h"
#include "meta/dailychallenges/victory/KVTDailyChallengeVictoryAnimation.h"

namespace KVT::DailyChallenges {

void RegisterDailyChallengesVictoryTypes(Engine::World& world) {
    RegisterDailyChallengesScreensTypes(world);
    auto& r = world.Registry();
    r.Register<Engine::Anim::ClipAnimationComponent>("ClipAnimationComponent");
    r.Register<KVTDailyChallengeVictoryAnimation>("KVTDailyChallengeVictoryAnimation");
}

}  // namespace KVT::DailyChallenges
