#pragma once
// One avatar slot of the tournament's views: the user's active leagues
// avatar for the human player, else the participant's own picture. A team
// view fills its slots from a team's participants in order.
//
// Data fields: "avatarIcon" (Image id); the team view's "players" (avatar
// view ids).
#include <vector>

#include "competition/dynamicevents/tournament/TBXTimedTourneyBracket.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace TBX::DynamicEvent::TimedTourney {

class TBXTimedTourneyAvatarView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXTimedTourneyAvatarView>& t) {
        t.Field("avatarIcon", &TBXTimedTourneyAvatarView::avatarIcon);
    }
    // A picture that cannot be found leaves the slot empty.
    void Populate(const TBXTourneyPlayer& participant);

    Engine::Handle<Engine::UI::Image> avatarIcon;
};

// Avatar view i shows participant i, for i below both counts; the other
// slots keep their picture.
void PopulateAvatarViews(const std::vector<Engine::Handle<TBXTimedTourneyAvatarView>>& views,
                         const TBXTimedTourneyTeam& team);

class TBXTimedTourneyTeamView : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<TBXTimedTourneyTeamView>& t) {
        t.Field("players", &TBXTimedTourneyTeamView::players);
    }
    void Populate(const TBXTimedTourneyTeam& team) { PopulateAvatarViews(players, team); }

    std::vector<Engine::Handle<TBXTimedTourneyAvatarView>> players;
};

}  // namespace TBX::DynamicEvent::TimedTourney
