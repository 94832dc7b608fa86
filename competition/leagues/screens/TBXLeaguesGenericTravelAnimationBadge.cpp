/*
 * Makes the badge its own flyer: the object the base animates is the one this component sits on,
 * and its rectangle is the starting point. InitiateBadgeTransition has to come first, then
 * SetBadgeToTravelToDestination. Both hand over to the base's steps that take a transform.
 */
#include "competition/leagues/screens/TBXLeaguesGenericTravelAnimationBadge.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace TBX::Leagues {

using Generic = TBXLeaguesGenericTravelAnimationBadge;

void Generic::DescribeFields(Engine::FieldTable<Generic>& t) {
    TBXLeaguesTravelAnimationBadge::DescribeFields(t.As<TBXLeaguesTravelAnimationBadge>());
}

Engine::Object* Generic::headAnimatedObject() const {
    return &GetObject();
}

void Generic::InitiateBadgeTransition() {
    InitiateBadgeTransitionWithOriginTransform(Engine::UI::RectTransform::Of(GetObject()));
}

void Generic::SetBadgeToTravelToDestination(const Engine::UI::RectTransform* destination,
                                            std::function<void()> completion) {
    if (!destination) return;
    SetBadgeToTravelToDestinationTransform(destination, std::move(completion));
}

}  // namespace TBX::Leagues
