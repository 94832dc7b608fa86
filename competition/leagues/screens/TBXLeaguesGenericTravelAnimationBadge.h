#pragma once
// A travelling badge that flies itself: it grows where it stands and, once
// sent, flies to a destination rectangle and reports its arrival. The
// XP-boost-earned popup flies one to the progression bar's coin.
//
// Data fields: those of TBXLeaguesTravelAnimationBadge.
#include <functional>

#include "competition/leagues/screens/TBXLeaguesTravelAnimationBadge.h"

namespace TBX::Leagues {

class TBXLeaguesGenericTravelAnimationBadge : public TBXLeaguesTravelAnimationBadge {
public:
    static void DescribeFields(Engine::FieldTable<TBXLeaguesGenericTravelAnimationBadge>& t);

    Engine::Object* headAnimatedObject() const override;
    // The initial step with the badge's own rectangle as origin.
    void InitiateBadgeTransition();
    // The travel step; nothing, callback included, without a destination or
    // before the initial step.
    void SetBadgeToTravelToDestination(const Engine::UI::RectTransform* destination,
                                       std::function<void()> completion);
};

}  // namespace TBX::Leagues
