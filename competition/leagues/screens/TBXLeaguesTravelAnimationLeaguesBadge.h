#pragma once
// The travelling season badge: drawn as a month's season badge, it grows
// over the badge of the popup that awarded it, then flies into the month's
// tile of the badge collection.
//
// Data fields: those of TBXLeaguesTravelAnimationBadge, "badge"
// (TBXLeaguesBadge id; its object is the one moved).
#include <functional>

#include "competition/leagues/screens/TBXLeaguesTravelAnimationBadge.h"

namespace TBX::Leagues {

class TBXLeaguesBadge;
class TBXLeaguesSeasonsMonthArchive;

class TBXLeaguesTravelAnimationLeaguesBadge : public TBXLeaguesTravelAnimationBadge {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesTravelAnimationLeaguesBadge>& t);

    Engine::Object* headAnimatedObject() const override;
    // Nothing without an origin badge or a month.
    void InitiateBadgeTransitionWithOriginBadge(const TBXLeaguesBadge* origin,
                                                const TBXLeaguesSeasonsMonthArchive* month);
    // Plays "seasonsAnimationTravelStarts", then flies; nothing, callback
    // included, without a destination.
    void SetBadgeToTravelToDestinationBadge(const TBXLeaguesBadge* destination,
                                            std::function<void()> completion);

    Engine::Handle<TBXLeaguesBadge> badge;
};

}  // namespace TBX::Leagues
