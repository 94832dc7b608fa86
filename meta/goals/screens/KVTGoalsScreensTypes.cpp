/*
 * Adds seven component types to a world's registry: the goal card, then a layout elements class
 * and a controller for the goals screen and for each of the two tutorial popups.
 */
#include "meta/goals/screens/KVTGoalsScreensTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/goals/screens/KVTAchievementsTutorialElements.h"
#include "meta/goals/screens/KVTGoalsController.h"
#include "meta/goals/screens/KVTGoalsTutorialController.h"

namespace KVT::Goals {

// Call this before instantiating a template that holds these types, as the screen test does.
void RegisterGoalsScreensTypes(Engine::World& world) {
    auto& r = world.Registry();
    r.Register<KVTGoalView>("KVTGoalView");
    r.Register<KVTGoalsElements>("KVTGoalsElements");
    r.Register<KVTGoalsController>("KVTGoalsController");
    r.Register<KVTGoalsTutorialElements>("KVTGoalsTutorialElements");
    r.Register<KVTGoalsTutorialController>("KVTGoalsTutorialController");
    r.Register<KVTAchievementsTutorialElements>("KVTAchievementsTutorialElements");
    r.Register<KVTAchievementsTutorialController>("KVTAchievementsTutorialController");
}

}  // namespace KVT::Goals
