/*
 * Binds the component classes that tournament templates can name to string keys in the world's
 * component registry. A single pass does it without state of its own, and it has to run before
 * templates that use these keys are instantiated. Besides the tournament's own classes it covers
 * the shared animation, fill and tooltip components that its views rely on.
 */
#include "competition/dynamicevents/tournament/TBXTimedTourneyTypes.h"

#include "competition/dynamicevents/tournament/TBXTimedTourneyAnnouncementPopup.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyAvatarView.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyBannerView.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyBracketNodeView.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyResultsHeaderContentView.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyScreenController.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyStatsPopup.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyToast.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyVSView.h"
#include "competition/dynamicevents/tournament/TBXTimedTourneyZoomedBracketView.h"
#include "engine/anim/AnimatorComponent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "ui/framework/mecanim/KVTMecanimComponent.h"
#include "ui/shell/widgets/tooltip/TBXTooltipView.h"

namespace TBX::DynamicEvent::TimedTourney {

void RegisterTimedTourneyTypes(Engine::World& world) {
    auto& r = world.Registry();
    // The views' animators and the players they hold.
    r.Register<Engine::Anim::AnimatorComponent>("AnimatorComponent");
    r.Register<KVT::Mecanim::KVTMecanimComponent>("KVTMecanimComponent");
    // The screen's tooltip, also where the shell's widget types are not registered.
    r.Register<TBX::TBXTooltipView>("TBXTooltipView");
    // Each key is the class name without its namespace. Templates find a type by this string, so
    // renaming a class means keeping the old key or changing the data with it.
    r.Register<TBXTimedTourneyAnnouncementElement>("TBXTimedTourneyAnnouncementElement");
    r.Register<TBXTimedTourneyAnnouncementController>("TBXTimedTourneyAnnouncementController");
    r.Register<TBXTimedTourneyBannerView>("TBXTimedTourneyBannerView");
    r.Register<TBXTimedTourneyResultsHeaderContentView>("TBXTimedTourneyResultsHeaderContentView");
    // The stats popup needs both entries: its controller manages layouts whose component is the
    // element type.
    r.Register<TBXTimedTourneyStatsElement>("TBXTimedTourneyStatsElement");
    r.Register<TBXTimedTourneyStatsController>("TBXTimedTourneyStatsController");
    // These classes add no data fields, yet need their own keys: under the base class's key a
    // template would get the base toast, without the overridden target and badge step.
    r.Register<TBXTimedTourneyToastElement>("TBXTimedTourneyToastElement");
    r.Register<TBXTimedTourneyToastController>("TBXTimedTourneyToastController");
    // No include here names this type; it arrives through one of the view headers above, so
    // removing a header that seems unneeded can break this line.
    r.Register<TBX::UI::TBXMultiPathFill>("TBXMultiPathFill");
    r.Register<TBXTimedTourneyAvatarView>("TBXTimedTourneyAvatarView");
    r.Register<TBXTimedTourneyTeamView>("TBXTimedTourneyTeamView");
    r.Register<TBXTimedTourneyBracketNodeView>("TBXTimedTourneyBracketNodeView");
    r.Register<TBXTimedTourneyBracketFinalView>("TBXTimedTourneyBracketFinalView");
    r.Register<TBXTimedTourneyZoomedBracketView>("TBXTimedTourneyZoomedBracketView");
    r.Register<TBXTimedTourneyVSView>("TBXTimedTourneyVSView");
    r.Register<TBXTimedTourneyScreenElement>("TBXTimedTourneyScreenElement");
    r.Register<TBXTimedTourneyScreenController>("TBXTimedTourneyScreenController");
}

}  // namespace TBX::DynamicEvent::TimedTourney
