/*
 * Fills the world's component registry with the boost widgets, their anchors and the parts of the
 * XP-boost popup, each class paired with the name it is registered under.
 */
#include "meta/boosts/ui/TBXBoostsUITypes.h"

#include "competition/leagues/screens/TBXLeaguesGenericTravelAnimationBadge.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "meta/boosts/ui/TBXBoostWidgetUIAnchor.h"
#include "meta/boosts/ui/TBXMultiTrackerWidgetUIAnchor.h"
#include "meta/boosts/ui/TBXPlayMenuBoostWidgetUI.h"
#include "meta/boosts/ui/TBXSpecialOpponentXPBoostEarnedController.h"

namespace TBX::Boosts {

void RegisterBoostsUITypes(Engine::World& world) {
    auto& r = world.Registry();
    // The strings are plain text, so renaming a class leaves its registered name unchanged unless
    // the string is edited too.
    r.Register<TBXBoostWidgetUI>("TBXBoostWidgetUI");
    r.Register<TBXBoostWidgetUITooltip>("TBXBoostWidgetUITooltip");
    r.Register<TBXPlayMenuBoostWidgetUI>("TBXPlayMenuBoostWidgetUI");
    r.Register<TBXBoostWidgetUIAnchor>("TBXBoostWidgetUIAnchor");
    // This class lives in TBX::UI, but its registered name carries no namespace.
    r.Register<TBX::UI::TBXMultiTrackerWidgetUIAnchor>("TBXMultiTrackerWidgetUIAnchor");
    // The popup's badge is the leagues screens' travelling badge.
    r.Register<TBX::Leagues::TBXLeaguesGenericTravelAnimationBadge>(
        "TBXLeaguesGenericTravelAnimationBadge");
    r.Register<TBXSpecialOpponentXPBoostEarnedElement>("TBXSpecialOpponentXPBoostEarnedElement");
    r.Register<TBXSpecialOpponentXPBoostEarnedController>(
        "TBXSpecialOpponentXPBoostEarnedController");
}

}  // namespace TBX::Boosts
