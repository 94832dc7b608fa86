/*
 * Enters the daily challenger's component classes in a world's registry under string names, so
 * that scene data naming a component gets the matching C++ type. One call covers the daily
 * challenges' own screens, the clip player that the popups and the toast use, and the elements and
 * controllers of the challenger. It has to run before a template that uses these names is
 * instantiated in that world.
 */
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerScreensTypes.h"

#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerController.h"
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerLeaguesHubToastElements.h"
#include "meta/dailychallenges/challenger/screens/TBXDailyChallengerPopups.h"
#include "meta/dailychallenges/screens/KVTDailyChallengesScreensTypes.h"

namespace TBX::DailyChallenges {

void RegisterDailyChallengerScreensTypes(Engine::World& world) {
    KVT::DailyChallenges::RegisterDailyChallengesScreensTypes(world);
    auto& r = world.Registry();
    // An engine component, registered here because the win popup refers to one by id.
    r.Register<Engine::Anim::ClipAnimationComponent>("ClipAnimationComponent");
    // The string is what scene data stores, so renaming a class must leave its string alone or
    // change the data with it.
    r.Register<TBXDailyChallengerElements>("TBXDailyChallengerElements");
    r.Register<TBXDailyChallengerController>("TBXDailyChallengerController");
    r.Register<TBXDailyChallengerFeatureRevealElements>("TBXDailyChallengerFeatureRevealElements");
    r.Register<TBXDailyChallengerFeatureRevealController>(
        "TBXDailyChallengerFeatureRevealController");
    r.Register<TBXDailyChallengerRevealAnimationWidget>("TBXDailyChallengerRevealAnimationWidget");
    r.Register<TBXDailyChallengerLeaguesHubToastElements>(
        "TBXDailyChallengerLeaguesHubToastElements");
    r.Register<TBXDailyChallengerResultsWinElements>("TBXDailyChallengerResultsWinElements");
    r.Register<TBXDailyChallengerResultsLoseElements>("TBXDailyChallengerResultsLoseElements");
    r.Register<TBXDailyChallengerResultsWinController>("TBXDailyChallengerResultsWinController");
    r.Register<TBXDailyChallengerResultsLoseController>("TBXDailyChallengerResultsLoseController");
}

}  // namespace TBX::DailyChallenges
