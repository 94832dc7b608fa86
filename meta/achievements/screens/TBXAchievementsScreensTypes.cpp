/*
 * Makes the component types of the card game's goals screen known to one world's registry, each
 * under a string equal to its class name. The shared goals screen types go in first through their
 * own registration function, and the card game's types follow, from the controller down to the
 * pieces it reaches.
 */
#include "meta/achievements/screens/TBXAchievementsScreensTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/achievements/screens/TBXGoalsScreenController.h"
#include "meta/achievements/screens/TBXSpecialGoalsTutorialController.h"
#include "meta/goals/screens/KVTGoalsScreensTypes.h"

namespace TBX::Goals {

void RegisterAchievementsScreensTypes(Engine::World& world) {
    // TBXGoalsScreenController and TBXGoalsScreenElements derive from classes of the shared goals
    // screen.
    KVT::Goals::RegisterGoalsScreensTypes(world);
    auto& r = world.Registry();
    r.Register<UI::TBXGoalsScreenController>("TBXGoalsScreenController");
    r.Register<TBXGoalsScreenElements>("TBXGoalsScreenElements");
    r.Register<TBXGoalsScreenToggleMenuView>("TBXGoalsScreenToggleMenuView");
    r.Register<TBXAchievementsScreenPageView>("TBXAchievementsScreenPageView");
    r.Register<TBXAchievementsListView>("TBXAchievementsListView");
    r.Register<TBXAchievementView>("TBXAchievementView");
    r.Register<TBXSpecialGoalsTabView>("TBXSpecialGoalsTabView");
    r.Register<TBXSpecialGoalsTutorialElements>("TBXSpecialGoalsTutorialElements");
    r.Register<TBXSpecialGoalsTutorialController>("TBXSpecialGoalsTutorialController");
}

}  // namespace TBX::Goals
