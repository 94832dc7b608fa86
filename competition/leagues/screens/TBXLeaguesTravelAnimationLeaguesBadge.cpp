/*
 * Adapts the travelling badge to league badges: it takes badges where the base takes rectangles,
 * dresses the moved badge as the given month and starts a sound with the flight. The origin call
 * has to come first, since the base ignores a destination while no transition is under way and
 * then drops the completion too.
 */
#include "competition/leagues/screens/TBXLeaguesTravelAnimationLeaguesBadge.h"

#include "competition/leagues/TBXLeaguesAudioType.h"
#include "competition/leagues/screens/TBXLeaguesBadge.h"
#include "competition/leagues/screens/TBXLeaguesUIManager.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace TBX::Leagues {

using Travel = TBXLeaguesTravelAnimationLeaguesBadge;

void Travel::DescribeFields(Engine::FieldTable<Travel>& t) {
    TBXLeaguesTravelAnimationBadge::DescribeFields(t.As<TBXLeaguesTravelAnimationBadge>());
    t.Field("badge", &Travel::badge);
}

Engine::Object* Travel::headAnimatedObject() const {
    auto* b = badge.Get();
    // Falls back to this component's own object, so the base always gets something to move.
    return b ? &b->GetObject() : &GetObject();
}

void Travel::InitiateBadgeTransitionWithOriginBadge(const TBXLeaguesBadge* origin,
                                                    const TBXLeaguesSeasonsMonthArchive* month) {
    if (!origin || !month) return;
    // The icon is set before the base shows the object, so the previous month's badge does not
    // appear.
    if (auto* b = badge.Get()) b->SetUpLeagueBadgeIconForMonth(TheLeaguesManager(), month);
    InitiateBadgeTransitionWithOriginTransform(Engine::UI::RectTransform::Of(origin->GetObject()));
}

void Travel::SetBadgeToTravelToDestinationBadge(const TBXLeaguesBadge* destination,
                                                std::function<void()> completion) {
    if (!destination) return;
    PlayNamedAudio("seasonsAnimationTravelStarts");
    SetBadgeToTravelToDestinationTransform(Engine::UI::RectTransform::Of(destination->GetObject()),
                                           std::move(completion));
}

}  // namespace TBX::Leagues
