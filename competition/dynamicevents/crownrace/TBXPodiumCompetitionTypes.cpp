/*
 * Fills a world's component registry with the classes that the crown race's templates refer to by
 * name. The shared dynamic event types go in first through RegisterDynamicEventTypes, then one
 * list adds engine animation parts, the race's own views, popups and screens, and the leagues
 * badge. Each entry ties a C++ type to a fixed string, and that string is the link to the template
 * data. The list itself creates no component.
 */
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionTypes.h"

#include "competition/dynamicevents/TBXDynamicEventTypes.h"
#include "competition/dynamicevents/crownrace/TBXDynamicEventPodiumEventUICard.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionEndPopups.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionHistoryScreenContentView.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionParticipantView.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionResultsBanner.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScreenContentView.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScreenController.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionScreenHeaderView.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionStandView.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionStartPopup.h"
#include "competition/dynamicevents/crownrace/TBXPodiumCompetitionWidgetUI.h"
#include "competition/leagues/screens/TBXLeaguesBadge.h"
#include "engine/anim/AnimatorComponent.h"
#include "engine/anim/ClipAnimationComponent.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "ui/framework/mecanim/KVTMecanimComponent.h"

namespace TBX::DynamicEvent::PodiumCompetition {

// The entries go into the registry of the world passed in, so another world needs its own call,
// made before the race's templates are read there.
void RegisterPodiumCompetitionTypes(Engine::World& world) {
    // The framework's banner, widget and avatar-trophy types the templates use.
    RegisterDynamicEventTypes(world);
    auto& r = world.Registry();
    // The names leave out the namespaces, so types from Engine::Anim, KVT::Mecanim, Leagues and
    // the race stand side by side under bare class names. Renaming a class does not change its
    // string, which must stay as the templates spell it.
    r.Register<Engine::Anim::AnimatorComponent>("AnimatorComponent");
    r.Register<KVT::Mecanim::KVTMecanimComponent>("KVTMecanimComponent");
    r.Register<TBXPodiumCompetitionParticipantView>("TBXPodiumCompetitionParticipantView");
    r.Register<TBXPodiumCompetitionStandView>("TBXPodiumCompetitionStandView");
    r.Register<TBXPodiumCompetitionResultsBanner>("TBXPodiumCompetitionResultsBanner");
    r.Register<TBXPodiumCompetitionStartElement>("TBXPodiumCompetitionStartElement");
    r.Register<TBXPodiumCompetitionStartController>("TBXPodiumCompetitionStartController");
    r.Register<TBXPodiumCompetitionWidgetUI>("TBXPodiumCompetitionWidgetUI");
    r.Register<TBXDynamicEventPodiumEventUICard>("TBXDynamicEventPodiumEventUICard");
    // Win and loss each have their own element and controller, so the end of a race takes four
    // entries.
    r.Register<TBXPodiumCompetitionEndWinElement>("TBXPodiumCompetitionEndWinElement");
    r.Register<TBXPodiumCompetitionEndLossElement>("TBXPodiumCompetitionEndLossElement");
    r.Register<TBXPodiumCompetitionEndWinController>("TBXPodiumCompetitionEndWinController");
    r.Register<TBXPodiumCompetitionEndLossController>("TBXPodiumCompetitionEndLossController");
    r.Register<Engine::Anim::ClipAnimationComponent>("ClipAnimationComponent");
    // The goals card's leagues badge.
    r.Register<Leagues::TBXLeaguesBadgeLaurel>("TBXLeaguesBadgeLaurel");
    r.Register<Leagues::TBXLeaguesBadge>("TBXLeaguesBadge");
    r.Register<TBXPodiumCompetitionScreenController>("TBXPodiumCompetitionScreenController");
    r.Register<TBXPodiumCompetitionScreenElement>("TBXPodiumCompetitionScreenElement");
    r.Register<TBXPodiumCompetitionScreenHeaderView>("TBXPodiumCompetitionScreenHeaderView");
    r.Register<TBXPodiumCompetitionScreenContentView>("TBXPodiumCompetitionScreenContentView");
    r.Register<TBXPodiumCompetitionHistoryScreenContentView>(
        "TBXPodiumCompetitionHistoryScreenContentView");
    // The history's stat line, chart and chart segment are component types of their own, so they
    // are registered beside the content view.
    r.Register<TBXPodiumCompetitionHistoryStatLineView>("TBXPodiumCompetitionHistoryStatLineView");
    r.Register<TBXPodiumCompetitionHistoryChartView>("TBXPodiumCompetitionHistoryChartView");
    r.Register<TBXPodiumCompetitionHistoryChartSegment>("TBXPodiumCompetitionHistoryChartSegment");
}

}  // namespace TBX::DynamicEvent::PodiumCompetition
